// SPDX-License-Identifier: GPL-3.0-or-later
#include "recognizers/SentenceGrouping.h"

#include "shared/LogMan.h"

#include <QRegularExpression>

#include <utility>

namespace SentenceGrouping {

namespace {

const QStringList& sentenceEndMarks() {
    static const QStringList marks{QStringLiteral("."),  QStringLiteral("!"),  QStringLiteral("?"),
                                   QStringLiteral("。"), QStringLiteral("！"), QStringLiteral("？")};
    return marks;
}

// b − a in seconds, exact for times of any timescales.
double secondsBetween(const MediaTime& a, const MediaTime& b) {
    // Without two usable timescales the cross-multiplication below would divide by zero or flip
    // its sign, so the times' own seconds are subtracted instead.
    if (a.timescale <= 0 || b.timescale <= 0)
        return b.seconds() - a.seconds();
    // Both times go over a common denominator before subtracting: from 1230/1000 to 2/1 is (2 ×
    // 1000 − 1230 × 1) / 1000 = 0.77 s.
    const long double num = (long double)b.value * a.timescale - (long double)a.value * b.timescale;
    return double(num / ((long double)a.timescale * b.timescale));
}

// Needs at least one piece, so callers test for an empty list first or have just appended. Pauses
// between the pieces count towards the length.
double span(const QList<TranscriptSegment>& current) {
    return secondsBetween(current.first().startTime, current.last().endTime);
}

// The last piece has no pause rather than a pause of 0, so no pause rule can close a sentence
// there; mergeWordsIntoSentences closes it by index. Overlapping pieces give a negative value.
std::optional<double> pauseAfter(const QList<TranscriptSegment>& words, qsizetype index) {
    if (index < 0 || index + 1 >= words.size())
        return std::nullopt;
    return secondsBetween(words.at(index).endTime, words.at(index + 1).startTime);
}

bool endsWithAny(const QString& text, const QStringList& marks) {
    for (const QString& mark : marks)
        if (text.endsWith(mark))
            return true;
    return false;
}

QString removeOneTrailing(const QString& text, const QStringList& marks) {
    QString result = text;
    for (const QString& mark : marks) {
        if (result.endsWith(mark)) {
            result.chop(mark.size());
            // One mark at most goes: "好.。" becomes "好.", and without the break the next mark in
            // the list would be taken too.
            break;
        }
    }
    return result.trimmed();
}

// True for empty or blank text as well, which lets mergeWordsIntoSentences drop sentences that
// cleaning has emptied.
bool onlyPunctuation(const QString& text) {
    for (const QChar c : text.trimmed())
        if (!c.isPunct())
            return false;
    return true;
}

// Recognizers without punctuation: a pause closes the sentence, and a long
// sentence closes at a shorter one.
bool pauseBreak(const QList<TranscriptSegment>& current, const QList<TranscriptSegment>& words, qsizetype index,
                const SentenceOptions& options) {
    if (!options.pauseBreakSeconds)
        return false;
    const auto pause = pauseAfter(words, index);
    if (!pause)
        return false;
    // With a limit of 0.6 s, a pause of 0.3 s closes a sentence spanning 9 s but leaves one of 5 s
    // open.
    return *pause >= *options.pauseBreakSeconds || (span(current) >= 8.0 && *pause >= 0.2);
}

} // namespace

// Cuts at the first underscore or hyphen, so "zh-Hans_CN" gives "zh"; an identifier with neither
// comes back whole, in lower case.
QString languageCode(const QString& localeId) {
    const QString code = localeId.section(QRegularExpression(QStringLiteral("[_-]")), 0, 0).toLower();
    return code;
}

bool isCJKLocale(const QString& localeId) {
    const QString code = languageCode(localeId);
    return code == QLatin1String("zh") || code == QLatin1String("ja") || code == QLatin1String("ko");
}

bool isSentenceEnd(const QString& text) {
    const QString t = text.trimmed();
    if (endsWithAny(t, sentenceEndMarks()))
        return true;
    // A mark inside the piece counts too when text follows it, as in "好。我". Pieces are never split
    // here, so the words after the mark stay in the sentence it closes.
    for (const QString& mark : sentenceEndMarks()) {
        const qsizetype at = t.indexOf(mark);
        if (at >= 0 && !t.mid(at + mark.size()).trimmed().isEmpty())
            return true;
    }
    return false;
}

bool isCJKBreakPunctuation(const QString& text) {
    static const QStringList marks{QStringLiteral("，"), QStringLiteral("；"), QStringLiteral(","),
                                   QStringLiteral(";")};
    return endsWithAny(text.trimmed(), marks);
}

// Three bands of length: from 2.5 s a comma always breaks, from 2.0 s only with a pause of at
// least 0.05 s after it, and below that not at all. A comma at 2.2 s followed by 0.1 s of quiet
// breaks; at 1.9 s it does not.
bool shouldBreakAtComma(const QList<TranscriptSegment>& current, const QList<TranscriptSegment>& words,
                        qsizetype index) {
    if (current.isEmpty() || index < 0 || index >= words.size())
        return false;
    const double length = span(current);
    if (length >= 2.5)
        return true;
    const auto pause = pauseAfter(words, index);
    if (length < 2.0 || !pause)
        return false;
    return *pause >= 0.05;
}

// Length alone never forces a break: a sentence past 8 s keeps growing until a piece is followed
// by at least 0.2 s of quiet, so words spoken without a gap are not cut apart.
bool shouldForceBreak(const QList<TranscriptSegment>& current, const QList<TranscriptSegment>& words, qsizetype index) {
    if (current.isEmpty() || index < 0 || index >= words.size())
        return false;
    const auto pause = pauseAfter(words, index);
    if (span(current) < 8.0 || !pause)
        return false;
    return *pause >= 0.2;
}

bool hasVeryLongPause(const QList<TranscriptSegment>& words, qsizetype index) {
    const auto pause = pauseAfter(words, index);
    return pause && *pause >= 2.0;
}

QString cleanSentenceText(const QString& text) {
    QString t = text;
    // These replacements look for escapes spelled out in the text, a backslash and a letter or
    // sign, not for real control characters.
    t.replace(QStringLiteral("\\'"), QStringLiteral("'"));
    t.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
    t.replace(QStringLiteral("\\n"), QStringLiteral(" "));
    t.replace(QStringLiteral("\\t"), QStringLiteral(" "));
    t.replace(QStringLiteral("\\r"), QStringLiteral(" "));
    // Runs of blanks are collapsed last because the replacements above add blanks of their own
    // next to existing ones.
    static const QRegularExpression blanks(QStringLiteral(" +"));
    t.replace(blanks, QStringLiteral(" "));
    return t.trimmed();
}

QString removeTrailingBreakPunctuation(const QString& text) {
    static const QStringList marks{QStringLiteral("，"), QStringLiteral("、"), QStringLiteral("；"),
                                   QStringLiteral("：")};
    return removeOneTrailing(text, marks);
}

QString removeTrailingSentenceEnd(const QString& text) {
    static const QStringList marks{QStringLiteral("。"), QStringLiteral(".")};
    return removeOneTrailing(text, marks);
}

QList<TranscriptSegment> applyChinesePunctuation(const QList<TranscriptSegment>& pieces, const QString& localeId,
                                                 bool moreBreaks) {
    if (pieces.isEmpty())
        return {};
    // The locale is reduced to its language code first, so every regional form of "zh" passes;
    // Japanese and Korean pieces return untouched although isCJKLocale accepts them.
    if (languageCode(localeId) != QLatin1String("zh"))
        return pieces;
    const auto preprocessor = TextPreprocessorFactory::preprocessor(QStringLiteral("zh"));
    if (!preprocessor)
        return pieces;
    std::vector<TextSegment> in;
    in.reserve(size_t(pieces.size()));
    for (const TranscriptSegment& piece : pieces)
        in.push_back(TextSegment{QUuid::createUuid(), piece.startTime, piece.endTime, piece.text});
    QList<TranscriptSegment> out;
    // The result may be cut differently from the input, so the pieces get new ids and nothing can
    // be matched to the originals by id.
    for (const TextSegment& segment : preprocessor->process(in, moreBreaks))
        out.append(TranscriptSegment{QUuid::createUuid(), segment.startTime, segment.endTime, segment.text});
    return out;
}

std::optional<TranscriptSegment> makeSentence(const QList<TranscriptSegment>& pieces, const QString& localeId,
                                              bool breakingAtComma, const SentenceOptions& options) {
    if (pieces.isEmpty())
        return std::nullopt;
    QString raw;
    // Joined without a separator because each piece carries its own leading blank; adding one
    // would put gaps between Chinese characters.
    for (const TranscriptSegment& piece : pieces)
        raw += piece.text;
    QString text = cleanSentenceText(raw);
    if (isCJKLocale(localeId)) {
        // The comma-like mark goes before the full stop, so "好。，" at a break loses both and
        // becomes "好"; in the other order the full stop would be left.
        if (breakingAtComma && options.removeTrailingBreakPunctuation)
            text = removeTrailingBreakPunctuation(text);
        if (options.removeTrailingSentenceEnd)
            text = removeTrailingSentenceEnd(text);
    }
    return TranscriptSegment{QUuid::createUuid(), pieces.first().startTime, pieces.last().endTime, text};
}

QList<TranscriptSegment> mergeWordsIntoSentences(const QList<TranscriptSegment>& pieces, const QString& localeId,
                                                 const SentenceOptions& options) {
    if (pieces.isEmpty())
        return {};
    const bool cjk = isCJKLocale(localeId);
    QList<TranscriptSegment> sentences;
    QList<TranscriptSegment> open;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const TranscriptSegment& piece = pieces.at(i);
        const QString t = piece.text.trimmed();
        // A mark arriving alone after a sentence was closed, by a pause for instance, joins that
        // sentence and moves its end time: "hello" then "." becomes "hello.". With no sentence
        // before it, the mark opens one below.
        if (sentenceEndMarks().contains(t) && !sentences.isEmpty() && open.isEmpty()) {
            const TranscriptSegment last = sentences.takeLast();
            const QString text = cjk && options.removeTrailingSentenceEnd ? last.text : last.text + t;
            sentences.append(TranscriptSegment{QUuid::createUuid(), last.startTime, piece.endTime, text});
            continue;
        }
        open.append(piece);
        const bool isEnd = isSentenceEnd(t);
        bool commaBreak = false;
        bool force = false;
        // Pieces ending in a comma-like mark answer only to the comma rule, which already breaks
        // from 2.5 s, so the 8 s rule is left to the others.
        if (cjk && isCJKBreakPunctuation(t))
            commaBreak = shouldBreakAtComma(open, pieces, i);
        else
            force = cjk && shouldForceBreak(open, pieces, i);
        const bool longPause = cjk && hasVeryLongPause(pieces, i);
        const bool paused = pauseBreak(open, pieces, i, options);
        // The last piece closes whatever is open, so no words remain in open after the loop.
        if (!(isEnd || commaBreak || force || longPause || paused || i == pieces.size() - 1))
            continue;
        const auto sentence = makeSentence(open, localeId, commaBreak || force || longPause || paused, options);
        open.clear();
        if (!sentence)
            continue;
        // Drops empty text and one or two lone marks, but keeps "..." because it has three
        // characters.
        if (sentence->text.size() >= 3 || !onlyPunctuation(sentence->text))
            sentences.append(*sentence);
    }
    return sentences;
}

