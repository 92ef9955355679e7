// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/views/SearchWin.h"

#include "data/RSubtitle.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "search/SearchKeyHistory.h"
#include "search/SearchViewModel.h"
#include "search/SearchWinMenuPlan.h"
#include "search/views/SearchActionView.h"
#include "search/views/SearchHitCells.h"
#include "search/views/SearchHitTableModel.h"
#include "settings/SettingsKeys_Editor.h"
#include "shared/LogMan.h"
#include "shared/MIcons.h"
#include "shared/WindowFrameAutosave.h"
#include "shared/ui/ColumnWidths.h"
#include "shared/ui/MenuBarModifiers.h"
#include "shared/ui/SharedViewModifiers.h"
#include "shared/ui/UiColors.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "velkkit/ViewKit.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Used both for drawing the symbol pixmaps and as the buttons' icon size, so a new value reaches
// the two together.
constexpr int kWinIconSize = 12;
const QColor kWinMarkedOrange(0xFF, 0x95, 0x00);

// Escape gives the focus up; Return searches (through returnPressed) and
// goes no further.
class WinKeywordField : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    // Escape stops here and never reaches QLineEdit. Every other key goes to the base class first,
    // because that is where returnPressed is emitted. QLineEdit leaves Return ignored, and an
    // ignored key travels on to the parent widget, so the accept has to come after the base call.
    // Key_Enter is the key of the numeric pad.
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape) {
            clearFocus();
            return;
        }
        QLineEdit::keyPressEvent(event);
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            event->accept();
    }
};

} // namespace

