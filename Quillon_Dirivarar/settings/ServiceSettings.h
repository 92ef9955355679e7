// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "vocab/SettingsEnums.h"

#include <QString>
#include <QUrl>

#include <optional>

// What the clients of outside services make of their settings: where a
// credential may travel, the mail connection, and the pacing of translations.
namespace ServiceSettings {

// A credential only travels over an encrypted connection (https, wss), or in
// the clear to this computer (http, ws to a loopback address). The rule itself
// is the kit's (NetworkAccess::mayCarryCredential); this is its name for the
// clients that read their address from the settings.
bool mayCarryCredential(const QUrl& url);

struct SmtpConnection {
    QString host;
    int port = 587;
    bool implicitTls = false; // port 465; every other port requires STARTTLS
    QString account;
    QString fromAddress;
    QString fromName;
    int timeoutSeconds = 10;
    // The port text (blanks around it removed) when it is a whole number
    // outside 1 to 65535: no mail can go out until it is mended.
    std::optional<QString> portOutOfRange;
};
// An empty port, or one that is no whole number, is 587; a whole number
// outside 1 to 65535 is kept in portOutOfRange rather than replaced.
SmtpConnection smtpConnection();

struct TranslationPacing {
    int parallelRequests = 1; // requests in flight at once, never more
    double pauseSeconds = 0;  // after each row, before the worker finishes
};
// The parallel count and pause of a service engine; none for engines without them.
std::optional<TranslationPacing> translationPacing(TransEngine engine);

// What a DeepL run lacks before it may start, as the text of its alert.
std::optional<QString> deeplConfigurationProblem();

// The display name of a dictionary group: 0 the default group, 1 to 6 their
// settings, -1 all groups.
QString dictionaryGroupName(int group);
// False for the default group, whose name cannot change, and unknown groups.
bool renameDictionaryGroup(int group, const QString& name);

} // namespace ServiceSettings
