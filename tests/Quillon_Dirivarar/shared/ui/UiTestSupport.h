// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/settings/SettingsStore.h"
#include "velkkit/KitSettingsKeys.h"

#include <QColor>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

// Every widget test starts in the dark theme, the application's default.
class UiTest : public testing::Test {
protected:
    void SetUp() override { setThemeLight(false); }
    void TearDown() override { setThemeLight(false); }
    static void setThemeLight(bool light) { SettingsStore::write(SettingsKey::color_scheme_light, light); }
};

// The widget drawn on an opaque background of the given colour.
inline QImage render(QWidget* widget, const QColor& background = Qt::white) {
    QImage image(widget->size(), QImage::Format_ARGB32);
    image.fill(background);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}
