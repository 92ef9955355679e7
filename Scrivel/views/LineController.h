// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scrivel/LanguageMode.h"
#include "scrivel/LineManager.h"
#include "scrivel/Theme.h"
#include "scrivel/views/LineFragment.h"
#include "scrivel/views/TextDocument.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QTextLayout>

#include <functional>
#include <memory>
#include <optional>

// Every line that has been shown or measured gets a LineController: it
// keeps the line's text and colours, has the language mode's highlighter
// colour it, typesets it into fragments, knows its height (measured once
// typeset, estimated before) and answers caret and hit-test questions inside
// the line.
namespace Scrivel {

class LineController;

// Which invisible characters are drawn, with which symbols, font and colour;
// one record shared by every line of a view.
class InvisibleCharacterConfiguration {
public:
    InvisibleCharacterConfiguration();

    QColor textColor;
    bool showTabs = false;
    bool showSpaces = false;
    bool showNonBreakingSpaces = false;
    QString tabSymbol = QStringLiteral("\u25B8");
    QString spaceSymbol = QStringLiteral("\u00B7");
    QString nonBreakingSpaceSymbol = QStringLiteral("\u00B7");

    const QFont& font() const { return m_font; }
    void setFont(const QFont& font);
    bool showLineBreaks() const { return m_showLineBreaks; }
    void setShowLineBreaks(bool show);
    bool showSoftLineBreaks() const { return m_showSoftLineBreaks; }
    void setShowSoftLineBreaks(bool show);
    const QString& lineBreakSymbol() const { return m_lineBreakSymbol; }
    void setLineBreakSymbol(const QString& symbol);
    const QString& softLineBreakSymbol() const { return m_softLineBreakSymbol; }
    void setSoftLineBreakSymbol(const QString& symbol);
    bool showsAny() const {
        return showTabs || showSpaces || showNonBreakingSpaces || m_showLineBreaks || m_showSoftLineBreaks;
    }

    // Zero while the symbol is not shown; measured once per font and symbol.
    QSizeF lineBreakSymbolSize();
    QSizeF softLineBreakSymbolSize();

private:
    QFont m_font;
    bool m_showLineBreaks = false;
    bool m_showSoftLineBreaks = false;
    QString m_lineBreakSymbol = QStringLiteral("\u00AC");
    QString m_softLineBreakSymbol = QStringLiteral("\u00AC");
    std::optional<QSizeF> m_lineBreakSymbolSize;
    std::optional<QSizeF> m_softLineBreakSymbolSize;
};

class LineControllerDelegate {
public:
    virtual ~LineControllerDelegate() = default;
    // A new highlighter of the current language mode, its kern already set.
    virtual std::unique_ptr<LineSyntaxHighlighter> lineSyntaxHighlighter(LineController& controller) = 0;
    // The line was typeset again after its colours came in.
    virtual void lineControllerDidUpdateLayout(LineController& controller) = 0;
};

class LineController {
public:
    LineController(Line line, const TextDocument& document,
                   std::shared_ptr<InvisibleCharacterConfiguration> invisibleCharacterConfiguration);
    ~LineController();
    LineController(const LineController&) = delete;
    LineController& operator=(const LineController&) = delete;

    LineControllerDelegate* delegate = nullptr;
    double estimatedLineFragmentHeight = 15.0;
    double tabWidth = 10.0;

    const Line& line() const { return m_line; }
    LineNodeID lineID() const { return m_line->id; }
    // The line's start in the text.
    qint64 location() const { return LineManager::location(m_line); }

    double lineFragmentHeightMultiplier() const { return m_multiplier; }
    void setLineFragmentHeightMultiplier(double multiplier);
    const std::shared_ptr<const Theme>& theme() const { return m_theme; }
    void setTheme(std::shared_ptr<const Theme> theme);
    double kern() const { return m_kern; }
    void setKern(double kern);
    LineTypesetter& typesetter() { return m_typesetter; }
    const InvisibleCharacterConfiguration& invisibleCharacterConfiguration() const { return *m_invisibles; }

    // The cascade of what is out of date: each step clears its own flag and
    // sets those after it.
    bool isStringInvalid = true;
    bool isDefaultAttributesInvalid = true;
    bool isSyntaxHighlightingInvalid = true;
    bool isTypesetterInvalid = true;
    // Everything out of date, the height estimated again: the line was edited.
    void invalidateEverything();
    // The same for an edit that left the line's first characters as they
    // were: the rows typeset before them are kept where their formats stay.
    void invalidateAfterEdit(qint64 unchangedBefore);
    void invalidateSyntaxHighlighting();
    void invalidateTypesetter();
    void clearHeightCache() { m_lineHeight.reset(); }

