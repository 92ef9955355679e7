// SPDX-License-Identifier: GPL-3.0-or-later
#include "ondevice/views/OnDeviceModelPage.h"

#include "shared/ui/MenuBarModifiers.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

// Lays out the model table once and refills it whenever a subclass calls rebuild. For each offered
// name, rebuild asks the subclass for the state and language and has actionCell make the buttons
// or the progress display. A click goes through the virtual download or remove back to the
// subclass. This constructor must not call rebuild, since the pure virtual methods have no
// implementation yet while the base is being built.
OnDeviceModelPage::OnDeviceModelPage(const QString& note, QWidget* parent)
    : QWidget(parent), m_table(new QTableWidget), m_status(new QLabel) {
    auto* first = new QLabel(note);
    first->setWordWrap(true);
    auto* hint = new QLabel(QStringLiteral(u"✨") + Texts::textTheInitialUseOfEachLocalCoremlModelMayTakeAd());
    hint->setWordWrap(true);
    m_table->setColumnCount(3);
    m_table->setHorizontalHeaderLabels({Texts::textModel(), Texts::textLanguage(), MText::sysDownload()});
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->setColumnWidth(0, 300);
    m_table->setColumnWidth(1, 100);
    m_table->horizontalHeader()->setStretchLastSection(true);
    QFont small = m_status->font();
    small.setPointSize(10);
    m_status->setFont(small);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(16);
    layout->addWidget(first);
    layout->addWidget(hint);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_status);
}

QWidget* OnDeviceModelPage::actionCell(const QString& name) {
    auto* cell = new QWidget;
    auto* row = new QHBoxLayout(cell);
    row->setContentsMargins(4, 4, 4, 4);
    row->setSpacing(4);
    // The action is a pointer to a virtual method, so the call reaches the subclass's version. The
    // handler copies the name, so it does not depend on the row, which may hold another model
    // after a rebuild.
    const auto button = [&](const char* id, const char* icon, const QString& tip, auto action) {
        auto* b = new QPushButton(QIcon::fromTheme(QString::fromLatin1(icon)), QString());
        b->setObjectName(QString::fromLatin1(id));
        b->setToolTip(tip);
        MenuBarButtonModifier{.isInTable = true}.apply(b);
        connect(b, &QPushButton::clicked, this, [this, name, action] { (this->*action)(name); });
        row->addWidget(b);
    };
    // Being on disk is tested first, so a name that is both local and downloading offers deletion
    // and shows no progress.
    if (isLocal(name)) {
        button("delete", "user-trash", QString(), &OnDeviceModelPage::remove);
    } else if (isDownloading(name)) {
        row->addWidget(new QLabel(downloadingText()));
        // A negative fraction, the base class's default, means the progress is unknown, and the
        // row shows its text without a bar.
        if (const double fraction = downloadingFraction(); fraction >= 0) {
            auto* bar = new QProgressBar;
            // A thousand steps move the bar by tenths of a percent: 0.4237 becomes 423, the rest
            // being cut off.
            bar->setRange(0, 1000);
            bar->setValue(int(fraction * 1000));
            bar->setTextVisible(false);
            bar->setMaximumWidth(150);
            row->addWidget(bar);
        }
    } else {
        button("download", "folder-download", MText::sysDownload(), &OnDeviceModelPage::download);
    }
    row->addStretch(1);
    return cell;
}

void OnDeviceModelPage::rebuild() {
    const QStringList names = offered();
    // A shorter list drops the surplus rows here; the loop then replaces the contents of those
    // that remain.
    m_table->setRowCount(int(names.size()));
    for (int row = 0; row < names.size(); ++row) {
        const QString& name = names.at(row);
        const bool local = isLocal(name);
        // The mark becomes part of the cell's text, so the text of a downloaded model's cell is
        // not its plain name.
        auto* item = new QTableWidgetItem(local ? name + QStringLiteral(u"  ✓") : name);
        if (local)
            item->setToolTip(Texts::textDownloaded());
        // The table owns the item from here on and deletes the one it replaces.
        m_table->setItem(row, 0, item);
        m_table->setItem(row, 1, new QTableWidgetItem(languageOf(name)));
        m_table->setCellWidget(row, 2, actionCell(name));
        m_table->setRowHeight(row, 40);
    }
    m_status->setText(statusText());
}
