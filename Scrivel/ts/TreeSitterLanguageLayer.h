// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scrivel/ByteCount.h"
#include "scrivel/LineManager.h"
#include "scrivel/StringView.h"
#include "scrivel/ts/TreeSitterLanguage.h"
#include "scrivel/ts/TreeSitterLanguageProvider.h"
#include "scrivel/ts/TreeSitterParser.h"
#include "scrivel/ts/TreeSitterQuery.h"
#include "scrivel/ts/TreeSitterTree.h"

#include <QList>
#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <utility>

// The syntax trees of a text: a root layer in the text's own language over
// the whole text, and below it one child layer per injection (a language
// embedded in a string, template or comment) that the language provider
// knows, parsed over the injection's range only. All layers of a text share
// its parser, string view and line manager; the parser is reconfigured before
// each layer parses. The lines a reparse reports are found from the byte
// offsets of the changed ranges through the line manager, never from the
// library's rows: the library counts only line feeds, the line manager also
// lone CRs and the Unicode separators.
namespace Scrivel {

// One injection found in a tree.
struct TreeSitterInjectedLanguage {
    // The identity of the captured node; never null.
    const void* id = nullptr;
    QString languageName;
    TreeSitterTextRange textRange;

    friend bool operator==(const TreeSitterInjectedLanguage&, const TreeSitterInjectedLanguage&) = default;
    QString text() const;
};

class TreeSitterInjectedLanguageMapperDelegate {
public:
    virtual ~TreeSitterInjectedLanguageMapperDelegate() = default;
    // The text of the bytes; nothing when they reach past the end of the text.
    virtual std::optional<QString> textInByteRange(ByteRange range) const = 0;
};

// Turns the captures of one run of an injections query into injections: a
// language capture names the language of the content capture after it; a
// content capture without one is named by its pattern's
// "injection.language" property, else by its own capture name.
class TreeSitterInjectedLanguageMapper {
public:
    explicit TreeSitterInjectedLanguageMapper(QList<TreeSitterCapture> captures) : m_captures(std::move(captures)) {}

    std::weak_ptr<const TreeSitterInjectedLanguageMapperDelegate> delegate;

    // In capture order.
    QList<TreeSitterInjectedLanguage> injectedLanguages();

private:
    QList<TreeSitterCapture> m_captures;
    std::optional<QString> m_languageNamePendingContent;
};

// Layers are always shared (make one with create) so that children can refer
// back to their parent weakly. Not thread-safe: captures may be read from
// another thread only while no parse or edit runs on the same layers.
class TreeSitterLanguageLayer : public TreeSitterInjectedLanguageMapperDelegate,
                                public std::enable_shared_from_this<TreeSitterLanguageLayer> {
    struct Key {};

public:
    using ChildLayers = std::map<const void*, std::shared_ptr<TreeSitterLanguageLayer>>;

    // No tree, no children, no parent.
    static std::shared_ptr<TreeSitterLanguageLayer> create(std::shared_ptr<const TreeSitterInternalLanguage> language,
                                                           std::shared_ptr<TreeSitterLanguageProvider> languageProvider,
                                                           std::shared_ptr<TreeSitterParser> parser,
                                                           StringViewRef stringView,
                                                           std::shared_ptr<LineManager> lineManager);
    TreeSitterLanguageLayer(Key, std::shared_ptr<const TreeSitterInternalLanguage> language,
                            std::shared_ptr<TreeSitterLanguageProvider> languageProvider,
                            std::shared_ptr<TreeSitterParser> parser, StringViewRef stringView,
                            std::shared_ptr<LineManager> lineManager);
    TreeSitterLanguageLayer(const TreeSitterLanguageLayer&) = delete;
    TreeSitterLanguageLayer& operator=(const TreeSitterLanguageLayer&) = delete;

    const std::shared_ptr<const TreeSitterInternalLanguage>& language() const { return m_language; }
    // None before the first parse, after parsing an empty text, and when the
    // parser has no usable grammar.
    const TreeSitterTree* tree() const { return m_tree.get(); }
    const ChildLayers& childLanguageLayers() const { return m_childLanguageLayers; }
    std::shared_ptr<TreeSitterLanguageLayer> parentLanguageLayer() const { return m_parentLanguageLayer.lock(); }
    const std::shared_ptr<TreeSitterLanguageProvider>& languageProvider() const { return m_languageProvider; }

    // From scratch over the whole text, which must be the document's; every
    // child is dropped and made anew. The ranges restrict a child layer only.
    void parseFully(const QString& text, const QList<TreeSitterTextRange>& includedRanges);
    void parseFully(const QString& text) { parseFully(text, ownRange()); }
    // After an edit, reading the text through the parser's delegate; answers
    // the lines whose syntax changed here and in every descendant.
    LineChangeSet reparse(const TreeSitterInputEdit& edit, const QList<TreeSitterTextRange>& includedRanges);
    LineChangeSet reparse(const TreeSitterInputEdit& edit) { return reparse(edit, ownRange()); }
    // Forgets the tree and every child: the text goes unparsed until the next full parse.
    void dropTree() {
        m_tree.reset();
        m_childLanguageLayers.clear();
    }

    // This layer's captures first, then its descendants'; callers sort them.
    QList<TreeSitterCapture> highlightCaptures(ByteRange range) const;

    // The layers' trees as copies another thread may query while this text
    // goes on being edited and parsed, with their languages.
    struct Snapshot {
        std::shared_ptr<TSTree> tree;
        std::shared_ptr<const TreeSitterInternalLanguage> language;
        QList<Snapshot> children;
        // As highlightCaptures, over the copies and the text they were parsed from.
        QList<TreeSitterCapture> highlightCaptures(ByteRange range, const StringView& text) const;
    };
    Snapshot snapshot() const;
    // The layer whose node at the position is the shortest; on a tie the
    // outer layer's node. None outside the text or without a tree.
    std::optional<std::pair<std::shared_ptr<TreeSitterLanguageLayer>, TreeSitterNode>>
    deepestLayerAndNode(LinePosition position);

    std::optional<QString> textInByteRange(ByteRange range) const override;
    QString text() const;

private:
    QList<TreeSitterTextRange> ownRange() const;
    void prepareParser(const QList<TreeSitterTextRange>& includedRanges);
    QList<TreeSitterInjectedLanguage> injectedLanguages() const;
    std::shared_ptr<TreeSitterLanguageLayer> childLayer(const TreeSitterInjectedLanguage& injected);
    LineChangeSet updateChildLayers(const TreeSitterInputEdit& edit);
    void markChangedLines(const TreeSitterTextRange& range, LineChangeSet& changes) const;
    std::optional<std::pair<std::shared_ptr<TreeSitterLanguageLayer>, TreeSitterNode>>
    deepestLayerAndNode(ByteCount byte);

    std::shared_ptr<const TreeSitterInternalLanguage> m_language;
    std::unique_ptr<TreeSitterTree> m_tree;
    std::shared_ptr<LineManager> m_lineManager;
    std::shared_ptr<TreeSitterParser> m_parser;
    StringViewRef m_stringView;
    ChildLayers m_childLanguageLayers;
    std::weak_ptr<TreeSitterLanguageLayer> m_parentLanguageLayer;
    std::shared_ptr<TreeSitterLanguageProvider> m_languageProvider;
};

} // namespace Scrivel
