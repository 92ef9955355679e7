// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class TextCatalogue;

// The kit's short interface texts in the language the process started with.
// Each constant is looked up on its first read only and then kept for the run,
// so a change of the interface language shows at the next start.
namespace MText {

// The kit's own catalogue ("velkkit_<language>.qm", ids beginning with "sys"),
// kept apart from the application's. English until the launch puts the
// interface language in force.
TextCatalogue& catalogue();

#define VELK_TEXT(key) const QString& key();
#include "velkkit/MText_Keys.inc"
#undef VELK_TEXT

// The key's text, looked up on every call (nothing is kept): in the language
// in force, else in English, else the key itself.
QString text(const QString& key);

// The indent put before menu item titles: seven spaces until launch changes it.
QString labelIndent();
void setLabelIndent(const QString& indent);

// The localised name of a language given by its English name ("German"); the
// name is used exactly as given.
QString languageName(const QString& englishName);

} // namespace MText

// Texts of the review prompt and the new-version notice.
const QString& velkTextPleaseInitAppId();
const QString& velkTextOK();
const QString& velkTextLater();
const QString& velkTextDearUser();
const QString& velkTextCanYouGiveMeReview();
const QString& velkTextUpgrade();
const QString& velkTextNewVersionAvaliable();

// Label forms built around a text.
namespace String {
QString withColon(const QString& text);
QString withQuestionMark(const QString& text);
QString withEllipsis(const QString& text);
QString bulleted(const QString& text);
QString numbered1(const QString& text);
QString numbered2(const QString& text);
QString numbered3(const QString& text);
QString numbered4(const QString& text);
QString numbered5(const QString& text);
QString numbered6(const QString& text);
QString numbered7(const QString& text);
} // namespace String
