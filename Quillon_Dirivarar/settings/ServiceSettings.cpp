// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ServiceSettings.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Automation.h"
#include "settings/SettingsKeys_MediaTools.h"
#include "settings/SettingsKeys_Translation.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "velkkit/NetworkAccess.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace ServiceSettings {

// Turns stored service settings into values ready for use: mail connection data, pacing per
// translation engine, a DeepL configuration check and dictionary group names; the credential check
// alone just forwards to the network layer. Settings are read again at each call, so a change
// counts from the next call on. Problems come back as data for the caller to handle: a rejected
// port text, a message, an empty optional or false.
bool mayCarryCredential(const QUrl& url) {
    return NetworkAccess::mayCarryCredential(url);
}

SmtpConnection smtpConnection() {
    SmtpConnection c;
    c.host = SettingsStore::read(SettingsKey::smtp_host);
    const QString portText = SettingsStore::read(SettingsKey::smtp_port).trimmed();
    static const QRegularExpression wholeNumber(QStringLiteral("^[+-]?[0-9]+$"));
    bool ok = false;
    const qlonglong port = portText.toLongLong(&ok);
    // "587" becomes the port. "0" or "70000" leaves the port at its initial value and is kept as
    // text in portOutOfRange. A number too long for 64 bits fails the conversion but still matches
    // the pattern, so it is reported as well. Empty or non-numeric text sets neither.
    if (ok && port > 0 && port <= 65535)
        c.port = int(port);
    else if (wholeNumber.match(portText).hasMatch())
        c.portOutOfRange = portText;
    // Must follow the port parsing: 465 is the port where TLS starts at once, without a STARTTLS
    // step.
    c.implicitTls = c.port == 465;
    c.account = SettingsStore::read(SettingsKey::smtp_account);
    c.fromAddress = SettingsStore::read(SettingsKey::smtp_from);
    c.fromName = SettingsStore::read(SettingsKey::smtp_from_name);
    if (c.fromName.isEmpty())
        c.fromName = QStringLiteral("Quillon");
    return c;
}

std::optional<TranslationPacing> translationPacing(TransEngine engine) {
    // The switch only picks the pair of settings, so reading and limiting happen in one place
    // below. Engines without a pair return early, which is why both pointers can be dereferenced
    // there. Stored values of 9 threads and a pause of -0.5 give 5 and 0.0.
    const Setting<qint64>* threads = nullptr;
    const Setting<double>* pause = nullptr;
    switch (engine) {
    case TransEngine::deepl:
        threads = &SettingsKey::deepl_threads, pause = &SettingsKey::deepl_threads_sleep;
        break;
    case TransEngine::google:
        threads = &SettingsKey::google_threads, pause = &SettingsKey::google_threads_sleep;
        break;
    case TransEngine::googleWeb:
        threads = &SettingsKey::google_threads_web, pause = &SettingsKey::google_threads_sleep_web;
        break;
    case TransEngine::microsoft:
        threads = &SettingsKey::microsoft_threads, pause = &SettingsKey::microsoft_threads_sleep;
        break;
    case TransEngine::libreTranslate:
        threads = &SettingsKey::libretranslate_threads, pause = &SettingsKey::libretranslate_threads_sleep;
        break;
    default:
        return std::nullopt;
    }
    // The panes offer 1 to 5; a value written by hand stays inside that range.
    return TranslationPacing{int(std::clamp<qint64>(SettingsStore::read(*threads), 1, 5)),
                             std::max(0.0, SettingsStore::read(*pause))};
}

// Reports the first thing lacking for the selected host type; fields of the other types are not
// looked at. An empty answer means only that the required fields are filled, not that the service
// accepts them.
std::optional<QString> deeplConfigurationProblem() {
    switch (SettingsStore::read(SettingsKey::deepl_host_type)) {
    case DeepLHostType::free:
        if (SettingsStore::read(SettingsKey::deepl_key).isEmpty())
            return Texts::textDeeplFreeTypeMustInputA();
        // The free and the paid API differ only by this address: nothing can go without it.
        if (SettingsStore::read(SettingsKey::deepl_host).trimmed().isEmpty())
            return Texts::textPleaseSetupTranslateEngineP();
        break;
    case DeepLHostType::custom:
        if (SettingsStore::read(SettingsKey::deepl_host_custom).isEmpty())
            return Texts::textDeeplCustomTypeMustInpu();
        break;
    case DeepLHostType::local:
        if (SettingsStore::read(SettingsKey::deepl_host_local).isEmpty())
            return Texts::textDeeplLocalTypeMustInput();
        break;
    }
    return std::nullopt;
}

namespace {

const Setting<QString>* dictionaryGroupKey(int group) {
    static const std::array<const Setting<QString>*, 6> keys{&SettingsKey::dict_group_1, &SettingsKey::dict_group_2,
                                                             &SettingsKey::dict_group_3, &SettingsKey::dict_group_4,
                                                             &SettingsKey::dict_group_5, &SettingsKey::dict_group_6};
    // The range test comes before the subtraction, since group 0 would otherwise wrap to a huge
    // index. Null tells both callers that the group has no stored name.
    return group >= 1 && group <= 6 ? keys[std::size_t(group - 1)] : nullptr;
}

} // namespace

// Groups 0 and -1 have fixed names from the texts, 1 to 6 their stored names, and any other number
// shows as itself, so 7 gives "7".
QString dictionaryGroupName(int group) {
    if (group == 0)
        return MText::sysDefault();
    if (group == -1)
        return MText::sysAll();
    const auto* key = dictionaryGroupKey(group);
    return key ? SettingsStore::read(*key) : QString::number(group);
}

// Refuses 0 and -1 too, as their names are not settings. The name is written as given, even when
// empty.
bool renameDictionaryGroup(int group, const QString& name) {
    const auto* key = dictionaryGroupKey(group);
    if (!key)
        return false;
    SettingsStore::write(*key, name);
    return true;
}

} // namespace ServiceSettings
