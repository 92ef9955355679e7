// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/LanguageSelection.h"

#include "data/RTask.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Transcription.h"
#include "texts/LanguageNames.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

namespace LanguageSelection {

// Builds the language list and keeps a chosen language in step between the project, its latest
// task, the remembered settings and the translation source. Which field holds the choice depends
// on the engine: modelApple for the system recognizer, lang otherwise. choose writes that field
// and then calls followTranslationSource, which reads the stored project again. In the other
// direction, followProject compares an earlier Seen snapshot with the project and returns the
// value the menu should move to.
bool takesSourceLanguage(TransEngine engine) {
    switch (engine) {
    case TransEngine::google:
    case TransEngine::microsoft:
    case TransEngine::libreTranslate:
    case TransEngine::appleTranslate:
    case TransEngine::appleTranslate26:
        return true;
    case TransEngine::deepl:
    case TransEngine::googleWeb:
    case TransEngine::gpt:
    case TransEngine::gpt2:
    case TransEngine::gpt3:
        return false;
    }
    return false;
}

namespace {

// "en_US" gives "en"; a value without an underscore comes back whole.
QString beforeUnderscore(const QString& value) {
    const qsizetype at = value.indexOf(u'_');
    return at < 0 ? value : value.left(at);
}

} // namespace

QList<Row> rows(const RProject& project, const Flags& flags, const QStringList& whisperLangCodes,
                const QStringList& installedLocales, const std::function<QString(const QString&)>& localeName) {
    // Tested before the engine, so this flag also replaces the locale list of the system
    // recognizer.
    if (flags.isAutoOnly)
        return {{QStringLiteral("auto"), MText::sysAuto(), {}, false}};
    QList<Row> out;
    if (project.engine == TranscribeEngine::apple) {
        QStringList seen;
        // The first occurrence of a locale is kept, which preserves the order of the installed
        // list.
        for (const QString& locale : installedLocales) {
            if (seen.contains(locale))
                continue;
            seen << locale;
            const QString name = localeName ? localeName(locale) : QString();
            out.append({locale, name.isEmpty() ? locale : name + u' ' + locale, {}, false});
        }
        return out;
    }
    for (const QString& code : whisperLangCodes) {
        if (code != QLatin1String("auto")) {
            out.append({code, languageDisplayName(code, true, false), {}, false});
            continue;
        }
        if (flags.isHideAuto)
            continue;
        out.append({QStringLiteral("auto"), QStringLiteral("🌏 ") + Texts::textMultilingual(),
                    Texts::textWhenTheAudioContainsMultipleLanguagesItIsRec() + QStringLiteral("\n\n🌏 ") +
                        Texts::textWhenTheAudioContentContainsMultipleLanguages(),
                    false});
        if (project.isWhisperEngine() &&
            (project.fileKind == ProjectFileKind::file || project.fileKind == ProjectFileKind::url))
            out.append({QStringLiteral("autoDetect"), QStringLiteral("🔍 ") + Texts::textAutoDetectLanguage(),
                        Texts::textTheDifferenceBetweenThisOptionAndTheAutoMode(), false});
        // last() is the detect-first row when it was just added and the multilingual row
        // otherwise, so the divider closes the automatic group in both cases.
        out.last().dividerAfter = true;
    }
    return out;
}

QString mirroredValue(const RProject& project) {
    // A locale written as "en-US" (a settings file, a preset) is the
    // recognizer's "en_US".
    if (project.engine == TranscribeEngine::apple)
        return canonicalLocaleId(project.modelApple.value_or(QString()));
    return project.lang;
}

bool choose(const QString& projectId, const QString& value) {
    const auto project = ObjectStore::object<RProject>(projectId);
    if (!project)
        return false;
    // Stays false for the system recognizer and for an unchanged language, so choosing the same
    // value again does not ask for another detection.
    bool detect = false;
    const auto latest = project->latestTask.key();
    if (project->engine == TranscribeEngine::apple) {
        // No locale is stored as none: an empty value never replaces it.
        if (canonicalLocaleId(project->modelApple.value_or(QString())) != canonicalLocaleId(value)) {
            // Reached only when the two canonical forms differ: with "en-US" stored, choosing
            // "en_US" writes nothing. What is stored is the value as it was passed, not its
            // canonical form.
            ObjectStore::write([&](WriteTxn& t) {
                t.modify<RProject>(projectId, [&](RProject& p) { p.modelApple = value; });
                if (latest)
                    t.modify<RTask>(*latest, [&](RTask& task) { task.modelKeyApple = value; });
            });
            SettingsStore::write(SettingsKey::latest_use_model_apple, std::optional<QString>(value));
        }
    } else if (project->lang != value) {
        ObjectStore::write([&](WriteTxn& t) {
            t.modify<RProject>(projectId, [&](RProject& p) { p.lang = value; });
            if (latest)
                t.modify<RTask>(*latest, [&](RTask& task) { task.lang = value; });
        });
        SettingsStore::write(SettingsKey::latest_use_lang, value);
        // The local copy still holds the old language, so the question is put to the project as
        // stored after the write.
        detect = ObjectStore::object<RProject>(projectId).value_or(RProject()).isAutoDetectLang();
    }
    // Runs even when nothing was written above, so a translation source that lags behind an
    // unchanged language is still corrected.
    followTranslationSource(projectId, value);
    return detect;
}

void followTranslationSource(const QString& projectId, const QString& value) {
    const auto project = ObjectStore::object<RProject>(projectId);
    if (!project || !takesSourceLanguage(project->autoTransEngine))
        return;
    if (project->engine == TranscribeEngine::apple) {
        // The translation source is a bare language: "en-US" becomes "en_US" and then "en".
        const QString source = beforeUnderscore(canonicalLocaleId(value));
        // No locale chosen yet says nothing about the spoken language.
        if (source.isEmpty() || source == project->autoTransFrom)
            return;
        // Kept from before the write, because the lambda overwrites the source before it may need
        // the old one. Translating from "en" to "fr" and choosing "fr_FR" gives source "fr" and
        // target "en".
        const QString previous = project->autoTransFrom;
        ObjectStore::write([&](WriteTxn& t) {
            t.modify<RProject>(projectId, [&](RProject& p) {
                p.autoTransFrom = source;
                if (p.autoTransTo == source)
                    p.autoTransTo = previous;
            });
        });
        return;
    }
    // The two automatic tags name no language, so the earlier source stays in place.
    if (value == QLatin1String("auto") || value == QLatin1String("autoDetect") || value == project->autoTransFrom)
        return;
    ObjectStore::write(
        [&](WriteTxn& t) { t.modify<RProject>(projectId, [&](RProject& p) { p.autoTransFrom = value; }); });
}

Seen seen(const RProject& project) {
    return {project.engine, project.lang, project.modelApple, project.modelAppleLang2};
}

std::optional<QString> followProject(const QString& projectId, const Seen& before, const RProject& now,
                                     const QString& selectedLang) {
    const bool recognizer = now.engine == TranscribeEngine::apple;
    // The shown value came from the other engine's field, so comparing fields one by one would
    // mean nothing. Returning here also skips the settings and task writes below.
    if (now.engine != before.engine) {
        const QString mirrored = mirroredValue(now);
        return mirrored == selectedLang ? std::nullopt : std::optional<QString>(mirrored);
    }
    std::optional<QString> next;
    if (!recognizer && now.lang != before.lang && now.lang != selectedLang)
        next = now.lang;
    // Compares the stored spellings, not the canonical ones. A change from "en-US" to "en_US" is
    // therefore remembered in the settings, yet yields no new value for a menu already showing
    // "en_US".
    if (recognizer && now.modelApple != before.modelApple) {
        const QString locale = canonicalLocaleId(now.modelApple.value_or(QString()));
        if (!now.modelApple || locale != selectedLang)
            next = locale;
        SettingsStore::write(SettingsKey::latest_use_model_apple, now.modelApple);
    }
    // A side effect only: the second locale has no influence on the value returned.
    if (recognizer && now.modelAppleLang2 != before.modelAppleLang2)
        secondLocaleChanged(projectId, now.modelAppleLang2);
    // Catches a locale that was cleared while the menu already showed the empty value, which the
    // test above lets through.
    if (next && *next == selectedLang)
        return std::nullopt;
    return next;
}

// An empty optional is written like any other value, so clearing the second locale also clears it
// in the latest task and in the setting. The engine is checked on the stored project, not on the
// caller's copy.
void secondLocaleChanged(const QString& projectId, const std::optional<QString>& locale) {
    const auto project = ObjectStore::object<RProject>(projectId);
    if (!project || project->engine != TranscribeEngine::apple)
        return;
    // A project without a run has no task to update; the setting below is still written.
    if (const auto latest = project->latestTask.key())
        ObjectStore::write(
            [&](WriteTxn& t) { t.modify<RTask>(*latest, [&](RTask& task) { task.modelKeyAppleLang2 = locale; }); });
    SettingsStore::write(SettingsKey::latest_use_model_appleLang2, locale);
}

} // namespace LanguageSelection
