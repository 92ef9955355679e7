// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// What the language menu of a project offers and writes, apart from its
// widgets: the rows of its language list, the value it mirrors, and the writes
// that follow a choice. Each write is one write transaction. Main thread.
namespace LanguageSelection {

// Whether the translation engine translates from a language the user names
// (the others detect the source language themselves).
bool takesSourceLanguage(TransEngine engine);

// The flags an embedding view gives the menu.
struct Flags {
    bool isHideAuto = false;
    bool isShowDictOption = true;
    bool isShowProjectAutoTranslate = true;
    bool isAutoOnly = false;
    bool operator==(const Flags&) const = default;
};

// One row of the language list: its tag (the value chosen), its text, its
// help, and whether a divider follows it.
struct Row {
    QString tag;
    QString text;
    QString help;
    bool dividerAfter = false;
    bool operator==(const Row&) const = default;
};

// The rows of the language list: the automatic row alone with isAutoOnly; the
// installed locales for the system recognizer, each once, as the locale's
// language name, a blank and its identifier (the identifier alone without a
// name); else one row a language of the catalogue ("auto" as the
// multilingual row, with the detect-first row for a Whisper engine on a file
// or web address), in the catalogue's order.
QList<Row> rows(const RProject& project, const Flags& flags, const QStringList& whisperLangCodes,
                const QStringList& installedLocales, const std::function<QString(const QString&)>& localeName = {});

// The project's value the menu mirrors: the recognizer's locale (empty for
// none) for the system recognizer, the language otherwise.
QString mirroredValue(const RProject& project);

// The user (or the menu's first showing) chose value: the project's field and
// that of its latest task are written when they differ, the choice is
// remembered for later projects, and the source language of the automatic
// translation follows. True when the project now asks for its language to be
// detected first (the caller starts the detection).
bool choose(const QString& projectId, const QString& value);

// The source language of the project's automatic translation after value was
// chosen, for the engines that take a source language; swaps source and
// target rather than making them equal for the system recognizer. Nothing
// for "auto", "autoDetect" or an unchanged source.
void followTranslationSource(const QString& projectId, const QString& value);

// What the menu saw of the project at its last announcement.
struct Seen {
    TranscribeEngine engine = TranscribeEngine::localWhisper;
    QString lang;
    std::optional<QString> modelApple;
    std::optional<QString> modelAppleLang2;
    bool operator==(const Seen&) const = default;
};
Seen seen(const RProject& project);

// The project changed elsewhere (a preset, another view) from before to now,
// while the menu shows selectedLang. Answers the value the menu shows next
// when it is to change, which the caller then chooses (choose()):
// - the language, when it changed and differs from the shown value; never
//   for the system recognizer, whose menu shows its locale, so that a
//   language written by a preset cannot become its locale;
// - for the system recognizer, its locale when it changed and differs (empty
//   for none); the locale is remembered for later projects;
// - for the system recognizer, a changed second locale goes to the latest
//   task and is remembered (secondLocaleChanged());
// - another engine: the value it mirrors, shown without a write.
std::optional<QString> followProject(const QString& projectId, const Seen& before, const RProject& now,
                                     const QString& selectedLang);

// The project's second recognizer locale changed: its latest task takes it
// and it is remembered for later projects.
void secondLocaleChanged(const QString& projectId, const std::optional<QString>& locale);

} // namespace LanguageSelection
