// SPDX-License-Identifier: GPL-3.0-or-later
#include "dict/views/DictConfWin.h"

#include "dict/DictConfViewModel.h"
#include "dict/views/DictTableView.h"
#include "dict/views/DictTipsView.h"
#include "dict/views/DictToolbarDictPickerView.h"
#include "shared/LogMan.h"
#include "shared/MIcons.h"
#include "shared/WindowFrameAutosave.h"
#include "shared/ui/SharedViewModifiers.h"
#include "shared/ui/TypedSaveNotice.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QStackedWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWidgetAction>

// Builds the window once, toolbar first and then the pages, and from there on only passes things
// between the widgets and the editor model. Buttons and typing call the model, and the model's
// signals bring the search text, the shown page and the close request back, so no handler changes
// the page by itself. The frame is restored at the end of construction and saved on closing and on
// moves and resizes while visible, under the same frameName. The model is held by reference and
// must outlive the window.
DictConfWin::DictConfWin(DictConfViewModel& vm, QWidget* parent) : QMainWindow(parent, Qt::Window), m_vm(vm) {
    setObjectName(QStringLiteral("dictConfWin"));
    setWindowTitle(MText::sysDictionary());
    resize(800, 550);

    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("DictConfWin"));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_toolBar->setIconSize(QSize(16, 16));
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    m_toolBar->toggleViewAction()->setVisible(false);
    addToolBar(Qt::TopToolBarArea, m_toolBar);
    setUnifiedTitleAndToolBarOnMac(true);

    m_picker = new DictToolbarDictPickerView(vm, m_toolBar);
    m_picker->setToolTip(Texts::textDictionaryGroup());
    // A widget action gives the picker an object name in the toolbar's action list, so toolbarItem
    // finds it like any button. The action takes ownership of the widget.
    auto* pickerItem = new QWidgetAction(m_toolBar);
    pickerItem->setObjectName(QStringLiteral("dict_toolbar_dict_picker"));
    pickerItem->setText(MText::sysGroup());
    pickerItem->setToolTip(Texts::textDictionaryGroup());
    pickerItem->setDefaultWidget(m_picker);
    m_toolBar->addAction(pickerItem);

    m_search = new QLineEdit(m_toolBar);
    m_search->setObjectName(QStringLiteral("dictSearchField"));
    m_search->setPlaceholderText(MText::sysSearch());
    m_search->setToolTip(Texts::textSearchDictionary());
    m_search->setClearButtonEnabled(true);
    m_search->setMinimumWidth(30);
    m_search->setMaximumWidth(200);
    m_search->setText(vm.searchKeyword());
    auto* searchItem = new QWidgetAction(m_toolBar);
    searchItem->setObjectName(QStringLiteral("dict_toolbar_search"));
    searchItem->setText(MText::sysSearch());
    searchItem->setToolTip(Texts::textSearchDictionary());
    searchItem->setDefaultWidget(m_search);
    m_toolBar->addAction(searchItem);
    // textEdited is sent for the user's typing but not for setText, so text coming from the model
    // is not sent back to it.
    connect(m_search, &QLineEdit::textEdited, this, &DictConfWin::searchFieldAction);
    // The pane edits the same search text; the field shows it when it changes there.
    connect(&vm, &DictConfViewModel::searchKeywordChanged, this, [this](const QString& text) {
        // While the user types here, the model's signal returns the text the field already has.
        // Setting it again would throw the cursor to the end and clear the undo history.
        if (m_search->text() != text)
            m_search->setText(text);
    });

    // The items are added in the order toolbarItemIdentifiers lists them; a new button needs its
    // identifier in both places.
    addButton(QStringLiteral("dict_toolbar_add"), MText::sysAdd(), Texts::textAddRow(), QStringLiteral("plus"),
              &DictConfWin::doDictAdd);
    addButton(QStringLiteral("dict_toolbar_import"), MText::sysImport(),
              Texts::textImportDictionaryFromTsvFileToCurrentDictiona(), QStringLiteral("arrow.down.doc"),
              &DictConfWin::doDictImport);
    addButton(QStringLiteral("dict_toolbar_export"), MText::sysExport(),
              Texts::textExportCurrentFilterDictionaryToTsvFileIfYouW(), QStringLiteral("square.and.arrow.up"),
              &DictConfWin::doDictExport);
    addButton(QStringLiteral("dict_toolbar_tips"), MText::sysTips(), MText::sysTips(),
              QStringLiteral("questionmark.circle"), &DictConfWin::doDictTips);

    m_pages = new QStackedWidget(this);
    m_table = new DictTableView(vm, m_pages);
    m_pages->addWidget(m_table);
    // An entry's field the store refused keeps its text; said here until a write lands.
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_pages, 1);
    column->addWidget(new TypedSaveNotice({&vm.typedSave()}, central));
    setCentralWidget(central);
    // The model may already be showing the tips when the window is made, and no signal would come
    // for that, so the page is chosen once by hand.
    showPage();
    connect(&vm, &DictConfViewModel::showTipsChanged, this, &DictConfWin::showPage);
    connect(&vm, &DictConfViewModel::winCloseMarkChanged, this, &QWidget::close);

    LightDarkViewModifier{}.apply(this);
    // With no frame to restore, the window is centred on the primary screen. On a free area of
    // 1920 by 1080 at the origin, a window of 800 by 550 lands at 959 - 399 = 560 across and 539 -
    // 274 = 265 down.
    if (!WindowFrameAutosave::restore(this, frameName())) {
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
}