// Builds the search bar over the hit table and wires both to the shared SearchViewModel, which
// holds the keyword, the filter, the sort order and the selection. The widgets send the user's
// changes to it and redraw from its signals. The delegate is given the model, the table's header
// and the action cells, so those members must be initialised before it. C++ initialises members in
// the order the class declares them, whatever order is written here.
SearchView::SearchView(SearchViewModel& search, QList<qint64> fontSizes, QWidget* parent)
    : QWidget(parent), m_search(search), m_fontSizes(std::move(fontSizes)), m_history(new SearchKeyHistory(this)),
      m_field(new WinKeywordField(this)), m_historyButton(new QToolButton(this)), m_historyMenu(new QMenu(this)),
      m_markedOnly(new QToolButton(this)), m_settingsButton(new QToolButton(this)), m_settingsMenu(new QMenu(this)),
      m_table(new QTreeView(this)),
      m_model(new SearchHitTableModel(search, SearchHitTableModel::windowColumns(), this)),
      m_actions(new SearchActionCells(search.port(), this)),
      m_delegate(new SearchHitDelegate(*m_model, m_table->header(), this, m_actions)) {
    setObjectName(QStringLiteral("searchView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(10, 10, 10, 10);
    auto* group = new QHBoxLayout;
    group->setSpacing(6);

    m_field->setObjectName(QStringLiteral("searchWinKeywordField"));
    m_field->setPlaceholderText(Texts::textKeywords());
    m_field->setFixedWidth(200);
    // textEdited fires for the user's typing but not for setText, so text put in by the
    // keywordChanged handler below is not sent back to the search.
    connect(m_field, &QLineEdit::textEdited, this, [this](const QString& text) { m_search.setTextKeyword(text); });
    connect(m_field, &QLineEdit::returnPressed, this, [this] { m_search.search(false); });
    // The comparison matters while typing: setText moves the cursor to the end, so writing back an
    // equal text would throw the user out of the middle of a word.
    connect(&m_search, &SearchViewModel::keywordChanged, this, [this] {
        if (m_field->text() != m_search.textKeyword())
            m_field->setText(m_search.textKeyword());
    });
    m_field->setText(m_search.textKeyword());
    group->addWidget(m_field);

    m_historyButton->setObjectName(QStringLiteral("searchWinHistory"));
    m_historyButton->setText(Texts::textSearchKeywordsHistory());
    m_historyButton->setToolTip(Texts::textSearchKeywordsHistory());
    m_historyButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_historyButton->setPopupMode(QToolButton::InstantPopup);
    m_historyButton->setMenu(m_historyMenu);
    MenuBarButtonModifier{.isMenu = true, .isMenuBorderless = true}.apply(m_historyButton);
    connect(m_historyMenu, &QMenu::aboutToShow, this, &SearchView::fillHistoryMenu);
    group->addWidget(m_historyButton);

    m_markedOnly->setObjectName(QStringLiteral("searchWinMarkedOnly"));
    m_markedOnly->setText(Texts::textSearchInMarkedSubtitles());
    m_markedOnly->setToolTip(Texts::textSearchInMarkedSubtitles());
    m_markedOnly->setToolButtonStyle(Qt::ToolButtonIconOnly);
    MenuBarButtonModifier{.isPlain = true}.apply(m_markedOnly);
    // The new state is taken from the search, not from the button, whose own checked flag Qt has
    // already flipped by the time clicked arrives. showMarkedOnly then sets the button from the
    // search again; setChecked does not emit clicked, so this handler is not entered a second
    // time.
    connect(m_markedOnly, &QToolButton::clicked, this, [this] {
        m_search.setSearchMarkOnly(!m_search.isSearchMarkOnly());
        m_search.search(false);
    });
    connect(&m_search, &SearchViewModel::markOnlyChanged, this, &SearchView::showMarkedOnly);
    group->addWidget(m_markedOnly);
    top->addLayout(group);
    top->addStretch(1);

    m_settingsButton->setObjectName(QStringLiteral("searchWinSettings"));
    m_settingsButton->setText(MText::sysSettings());
    m_settingsButton->setToolTip(MText::sysSettings());
    m_settingsButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_settingsButton->setPopupMode(QToolButton::InstantPopup);
    m_settingsButton->setMenu(m_settingsMenu);
    // The menu's arrow is not drawn.
    m_settingsButton->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0px; }"));
    MenuBarButtonModifier{.isMenu = true, .isMenuBorderless = true}.apply(m_settingsButton);
    connect(m_settingsMenu, &QMenu::aboutToShow, this, &SearchView::fillSettingsMenu);
    top->addWidget(m_settingsButton);
    column->addLayout(top);

    // The label colour is baked into the pixmaps, so they have to be drawn again after each change
    // of theme. The call to showMarkedOnly also gives the filter button its first icon and makes
    // it checkable.
    const auto paintIcons = [this] {
        m_historyButton->setIcon(
            QIcon(MIcons::symbolPixmap(QStringLiteral("magnifyingglass"), kWinIconSize, UiColors::primaryLabel())));
        m_historyButton->setIconSize(QSize(kWinIconSize, kWinIconSize));
        m_settingsButton->setIcon(
            QIcon(MIcons::symbolPixmap(QStringLiteral("gearshape"), kWinIconSize, UiColors::primaryLabel())));
        m_settingsButton->setIconSize(QSize(kWinIconSize, kWinIconSize));
        showMarkedOnly();
    };
    paintIcons();
    UiColors::onThemeChanged(this, paintIcons);

    m_table->setObjectName(QStringLiteral("searchWinHitTable"));
    // The model has to be set before the column set-up and the selection connection below: the
    // header has no sections until then, and setModel gives the view a new selection model, which
    // would leave an earlier connection on the old one.
    m_table->setModel(m_model);
    m_table->setItemDelegate(m_delegate);
    m_table->setRootIsDecorated(false);
    m_table->setItemsExpandable(false);
    // Lines differ in height with their wrapped text, translation and memo. Uniform heights would
    // give every line the height of one.
    m_table->setUniformRowHeights(false);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setAlternatingRowColors(true);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setContextMenuPolicy(Qt::CustomContextMenu);
    m_table->setFrameShape(QFrame::NoFrame);
    m_table->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    QHeaderView* header = m_table->header();
    // Otherwise the play column, being last, would take the spare width that is meant for the text
    // column.
    header->setStretchLastSection(false);
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    // No section can be narrower than this, so it must not exceed the 20 of the marks column.
    header->setMinimumSectionSize(20);
    using C = SearchHitTableModel::Cell;
    // Columns are looked up by what they show, so reordering windowColumns() needs no change here.
    // A cell missing from that list would give -1. The four fixed widths add up to 110 + 110 + 20
    // + 60 = 300, which leaves the text roughly 200 in a window 500 wide.
    const auto fixed = [header, this](C cell, int width) { fixColumnWidth(header, m_model->columnOf(cell), width); };
    fixed(C::time, 110);
    fixed(C::project, 110);
    fixed(C::marks, 20);
    fixed(C::play, 60);
    header->setSectionResizeMode(m_model->columnOf(C::text), QHeaderView::Stretch);
    // With the indicator shown, the header moves it to the clicked section by itself, before this
    // handler runs. A column without a sort field therefore needs showSortIndicator to put it
    // back.
    connect(header, &QHeaderView::sectionClicked, this, [this](int section) {
        // The action column is not sorted: the indicator stays where it was.
        if (const std::optional<SearchSortKey::Field> field = m_model->sortField(section))
            m_search.sortByColumn(*field);
        else
            showSortIndicator();
    });
    // The text wraps anew at another width, which changes line heights the tree view has already
    // measured; doItemsLayout makes it measure again. Other columns do not affect the heights.
    connect(header, &QHeaderView::sectionResized, this, [this](int section) {
        if (section == m_model->columnOf(SearchHitTableModel::Cell::text))
            m_table->doItemsLayout();
    });
    connect(&m_search, &SearchViewModel::sortOrderChanged, this, &SearchView::showSortIndicator);
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this, &SearchView::takeSelection);
    // A model reset empties the table's selection without emitting selectionChanged, so the search
    // still holds the chosen ids and they can be selected again in the new rows.
    connect(m_model, &SearchHitTableModel::hitsReplaced, this, &SearchView::giveSelection);
    connect(&m_search, &SearchViewModel::selectionChanged, this, [this] {
        if (!m_syncingSelection)
            giveSelection();
    });
    m_delegate->repaintActionsIn(m_table);
    connect(m_table, &QAbstractItemView::doubleClicked, this, &SearchView::openDoubleClicked);
    // The position comes in coordinates of the viewport, not of the table with its header, hence
    // the mapping through viewport(). exec blocks until the menu closes, so the menu outlives its
    // use and is then deleted.
    connect(m_table, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (auto menu = makeContextMenu())
            menu->exec(m_table->viewport()->mapToGlobal(at));
    });
    column->addWidget(m_table, 1);

    // Both settings change how tall the lines are. The settings menu only writes the values; the
    // table follows through these bindings, and so does a change made elsewhere.
    SettingsViewBinding(SettingsKey::search_show_translate).onChange(this, [this] { m_table->doItemsLayout(); });
    SettingsViewBinding(SettingsKey::st_font_size).onChange(this, [this] { m_table->doItemsLayout(); });
    // The connections above report later changes only, so the order and selection the search
    // already has are taken over once here.
    showSortIndicator();
    giveSelection();
}

