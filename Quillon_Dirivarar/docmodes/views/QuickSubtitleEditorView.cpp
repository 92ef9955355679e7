// SPDX-License-Identifier: GPL-3.0-or-later
#include "docmodes/views/QuickSubtitleEditorView.h"

#include "editor/EditorNeighbours.h"
#include "editor/EditorPort.h"
#include "editor/TaskEditorViewModel.h"
#include "editor/kits/KitText.h"
#include "editor/kits/QuickEditorPanelModel.h"
#include "editor/kits/TaskEditorKitViewModel.h"
#include "pipeline/PipelinePort.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "shared/MIcons.h"
#include "texts/Texts.h"
#include "velkkit/KeyNames.h"
#include "velkkit/MText.h"

#include <QActionGroup>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedLayout>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Two widgets for editing the texts of the selected subtitle rows in plain text boxes. With one
// row selected, each change in a box is queued as a save to that row; with several, their texts
// are joined line by line and written back together by a commit. Changes from the database flow
// the other way through rowsUpdated, which merges them into the boxes without losing the cursor or
// unsaved lines. A generation number, a count of pending saves and a filling flag keep the two
// directions apart. The outer widget switches between this editor and a page of hints when nothing
// is selected.
QString joinedTexts(const QList<RSubtitle>& rows) {
    QStringList texts;
    for (const RSubtitle& row : rows)
        texts.append(row.text);
    return texts.join(u'\n');
}

// Returns the edit and hands its surrounding frame out through frame. The frame has a parent but
// no place in a layout yet; arrangeBoxes puts it there, and hiding the frame hides the edit with
// it.
QPlainTextEdit* makeBox(const QString& name, QWidget* parent, QWidget** frame) {
    auto* box = new QFrame(parent);
    box->setObjectName(name + QStringLiteral("Frame"));
    box->setFrameShape(QFrame::StyledPanel);
    auto* inner = new QVBoxLayout(box);
    inner->setContentsMargins(8, 8, 8, 8);
    auto* edit = new QPlainTextEdit(box);
    edit->setObjectName(name);
    edit->setFrameShape(QFrame::NoFrame);
    edit->setMinimumHeight(60);
    inner->addWidget(edit);
    *frame = box;
    return edit;
}

} // namespace

// The list is built once and lives as long as the program, so the returned reference stays valid.
const QList<qint64>& QuickSubtitleEditorView::fontSizes() {
    static const QList<qint64> sizes{12, 14, 22, 30, 38, 50};
    return sizes;
}

// Empty lines are skipped, so "a\n\nb" counts as 2 and an empty box as 0. The count drives the
// save button and its label, not how the text is split on saving.
qsizetype QuickSubtitleEditorView::lineCount(const QString& text) {
    return KitText::trimWhiteAndNewlines(text).split(u'\n', Qt::SkipEmptyParts).size();
}

