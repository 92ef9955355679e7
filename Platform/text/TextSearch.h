// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// How a text the person typed into a find, search or filter field finds a
// stored text: blind to letter case, to how an accented letter is stored
// (composed "é" or "e" and its mark) and to the width of a form (full-width
// "ＡＢＣ", half-width "ｶﾅ"). Accents themselves still count: "cafe" does not
// find "café". Every field that looks for typed text matches through here,
// the object store's contains-ignoring-case included, so what a field finds
// is what it marks and what a replace changes.
namespace TextSearch {

struct Range {
    qsizetype start = 0; // UTF-16 offsets into the text searched
    qsizetype length = 0;
    bool operator==(const Range&) const = default;
};

// The text in the one form two texts are compared in (compatibility
// composition, then case folding). Two texts that differ only in those ways
// fold alike.
QString folded(const QString& text);

// Where the term is found in the text, left to right and not overlapping,
// in offsets of the text as given. A place that would cut a character in
// two (a letter from its mark) is no match. None for an empty term.
QList<Range> find(const QString& text, const QString& term);
// The places of any of the terms, in text order; where two overlap the
// earlier (then the longer) is kept.
QList<Range> findAny(const QString& text, const QList<QString>& terms);

// Every place of the term replaced by the replacement, as find finds them.
QString replaceAll(const QString& text, const QString& term, const QString& replacement);

// The places a regular expression matches in the text, the two compared in
// their composed forms, so that a pattern typed composed meets a text stored
// decomposed; letter case ignored when asked. None when the pattern does not
// compile. Empty matches and matches that cut a character are left out.
QList<Range> findPattern(const QString& text, const QString& pattern, bool caseInsensitive);

} // namespace TextSearch
