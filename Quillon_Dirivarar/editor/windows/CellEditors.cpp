// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/windows/CellEditors.h"

#include "data/SubTitleDBHelper.h"
#include "editor/EditorNeighbours.h"
#include "editor/TaskEditorViewModel.h"
#include "editor/windows/RowTimeEdit.h"
#include "editor/windows/WindowChrome.h"
#include "pipeline/PipelinePort.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/objectstore/ObjectStoreError.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "shared/LogMan.h"
#include "velkkit/DomainError.h"
#include "velkkit/KitSettingsKeys.h"
#include "velkkit/MText.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextCursor>

#include <algorithm>

namespace {

bool editMode() {
    return SettingsStore::read(SettingsKey::editor_edit_mode);
}

// Stores what a field typed into its row, in a write of its own. A write
// the store refuses leaves the typing in the field and the row open; the
// person is told once (TaskEditorViewModel::noteTypingRefused).
template <class F> bool storeTyping(const void* field, TaskEditorViewModel* editor, qint64 rowId, F&& change) {
    try {
        ObjectStore::write([&](WriteTxn& txn) {
            if (auto stored = ObjectStore::object<RSubtitle>(rowId)) {
                change(*stored);
                txn.update(*stored);
            }
        });
    } catch (const ObjectStoreError& error) {
        if (editor)
            editor->noteTypingRefused(field, rowId, error);
        else
            LogMan::app().error(QStringLiteral("typing not stored: ") + error.message());
        return false;
    }
    if (editor)
        editor->noteTypingStored(field);
    return true;
}

// The row leaves editing, unless a field of it holds typing the store refused.
void leaveEditing(TaskEditorViewModel* editor, qint64 rowId) {
    if (editor)
        editor->setRowsEditable({rowId}, [](bool) { return false; });
}

QFont rowFont(const QFont& base, const QString& family) {
    QFont font = base;
    if (!family.isEmpty())
        font.setFamily(family);
    font.setPointSize(int(SettingsStore::read(SettingsKey::st_font_size)));
    return font;
}

void announce(TaskEditorViewModel* editor) {
    if (editor)
        emit editor->changed();
}

// One second after a row field lost or gained the focus: while no field of
// the table holds the focus, the row leaves editing. Runs only while the
// editor model lives; the field may be gone by then.
void scheduleFocusLostCheck(TaskEditorViewModel* editor, qint64 rowId) {
    if (!editor)
        return;
    QPointer<TaskEditorViewModel> model(editor);
    editor->services().clock.after(1000, editor, [model, rowId] {
        if (!model)
            return;
        if (!model->isTextFieldFocused) {
            LogMan::app().trace(QStringLiteral("textfield focused lost"));
            leaveEditing(model.data(), rowId);
        } else {
            LogMan::app().trace(QStringLiteral("textfield still in editing"));
        }
    });
}

bool isReturn(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// A text box given the row's text again, its cursor kept where it was as far
// as the new text reaches.
void showAgain(QPlainTextEdit& box, EditedText& held, const QString& text) {
    const int at = box.textCursor().position();
    held.setText(box, text);
    QTextCursor cursor = box.textCursor();
    cursor.setPosition(std::min<int>(at, int(EditedText::heldLength(box))));
    box.setTextCursor(cursor);
}

} // namespace

// --- Undo step of an edit ----------------------------------------------------------

CellEditStep::CellEditStep(TaskEditorViewModel& editor, qint64 rowId) : m_editor(&editor), m_rowId(rowId) {}

void CellEditStep::open() {
    if (m_editor && !m_step)
        m_step = m_editor->openRowStep({m_rowId});
}

void CellEditStep::close() {
    if (m_editor && m_step)
        m_editor->closeRowStep(*std::exchange(m_step, std::nullopt));
}

QWidget* createCellEditor(const QString& columnKey, QWidget* parent, const RSubtitle& row,
                          TaskEditorViewModel& editor) {
    if (columnKey == QLatin1String("text"))
        return new RowTextField(row, editor, parent);
    if (columnKey == QLatin1String("translation"))
        return new RowTranslationField(row, editor, parent);
    if (columnKey == QLatin1String("speaker"))
        return new SpeakerField(row, editor, parent);
    if (columnKey == QLatin1String("memo"))
        return new MemoEditor(row, editor, parent);
    if (columnKey == QLatin1String("time"))
        return new TimeRangeField(row, editor, parent);
    return nullptr;
}

// --- Source text -------------------------------------------------------------------

RowTextField::RowTextField(const RSubtitle& row, TaskEditorViewModel& editor, QWidget* parent)
    : FocusReportingField<QPlainTextEdit>(parent), m_rowId(row.id), m_editor(&editor), m_srcText(row.text),
      m_step(editor, row.id) {
    setObjectName(QStringLiteral("rowTextField"));
    setFont(rowFont(font(), SettingsStore::read(SettingsKey::custom_font_table_text)));
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setTabChangesFocus(true);
    m_held.setText(*this, row.text);
    moveCursor(QTextCursor::End);
    // The row carries the text at every change; the undo step opens before
    // the first of them and closes at the end of the edit.
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_following)
            storeTypingAgain();
    });
}

