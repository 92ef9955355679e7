// SPDX-License-Identifier: GPL-3.0-or-later
#include "scrivel/ts/TreeSitterQuery.h"
#include "scrivel/ts/TreeSitterWarnings.h"

#include <QStringList>

#include <limits>

namespace Scrivel {

namespace {

QString boolText(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// These names go into the error's what() text, and from there into the log line and its once-only
// key built by compile. An enumerator without a case of its own still ends as "unknown", because
// the return stands after the switch.
QString kindName(TreeSitterQueryError::Kind kind) {
    using Kind = TreeSitterQueryError::Kind;
    switch (kind) {
    case Kind::syntax:
        return QStringLiteral("syntax");
    case Kind::nodeType:
        return QStringLiteral("nodeType");
    case Kind::field:
        return QStringLiteral("field");
    case Kind::capture:
        return QStringLiteral("capture");
    case Kind::structure:
        return QStringLiteral("structure");
    case Kind::unknown:
        break;
    }
    return QStringLiteral("unknown");
}

// Works for any item type with a text() method, here predicate steps and text predicates. An empty
// list gives "[]".
template <class T> QString listText(const QList<T>& items) {
    QStringList parts;
    for (const T& item : items)
        parts.append(item.text());
    return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
}

// Canonically equivalent texts are equal: a precomposed letter is its
// decomposed form.
bool equivalent(const QString& a, const QString& b) {
    // The plain comparison comes first, so equal texts skip two normalisations. For example U+00E9
    // and the pair U+0065 U+0301 differ as stored, but both decompose to the pair and so count as
    // equal.
    return a == b || a.normalized(QString::NormalizationForm_D) == b.normalized(QString::NormalizationForm_D);
}

TreeSitterTextPredicate unsupported(const QString& name, const QString& why) {
    treeSitterWarnOnce(
        QStringLiteral("predicate %1: %2").arg(name, why),
        QStringLiteral("tree-sitter query predicate \"%1\" %2; its pattern never matches.").arg(name, why));
    return {TreeSitterTextPredicate::UnsupportedParameters{name}};
}

} // namespace

// The message is built here and stored as UTF-8 because what() may not throw and returns a pointer
// into m_what, which is valid only as long as the exception object. A syntax error at offset 12
// reads "tree-sitter query error syntax at byte 12".
TreeSitterQueryError::TreeSitterQueryError(Kind kind, std::optional<quint32> offset) : m_kind(kind), m_offset(offset) {
    m_what = (QStringLiteral("tree-sitter query error ") + kindName(kind) +
              (offset ? QStringLiteral(" at byte %1").arg(*offset) : QString()))
                 .toUtf8();
}

QString TreeSitterPredicate::Step::text() const {
    if (kind == Kind::capture)
        return QStringLiteral("[TreeSitterPredicate.Step capture=%1]").arg(captureIndex);
    return QStringLiteral("[TreeSitterPredicate.Step string=%1]").arg(string);
}

QString TreeSitterPredicate::text() const {
    return QStringLiteral("[TreeSitterPredicate name=%1 steps=%2]").arg(name, listText(steps));
}

QString TreeSitterTextPredicate::CaptureEqualsStringParameters::text() const {
    // The index is filled in first and the two texts together in one call. A "%3" inside the
    // query's own string therefore stays as it is; with chained calls it would be taken for a
    // placeholder.
    return QStringLiteral("[TreeSitterTextPredicate.CaptureEqualsStringParameters captureIndex=%1 string=%2 "
                          "isPositive=%3]")
        .arg(captureIndex)
        .arg(string, boolText(isPositive));
}

QString TreeSitterTextPredicate::CaptureEqualsCaptureParameters::text() const {
    return QStringLiteral("[TreeSitterTextPredicate.CaptureEqualsCaptureParameters lhsCaptureIndex=%1 "
                          "rhsCaptureIndex=%2 isPositive=%3]")
        .arg(lhsCaptureIndex)
        .arg(rhsCaptureIndex)
        .arg(boolText(isPositive));
}

QString TreeSitterTextPredicate::CaptureMatchesPatternParameters::text() const {
    return QStringLiteral("[TreeSitterTextPredicate.CaptureMatchesPatternParameters captureIndex=%1 pattern=%2 "
                          "isPositive=%3]")
        .arg(captureIndex)
        .arg(pattern, boolText(isPositive));
}

QString TreeSitterTextPredicate::UnsupportedParameters::text() const {
    return QStringLiteral("[TreeSitterTextPredicate.UnsupportedParameters name=%1]").arg(name);
}

QString TreeSitterTextPredicate::text() const {
    // The generic lambda needs a text() method on every alternative of the variant, so a new kind
    // of predicate without one does not build.
    return std::visit([](const auto& parameters) { return parameters.text(); }, value);
}

// Sorts each predicate of one pattern into properties or text predicates. Nothing is dropped
// silently: whatever cannot be used becomes an unsupported text predicate, which blocks the whole
// pattern. When "set!" names the same key twice, the later value replaces the earlier one.
TreeSitterPredicateMapping TreeSitterPredicateMapper::map(const QList<TreeSitterPredicate>& predicates) {
    using Step = TreeSitterPredicate::Step;
    TreeSitterPredicateMapping result;
    for (const TreeSitterPredicate& predicate : predicates) {
        const QString& name = predicate.name;
        const QList<Step>& steps = predicate.steps;
        // This is also true for an empty list, which is why "set!" checks for missing steps
        // separately.
        const bool allStrings =
            std::all_of(steps.cbegin(), steps.cend(), [](const Step& step) { return step.kind == Step::Kind::string; });
        if (name == QLatin1String("set!")) {
            // The steps do not include the predicate's name, so a key with a value counts as 2
            // steps and a key alone as 1. A malformed "set!" blocks its pattern too, although a
            // correct one never filters anything.
            if (!allStrings || steps.isEmpty() || steps.size() > 2)
                result.textPredicates.append(unsupported(name, QStringLiteral("needs a key and at most one value")));
            else
                result.properties.insert(steps[0].string, steps.size() == 2 ? steps[1].string : QString());
        } else if (name == QLatin1String("eq?") || name == QLatin1String("not-eq?")) {
            // Both names share one branch and one parameter type; the flag alone carries the
            // negation through to holds().
            const bool positive = name == QLatin1String("eq?");
            // The size is tested first, so the indexing after it stays in bounds. The capture must
            // come first; a string followed by a capture is treated as unsupported.
            if (steps.size() != 2 || steps[0].kind != Step::Kind::capture)
                result.textPredicates.append(
                    unsupported(name, QStringLiteral("needs a capture and a second argument")));
            else if (steps[1].kind == Step::Kind::string)
                result.textPredicates.append({TreeSitterTextPredicate::CaptureEqualsStringParameters{
                    steps[0].captureIndex, steps[1].string, positive}});
            else
                result.textPredicates.append({TreeSitterTextPredicate::CaptureEqualsCaptureParameters{
                    steps[0].captureIndex, steps[1].captureIndex, positive}});
        } else if (name == QLatin1String("match?") || name == QLatin1String("not-match?")) {
            const bool positive = name == QLatin1String("match?");
            if (steps.size() != 2 || steps[0].kind != Step::Kind::capture || steps[1].kind != Step::Kind::string) {
                result.textPredicates.append(unsupported(name, QStringLiteral("needs a capture and a pattern")));
                // Leaves before steps[1] is read below, since the step may not exist.
                continue;
            }
            QRegularExpression expression(steps[1].string);
            // An invalid expression is only logged here and is still appended. The evaluator tests
            // isValid() again and rejects it, so the pattern stays blocked for "not-match?" as
            // well.
            if (!expression.isValid())
                treeSitterWarnOnce(QStringLiteral("pattern %1").arg(steps[1].string),
                                   QStringLiteral("tree-sitter query pattern \"%1\" is no regular expression (%2); "
                                                  "its pattern never matches.")
                                       .arg(steps[1].string, expression.errorString()));
            // Compiled now, while the query is still private to one thread.
            expression.optimize();
            result.textPredicates.append({TreeSitterTextPredicate::CaptureMatchesPatternParameters{
                steps[0].captureIndex, steps[1].string, positive, expression}});
        } else {
            // An unknown name blocks its pattern without a log line, unlike a known name with
            // wrong arguments, which goes through unsupported().
            result.textPredicates.append({TreeSitterTextPredicate::UnsupportedParameters{name}});
        }
    }
    return result;
}

// Compiles the text, then fills the name and mapping caches, which later calls only read. The
// order matters: both caches are filled through m_pointer, and predicates() fetches its strings
// from the compiled query.
TreeSitterQuery::TreeSitterQuery(const QString& source, const TSLanguage* language) : m_language(language) {
    // The library gets UTF-8 here, so error offsets count UTF-8 bytes and not QString units: after
    // a single "é" the offset is 2, not 1.
    const QByteArray utf8 = source.toUtf8();
    if (!language || utf8.size() > qsizetype(std::numeric_limits<quint32>::max()))
        throw TreeSitterQueryError(TreeSitterQueryError::Kind::unknown, std::nullopt);
    uint32_t errorOffset = 0;
    TSQueryError errorKind = TSQueryErrorNone;
    m_pointer = ts_query_new(language, utf8.constData(), quint32(utf8.size()), &errorOffset, &errorKind);
    using Kind = TreeSitterQueryError::Kind;
    // Stays empty both on success and for an error code not listed below. In the second case the
    // null pointer reveals the failure, which is then reported as unknown and without an offset.
    std::optional<Kind> kind;
    switch (errorKind) {
    case TSQueryErrorSyntax:
        kind = Kind::syntax;
        break;
    case TSQueryErrorNodeType:
        kind = Kind::nodeType;
        break;
    case TSQueryErrorField:
        kind = Kind::field;
        break;
    case TSQueryErrorCapture:
        kind = Kind::capture;
        break;
    case TSQueryErrorStructure:
        kind = Kind::structure;
        break;
    default:
        break;
    }
    if (kind || !m_pointer) {
        // A destructor does not run when its constructor throws, so the query has to be released
        // here. Deleting null does nothing.
        ts_query_delete(m_pointer);
        throw TreeSitterQueryError(kind.value_or(Kind::unknown), kind ? std::optional(errorOffset) : std::nullopt);
    }
    // Capture ids run from 0 to the count less one, so the id serves directly as the index into
    // m_captureNames.
    const quint32 captures = ts_query_capture_count(m_pointer);
    m_captureNames.reserve(captures);
    for (quint32 id = 0; id < captures; ++id) {
        uint32_t length = 0;
        const char* name = ts_query_capture_name_for_id(m_pointer, id, &length);
        if (!name)
            qFatal("A tree-sitter query capture has no name.");
        m_captureNames.push_back(QString::fromUtf8(name, qsizetype(length)));
    }
    const quint32 patterns = patternCount();
    m_mappings.reserve(patterns);
    for (quint32 pattern = 0; pattern < patterns; ++pattern)
        m_mappings.push_back(TreeSitterPredicateMapper::map(predicates(pattern)));
}

TreeSitterQuery::~TreeSitterQuery() {
    ts_query_delete(m_pointer);
}

std::shared_ptr<const TreeSitterQuery> TreeSitterQuery::compile(const QString& source, const TSLanguage* language,
                                                                const QString& name) {
    try {
        // The constructor reports failure by throwing; this function turns that into a null
        // pointer, which callers have to check for.
        return std::make_shared<const TreeSitterQuery>(source, language);
    } catch (const TreeSitterQueryError& error) {
        const QString reason = QString::fromUtf8(error.what());
        treeSitterWarnOnce(QStringLiteral("query %1: %2").arg(name, reason),
                           QStringLiteral("The %1 query does not compile (%2); it is left out.").arg(name, reason));
        return nullptr;
    }
}

// The library returns all predicates of a pattern as one flat array in which a done step closes
// each. For (#eq? @a "x") (#set! k) it holds 7 steps: the name at 0, arguments at 1 and 2, done at
// 3, the next name at 4, its argument at 5, done at 6. The result is two predicates with 2 and 1
// steps.
QList<TreeSitterPredicate> TreeSitterQuery::predicates(quint32 patternIndex) const {
    uint32_t count = 0;
    const TSQueryPredicateStep* steps = ts_query_predicates_for_pattern(m_pointer, patternIndex, &count);
    QList<TreeSitterPredicate> result;
    if (!steps || count == 0)
        return result;
    uint32_t i = 0;
    while (i < count) {
        TreeSitterPredicate predicate;
        // A predicate starts with its name; a stray done step names nothing.
        if (steps[i].type == TSQueryPredicateStepTypeString)
            predicate.name = stringValue(steps[i].value_id);
        ++i;
        for (; i < count && steps[i].type != TSQueryPredicateStepTypeDone; ++i) {
            if (steps[i].type == TSQueryPredicateStepTypeCapture)
                predicate.steps.append(TreeSitterPredicate::Step::capture(steps[i].value_id));
            else if (steps[i].type == TSQueryPredicateStepTypeString)
                predicate.steps.append(TreeSitterPredicate::Step::ofString(stringValue(steps[i].value_id)));
        }
        // Moves past the done step. Otherwise the next round would start on it and produce a
        // nameless predicate that takes the following name as an argument.
        ++i;
        result.append(predicate);
    }
    return result;
}

const TreeSitterPredicateMapping& TreeSitterQuery::mappedPredicates(quint32 patternIndex) const {
    // The assertion is absent from release builds, so callers must pass an index below
    // patternCount(). The returned reference lives as long as the query.
    Q_ASSERT(patternIndex < m_mappings.size());
    return m_mappings[patternIndex];
}

QString TreeSitterQuery::captureName(quint32 id) const {
    if (id >= m_captureNames.size())
        qFatal("A tree-sitter query capture has no name.");
    return m_captureNames[id];
}

QString TreeSitterQuery::stringValue(quint32 id) const {
    uint32_t length = 0;
    const char* value = ts_query_string_value_for_id(m_pointer, id, &length);
    if (!value)
        qFatal("A tree-sitter query string has no text.");
    // The text is taken by the length the library reports, not up to a first zero byte.
    return QString::fromUtf8(value, qsizetype(length));
}

// Empty parts do not count: "a..b" gives 2 and an empty name gives 0.
int nameComponentCount(const QString& captureName) {
    return int(captureName.split(QLatin1Char('.'), Qt::SkipEmptyParts).size());
}

QString TreeSitterCapture::text() const {
    QStringList properties;
    // QMap iterates in key order, so the same properties always print in the same order.
    for (auto it = this->properties.cbegin(); it != this->properties.cend(); ++it)
        properties.append(QStringLiteral("\"%1\": \"%2\"").arg(it.key(), it.value()));
    const QString dictionary =
        properties.isEmpty() ? QStringLiteral("[:]") : QLatin1Char('[') + properties.join(QStringLiteral(", ")) + ']';
    return QStringLiteral("[TreeSitterCapture byteRange=%1 name=%2 properties=%3 textPredicates=%4]")
        .arg(byteRange.text(), name, dictionary, listText(textPredicates));
}

QString TreeSitterQueryMatch::text() const {
    return QStringLiteral("[TreeSitterQueryMatch captures=%1]").arg(captures.size());
}

// Returns the first capture with this index. A quantified capture can occur several times in one
// match, and then only its first node is tested. The pointer leads into the match, which the
// evaluator refers to but does not own.
const TreeSitterCapture* TreeSitterTextPredicatesEvaluator::captureWithIndex(quint32 index) const {
    for (const TreeSitterCapture& capture : m_match.captures) {
        if (capture.index == index)
            return &capture;
    }
    return nullptr;
}

std::optional<QString> TreeSitterTextPredicatesEvaluator::textOf(const TreeSitterCapture& capture) const {
    // Byte positions become UTF-16 units by halving: location 8 and length 6 mean 3 units from
    // unit 4. An empty capture, or one reaching past the end of the text, has no text, and holds()
    // decides per predicate what that means.
    const qint64 location = capture.byteRange.location.value / 2;
    const qint64 length = capture.byteRange.length.value / 2;
    if (location < 0 || length < 1 || location + length > m_stringView.length())
        return std::nullopt;
    return m_stringView.substring({location, length});
}

// A capture that is absent from the match fails the predicate, negated or not. A capture that is
// present but has no text is judged differently by each kind.
bool TreeSitterTextPredicatesEvaluator::holds(const TreeSitterTextPredicate& predicate) const {
    using P = TreeSitterTextPredicate;
    if (const auto* p = std::get_if<P::CaptureEqualsStringParameters>(&predicate.value)) {
        const TreeSitterCapture* capture = captureWithIndex(p->captureIndex);
        if (!capture)
            return false;
        const std::optional<QString> text = textOf(*capture);
        // No text counts as unequal to any string, so "eq?" fails and "not-eq?" holds.
        if (!text)
            return !p->isPositive;
        return equivalent(*text, p->string) == p->isPositive;
    }
    if (const auto* p = std::get_if<P::CaptureEqualsCaptureParameters>(&predicate.value)) {
        const TreeSitterCapture* lhs = captureWithIndex(p->lhsCaptureIndex);
        const TreeSitterCapture* rhs = captureWithIndex(p->rhsCaptureIndex);
        if (!lhs || !rhs)
            return false;
        const std::optional<QString> a = textOf(*lhs);
        const std::optional<QString> b = textOf(*rhs);
        // Two captures without text count as equal; if only one has text they are unequal.
        const bool equal = (!a && !b) || (a && b && equivalent(*a, *b));
        return equal == p->isPositive;
    }
    if (const auto* p = std::get_if<P::CaptureMatchesPatternParameters>(&predicate.value)) {
        const TreeSitterCapture* capture = captureWithIndex(p->captureIndex);
        if (!capture || !p->regularExpression.isValid())
            return false;
        const std::optional<QString> text = textOf(*capture);
        // Unlike the string comparison, a missing text fails "not-match?" too.
        if (!text)
            return false;
        // The expression may match anywhere in the text, so a query that means the whole capture
        // needs anchors: "b" matches "abc", "^b$" does not.
        return p->regularExpression.match(*text).hasMatch() == p->isPositive;
    }
    // Unsupported predicates end up here, and this answer keeps their pattern from yielding
    // captures.
    return false;
}

bool TreeSitterTextPredicatesEvaluator::evaluatePredicates(const TreeSitterCapture& capture) const {
    // The predicates name captures by index and may look at other captures of the match than the
    // one passed in. An empty list holds.
    return std::all_of(capture.textPredicates.cbegin(), capture.textPredicates.cend(),
                       [this](const TreeSitterTextPredicate& predicate) { return holds(predicate); });
}

// The shared pointer keeps the query alive for the whole run. The node is a plain value and does
// not do the same for its tree.
TreeSitterQueryCursor::TreeSitterQueryCursor(std::shared_ptr<const TreeSitterQuery> query, TreeSitterNode node)
    : m_pointer(ts_query_cursor_new()), m_query(std::move(query)), m_node(node) {
    if (!m_pointer)
        qFatal("Cannot create a tree-sitter query cursor.");
    if (!m_query)
        qFatal("A query cursor needs a query.");
}

TreeSitterQueryCursor::~TreeSitterQueryCursor() {
    ts_query_cursor_delete(m_pointer);
}

void TreeSitterQueryCursor::setQueryRange(ByteRange range) {
    const quint32 start = treeSitterUInt32(range.location.value);
    // The sum is formed in 64 bits, so it cannot wrap before the conversion. A negative length
    // counts as zero, which keeps the end from falling before the start.
    const quint32 end = treeSitterUInt32(qint64(start) + std::max<qint64>(range.length.value, 0));
    ts_query_cursor_set_byte_range(m_pointer, start, end);
}

void TreeSitterQueryCursor::execute() {
    m_haveExecuted = true;
    ts_query_cursor_exec(m_pointer, m_query->pointer(), m_node.rawValue);
}

// Reading advances the library's cursor, so a second call without another execute() finds no
// matches left.
QList<TreeSitterCapture> TreeSitterQueryCursor::validCaptures(const StringView& stringView) {
    if (!m_haveExecuted)
        qFatal("Cannot get captures of a query that has not been executed.");
    QList<TreeSitterCapture> result;
    TSQueryMatch raw;
    while (ts_query_cursor_next_match(m_pointer, &raw)) {
        const TreeSitterPredicateMapping& mapping = m_query->mappedPredicates(raw.pattern_index);
        // The captures are copied out because the raw array belongs to the cursor and is valid
        // only until the next match is fetched.
        TreeSitterQueryMatch match;
        match.captures.reserve(raw.capture_count);
        for (quint16 i = 0; i < raw.capture_count; ++i) {
            const TreeSitterNode node(raw.captures[i].node);
            const QString name = m_query->captureName(raw.captures[i].index);
            match.captures.append({node, raw.captures[i].index, name, node.byteRange(), mapping.properties,
                                   mapping.textPredicates, nameComponentCount(name)});
        }
        // Built only once the match is complete, since a predicate may refer to any capture in it.
        // It keeps references to the match and the text, so both must outlive it.
        const TreeSitterTextPredicatesEvaluator evaluator(match, stringView);
        for (const TreeSitterCapture& capture : match.captures) {
            // Filtered only now and not while collecting, so captures named with "_" and empty
            // ones can still be found by the predicates of their siblings.
            if (capture.byteRange.length.value <= 0 || capture.name.startsWith(QLatin1Char('_')))
                continue;
            if (capture.textPredicates.isEmpty() || evaluator.evaluatePredicates(capture))
                result.append(capture);
        }
    }
    return result;
}

} // namespace Scrivel