// The focus mark starts at the editor's present value, so a focus request made before this view
// existed does not pull the focus here.
QuickSubtitleEditorView::QuickSubtitleEditorView(TaskEditorViewModel& editor, bool isInWaveformLayout, QWidget* parent)
    : QWidget(parent), m_editor(editor), m_waveformLayout(isInWaveformLayout),
      m_lastFocusMark(editor.shouldFocusQuickTextEditor) {
    setObjectName(QStringLiteral("quickSubtitleEditor"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 12);
    column->setSpacing(16);

    auto* headerBox = new QWidget(this);
    auto* header = new QHBoxLayout(headerBox);
    if (m_waveformLayout) {
        header->setContentsMargins(13, 13, 13, 13);
        // A plain child widget paints its palette's window colour only with this flag on; without
        // it the tint below would not show.
        headerBox->setAutoFillBackground(true);
        QPalette tinted = headerBox->palette();
        tinted.setColor(QPalette::Window, QColor(128, 128, 128, 26));
        headerBox->setPalette(tinted);
    } else {
        header->setContentsMargins(12, 0, 12, 0);
    }
    m_autoSave = new QLabel(Texts::textAutoSaveMode(), headerBox);
    m_autoSave->setObjectName(QStringLiteral("quickEditorAutoSave"));
    QPalette blue = m_autoSave->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 122, 255));
    m_autoSave->setPalette(blue);
    QFont footnote = m_autoSave->font();
    footnote.setPointSizeF(footnote.pointSizeF() * 0.85);
    m_autoSave->setFont(footnote);
    header->addWidget(m_autoSave);
    header->addStretch(1);
    m_settings = new QToolButton(headerBox);
    m_settings->setObjectName(QStringLiteral("quickEditorSettings"));
    m_settings->setToolTip(MText::sysSettings());
    m_settings->setAccessibleName(Texts::textSubtitleEditor() + QStringLiteral(": ") + MText::sysSettings());
    m_settings->setIcon(MIcons::symbolIcon(QStringLiteral("gearshape")));
    m_settings->setPopupMode(QToolButton::InstantPopup);
    m_settings->setAutoRaise(true);
    auto* menu = new QMenu(m_settings);
    QMenu* sizes = menu->addMenu(MIcons::symbolIcon(QStringLiteral("textformat.size")), MText::sysFontSize());
    auto* sizeGroup = new QActionGroup(sizes);
    for (qint64 size : fontSizes()) {
        QAction* action = sizes->addAction(QString::number(size));
        action->setObjectName(QStringLiteral("quickEditorFontSize%1").arg(size));
        action->setCheckable(true);
        sizeGroup->addAction(action);
        // triggered comes from a user's choice and not from setChecked, so ticking the current
        // size when the menu opens does not write the setting again.
        connect(action, &QAction::triggered, this,
                [size] { SettingsStore::write(SettingsKey::tune_editor_fontsize, size); });
    }
    // The tick is worked out at each opening, because the setting can change elsewhere. A stored
    // size that is not in the list, such as 16, leaves every entry unticked.
    connect(sizes, &QMenu::aboutToShow, this, [sizes] {
        const QString current = QString::number(SettingsStore::read(SettingsKey::tune_editor_fontsize));
        for (QAction* action : sizes->actions())
            action->setChecked(action->text() == current);
    });
    menu->addSeparator();
    QAction* tips = menu->addAction(MIcons::symbolIcon(QStringLiteral("info.circle")), MText::sysTips());
    tips->setObjectName(QStringLiteral("quickEditorTips"));
    connect(tips, &QAction::triggered, this, [this] {
        m_editor.services().port.showAlert(QString(), QStringLiteral("🔆 ") +
                                                          Texts::textWhenASingleLineIsSelectedChangesAreSavedAuto());
    });
    m_settings->setMenu(menu);
    header->addWidget(m_settings);
    column->addWidget(headerBox);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(12, 0, 12, 0);
    body->setSpacing(16);
    m_boxes = new QVBoxLayout;
    m_boxes->setSpacing(16);
    m_text = makeBox(QStringLiteral("quickEditorText"), this, &m_textFrame);
    m_text->setAccessibleName(MText::sysText());
    m_text1 = makeBox(QStringLiteral("quickEditorTranslation"), this, &m_text1Frame);
    m_text1->setAccessibleName(Texts::textTranslation());
    // The filter sees a key press before the box does, which lets Ctrl+Return commit instead of
    // reaching the text.
    for (QPlainTextEdit* box : {m_text, m_text1})
        box->installEventFilter(this);
    body->addLayout(m_boxes, 1);

    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(12);
    m_save = new QPushButton(MIcons::symbolIcon(QStringLiteral("list.number")), QString(), this);
    m_save->setObjectName(QStringLiteral("quickEditorSave"));
    m_save->setToolTip(keyNamesInLanguage(QStringLiteral("Ctrl+↩")));
    connect(m_save, &QPushButton::clicked, this, [this] {
        m_editor.services().port.trackEvent(QStringLiteral("Quick Editor Save Rows"), true);
        commit();
    });
    bottom->addWidget(m_save);
    bottom->addStretch(1);
    m_merge =
        new QPushButton(MIcons::symbolIcon(QStringLiteral("rectangle.3.group.bubble.left")), Texts::textMerge(), this);
    m_merge->setObjectName(QStringLiteral("quickEditorMerge"));
    connect(m_merge, &QPushButton::clicked, this, [this] { m_editor.combineSelectedRows(); });
    bottom->addWidget(m_merge);
    m_sentence = new QPushButton(MIcons::symbolIcon(QStringLiteral("text.append")), QString(), this);
    m_sentence->setObjectName(QStringLiteral("quickEditorSentences"));
    m_sentence->setToolTip(Texts::textUsuallyItRefersToReformattingTheTextOfASegme());
    connect(m_sentence, &QPushButton::clicked, this, [this] {
        // This runs without m_filling, so the new text counts as typed: with one row selected it
        // is queued for saving, with several it waits in the box for a commit.
        m_textHeld.setText(*m_text, TaskEditorKitViewModel::breakIntoSentenceLines(m_textHeld.text(*m_text)));
        m_editor.raiseToast(QStringLiteral("🎉 ") + Texts::textReformatDone());
    });
    bottom->addWidget(m_sentence);
    for (QPushButton* button : {m_save, m_merge, m_sentence})
        button->setMinimumSize(24, 20);
    body->addLayout(bottom);
    column->addLayout(body, 1);

    // Connected before the first fill at the end of the constructor, so that fill also passes
    // through these slots and relies on m_filling to keep it from being saved.
    connect(m_text, &QPlainTextEdit::textChanged, this, &QuickSubtitleEditorView::textChanged);
    connect(m_text1, &QPlainTextEdit::textChanged, this, &QuickSubtitleEditorView::translationChanged);
    connect(&m_editor, &TaskEditorViewModel::stSelectionRowsChanged, this, &QuickSubtitleEditorView::selectionChanged);
    connect(&m_editor, &TaskEditorViewModel::stSelectionRowsUpdated, this, &QuickSubtitleEditorView::rowsUpdated);
    // The check keeps a box that matches its rows from being written back each time the mark
    // changes.
    connect(&m_editor, &TaskEditorViewModel::tuneRowsMarkChanged, this, [this] {
        if (holdsEdits())
            commit();
    });
    // This signal does not say what changed. Comparing the mark with the last one seen keeps
    // unrelated changes from taking the focus, and the boxes are arranged again because the task's
    // translation switch may have been flipped.
    connect(&m_editor, &TaskEditorViewModel::changed, this, [this] {
        if (m_editor.shouldFocusQuickTextEditor != m_lastFocusMark) {
            m_lastFocusMark = m_editor.shouldFocusQuickTextEditor;
            m_text->setFocus();
        }
        arrangeBoxes();
    });
    SettingsViewBinding(SettingsKey::tune_editor_fontsize).onChange(this, [this] { applyFontSize(); });
    SettingsViewBinding(SettingsKey::preview_srt_translate_first).onChange(this, [this] { arrangeBoxes(); });
    applyFontSize();
    // The first fill takes the same path as a later selection. It must come after the buttons and
    // frames exist, since it arranges and refreshes them.
    selectionChanged();
}

