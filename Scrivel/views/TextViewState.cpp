// SPDX-License-Identifier: GPL-3.0-or-later
#include "scrivel/views/TextViewState.h"

#include "scrivel/template/TemplateLanguageMode.h"
#include "scrivel/ts/TreeSitterInternalLanguageMode.h"
#include "scrivel/ts/TreeSitterLanguage.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace Scrivel {

// The mode is given the document's own storage and line manager, so parser and document read the
// same text. A missing language, or one without an internal form, stops the program.
TextViewState::TextViewState(const QString& text, std::shared_ptr<const Theme> theme,
                             std::shared_ptr<TreeSitterLanguage> language,
                             std::shared_ptr<TreeSitterLanguageProvider> languageProvider)
    : m_theme(std::move(theme)) {
    m_document.stringView->setString(text);
    auto internal = language ? language->internalLanguage() : nullptr;
    if (!internal)
        qFatal("Cannot get internal representation of Tree-sitter language");
    m_document.languageMode = std::make_shared<TreeSitterInternalLanguageMode>(
        std::move(internal), std::move(languageProvider), m_document.stringView, m_document.lineManager);
    prepare(text);
}

// The document keeps the language mode it was created with, and prepare() parses through that.
TextViewState::TextViewState(const QString& text, std::shared_ptr<const Theme> theme) : m_theme(std::move(theme)) {
    m_document.stringView->setString(text);
    prepare(text);
}

TextViewState::TextViewState(const QString& text, std::shared_ptr<const Theme> theme, TemplateText)
    : m_theme(std::move(theme)) {
    m_document.stringView->setString(text);
    m_document.languageMode =
        std::make_shared<TemplateInternalLanguageMode>(m_document.stringView, m_document.lineManager);
    prepare(text);
}

// Needs the text in storage and the final language mode in place, so each constructor calls it
// last. Detection follows the rebuild and the parse because it reads their results.
void TextViewState::prepare(const QString& text) {
    const QFontMetricsF metrics(m_theme->font);
    // Negative leading counts as zero and descent by its size: ascent 12, descent 4 and leading -1
    // give 16.
    m_document.lines().estimatedLineHeight =
        std::max<double>(metrics.leading(), 0) + metrics.ascent() + std::abs(metrics.descent());
    m_document.lines().rebuildLines();
    m_document.languageMode->parseText(text);
    m_detectedIndentStrategy = m_document.languageMode->detectIndentation();
    m_detectedLineEndings = LineEndingDetector(m_document.lines(), m_document.text()).detect();
}

} // namespace Scrivel
