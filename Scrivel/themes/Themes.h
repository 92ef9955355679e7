// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scrivel/Theme.h"

#include <memory>

// The editor's ready-made themes by the index the application stores.
namespace Scrivel {

// 1 plain text, 2 One Dark, 3 Tomorrow; any other index (0, the default,
// included) Tomorrow Night.
std::shared_ptr<EditorTheme> makeEditorTheme(int themeIndex);

} // namespace Scrivel