// Starts afresh for the rows now selected and drops whatever the boxes held. Saves already queued
// carry their own row id and text, so they still go to the row they were typed into.
void QuickSubtitleEditorView::selectionChanged() {
    const QList<RSubtitle>& rows = m_editor.stSelectionRows();
    // Must change with every refill: the pending counts are reset below, and a late save from the
    // former selection would otherwise count them down below zero.
    ++m_generation;
    m_single = rows.size() == 1;
    // Setting the text fires the change slots at once; while this flag is up they do not queue a
    // save.
    m_filling = true;
    m_textHeld.setText(*m_text, joinedTexts(rows));
    m_text1Held.setText(*m_text1, m_single ? rows.first().text1 : QString());
    m_filling = false;
    // The rows as last shown are the base against which later updates are compared and merged.
    m_loaded = rows;
    m_textField = {m_single ? rows.first().text : QString(), 0};
    m_text1Field = {m_single ? rows.first().text1 : QString(), 0};
    // -1 means that no single row stands behind the boxes, which turns off saving on each
    // keystroke.
    m_boxRowId = m_single ? rows.first().id : -1;
    // Replaces the line count that the fill has just set. A row whose text has two lines thus
    // starts as 1 and keeps the save button hidden until the text is edited.
    m_newLines = rows.size();
    arrangeBoxes();
    refreshButtons();
}

