// SPDX-License-Identifier: GPL-3.0-or-later
#include "docmodes/views/TaskEditorBigTextView.h"

#include "docmodes/TaskTextResult.h"
#include "editor/EditorKeys.h"
#include "editor/EditorNeighbours.h"
#include "editor/EditorPort.h"
#include "editor/TaskEditorViewModel.h"
#include "editor/kits/TaskEditorKitViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_Live.h"
#include "settings/SettingsKeys_Templates.h"
#include "shared/MIcons.h"
#include "shared/ui/EditedText.h"
#include "shared/ui/FontPickerWin.h"
#include "shared/ui/TypedTexts.h"
#include "texts/Texts.h"
#include "velkkit/KitSettingsKeys.h"
#include "velkkit/MText.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// A pane's frame: the control background, rounded, with a faint border.
QWidget* framed(QWidget* content, const QMargins& margins, QWidget* parent) {
    // The frame takes content over as its child through the layout, so callers that hide the frame
    // hide the content and its border together. The style rule matches by object name: renaming
    // the frame later drops this look unless a new rule is set.
    auto* frame = new QFrame(parent);
    frame->setObjectName(QStringLiteral("bigTextPane"));
    frame->setStyleSheet(QStringLiteral("QFrame#bigTextPane { background: palette(base); border-radius: 10px;"
                                        " border: 1px solid rgba(128,128,128,40); }"));
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(margins);
    layout->addWidget(content);
    return frame;
}

// Gives the bare editor that framed() wraps. Its own frame is switched off so that only the
// rounded border of the pane shows.
QPlainTextEdit* plainEditor(const QString& name, QWidget* parent) {
    auto* edit = new QPlainTextEdit(parent);
    edit->setObjectName(name);
    edit->setAccessibleName(MText::sysText());
    edit->setFrameShape(QFrame::NoFrame);
    return edit;
}

// Puts the record's text in without counting it as the person's edit; the
// cursor stays where it was as far as the new text allows.
void fill(QPlainTextEdit* edit, EditedText& held, const QString& text, bool& filling) {
    // Equal text leaves the editor untouched. This also ends the round trip of typing: when a
    // change of the record leads back to refresh(), the pane already holds that text, and neither
    // cursor nor undo history is disturbed.
    if (held.text(*edit) == text)
        return;
    // setText makes the editor emit textChanged, and the handlers skip their write to the record
    // while this flag is up. It has to be raised before the text goes in and lowered last.
    filling = true;
    const int position = edit->textCursor().position();
    const int scroll = edit->verticalScrollBar()->value();
    held.setText(*edit, text);
    QTextCursor cursor = edit->textCursor();
    // A position past the end would be refused, so it is cut to the length the editor holds: with
    // the cursor at 40 and a new text of 25 characters it lands at 25.
    cursor.setPosition(std::min<int>(position, int(EditedText::heldLength(*edit))));
    edit->setTextCursor(cursor);
    // Comes after setTextCursor, which may scroll to make the cursor visible. The scroll bar
    // itself limits the value when the new text is shorter.
    edit->verticalScrollBar()->setValue(scroll);
    filling = false;
}

} // namespace

// --- auto-scroll button ----------------------------------------------------------------

BigTextAutoScrollButtonView::BigTextAutoScrollButtonView(QWidget* parent) : QToolButton(parent) {
    setObjectName(QStringLiteral("autoScroll"));
    setAutoRaise(true);
    setToolTip(Texts::textAutoScroll());
    setCheckable(true);
    // The click only flips the stored setting. The look follows from the binding below, so several
    // of these buttons would stay in step.
    connect(this, &QToolButton::clicked, this, [] {
        SettingsStore::write(SettingsKey::stream_text_mode_auto_scroll,
                             !SettingsStore::read(SettingsKey::stream_text_mode_auto_scroll));
    });
    SettingsViewBinding(SettingsKey::stream_text_mode_auto_scroll).onChange(this, [this] { refresh(); });
    // The colour scheme matters here because the tint of the switched-on state differs between
    // light and dark.
    SettingsViewBinding(SettingsKey::color_scheme_light).onChange(this, [this] { refresh(); });
    refresh();
}

