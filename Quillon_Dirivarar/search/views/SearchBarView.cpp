// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/views/SearchBarView.h"

#include "platform/settings/SettingsStore.h"
#include "search/SearchKeyHistory.h"
#include "search/SearchViewModel.h"
#include "settings/SettingsKeys_Editor.h"
#include "shared/MIcons.h"
#include "shared/ui/MenuBarModifiers.h"
#include "shared/ui/UiColors.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

namespace {

// Runs the search bar: a scope menu, a marked-only switch, the keyword field and a scrolling row
// of saved keywords. Clicks and typing write to the search view model or the settings, and the
// show methods redraw from those sources when a signal or binding fires, so a handler rarely
// touches the widgets directly. The keyword buttons come from the key history and are rebuilt as a
// whole. The constructor wires everything first and then calls the show methods for the initial
// state.
constexpr int kIconSize = 14;
const QColor kMarkedOrange(0xFF, 0x95, 0x00);

// The scope icon: the magnifying glass, with a "1" beside it while the search
// keeps to the chosen group.
QIcon scopeIcon(bool groupOnly) {
    const QIcon glass = MIcons::symbolIcon(QStringLiteral("magnifyingglass"));
    if (!groupOnly)
        return glass;
    // The pixmap is made in device pixels, while the painter works in logical ones: at a ratio of
    // 2 it holds 44 by 28 pixels but is drawn on as 22 by 14. Without an application object the
    // ratio is 1.
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap pixmap(QSize(kIconSize + 8, kIconSize) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    // A new pixmap's content is undefined until it is filled.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    font.setPixelSize(kIconSize - 2);
    font.setBold(true);
    painter.setFont(font);
    // The colour becomes part of the pixmap, which is why a theme change has to draw the icon
    // again.
    painter.setPen(UiColors::primaryLabel());
    painter.drawText(QRect(0, 0, 8, kIconSize), Qt::AlignCenter, QStringLiteral("1"));
    painter.drawPixmap(8, 0, glass.pixmap(kIconSize, kIconSize));
    // The painter must let go of the pixmap before it is copied into the icon.
    painter.end();
    return QIcon(pixmap);
}

// Escape gives the focus back to the window, as the bar's field promises.
class KeywordField : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape) {
            clearFocus();
            // The event stays accepted, as key events start out, so Escape does not go on to the
            // parent widgets.
            return;
        }
        // The base class emits returnPressed from here, so the search has been started by the time
        // the key is accepted below.
        QLineEdit::keyPressEvent(event);
        // A line edit passes Return on to its window, whose Return opens the
        // chosen projects: here it has searched, and that is all.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            event->accept();
    }
};

} // namespace