// The selected rows changed in the database. Other rows than the ones the
// boxes hold are a new selection; the same rows are followed.
void QuickSubtitleEditorView::rowsUpdated() {
    const QList<RSubtitle>& rows = m_editor.stSelectionRows();
    // Ids are compared in order and the lengths must match too, so a reordered, grown or shrunk
    // selection counts as a new one.
    const bool sameRows = std::equal(rows.cbegin(), rows.cend(), m_loaded.cbegin(), m_loaded.cend(),
                                     [](const RSubtitle& a, const RSubtitle& b) { return a.id == b.id; });
    if (!sameRows) {
        selectionChanged();
        return;
    }
    if (m_single) {
        followRow(rows.first());
    } else if (joinedTexts(rows) != joinedTexts(m_loaded)) {
        // Several rows may have unsaved edits in the box, so only the untouched lines take the new
        // row texts.
        load(m_text, followedLines(m_loaded, rows, m_textHeld.text(*m_text)));
    }
    // Moves the base forward even when edited lines were kept; the next update is then compared
    // with these rows.
    m_loaded = rows;
}

// While saves are on their way the row is left to them: each save finds out
// whether the row still held what the box knew.
void QuickSubtitleEditorView::followRow(const RSubtitle& row) {
    // Once a save from this box lands, the row equals what is known and the box is left alone, so
    // typing is not disturbed by its own echo.
    if (m_textField.pending == 0 && row.text != m_textField.known) {
        m_textField.known = row.text;
        load(m_text, row.text);
    }
    if (m_text1Field.pending == 0 && row.text1 != m_text1Field.known) {
        m_text1Field.known = row.text1;
        load(m_text1, row.text1);
    }
}

// Replaces a box's text without saving it and keeps the selection and the scroll position. Equal
// text returns early, so the document is not rebuilt for nothing.
void QuickSubtitleEditorView::load(QPlainTextEdit* box, const QString& text) {
    EditedText& held = box == m_text ? m_textHeld : m_text1Held;
    const QString before = held.text(*box);
    if (before == text)
        return;
    const QTextCursor cursor = box->textCursor();
    // Both ends are mapped before the text is replaced, because setting the text resets the
    // cursor.
    const qsizetype anchor = keptPosition(before, text, cursor.anchor());
    const qsizetype position = keptPosition(before, text, cursor.position());
    const int scrolled = box->verticalScrollBar()->value();
    m_filling = true;
    held.setText(*box, text);
    m_filling = false;
    const qsizetype length = EditedText::heldLength(*box);
    QTextCursor kept = box->textCursor();
    // Setting the anchor first and then moving with KeepAnchor restores the selection in its
    // direction, so one dragged backwards stays backwards. Both ends are capped, as a cursor
    // refuses a position past the end.
    kept.setPosition(int(std::min(anchor, length)));
    kept.setPosition(int(std::min(position, length)), QTextCursor::KeepAnchor);
    box->setTextCursor(kept);
    // Comes last because setting the cursor can scroll the box to show it.
    box->verticalScrollBar()->setValue(scrolled);
}

