// SPDX-License-Identifier: GPL-3.0-or-later
#include "burn/views/BurnVolumeRow.h"

#include "burn/views/BurnControls.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Export.h"
#include "shared/ui/UiColors.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "velkkit/NumberText.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>

#include <algorithm>
#include <cmath>

// Builds a switch and a slider over two global settings and keeps the widgets in step with the
// stored values. Control runs in a loop: moving the slider writes the factor through
// SettingsStore, the setting's binding calls refresh(), and refresh() reads both settings back and
// redraws slider, caption and visibility. The caption thus follows the stored factor, not the
// slider. The closing refresh() gives the row its first state, so it has to come after every
// widget exists.
BurnVolumeRow::BurnVolumeRow(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("volumeControl"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    m_enable = BurnControls::toggle(SettingsKey::export_volume_enable, QString(), this);
    m_enable->setAccessibleName(MText::sysVolume());
    m_enable->setObjectName(QStringLiteral("volumeEnable"));
    row->addWidget(m_enable);

    m_sliderStrip = new QWidget(this);
    auto* strip = new QHBoxLayout(m_sliderStrip);
    strip->setContentsMargins(0, 0, 0, 0);
    auto* low = new QLabel(QStringLiteral("0x"), m_sliderStrip);
    m_slider = new QSlider(Qt::Horizontal, m_sliderStrip);
    m_slider->setObjectName(QStringLiteral("volumeSlider"));
    m_slider->setAccessibleName(MText::sysVolume());
    // QSlider holds whole numbers only, so it counts tenths: 15 stands for a factor of 1.5.
    m_slider->setRange(0, 30);
    m_slider->setSingleStep(1);
    m_slider->setPageStep(1);
    m_slider->setMaximumWidth(100);
    auto* high = new QLabel(QStringLiteral("3x"), m_sliderStrip);
    m_caption = new QLabel(m_sliderStrip);
    m_caption->setObjectName(QStringLiteral("volumeCaption"));
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSize(12);
    mono.setBold(true);
    m_caption->setFont(mono);
    m_caption->setFixedWidth(40);
    for (QWidget* widget : {static_cast<QWidget*>(low), static_cast<QWidget*>(m_slider), static_cast<QWidget*>(high),
                            static_cast<QWidget*>(m_caption)})
        strip->addWidget(widget);
    row->addWidget(m_sliderStrip);
    // Dividing by 10.0 keeps the fraction: 15 steps are stored as 1.5, where a whole-number
    // division would give 1.
    connect(m_slider, &QSlider::valueChanged, this,
            [](int steps) { SettingsStore::write(SettingsKey::export_volume_change, steps / 10.0); });

    m_info = BurnControls::infoTip(Texts::textAdjustTheVolumeOfTheVideoEitherIncreasingOrD(), this);
    m_info->setObjectName(QStringLiteral("volumeInfo"));
    row->addWidget(m_info);
    row->addStretch(1);

    SettingsViewBinding(SettingsKey::export_volume_enable).onChange(this, [this] { refresh(); });
    SettingsViewBinding(SettingsKey::export_volume_change).onChange(this, [this] { refresh(); });
    // The caption's palette holds a fixed colour, so a new theme reaches it only when refresh()
    // computes it again.
    UiColors::onThemeChanged(this, [this] { refresh(); });
    refresh();
}

QColor BurnVolumeRow::captionColor(double factor) {
    if (factor > 1.0)
        return QColor(Qt::red);
    if (factor < 1.0)
        return QColor(52, 199, 89);
    return UiColors::secondaryLabel();
}

QString BurnVolumeRow::captionText(double factor) {
    return Double::fieldLocale().toString(factor, 'f', 1) + u'x';
}

void BurnVolumeRow::refresh() {
    const bool on = SettingsStore::read(SettingsKey::export_volume_enable);
    const double factor = SettingsStore::read(SettingsKey::export_volume_change);
    m_sliderStrip->setVisible(on);
    m_info->setVisible(!on);
    {
        // A factor stored outside the range shows the slider at its nearest end.
        const QSignalBlocker block(m_slider);
        // Blocked signals keep this shown position from being written back: a stored 4.2 puts the
        // slider at 30, and valueChanged would otherwise replace it with 3.0. Rounding picks the
        // nearest step, so 1.26 gives 13, not 12.
        m_slider->setValue(int(std::lround(std::clamp(factor, 0.0, 3.0) * 10)));
    }
    m_caption->setText(captionText(factor));
    QPalette palette = m_caption->palette();
    palette.setColor(QPalette::WindowText, captionColor(factor));
    m_caption->setPalette(palette);
}
