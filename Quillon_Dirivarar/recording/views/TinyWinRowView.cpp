// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/views/TinyWinRowView.h"

#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_Live.h"
#include "shared/LogMan.h"
#include "shared/MIcons.h"
#include "shared/TypedSave.h"
#include "shared/ui/ChoiceAccessible.h"
#include "shared/ui/FontSizeModifier.h"
#include "shared/ui/ShownText.h"
#include "shared/ui/UiColors.h"
#include "texts/Texts.h"
#include "velkkit/KitSettingsKeys.h"
#include "velkkit/NumberText.h"
#include "velkkit/TextHead.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>
#include <memory>

namespace {

// Shows one caption row: a bookmark, the source text with an optional duration, the translation,
// and an in-place editor for each text. The row's copies of its record and project, m_st and
// m_project, feed refresh(), which sets fonts, colours, texts and visibility and then emits
// contentChanged, so that the owner can ask heightAt() for the new height. Typing and marking are
// written to the object store through TypedSave and copied into m_st only when the record was
// found. Changes made elsewhere reach the row once follow() has been called.
constexpr int kMarkSize = 12;

// Sets both text roles, as a label draws with WindowText and a text editor with Text. An editor
// also gets a background of the same colour at 8 percent opacity, so the tint follows the text
// colour.
void setRowTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    if (qobject_cast<QPlainTextEdit*>(widget)) {
        QColor veil = color;
        veil.setAlphaF(0.08f);
        palette.setColor(QPalette::Base, veil);
    }
    widget->setPalette(palette);
}

QLabel* makeText(QWidget* parent) {
    auto* label = new QLabel(parent);
    // Captions are shown literally: a text with angle brackets must not be taken for rich text.
    label->setTextFormat(Qt::PlainText);
    // Wrapping also makes the label's height depend on its width, which fitTexts relies on.
    label->setWordWrap(true);
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// Invalidating a layout does not reach the layouts nested in it, which would go on answering with
// remembered sizes. Layouts that belong to child widgets are not visited.
void invalidateLayouts(QLayout* layout) {
    layout->invalidate();
    for (int i = 0; i < layout->count(); ++i)
        if (QLayout* nested = layout->itemAt(i)->layout())
            invalidateLayouts(nested);
}

} // namespace

// ---- The in-place editor -----------------------------------------------------------------------------

TinyRowEditor::TinyRowEditor(QWidget* parent) : QPlainTextEdit(parent) {
    // The editor grows with its text instead of scrolling, so it needs no scroll bars.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setPlaceholderText(QString());
    connect(this, &QPlainTextEdit::textChanged, this, &TinyRowEditor::fitHeight);
}

void TinyRowEditor::fitHeight() {
    // A plain text document gives its height in lines, not pixels, hence the product below. Three
    // lines of 16 pixels with a document margin of 4 and no contents margins give 48 + 8 = 56. An
    // empty text still gets one line.
    const int lines = qMax(1, int(document()->size().height()));
    const int height = lines * fontMetrics().lineSpacing() + int(document()->documentMargin() * 2) +
                       contentsMargins().top() + contentsMargins().bottom();
    if (height != this->height())
        setFixedHeight(height);
}

void TinyRowEditor::keyPressEvent(QKeyEvent* event) {
    // The keys are not passed on, so no line break is typed. Escape does not undo anything: the
    // text was already stored while it was typed.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape) {
        emit finished();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TinyRowEditor::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    // A menu or a popup of the field itself keeps the edit going.
    if (event->reason() != Qt::PopupFocusReason)
        emit finished();
}

// ---- The row ---------------------------------------------------------------------------------------------

