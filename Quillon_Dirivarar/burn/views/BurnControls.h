// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/settings/SettingsStore.h"
#include "platform/settings/UserDefaults.h"

#include <QColor>
#include <QComboBox>
#include <QList>
#include <QPair>
#include <QSignalBlocker>
#include <QString>
#include <QToolButton>

#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QWidget;

// The controls of the burn settings form, each bound to one setting: it
// writes the setting the moment the user changes it and shows the stored
// value again whenever the setting changes, wherever the change came from.
namespace BurnControls {

// The stored value as a picker offers it: the default when nothing is
// stored, none when the stored entry is no value of the kind (an unknown
// enum code), so that the picker shows no choice rather than the default.
template <class T> std::optional<T> storedChoice(const Setting<T>& key) {
    const std::optional<QVariant> stored = UserDefaults::standard().object(key.name());
    if (!stored)
        return key.defaultValue();
    return SettingsValue<T>::decode(*stored);
}

// A pop-up of the options (text, value) in display order; a stored value
// that is not among them selects nothing.
template <class T>
QComboBox* choicePicker(const Setting<T>& key, const QList<QPair<QString, T>>& options, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (const auto& option : options)
        box->addItem(option.first);
    const auto sync = [box, &key, options] {
        const std::optional<T> stored = storedChoice(key);
        int index = -1;
        for (int i = 0; i < options.size(); ++i)
            if (stored && options[i].second == *stored)
                index = i;
        const QSignalBlocker block(box);
        box->setCurrentIndex(index);
    };
    sync();
    QObject::connect(box, qOverload<int>(&QComboBox::activated), box, [&key, options](int index) {
        if (index >= 0 && index < options.size())
            SettingsStore::write(key, options[index].second);
    });
    SettingsViewBinding(key).onChange(box, sync);
    return box;
}

// A check box on a Boolean setting.
QCheckBox* toggle(const Setting<bool>& key, const QString& text, QWidget* parent);
// A whole-number field: the value is stored when the field commits (Return or
// leaving it); text that is no whole number is dropped and the stored value
// shown again.
QLineEdit* integerField(const Setting<qint64>& key, int width, QWidget* parent);
// A number field with at most one fraction digit, committed the same way.
QLineEdit* decimalField(const Setting<double>& key, int width, QWidget* parent);

// The shared information icon; a click opens the text in a popover of the given width.
QLabel* infoTip(const QString& text, QWidget* parent, int width = 300);
// The button of the small edit-style kind ("square.and.pencil").
QToolButton* editStyleButton(QWidget* parent);
// A row of the form: the title beside its content.
QWidget* formRow(const QString& objectName, const QString& title, QWidget* content, QWidget* parent);
// A horizontal strip of widgets without margins, `spacing` points apart.
QWidget* strip(const QList<QWidget*>& widgets, QWidget* parent, int spacing = 6);

} // namespace BurnControls

// A colour well: a swatch of the colour (its opacity shown over a checked
// ground) that opens the colour dialog with the alpha channel. The chosen
// colour is reported; the well keeps its own copy, as the form's view colours are.
class BurnColorWell : public QToolButton {
    Q_OBJECT
public:
    BurnColorWell(const QColor& color, std::function<void(const QColor&)> changed, QWidget* parent = nullptr);
    QColor color() const { return m_color; }
    // What choosing a colour in the dialog does (tests call it directly).
    void choose(const QColor& color);

private:
    void openDialog();
    void paintSwatch();

    QColor m_color;
    std::function<void(const QColor&)> m_changed;
};