// Rebuilds the whole look from the two settings and keeps no state of its own, so it may be called
// at any time.
void BigTextAutoScrollButtonView::refresh() {
    const bool on = SettingsStore::read(SettingsKey::stream_text_mode_auto_scroll);
    const bool light = SettingsStore::read(SettingsKey::color_scheme_light);
    setChecked(on);
    // While off, the tint is an invalid QColor, which stands for no tint of its own.
    const QColor tint = on ? (light ? QColor(QStringLiteral("#1e6fd9")) : QColor(QStringLiteral("#f08c00"))) : QColor();
    const QPixmap pixmap = MIcons::symbolPixmap(QStringLiteral("arrow.turn.right.down"), 14, tint);
    if (pixmap.isNull())
        setText(QStringLiteral("⤵"));
    else
        setIcon(QIcon(pixmap));
}

// --- menu bar ------------------------------------------------------------------------------

QToolButton* BigTextTopMenubar::button(const QString& symbol, const QString& fallback, const QString& tooltip,
                                       QWidget* parent) {
    // Shared maker of the bar's tool buttons. The symbol name doubles as the object name, so a
    // button whose symbol is used twice, such as the two copy buttons, must be renamed by the
    // caller to be found.
    auto* b = new QToolButton(parent);
    b->setObjectName(symbol);
    b->setAutoRaise(true);
    const QIcon icon = MIcons::symbolIcon(symbol);
    if (icon.isNull())
        b->setText(fallback);
    else
        b->setIcon(icon);
    // An empty tooltip means that the fallback is a readable word, as with copy and save, and
    // serves as the tooltip too.
    b->setToolTip(tooltip.isEmpty() ? fallback : tooltip);
    b->setMinimumSize(24, 20);
    return b;
}

