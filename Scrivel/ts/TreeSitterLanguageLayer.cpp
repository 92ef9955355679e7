// SPDX-License-Identifier: GPL-3.0-or-later
#include "scrivel/ts/TreeSitterLanguageLayer.h"

#include <QSet>
#include <QStringList>

#include <algorithm>
#include <limits>

namespace Scrivel {

namespace {

bool isLanguageCapture(const QString& name) {
    return name == QLatin1String("language") || name == QLatin1String("injection.language");
}

QString address(const void* pointer) {
    return QStringLiteral("0x%1").arg(quintptr(pointer), 0, 16);
}

} // namespace

QString TreeSitterInjectedLanguage::text() const {
    return QStringLiteral("[TreeSitterInjectedLanguage id=%1 languageName=%2 textRange=%3]")
        .arg(address(id), languageName, textRange.text());
}

QList<TreeSitterInjectedLanguage> TreeSitterInjectedLanguageMapper::injectedLanguages() {
    QList<TreeSitterInjectedLanguage> result;
    for (const TreeSitterCapture& capture : std::as_const(m_captures)) {
        if (isLanguageCapture(capture.name)) {
            m_languageNamePendingContent.reset();
            // A node shorter than one code unit names nothing.
            if (const auto owner = delegate.lock(); owner && capture.byteRange.length.value >= 2)
                m_languageNamePendingContent = owner->textInByteRange(capture.byteRange);
            continue;
        }
        QString name;
        if (m_languageNamePendingContent)
            name = *m_languageNamePendingContent;
        else if (const auto property = capture.properties.constFind(QStringLiteral("injection.language"));
                 property != capture.properties.cend())
            name = *property;
        else
            name = capture.name;
        const TreeSitterNode& node = capture.node;
        result.append({node.rawValue.id, name,
                       TreeSitterTextRange(node.startPoint(), node.endPoint(), node.startByte(), node.endByte())});
        m_languageNamePendingContent.reset();
    }
    return result;
}

std::shared_ptr<TreeSitterLanguageLayer>
TreeSitterLanguageLayer::create(std::shared_ptr<const TreeSitterInternalLanguage> language,
                                std::shared_ptr<TreeSitterLanguageProvider> languageProvider,
                                std::shared_ptr<TreeSitterParser> parser, StringViewRef stringView,
                                std::shared_ptr<LineManager> lineManager) {
    return std::make_shared<TreeSitterLanguageLayer>(Key{}, std::move(language), std::move(languageProvider),
                                                     std::move(parser), std::move(stringView), std::move(lineManager));
}

TreeSitterLanguageLayer::TreeSitterLanguageLayer(Key, std::shared_ptr<const TreeSitterInternalLanguage> language,
                                                 std::shared_ptr<TreeSitterLanguageProvider> languageProvider,
                                                 std::shared_ptr<TreeSitterParser> parser, StringViewRef stringView,
                                                 std::shared_ptr<LineManager> lineManager)
    : m_language(std::move(language)), m_lineManager(std::move(lineManager)), m_parser(std::move(parser)),
      m_stringView(std::move(stringView)), m_languageProvider(std::move(languageProvider)) {
    if (!m_language || !m_parser || !m_stringView || !m_lineManager)
        qFatal("A language layer needs a language, a parser, a string view and a line manager.");
}

QList<TreeSitterTextRange> TreeSitterLanguageLayer::ownRange() const {
    if (!m_tree)
        return {};
    const TreeSitterNode root = m_tree->rootNode();
    return {TreeSitterTextRange(root.startPoint(), root.endPoint(), root.startByte(), root.endByte())};
}

void TreeSitterLanguageLayer::prepareParser(const QList<TreeSitterTextRange>& includedRanges) {
    // A refused grammar leaves the parser without one; the parse then gives
    // no tree, which every caller handles.
    m_parser->setLanguage(m_language->languagePointer);
    // The root always parses the whole text, whatever range it last covered.
    if (!includedRanges.isEmpty() && !m_parentLanguageLayer.expired())
        m_parser->setIncludedRanges(includedRanges);
    else
        m_parser->removeAllIncludedRanges();
}

void TreeSitterLanguageLayer::parseFully(const QString& text, const QList<TreeSitterTextRange>& includedRanges) {
    prepareParser(includedRanges);
    m_tree = m_parser->parse(text);
    m_childLanguageLayers.clear();
    // Without a provider no injected language can be had: the whole-tree
    // injections query would be read for nothing on every edit.
    if (!m_language->injectionsQuery || !m_tree || !m_languageProvider)
        return;
    for (const TreeSitterInjectedLanguage& injected : injectedLanguages()) {
        if (const auto child = childLayer(injected))
            child->parseFully(text, {injected.textRange});
    }
}

LineChangeSet TreeSitterLanguageLayer::reparse(const TreeSitterInputEdit& edit,
                                               const QList<TreeSitterTextRange>& includedRanges) {
    if (m_tree)
        m_tree->apply(edit);
    prepareParser(includedRanges);
    std::unique_ptr<TreeSitterTree> oldTree = std::move(m_tree);
    m_tree = m_parser->parse(oldTree.get());
    LineChangeSet changes;
    if (oldTree && m_tree) {
        for (const TreeSitterTextRange& range : oldTree->rangesChanged(*m_tree))
            markChangedLines(range, changes);
    }
    oldTree.reset();
    changes.formUnion(updateChildLayers(edit));
    return changes;
}

void TreeSitterLanguageLayer::markChangedLines(const TreeSitterTextRange& range, LineChangeSet& changes) const {
    // By offsets rather than rows: see the header.
    const qint64 length = m_stringView->length();
    const qint64 start = std::clamp<qint64>(range.startByte().value / 2, 0, length);
    const qint64 end = std::clamp<qint64>((range.endByte().value + 1) / 2, start, length);
    for (const Line& line : m_lineManager->lines({start, end - start}))
        changes.markLineEdited(line);
}

LineChangeSet TreeSitterLanguageLayer::updateChildLayers(const TreeSitterInputEdit& edit) {
    if (!m_language->injectionsQuery || !m_tree || !m_languageProvider) {
        m_childLanguageLayers.clear();
        return {};
    }
    const QList<TreeSitterInjectedLanguage> injected = injectedLanguages();
    QSet<const void*> ids;
    for (const TreeSitterInjectedLanguage& language : injected)
        ids.insert(language.id);
    // A child whose tree shrank to nothing is made anew below if its node is
    // still captured: an empty tree cannot be reparsed into the new range.
    for (auto it = m_childLanguageLayers.begin(); it != m_childLanguageLayers.end();) {
        const TreeSitterTree* childTree = it->second->tree();
        const bool empty = childTree && childTree->rootNode().endByte() <= childTree->rootNode().startByte();
        if (!ids.contains(it->first) || empty)
            it = m_childLanguageLayers.erase(it);
        else
            ++it;
    }
    LineChangeSet changes;
    for (const TreeSitterInjectedLanguage& language : injected) {
        if (const auto child = childLayer(language))
            changes.formUnion(child->reparse(edit, {language.textRange}));
    }
    return changes;
}

QList<TreeSitterInjectedLanguage> TreeSitterLanguageLayer::injectedLanguages() const {
    TreeSitterQueryCursor cursor(m_language->injectionsQuery, m_tree->rootNode());
    cursor.execute();
    TreeSitterInjectedLanguageMapper mapper(cursor.validCaptures(*m_stringView));
    mapper.delegate = weak_from_this();
    return mapper.injectedLanguages();
}

std::shared_ptr<TreeSitterLanguageLayer>
TreeSitterLanguageLayer::childLayer(const TreeSitterInjectedLanguage& injected) {
    if (const auto existing = m_childLanguageLayers.find(injected.id); existing != m_childLanguageLayers.end())
        return existing->second;
    if (!m_languageProvider)
        return nullptr;
    const std::shared_ptr<TreeSitterLanguage> language = m_languageProvider->providedLanguage(injected.languageName);
    if (!language)
        return nullptr;
    std::shared_ptr<const TreeSitterInternalLanguage> internal = language->internalLanguage();
    if (!internal)
        qFatal("Cannot get internal representation of Tree-sitter language");
    auto child = create(std::move(internal), m_languageProvider, m_parser, m_stringView, m_lineManager);
    child->m_parentLanguageLayer = weak_from_this();
    m_childLanguageLayers[injected.id] = child;
    return child;
}

QList<TreeSitterCapture> TreeSitterLanguageLayer::highlightCaptures(ByteRange range) const {
    if (!m_tree || !m_language->highlightsQuery)
        return {};
    constexpr qint64 limit = std::numeric_limits<quint32>::max();
    if (range.location.value < 0 || range.length.value < 0 || range.location.value > limit ||
        range.length.value > limit - range.location.value)
        qFatal("A highlight range must lie within 32 bits.");
    TreeSitterQueryCursor cursor(m_language->highlightsQuery, m_tree->rootNode());
    cursor.setQueryRange(range);
    cursor.execute();
    QList<TreeSitterCapture> captures = cursor.validCaptures(*m_stringView);
    for (const auto& [id, child] : m_childLanguageLayers)
        captures.append(child->highlightCaptures(range));
    return captures;
}

TreeSitterLanguageLayer::Snapshot TreeSitterLanguageLayer::snapshot() const {
    Snapshot copy;
    copy.language = m_language;
    if (m_tree)
        copy.tree = std::shared_ptr<TSTree>(ts_tree_copy(m_tree->pointer()), ts_tree_delete);
    for (const auto& [id, child] : m_childLanguageLayers)
        copy.children.append(child->snapshot());
    return copy;
}

QList<TreeSitterCapture> TreeSitterLanguageLayer::Snapshot::highlightCaptures(ByteRange range,
                                                                              const StringView& text) const {
    if (!tree || !language->highlightsQuery)
        return {};
    TreeSitterQueryCursor cursor(language->highlightsQuery, TreeSitterNode(ts_tree_root_node(tree.get())));
    cursor.setQueryRange(range);
    cursor.execute();
    QList<TreeSitterCapture> captures = cursor.validCaptures(text);
    for (const Snapshot& child : children)
        captures.append(child.highlightCaptures(range, text));
    return captures;
}

std::optional<std::pair<std::shared_ptr<TreeSitterLanguageLayer>, TreeSitterNode>>
TreeSitterLanguageLayer::deepestLayerAndNode(LinePosition position) {
    // Through the line manager, whose rows are the editor's: the library's
    // rows miss the breaks that are not line feeds.
    if (position.row < 0 || position.row >= m_lineManager->lineCount() || position.column < 0)
        return std::nullopt;
    const Line line = m_lineManager->line(position.row);
    if (!line)
        return std::nullopt;
    const qint64 location = LineManager::location(line) + std::min(position.column, line->data.totalLength);
    const ByteCount byte = ByteCount::ofUtf16(std::min(location, m_stringView->length()));
    if (byte.value > std::numeric_limits<quint32>::max())
        return std::nullopt;
    return deepestLayerAndNode(byte);
}

std::optional<std::pair<std::shared_ptr<TreeSitterLanguageLayer>, TreeSitterNode>>
TreeSitterLanguageLayer::deepestLayerAndNode(ByteCount byte) {
    if (!m_tree)
        return std::nullopt;
    const quint32 at = quint32(byte.value);
    const TSNode raw = ts_node_descendant_for_byte_range(m_tree->rootNode().rawValue, at, at);
    if (ts_node_is_null(raw))
        return std::nullopt;
    std::pair<std::shared_ptr<TreeSitterLanguageLayer>, TreeSitterNode> best{shared_from_this(), TreeSitterNode(raw)};
    const auto lengthOf = [](const TreeSitterNode& node) { return node.endByte() - node.startByte(); };
    for (const auto& [id, child] : m_childLanguageLayers) {
        if (!child->tree())
            continue;
        const TreeSitterNode root = child->tree()->rootNode();
        if (byte < root.startByte() || byte > root.endByte())
            continue;
        if (auto answer = child->deepestLayerAndNode(byte); answer && lengthOf(answer->second) < lengthOf(best.second))
            best = std::move(*answer);
    }
    return best;
}

std::optional<QString> TreeSitterLanguageLayer::textInByteRange(ByteRange range) const {
    const qint64 location = range.location.value / 2;
    const qint64 length = range.length.value / 2;
    if (location < 0 || length < 0 || location + length > m_stringView->length())
        return std::nullopt;
    return m_stringView->substring({location, length});
}

QString TreeSitterLanguageLayer::text() const {
    QStringList children;
    for (const auto& [id, child] : m_childLanguageLayers)
        children.append(QStringLiteral("%1: %2").arg(address(id), child->text()));
    const QString childText =
        children.isEmpty() ? QStringLiteral("[:]") : QLatin1Char('[') + children.join(QStringLiteral(", ")) + ']';
    return QStringLiteral("[TreeSitterLanguageLayer node=%1 childLanguageLayers=%2]")
        .arg(m_tree ? m_tree->rootNode().text() : QString(), childText);
}

} // namespace Scrivel