SearchView::~SearchView() = default;

void SearchView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The field exists on screen on the next turn.
    QTimer::singleShot(0, this, [this] {
        if (isVisible())
            m_field->setFocus(Qt::OtherFocusReason);
    });
}

void SearchView::showMarkedOnly() {
    const bool on = m_search.isSearchMarkOnly();
    m_markedOnly->setIcon(QIcon(MIcons::symbolPixmap(on ? QStringLiteral("bookmark.fill") : QStringLiteral("bookmark"),
                                                     kWinIconSize, on ? kWinMarkedOrange : UiColors::primaryLabel())));
    m_markedOnly->setIconSize(QSize(kWinIconSize, kWinIconSize));
    m_markedOnly->setCheckable(true);
    m_markedOnly->setChecked(on);
}

// Filled anew each time the menu is about to open, so it lists the keys as they are at that
// moment. clear() also deletes the old actions, and their connections go with them.
void SearchView::fillHistoryMenu() {
    m_historyMenu->clear();
    using K = SearchWinMenuEntry::Kind;
    for (const SearchWinMenuEntry& entry : SearchWinMenuPlan::history(m_history->keys())) {
        switch (entry.kind) {
        case K::heading:
            m_historyMenu->addAction(entry.text)->setEnabled(false);
            break;
        case K::separator:
            m_historyMenu->addSeparator();
            break;
        case K::savedKey: {
            // The keyword as typed: no mnemonic is taken from it.
            QString label = entry.text;
            // replace() changes the label copy only, and the connection below captures the
            // untouched entry text. A saved key "R&D" becomes the label "R&&D", is drawn as "R&D"
            // and is searched as "R&D".
            QAction* action = m_historyMenu->addAction(label.replace(u'&', QStringLiteral("&&")));
            action->setObjectName(QStringLiteral("searchWinSavedKey"));
            connect(action, &QAction::triggered, this, [this, keyword = entry.text] {
                m_search.setTextKeyword(keyword);
                m_search.search(false);
            });
            break;
        }
        default:
            break;
        }
    }
}