// A save that found the row moved on leaves the row's newer text in the box,
// once the last save of the box has run.
void QuickSubtitleEditorView::savedOrDropped(RowField& field, quint64 generation, bool saved) {
    if (generation != m_generation)
        return;
    --field.pending;
    // With later saves still queued the box is ahead of the row, and loading now would wipe what
    // was just typed. The last save to finish decides.
    if (saved || field.pending > 0 || m_boxRowId < 0)
        return;
    const std::optional<RSubtitle> row = ObjectStore::object<RSubtitle>(m_boxRowId);
    if (!row)
        return;
    // The known text is set to the row's text before loading, so the next keystroke is saved
    // against what the row really holds.
    field.known = &field == &m_textField ? row->text : row->text1;
    load(&field == &m_textField ? m_text : m_text1, field.known);
}

// The row the box shows gets the text, one turn later: a keystroke just
// before the selection moves still lands on the row it was typed into.
void QuickSubtitleEditorView::textChanged() {
    // Runs before the guard below, so the count and the buttons follow multi-row edits as well,
    // which are not saved here.
    m_newLines = lineCount(m_textHeld.text(*m_text));
    refreshButtons();
    if (m_filling || !m_single || m_boxRowId < 0)
        return;
    // Row id and texts are captured by value; by the time the save runs, the members may belong to
    // another selection.
    const qint64 rowId = m_boxRowId;
    const QString text = m_textHeld.text(*m_text);
    // Known moves on at once, so quick keystrokes form a chain: with "a" in the row, typing "b"
    // then "c" queues "a" to "ab" and "ab" to "abc". Each save then expects what the one before it
    // wrote.
    const QString from = std::exchange(m_textField.known, text);
    ++m_textField.pending;
    const quint64 generation = m_generation;
    QPointer<TaskEditorViewModel> editor(&m_editor);
    m_editor.services().clock.after(0, this, [this, editor, rowId, from, text, generation] {
        if (editor)
            savedOrDropped(m_textField, generation, editor->editRowTextFrom(rowId, from, text));
    });
}

// Follows the same steps as textChanged for the second box, but does the comparison with the row
// itself. There is no line count to update, as a commit does not read this box.
void QuickSubtitleEditorView::translationChanged() {
    if (m_filling || !m_single || m_boxRowId < 0)
        return;
    const qint64 rowId = m_boxRowId;
    const QString text = m_text1Held.text(*m_text1);
    const QString from = std::exchange(m_text1Field.known, text);
    ++m_text1Field.pending;
    const quint64 generation = m_generation;
    // Each save is one step of the editor's undo history, as the source text's are.
    m_editor.services().clock.after(0, this, [this, rowId, from, text, generation] {
        const bool saved = m_editor.recordRowStep({rowId}, [&] {
            return ObjectStore::write([&](WriteTxn& txn) {
                auto row = ObjectStore::object<RSubtitle>(rowId);
                // The row is read again when the save runs. If it holds neither the old nor the
                // new text, for example "x" when the box went from "a" to "ab", someone else
                // changed it and it is left alone; false then brings "x" into the box.
                if (!row || (row->text1 != from && row->text1 != text))
                    return false;
                // A row that already holds the text counts as saved without being written.
                if (row->text1 != text) {
                    row->text1 = text;
                    txn.update(*row);
                }
                return true;
            });
        });
        savedOrDropped(m_text1Field, generation, saved);
    });
}