TinyWinRowView::TinyWinRowView(const RSubtitle& st, const RProject& project, TypedSave& save, QWidget* parent)
    : QWidget(parent), m_st(st), m_project(project), m_typedSave(save) {
    setObjectName(QStringLiteral("tinyWinRow"));
    // A screen reader meets the row as an item of the captions' list, read
    // by its caption and its translation, selected while marked; a press
    // edits its caption as a double click does.
    ChoiceAccessible::install(
        "TinyWinRowView", {QAccessible::ListItem,
                           [](const QWidget& row) {
                               const RSubtitle& st = static_cast<const TinyWinRowView&>(row).row();
                               QStringList words{ShownText::forLine(st.text).simplified()};
                               // A blank translation is left out, so the spoken text does not end
                               // in a loose dash.
                               if (!TextHead::isBlank(st.text1))
                                   words << ShownText::forLine(st.text1).simplified();
                               return words.join(QStringLiteral(" – "));
                           },
                           {},
                           [](const QWidget& row) { return static_cast<const TinyWinRowView&>(row).row().marked == 1; },
                           [](QWidget& row) { static_cast<TinyWinRowView&>(row).beginEditingText(); }});
    auto* row = new QHBoxLayout(this);
    // The 10 below the row is the 10 that TinyRowsColumn::measure adds at its end; the two must
    // stay equal.
    row->setContentsMargins(0, 0, 0, 10);
    row->setSpacing(0);

    m_bookmarkColumn = new QWidget(this);
    m_bookmarkColumn->setObjectName(QStringLiteral("tinyRowBookmark"));
    // TinyRowsColumn::measure takes off the same 20 from the row's width.
    m_bookmarkColumn->setFixedWidth(20);
    m_bookmarkColumn->setAttribute(Qt::WA_Hover);
    // The filter sees the pointer enter and leave the column, which shows and hides the outline
    // mark.
    m_bookmarkColumn->installEventFilter(this);
    m_bookmarkColumn->setProperty("keepsMousePress", true);
    auto* markColumn = new QVBoxLayout(m_bookmarkColumn);
    // With the 12-point mark these 6 points make the 18 that measure() gives a marked row as its
    // least height.
    markColumn->setContentsMargins(0, 6, 0, 0);
    markColumn->setSpacing(0);
    m_mark = new QToolButton(m_bookmarkColumn);
    m_mark->setObjectName(QStringLiteral("tinyRowMark"));
    m_mark->setAutoRaise(true);
    m_mark->setFixedSize(kMarkSize, kMarkSize);
    m_mark->setIconSize(QSize(kMarkSize, kMarkSize));
    m_mark->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 0; background: transparent; }"));
    m_mark->setCursor(Qt::PointingHandCursor);
    m_mark->setToolTip(Texts::textMarkTheRowYouCanLaterCl());
    connect(m_mark, &QToolButton::clicked, this, &TinyWinRowView::toggleMark);
    markColumn->addWidget(m_mark, 0, Qt::AlignHCenter | Qt::AlignTop);
    markColumn->addStretch(1);
    row->addWidget(m_bookmarkColumn, 0);

    auto* texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(10);
    m_source = makeText(this);
    m_source->setObjectName(QStringLiteral("tinyRowText"));
    // A label has no signal for a double click, so the filter catches it and opens the editor.
    m_source->installEventFilter(this);
    // Presses on the texts and the bookmark are the row's, not a drag of the panel.
    m_source->setProperty("keepsMousePress", true);
    m_merge = makeText(this);
    m_merge->setObjectName(QStringLiteral("tinyRowMergeLength"));
    m_sourceEditor = new TinyRowEditor(this);
    m_sourceEditor->setObjectName(QStringLiteral("tinyRowTextEditor"));
    m_translation = makeText(this);
    m_translation->setObjectName(QStringLiteral("tinyRowTranslation"));
    m_translation->installEventFilter(this);
    m_translation->setProperty("keepsMousePress", true);
    m_translationEditor = new TinyRowEditor(this);
    m_translationEditor->setObjectName(QStringLiteral("tinyRowTranslationEditor"));
    // The source's text and its length sit together, as one part.
    auto* sourcePart = new QVBoxLayout;
    sourcePart->setContentsMargins(0, 0, 0, 0);
    sourcePart->setSpacing(2);
    sourcePart->addWidget(m_source);
    sourcePart->addWidget(m_merge);
    sourcePart->addWidget(m_sourceEditor);
    texts->addLayout(sourcePart);
    texts->addWidget(m_translation);
    texts->addWidget(m_translationEditor);
    row->addLayout(texts, 1);

    // While the edit is open, each change is stored at once; no separate save follows when it
    // ends. Changes made with the editor closed are ignored.
    connect(m_sourceEditor, &QPlainTextEdit::textChanged, this, [this] {
        if (m_editText)
            store(false, m_sourceHeld.text(*m_sourceEditor));
    });
    connect(m_translationEditor, &QPlainTextEdit::textChanged, this, [this] {
        if (m_editText1)
            store(true, m_translationHeld.text(*m_translationEditor));
    });
    connect(m_sourceEditor, &TinyRowEditor::finished, this, [this] { endEditing(false); });
    connect(m_translationEditor, &TinyRowEditor::finished, this, [this] { endEditing(true); });
    // Comes last because it touches all the children created above.
    refresh();
}

