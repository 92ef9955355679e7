// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/ButtonNames.h"

#include "velkkit/MText.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeView>

namespace {

// The name this watcher gave, so that a tooltip's change renames the button
// while the name is still that one.
const char* const givenProperty = "quillonNameFromToolTip";
// The description this watcher gave (a rich tooltip's words, the choice a
// button shows), kept in step while it is still that one.
const char* const describedProperty = "quillonDescriptionGiven";

// The words a button shows, without its accelerator marks.
QString shownWords(const QAbstractButton* button) {
    QString words = button->text();
    words.remove(u'&');
    return words.simplified();
}

class ButtonNameWatcher : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::Show || type == QEvent::ToolTipChange) {
            if (auto* button = qobject_cast<QAbstractButton*>(watched))
                name(button);
            else if (watched->isWidgetType())
                nameField(static_cast<QWidget*>(watched));
            if (watched->isWidgetType())
                describe(static_cast<QWidget*>(watched));
        } else if (type == QEvent::Paint && watched->property(choiceProperty).toBool()) {
            // A choice made shows in the button's text, which repaints it.
            if (auto* button = qobject_cast<QAbstractButton*>(watched))
                describeChoice(button);
        }
        return false;
    }

private:
    static constexpr const char* choiceProperty = "quillonNamedByItsRow";

    // Whether the description is still the one this watcher gave, or none.
    static bool describedByUs(const QWidget* widget) {
        const QString given = widget->property(describedProperty).toString();
        return widget->accessibleDescription().isEmpty() ||
               (!given.isEmpty() && widget->accessibleDescription() == given);
    }
    static void giveDescription(QWidget* widget, const QString& words) {
        if (widget->accessibleDescription() == words)
            return;
        widget->setAccessibleDescription(words);
        widget->setProperty(describedProperty, words);
    }

    // A rich tooltip is said by its words, never by its markup: a screen
    // reader takes a tooltip as the control's description as it is.
    static void describe(QWidget* widget) {
        if (widget->property(choiceProperty).toBool() || !describedByUs(widget))
            return;
        const QString tip = widget->toolTip();
        if (Qt::mightBeRichText(tip))
            giveDescription(widget, ButtonNames::tipWords(tip));
        else if (!widget->property(describedProperty).toString().isEmpty())
            giveDescription(widget, QString());
    }

    // A button named by its row's label says the choice it shows as its
    // description, unless its tooltip says it already.
    static void describeChoice(QAbstractButton* button) {
        if (!describedByUs(button))
            return;
        const QString choice = shownWords(button);
        const QString tip = ButtonNames::tipWords(button->toolTip());
        if (!ButtonNames::isWorded(choice) || tip.contains(choice))
            giveDescription(button, Qt::mightBeRichText(button->toolTip()) ? tip : QString());
        else
            giveDescription(button, tip.isEmpty() ? choice : choice + QStringLiteral(". ") + tip);
    }

    // A field that is the page of a set of tabs ("Logs") is named by its tab.
    static QString tabWords(QWidget* field) {
        QWidget* stack = field->parentWidget();
        auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
        if (!tabs)
            return QString();
        const int index = tabs->indexOf(field);
        if (index < 0)
            return QString();
        QString words = tabs->tabText(index);
        words.remove(u'&');
        return words.simplified();
    }

    // The layout that holds the widget, searched from the top one down.
    static QLayout* holding(QLayout* layout, QWidget* widget) {
        if (!layout)
            return nullptr;
        for (int i = 0; i < layout->count(); ++i) {
            QLayoutItem* item = layout->itemAt(i);
            if (item->widget() == widget)
                return layout;
            if (QLayout* found = holding(item->layout(), widget))
                return found;
        }
        return nullptr;
    }

    // The label a row shows before the field ("Start:"), as a form shows it.
    static QLabel* labelBefore(QWidget* field) {
        // The field first in a strip of its own (a row's content: "Länge:"
        // beside a strip of choices) takes the label before the strip.
        for (QWidget* widget = field; widget; widget = widget->parentWidget()) {
            bool first = false;
            if (QLabel* label = labelNextTo(widget, first))
                return label;
            if (!first || widget->isWindow())
                return nullptr;
        }
        return nullptr;
    }

    // The layout that holds the given layout as an item, searched from the top one down.
    static QLayout* holdingLayout(QLayout* layout, QLayout* inner) {
        if (!layout)
            return nullptr;
        for (int i = 0; i < layout->count(); ++i) {
            QLayout* item = layout->itemAt(i)->layout();
            if (item == inner)
                return layout;
            if (QLayout* found = holdingLayout(item, inner))
                return found;
        }
        return nullptr;
    }

    // The label just before the item at `index` of the layout: in a form its
    // row's label, in a grid the cell to its left, in a row the widget before
    // it; `first` tells that nothing stands before it there.
    static QLabel* labelBeforeItem(QLayout* layout, int index, bool& first) {
        first = false;
        if (auto* form = qobject_cast<QFormLayout*>(layout)) {
            int row = 0;
            QFormLayout::ItemRole role = QFormLayout::FieldRole;
            form->getItemPosition(index, &row, &role);
            QLayoutItem* label = role == QFormLayout::FieldRole ? form->itemAt(row, QFormLayout::LabelRole) : nullptr;
            return label ? qobject_cast<QLabel*>(label->widget()) : nullptr;
        }
        if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(index, &row, &column, &rows, &columns);
            QLayoutItem* left = column > 0 ? grid->itemAtPosition(row, column - 1) : nullptr;
            auto* label = left ? qobject_cast<QLabel*>(left->widget()) : nullptr;
            first = column == 0;
            return label && (!label->buddy() || label->buddy() == layout->itemAt(index)->widget()) ? label : nullptr;
        }
        for (int i = index - 1; i >= 0; --i) {
            QLayoutItem* item = layout->itemAt(i);
            if (item->spacerItem() || (item->widget() && item->widget()->isHidden()))
                continue;
            auto* label = qobject_cast<QLabel*>(item->widget());
            return label && !label->buddy() ? label : nullptr;
        }
        first = true;
        return nullptr;
    }

    // The label just before the widget in its layout (or, the widget first
    // in a row of a grid's cell, before that row); `first` tells that nothing
    // stands before it in its widget.
    static QLabel* labelNextTo(QWidget* field, bool& first) {
        first = false;
        QWidget* parent = field->parentWidget();
        QLayout* top = parent ? parent->layout() : nullptr;
        QLayout* layout = parent ? holding(top, field) : nullptr;
        if (!layout)
            return nullptr;
        int index = layout->indexOf(field);
        while (true) {
            QLabel* label = labelBeforeItem(layout, index, first);
            if (label || !first || layout == top)
                return label;
            QLayout* outer = holdingLayout(top, layout);
            if (!outer)
                return nullptr;
            index = outer->indexOf(layout);
            layout = outer;
        }
    }

    // A field open in a table's cell (an editor, or a control set in the
    // cell) is named by its column's title; in a list without columns, by the
    // list's own name.
    static QString cellWords(QWidget* field) {
        QWidget* viewport = field->parentWidget();
        auto* view = viewport ? qobject_cast<QAbstractItemView*>(viewport->parentWidget()) : nullptr;
        if (!view || view->viewport() != viewport || !view->model())
            return QString();
        if (qobject_cast<QTableView*>(view) || qobject_cast<QTreeView*>(view)) {
            QModelIndex at = view->indexAt(field->geometry().center());
            if (!at.isValid())
                at = view->currentIndex();
            if (at.isValid()) {
                const QString title =
                    view->model()->headerData(at.column(), Qt::Horizontal, Qt::DisplayRole).toString().simplified();
                if (ButtonNames::isWorded(title))
                    return title;
            }
        }
        const QString own = view->accessibleName().simplified();
        return ButtonNames::isWorded(own) ? own : QString();
    }

    // The words a field shows while empty, or says in its tooltip.
    static QString fieldWords(QWidget* field) {
        QLabel* label = labelBefore(field);
        // A choice is read by its item alone on this system, even where a
        // label names it as its buddy ("Look in:"): it takes the label's words.
        if (!label && qobject_cast<QComboBox*>(field) && field->parentWidget())
            for (QLabel* named : field->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
                if (named->buddy() == field)
                    label = named;
        if (label) {
            QString words = QTextDocumentFragment::fromHtml(label->text()).toPlainText().simplified();
            words.remove(u'&');
            while (words.endsWith(u':') || words.endsWith(u'：'))
                words.chop(1);
            if (ButtonNames::isWorded(words))
                return words.trimmed();
        }
        QString words;
        if (auto* line = qobject_cast<QLineEdit*>(field))
            words = line->placeholderText();
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(field))
            words = plain->placeholderText();
        else if (auto* rich = qobject_cast<QTextEdit*>(field))
            words = rich->placeholderText();
        else if (auto* spin = qobject_cast<QAbstractSpinBox*>(field))
            words = spin->specialValueText();
        else if (!qobject_cast<QAbstractSlider*>(field) && !qobject_cast<QComboBox*>(field))
            return QString();
        words = words.simplified();
        if (!ButtonNames::isWorded(words))
            words = ButtonNames::tipWords(field->toolTip());
        if (!ButtonNames::isWorded(words))
            words = cellWords(field);
        if (!ButtonNames::isWorded(words))
            words = tabWords(field);
        return ButtonNames::isWorded(words) ? words : QString();
    }

    // A field, a choice or a slider without a label of its own (a label that
    // names it as its buddy) takes its placeholder or its tooltip.
    static void nameField(QWidget* field) {
        const bool isField = qobject_cast<QLineEdit*>(field) || qobject_cast<QPlainTextEdit*>(field) ||
                             qobject_cast<QTextEdit*>(field) || qobject_cast<QAbstractSpinBox*>(field) ||
                             qobject_cast<QAbstractSlider*>(field) || qobject_cast<QComboBox*>(field);
        if (!isField)
            return;
        // A spin box's or a choice's own line: the outer control is named.
        if (qobject_cast<QLineEdit*>(field) &&
            (qobject_cast<QAbstractSpinBox*>(field->parentWidget()) || qobject_cast<QComboBox*>(field->parentWidget())))
            return;
        const QString given = field->property(givenProperty).toString();
        const bool ours = !given.isEmpty() && field->accessibleName() == given;
        if (!ours) {
            if (!field->accessibleName().isEmpty())
                return;
            // A choice or a number left unnamed is read by the value it shows
            // ("Hardsub", "0,7"): that is no name of what it sets.
            QString value;
            if (auto* choice = qobject_cast<QComboBox*>(field))
                value = choice->currentText();
            else if (auto* number = qobject_cast<QAbstractSpinBox*>(field))
                value = number->text();
            QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(field);
            const QString said = spoken ? spoken->text(QAccessible::Name) : QString();
            if (ButtonNames::isWorded(said) && said.trimmed() != value.trimmed())
                return;
        }
        const QString words = fieldWords(field);
        if (words.isEmpty() && !ours)
            return;
        field->setAccessibleName(words);
        field->setProperty(givenProperty, words);
    }

    // The words of the label a row shows before the control ("Engine:"), without its colon.
    static QString labelWords(QWidget* field) {
        QLabel* label = labelBefore(field);
        if (!label)
            return QString();
        QString words = QTextDocumentFragment::fromHtml(label->text()).toPlainText().simplified();
        words.remove(u'&');
        while (words.endsWith(u':') || words.endsWith(u'：'))
            words.chop(1);
        words = words.trimmed();
        return ButtonNames::isWorded(words) ? words : QString();
    }

    static void name(QAbstractButton* button) {
        // Ours while nobody named it since.
        const bool ours = ButtonNames::fromToolTip(button);
        // A button that opens a menu of choices shows the choice made
        // ("whisper.cpp", a model's name): the row's label names it, the
        // choice stays in its tooltip and its text.
        // A button of symbols alone ("+") that opens a menu of commands is
        // read by its tooltip, what it does, not by the title beside it.
        const bool showsAChoice =
            ButtonNames::isWorded(button->text()) || !ButtonNames::isWorded(ButtonNames::tipWords(button->toolTip()));
        if (ButtonNames::opensChoices(button) && showsAChoice && (ours || button->accessibleName().isEmpty())) {
            const QString label = labelWords(button);
            if (!label.isEmpty()) {
                button->setAccessibleName(label);
                button->setProperty(givenProperty, label);
                button->setProperty(choiceProperty, true);
                describeChoice(button);
                return;
            }
        }
        // A letter alone ("V") abbreviates what the button does; its tooltip says it.
        if (!ours && (!button->accessibleName().isEmpty() || ButtonNames::isWorded(button->text())) &&
            !(button->accessibleName().isEmpty() && ButtonNames::isAbbreviation(button->text())))
            return;
        // A tooltip may be rich text; the name is its plain words. A toolbar's
        // button for the items it has no room for has none: it offers more.
        QString tip = ButtonNames::tipWords(button->toolTip());
        if (tip.isEmpty() && button->objectName() == QLatin1String("qt_toolbar_ext_button"))
            tip = MText::sysMore();
        if (tip.isEmpty() && !ours)
            return;
        button->setAccessibleName(tip);
        button->setProperty(givenProperty, tip);
    }
};