SentenceFeed::SentenceFeed(QString localeId, bool moreBreaks, SentenceOptions options)
    : m_localeId(std::move(localeId)), m_moreBreaks(moreBreaks), m_options(options) {}

// Regroups everything from the start on each call, since both the preprocessor and a late lone
// mark can alter earlier sentences. Ids therefore differ from call to call.
QList<TranscriptSegment> SentenceFeed::grouped() const {
    return mergeWordsIntoSentences(applyChinesePunctuation(m_pieces, m_localeId, m_moreBreaks), m_localeId, m_options);
}

bool SentenceFeed::beginsWithHandedOut(const QList<TranscriptSegment>& sentences) const {
    if (sentences.size() < m_handedOut.size())
        return false;
    for (qsizetype i = 0; i < m_handedOut.size(); ++i) {
        const TranscriptSegment& a = m_handedOut.at(i);
        const TranscriptSegment& b = sentences.at(i);
        // Ids are left out of the comparison because each grouping creates new ones; text and both
        // times decide.
        if (a.text != b.text || !(a.startTime == b.startTime) || !(a.endTime == b.endTime))
            return false;
    }
    return true;
}

QList<TranscriptSegment> SentenceFeed::add(const QList<TranscriptSegment>& pieces) {
    // Stored before the early return, so finish() still groups the whole run after the feed has
    // diverged.
    m_pieces.append(pieces);
    if (pieces.isEmpty() || m_diverged)
        return {};
    const QList<TranscriptSegment> sentences = grouped();
    if (!beginsWithHandedOut(sentences)) {
        // Stays set for good: handing out more sentences after a mismatch would mix two different
        // groupings.
        m_diverged = true;
        return {};
    }
    QList<TranscriptSegment> settled;
    // Holds back the last sentence: with three grouped and one already handed out, only index 1 is
    // settled now.
    for (qsizetype i = m_handedOut.size(); i + 1 < sentences.size(); ++i)
        settled.append(sentences.at(i));
    m_handedOut.append(settled);
    return settled;
}

SentenceFeed::Ending SentenceFeed::finish() const {
    Ending ending;
    ending.all = grouped();
    if (!m_diverged && beginsWithHandedOut(ending.all)) {
        ending.sentences = ending.all.mid(m_handedOut.size());
    } else {
        // The caller must replace what it stored with ending.sentences, which here repeats the run
        // from its beginning instead of continuing it.
        ending.rewrite = !m_handedOut.isEmpty();
        ending.sentences = ending.all;
    }
    return ending;
}

// Multiplies before dividing to keep the fraction: 615 at timescale 500 gives 615000 / 500 = 1230
// ms, where dividing first would give 1000.
qint64 milliseconds(const MediaTime& time) {
    if (time.timescale <= 0) {
        LogMan::app().warning(QStringLiteral("Invalid time detected, using 0"));
        return 0;
    }
    // In whole numbers: 1.23 s read as a double would come out 1229 ms.
    return time.value * 1000 / time.timescale;
}

} // namespace SentenceGrouping
