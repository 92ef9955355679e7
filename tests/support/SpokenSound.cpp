// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/SpokenSound.h"

#include <QFile>

#include <algorithm>
#include <cstdlib>
#include <cstring>

// Loads the whole file and trims the quiet from both ends, keeping quiet stretches inside.
std::vector<int16_t> soundOfRawFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    // Halving rounds down, so an odd last byte is dropped.
    std::vector<int16_t> samples(size_t(bytes.size()) / 2);
    std::memcpy(samples.data(), bytes.constData(), samples.size() * 2);
    const auto loud = [](int16_t s) { return std::abs(int(s)) > 328; };
    const auto first = std::find_if(samples.begin(), samples.end(), loud);
    // base() of the reverse iterator points just past the last loud sample, making it the range's
    // end.
    const auto last = std::find_if(samples.rbegin(), samples.rend(), loud).base();
    if (first >= last)
        return {};
    return {first, last};
}