// Builds both rows and the pane group once; afterwards refresh() only shows, hides and moves them.
// The handlers test m_editor at each use because the QPointer becomes null when the model is
// destroyed before the bar.
BigTextTopMenubar::BigTextTopMenubar(TaskEditorViewModel& editor, QWidget* parent)
    : QWidget(parent), m_editor(&editor) {
    setObjectName(QStringLiteral("BigTextTopMenubar"));
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(10, 10, 10, 10);
    m_mainRow = new QWidget(this);
    m_mainLayout = new QHBoxLayout(m_mainRow);
    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    m_secondRow = new QWidget(this);
    m_secondRow->setObjectName(QStringLiteral("secondTextRow"));
    m_secondLayout = new QHBoxLayout(m_secondRow);
    m_secondLayout->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_mainRow, 1);
    outer->addWidget(m_secondRow, 1);

    // The key is only spelled out for the tooltip, in the platform's notation; nothing here binds
    // it.
    const QString tableModeKey =
        QKeySequence(QKeyCombination(EditorKeys::control, Qt::Key_Z)).toString(QKeySequence::NativeText);
    QToolButton* table =
        button(QStringLiteral("tablecells"), MText::sysTable(),
               Texts::textSwitchTextViewOrTableView() + QStringLiteral(" (") + tableModeKey + u')', m_mainRow);
    table->setObjectName(QStringLiteral("tableMode"));
    connect(table, &QToolButton::clicked, this, [this] {
        if (m_editor)
            TaskTextResult::toggleTextResultView(*m_editor);
    });
    m_mainLayout->addSpacing(2);
    m_mainLayout->addWidget(table);
    m_mainLayout->addStretch();
    m_mainLayout->addWidget(new BigTextAutoScrollButtonView(m_mainRow));

    m_sentenceLines =
        button(QStringLiteral("text.append"), QStringLiteral("¶"), Texts::textReformatBasedOnPunctuation(), m_mainRow);
    // Takes the current text at the moment of the click, breaks it into lines and writes it back
    // through editTextResult, the same call that typing in the document uses.
    connect(m_sentenceLines, &QToolButton::clicked, this, [this] {
        if (m_editor)
            TaskTextResult::editTextResult(
                *m_editor, TaskEditorKitViewModel::breakIntoSentenceLines(m_editor->task().taskViewTextResult));
    });
    m_mainLayout->addWidget(m_sentenceLines);
    m_transcription = button(QStringLiteral("text.quote"), QStringLiteral("❝"), Texts::textTranscription(), m_mainRow);
    connect(m_transcription, &QToolButton::clicked, this, &BigTextTopMenubar::backToTranscription);
    m_mainLayout->addWidget(m_transcription);

    QToolButton* copy = button(QStringLiteral("doc.on.doc"), Texts::textCopy(), QString(), m_mainRow);
    copy->setObjectName(QStringLiteral("copyDocument"));
    // The flag picks the text: false is the document, true the second text. The buttons of the
    // second row pass true.
    connect(copy, &QToolButton::clicked, this, [this] {
        if (m_editor)
            TaskTextResult::copyTextResult(*m_editor, false);
    });
    m_mainLayout->addWidget(copy);
    QToolButton* save = button(QStringLiteral("square.and.arrow.down"), MText::sysSave(), QString(), m_mainRow);
    save->setObjectName(QStringLiteral("saveDocument"));
    connect(save, &QToolButton::clicked, this, [this] {
        if (m_editor)
            TaskTextResult::saveTextResult(*m_editor, QStringLiteral("txt"), false);
    });
    m_mainLayout->addWidget(save);

    QToolButton* copy2 = button(QStringLiteral("doc.on.doc"), Texts::textCopy(), QString(), m_secondRow);
    copy2->setObjectName(QStringLiteral("copySecondText"));
    connect(copy2, &QToolButton::clicked, this, [this] {
        if (m_editor)
            TaskTextResult::copyTextResult(*m_editor, true);
    });
    m_secondLayout->addStretch();
    m_secondLayout->addWidget(copy2);
    QToolButton* save2 = button(QStringLiteral("square.and.arrow.down"), MText::sysSave(), QString(), m_secondRow);
    save2->setObjectName(QStringLiteral("saveSecondText"));
    connect(save2, &QToolButton::clicked, this, [this] {
        if (m_editor)
            TaskTextResult::saveTextResult(*m_editor, QStringLiteral("txt"), true);
    });
    m_secondLayout->addWidget(save2);

    // The pane group: the second-text switch and the settings menu.
    m_paneGroup = new QWidget(this);
    // The group starts as a child of the bar and belongs to neither row yet; the refresh() at the
    // end of the constructor puts it in its first place.
    auto* group = new QHBoxLayout(m_paneGroup);
    group->setContentsMargins(0, 0, 0, 0);
    m_paneSwitch = button(QStringLiteral("sidebar.right"), QStringLiteral("▥"), MText::sysToggleSidebar(), m_paneGroup);
    m_paneSwitch->setObjectName(QStringLiteral("secondTextSwitch"));
    // Asks for the opposite of what the record says now, so the record stays the only holder of
    // the pane's state.
    connect(m_paneSwitch, &QToolButton::clicked, this, [this] {
        if (m_editor)
            TaskTextResult::setShowsAssistant(*m_editor, !m_editor->task().taskViewTextResult1Show);
    });
    group->addWidget(m_paneSwitch);
    QToolButton* gear = button(QStringLiteral("gearshape"), QStringLiteral("⚙"), MText::sysSettings(), m_paneGroup);
    gear->setObjectName(QStringLiteral("modeSettingsButton"));
    gear->setPopupMode(QToolButton::InstantPopup);
    m_settings = new QMenu(gear);
    m_templatePane = m_settings->addAction(MIcons::symbolIcon(QStringLiteral("heart.text.square")),
                                           Texts::textCustomTextModeTemplate());
    m_templatePane->setCheckable(true);
    // triggered comes from the person's choice and not from setChecked, so refresh() can set the
    // check mark without writing it back to the record.
    connect(m_templatePane, &QAction::triggered, this, [this](bool on) {
        if (m_editor)
            TaskTextResult::setShowsTemplate(*m_editor, on);
    });
    QAction* font = m_settings->addAction(MIcons::symbolIcon(QStringLiteral("character")), Texts::textCustomFont());
    connect(font, &QAction::triggered, this, [] { FontPickerWin::present(EFontPickerTarget::bigText); });
    m_settings->addSeparator();
    m_defaultMode =
        m_settings->addAction(MIcons::symbolIcon(QStringLiteral("text.alignleft")), Texts::textDefaultTextMode());
    m_defaultMode->setCheckable(true);
    m_defaultMode->setToolTip(Texts::textSetTheDefaultEditorToLargeTextModeWhenYouOpe());
    // A QMenu hides the tooltips of its actions unless told otherwise, and the default-mode action
    // explains itself in one.
    m_settings->setToolTipsVisible(true);
    connect(m_defaultMode, &QAction::triggered, this, [this](bool on) {
        SettingsStore::write(SettingsKey::task_default_text_mode, on);
        // Turning the default off takes the task being edited back to the table.
        if (!on && m_editor)
            TaskTextResult::toggleTextResultView(*m_editor);
    });
    // The bar watches no setting, so the check mark of the default mode could be stale by the time
    // the menu opens. Refreshing just before it shows reads the stored value again.
    connect(m_settings, &QMenu::aboutToShow, this, &BigTextTopMenubar::refresh);
    gear->setMenu(m_settings);
    group->addWidget(gear);

    connect(&editor, &TaskEditorViewModel::changed, this, &BigTextTopMenubar::refresh);
    refresh();
}

