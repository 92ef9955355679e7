// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/LiveLines.h"

#include "platform/settings/SettingsStore.h"
#include "recording/LiveKit.h"
#include "settings/SettingsKeys_Live.h"
#include "shared/LogMan.h"

#include <algorithm>
#include <vector>

namespace LiveLines {

namespace {

// Holds the line choice, text comparison and early cutting that live engines rely on. Lines of
// both sources share one list, and a result goes to the last line of its own source while that is
// open, else to a new one. HypothesisLines compares each hypothesis with the one before to decide
// between replacing and closing. For system recognizer results, appleResultPieces picks between
// CjkBuffers, which remembers how far each text was already cut, and passing the result on as one
// piece.
std::optional<qsizetype> lastOfSource(const Lines& lines, bool isMic) {
    for (qsizetype i = lines.size() - 1; i >= 0; --i)
        if (lines[i].isMic() == isMic)
            return i;
    return std::nullopt;
}

// Numbers run on from the last line of either source, starting at 0, so the list must stay in
// number order. The returned value is the position in the list, not the number.
qsizetype appendLine(Lines& lines, bool isMic) {
    const qint64 oid = lines.isEmpty() ? 0 : lines.last().oid() + 1;
    lines.append(TranscriptAppMic(oid, isMic));
    return lines.size() - 1;
}

// Shortens a text for the log: up to 30 characters appear whole, 31 or more as the first 30 and
// "...".
QString shownText(const QString& text) {
    const QStringList chars = LiveKit::characters(text);
    return chars.size() < 31 ? text : chars.mid(0, 30).join(QString()) + QStringLiteral("...");
}

QSet<QString> setOf(std::initializer_list<char32_t> codes) {
    QSet<QString> set;
    for (char32_t code : codes)
        set.insert(QString::fromUcs4(&code, 1));
    return set;
}

// The characters after which a text is cut. Punctuation is also stripped from the end of a piece,
// while particles stay, being part of the words.
struct SplitProfile {
    QSet<QString> punctuation;
    QSet<QString> particles;
};

const SplitProfile& profileOf(const QString& language) {
    static const SplitProfile chinese{
        setOf({U'\u3002', U'\uFF1F', U'\uFF01', U'\uFF0C', U'\u2026'}),
        setOf({U'\u5462', U'\u561B', U'\u5427', U'\u554A', U'\u5440', U'\u5566', U'\u5417', U'\u54E6'})};
    static const SplitProfile japanese{
        setOf({U'\u3002', U'\uFF1F', U'\uFF01', U'\u3001', U'\uFF0C', U'\uFF0E', U'!', U'?', U'\u301C'}),
        setOf({U'\u306D', U'\u3088', U'\u306A', U'\u308F', U'\u3055'})};
    static const SplitProfile korean{setOf({U'\u3002', U'\uFF1F', U'\uFF01', U'\uFF0C', U'.', U'?', U'!', U'\u2026'}),
                                     setOf({U'\uC694', U'\uC8E0'})};
    const QString lower = language.toLower();
    if (lower.startsWith(QStringLiteral("ja")))
        return japanese;
    if (lower.startsWith(QStringLiteral("ko")))
        return korean;
    // Any language other than Japanese or Korean is cut by the Chinese rules.
    return chinese;
}

} // namespace

qsizetype pickTranscriptLine(Lines& lines, bool isMic) {
    if (lines.isEmpty())
        return appendLine(lines, isMic);
    // Only the source's last line can be reused; an earlier one is not looked at, even if it is
    // still open.
    if (const auto last = lastOfSource(lines, isMic); last && !lines[*last].isFinal)
        return *last;
    return appendLine(lines, isMic);
}

qsizetype currentTranscriptLine(Lines& lines, std::optional<QString>& currentOutputLanguage, bool isMic,
                                const QString& language) {
    if (lines.isEmpty()) {
        currentOutputLanguage = language;
        return appendLine(lines, isMic);
    }
    const auto last = lastOfSource(lines, isMic);
    // An open line without text is not closed but reused for the new language. The caller's one
    // language value serves both sources, so a result of the other source in another language also
    // counts as a change.
    if (currentOutputLanguage && *currentOutputLanguage != language && last && !lines[*last].isFinal &&
        !lines[*last].text.isEmpty()) {
        TranscriptAppMic& line = lines[*last];
        line.isFinal = true;
        LogMan::app().trace(
            QStringLiteral("live language %1 -> %2 (%3), line %4 closed: \"%5\"")
                .arg(*currentOutputLanguage, language, isMic ? QStringLiteral("microphone") : QStringLiteral("app"))
                .arg(line.oid())
                .arg(shownText(line.text)));
    }
    currentOutputLanguage = language;
    // Reads isFinal afresh: a line closed just above fails this test, and a new one is appended.
    if (last && !lines[*last].isFinal)
        return *last;
    return appendLine(lines, isMic);
}

double liveTextSimilarity(const QString& a, const QString& b) {
    if (a.isEmpty() || b.isEmpty())
        return 0;
    if (a == b)
        return 1;
    const QStringList x = LiveKit::characters(a);
    const QStringList y = LiveKit::characters(b);
    // Edit distance with a single row: before step i, row[j] is the distance between the first i -
    // 1 characters of a and the first j of b.
    std::vector<qsizetype> row(size_t(y.size()) + 1);
    for (qsizetype j = 0; j <= y.size(); ++j)
        row[size_t(j)] = j;
    for (qsizetype i = 1; i <= x.size(); ++i) {
        qsizetype diagonal = row[0];
        row[0] = i;
        for (qsizetype j = 1; j <= y.size(); ++j) {
            const qsizetype above = row[size_t(j)];
            // The cheapest of dropping a character of a, adding one of b, or going on from the
            // diagonal, which costs nothing when the characters match.
            row[size_t(j)] = std::min({above + 1, row[size_t(j - 1)] + 1, diagonal + (x[i - 1] == y[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    const double d = double(row[size_t(y.size())]);
    const double m = double(std::max(x.size(), y.size()));
    // The weight grows from 0.5 to 1 at 40 characters. Ten characters cut to seven give 0.625 *
    // 0.7 = 0.4375, while 40 cut to 28 give 0.7.
    const double result = (std::min(m / 40.0, 1.0) * 0.5 + 0.5) * (1.0 - d / m);
    return std::clamp(result, 0.0, 1.0);
}

QList<HypothesisLines::Write> HypothesisLines::next(const QString& hypothesis,
                                                   const std::optional<AudioTimeRange>& heard) {
    if (hypothesis.isEmpty())
        return {};
    const QString cleaned = LiveKit::splitSentences(hypothesis, QStringLiteral("\n"));
    if (cleaned == m_lastText) {
        // Nothing new to show, but the line closes with where it was last heard.
        if (heard)
            m_lastHeard = heard;
        return {};
    }
    QList<Write> writes;
    // Longer or similar text is taken as the same line going on. "okay" after "the meeting starts
    // at nine" scores at most about 0.13, so the old line is closed. A hypothesis of spaces alone
    // cleans to an empty text, scores 0 and closes it too.
    if (LiveKit::characters(cleaned).size() < LiveKit::characters(m_lastText).size() &&
        liveTextSimilarity(cleaned, m_lastText) < 0.5)
        writes.append({m_lastText, true, m_lastHeard});
    // Must follow the closing write, so that the old line is final before the new text looks for
    // an open one.
    writes.append({cleaned, false, heard});
    m_lastText = cleaned;
    m_lastHeard = heard;
    return writes;
}

bool CjkBuffers::isEnabled(const QString& language) {
    const QString lower = language.toLower();
    if (lower.startsWith(QStringLiteral("en")) || lower.startsWith(QStringLiteral("de")))
        return false;
    if (lower.startsWith(QStringLiteral("zh")))
        return SettingsStore::read(SettingsKey::apple_zh_morebreaks);
    if (lower.startsWith(QStringLiteral("ko")))
        return SettingsStore::read(SettingsKey::apple_ko_morebreaks);
    if (lower.startsWith(QStringLiteral("ja")))
        return SettingsStore::read(SettingsKey::apple_ja_morebreaks);
    return false;
}

QString CjkBuffers::stripTrailingPunctuation(const QString& text, const QSet<QString>& punctuation) {
    QStringList chars = LiveKit::characters(text);
    while (!chars.isEmpty() && punctuation.contains(chars.last()))
        chars.removeLast();
    return chars.join(QString()).trimmed();
}

std::optional<CjkBuffers::State> CjkBuffers::state(const QString& language, bool isMic) const {
    const auto it = m_states.constFind({language, isMic});
    if (it == m_states.constEnd())
        return std::nullopt;
    return *it;
}

// Each result holds the whole text so far, and only what lies past the last cut is examined. A
// Chinese text of two characters, a comma and two more gives the first two as a final piece, the
// last two as a partial one, and an offset of 3 for the next call.
QList<SegmentedTranscriptionOutput> CjkBuffers::segment(const QString& text, bool isFinal, bool isMic,
                                                        const QString& language) {
    const SplitProfile& profile = profileOf(language);
    State state = m_states.value({language, isMic});
    const QStringList chars = LiveKit::characters(text);
    const qsizetype n = chars.size();
    qsizetype offset = state.lastSplitOffset;
    if (n < LiveKit::characters(state.currentText).size())
        offset = std::min(n, state.lastSplitOffset);
    // A revised result may be shorter than the last; the offset must not point past its end.
    // Pieces already put out are not taken back.
    offset = std::min(offset, n);

    QList<std::pair<qsizetype, qsizetype>> cuts;
    for (qsizetype i = offset; i < n; ++i) {
        if (profile.punctuation.contains(chars[i]) || profile.particles.contains(chars[i])) {
            cuts.append({offset, i + 1});
            offset = i + 1;
        }
    }
    // A final result leaves no open tail: the rest becomes a cut of its own, even without a mark.
    if (isFinal && offset < n) {
        cuts.append({offset, n});
        offset = n;
    }
    QList<SegmentedTranscriptionOutput> outputs;
    for (const auto& [from, to] : cuts) {
        const QString piece =
            stripTrailingPunctuation(chars.mid(from, to - from).join(QString()).trimmed(), profile.punctuation);
        // After a text shrinks and grows again, the same stretch can be cut twice; the history
        // keeps that piece from being written again.
        if (piece.isEmpty() || state.committedHistory.contains(piece))
            continue;
        outputs.append({piece, true});
        state.committedHistory.append(piece);
        while (state.committedHistory.size() > kHistory)
            state.committedHistory.removeFirst();
    }
    const QString tail = stripTrailingPunctuation(chars.mid(offset).join(QString()), profile.punctuation);
    if (!tail.isEmpty())
        outputs.append({tail, false});
    // The next result after a final one starts a new text, so the offset returns to 0. The history
    // stays until the buffers are cleared.
    if (tail.isEmpty() && isFinal) {
        state.currentText.clear();
        state.lastSplitOffset = 0;
    } else {
        state.currentText = text;
        state.lastSplitOffset = offset;
    }
    m_states.insert({language, isMic}, state);
    return outputs;
}

QList<SegmentedTranscriptionOutput> appleResultPieces(CjkBuffers& buffers, std::optional<QString>& latestUsingLang,
                                                      const QString& text, bool isFinal, bool isMic,
                                                      const QString& language) {
    // Offsets count characters of a text in the former language and mean nothing for the new one.
    // Clearing empties the buffers of both sources.
    if (!latestUsingLang || *latestUsingLang != language) {
        buffers.clear();
        latestUsingLang = language;
    }
    if (CjkBuffers::isEnabled(language))
        return buffers.segment(text, isFinal, isMic, language);
    const QString lower = language.toLower();
    const bool cjk = lower.startsWith(QStringLiteral("zh")) || lower.startsWith(QStringLiteral("ko")) ||
                     lower.startsWith(QStringLiteral("ja"));
    // Without buffering there is exactly one piece, final or not as the result itself. Chinese,
    // Japanese and Korean get their sentences on separate lines within it; other languages pass
    // unchanged.
    return {{cjk ? LiveKit::splitSentences(text, QStringLiteral("\n")) : text, isFinal}};
}

} // namespace LiveLines