// Kept apart from the constructor, so a row can also be built from given data without listening to
// anything. Each observer passes over changes to other records, and a record that cannot be read
// leaves the last copy in place.
void TinyWinRowView::follow() {
    ObjectStore::observe<RSubtitle>(this, [this](const RecordChange& change) {
        if (!change.modifications.contains(m_st.id))
            return;
        if (const auto stored = ObjectStore::object<RSubtitle>(m_st.id)) {
            m_st = *stored;
            refresh();
        }
    });
    ObjectStore::observe<RProject>(this, [this](const RecordChange& change) {
        if (!change.modifications.contains(m_project.projectId))
            return;
        if (const auto stored = ObjectStore::object<RProject>(m_project.projectId)) {
            m_project = *stored;
            refresh();
        }
    });
    // refresh() reads the settings itself, so one handler serves them all. A setting newly used
    // there must also be bound here, or open rows would keep their old look until something else
    // refreshes them.
    const auto redraw = [this] { refresh(); };
    SettingsViewBinding(SettingsKey::float_realtime_win_fontcolor).onChange(this, redraw);
    SettingsViewBinding(SettingsKey::float_realtime_win_fontcolor_option).onChange(this, redraw);
    SettingsViewBinding(SettingsKey::float_realtime_win_tranfontcolor).onChange(this, redraw);
    SettingsViewBinding(SettingsKey::float_realtime_win_tranfontcolor_option).onChange(this, redraw);
    SettingsViewBinding(SettingsKey::float_realtime_win_bigger_trans_fontsize).onChange(this, redraw);
    SettingsViewBinding(SettingsKey::st_font_size_tiny).onChange(this, redraw);
    SettingsViewBinding(SettingsKey::custom_font_streamtiny_text).onChange(this, redraw);
    SettingsViewBinding(SettingsKey::custom_font_streamtiny_text1).onChange(this, redraw);
    // refresh() copies the colours into palettes and icons, which do not follow a scheme change by
    // themselves.
    SettingsViewBinding(SettingsKey::color_scheme_light).onChange(this, redraw);
}

// The order matters: the labels get their heights for this width, then the layouts forget their
// old sizes, and only then is the height asked for. It works for a width the row does not have
// yet.
int TinyWinRowView::heightAt(int width) {
    fitTexts(width);
    invalidateLayouts(layout());
    // Without a wrapping text in sight (an editor open alone) the height is the hint's.
    const int height = heightForWidth(width);
    return height >= 0 ? height : layout()->totalSizeHint().height();
}

void TinyWinRowView::fitTexts(int width) {
    // Each text takes the height its wrapped lines need in its font at the
    // width beside the bookmark column; the layouts' own remembered heights
    // lag behind a font change.
    const int textWidth = qMax(1, width - m_bookmarkColumn->width());
    for (QLabel* label : {m_source, m_merge, m_translation}) {
        // Tests for an explicit hide. A visibility test would also skip the labels of a row that
        // has not been shown yet, and its height would come out wrong.
        if (label->isHidden())
            continue;
        // A label measures no lower than its minimum: free it first.
        label->setMinimumHeight(0);
        // The last setFixedHeight limited the maximum as well, so both bounds are released before
        // measuring.
        label->setMaximumHeight(QWIDGETSIZE_MAX);
        label->setFixedHeight(label->heightForWidth(textWidth));
    }
}

// Changes only what is shown; nothing is written to the store.
void TinyWinRowView::setRow(const RSubtitle& st) {
    m_st = st;
    refresh();
}

void TinyWinRowView::setProject(const RProject& project) {
    m_project = project;
    refresh();
}

// A colour option other than 0 takes the user's colour. Otherwise the source steps back to the
// secondary colour when translation is on; without translation the rows alternate by id, so 7 is
// secondary and 8 is primary.
QColor TinyWinRowView::sourceTextColor(qint64 fontColorOption, const QColor& fontColor, bool recordAutoTranslate,
                                       qint64 id) {
    if (fontColorOption != 0)
        return fontColor;
    if (recordAutoTranslate)
        return UiColors::secondaryLabel();
    return id % 2 != 0 ? UiColors::secondaryLabel() : UiColors::primaryLabel();
}

QColor TinyWinRowView::translationTextColor(qint64 tranFontColorOption, const QColor& tranFontColor) {
    return tranFontColorOption != 0 ? tranFontColor : UiColors::primaryLabel();
}

QColor TinyWinRowView::sourceTextColor() const {
    return sourceTextColor(SettingsStore::read(SettingsKey::float_realtime_win_fontcolor_option),
                           SettingsStore::read(SettingsKey::float_realtime_win_fontcolor),
                           m_project.recordAutoTranslate, m_st.id);
}