// Brings the bar in line with the record: which buttons show, whether the second row is there, and
// which row carries the pane group.
void BigTextTopMenubar::refresh() {
    if (!m_editor)
        return;
    const RTask& task = m_editor->task();
    const bool parakeet = task.engine == TranscribeEngine::parakeet;
    m_sentenceLines->setVisible(parakeet);
    m_transcription->setVisible(parakeet);
    const bool second = task.taskViewTextResult1Show;
    m_secondRow->setVisible(second);
    // With the second text showing, the group belongs to the second row, otherwise to the main
    // row.
    QHBoxLayout* target = second ? m_secondLayout : m_mainLayout;
    // A layout's parentWidget is the row it lays out, so this compares the group's present row
    // with the wanted one and moves it only on a real change, not at every change of the model.
    if (m_paneGroup->parentWidget() != target->parentWidget()) {
        m_paneGroup->setParent(target->parentWidget());
        target->addWidget(m_paneGroup);
        // setParent hides a widget, so the group has to be shown again after each move.
        m_paneGroup->show();
    } else if (target->indexOf(m_paneGroup) < 0) {
        // Covers a group that is already a child of the right row but not yet placed by its
        // layout.
        target->addWidget(m_paneGroup);
    }
    m_templatePane->setChecked(task.taskViewTextTemplateEdit);
    m_defaultMode->setChecked(SettingsStore::read(SettingsKey::task_default_text_mode));
}

// Replaces the document's text with the task's transcription, after the person has agreed to lose
// the current text.
void BigTextTopMenubar::backToTranscription() {
    if (!m_editor)
        return;
    if (!m_editor->services().port.confirmAreYouSure(Texts::textConfirmingWillOverwriteTheCurrentTextWithThe(),
                                                     MText::sysOK()))
        return;
    // Tested a second time because the model may be destroyed while the question is open, which
    // would leave the pointer null.
    if (m_editor)
        TaskTextResult::editTextResult(*m_editor, m_editor->task().transcription);
}

// --- the view ---------------------------------------------------------------------------