SearchBarView::SearchBarView(SearchViewModel& search, QWidget* parent)
    : QWidget(parent), m_search(search), m_history(new SearchKeyHistory(this)), m_scope(new QToolButton(this)),
      m_scopeMenu(new QMenu(this)), m_markedOnly(new QToolButton(this)), m_field(new KeywordField(this)),
      m_keysArea(new QScrollArea(this)), m_keys(new QWidget), m_keysLayout(new QHBoxLayout(m_keys)) {
    setObjectName(QStringLiteral("searchBar"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(6);

    m_scope->setObjectName(QStringLiteral("searchScopeMenu"));
    m_scope->setMenu(m_scopeMenu);
    m_scope->setPopupMode(QToolButton::InstantPopup);
    m_scope->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // The icon-only style hides this text, but it still names the button for assistive tools.
    m_scope->setText(MText::sysSearch());
    MenuBarButtonModifier{.isMenu = true, .isMenuBorderless = true}.apply(m_scope);
    QAction* groupOnly = m_scopeMenu->addAction(Texts::textOnlyCurrentSelectedGroup());
    groupOnly->setObjectName(QStringLiteral("searchGroupOnly"));
    groupOnly->setCheckable(true);
    // triggered comes from the user's choice and not from setChecked(), so showing a setting in
    // the menu does not write it back.
    connect(groupOnly, &QAction::triggered, this,
            [](bool on) { SettingsStore::write(SettingsKey::search_current_group_only, on); });
    QAction* showTranslate = m_scopeMenu->addAction(Texts::textShowTranslate());
    showTranslate->setObjectName(QStringLiteral("searchShowTranslate"));
    showTranslate->setCheckable(true);
    connect(showTranslate, &QAction::triggered, this,
            [](bool on) { SettingsStore::write(SettingsKey::search_show_translate, on); });
    m_scopeMenu->addSeparator();
    QAction* clean = m_scopeMenu->addAction(Texts::textCleanKeywordsHistory());
    clean->setObjectName(QStringLiteral("searchCleanHistory"));
    connect(clean, &QAction::triggered, this, [this] { m_search.clearKeyHistory(); });
    // The toggles show the settings as they are when the menu opens.
    connect(m_scopeMenu, &QMenu::aboutToShow, this, [groupOnly, showTranslate] {
        groupOnly->setChecked(SettingsStore::read(SettingsKey::search_current_group_only));
        showTranslate->setChecked(SettingsStore::read(SettingsKey::search_show_translate));
    });
    // Set here as well, so the toggles are right even before the menu has opened once.
    groupOnly->setChecked(SettingsStore::read(SettingsKey::search_current_group_only));
    showTranslate->setChecked(SettingsStore::read(SettingsKey::search_show_translate));

    m_markedOnly->setObjectName(QStringLiteral("searchMarkedOnly"));
    m_markedOnly->setToolTip(Texts::textSearchInMarkedSubtitles());
    m_markedOnly->setText(Texts::textSearchInMarkedSubtitles());
    m_markedOnly->setToolButtonStyle(Qt::ToolButtonIconOnly);
    MenuBarButtonModifier{.isPlain = true}.apply(m_markedOnly);
    connect(m_markedOnly, &QToolButton::clicked, this, [this] {
        // The flag changes before the search starts. The icon is not set here; it follows from
        // markOnlyChanged.
        m_search.setSearchMarkOnly(!m_search.isSearchMarkOnly());
        m_search.search(false);
    });

    m_field->setObjectName(QStringLiteral("searchKeywordField"));
    m_field->setAccessibleName(MText::sysSearch());
    m_field->setFixedWidth(200);
    m_field->setClearButtonEnabled(false);
    // Only the user's typing arrives here. The setText() calls in this class do not emit
    // textEdited, so the keyword does not circle between the field and the search.
    connect(m_field, &QLineEdit::textEdited, this, [this](const QString& text) { m_search.setTextKeyword(text); });
    connect(m_field, &QLineEdit::returnPressed, this, [this] { m_search.search(false); });

    auto* leading = new QHBoxLayout;
    leading->setSpacing(0);
    leading->addWidget(m_scope);
    leading->addWidget(m_markedOnly);
    leading->addSpacing(4);
    leading->addWidget(m_field);
    layout->addLayout(leading);
    layout->addStretch(1);

    // However many keys there are, they scroll within the bar rather than
    // widen the window.
    QScrollArea* keysArea = m_keysArea;
    keysArea->setObjectName(QStringLiteral("searchKeys"));
    keysArea->setFrameShape(QFrame::NoFrame);
    keysArea->setWidgetResizable(true);
    keysArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    keysArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    keysArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // m_keys was made without a parent; from this call on the scroll area owns it.
    keysArea->setWidget(m_keys);
    keysArea->viewport()->setAutoFillBackground(false);
    m_keys->setAutoFillBackground(false);
    m_keysLayout->setContentsMargins(0, 0, 0, 0);
    m_keysLayout->setSpacing(4);
    // The keys keep to the bar's right end.
    m_keysLayout->addStretch(1);
    layout->addWidget(keysArea, 3);

    connect(m_history, &SearchKeyHistory::changed, this, &SearchBarView::showKeys);
    connect(&m_search, &SearchViewModel::keywordChanged, this, [this] {
        // Setting equal text would still move the cursor to the end, a nuisance while someone
        // edits the middle of the keyword.
        if (m_field->text() != m_search.textKeyword())
            m_field->setText(m_search.textKeyword());
    });
    connect(&m_search, &SearchViewModel::markOnlyChanged, this, &SearchBarView::showMarkedOnly);
    connect(&m_search, &SearchViewModel::keywordBoxDisableChanged, this, &SearchBarView::showFieldState);
    connect(&m_search, &SearchViewModel::showSearchResultChanged, this, [this](bool shown) {
        showFieldState();
        // Closing the panel ends a marked-only search.
        if (!shown)
            m_search.setSearchMarkOnly(false);
    });
    connect(&m_search, &SearchViewModel::searchFocusRequested, this, [this](bool focus) {
        if (focus)
            m_field->setFocus(Qt::OtherFocusReason);
        else
            m_field->clearFocus();
    });
    SettingsViewBinding(SettingsKey::search_bar).onChange(this, [this] { showSetting(); });
    SettingsViewBinding(SettingsKey::search_current_group_only).onChange(this, [this] { showScope(); });
    // Pixmaps keep the colours they were drawn with, so the icons have to be made anew when the
    // theme changes.
    UiColors::onThemeChanged(this, [this] {
        showScope();
        showMarkedOnly();
        showKeys();
    });
    m_field->setText(m_search.textKeyword());
    showScope();
    showMarkedOnly();
    showFieldState();
    showKeys();
    // Comes last, so the bar is filled before the setting shows or hides it.
    showSetting();
}

// Adds the entry that opens the search window. An empty function adds nothing, since calling it on
// a click would throw. Each call with a function appends another divider and entry, so one call
// per bar is enough.
void SearchBarView::setWindowOpener(std::function<void()> open) {
    if (!open)
        return;
    m_scopeMenu->addSeparator();
    QAction* window = m_scopeMenu->addAction(QStringLiteral("🔍 ") + MText::sysSearch() + u' ' + MText::sysWindow());
    window->setObjectName(QStringLiteral("searchOpenWindow"));
    connect(window, &QAction::triggered, this, [open = std::move(open)] { open(); });
}

QList<QAbstractButton*> SearchBarView::keyButtons() const {
    QList<QAbstractButton*> buttons;
    // Starts at 1 because item 0 is the stretch that pushes the buttons to the right end.
    for (int i = 1; i < m_keysLayout->count(); ++i)
        if (auto* button = qobject_cast<QAbstractButton*>(m_keysLayout->itemAt(i)->widget()))
            buttons.append(button);
    return buttons;
}

void SearchBarView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // On the next turn, when the field can take the focus: the field is
    // enabled, and takes the focus where the search command asked for it.
    QTimer::singleShot(0, this, [this] {
        // Comes before the focus test: lifting the block reaches showFieldState through
        // keywordBoxDisableChanged, which can enable the field, and a disabled field cannot take
        // the focus. The field stays disabled while the result panel is open, hence the
        // isEnabled() test as well.
        if (m_search.isKeywordBoxDisable())
            m_search.setKeywordBoxDisable(false);
        if (m_search.takeFocusWhenShown() && m_field->isEnabled())
            m_field->setFocus(Qt::OtherFocusReason);
    });
}

void SearchBarView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // The command that hid the bar asked for nothing at its next showing.
    m_search.dropFocusWhenShown();
}

