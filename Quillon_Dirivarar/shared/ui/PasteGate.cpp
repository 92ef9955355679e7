// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/PasteGate.h"

#include "shared/MErr.h"
#include "shared/ui/ShownText.h"
#include "texts/Texts.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <optional>

namespace {

// Where the text comes from: the clipboard (the keys, a menu's Paste), the
// selection (a middle click) or a drop.
enum class Road { paste, selection, drop };

constexpr const char* gatedProperty = "quillonPasteGated";

bool endsALine(QChar c) {
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator;
}

// The longest line of the text once it stands between `before` characters
// and `after` characters of the line it goes into.
qsizetype longestLine(qsizetype before, const QString& text, qsizetype after) {
    qsizetype longest = 0;
    qsizetype start = 0;
    qsizetype lead = before;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!endsALine(text.at(i)))
            continue;
        longest = std::max(longest, lead + i - start);
        lead = 0;
        start = i + 1;
    }
    return std::max(longest, lead + text.size() - start + after);
}

bool isEditable(const QWidget* widget) {
    if (const auto* line = qobject_cast<const QLineEdit*>(widget))
        return !line->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget))
        return !plain->isReadOnly();
    if (const auto* rich = qobject_cast<const QTextEdit*>(widget))
        return !rich->isReadOnly();
    return false;
}

// The editable box a widget is, or whose viewport it is (a box's mouse,
// drop and menu events go to its viewport).
QWidget* boxOf(QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (isEditable(widget))
        return widget;
    auto* area = qobject_cast<QAbstractScrollArea*>(widget->parentWidget());
    return area && area->viewport() == widget && isEditable(area) ? area : nullptr;
}

// The line the text makes put in at the cursor of a document: in place of
// its selection.
qsizetype lineAtCursor(const QTextCursor& cursor, const QString& text) {
    const QTextDocument* document = cursor.document();
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    const QTextBlock first = document->findBlock(start);
    const QTextBlock last = document->findBlock(end);
    const qsizetype before = start - first.position();
    const qsizetype after = std::max(0, last.position() + last.length() - 1 - end);
    return longestLine(before, text, after);
}

template <typename Edit> qsizetype lineInEdit(const Edit& edit, const QString& text, std::optional<QPoint> at) {
    return lineAtCursor(at ? edit.cursorForPosition(*at) : edit.textCursor(), text);
}

// The longest line the box would hold with the text put in place of its
// selection, or where the viewport's point is when given.
qsizetype lineIn(const QWidget* box, const QString& text, std::optional<QPoint> at) {
    if (const auto* field = qobject_cast<const QLineEdit*>(box)) {
        // A field shows its text on one line, its line breaks as spaces. Its
        // own most (32,767 unless set) would cut a paste short, so the line is
        // counted whole: the person is told what they pasted.
        const qsizetype kept = field->text().size() - (at ? 0 : field->selectedText().size());
        return kept + text.size();
    }
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(box))
        return lineInEdit(*plain, text, at);
    if (const auto* rich = qobject_cast<const QTextEdit*>(box))
        return lineInEdit(*rich, text, at);
    return 0;
}

// Shown on the box's window once the event that brought the text is over.
void tellMessage(QWidget* box, const QString& message) {
    QMetaObject::invokeMethod(
        qApp, [message, box = QPointer<QWidget>(box)] { MErr::showAlertOver(message, box); }, Qt::QueuedConnection);
}

void tell(QWidget* box, const QString& text, qsizetype line, qsizetype limit) {
    const QLocale locale;
    tellMessage(box, text.arg(locale.toString(line), locale.toString(limit)));
}

