// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scrivel/ByteCount.h"
#include "scrivel/StringView.h"
#include "scrivel/ts/TreeSitterTree.h"

#include <QList>
#include <QMap>
#include <QRegularExpression>
#include <QString>

#include <tree_sitter/api.h>

#include <exception>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

// Compiled queries, their predicates and the captures of a run over a node.
// The library matches the structure only; the text predicates ("eq?",
// "not-eq?", "match?", "not-match?") are checked here against the editor's
// text, and a pattern with any predicate this editor does not know yields
// nothing, so a query never colours what it did not mean to. Positions are
// bytes of the UTF-16 text. A compiled query is read-only and may serve
// cursors on several threads; a cursor serves one run on one thread.
namespace Scrivel {

class TreeSitterQueryError : public std::exception {
public:
    enum class Kind { syntax, nodeType, field, capture, structure, unknown };

    TreeSitterQueryError(Kind kind, std::optional<quint32> offset);
    Kind kind() const { return m_kind; }
    // The byte offset in the UTF-8 query text; none for unknown.
    std::optional<quint32> offset() const { return m_offset; }
    const char* what() const noexcept override { return m_what.constData(); }

private:
    Kind m_kind;
    std::optional<quint32> m_offset;
    QByteArray m_what;
};

struct TreeSitterPredicate {
    struct Step {
        enum class Kind { capture, string };
        Kind kind = Kind::string;
        quint32 captureIndex = 0;
        QString string;

        static Step capture(quint32 index) { return {Kind::capture, index, {}}; }
        static Step ofString(const QString& text) { return {Kind::string, 0, text}; }
        friend bool operator==(const Step&, const Step&) = default;
        QString text() const;
    };

    QString name;
    QList<Step> steps;

    friend bool operator==(const TreeSitterPredicate&, const TreeSitterPredicate&) = default;
    QString text() const;
};

struct TreeSitterTextPredicate {
    struct CaptureEqualsStringParameters {
        quint32 captureIndex = 0;
        QString string;
        bool isPositive = true;
        QString text() const;
    };
    struct CaptureEqualsCaptureParameters {
        quint32 lhsCaptureIndex = 0;
        quint32 rhsCaptureIndex = 0;
        bool isPositive = true;
        QString text() const;
    };
    struct CaptureMatchesPatternParameters {
        quint32 captureIndex = 0;
        QString pattern;
        bool isPositive = true;
        // Compiled once when the query is compiled; a pattern the engine
        // rejects never holds, positive or not.
        QRegularExpression regularExpression;
        QString text() const;
    };
    struct UnsupportedParameters {
        QString name;
        QString text() const;
    };

    std::variant<CaptureEqualsStringParameters, CaptureEqualsCaptureParameters, CaptureMatchesPatternParameters,
                 UnsupportedParameters>
        value;

    QString text() const;
};

// What the predicates of one pattern come to: the "set!" properties and the
// text predicates, in the order of the query.
struct TreeSitterPredicateMapping {
    QMap<QString, QString> properties;
    QList<TreeSitterTextPredicate> textPredicates;
};

namespace TreeSitterPredicateMapper {
// A "set!" with a key alone is a flag and sets the key to the empty text. A
// known predicate with the wrong arguments cannot be honoured and counts as
// unsupported (logged once), which keeps its pattern from matching.
TreeSitterPredicateMapping map(const QList<TreeSitterPredicate>& predicates);
} // namespace TreeSitterPredicateMapper

class TreeSitterQuery {
public:
    // Throws TreeSitterQueryError when the text does not compile for the grammar.
    TreeSitterQuery(const QString& source, const TSLanguage* language);
    ~TreeSitterQuery();
    TreeSitterQuery(const TreeSitterQuery&) = delete;
    TreeSitterQuery& operator=(const TreeSitterQuery&) = delete;

    // The query, or none when the text does not compile; the failure is
    // logged once for the name and reason, since a shipped query that does
    // not compile is a packaging fault that leaves texts uncoloured.
    static std::shared_ptr<const TreeSitterQuery> compile(const QString& source, const TSLanguage* language,
                                                          const QString& name);

    TSQuery* pointer() const { return m_pointer; }
    const TSLanguage* language() const { return m_language; }
    quint32 patternCount() const { return ts_query_pattern_count(m_pointer); }

    QList<TreeSitterPredicate> predicates(quint32 patternIndex) const;
    // The mapping of a pattern's predicates, made once at compilation.
    const TreeSitterPredicateMapping& mappedPredicates(quint32 patternIndex) const;
    QString captureName(quint32 id) const;
    QString stringValue(quint32 id) const;

private:
    TSQuery* m_pointer = nullptr;
    const TSLanguage* m_language = nullptr;
    std::vector<QString> m_captureNames;
    std::vector<TreeSitterPredicateMapping> m_mappings;
};

struct TreeSitterCapture {
    TreeSitterNode node;
    quint32 index = 0;
    QString name;
    ByteRange byteRange;
    // Every capture of a match carries the properties and text predicates of
    // its whole pattern.
    QMap<QString, QString> properties;
    QList<TreeSitterTextPredicate> textPredicates;
    // The non-empty parts of the name between dots: "variable.builtin" has 2.
    int nameComponentCount = 0;

    QString text() const;
};

int nameComponentCount(const QString& captureName);

struct TreeSitterQueryMatch {
    QList<TreeSitterCapture> captures;
    QString text() const;
};

class TreeSitterTextPredicatesEvaluator {
public:
    TreeSitterTextPredicatesEvaluator(const TreeSitterQueryMatch& match, const StringView& stringView)
        : m_match(match), m_stringView(stringView) {}

    // All the capture's text predicates hold.
    bool evaluatePredicates(const TreeSitterCapture& capture) const;

private:
    const TreeSitterCapture* captureWithIndex(quint32 index) const;
    std::optional<QString> textOf(const TreeSitterCapture& capture) const;
    bool holds(const TreeSitterTextPredicate& predicate) const;

    const TreeSitterQueryMatch& m_match;
    const StringView& m_stringView;
};

// One run of a query over a node: made, optionally limited to a byte range,
// executed, read once with validCaptures, dropped. The node's tree must stay
// alive meanwhile.
class TreeSitterQueryCursor {
public:
    TreeSitterQueryCursor(std::shared_ptr<const TreeSitterQuery> query, TreeSitterNode node);
    ~TreeSitterQueryCursor();
    TreeSitterQueryCursor(const TreeSitterQueryCursor&) = delete;
    TreeSitterQueryCursor& operator=(const TreeSitterQueryCursor&) = delete;

    const std::shared_ptr<const TreeSitterQuery>& query() const { return m_query; }
    const TreeSitterNode& node() const { return m_node; }
    bool haveExecuted() const { return m_haveExecuted; }

    // Later matches only of nodes that meet these bytes.
    void setQueryRange(ByteRange range);
    void execute();
    // The captures of all remaining matches that are not empty, are not
    // named with a leading "_" (those only feed predicates) and whose text
    // predicates hold, match by match.
    QList<TreeSitterCapture> validCaptures(const StringView& stringView);

private:
    TSQueryCursor* m_pointer;
    std::shared_ptr<const TreeSitterQuery> m_query;
    TreeSitterNode m_node;
    bool m_haveExecuted = false;
};

} // namespace Scrivel
