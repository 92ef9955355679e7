// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scrivel/Indentation.h"
#include "scrivel/LineEnding.h"
#include "scrivel/Theme.h"
#include "scrivel/views/TextDocument.h"

#include <memory>
#include <optional>

// A text made ready for the editor before the editor shows it: storage,
// lines and language mode built, the text measured and parsed, its
// indentation and line endings detected. A view adopts it in one step.
namespace Scrivel {

class TreeSitterLanguage;
class TreeSitterLanguageProvider;

class TextViewState {
public:
    // In the language; JavaScript with JSX for the template and script editors.
    TextViewState(const QString& text, std::shared_ptr<const Theme> theme, std::shared_ptr<TreeSitterLanguage> language,
                  std::shared_ptr<TreeSitterLanguageProvider> languageProvider = nullptr);
    // Plain text.
    TextViewState(const QString& text, std::shared_ptr<const Theme> theme);
    // An export template, coloured line by line in the template mode.
    struct TemplateText {};
    TextViewState(const QString& text, std::shared_ptr<const Theme> theme, TemplateText);

    const TextDocument& document() const { return m_document; }
    const std::shared_ptr<const Theme>& theme() const { return m_theme; }
    DetectedIndentStrategy detectedIndentStrategy() const { return m_detectedIndentStrategy; }
    std::optional<LineEnding> detectedLineEndings() const { return m_detectedLineEndings; }

private:
    void prepare(const QString& text);

    TextDocument m_document;
    std::shared_ptr<const Theme> m_theme;
    DetectedIndentStrategy m_detectedIndentStrategy;
    std::optional<LineEnding> m_detectedLineEndings;
};

} // namespace Scrivel
