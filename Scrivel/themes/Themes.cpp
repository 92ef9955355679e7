// SPDX-License-Identifier: GPL-3.0-or-later
#include "scrivel/themes/Themes.h"

#include "scrivel/themes/OneDarkTheme.h"
#include "scrivel/themes/PlainTextTheme.h"
#include "scrivel/themes/TomorrowNightTheme.h"
#include "scrivel/themes/TomorrowTheme.h"

namespace Scrivel {

std::shared_ptr<EditorTheme> makeEditorTheme(int themeIndex) {
    switch (themeIndex) {
    case 1:
        return std::make_shared<PlainTextTheme>();
    case 2:
        return std::make_shared<OneDarkTheme>();
    case 3:
        return std::make_shared<TomorrowTheme>();
    default:
        return std::make_shared<TomorrowNightTheme>();
    }
}

} // namespace Scrivel
