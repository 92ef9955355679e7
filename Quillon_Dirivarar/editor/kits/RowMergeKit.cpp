// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/kits/RowMergeKit.h"

namespace RowMergeKit {

// Merges neighbouring subtitle rows and cuts a text at its speaker dashes. Two functions find
// groups by speaker or by sentence end, separators picks the joining strings, and mergeGroup folds
// a group's later rows into its first. Groups hold positions in the list passed in, so they no
// longer fit once that list is reordered or shortened. The dash functions share one test that
// tells a hyphen inside a word from a speaker dash.
bool isNoSpaceLanguage(const QString& code) {
    static const QStringList codes{QStringLiteral("zh"), QStringLiteral("ja"), QStringLiteral("ko"),
                                   QStringLiteral("th"), QStringLiteral("lo"), QStringLiteral("yue")};
    return codes.contains(code);
}

bool looksNoSpaceText(const QString& text) {
    qsizetype letters = 0, noSpace = 0;
    for (const char32_t c : text.toUcs4()) {
        const QChar::Script script = QChar::script(c);
        // Digits, spaces and punctuation say nothing about the script and stay out of both counts.
        if (!QChar::isLetter(c))
            continue;
        ++letters;
        if (script == QChar::Script_Han || script == QChar::Script_Hiragana || script == QChar::Script_Katakana ||
            script == QChar::Script_Hangul || script == QChar::Script_Thai || script == QChar::Script_Lao)
            ++noSpace;
    }
    // More than half is needed: three of four letters pass, two of four do not. A text without
    // letters gives false.
    return letters > 0 && noSpace * 2 > letters;
}

bool endsSentence(const QString& text) {
    return text.endsWith(u'.') || text.endsWith(u'!') || text.endsWith(u'?') || text.endsWith(u']') ||
           text.endsWith(QStringLiteral(".\""));
}

Separators separators(bool joinWithNewline, const QString& sourceLang, const std::optional<QString>& translateLang,
                      const QString& firstTranslation) {
    if (joinWithNewline)
        return {QStringLiteral("\n"), QStringLiteral("\n")};
    // Each column is decided by itself: source "ja" with translation "en" joins the source with
    // nothing and the translation with a space.
    Separators s{QStringLiteral(" "), QStringLiteral(" ")};
    if (isNoSpaceLanguage(sourceLang))
        s.source.clear();
    // A known translation language settles the matter; the look of the first translation is
    // consulted only when none is set.
    if (translateLang && !translateLang->isEmpty()) {
        if (isNoSpaceLanguage(*translateLang))
            s.translation.clear();
    } else if (!firstTranslation.isEmpty() && looksNoSpaceText(firstTranslation)) {
        s.translation.clear();
    }
    return s;
}

QList<QList<qsizetype>> groupsByContinuousSpeaker(const QList<RSubtitle>& rows) {
    QList<QList<qsizetype>> groups;
    QList<qsizetype> current;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // Speakers A, A, B, A give the single group 0, 1: the later A is cut off by B, and groups
        // of one row are dropped. Rows without a speaker count as having the same one.
        if (!current.isEmpty() && rows.at(i).speaker == rows.at(current.first()).speaker) {
            current.append(i);
            continue;
        }
        if (current.size() >= 2)
            groups.append(current);
        current = {i};
    }
    if (current.size() >= 2)
        groups.append(current);
    return groups;
}

QList<QList<qsizetype>> groupsByEndPunctuation(const QList<RSubtitle>& rows) {
    QList<QList<qsizetype>> groups;
    QList<qsizetype> open;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const bool ends = endsSentence(rows.at(i).text);
        if (open.isEmpty()) {
            if (!ends)
                open.append(i);
            continue;
        }
        open.append(i);
        if (ends) {
            groups.append(open);
            open.clear();
        }
    }
    // A group still open here never met its closing mark and is left out.
    return groups;
}

void mergeGroup(RSubtitle& first, QList<RSubtitle>& absorbed, const Separators& separators, bool markMerged) {
    if (absorbed.isEmpty())
        return;
    if (markMerged)
        first.mergeGroupFirst = first.merge = true;
    QStringList texts{first.text};
    QStringList translations;
    // Empty translations are skipped so that no stray separators appear; if no row has one, text1
    // stays empty.
    if (!first.text1.isEmpty())
        translations.append(first.text1);
    for (RSubtitle& row : absorbed) {
        texts.append(row.text);
        if (!row.text1.isEmpty())
            translations.append(row.text1);
        // The row stays in the caller's list and is only marked here.
        row.state = SubtitleState::deleted;
    }
    first.text = texts.join(separators.source);
    if (!translations.isEmpty())
        first.text1 = translations.join(separators.translation);
    // Relies on absorbed being in time order after first. A first row from 1,000 to 2,000 with a
    // last one ending at 5,000 becomes 4,000 ms long, and the time text is rebuilt after that.
    first.t1 = absorbed.last().t1;
    first.tlen = first.t1 - first.t0;
    first.tft = first.timeRangeText();
}

bool isWordHyphen(const QString& text, qsizetype i) {
    // The hyphen in "well-known" has a letter on both sides; a dash at either end of the text
    // never counts as a word hyphen.
    return i > 0 && i + 1 < text.size() && text.at(i - 1).isLetterOrNumber() && text.at(i + 1).isLetterOrNumber();
}

bool hasSpeakerDashAfterStart(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.size() < 2)
        return false;
    // Starts at 1 because a leading dash marks the first speaker, not a change of speaker.
    for (qsizetype i = 1; i < trimmed.size(); ++i)
        if (trimmed.at(i) == u'-' && !isWordHyphen(trimmed, i))
            return true;
    return false;
}

QStringList speakerDashPieces(const QString& text) {
    // A cut falls before each speaker dash and before the white space in front of it.
    QList<qsizetype> cuts;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != u'-' || isWordHyphen(text, i))
            continue;
        qsizetype at = i;
        // Never steps back past the previous cut, which keeps the cuts in ascending order. In "-
        // Hi - Yo" the cuts are 0 and 4, giving "- Hi" and "- Yo".
        while (at > 0 && text.at(at - 1).isSpace() && (cuts.isEmpty() || at - 1 >= cuts.last()))
            --at;
        if (cuts.isEmpty() || cuts.last() != at)
            cuts.append(at);
    }
    QStringList pieces;
    auto take = [&](qsizetype from, qsizetype to) {
        QString piece = text.mid(from, to - from).trimmed();
        if (piece.isEmpty())
            return;
        // "-Yes" becomes "- Yes", while a lone dash stays as it is.
        if (piece.size() > 1 && piece.at(0) == u'-' && piece.at(1) != u' ')
            piece = QStringLiteral("- ") + piece.mid(1);
        pieces.append(piece);
    };
    qsizetype start = 0;
    for (qsizetype cut : cuts) {
        if (cut > start)
            take(start, cut);
        start = cut;
    }
    take(start, text.size());
    // A blank text leaves no pieces, so one empty string is returned and the list always has an
    // entry.
    if (pieces.isEmpty())
        return {text.trimmed()};
    return pieces;
}

} // namespace RowMergeKit