// Maps a cursor position from the old text to the new by their common start and end. From "hello
// world" to "hello brave world", 6 characters match in front and 5 at the back, so position 8
// becomes 17 - (11 - 8) = 14, still after "wo".
qsizetype QuickSubtitleEditorView::keptPosition(const QString& before, const QString& after, qsizetype position) {
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype front = 0;
    while (front < shorter && before.at(front) == after.at(front))
        ++front;
    // Two emoji can share their first half and differ in the second. Stepping back keeps the
    // boundary from falling inside the pair.
    if (front > 0 && front < shorter && before.at(front - 1).isHighSurrogate())
        --front;
    qsizetype back = 0;
    // The limit keeps the common end from overlapping the common start: "aa" to "aaa" matches 2 in
    // front and so 0 at the back.
    while (back < shorter - front && before.at(before.size() - 1 - back) == after.at(after.size() - 1 - back))
        ++back;
    if (back > 0 && back < shorter - front && before.at(before.size() - back).isLowSurrogate())
        --back;
    if (position <= front)
        return std::min(position, after.size());
    if (position >= before.size() - back)
        return std::max<qsizetype>(0, after.size() - (before.size() - position));
    // A position inside the replaced part goes to the end of its replacement: from "abXYcd" to
    // "abZcd", position 3 lands at 5 - 2 = 3, just after "Z".
    return after.size() - back;
}

// Merges new row texts into a box with unsaved edits. Rows whose old lines still stand untouched
// at the top or bottom take their new text; everything between stays as typed. With old rows A, B,
// C, a box of "A\nBx\nC" and a first row now A2, the result is "A2\nBx\nC".
QString QuickSubtitleEditorView::followedLines(const QList<RSubtitle>& before, const QList<RSubtitle>& after,
                                               const QString& box) {
    const QStringList lines = box.split(u'\n');
    const auto holds = [&lines](qsizetype at, const QStringList& block) {
        return at >= 0 && at + block.size() <= lines.size() && lines.mid(at, block.size()) == block;
    };
    const qsizetype rows = std::min(before.size(), after.size());
    qsizetype head = 0;
    qsizetype headLines = 0;
    while (head < rows) {
        // A row's text can span several lines, so it is matched as a block and headLines may grow
        // faster than head.
        const QStringList block = before.at(head).text.split(u'\n');
        if (!holds(headLines, block))
            break;
        headLines += block.size();
        ++head;
    }
    qsizetype tail = rows;
    qsizetype tailStart = lines.size();
    while (tail > head) {
        const QStringList block = before.at(tail - 1).text.split(u'\n');
        // The first test stops the bottom from claiming lines the top already has. With two rows
        // "a" and a box holding one "a", the first row takes the line and the second finds none.
        if (tailStart - block.size() < headLines || !holds(tailStart - block.size(), block))
            break;
        tailStart -= block.size();
        --tail;
    }
    QStringList out;
    for (qsizetype i = 0; i < head; ++i)
        out.append(after.at(i).text);
    // The middle holds edited, added or leftover lines. New database text for a row in this
    // stretch is not shown, as the edit wins in the box.
    out.append(lines.mid(headLines, tailStart - headLines));
    for (qsizetype i = tail; i < rows; ++i)
        out.append(after.at(i).text);
    return out.join(u'\n');
}

// Compares with the editor's current rows rather than m_loaded. With one row it is also true while
// a typed change has not yet reached the row.
bool QuickSubtitleEditorView::holdsEdits() const {
    return m_textHeld.text(*m_text) != joinedTexts(m_editor.stSelectionRows());
}

void QuickSubtitleEditorView::commit() {
    // A copy rather than a reference, so the list stays the same even if applying the lines alters
    // the selection.
    const QList<RSubtitle> rows = m_editor.stSelectionRows();
    const QList<RSubtitle> result = m_editor.applyLinesToRows(rows, m_textHeld.text(*m_text), true);
    if (m_editor.task().thumbnailShowIn != ThumbnailShowIn::hide && !result.isEmpty())
        m_editor.services().neighbours.requestThumbnails(m_editor, result);
}

// Puts the frames in the order the setting asks for by taking both out and adding them again.
// Removing a widget from a layout neither deletes nor hides it, and on the first call there is
// simply nothing to remove.
void QuickSubtitleEditorView::arrangeBoxes() {
    const bool translation = m_single && m_editor.task().showText1;
    const bool first = SettingsStore::read(SettingsKey::preview_srt_translate_first);
    m_boxes->removeWidget(m_textFrame);
    m_boxes->removeWidget(m_text1Frame);
    if (first)
        m_boxes->addWidget(m_text1Frame, 1);
    m_boxes->addWidget(m_textFrame, 1);
    if (!first)
        m_boxes->addWidget(m_text1Frame, 1);
    // A hidden frame takes no room, so the source text then fills the whole height.
    m_text1Frame->setVisible(translation);
    m_autoSave->setVisible(m_single);
}