void SearchView::fillSettingsMenu() {
    NSMenu::clearWhole(m_settingsMenu);
    using K = SearchWinMenuEntry::Kind;
    // The settings are read at each opening, so the check marks show the stored values even after
    // a change made outside this menu.
    const QList<SearchWinMenuEntry> plan =
        SearchWinMenuPlan::settings(SettingsStore::read(SettingsKey::search_show_translate),
                                    SettingsStore::read(SettingsKey::st_font_size), m_fontSizes);
    for (const SearchWinMenuEntry& entry : plan) {
        switch (entry.kind) {
        case K::cleanHistory:
            connect(m_settingsMenu->addAction(entry.text), &QAction::triggered, this,
                    [this] { m_search.clearKeyHistory(); });
            break;
        case K::separator:
            m_settingsMenu->addSeparator();
            break;
        case K::showTranslate: {
            QAction* action = m_settingsMenu->addAction(entry.text);
            action->setCheckable(true);
            action->setChecked(entry.checked);
            // For a checkable action, triggered carries the state after the click, so it can be
            // stored as it is.
            connect(action, &QAction::triggered, this,
                    [](bool on) { SettingsStore::write(SettingsKey::search_show_translate, on); });
            break;
        }
        case K::fontSizes: {
            QMenu* sizes = m_settingsMenu->addMenu(entry.text);
            // An action group is exclusive by default, which keeps one size checked at a time. Its
            // parent is the submenu, so it is deleted along with it.
            auto* choices = new QActionGroup(sizes);
            for (const SearchWinMenuEntry& size : entry.children) {
                QAction* action = sizes->addAction(size.text);
                action->setCheckable(true);
                action->setChecked(size.checked);
                choices->addAction(action);
                // The value is captured by copy, because the plan and its entries are gone by the
                // time the action is triggered.
                connect(action, &QAction::triggered, this,
                        [value = size.value] { SettingsStore::write(SettingsKey::st_font_size, value); });
            }
            break;
        }
        default:
            break;
        }
    }
}

// Only draws the arrow: sorting is not enabled on the view, so setting the indicator does not
// reorder anything. An order starting with projectId, ascending, gives column 1 and an upward
// order; an empty order, or a field no column sorts by, gives column -1, which shows no arrow.
void SearchView::showSortIndicator() {
    const auto [column, order] = m_model->sortIndicator(m_search.stSortOrder());
    m_table->header()->setSortIndicator(column, order);
}

// Carries the table's selection to the search as ids rather than line numbers, since a line number
// means another hit once the order changes. The whole set is replaced each time.
void SearchView::takeSelection() {
    if (m_syncingSelection)
        return;
    QSet<qint64> ids;
    for (const QModelIndex& index : m_table->selectionModel()->selectedRows())
        ids.insert(m_model->idAt(index.row()));
    // While the flag is up, a selectionChanged from the search does not call giveSelection, which
    // would otherwise select again in the table in the middle of its own change.
    m_syncingSelection = true;
    m_search.setStSelection(ids);
    m_syncingSelection = false;
}