DictConfWin::~DictConfWin() {
    LogMan::app().trace(QStringLiteral("-- Window deinit"));
}

QStringList DictConfWin::toolbarItemIdentifiers() {
    return {QStringLiteral("dict_toolbar_dict_picker"), QStringLiteral("dict_toolbar_search"),
            QStringLiteral("dict_toolbar_add"),         QStringLiteral("dict_toolbar_import"),
            QStringLiteral("dict_toolbar_export"),      QStringLiteral("dict_toolbar_tips")};
}

// The key contains the translated title, so a different title text means a different remembered
// frame. Saving and restoring both have to take the key from here.
QString DictConfWin::frameName() {
    return MText::sysDictionary() + QStringLiteral(" Window 5");
}

// Compares object names and gives the first match, or null for an unknown identifier, which
// callers have to check.
QAction* DictConfWin::toolbarItem(const QString& identifier) const {
    for (QAction* action : m_toolBar->actions())
        if (action->objectName() == identifier)
            return action;
    return nullptr;
}

// Needs m_toolBar to exist already. The identifier becomes the object name that toolbarItem
// searches for, and the slot runs on this window.
QAction* DictConfWin::addButton(const QString& identifier, const QString& label, const QString& tooltip,
                                const QString& symbol, void (DictConfWin::*slot)()) {
    QAction* action = m_toolBar->addAction(MIcons::symbolIcon(symbol), label);
    action->setObjectName(identifier);
    action->setToolTip(tooltip);
    connect(action, &QAction::triggered, this, slot);
    return action;
}

// Once made, the tips page stays in the stack, so later switches reuse it. It has to be added
// before setCurrentWidget, which accepts only a widget the stack already holds.
void DictConfWin::showPage() {
    if (!m_vm.isShowTips()) {
        m_pages->setCurrentWidget(m_table);
        return;
    }
    // The tips page is made when it is first shown: most openings never show it.
    if (!m_tips) {
        m_tips = new DictTipsView(m_vm, 8, m_pages);
        m_pages->addWidget(m_tips);
    }
    m_pages->setCurrentWidget(m_tips);
}

void DictConfWin::doDictAdd() {
    m_vm.addDict();
}

void DictConfWin::doDictImport() {
    m_vm.importDicts();
}

// False is the toolbar's export; the context menu's exportSelected entry passes true instead.
void DictConfWin::doDictExport() {
    m_vm.exportDicts(false);
}

// Only flips the model's flag; the page follows when showTipsChanged calls showPage.
void DictConfWin::doDictTips() {
    m_vm.setShowTips(!m_vm.isShowTips());
}

void DictConfWin::searchFieldAction() {
    m_vm.setSearchKeyword(m_search->text());
}

// The frame is saved before the base class handles the event, while the window still has its place
// on screen.
void DictConfWin::closeEvent(QCloseEvent* event) {
    WindowFrameAutosave::save(this, frameName());
    QMainWindow::closeEvent(event);
}

// Positions set before the window is shown come from its construction, not from the user. Saving
// them could replace the remembered frame with the default one, hence the visibility check.
void DictConfWin::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    if (isVisible())
        WindowFrameAutosave::save(this, frameName());
}

// Dragging the right or bottom edge changes the size without a move event, so resizing needs its
// own save, under the same visibility check.
void DictConfWin::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (isVisible())
        WindowFrameAutosave::save(this, frameName());
}
