// SPDX-License-Identifier: GPL-3.0-or-later
#include "download/views/YTPlaylistWin.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_MediaTools.h"
#include "shared/LogMan.h"
#include "shared/MIcons.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using OnlineMedia::YTFetchState;

// Builds a window in code and keeps its widgets in step with a view model that holds the rows, the
// selection and the fetch state. Typed addresses, button clicks, Return and the table's selection
// go into the view model; its changed signal comes back through refresh, which redraws the search
// button, the rows and the bottom line. Each row carries its video id as user data, and
// tableSelectionChanged hands those ids back, so m_filling has to mute it while refresh fills the
// table. The first showing starts a fetch, and closeRequested ends in closeWindow.
YTPlaylistWin::YTPlaylistWin(const QString& url, OnlineMedia::YTPlaylistViewModel::Hooks hooks, QWidget* parent)
    : QWidget(parent, Qt::Window), m_viewModel(new OnlineMedia::YTPlaylistViewModel(url, std::move(hooks), this)),
      m_address(new QLineEdit(this)), m_search(new QToolButton(this)), m_prefix(new QLineEdit(this)),
      m_add(new QPushButton(MIcons::symbolIcon(QStringLiteral("plus")), Texts::textDownloadSelected(), this)),
      m_table(new QTableWidget(0, 2, this)), m_bottom(new QLabel(this)) {
    setObjectName(QStringLiteral("YTPlaylistWin"));
    // Closing deletes the object, so a window has to be made with new, and a plain pointer to it
    // must not be used after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Texts::textPlaylistViewer());
    resize(800, 650);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* top = new QHBoxLayout;
    top->setContentsMargins(10, 10, 10, 0);
    top->setSpacing(10);
    m_address->setObjectName(QStringLiteral("playlistAddress"));
    m_address->setAccessibleName(Texts::textPlaylistAddress());
    m_address->setText(m_viewModel->playListURL);
    connect(m_address, &QLineEdit::textEdited, this, [this](const QString& text) { m_viewModel->playListURL = text; });
    top->addWidget(m_address, 1);
    m_search->setObjectName(QStringLiteral("playlistSearch"));
    m_search->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    connect(m_search, &QToolButton::clicked, m_viewModel, &OnlineMedia::YTPlaylistViewModel::fetch);
    top->addWidget(m_search);
    top->addWidget(new QLabel(Texts::textAutoSelectPrefix(), this));
    m_prefix->setObjectName(QStringLiteral("playlistPrefix"));
    m_prefix->setMaximumWidth(100);
    m_prefix->setText(SettingsStore::read(SettingsKey::url_prefix_select));
    // The prefix goes straight to the settings at each edit, not through the view model; the next
    // window's constructor reads it from there.
    connect(m_prefix, &QLineEdit::textEdited, this,
            [](const QString& text) { SettingsStore::write(SettingsKey::url_prefix_select, text); });
    top->addWidget(m_prefix);
    auto* info = new QToolButton(this);
    info->setIcon(MIcons::symbolIcon(QStringLiteral("info.circle")));
    // With its default style the button shows this text only when the icon is null.
    info->setText(QStringLiteral("i"));
    info->setAutoRaise(true);
    info->setToolTip(Texts::textAutomaticallySelectTheCorrespondingFormatWit());
    connect(info, &QToolButton::clicked, this, [info] {
        auto* tip = new QLabel(Texts::textAutomaticallySelectTheCorrespondingFormatWit(), info, Qt::Popup);
        tip->setAttribute(Qt::WA_DeleteOnClose);
        tip->setWordWrap(true);
        tip->setFixedWidth(300);
        tip->setMargin(10);
        // The width is fixed first, so that adjustSize can work out the height of the wrapped
        // text; a popup is placed in screen coordinates, hence mapToGlobal.
        tip->adjustSize();
        tip->move(info->mapToGlobal(QPoint(0, info->height())));
        tip->show();
    });
    top->addWidget(info);
    m_add->setObjectName(QStringLiteral("playlistAdd"));
    m_add->setDefault(true);
    m_add->setAutoDefault(true);
    connect(m_add, &QPushButton::clicked, m_viewModel, &OnlineMedia::YTPlaylistViewModel::addSelected);
    top->addWidget(m_add);
    column->addLayout(top);
    // Return adds the picked videos, wherever the focus is in the window.
    auto* enter = new QShortcut(QKeySequence(Qt::Key_Return), this);
    // Outside a QDialog a default button does not get Return while another widget has the focus,
    // so this shortcut is needed.
    connect(enter, &QShortcut::activated, m_viewModel, &OnlineMedia::YTPlaylistViewModel::addSelected);

    m_table->setObjectName(QStringLiteral("playlistTable"));
    m_table->setHorizontalHeaderLabels({MText::sysURL(), MText::sysTitle()});
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->horizontalHeader()->setMinimumSectionSize(100);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setColumnWidth(0, 320);
    m_table->verticalHeader()->setVisible(false);
    m_table->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_table, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu* menu = makeContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        // For a scroll area such as the table the position comes in viewport coordinates. popup
        // returns at once, so the menu frees itself on closing; otherwise each right click would
        // leave one more child on the window.
        menu->popup(m_table->viewport()->mapToGlobal(at));
    });
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &YTPlaylistWin::tableSelectionChanged);
    column->addWidget(m_table, 1);

    m_bottom->setObjectName(QStringLiteral("playlistBottom"));
    m_bottom->setForegroundRole(QPalette::PlaceholderText);
    QFont small = m_bottom->font();
    // Relative to the inherited font: 10 points become 8.5.
    small.setPointSizeF(small.pointSizeF() * 0.85);
    m_bottom->setFont(small);
    m_bottom->setMaximumHeight(20);
    m_bottom->setContentsMargins(8, 0, 8, 0);
    m_bottom->setStyleSheet(QStringLiteral("QLabel { border-top: 1px solid rgba(170,170,170,77); }"));
    column->addWidget(m_bottom);

    connect(m_viewModel, &OnlineMedia::YTPlaylistViewModel::changed, this, &YTPlaylistWin::refresh);
    connect(m_viewModel, &OnlineMedia::YTPlaylistViewModel::closeRequested, this, &YTPlaylistWin::closeWindow);
    // No changed signal has arrived yet, so the first state of the button and the bottom line is
    // set by hand.
    refresh();
}