void QuickSubtitleEditorView::applyFontSize() {
    QFont font = QApplication::font();
    font.setPointSize(int(SettingsStore::read(SettingsKey::tune_editor_fontsize)));
    for (QPlainTextEdit* box : {m_text, m_text1})
        box->setFont(font);
}

void QuickSubtitleEditorView::refreshButtons() {
    const qsizetype selected = m_editor.stSelectionRows().size();
    // One row with one line needs no button, since it is saved as it is typed. A second line, or a
    // second row, calls for a commit.
    m_save->setVisible(m_newLines > 1 || selected >= 2);
    m_save->setText(MText::sysSave() + QLatin1Char(' ') + Texts::counted("textNRows", m_newLines));
    m_merge->setVisible(selected >= 2);
}

// Handles Ctrl with either Return key, from both boxes, and works even when the save button is
// hidden. Returning true keeps the key from the box.
bool QuickSubtitleEditorView::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == m_text || watched == m_text1) && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers().testFlag(Qt::ControlModifier) &&
            (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            commit();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// A click that no control takes ends the editing.
void QuickSubtitleEditorView::mousePressEvent(QMouseEvent* event) {
    // Focus outside this view is left alone.
    if (QWidget* focus = QApplication::focusWidget(); focus && isAncestorOf(focus))
        focus->clearFocus();
    QWidget::mousePressEvent(event);
}

QuickSTEditorView::QuickSTEditorView(TaskEditorViewModel& editor, bool isInWaveformLayout, QWidget* parent)
    : QWidget(parent), m_editor(editor) {
    setObjectName(QStringLiteral("quickSTEditorView"));
    m_stack = new QStackedLayout(this);
    m_hints = new QWidget(this);
    m_hints->setObjectName(QStringLiteral("quickEditorHints"));
    m_hintColumn = new QVBoxLayout(m_hints);
    m_hintColumn->setContentsMargins(18, 12, 18, 12);
    m_stack->addWidget(m_hints);
    // Created before the connections below, so on a selection signal the editor fills its boxes
    // first and the page is switched afterwards. It stays alive behind the hints and keeps
    // following the selection.
    m_view = new QuickSubtitleEditorView(editor, isInWaveformLayout, this);
    m_stack->addWidget(m_view);
    connect(&m_editor, &TaskEditorViewModel::stSelectionRowsChanged, this, &QuickSTEditorView::refresh);
    connect(&m_editor, &TaskEditorViewModel::stSelectionRowsUpdated, this, &QuickSTEditorView::refresh);
    refresh();
}

void QuickSTEditorView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Told to the editor at every show, not just the first, and before refresh, so the page is
    // chosen from the selection as it stands after the call.
    m_editor.quickEditorPanelAppeared();
    refresh();
}

void QuickSTEditorView::refresh() {
    const bool rows = !m_editor.stSelectionRows().isEmpty();
    if (rows) {
        m_stack->setCurrentWidget(m_view);
        return;
    }
    // The hints are built anew each time, so the old labels must go first or they would pile up.
    // The stretch at the end has no widget; deleting its null pointer does nothing.
    while (QLayoutItem* item = m_hintColumn->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const QString& hint : QuickEditorPanelModel::hints(QuickEditorPanelModel::content(false))) {
        auto* label = new QLabel(hint, m_hints);
        label->setWordWrap(true);
        label->setForegroundRole(QPalette::PlaceholderText);
        m_hintColumn->addWidget(label);
    }
    m_hintColumn->addStretch(1);
    m_stack->setCurrentWidget(m_hints);
}