void RowTextField::followStoredRow() {
    // Typing the store refused stays as typed until it is stored.
    if (m_editor && m_editor->holdsRefusedTyping(m_rowId))
        return;
    const auto stored = ObjectStore::object<RSubtitle>(m_rowId);
    if (!stored || stored->text == m_held.text(*this))
        return;
    // What was typed so far ends its undo step; the row's new text starts the next edit.
    m_step.close();
    m_following = true;
    showAgain(*this, m_held, stored->text);
    m_following = false;
    m_srcText = stored->text;
}

RowTextField::~RowTextField() {
    reportFocusLossOnDelete();
    if (m_editor)
        m_editor->noteFieldGone(this);
}

void RowTextField::storeTypingAgain() {
    const QString text = m_held.text(*this);
    m_step.open();
    storeTyping(this, m_editor.data(), m_rowId, [&](RSubtitle& r) { r.text = text; });
}

void RowTextField::focusIfEditing() {
    if (editMode() || !m_editor || m_editor->editingSubtitleID != m_rowId)
        return;
    QPointer<RowTextField> self(this);
    m_editor->services().clock.after(100, this, [self] {
        if (self)
            self->setFocus(Qt::OtherFocusReason);
    });
}

void RowTextField::focusChanged(bool focused) {
    TaskEditorViewModel* editor = m_editor.data();
    if (!editor)
        return;
    if (!editor->isTextFieldFocusedTranslate && !editor->isTextFieldFocusedTimeRange)
        editor->isTextFieldFocused = focused;
    editor->isTextFieldFocusedOrigin = focused;
    announce(editor);
    if (focused)
        return;
    // The edit ends with the focus, whatever the mode; the row's own record
    // of its text edits is kept only for a row in editing outside edit mode.
    if (editor->holdsRefusedTyping(m_rowId))
        storeTypingAgain();
    const auto shown = editMode() ? std::nullopt : editor->row(m_rowId);
    if (!shown || !shown->editable) {
        m_step.close();
        return;
    }
    commitEdit();
    scheduleFocusLostCheck(editor, m_rowId);
}

void RowTextField::endEditing() {
    if (editMode() || !m_editor)
        return;
    // Typing the store refused stays in the field, the row in editing.
    if (m_editor->holdsRefusedTyping(m_rowId))
        storeTypingAgain();
    if (m_editor->holdsRefusedTyping(m_rowId))
        return;
    leaveEditing(m_editor.data(), m_rowId);
    if (m_editor) {
        m_editor->isTextFieldFocused = false;
        announce(m_editor);
    }
    commitEdit();
}

