// SPDX-License-Identifier: GPL-3.0-or-later
#include "dict/views/PrefDictView.h"

#include "dict/DictConfViewModel.h"
#include "dict/views/DictTableView.h"
#include "dict/views/DictTipsView.h"
#include "dict/views/DictToolbarDictPickerView.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_MediaTools.h"
#include "shared/MIcons.h"
#include "shared/ui/MenuBarModifiers.h"
#include "shared/ui/SharedViewModifiers.h"
#include "shared/ui/UiColors.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>

// Builds the dictionary editor: a header row of controls above a stack that shows either the entry
// table or the tips page. The view model's tips flag decides which; buttons change only the flag,
// and its change signal runs showState, which swaps the page and the header controls. The search
// field and the model's keyword follow each other, and the default button follows the first-time
// setting. The constructor ends by calling showState and showDefaultButton itself, since no signal
// announces the starting state.
PrefDictView::PrefDictView(DictConfViewModel& vm, QWidget* parent) : QWidget(parent), m_vm(vm) {
    setObjectName(QStringLiteral("prefDict"));
    auto* column = new QVBoxLayout(this);
    const int margin = style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
    column->setContentsMargins(margin, margin, margin, margin + 6);
    column->setSpacing(18);

    auto* header = new QHBoxLayout;
    m_title = new QLabel(MText::sysDictionary(), this);
    m_title->setObjectName(QStringLiteral("prefDictTitle"));
    QFont titleFont = m_title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    header->addWidget(m_title);
    header->addStretch();

    m_close = new QPushButton(MText::sysClose(), this);
    m_close->setObjectName(QStringLiteral("prefDictClose"));
    // In a dialog, push buttons are auto-default, and whichever had the focus would take Return.
    m_close->setAutoDefault(false);
    m_close->setDefault(true);
    m_close->setMinimumHeight(28);
    header->addWidget(m_close);

    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("prefDictSearch"));
    m_search->setPlaceholderText(MText::sysKeywords());
    m_search->setClearButtonEnabled(true);
    m_search->setMaximumWidth(200);
    // A search already active in the view model shows up in the new field. Since textEdited comes
    // only from the user's edits, setting the text never writes it back.
    m_search->setText(vm.searchKeyword());
    header->addWidget(m_search);
    m_picker = new DictToolbarDictPickerView(vm, this);
    header->addWidget(m_picker);
    // Icons only: each is named for a screen reader (and its tooltip) by what it does.
    m_add = iconButton("prefDictAdd", QStringLiteral("plus"), MText::sysAdd(), Texts::textAddRow());
    m_import = iconButton("prefDictImport", QStringLiteral("arrow.down.doc"), MText::sysImport(),
                          Texts::textImportDictionaryFromTsvFileToCurrentDictiona());
    m_export = iconButton("prefDictExport", QStringLiteral("square.and.arrow.up"), MText::sysExport(),
                          Texts::textExportCurrentFilterDictionaryToTsvFileIfYouW());
    m_tips = iconButton("prefDictTips", QStringLiteral("questionmark.circle"), MText::sysTips(), MText::sysTips());
    for (QPushButton* button : {m_add, m_import, m_export, m_tips})
        header->addWidget(button);
    column->addLayout(header);

    m_pages = new QStackedWidget(this);
    m_table = new DictTableView(vm, m_pages);
    m_pages->addWidget(m_table);
    RoundedBorderModifier{12}.apply(m_table);
    column->addWidget(m_pages, 1);

    // This closes the tips page, not the editor.
    connect(m_close, &QPushButton::clicked, this, [this] { m_vm.setShowTips(false); });
    connect(m_search, &QLineEdit::textEdited, this, [this](const QString& text) { m_vm.setSearchKeyword(text); });
    connect(&vm, &DictConfViewModel::searchKeywordChanged, this, [this](const QString& text) {
        // setText moves the cursor to the end, so writing back the same text would make it jump
        // while the user types in the middle of a word.
        if (m_search->text() != text)
            m_search->setText(text);
    });
    connect(m_add, &QPushButton::clicked, this, [this] { m_vm.addDict(); });
    connect(m_import, &QPushButton::clicked, this, [this] { m_vm.importDicts(); });
    connect(m_export, &QPushButton::clicked, this, [this] { m_vm.exportDicts(false); });
    connect(m_tips, &QPushButton::clicked, this, &PrefDictView::useTips);
    connect(&vm, &DictConfViewModel::showTipsChanged, this, &PrefDictView::showState);
    SettingsViewBinding(SettingsKey::is_firsttime_dict).onChange(this, [this] { showDefaultButton(); });
    // The button styles are made again with the theme; the default look comes back after them.
    UiColors::onThemeChanged(this, [this] { showDefaultButton(); });
    showState();
    showDefaultButton();
}

QPushButton* PrefDictView::iconButton(const char* name, const QString& symbol, const QString& accessibleName,
                                      const QString& tooltip) {
    auto* button = new QPushButton(MIcons::symbolIcon(symbol), QString(), this);
    button->setObjectName(QString::fromLatin1(name));
    button->setAccessibleName(accessibleName);
    button->setToolTip(tooltip);
    // As with the close button, focus alone must not make an icon button the one that Return
    // presses.
    button->setAutoDefault(false);
    MenuBarButtonModifier{}.apply(button);
    return button;
}

void PrefDictView::showState() {
    const bool tips = m_vm.isShowTips();
    // The close button and the other controls are exact opposites: one set is hidden whenever the
    // other is shown.
    m_close->setVisible(tips);
    // The element type is spelled out because the pointers are of different classes, from which no
    // common type would be deduced.
    for (QWidget* control : std::initializer_list<QWidget*>{m_search, m_picker, m_add, m_import, m_export, m_tips})
        control->setVisible(!tips);
    if (!tips) {
        m_pages->setCurrentWidget(m_table);
        return;
    }
    // The tips page is made when it is first shown.
    if (!m_tipsPage) {
        // The page is kept once made, so a later visit finds it as it was left. The 8 is the space
        // under each heading.
        m_tipsPage = new DictTipsView(m_vm, 8, m_pages);
        m_pages->addWidget(m_tipsPage);
        RoundedBorderModifier{12}.apply(m_tipsPage);
    }
    m_pages->setCurrentWidget(m_tipsPage);
}

void PrefDictView::showDefaultButton() {
    // Both buttons can be marked default at once, but showState never shows them together, so the
    // visible one counts.
    m_tips->setDefault(SettingsStore::read(SettingsKey::is_firsttime_dict));
    m_close->setDefault(true);
}

void PrefDictView::useTips() {
    // Any use of the button, by click or by Return, ends the first-time state. The binding in the
    // constructor reacts to the changed setting by refreshing the default button.
    SettingsStore::write(SettingsKey::is_firsttime_dict, false);
    m_vm.setShowTips(!m_vm.isShowTips());
}

// Return that no control took is the default button's: the tips page's
// close button, or the tips button while the page is new to the user.
void PrefDictView::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter on the keypad arrives with the keypad flag, which is masked out; Return with Ctrl,
    // Shift or Alt goes to the base class.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // The open page is checked first, so Return closes it whatever the first-time setting
        // says.
        if (m_vm.isShowTips()) {
            m_close->click();
            event->accept();
            return;
        }
        if (SettingsStore::read(SettingsKey::is_firsttime_dict)) {
            // The click runs useTips, which clears the setting and opens the page. A second Return
            // then closes the page, and a third, with the table showing again, falls through to
            // the base class.
            m_tips->click();
            event->accept();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}
