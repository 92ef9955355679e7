// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "translation/RowTranslator.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <mutex>
#include <optional>
#include <variant>

// A language as the on-device translation knows it: its identifier, the
// base language code (none for an identifier without one) and the full
// identifier with script and region.
struct OnDeviceLanguage {
    QString identifier;
    QString languageCode;
    QString maximalIdentifier;
};

// The system's on-device translation: which language pairs are installed,
// the languages it supports, the once-per-process preparation of its models
// and the translation of one text. This desktop has none: the layer reports
// no installed pair and every request unavailable. Main thread; replies come
// later on the main thread.
class OnDeviceTranslation {
public:
    enum class Status { installed, supported, unsupported };
    using Reply = std::function<void(std::variant<QString, QString>)>; // text, or the error's description

    virtual ~OnDeviceTranslation() = default;

    // Whether any pair is installed at all: without one the engines are not offered.
    virtual bool isAvailable() const = 0;
    virtual Status status(const OnDeviceLanguage& source, const OnDeviceLanguage& target) const = 0;
    virtual QList<OnDeviceLanguage> supportedLanguages() const = 0;
    // The language value of an identifier ("zh-Hans", "en_GB", "en").
    virtual OnDeviceLanguage language(const QString& identifier) const;
    // Readies the models of the pair; the reply holds an error's description, or none.
    virtual void prepare(const OnDeviceLanguage& source, const OnDeviceLanguage& target,
                         std::function<void(std::optional<QString>)> done) = 0;
    virtual CancelRequest translate(const OnDeviceLanguage& source, const OnDeviceLanguage& target, const QString& text,
                                    Reply reply) = 0;

    // Set once a preparation succeeded; one flag for every pair.
    bool prepared = false;
};

// The layer of a desktop without on-device translation.
class NoOnDeviceTranslation : public OnDeviceTranslation {
public:
    bool isAvailable() const override { return false; }
    Status status(const OnDeviceLanguage&, const OnDeviceLanguage&) const override { return Status::unsupported; }
    QList<OnDeviceLanguage> supportedLanguages() const override { return {}; }
    void prepare(const OnDeviceLanguage&, const OnDeviceLanguage&,
                 std::function<void(std::optional<QString>)> done) override;
    CancelRequest translate(const OnDeviceLanguage&, const OnDeviceLanguage&, const QString&, Reply reply) override;
};

// Turns language codes as projects store them ("zh", "en") into an
// installed pair: a code that is not installed in the needed direction is
// replaced by the full identifier of an installed language of the same base
// language. Found codes are kept for the life of the object. Guarded.
class OnDeviceSessions {
public:
    struct Session {
        OnDeviceLanguage source;
        OnDeviceLanguage target;
    };

    explicit OnDeviceSessions(OnDeviceTranslation& layer) : m_layer(layer) {}

    // The installed pair for source → target, or the error text.
    std::variant<Session, QString> getSession(const QString& source, const QString& target);
    std::optional<std::pair<QString, OnDeviceLanguage>> findInstalledLanguage(const QString& code,
                                                                              const QString& partner, bool isSource);
    OnDeviceTranslation& layer() { return m_layer; }

private:
    OnDeviceTranslation& m_layer;
    std::mutex m_mutex;
    QHash<QString, std::pair<QString, OnDeviceLanguage>> m_cachedLanguageCodes;
};

namespace OnDeviceDrivers {

// Every run of double line feeds becomes one line feed.
QString collapseBlankLines(const QString& text);

// Which way a row goes for the pair source (S) → target (T), by its
// detected language: a row already in T goes into S (compared up to the first
// "_"; a Cantonese row into S when T is Chinese and S English), every other
// row into T. One rule for every pass of a run.
bool translatesIntoSource(const std::optional<QString>& detectedLang, const QString& source, const QString& target);

// The row request of the driver that takes a pair per text: each row picks its
// direction, asks the sessions for the installed pair and translates; a
// failure (no installed pair, a failed translation) fails the row.
RowTranslator perTextTranslator(OnDeviceSessions& sessions, const QString& source, const QString& target);

// The row request of the driver over one prepared pair: never fails, a
// failed translation is stored as its error text.
RowTranslator sessionTranslator(OnDeviceTranslation& layer, const OnDeviceLanguage& source,
                                const OnDeviceLanguage& target);

// Pause after each row of both drivers, in seconds; one row at a time.
inline constexpr double kRowPauseSeconds = 0.01;

} // namespace OnDeviceDrivers
