// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class TextCatalogue;

// The application's interface texts, named by their keys: `Texts::textOK()` is
// the text of the key "textOK". A key is the English wording in upper camel
// case, cut short; the wording itself lives in translations/quillon_en.ts and,
// per interface language, in quillon_<language>.ts. The list of constants is
// generated from the English file, so a key that is not in the catalogue does
// not compile.
//
// Each constant is looked up on its first read, in the interface language in
// force (English for a text that language lacks), and then kept for the run:
// a change of the interface language shows after a restart. Any thread may
// read them.
namespace Texts {

#define QUILLON_TEXT(key) const QString& key();
#include "texts/quillon_keys.inc"
#undef QUILLON_TEXT

// The text of a key put together at run time ("textMName_" and a model's key),
// looked up on every call: in the language in force, else in English, else
// the key itself.
QString localizedText(const QString& key);

// A counted text ("textNRows": "%n rows") for `n`, in the form the rules of
// the language in force give `n` ("1 Zeile", "2 Zeilen"; one form in Japanese,
// three in Polish), looked up on every call.
QString counted(const char* key, qint64 n);

// The application's catalogue ("quillon_<language>.qm"); the launch puts the
// interface language in force through it.
TextCatalogue& catalogue();

} // namespace Texts
