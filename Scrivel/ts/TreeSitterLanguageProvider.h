// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scrivel/ts/TreeSitterLanguage.h"

#include <QString>

#include <memory>

namespace Scrivel {

// Answers the language of an injection by the name the injections query
// gives it ("regex", "jsdoc", the tag of a template). A client that embeds
// languages supplies one; without it injected text stays part of its host.
class TreeSitterLanguageProvider {
public:
    virtual ~TreeSitterLanguageProvider() = default;
    // Nothing when the client has no language of that name.
    virtual std::shared_ptr<TreeSitterLanguage> providedLanguage(const QString& name) = 0;
};

} // namespace Scrivel