TaskEditorBigTextView::TaskEditorBigTextView(TaskEditorViewModel& editor, QWidget* parent)
    : QWidget(parent), m_editor(&editor) {
    setObjectName(QStringLiteral("TaskEditorBigTextView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The bar gets the same model and listens to it by itself; the view never has to pass changes
    // on to it.
    m_menubar = new BigTextTopMenubar(editor, this);
    column->addWidget(m_menubar);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    auto* left = new QWidget(splitter);
    auto* leftColumn = new QVBoxLayout(left);
    leftColumn->setContentsMargins(10, 0, 0, 10);

    // The template pane: its header with the examples, refresh and close.
    auto* templateBox = new QWidget(left);
    auto* templateColumn = new QVBoxLayout(templateBox);
    templateColumn->setContentsMargins(0, 0, 0, 0);
    auto* header = new QHBoxLayout;
    auto* hint = new QLabel(Texts::textBelowIsTheRenderingTemplateCurrentlyUsedForT(), templateBox);
    hint->setWordWrap(true);
    QPalette hintPalette = hint->palette();
    QColor secondary = hintPalette.color(QPalette::WindowText);
    // The hint keeps the theme's text colour at 65 % opacity, so it looks secondary in light and
    // dark alike.
    secondary.setAlphaF(0.65f);
    hintPalette.setColor(QPalette::WindowText, secondary);
    hint->setPalette(hintPalette);
    header->addWidget(hint, 1);
    m_examples = new QToolButton(templateBox);
    m_examples->setObjectName(QStringLiteral("examplesMenu"));
    m_examples->setText(MText::sysExamples());
    m_examples->setIcon(MIcons::symbolIcon(QStringLiteral("doc.badge.ellipsis")));
    m_examples->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_examples->setPopupMode(QToolButton::InstantPopup);
    auto* examples = new QMenu(m_examples);
    // The index is captured by value and names the example both for its label and for applying it.
    // The calls below set the order in the menu, which is not the order of the indexes: 3, 0, 1,
    // then 2, 4.
    const auto addExample = [this, examples](int index) {
        connect(examples->addAction(TaskTextResult::exampleLabel(index)), &QAction::triggered, this, [this, index] {
            if (m_editor)
                TaskTextResult::applyExampleTemplate(*m_editor, index);
        });
    };
    addExample(3);
    addExample(0);
    addExample(1);
    examples->addSeparator();
    addExample(2);
    addExample(4);
    examples->addSeparator();
    QAction* more = examples->addAction(MText::sysMore());
    // Asked once, when the view is built; the entry keeps that state for the life of the view.
    more->setEnabled(editor.services().neighbours.hasTemplateEditor());
    connect(more, &QAction::triggered, this, [this] {
        if (m_editor)
            m_editor->services().neighbours.openTemplateEditor(*m_editor);
    });
    m_examples->setMenu(examples);
    header->addWidget(m_examples);
    auto* refreshButton = new QToolButton(templateBox);
    refreshButton->setObjectName(QStringLiteral("refreshTextResult"));
    refreshButton->setText(MText::sysRefresh());
    refreshButton->setIcon(MIcons::symbolIcon(QStringLiteral("arrow.clockwise")));
    refreshButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    connect(refreshButton, &QToolButton::clicked, this, [this] {
        if (m_editor)
            TaskTextResult::refreshByRequest(*m_editor);
    });
    header->addWidget(refreshButton);
    auto* closeButton = new QToolButton(templateBox);
    closeButton->setObjectName(QStringLiteral("closeTemplatePane"));
    closeButton->setText(MText::sysClose());
    closeButton->setIcon(MIcons::symbolIcon(QStringLiteral("xmark")));
    closeButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Only changes the record's switch. The pane itself disappears when refresh() reads the switch
    // again.
    connect(closeButton, &QToolButton::clicked, this, [this] {
        if (m_editor)
            TaskTextResult::setShowsTemplate(*m_editor, false);
    });
    header->addWidget(closeButton);
    templateColumn->addLayout(header);
    m_template = plainEditor(QStringLiteral("templateEditor"), templateBox);
    // The template is capped in height and its pane gets no stretch, while the document below has
    // stretch 1 and takes the remaining room.
    m_template->setMaximumHeight(180);
    m_template->setStyleSheet(QStringLiteral("color: #1e6fd9;"));
    templateColumn->addWidget(m_template);
    // m_templatePane is the outer frame, so hiding it takes header, editor and border away
    // together.
    m_templatePane = framed(templateBox, QMargins(8, 8, 8, 8), left);
    leftColumn->addWidget(m_templatePane);

    m_document = plainEditor(QStringLiteral("resultDocument"), left);
    leftColumn->addWidget(framed(m_document, QMargins(6, 6, 6, 6), left), 1);
    splitter->addWidget(left);

    m_second = plainEditor(QStringLiteral("secondText"), splitter);
    // From here on the parent of m_second is this frame and no longer the splitter; refresh()
    // relies on that to show and hide the pane.
    auto* secondFrame = framed(m_second, QMargins(6, 6, 6, 6), splitter);
    secondFrame->setObjectName(QStringLiteral("secondTextPane"));
    // The new object name no longer matches the rule set by framed(), so the same look is stated
    // again for this name.
    secondFrame->setStyleSheet(QStringLiteral("QFrame#secondTextPane { background: palette(base); border-radius: 10px;"
                                              " border: 1px solid rgba(128,128,128,40); }"));
    splitter->addWidget(secondFrame);
    column->addWidget(splitter, 1);

    // Each keystroke goes straight to the record, except while fill() is putting text in. The text
    // is read through m_documentHeld, the holder that fill() used, because the widget alone may
    // hold just the part that can be edited.
    connect(m_document, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_filling && m_editor)
            TaskTextResult::editTextResult(*m_editor, m_documentHeld.text(*m_document));
    });
    connect(m_template, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_filling && m_editor)
            TaskTextResult::editTemplate(*m_editor, m_templateHeld.text(*m_template));
    });
    // An answer for the panel that comes while the person types here keeps what is typed.
    TypedTexts::addBox(
        m_second, [this] { return m_editor ? TypedTexts::textAnswer(m_editor->task().taskId) : QString(); },
        [this] { return m_secondHeld.text(*m_second); });
    connect(m_second, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_filling && m_editor)
            TaskTextResult::editAssistant(*m_editor, m_secondHeld.text(*m_second));
    });
    // Focus events go to the editors and not to this view, so a filter on each one is needed for
    // eventFilter() to see them.
    for (QPlainTextEdit* edit : {m_document, m_template, m_second})
        edit->installEventFilter(this);

    m_autoScroll = new QTimer(this);
    // The timer only runs while the view is visible and auto-scroll is on: showEvent() and the
    // binding below start it, hideEvent() and switching the setting off stop it.
    m_autoScroll->setInterval(3000);
    connect(m_autoScroll, &QTimer::timeout, this, [this] {
        // The scroll runs in a later turn, never inside the timer's callback.
        QTimer::singleShot(0, this, &TaskEditorBigTextView::autoScrollTick);
    });
    SettingsViewBinding(SettingsKey::stream_text_mode_auto_scroll).onChange(this, [this] {
        if (!SettingsStore::read(SettingsKey::stream_text_mode_auto_scroll)) {
            m_autoScroll->stop();
            return;
        }
        // A hidden view leaves the timer off; showEvent() starts it later if the setting is still
        // on.
        if (isVisible())
            m_autoScroll->start();
        // Switching on jumps to the end at once, whatever the task's state, and does not wait for
        // the first tick.
        scrollDocumentToEnd();
    });
    const auto fonts = [this] { applyFonts(); };
    SettingsViewBinding(SettingsKey::st_font_size).onChange(this, fonts);
    SettingsViewBinding(SettingsKey::custom_font_big_text).onChange(this, fonts);
    SettingsViewBinding(SettingsKey::custom_font_big_text1).onChange(this, fonts);
    connect(&editor, &TaskEditorViewModel::changed, this, &TaskEditorBigTextView::refresh);
    // Fills the panes before the view is first shown. It needs all three editors and their frames,
    // so it stays last.
    refresh();
}

