// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shared/ui/ValueBinding.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QToolButton>
#include <QUuid>

#include <functional>
#include <optional>

// One selectable entry: the id stored in the selection text and its display text.
struct MPOption {
    QString id;
    QString text;
    bool operator==(const MPOption& other) const = default;
};

// One command entry under the options.
struct MPActionOption {
    QUuid id = QUuid::createUuid();
    QString title;
    std::optional<QString> icon;
    std::function<void()> action;
};

// The selection rules: a text of ids joined by a separator, shown as the
// display texts of the ticked options.
namespace MultiPicker {
// The ids in the text: split at the separator, blanks and tabs trimmed, empty pieces dropped.
QSet<QString> selectedIDs(const QString& selectedItems, const QString& separator);
// The button's text: eight spaces when nothing is selected, else the display
// texts of the selected options in option order, joined by a bare comma.
QString labelText(const QSet<QString>& selectedIDs, const QList<MPOption>& options);
// The selection text after flipping one option: ids in option order, unknown ids dropped.
QString toggled(const QString& selectedItems, const QList<MPOption>& options, const QString& separator,
                const QString& id);
} // namespace MultiPicker

// A pull-down menu that ticks any number of options; the selection lives in the
// caller's text (a setting or a record field), which the view reads anew every
// time it is shown, so changes made elsewhere show at once.
class MultiPickerMenuView : public QToolButton {
    Q_OBJECT
public:
    MultiPickerMenuView(ValueBinding<QString> selectedItems, QList<MPOption> availableOptions, QString separator,
                        std::optional<QList<MPActionOption>> actionOptions = std::nullopt, QWidget* parent = nullptr);

    QSet<QString> selectedIDs() const;
    QString labelText() const;
    void toggleOption(const QString& id);
    // Rebuilds the menu from the current selection.
    void rebuildMenu();

private:
    void refresh();

    ValueBinding<QString> m_selectedItems;
    QList<MPOption> m_availableOptions;
    QString m_separator;
    std::optional<QList<MPActionOption>> m_actionOptions;
};
