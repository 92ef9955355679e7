// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSet>

// Roughly how many colours a picture holds, from every fourth pixel of every
// fourth line with the low bits dropped: a test picture gives dozens, a black
// or empty area one.
inline int coarseColourCount(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4)
            colours.insert(image.pixel(x, y) & 0xF0F0F0);
    return int(colours.size());
}