// Sets the three fonts from one base size. With a size of 15 the document gets 15, or 19 while the
// task is processing, the second text 15 and the template 13.
void TaskEditorBigTextView::applyFonts() {
    if (!m_editor)
        return;
    const qint64 size = SettingsStore::read(SettingsKey::st_font_size);
    const auto font = [](const QString& family, qint64 points) {
        QFont f;
        // Without a chosen family the font keeps the application's default one.
        if (!family.isEmpty())
            f.setFamily(family);
        // Six points is the floor: at a base size of 7 the template would come to 5 and gets 6.
        f.setPointSize(int(std::max<qint64>(points, 6)));
        return f;
    };
    const bool processing = m_editor->task().wkState == RWKState::processing;
    m_document->setFont(font(SettingsStore::read(SettingsKey::custom_font_big_text), size + (processing ? 4 : 0)));
    m_second->setFont(font(SettingsStore::read(SettingsKey::custom_font_big_text1), size));
    m_template->setFont(font(QString(), size - 2));
}

void TaskEditorBigTextView::refresh() {
    if (!m_editor)
        return;
    const RTask& task = m_editor->task();
    // Each pane has its own holder, and all three share m_filling, which works because they are
    // filled one after the other.
    fill(m_document, m_documentHeld, task.taskViewTextResult, m_filling);
    fill(m_template, m_templateHeld, task.taskViewTextTemplate, m_filling);
    fill(m_second, m_secondHeld, task.taskViewTextAssiatant, m_filling);
    m_templatePane->setVisible(task.taskViewTextTemplateEdit);
    // The parent is the frame around the second text, so its border goes with it.
    m_second->parentWidget()->setVisible(task.taskViewTextResult1Show);
    // Repeated at each refresh because the document's size depends on whether the task is
    // processing, which can change with the model.
    applyFonts();
}

