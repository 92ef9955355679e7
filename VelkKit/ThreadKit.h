// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace ThreadKit {

// Runs the block on the main thread and returns once it has run. From the main
// thread itself the block runs at once, since waiting there would never end.
void runOnMainAndWait(const std::function<void()>& block);

} // namespace ThreadKit
