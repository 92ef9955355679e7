// SPDX-License-Identifier: GPL-3.0-or-later
#include "translation/OnDeviceTranslation.h"

#include "shared/LogMan.h"
#include "texts/Texts.h"

#include <QRegularExpression>
#include <QTimer>

#include <memory>

// Finds an installed language pair for the codes a project stores and runs row translations over
// it. OnDeviceSessions resolves the source first and then the target against that result, asking
// the layer for the status of each pair and remembering what it found. Of the two drivers,
// perTextTranslator() goes through the sessions for each row and may turn the direction round,
// while sessionTranslator() stays with one given pair. Both hold references to the objects they
// work with, which must outlive the returned functions.
OnDeviceLanguage OnDeviceTranslation::language(const QString& identifier) const {
    OnDeviceLanguage value;
    value.identifier = identifier;
    const qsizetype cut = identifier.indexOf(QRegularExpression(QStringLiteral("[-_]")));
    value.languageCode = cut < 0 ? identifier : identifier.left(cut);
    value.maximalIdentifier = identifier;
    for (const OnDeviceLanguage& known : supportedLanguages())
        if (known.identifier == identifier)
            return known;
    return value;
}

void NoOnDeviceTranslation::prepare(const OnDeviceLanguage&, const OnDeviceLanguage&,
                                    std::function<void(std::optional<QString>)> done) {
    // The callback runs before this method returns.
    done(Texts::textOnDeviceTranslationIsNotAvailableOnThisCompu());
}

CancelRequest NoOnDeviceTranslation::translate(const OnDeviceLanguage&, const OnDeviceLanguage&, const QString&,
                                               Reply reply) {
    // Both alternatives are QString, so the index has to be given: 0 is a translation, 1 an error
    // text.
    reply(std::variant<QString, QString>(std::in_place_index<1>, Texts::textOnDeviceTranslationIsNotAvailableOnThisCompu()));
    return {};
}

// ---- Sessions ---------------------------------------------------------------------------------

std::optional<std::pair<QString, OnDeviceLanguage>>
OnDeviceSessions::findInstalledLanguage(const QString& code, const QString& partner, bool isSource) {
    const LogMan& log = LogMan::app();
    // Direction and partner belong to the key because a language can be installed for one pair and
    // not for another: "zh" as the source for "en" is kept under "zh_en_source".
    const QString key = code + QLatin1Char('_') + partner + QLatin1Char('_') +
                        (isSource ? QStringLiteral("source") : QStringLiteral("target"));
    {
        // The lock covers the lookup alone. It must be released before keep() takes the same
        // mutex, which is not recursive, and the layer is asked without holding it. Two threads
        // may thus look up the same key at once; the later insert replaces the earlier.
        const std::lock_guard lock(m_mutex);
        const auto cached = m_cachedLanguageCodes.constFind(key);
        if (cached != m_cachedLanguageCodes.constEnd()) {
            log.info(QStringLiteral("🎯 Using cached language code: ") + code + QStringLiteral(" -> ") + cached->first);
            return *cached;
        }
    }
    const OnDeviceLanguage language = m_layer.language(code);
    const OnDeviceLanguage partnerLanguage = m_layer.language(partner);
    // A status holds for an ordered pair, so the candidate is put on the side it will take in the
    // translation.
    const auto installed = [&](const OnDeviceLanguage& candidate) {
        return (isSource ? m_layer.status(candidate, partnerLanguage) : m_layer.status(partnerLanguage, candidate)) ==
               OnDeviceTranslation::Status::installed;
    };
    const auto keep = [&](std::pair<QString, OnDeviceLanguage> found) {
        const std::lock_guard lock(m_mutex);
        m_cachedLanguageCodes.insert(key, found);
        return found;
    };
    // The code as given is tried first; another language of the same base is considered only when
    // this one is not installed.
    if (installed(language)) {
        log.info(QStringLiteral("✅ Original language code is installed: ") + code);
        return keep({code, language});
    }
    // A language without a base code falls back to the code itself for the comparison.
    const QString base = language.languageCode.isEmpty() ? code : language.languageCode;
    // The first installed match in the layer's order wins. For "zh" the candidates are the
    // supported languages whose base code is "zh", such as "zh-Hans".
    for (const OnDeviceLanguage& candidate : m_layer.supportedLanguages()) {
        if (candidate.languageCode.isEmpty() || candidate.languageCode != base)
            continue;
        if (installed(candidate)) {
            log.info(QStringLiteral("✅ Fixed language code: ") + code + QStringLiteral(" -> ") +
                     candidate.maximalIdentifier);
            return keep({candidate.maximalIdentifier, candidate});
        }
    }
    // A miss is not remembered, so a language installed later is found on the next call.
    log.warn(QStringLiteral("❌ No installed language found for: ") + code);
    return std::nullopt;
}

