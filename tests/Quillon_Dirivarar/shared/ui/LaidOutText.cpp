// SPDX-License-Identifier: GPL-3.0-or-later
#include "LaidOutText.h"

#include "shared/ui/ShownText.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>

namespace LaidOutText {
namespace {

// The bounds, as the cuts give them for a text far longer than any.
struct Bounds {
    qsizetype line;
    qsizetype paragraph;
    qsizetype page;
    // Longest stretch without a place to break; applies to wrapped labels longer than a paragraph.
    qsizetype run;
    // Applies to a line field's whole text and to each single line of a text box.
    qsizetype fieldLine;

    // Measured once, on first use, by running the real cuts. The checks thus follow ShownText when
    // its limits change, as long as each stays below the million characters fed in.
    static const Bounds& get() {
        static const Bounds bounds = [] {
            const QString endless(1'000'000, u'x');
            return Bounds{ShownText::forLine(endless).size(), ShownText::forParagraph(endless).size(),
                          ShownText::forPage(endless).size(), ShownText::pageRunChars(),
                          ShownText::editableLength(endless)};
        }();
        return bounds;
    }
};

qsizetype longestRun(const QString& text) {
    qsizetype run = 0;
    qsizetype longest = 0;
    for (const QChar c : text) {
        // A zero width space also ends a run but is not a space to QChar::isSpace, so it is tested
        // on its own. "ab cde" gives 3, an empty text 0.
        run = c.isSpace() || c == QChar(0x200B) ? 0 : run + 1;
        longest = std::max(longest, run);
    }
    return longest;
}

qsizetype longestBlock(const QTextDocument& document) {
    qsizetype longest = 0;
    // A block's length includes its paragraph separator, hence the 1 taken off: "abc" has length 4
    // and counts as 3. An empty document gives 0.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        longest = std::max<qsizetype>(longest, block.length() - 1);
    return longest;
}

QString nameOf(const QWidget* widget) {
    // For a top-level widget window() is the widget itself, so its name then appears twice.
    const QWidget* window = widget->window();
    return QStringLiteral("%1 %2 in %3 %4")
        .arg(widget->objectName(), QLatin1String(widget->metaObject()->className()), window->objectName(),
             QLatin1String(window->metaObject()->className()));
}

// The items a view shows (its first rows: a view lays out the rows in sight).
void checkItems(const QAbstractItemView& view, const QString& name, QStringList& found) {
    const QAbstractItemModel* model = view.model();
    // A header shows the model's headings, not its items.
    if (!model || qobject_cast<const QHeaderView*>(&view))
        return;
    const Bounds& b = Bounds::get();
    // At most 200 rows directly under the view's root are read, which keeps huge models cheap.
    // Children of tree items are not entered.
    const int rows = std::min(model->rowCount(view.rootIndex()), 200);
    const int columns = model->columnCount(view.rootIndex());
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const QModelIndex index = model->index(row, column, view.rootIndex());
            // A missing value turns into an empty string and passes; a number is checked as its
            // text.
            const QString text = index.data(Qt::DisplayRole).toString();
            const QString tip = index.data(Qt::ToolTipRole).toString();
            if (text.size() > b.page)
                found << name + QStringLiteral(": item (%1, %2) of %3").arg(row).arg(column).arg(text.size());
            if (tip.size() > b.paragraph)
                found << name + QStringLiteral(": tip of item (%1, %2) of %3").arg(row).arg(column).arg(tip.size());
        }
}

void check(QWidget* widget, QStringList& found) {
    const Bounds& b = Bounds::get();
    const QString name = nameOf(widget);
    if (widget->toolTip().size() > b.paragraph)
        found << name + QStringLiteral(": tip of %1").arg(widget->toolTip().size());
    // A title is checked only on a window, as an embedded widget does not show its own.
    if (widget->isWindow() && widget->windowTitle().size() > b.line)
        found << name + QStringLiteral(": title of %1").arg(widget->windowTitle().size());
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        const QString text = label->text();
        // The page bound comes first, so an overlong label gets one entry. Between a paragraph and
        // a page, only a wrapped label with too long a run is reported.
        if (text.size() > b.page)
            found << name + QStringLiteral(": label of %1").arg(text.size());
        // Wrapped, more than a paragraph is given places to break (a page).
        else if (label->wordWrap() && text.size() > b.paragraph && longestRun(text) > b.run)
            found
                << name +
                       QStringLiteral(": wrapped label of %1 with a run of %2").arg(text.size()).arg(longestRun(text));
    }
    if (auto* field = qobject_cast<QLineEdit*>(widget); field && field->text().size() > b.fieldLine)
        found << name + QStringLiteral(": field of %1").arg(field->text().size());
    const QTextDocument* document = nullptr;
    // QPlainTextEdit does not derive from QTextEdit, so each needs its own cast to reach the
    // document.
    if (auto* box = qobject_cast<QPlainTextEdit*>(widget))
        document = box->document();
    else if (auto* rich = qobject_cast<QTextEdit*>(widget))
        document = rich->document();
    if (document && longestBlock(*document) > b.fieldLine)
        found << name + QStringLiteral(": text box with a line of %1").arg(longestBlock(*document));
    if (auto* view = qobject_cast<QAbstractItemView*>(widget))
        checkItems(*view, name, found);
}

} // namespace

// findChildren goes through all levels but leaves out root, so root is checked first. It must not
// be null; allBounded sends a null root to the overload for all windows.
QStringList overlongLayouts(QWidget* root) {
    QStringList found;
    check(root, found);
    for (QWidget* widget : root->findChildren<QWidget*>())
        check(widget, found);
    return found;
}

QStringList overlongLayouts() {
    QStringList found;
    for (QWidget* window : QApplication::topLevelWidgets())
        // Children that are windows of their own are walked under their parent.
        if (!window->parentWidget())
            found << overlongLayouts(window);
    return found;
}

// Meant for EXPECT_TRUE or ASSERT_TRUE: on failure the message lists the entries one per line, so
// one run shows all that is too long.
testing::AssertionResult allBounded(QWidget* root) {
    const QStringList found = root ? overlongLayouts(root) : overlongLayouts();
    if (found.isEmpty())
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "laid out too long:\n" << found.join(u'\n').toStdString();
}

} // namespace LaidOutText
