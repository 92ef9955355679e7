// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "translation/RowTranslator.h"
#include "translation/ServiceRequest.h"
#include "vocab/SettingsEnums.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>

class QNetworkAccessManager;

// The DeepL client: one POST per text to the address of the chosen host type,
// used whole (no path is added). `free` is DeepL's own API (free or paid, as
// the stored address says) and `custom` any DeepL-compatible endpoint, both
// with a form body and DeepL's reply; `local` a server on this computer that
// takes a JSON body and answers {"code": 200, "data": ...}. The key goes in
// "Authorization" only when there is one, and only over https or to this
// computer. The source language is never sent: the service detects it.
// Every reply without a translation is a failure, never an empty text.
// Main thread; it never blocks.
class DeepLClient {
public:
    QString deeplKey;
    DeepLHostType deeplHostType = DeepLHostType::free;
    QString deeplHost;
    QString deeplHostCustom;
    QString deeplHostLocal;

    static DeepLClient fromSettings();

    // The stored address of the host type.
    const QString& address() const;
    // Whether the host type takes the key: the key is typed for DeepL's own
    // hosts (the Free and the Paid address); a local server has no key field
    // and is never sent one.
    static bool takesKey(DeepLHostType type) { return type != DeepLHostType::local; }
    // The key as this client's host type sends it (empty for a local server).
    QString keyToSend() const { return takesKey(deeplHostType) ? deeplKey : QString(); }
    // "text" and "target_lang" (upper case), as a form or as JSON.
    static QByteArray formBody(const QString& target, const QString& text);
    static QByteArray localBody(const QString& target, const QString& text);
    // What a reply says for the host type.
    static TranslateOutcome readReply(DeepLHostType type, const ServiceRequest::Reply& reply);

    CancelRequest translate(const QString& target, const QString& text, QNetworkAccessManager& network,
                            TranslateReply reply) const;
    RowTranslator rowTranslator(const QString& target, QNetworkAccessManager& network) const;

    static constexpr int kTimeoutMs = 60'000;
};