    // Brings text, colours and rows up to date and typesets the rows down to
    // untilY (inside the line). Asynchronous colouring typesets now in the
    // default colours and again when the colours come in.
    void prepareToDisplayString(bool syntaxHighlightAsynchronously,
                                double untilY = std::numeric_limits<double>::infinity());
    void cancelSyntaxHighlighting();
    // The highlighter, made on first use through the delegate; none without one.
    LineSyntaxHighlighter* syntaxHighlighter();

    // The line's text with its line break; empty for an empty last line.
    const QString& string() const { return m_string; }
    // The formats of the default attributes and the syntax colours.
    const QList<QTextLayout::FormatRange>& formats() const { return m_formats; }

    // Measured when typeset, else estimated: estimated fragment height × multiplier.
    double lineHeight();
    double lineWidth() const { return m_typesetter.maximumLineWidth(); }
    // The rows typeset so far (prepare first for all of them).
    const QList<LineFragment>& lineFragments() const { return m_typesetter.lineFragments(); }
    // All rows, typesetting the line to its end first.
    const QList<LineFragment>& typesetLineFragments();
    // The rows down to the one holding an index of the line.
    const QList<LineFragment>& typesetToLocation(qint64 indexInLine);
    // The row that holds an index of the line; a boundary index belongs to
    // the earlier row unless laterOnBoundary.
    std::optional<LineFragment> lineFragment(qint64 indexInLine, bool laterOnBoundary = false);
    // The rows that meet a band of y inside the line, both ends included.
    QList<LineFragment> lineFragments(double minY, double maxY);

    // In the line's own coordinates: x within the row, y from the line's top,
    // the glyph height without the extra line spacing.
    QRectF caretRect(qint64 indexInLine);
    // The location in the text closest to a point in the line's coordinates,
    // never past the line's break.
    qint64 location(QPointF pointInLine);
    // The text of a row's visible range, without its line break.
    QString string(const LineFragment& fragment) const;

private:
    void ensurePrepared();
    void updateStringIfNeeded();
    void updateDefaultAttributesIfNeeded();
    void syntaxHighlightIfNeeded(bool async);
    void updateTypesetterIfNeeded();
    void applyTokens(const QList<TreeSitterSyntaxHighlightToken>& tokens);
    QTextCharFormat defaultFormat() const;

    Line m_line;
    const TextDocument& m_document;
    std::shared_ptr<InvisibleCharacterConfiguration> m_invisibles;
    LineTypesetter m_typesetter;
    std::shared_ptr<const Theme> m_theme;
    double m_multiplier = 1.0;
    double m_kern = 0;
    std::unique_ptr<LineSyntaxHighlighter> m_highlighter;
    QString m_string;
    QList<QTextLayout::FormatRange> m_formats;
    std::optional<double> m_lineHeight;
    // How much of the line's start the typesetter may keep at its next update.
    std::optional<qint64> m_keepTypesetBefore;
    bool m_highlightInFlight = false;
    quint64 m_highlightRequest = 0;
    // Lets a completion that arrives after this controller is gone do nothing.
    std::shared_ptr<LineController*> m_alive;
};

class LineControllerStorage;
class LineControllerStorageDelegate {
public:
    virtual ~LineControllerStorageDelegate() = default;
    virtual void lineControllerStorageDidCreate(LineControllerStorage& storage, LineController& controller) = 0;
};

// The line controllers by line, made on first ask.
class LineControllerStorage {
public:
    LineControllerStorage(const TextDocument& document,
                          std::shared_ptr<InvisibleCharacterConfiguration> invisibleCharacterConfiguration)
        : m_document(document), m_invisibles(std::move(invisibleCharacterConfiguration)) {}

    LineControllerStorageDelegate* delegate = nullptr;

    LineController& lineController(const Line& line);
    LineController* existingLineController(const LineNodeID& id) const;
    void removeLineController(const LineNodeID& id) { m_controllers.remove(id); }
    void removeAllLineControllers() { m_controllers.clear(); }
    qint64 count() const { return m_controllers.size(); }
    void forEach(const std::function<void(LineController&)>& body) const;

private:
    const TextDocument& m_document;
    std::shared_ptr<InvisibleCharacterConfiguration> m_invisibles;
    QHash<LineNodeID, std::shared_ptr<LineController>> m_controllers;
};

} // namespace Scrivel