QColor TinyWinRowView::translationTextColor() const {
    return translationTextColor(SettingsStore::read(SettingsKey::float_realtime_win_tranfontcolor_option),
                                SettingsStore::read(SettingsKey::float_realtime_win_tranfontcolor));
}

QString TinyWinRowView::mergeGroupText(qint64 mergeGroupLenMs) {
    // The division drops the rest of a second: 2900 ms is shown as 2 seconds.
    // TinyRowsColumn::measure uses the same text, so both wrap alike.
    return Int::secondsDurationText(mergeGroupLenMs / 1000, UnitsStyle::abbreviated);
}

qint64 TinyWinRowView::sourceFontSize() const {
    return SettingsStore::read(SettingsKey::st_font_size_tiny);
}

// The same sum as in TinyRowsColumn::takeFonts; a change to one needs the other, or estimated and
// real heights part.
qint64 TinyWinRowView::translationFontSize() const {
    return m_project.tinyStFontSize + SettingsStore::read(SettingsKey::float_realtime_win_bigger_trans_fontsize);
}

// Sets everything anew from m_st, m_project, the settings and the edit flags, so it can be called
// after any change to them without knowing what changed. It may run while an edit is open and does
// not touch the text in the editors.
void TinyWinRowView::refresh() {
    const bool showSource = !m_project.tinyRecordShowTranslateOnly;
    const bool showTranslation = m_project.recordAutoTranslate;

    m_source->setFont(
        CustomFontSizeModifier{sourceFontSize(), SettingsStore::read(SettingsKey::custom_font_streamtiny_text)}.font());
    m_source->setText(ShownText::forParagraph(m_st.text));
    setRowTextColor(m_source, sourceTextColor());
    // The label and its editor depend on the same flag in opposite ways, so the two are never
    // shown together.
    m_source->setVisible(showSource && !m_editText);

    QFont small = font();
    // The same 8 points as the merge font of TinyRowsColumn.
    small.setPointSizeF(8);
    m_merge->setFont(small);
    setRowTextColor(m_merge, UiColors::tertiaryLabel());
    m_merge->setText(mergeGroupText(m_st.mergeGroupLen));
    m_merge->setVisible(showSource && !m_editText && m_st.mergeGroupFirst);

    // Both editors use the project's own size, without the extra that enlarges the shown
    // translation.
    const QFont editorFont = FontSizeModifier{m_project.tinyStFontSize}.font();
    m_sourceEditor->setFont(editorFont);
    m_translationEditor->setFont(editorFont);
    // The editors draw in the row's colours over the panel's own background.
    setRowTextColor(m_sourceEditor, sourceTextColor());
    setRowTextColor(m_translationEditor, translationTextColor());
    m_sourceEditor->setVisible(showSource && m_editText);

    m_translation->setFont(
        CustomFontSizeModifier{translationFontSize(), SettingsStore::read(SettingsKey::custom_font_streamtiny_text1)}
            .font());
    m_translation->setText(ShownText::forParagraph(m_st.text1));
    setRowTextColor(m_translation, translationTextColor());
    // An empty translation takes no room, which agrees with the test in TinyRowsColumn::measure.
    // Its editor does not depend on the text, so clearing it while typing keeps the editor open.
    m_translation->setVisible(showTranslation && !m_editText1 && !m_st.text1.isEmpty());
    m_translationEditor->setVisible(showTranslation && m_editText1);
    refreshMark();
    // Emitted last, since a listener may call heightAt() at once and needs the final texts and
    // visibility.
    emit contentChanged();
}

// A marked row shows the filled bookmark at all times; an unmarked one shows an outline only under
// the pointer. The pixmaps are asked for at 24 and drawn at 12.
void TinyWinRowView::refreshMark() {
    if (m_st.marked == 1) {
        m_mark->setIcon(
            QIcon(MIcons::symbolPixmap(QStringLiteral("bookmark.fill"), kMarkSize * 2, QColor(255, 149, 0))));
        m_mark->setVisible(true);
    } else if (m_isHover) {
        m_mark->setIcon(
            QIcon(MIcons::symbolPixmap(QStringLiteral("bookmark"), kMarkSize * 2, UiColors::primaryLabel())));
        m_mark->setVisible(true);
    } else {
        m_mark->setVisible(false);
    }
}