// Whether the text may go into the box; when not, the person is told once
// the event that brought it is over.
bool takes(QWidget* box, const QString& text, Road road, std::optional<QPoint> at = std::nullopt) {
    if (text.isEmpty())
        return true;
    const qsizetype line = lineIn(box, text, at);
    if (line <= ShownText::fieldLineChars())
        return true;
    if (road == Road::drop) {
        tell(box, Texts::textNothingWasDroppedTheLineWou(), line, ShownText::fieldLineChars());
        return false;
    }
    // The refusal names what was refused: the characters pasted, where from,
    // and the line they would have made.
    const QLocale locale;
    const QString& words = road == Road::selection ? Texts::textNothingWasPastedThe1SelectedCharactersWouldM()
                                                   : Texts::textNothingWasPastedThe1CharactersFromTheClipboa();
    tellMessage(box, words.arg(locale.toString(text.size()), locale.toString(line),
                               locale.toString(ShownText::fieldLineChars())));
    return false;
}

QString clipboardText(QClipboard::Mode mode) {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(mode);
    return data ? data->text() : QString();
}

// The Paste entry of a box's standard menu: named so in a text box's, and
// by its translated title, with or without its key after a tab, in a field's.
bool isPasteAction(const QAction* action) {
    if (action->objectName() == QLatin1String("edit-paste"))
        return true;
    static const QString lineEditTitle = QCoreApplication::translate("QLineEdit", "&Paste");
    static const QString textControlTitle = QCoreApplication::translate("QWidgetTextControl", "&Paste");
    const QString title = action->text().section(u'\t', 0, 0);
    return title == lineEditTitle || title == textControlTitle;
}

// The Paste of a box's own menu (a field's calls the field, a text box's
// its text control) goes through the gate instead.
void gateMenu(QMenu* menu) {
    QWidget* box = boxOf(menu->parentWidget());
    if (!box)
        return;
    for (QAction* action : menu->actions()) {
        if (!isPasteAction(action) || action->property(gatedProperty).toBool())
            continue;
        action->setProperty(gatedProperty, true);
        QObject::disconnect(action, nullptr, box, nullptr);
        for (QObject* child : box->children())
            if (child->inherits("QWidgetTextControl"))
                QObject::disconnect(action, nullptr, child, nullptr);
        QObject::connect(action, &QAction::triggered, box, [box] { PasteGate::paste(box); });
    }
}

class PasteGateWatcher : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress: {
            auto* box = qobject_cast<QWidget*>(watched);
            if (!box || !isEditable(box) || !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste))
                return false;
            return !takes(box, clipboardText(QClipboard::Clipboard), Road::paste);
        }
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection())
                return false;
            QWidget* box = boxOf(watched);
            return box &&
                   !takes(box, clipboardText(QClipboard::Selection), Road::selection, mouse->position().toPoint());
        }
        case QEvent::Drop: {
            QWidget* box = boxOf(watched);
            auto* drop = static_cast<QDropEvent*>(event);
            if (!box || !drop->mimeData() ||
                takes(box, drop->mimeData()->text(), Road::drop, drop->position().toPoint()))
                return false;
            drop->setDropAction(Qt::IgnoreAction);
            drop->accept();
            // The box takes its drop mark away as when the drag leaves it.
            QDragLeaveEvent leave;
            QCoreApplication::sendEvent(watched, &leave);
            return true;
        }
        case QEvent::Show:
            if (auto* menu = qobject_cast<QMenu*>(watched))
                gateMenu(menu);
            return false;
        default:
            return false;
        }
    }
};

} // namespace

namespace PasteGate {

void follow() {
    static PasteGateWatcher* watcher = nullptr;
    if (watcher || !QCoreApplication::instance())
        return;
    watcher = new PasteGateWatcher(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(watcher);
}

bool paste(QWidget* box) {
    if (!box || !isEditable(box) || !takes(box, clipboardText(QClipboard::Clipboard), Road::paste))
        return false;
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->paste();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(box))
        plain->paste();
    else if (auto* rich = qobject_cast<QTextEdit*>(box))
        rich->paste();
    return true;
}

void tellNotPasted(QWidget* box, qsizetype line, qsizetype limit) {
    tell(box, Texts::textNothingWasPastedTheLineWoul(), line, limit);
}

} // namespace PasteGate
