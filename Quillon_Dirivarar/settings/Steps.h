// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <span>

// The next (or previous) entry of a fixed list of steps after `current`, found
// by exact equality; none at the end in that direction or when `current` is not
// an entry (a value written by hand is never snapped onto the list).
template <class T> std::optional<T> steppedValue(std::span<const T> steps, T current, bool up) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (steps[i] != current)
            continue;
        if (up)
            return i + 1 < steps.size() ? std::optional<T>(steps[i + 1]) : std::nullopt;
        return i > 0 ? std::optional<T>(steps[i - 1]) : std::nullopt;
    }
    return std::nullopt;
}