void TinyWinRowView::beginEditingText() {
    // Works as a switch: a second call while the editor is open closes it.
    m_editText = !m_editText;
    if (m_editText) {
        // Filled from the record's text and not from the label, whose text was prepared for
        // showing by ShownText.
        m_sourceHeld.setText(*m_sourceEditor, m_st.text);
        m_sourceEditor->moveCursor(QTextCursor::End);
    }
    refresh();
    // Comes after refresh(), which may have changed the editor's font and with it the height of a
    // line.
    m_sourceEditor->fitHeight();
    // The focus is asked for once the current event is done. The edit may have ended by then, so
    // the flag is tested again.
    QTimer::singleShot(0, this, [this] {
        if (m_editText)
            m_sourceEditor->setFocus(Qt::OtherFocusReason);
    });
}

// The counterpart of beginEditingText for text1, with its own flag. When this editor takes the
// focus from an open source editor, that edit ends through its focus loss.
void TinyWinRowView::beginEditingTranslation() {
    m_editText1 = !m_editText1;
    if (m_editText1) {
        m_translationHeld.setText(*m_translationEditor, m_st.text1);
        m_translationEditor->moveCursor(QTextCursor::End);
    }
    refresh();
    m_translationEditor->fitHeight();
    QTimer::singleShot(0, this, [this] {
        if (m_editText1)
            m_translationEditor->setFocus(Qt::OtherFocusReason);
    });
}

void TinyWinRowView::endEditing(bool translation) {
    bool& editing = translation ? m_editText1 : m_editText;
    // One edit may report its end twice: Return closes the editor, and hiding it takes the focus
    // away, which emits finished again.
    if (!editing)
        return;
    // Cleared before refresh(), which hides the editor; the focus loss this causes then finds the
    // edit already over.
    editing = false;
    // What the record holds now: the last write, the user's or the engine's.
    if (const auto stored = ObjectStore::object<RSubtitle>(m_st.id))
        m_st = *stored;
    // The label still shows the text from before the edit, as store() does not refresh; this
    // brings it up to date.
    refresh();
}

void TinyWinRowView::store(bool translation, const QString& text) {
    const qint64 id = m_st.id;
    // Shared with the write, which may run after this function has returned. A plain local
    // variable would be gone by then; the id and the text are captured by value for the same
    // reason.
    const auto found = std::make_shared<bool>(false);
    // Refused, the typing stays in its box and the panel says why; the
    // write, holding what it writes, waits and lands once there is room.
    if (!m_typedSave.save(QStringLiteral("a tiny row's edit %1 %2").arg(id).arg(translation ? 1 : 0),
                          [id, translation, text, found] {
                              *found = ObjectStore::write([&](WriteTxn& t) {
                                  // Changes one field inside the transaction, so other fields of
                                  // the stored record keep what was written elsewhere meanwhile.
                                  // The result tells whether the row was there.
                                  return t.modify<RSubtitle>(id, [&](RSubtitle& stored) {
                                      (translation ? stored.text1 : stored.text) = text;
                                  });
                              });
                          }))
        return;
    // The save went through but the row no longer exists. m_st keeps its old text, in line with
    // nothing having been written.
    if (!*found) {
        LogMan::app().error(QStringLiteral("a tiny row's edit found no row %1").arg(id));
        return;
    }
    (translation ? m_st.text1 : m_st.text) = text;
}

void TinyWinRowView::toggleMark() {
    const qint64 id = m_st.id;
    // Worked out before the write and captured by value, so a delayed write sets the state the
    // user chose and does not flip it again. Any mark other than 0 turns to 0.
    const qint64 next = m_st.marked == 0 ? 1 : 0;
    const auto found = std::make_shared<bool>(false);
    if (!m_typedSave.save(QStringLiteral("a tiny row's bookmark %1").arg(id), [id, next, found] {
            *found = ObjectStore::write(
                [&](WriteTxn& t) { return t.modify<RSubtitle>(id, [&](RSubtitle& stored) { stored.marked = next; }); });
        }))
        return;
    if (!*found) {
        LogMan::app().error(QStringLiteral("a tiny row's bookmark found no row %1").arg(id));
        return;
    }
    // Reached only after a write that found the row, so the icon does not show a mark that was not
    // stored.
    m_st.marked = next;
    // Only the icon is renewed here and contentChanged is not emitted. A change of the row's least
    // height comes through the observers of the record.
    refreshMark();
}

bool TinyWinRowView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_bookmarkColumn && (event->type() == QEvent::Enter || event->type() == QEvent::Leave)) {
        m_isHover = event->type() == QEvent::Enter;
        // The event is not consumed; it goes on to the base class and to the column itself.
        refreshMark();
    } else if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == m_source) {
            beginEditingText();
            // Consumed, so neither the label nor the widgets behind it treat the double click as
            // theirs.
            return true;
        }
        if (watched == m_translation) {
            beginEditingTranslation();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