void RowTextField::commitEdit() {
    // The row's own record of its text edits is kept beside the editor's
    // undo step. The start text moves on only once it is recorded, so a
    // failed write is recorded again at the next commit. A refusal is told
    // once with the other refusals of the editor: it comes of typing the
    // store took, as the focus leaves (an alert of the same full disk may
    // have taken it).
    auto stored = ObjectStore::object<RSubtitle>(m_rowId);
    if (stored && stored->text != m_srcText) {
        try {
            SubTitleDBHelper::recordTextEdit(*stored, m_srcText, stored->text);
            m_srcText = stored->text;
            if (m_editor)
                m_editor->noteOwnWriteStored();
        } catch (const ObjectStoreError& error) {
            if (m_editor)
                m_editor->noteOwnWriteRefused(error);
            else
                LogMan::app().error(QStringLiteral("row edit not stored: ") + error.message());
        }
    }
    m_step.close();
}

void RowTextField::keyPressEvent(QKeyEvent* event) {
    const bool lineBreak = event->modifiers().testFlag(Qt::ShiftModifier);
    if ((isReturn(event) && !lineBreak) || event->key() == Qt::Key_Escape) {
        endEditing();
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void RowTextField::showEvent(QShowEvent* event) {
    QPlainTextEdit::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        focusIfEditing();
    }
}

// --- Translation -------------------------------------------------------------------

RowTranslationField::RowTranslationField(const RSubtitle& row, TaskEditorViewModel& editor, QWidget* parent)
    : FocusReportingField<QPlainTextEdit>(parent), m_rowId(row.id), m_editor(&editor), m_step(editor, row.id) {
    setObjectName(QStringLiteral("rowTranslationField"));
    setFont(rowFont(font(), SettingsStore::read(SettingsKey::custom_font_table_text1)));
    setTabChangesFocus(true);
    m_held.setText(*this, row.text1);
    moveCursor(QTextCursor::End);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_following)
            storeTypingAgain();
    });
}

void RowTranslationField::followStoredRow() {
    // Typing the store refused stays as typed until it is stored.
    if (m_editor && m_editor->holdsRefusedTyping(m_rowId))
        return;
    const auto stored = ObjectStore::object<RSubtitle>(m_rowId);
    if (!stored || stored->text1 == m_held.text(*this))
        return;
    m_step.close();
    m_following = true;
    showAgain(*this, m_held, stored->text1);
    m_following = false;
}

RowTranslationField::~RowTranslationField() {
    reportFocusLossOnDelete();
    if (m_editor)
        m_editor->noteFieldGone(this);
}

void RowTranslationField::storeTypingAgain() {
    const QString text = m_held.text(*this);
    m_step.open();
    storeTyping(this, m_editor.data(), m_rowId, [&](RSubtitle& r) { r.text1 = text; });
}

void RowTranslationField::focusChanged(bool focused) {
    TaskEditorViewModel* editor = m_editor.data();
    if (!editor)
        return;
    if (!editor->isTextFieldFocusedOrigin && !editor->isTextFieldFocusedTimeRange)
        editor->isTextFieldFocused = focused;
    editor->isTextFieldFocusedTranslate = focused;
    announce(editor);
    if (!focused) {
        if (editor->holdsRefusedTyping(m_rowId))
            storeTypingAgain();
        m_step.close();
    }
    scheduleFocusLostCheck(editor, m_rowId);
}