// The opposite direction of takeSelection: ids become lines through their position in the current
// order. An id with no position is skipped here but stays in the search's selection, because the
// flag keeps takeSelection from sending the smaller set back.
void SearchView::giveSelection() {
    QItemSelection selection;
    for (const qint64 id : m_search.stSelection()) {
        const qsizetype row = m_search.sortedPositionOf(id);
        if (row >= 0)
            selection.select(m_model->index(int(row), 0), m_model->index(int(row), m_model->columnCount() - 1));
    }
    m_syncingSelection = true;
    // ClearAndSelect replaces the old selection, so an empty one clears the table.
    m_table->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    m_syncingSelection = false;
}

void SearchView::openDoubleClicked(const QModelIndex& index) {
    if (!index.isValid())
        return;
    // A double-click on one of several chosen lines targets them all.
    const QModelIndexList chosen = m_table->selectionModel()->selectedRows();
    if (chosen.size() > 1 && m_table->selectionModel()->isRowSelected(index.row(), QModelIndex()))
        return;
    // The row is fetched by id at the moment of the double-click. If the store fails or no longer
    // has it, nothing opens.
    std::optional<RSubtitle> row;
    try {
        row = ObjectStore::object<RSubtitle>(m_model->idAt(index.row()));
    } catch (const ObjectStoreError&) {
        return;
    }
    if (row)
        m_search.jump(*row);
}

// The caller owns the menu, which has no parent to delete it. Its entries depend on how many hits
// are selected when it is built, while its actions ask the search for the selection only when
// triggered.
std::unique_ptr<QMenu> SearchView::makeContextMenu() {
    auto menu = std::make_unique<QMenu>();
    // QMenu does not show its actions' tool tips unless told to.
    menu->setToolTipsVisible(true);
    for (const SearchMenuEntry& entry : SearchWinMenuPlan::contextMenu(m_search.stSelection().size())) {
        if (entry.kind == SearchMenuEntry::Kind::separator) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(MIcons::symbolIcon(entry.icon), entry.text);
        action->setToolTip(entry.tip);
        switch (entry.action) {
        case SearchMenuAction::openInEditor:
            connect(action, &QAction::triggered, this, [this] {
                const QList<RSubtitle> rows = m_search.selectedSubtitles();
                // The selection may yield no rows by the time the action runs, and first() must
                // not be called on an empty list.
                if (!rows.isEmpty())
                    m_search.jump(rows.first());
            });
            break;
        case SearchMenuAction::saveAudioClips:
            connect(action, &QAction::triggered, this, [this] { m_search.saveSelectedAudioClips(); });
            break;
        default:
            break;
        }
    }
    return menu;
}

// ---- The window ----------------------------------------------------------------------------

SearchWin::SearchWin(SearchViewModel& search, QList<qint64> fontSizes, QWidget* parent)
    : QMainWindow(parent, Qt::Window), m_view(new SearchView(search, std::move(fontSizes), this)) {
    setObjectName(QStringLiteral("searchWin"));
    setWindowTitle(title());
    setCentralWidget(m_view);
    // The size for a window without a stored frame. It has to be set before the centring below,
    // which uses rect().
    resize(500, 350);
    LightDarkViewModifier{}.apply(this);
    if (!WindowFrameAutosave::restore(this, frameName())) {
        // Centres on the area left free by panels and docks. With an available area of 1920 by
        // 1040 at the origin, the centres are (959, 519) and (249, 174), so the window moves to
        // (710, 345).
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
}

SearchWin::~SearchWin() {
    LogMan::app().trace(QStringLiteral("-- Search Window deinit"));
}

QString SearchWin::title() {
    return QStringLiteral("🔍 ") + MText::sysSearch();
}

// Built from the title, so another title text also means another name, and a frame stored under
// the former one is no longer found.
QString SearchWin::frameName() {
    return title() + QStringLiteral(" Window 4");
}

void SearchWin::closeEvent(QCloseEvent* event) {
    WindowFrameAutosave::save(this, frameName());
    QMainWindow::closeEvent(event);
}

void SearchWin::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    // Moves made before the window is on screen, such as the centring in the constructor, are not
    // stored as if the user had chosen them.
    if (isVisible())
        WindowFrameAutosave::save(this, frameName());
}

void SearchWin::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The same condition as for moves keeps the constructor's default size from being stored.
    if (isVisible())
        WindowFrameAutosave::save(this, frameName());
}
