// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>

class QCheckBox;
class QLabel;
class QSlider;

// The gain of the exported audio: a switch and, while it is on, a slider from
// 0x to 3x in steps of 0.1 with the factor beside it, red when louder, green
// when quieter; while it is off, an information icon in place of the slider.
// Both values are global settings; turning the switch off keeps the factor.
class BurnVolumeRow : public QWidget {
    Q_OBJECT
public:
    explicit BurnVolumeRow(QWidget* parent = nullptr);

    // The caption's colour for a factor: red above 1.0, green below, the
    // secondary text colour at exactly 1.0.
    static QColor captionColor(double factor);
    // "1.5x".
    static QString captionText(double factor);

    QCheckBox* enableBox() const { return m_enable; }
    QSlider* slider() const { return m_slider; }
    QLabel* caption() const { return m_caption; }
    QLabel* info() const { return m_info; }

private:
    void refresh();

    QCheckBox* m_enable = nullptr;
    QWidget* m_sliderStrip = nullptr;
    QSlider* m_slider = nullptr;
    QLabel* m_caption = nullptr;
    QLabel* m_info = nullptr;
};