void TaskEditorBigTextView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!m_editor)
        return;
    // Runs before refresh(), so that the panes are filled from the record as this call leaves it.
    TaskTextResult::ensureTextResult(*m_editor);
    refresh();
    if (SettingsStore::read(SettingsKey::stream_text_mode_auto_scroll))
        m_autoScroll->start();
}

void TaskEditorBigTextView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    m_autoScroll->stop();
    // Back in the table, the editor's keys work again.
    if (m_editor) {
        // All three flags are cleared here directly, so leaving text mode does not depend on a
        // focus-out event reaching each editor.
        m_editor->isTextFieldFocused = false;
        m_editor->isTextFieldFocusedBigText = false;
        m_editor->isTextFieldFocusedBigText1 = false;
    }
}

bool TaskEditorBigTextView::eventFilter(QObject* watched, QEvent* event) {
    // Each editor has a flag of its own in the model. Moving from one pane to another lowers the
    // first flag and raises the second, whichever event comes first.
    if (m_editor && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        const bool in = event->type() == QEvent::FocusIn;
        if (watched == m_document)
            m_editor->isTextFieldFocusedBigText = in;
        else if (watched == m_second)
            m_editor->isTextFieldFocusedBigText1 = in;
        else if (watched == m_template)
            m_editor->isTextFieldFocused = in;
    }
    // The event is only observed. Returning true here would keep it from the editor, which needs
    // it for its own cursor and focus handling.
    return QWidget::eventFilter(watched, event);
}

// The setting and the model are tested again because this runs a turn after the timer fired, and
// either may have changed in between.
void TaskEditorBigTextView::autoScrollTick() {
    if (!m_editor || !SettingsStore::read(SettingsKey::stream_text_mode_auto_scroll))
        return;
    const RTask& task = m_editor->task();
    // Any one of the three states is enough. In a task that is idle the document stays where the
    // person scrolled it; in an active one it returns to the end at the next tick.
    if (task.streamState == TaskStreamState::recording || task.wkState == RWKState::processing ||
        task.state == TaskState::processing)
        scrollDocumentToEnd();
}

void TaskEditorBigTextView::scrollDocumentToEnd() {
    // An empty document has no end to go to.
    if (m_document->document()->isEmpty())
        return;
    m_document->verticalScrollBar()->setValue(m_document->verticalScrollBar()->maximum());
}