void SearchBarView::showSetting() {
    // A change of visibility leads to showEvent or hideEvent, and with them to the focus handling
    // there.
    setVisible(SettingsStore::read(SettingsKey::search_bar));
}

void SearchBarView::showScope() {
    m_scope->setIcon(scopeIcon(SettingsStore::read(SettingsKey::search_current_group_only)));
    // The size has to match the icon: 22 by 14 with the "1", 14 by 14 without. At a width of 14
    // the wider picture would be scaled down.
    m_scope->setIconSize(
        QSize(SettingsStore::read(SettingsKey::search_current_group_only) ? kIconSize + 8 : kIconSize, kIconSize));
}

void SearchBarView::showMarkedOnly() {
    const bool on = m_search.isSearchMarkOnly();
    m_markedOnly->setIcon(QIcon(MIcons::symbolPixmap(on ? QStringLiteral("bookmark.fill") : QStringLiteral("bookmark"),
                                                     kIconSize, on ? kMarkedOrange : UiColors::primaryLabel())));
    m_markedOnly->setIconSize(QSize(kIconSize, kIconSize));
}

void SearchBarView::showFieldState() {
    // Both blocks must be lifted. While the result panel shows, its own keyword field takes the
    // input instead of this one.
    m_field->setEnabled(!m_search.isKeywordBoxDisable() && !m_search.isShowSearchResult());
}

void SearchBarView::showKeys() {
    // Removes the item at index 1 until only the stretch at index 0 is left: with three buttons
    // the count goes 4, 3, 2, 1.
    while (m_keysLayout->count() > 1) {
        // Later: the button may be the one whose click saved the key.
        QLayoutItem* item = m_keysLayout->takeAt(1);
        if (QWidget* button = item->widget()) {
            // Hidden at once, because the deletion waits for the event loop and the old button
            // would otherwise show among the new ones until then.
            button->hide();
            button->deleteLater();
        }
        // takeAt() hands the item to the caller, and deleting it does not delete the widget it
        // held.
        delete item;
    }
    for (const RSearchKey& key : m_history->keys()) {
        auto* button = new QPushButton(key.keyword, m_keys);
        button->setObjectName(QStringLiteral("searchKeyButton"));
        button->setProperty("searchKeyId", key.id);
        MenuBarButton2DModifier{.isDefaultAction = false, .minWidth = 24, .minHeight = 20}.apply(button);
        UiColors::setThemedTextColor(button, [] { return UiColors::secondaryLabel(); });
        // A copy for the lambda: key refers into a list that is gone after the loop, while the
        // button can be clicked much later.
        const QString keyword = key.keyword;
        connect(button, &QPushButton::clicked, this, [this, keyword] {
            m_search.setTextKeyword(keyword);
            m_search.search(false);
        });
        m_keysLayout->addWidget(button);
    }
    // New buttons change the width of the row, and with it whether a scroll bar is needed.
    fitKeysArea();
}

void SearchBarView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitKeysArea();
}

// The row is as tall as the taller of the buttons and the field, and the scroll bar's height is
// added only when the buttons are wider than the area. With a row of 24 and a scroll bar of 14
// that gives 24, or 38 on overflow, so the scroll bar does not cover the buttons.
void SearchBarView::fitKeysArea() {
    const int row = std::max(m_keys->sizeHint().height(), m_field->sizeHint().height());
    const bool overflow = m_keys->sizeHint().width() > m_keysArea->width();
    const int height = row + (overflow ? m_keysArea->horizontalScrollBar()->sizeHint().height() : 0);
    // Skipped when nothing changes, so a resize does not set off needless layout passes. The
    // minimum is compared too, because the height can happen to match before it has been fixed.
    if (m_keysArea->height() != height || m_keysArea->minimumHeight() != height)
        m_keysArea->setFixedHeight(height);
}
