// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/template/TemplateEngine.h"

#include <memory>

namespace Template {

// The language's own filters: default, capitalize, uppercase, lowercase, join,
// split, indent and filter (which applies the filter its argument names, as
// found in the environment).
std::shared_ptr<Extension> builtInFilters(const Environment& environment);

} // namespace Template
