// SPDX-License-Identifier: GPL-3.0-or-later
#include "scrivel/ts/TreeSitterParser.h"
#include "scrivel/ts/TreeSitterWarnings.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace Scrivel {

namespace {

// The library counts bytes in 32 bits.
constexpr qint64 maxTreeSitterBytes = std::numeric_limits<quint32>::max();

std::unique_ptr<TreeSitterTree> wrapTree(TSTree* tree) {
    if (!tree)
        return nullptr;
    return std::make_unique<TreeSitterTree>(tree);
}

} // namespace

std::optional<TreeSitterTextProviderResult> TreeSitterStringViewDelegate::bytesAt(const TreeSitterParser&,
                                                                                  ByteCount byteIndex) {
    const QString& text = m_stringView->string();
    const qint64 unit = byteIndex.value / 2;
    if (byteIndex.value < 0 || unit >= text.size())
        return std::nullopt;
    // The rest of the text at once; the string's terminating zero covers the
    // library's read past a lead surrogate at its end.
    const qint64 bytes = std::min(ByteCount::ofUtf16(text.size() - unit).value, maxTreeSitterBytes & ~qint64(1));
    return TreeSitterTextProviderResult{reinterpret_cast<const char*>(text.utf16() + unit), quint32(bytes), true};
}

std::optional<TreeSitterTextProviderResult> utf16Chunk(const QString& text, ByteCount byteIndex, qint64 maxBytes) {
    const qint64 unit = byteIndex.value / 2;
    if (byteIndex.value < 0 || unit >= text.size() || maxBytes < 4)
        return std::nullopt;
    qint64 units = std::min<qint64>(text.size() - unit, std::min(maxBytes, maxTreeSitterBytes) / 2);
    // The library decodes a surrogate pair only within one chunk, so a pair
    // is never split; and it reads one unit past a lead surrogate at a
    // chunk's end, so a zero unit follows every chunk.
    if (units > 1 && unit + units < text.size() && text.at(unit + units - 1).isHighSurrogate())
        --units;
    const size_t bytes = size_t(units) * 2;
    auto* chunk = static_cast<char16_t*>(std::malloc(bytes + 2));
    if (!chunk)
        return std::nullopt;
    std::memcpy(chunk, text.utf16() + unit, bytes);
    chunk[units] = 0;
    return TreeSitterTextProviderResult{reinterpret_cast<const char*>(chunk), quint32(bytes), false};
}

TSInput TreeSitterTextInput::rawInput() {
    return {this, &TreeSitterTextInput::read, TSInputEncodingUTF16};
}

void TreeSitterTextInput::deallocate() {
    for (void* pointer : m_bytePointers)
        std::free(pointer);
    m_bytePointers.clear();
}

const char* TreeSitterTextInput::read(void* payload, uint32_t byteIndex, TSPoint point, uint32_t* bytesRead) {
    Q_ASSERT(payload);
    auto* input = static_cast<TreeSitterTextInput*>(payload);
    const std::optional<TreeSitterTextProviderResult> chunk = input->m_callback(byteIndex, point);
    // An empty chunk would read as the end of the text anyway; an odd length
    // would split a code unit, so the last byte is left for the next read.
    if (!chunk || !chunk->bytes || chunk->length < 2) {
        if (chunk && chunk->bytes && !chunk->borrowed)
            std::free(const_cast<char*>(chunk->bytes));
        if (bytesRead)
            *bytesRead = 0;
        return nullptr;
    }
    if (!chunk->borrowed)
        input->m_bytePointers.push_back(const_cast<char*>(chunk->bytes));
    if (bytesRead)
        *bytesRead = chunk->length & ~quint32(1);
    return chunk->bytes;
}

TreeSitterParser::TreeSitterParser() : m_pointer(ts_parser_new()) {
    if (!m_pointer)
        qFatal("Cannot create a tree-sitter parser.");
}

TreeSitterParser::~TreeSitterParser() {
    ts_parser_delete(m_pointer);
}

bool TreeSitterParser::setLanguage(const TSLanguage* language) {
    m_language = language;
    const bool accepted = ts_parser_set_language(m_pointer, language);
    if (!accepted && language) {
        const quintptr address = quintptr(language);
        treeSitterWarnOnce(QStringLiteral("grammar %1").arg(address, 0, 16),
                           QStringLiteral("tree-sitter refuses a grammar of ABI %1 (it loads %2 to %3); texts in "
                                          "that language are not parsed.")
                               .arg(ts_language_version(language))
                               .arg(TREE_SITTER_MIN_COMPATIBLE_LANGUAGE_VERSION)
                               .arg(TREE_SITTER_LANGUAGE_VERSION));
    }
    return accepted;
}

std::unique_ptr<TreeSitterTree> TreeSitterParser::parse(const QString& text) {
    if (text.isEmpty())
        return nullptr;
    const qint64 bytes = ByteCount::ofUtf16(text.size()).value;
    if (bytes > maxTreeSitterBytes) {
        treeSitterWarnOnce(
            QStringLiteral("text too long"),
            QStringLiteral("A text of %1 bytes is too long for tree-sitter; it is not parsed.").arg(bytes));
        return nullptr;
    }
    // The string is UTF-16 in host order already, which is what the library
    // reads; its terminating zero covers the library's read past a lead
    // surrogate at the very end.
    return wrapTree(ts_parser_parse_string_encoding(m_pointer, nullptr, reinterpret_cast<const char*>(text.utf16()),
                                                    quint32(bytes), TSInputEncodingUTF16));
}

std::unique_ptr<TreeSitterTree> TreeSitterParser::parse(const TreeSitterTree* oldTree) {
    // Taken anew for every chunk: a delegate that goes away mid-parse ends the text there.
    TreeSitterTextInput input([this](quint32 byteIndex, TSPoint) -> std::optional<TreeSitterTextProviderResult> {
        const std::shared_ptr<TreeSitterParserDelegate> owner = delegate.lock();
        if (!owner)
            return std::nullopt;
        return owner->bytesAt(*this, ByteCount(byteIndex));
    });
    TSTree* tree = ts_parser_parse(m_pointer, oldTree ? oldTree->pointer() : nullptr, input.rawInput());
    input.deallocate();
    return wrapTree(tree);
}

bool TreeSitterParser::setIncludedRanges(const QList<TreeSitterTextRange>& ranges) {
    if (ranges.size() > qsizetype(std::numeric_limits<quint32>::max()))
        return false;
    std::vector<TSRange> raw;
    raw.reserve(size_t(ranges.size()));
    for (const TreeSitterTextRange& range : ranges)
        raw.push_back(range.rawValue);
    return ts_parser_set_included_ranges(m_pointer, raw.data(), quint32(raw.size()));
}

void TreeSitterParser::removeAllIncludedRanges() {
    ts_parser_set_included_ranges(m_pointer, nullptr, 0);
}

} // namespace Scrivel
