// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/MultiPickerMenuView.h"

#include "shared/MIcons.h"

#include <QMenu>

namespace MultiPicker {

// Keeps a multiple choice as one text of joined ids and offers it as a menu of ticks on a button.
// The functions in the namespace hold the rules for reading, showing and flipping; the view
// applies them to the text behind its binding and keeps no selection of its own. A chosen entry
// goes through toggleOption, which writes the new text and refreshes the label. The entries are
// made again when the menu is about to open, so ticks are worked out from the text of that moment.
QSet<QString> selectedIDs(const QString& selectedItems, const QString& separator) {
    QSet<QString> ids;
    // Splitting at an empty separator would cut the text between its characters, so without one
    // the whole text is a single id.
    const QStringList pieces = separator.isEmpty() ? QStringList{selectedItems} : selectedItems.split(separator);
    for (QString piece : pieces) {
        // Only blanks and tabs are trimmed; line breaks stay part of the id.
        qsizetype start = 0;
        qsizetype end = piece.size();
        auto isBlank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
        // Only the ends are trimmed: " a b " becomes "a b". The second loop stops at start, so a
        // piece of blanks alone ends up empty and is dropped.
        while (start < end && isBlank(piece.at(start)))
            ++start;
        while (end > start && isBlank(piece.at(end - 1)))
            --end;
        piece = piece.mid(start, end - start);
        if (!piece.isEmpty())
            ids.insert(piece);
    }
    return ids;
}

QString labelText(const QSet<QString>& selectedIDs, const QList<MPOption>& options) {
    if (selectedIDs.isEmpty())
        return QStringLiteral("        ");
    QStringList texts;
    // Walking the options rather than the set gives a steady order, as a QSet has none.
    for (const MPOption& option : options) {
        if (selectedIDs.contains(option.id))
            texts << option.text;
    }
    return texts.join(QLatin1Char(','));
}

QString toggled(const QString& selectedItems, const QList<MPOption>& options, const QString& separator,
                const QString& id) {
    QSet<QString> ids = selectedIDs(selectedItems, separator);
    if (ids.contains(id))
        ids.remove(id);
    else
        ids.insert(id);
    // With options a and b and a comma as separator, flipping a in "b,x" gives "a,b": the options
    // set the order, and x, which no option has, falls out. An id unknown to the options is
    // therefore never added.
    QStringList ordered;
    for (const MPOption& option : options) {
        if (ids.contains(option.id))
            ordered << option.id;
    }
    return ordered.join(separator);
}

} // namespace MultiPicker

MultiPickerMenuView::MultiPickerMenuView(ValueBinding<QString> selectedItems, QList<MPOption> availableOptions,
                                         QString separator, std::optional<QList<MPActionOption>> actionOptions,
                                         QWidget* parent)
    : QToolButton(parent), m_selectedItems(std::move(selectedItems)), m_availableOptions(std::move(availableOptions)),
      m_separator(std::move(separator)), m_actionOptions(std::move(actionOptions)) {
    setPopupMode(QToolButton::InstantPopup);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // setMenu does not take ownership, so the button is made the menu's parent.
    setMenu(new QMenu(this));
    connect(menu(), &QMenu::aboutToShow, this, &MultiPickerMenuView::rebuildMenu);
    m_selectedItems.observe(this, [this] { refresh(); });
    refresh();
    // Fills the menu at once, so that it has entries even before its first opening.
    rebuildMenu();
}

QSet<QString> MultiPickerMenuView::selectedIDs() const {
    return MultiPicker::selectedIDs(m_selectedItems.value(), m_separator);
}

QString MultiPickerMenuView::labelText() const {
    return MultiPicker::labelText(selectedIDs(), m_availableOptions);
}

void MultiPickerMenuView::toggleOption(const QString& id) {
    // Starts from the text as it is now, not from the ticks drawn at opening, so a change made
    // meanwhile is kept.
    m_selectedItems.setValue(MultiPicker::toggled(m_selectedItems.value(), m_availableOptions, m_separator, id));
    refresh();
}

void MultiPickerMenuView::refresh() {
    setText(labelText());
    // The menu is rebuilt when it opens: an entry must not be deleted while its own choice runs.
}

void MultiPickerMenuView::rebuildMenu() {
    QMenu* entries = menu();
    // Deletes the entries the menu owns, and their connections with them.
    entries->clear();
    const QSet<QString> ids = selectedIDs();
    for (const MPOption& option : m_availableOptions) {
        QAction* action = entries->addAction(option.text);
        action->setData(option.id);
        if (ids.contains(option.id))
            action->setIcon(MIcons::symbolIcon(QStringLiteral("checkmark")));
        // The tick is an icon, not a check state; the isTicked property carries the same fact for
        // code that asks.
        action->setCheckable(false);
        action->setProperty("isTicked", ids.contains(option.id));
        // The closure outlives the loop, so it holds its own copy of the id.
        const QString id = option.id;
        connect(action, &QAction::triggered, this, [this, id] { toggleOption(id); });
    }
    if (!m_actionOptions || m_actionOptions->isEmpty())
        return;
    entries->addSeparator();
    for (const MPActionOption& command : *m_actionOptions) {
        QAction* action = entries->addAction(command.title);
        if (command.icon)
            action->setIcon(MIcons::symbolIcon(*command.icon));
        // The command is copied into the closure. An entry may come without one, and calling an
        // empty std::function throws.
        connect(action, &QAction::triggered, this, [run = command.action] {
            if (run)
                run();
        });
    }
}