void RowTranslationField::keyPressEvent(QKeyEvent* event) {
    const bool lineBreak = event->modifiers().testFlag(Qt::ShiftModifier);
    if ((isReturn(event) && !lineBreak) || event->key() == Qt::Key_Escape) {
        // As in the text's field: in the table's edit mode Return ends nothing.
        event->accept();
        if (editMode() || !m_editor)
            return;
        if (m_editor->holdsRefusedTyping(m_rowId))
            storeTypingAgain();
        if (m_editor->holdsRefusedTyping(m_rowId))
            return;
        m_step.close();
        leaveEditing(m_editor.data(), m_rowId);
        if (m_editor) {
            m_editor->isTextFieldFocused = false;
            m_editor->isTextFieldFocusedTranslate = false;
            announce(m_editor);
        }
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

// --- Speaker -------------------------------------------------------------------------

SpeakerField::SpeakerField(const RSubtitle& row, TaskEditorViewModel& editor, QWidget* parent)
    : FocusReportingField<QLineEdit>(parent), m_rowId(row.id), m_editor(&editor), m_step(editor, row.id) {
    setObjectName(QStringLiteral("speakerField"));
    setText(row.speaker);
    connect(this, &QLineEdit::textEdited, this, &SpeakerField::storeTypingAgain);
}

SpeakerField::~SpeakerField() {
    reportFocusLossOnDelete();
    if (m_editor)
        m_editor->noteFieldGone(this);
}

void SpeakerField::storeTypingAgain() {
    const QString name = text();
    m_step.open();
    storeTyping(this, m_editor.data(), m_rowId, [&](RSubtitle& r) { r.speaker = name; });
}

void SpeakerField::followStoredRow() {
    // Typing the store refused stays as typed until it is stored.
    if (m_editor && m_editor->holdsRefusedTyping(m_rowId))
        return;
    const auto stored = ObjectStore::object<RSubtitle>(m_rowId);
    if (!stored || stored->speaker == text())
        return;
    m_step.close();
    const int at = cursorPosition();
    setText(stored->speaker); // textEdited is the person's typing alone
    setCursorPosition(std::min<int>(at, int(stored->speaker.size())));
}

void SpeakerField::focusChanged(bool focused) {
    if (!focused) {
        if (m_editor && m_editor->holdsRefusedTyping(m_rowId))
            storeTypingAgain();
        m_step.close();
    }
    if (m_editor) {
        m_editor->isTextFieldFocused = focused;
        announce(m_editor);
    }
}

// --- Memo ------------------------------------------------------------------------------

MemoEditor::MemoEditor(const RSubtitle& row, TaskEditorViewModel& editor, QWidget* parent)
    : QWidget(parent), m_rowId(row.id), m_editor(&editor), m_text(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("memoEditor"));
    setAutoFillBackground(true);
    const bool light = SettingsStore::read(SettingsKey::color_scheme_light);
    QPalette box = palette();
    QColor panel = box.color(QPalette::Window);
    panel.setAlphaF(0.3);
    box.setColor(QPalette::Window, panel);
    setPalette(box);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    m_text->setObjectName(QStringLiteral("memoText"));
    m_text->setMinimumHeight(60);
    m_text->setTabChangesFocus(true);
    QFont font = m_text->font();
    font.setPointSize(int(SettingsStore::read(SettingsKey::st_font_size)));
    m_text->setFont(font);
    if (light) {
        QPalette text = m_text->palette();
        text.setColor(QPalette::Text, Qt::black);
        m_text->setPalette(text);
    }
    // The editor starts from the stored memo; typing alone writes nothing.
    const auto stored = ObjectStore::object<RSubtitle>(m_rowId);
    m_shownMemo = stored ? stored->memo : row.memo;
    m_held.setText(*m_text, m_shownMemo);
    m_text->installEventFilter(this);
    layout->addWidget(m_text, 1);

    m_save = new QPushButton(MText::sysSave(), this);
    m_save->setObjectName(QStringLiteral("memoSave"));
    connect(m_save, &QPushButton::clicked, this, &MemoEditor::saveMemo);
    layout->addWidget(m_save);
}

MemoEditor::~MemoEditor() {
    if (m_editor)
        m_editor->noteFieldGone(this);
    if (m_focused && m_editor) {
        m_editor->isTextFieldFocused = false;
        announce(m_editor);
    }
}

void MemoEditor::saveMemo() {
    if (!m_editor)
        return;
    // A memo the store refused stays in the box, the box open; the person is
    // told once, as for the other fields.
    try {
        m_editor->setMemo(m_held.text(*m_text), m_rowId);
    } catch (const ObjectStoreError& error) {
        m_editor->noteTypingRefused(this, m_rowId, error);
        return;
    }
    m_editor->noteTypingStored(this);
    m_editor->isTextFieldFocused = false;
    announce(m_editor);
}

void MemoEditor::followStoredRow() {
    const auto stored = ObjectStore::object<RSubtitle>(m_rowId);
    if (!stored || stored->memo == m_shownMemo)
        return;
    const bool typed = m_held.text(*m_text) != m_shownMemo;
    m_shownMemo = stored->memo;
    if (!typed)
        showAgain(*m_text, m_held, m_shownMemo);
}

bool MemoEditor::eventFilter(QObject* watched, QEvent* event) {
    // Tab and Shift+Tab in the box are the memo editor's, as in every
    // cell's field: the table moves to the field beside it (the Save button
    // is a click's).
    if (watched == m_text && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            QKeyEvent own(QEvent::KeyPress, key->key(), key->modifiers(), key->text());
            QCoreApplication::sendEvent(this, &own);
            return true;
        }
    }
    if (watched == m_text && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        m_focused = event->type() == QEvent::FocusIn;
        if (m_editor) {
            m_editor->isTextFieldFocused = m_focused;
            announce(m_editor);
        }
    }
    return QWidget::eventFilter(watched, event);
}

