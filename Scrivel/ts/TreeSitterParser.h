// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scrivel/ByteCount.h"
#include "scrivel/StringView.h"
#include "scrivel/ts/TreeSitterTree.h"

#include <QList>
#include <QString>

#include <tree_sitter/api.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The parser over the library: a whole text parsed from scratch, or an edited
// text re-parsed against its old tree with the text read in chunks from a
// delegate. Everything runs synchronously on the calling thread; a parser and
// its trees must not be used from two threads at once.
namespace Scrivel {

class TreeSitterParser;

// One chunk of the UTF-16 text (host byte order). A chunk the provider
// allocated with malloc belongs to the parse from the moment it is returned
// and is freed when the parse returns; a borrowed chunk points into a text the
// provider keeps unchanged until then.
struct TreeSitterTextProviderResult {
    const char* bytes = nullptr;
    quint32 length = 0;
    bool borrowed = false;
};

class TreeSitterParserDelegate {
public:
    virtual ~TreeSitterParserDelegate() = default;
    // The text from the byte index on; nothing at or past its end.
    virtual std::optional<TreeSitterTextProviderResult> bytesAt(const TreeSitterParser& parser,
                                                                ByteCount byteIndex) = 0;
};

// Hands the text of a string view to the parser straight from the string,
// without copying: the rest of the text from the byte index on.
class TreeSitterStringViewDelegate : public TreeSitterParserDelegate {
public:
    explicit TreeSitterStringViewDelegate(StringViewRef stringView) : m_stringView(std::move(stringView)) {}
    std::optional<TreeSitterTextProviderResult> bytesAt(const TreeSitterParser& parser, ByteCount byteIndex) override;

private:
    StringViewRef m_stringView;
};

// A copy of at most maxBytes of the text from the UTF-16 unit that holds the
// byte index on, allocated with malloc; it never ends inside a surrogate
// pair. Nothing for a negative index or one at or past the end.
std::optional<TreeSitterTextProviderResult> utf16Chunk(const QString& text, ByteCount byteIndex,
                                                       qint64 maxBytes = 4096);

// The input of one incremental parse. It remembers every chunk it handed to
// the library and frees the owned ones together when the parse is over: the
// library may still read a chunk after asking for the next one.
class TreeSitterTextInput {
public:
    using Callback = std::function<std::optional<TreeSitterTextProviderResult>(quint32 byteIndex, TSPoint point)>;

    explicit TreeSitterTextInput(Callback callback) : m_callback(std::move(callback)) {}
    ~TreeSitterTextInput() { deallocate(); }
    TreeSitterTextInput(const TreeSitterTextInput&) = delete;
    TreeSitterTextInput& operator=(const TreeSitterTextInput&) = delete;

    TSInput rawInput();
    void deallocate();
    qsizetype chunkCount() const { return qsizetype(m_bytePointers.size()); }

    // The library's read function; the payload is the text input.
    static const char* read(void* payload, uint32_t byteIndex, TSPoint point, uint32_t* bytesRead);

private:
    Callback m_callback;
    std::vector<void*> m_bytePointers;
};

class TreeSitterParser {
public:
    TreeSitterParser();
    ~TreeSitterParser();
    TreeSitterParser(const TreeSitterParser&) = delete;
    TreeSitterParser& operator=(const TreeSitterParser&) = delete;

    TSParser* pointer() const { return m_pointer; }
    TSInputEncoding encoding() const { return TSInputEncodingUTF16; }

    std::weak_ptr<TreeSitterParserDelegate> delegate;

    const TSLanguage* language() const { return m_language; }
    // A grammar the library refuses (one built for another ABI) is kept all
    // the same; parses then give no tree and the refusal is logged once.
    // Answers whether the library took it.
    bool setLanguage(const TSLanguage* language);

    // From scratch, reading the text straight from the string. An empty text
    // gives no tree, as does a parser without a usable grammar.
    std::unique_ptr<TreeSitterTree> parse(const QString& text);
    // Through the delegate; the old tree must have been told about every edit
    // since it was parsed.
    std::unique_ptr<TreeSitterTree> parse(const TreeSitterTree* oldTree);

    bool setIncludedRanges(const QList<TreeSitterTextRange>& ranges);
    void removeAllIncludedRanges();

private:
    TSParser* m_pointer;
    const TSLanguage* m_language = nullptr;
};

} // namespace Scrivel