std::variant<OnDeviceSessions::Session, QString> OnDeviceSessions::getSession(const QString& source,
                                                                              const QString& target) {
    const LogMan& log = LogMan::app();
    log.info(QStringLiteral("📖 getSession: ") + source + QLatin1Char('_') + target);
    // The message names the codes the caller asked for, not the identifiers they were resolved to.
    const QString failure =
        Texts::textPleaseInstallLanguageModelFirst() + QLatin1Char(' ') + source + QStringLiteral(" -> ") + target;
    const auto from = findInstalledLanguage(source, target, true);
    if (!from) {
        log.warn(QStringLiteral("❌ Cannot find installed source language for: ") + source);
        return failure;
    }
    // The partner is the source identifier just found, not the original code, so the target is
    // checked against the language that will really be used.
    const auto to = findInstalledLanguage(target, from->first, false);
    if (!to) {
        log.warn(QStringLiteral("❌ Cannot find installed target language for: ") + target);
        return failure;
    }
    log.info(QStringLiteral("📖 Fixed language pair: ") + source + QStringLiteral(" -> ") + from->first +
             QStringLiteral(", ") + target + QStringLiteral(" -> ") + to->first);
    return Session{from->second, to->second};
}

// ---- Drivers ----------------------------------------------------------------------------------

namespace OnDeviceDrivers {

QString collapseBlankLines(const QString& text) {
    // Text without a line feed is returned as it is, without running the expression. "a\n\n\nb"
    // becomes "a\nb", and a single line feed stays.
    if (!text.contains(QLatin1Char('\n')))
        return text;
    static const QRegularExpression blankLines(QStringLiteral("\n{2,}"));
    QString collapsed = text;
    collapsed.replace(blankLines, QStringLiteral("\n"));
    return collapsed;
}

// A row with no detected language goes forward into the target. For en → zh, "zh_Hans" is cut to
// "zh", equals the target and goes into English, while "en" goes into Chinese.
bool translatesIntoSource(const std::optional<QString>& detectedLang, const QString& source, const QString& target) {
    if (!detectedLang)
        return false;
    const qsizetype cut = detectedLang->indexOf(QLatin1Char('_'));
    const QString lang = cut < 0 ? *detectedLang : detectedLang->left(cut);
    // The target is compared before the source, so if both are the same code the answer is true.
    if (lang == target)
        return true;
    if (lang == source)
        return false;
    return lang.startsWith(QLatin1String("yue")) && target.startsWith(QLatin1String("zh")) &&
           source.startsWith(QLatin1String("en"));
}

RowTranslator perTextTranslator(OnDeviceSessions& sessions, const QString& source, const QString& target) {
    return [&sessions, source, target](const QString& text, const RSubtitle& row, TranslateReply reply) {
        const bool back = translatesIntoSource(row.detectedLang, source, target);
        // Both codes swap together: for en → zh a row detected as "zh_Hans" asks for the session
        // zh → en.
        auto session = sessions.getSession(back ? target : source, back ? source : target);
        if (const QString* error = std::get_if<QString>(&session)) {
            reply(TranslateFailure{*error, false});
            return CancelRequest();
        }
        const auto& pair = std::get<OnDeviceSessions::Session>(session);
        // The reply is copied into the callback because the answer may arrive after this function
        // has returned. Blank lines are collapsed in a translation but not in an error text.
        return sessions.layer().translate(pair.source, pair.target, text,
                                          [reply](std::variant<QString, QString> answer) {
                                              if (answer.index() == 0)
                                                  reply(collapseBlankLines(std::get<0>(answer)));
                                              else
                                                  reply(TranslateFailure{std::get<1>(answer), false});
                                          });
    };
}

RowTranslator sessionTranslator(OnDeviceTranslation& layer, const OnDeviceLanguage& source,
                                const OnDeviceLanguage& target) {
    return [&layer, source, target](const QString& text, const RSubtitle&, TranslateReply reply) {
        return layer.translate(source, target, text, [reply](std::variant<QString, QString> answer) {
            // Here the translation keeps its blank lines. The error branch replies with plain
            // text, so the caller cannot tell it from a translation by its type.
            if (answer.index() == 0)
                reply(std::get<0>(answer));
            else
                reply(Texts::textAppleTranslationError() + QStringLiteral(": ") + std::get<1>(answer));
        });
    };
}

} // namespace OnDeviceDrivers