// A choice as a screen reader reads it: named by its name (the accessible
// name set on it, by the watcher or on purpose, else a label naming it as its
// buddy), its value the item shown. Qt's own reads a choice by its item
// alone on this system, whatever its name.
class NamedChoice : public QAccessibleWidget {
public:
    explicit NamedChoice(QComboBox* choice) : QAccessibleWidget(choice, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return box()->currentText();
        const QString own = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && own.trimmed().isEmpty())
            return box()->currentText();
        return own;
    }
    QStringList actionNames() const override {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction())
            box()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* namedChoiceFactory(const QString& className, QObject* object) {
    Q_UNUSED(className);
    // A choice one types into keeps Qt's reading: its line is its field.
    auto* choice = qobject_cast<QComboBox*>(object);
    if (!choice || choice->isEditable())
        return nullptr;
    return new NamedChoice(choice);
}

} // namespace

namespace ButtonNames {

void follow() {
    static bool choices = false;
    if (!choices) {
        QAccessible::installFactory(namedChoiceFactory);
        choices = true;
    }
    static ButtonNameWatcher* watcher = nullptr;
    if (watcher || !QCoreApplication::instance())
        return;
    watcher = new ButtonNameWatcher(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(watcher);
}

bool fromToolTip(const QAbstractButton* button) {
    const QString given = button->property(givenProperty).toString();
    return !given.isEmpty() && button->accessibleName() == given;
}

QString tipWords(const QString& tip) {
    // Qt shows a tooltip as rich text only when it looks like it; a plain
    // one keeps its "<" ("Shift+<"), which markup would cut the name at.
    const QString text = Qt::mightBeRichText(tip) ? QTextDocumentFragment::fromHtml(tip).toPlainText() : tip;
    return text.simplified();
}

bool opensChoices(const QAbstractButton* button) {
    if (const auto* tool = qobject_cast<const QToolButton*>(button))
        return tool->menu() != nullptr;
    if (const auto* push = qobject_cast<const QPushButton*>(button))
        return push->menu() != nullptr;
    return false;
}

bool isAbbreviation(const QString& text) {
    QString bare = text;
    bare.remove(u'&');
    bare = bare.trimmed();
    // A letter of an alphabet; a syllable or a character of Korean, Chinese
    // or Japanese ("팁") is a word.
    return bare.size() == 1 && (bare.at(0).isUpper() || bare.at(0).isLower());
}

bool isWorded(const QString& text) {
    for (const QChar c : text)
        if (c.isLetterOrNumber())
            return true;
    return false;
}

QString spoken(QAbstractButton* button) {
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(button);
    return spoken ? spoken->text(QAccessible::Name).trimmed() : QString();
}

} // namespace ButtonNames