// --- Time range ------------------------------------------------------------------------

TimeRangeField::TimeRangeField(const RSubtitle& row, TaskEditorViewModel& editor, QWidget* parent)
    : FocusReportingField<QLineEdit>(parent), m_rowId(row.id), m_editor(&editor) {
    setObjectName(QStringLiteral("timeRangeField"));
    // In the font the table draws the row's times in (12 pixels, the row
    // delegate's): opened, the field holds the whole range where the row
    // showed it, not a larger text cut at its end.
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setStyleHint(QFont::Monospace);
    mono.setPixelSize(12);
    setFont(mono);
    setAlignment(Qt::AlignCenter);
    setMaximumWidth(230);
    showStored();
}

TimeRangeField::~TimeRangeField() {
    reportFocusLossOnDelete();
    if (m_editor)
        m_editor->noteFieldGone(this);
}

QString TimeRangeField::storedText() const {
    const auto stored = ObjectStore::object<RSubtitle>(m_rowId);
    return stored ? stored->timeRangeText() : QString();
}

void TimeRangeField::showStored() {
    m_shownRange = storedText();
    setText(m_shownRange);
}

void TimeRangeField::followStoredRow() {
    // Typing the store refused stays as typed until it is stored.
    if (m_editor && m_editor->holdsRefusedTyping(m_rowId))
        return;
    // A write of the row's text leaves the typed range alone; a new range replaces it.
    if (storedText() != m_shownRange)
        showStored();
}

void TimeRangeField::revertEdit() {
    showStored();
}

bool TimeRangeField::commitTimeRange() {
    auto stored = ObjectStore::object<RSubtitle>(m_rowId);
    if (!stored || !m_editor)
        return false;
    try {
        // The four fields of the range are one step of the editor's undo history.
        m_editor->recordRowStep({m_rowId}, [&] { RowTimeEdit::commit(*stored, text()); });
        m_editor->noteTypingStored(this);
    } catch (const ObjectStoreError& error) {
        // The typed range stays in the field, the row in editing.
        m_editor->noteTypingRefused(this, m_rowId, error);
        return false;
    } catch (const DomainError& error) {
        m_editor->raiseToast(QStringLiteral("⚠️ ") + error.localizedDescription());
        return false;
    }
    showStored();
    if (m_editor->task().thumbnailShowIn != ThumbnailShowIn::hide)
        m_editor->services().neighbours.requestThumbnails(*m_editor, {*stored});
    return true;
}

void TimeRangeField::focusChanged(bool focused) {
    TaskEditorViewModel* editor = m_editor.data();
    if (!editor)
        return;
    if (!editor->isTextFieldFocusedOrigin && !editor->isTextFieldFocusedTranslate)
        editor->isTextFieldFocused = focused;
    editor->isTextFieldFocusedTimeRange = focused;
    announce(editor);
}

void TimeRangeField::keyPressEvent(QKeyEvent* event) {
    if (isReturn(event)) {
        commitTimeRange();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        // The typed text was never stored: the field shows the stored range again.
        revertEdit();
        if (m_editor)
            m_editor->noteFieldGone(this);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