YTPlaylistWin::~YTPlaylistWin() {
    LogMan::app().trace(QStringLiteral("-- YTPlaylistWin deinit"));
}

QString YTPlaylistWin::bottomTextFor(qsizetype items, qsizetype selected) const {
    return Texts::counted("textNItems", items) + QStringLiteral(" %1 ").arg(selected) + MText::sysSelected();
}

// Runs at each showing, but exchange returns false only the first time, so one fetch starts by
// itself. The zero timer lets the showing finish first, and with the view model as its context it
// is dropped if that is destroyed.
void YTPlaylistWin::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!std::exchange(m_appeared, true))
        QTimer::singleShot(0, m_viewModel, &OnlineMedia::YTPlaylistViewModel::fetch);
}

void YTPlaylistWin::refresh() {
    const bool fetching = m_viewModel->fetchState() == YTFetchState::fetching;
    m_search->setIcon(fetching ? QIcon() : MIcons::symbolIcon(QStringLiteral("magnifyingglass")));
    m_search->setText(fetching ? QStringLiteral("⏳ ") + MText::sysAnalyzing() + QStringLiteral("...")
                               : QStringLiteral("🔍"));
    m_search->setAccessibleName(fetching ? MText::sysAnalyzing() : MText::sysSearch());
    const auto& rows = m_viewModel->tableData();
    // Only a different row count refills the table. Since m_shownRows starts at -1, even an empty
    // list passes once; later, a signal that leaves 40 rows at 40 keeps the items, and with them
    // the person's selection.
    if (m_shownRows != int(rows.size())) {
        // Changing the row count can alter the selection, and the handler would then pass a
        // half-filled table's ids to the view model.
        m_filling = true;
        m_table->setRowCount(int(rows.size()));
        for (int i = 0; i < int(rows.size()); ++i) {
            auto* url = new QTableWidgetItem(rows.at(i).url);
            url->setData(Qt::UserRole, rows.at(i).id);
            // The table takes ownership of the item and deletes the one it replaces.
            m_table->setItem(i, 0, url);
            m_table->setItem(i, 1, new QTableWidgetItem(rows.at(i).title));
        }
        m_shownRows = int(rows.size());
        m_filling = false;
    }
    m_bottom->setText(bottomTextFor(rows.size(), m_viewModel->selectedItems().size()));
}

void YTPlaylistWin::tableSelectionChanged() {
    if (m_filling)
        return;
    QSet<QString> ids;
    // Reads the whole selection, not the difference the signal carries. Column 0 is asked for
    // because its items hold the ids. The set merges equal ids: three selected rows, two of them
    // with the same id, give two.
    for (const QModelIndex& index : m_table->selectionModel()->selectedRows(0))
        ids.insert(index.data(Qt::UserRole).toString());
    m_viewModel->setSelection(ids);
}

QMenu* YTPlaylistWin::makeContextMenu() {
    auto* menu = new QMenu(this);
    menu->addAction(MText::sysOpenInBrowser(), m_viewModel, &OnlineMedia::YTPlaylistViewModel::openSelected);
    menu->addSeparator();
    menu->addAction(Texts::textCopy(), m_viewModel, &OnlineMedia::YTPlaylistViewModel::copySelected);
    return menu;
}

void YTPlaylistWin::closeWindow() {
    // Deletion on close is deferred to the event loop, so the view model could still signal in
    // between; cutting its connections first keeps refresh from running on a closing window.
    disconnect(m_viewModel, nullptr, this, nullptr);
    close();
}
