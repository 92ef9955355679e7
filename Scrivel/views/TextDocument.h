// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scrivel/LanguageMode.h"
#include "scrivel/LineManager.h"
#include "scrivel/StringView.h"

#include <memory>

// The text a view edits: its storage, its lines and its language mode. The
// view's services keep a reference to this one record, so adopting a new
// state (which brings its own storage, lines and mode) rebinds them all at
// once.
namespace Scrivel {

struct TextDocument {
    StringViewRef stringView = std::make_shared<StringView>();
    std::shared_ptr<LineManager> lineManager = std::make_shared<LineManager>(stringView);
    std::shared_ptr<InternalLanguageMode> languageMode = std::make_shared<PlainTextInternalLanguageMode>();

    StringView& text() const { return *stringView; }
    LineManager& lines() const { return *lineManager; }
    qint64 length() const { return stringView->length(); }
};

} // namespace Scrivel
