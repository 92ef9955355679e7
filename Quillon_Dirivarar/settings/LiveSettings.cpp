// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/LiveSettings.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Live.h"
#include "settings/Steps.h"
#include "texts/Texts.h"
#include "velkkit/DatePattern.h"

#include <QHostAddress>
#include <QLocale>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

#include <array>

namespace LiveSettings {

// Derives what live recording needs from stored settings and arguments: project names, a realtime
// service request, a prompt, opacity steps and sentence splitting. A name is made in stages: the
// format is read, its date placeholders are filled, and nameWithWindow() puts in the window title.
// realtimeConnection() builds address and headers for one of two services, and both then pass the
// same transport check before the address is set on the request. CjkSentenceBreaker is the one
// part with state of its own: each feed() continues from the cut of the one before, so an object
// must receive the successive texts of one result in order.
QString newLiveProjectNameFormat() {
    const QString stored = SettingsStore::read(SettingsKey::new_stream_project_name_format);
    // The comparison is by value, so a stored format equal to the default also gets the translated
    // word.
    if (stored == SettingsKey::new_stream_project_name_format.defaultValue())
        return Texts::textMeeting() + QStringLiteral("_{{yyyyMMdd}}");
    return stored;
}

QString newLiveProjectName(const QString& format, const QDateTime& now) {
    // At least one character is needed between the braces, so "{{}}" stays as it is. In
    // "A_{{yyyy}}_{{MM}}" the matches start at 2 and 11; replacing the one at 11 first leaves
    // position 2 correct whatever length the new text has.
    static const QRegularExpression placeholder(QStringLiteral("\\{\\{([^}]+)\\}\\}"));
    QString name = format;
    QList<QRegularExpressionMatch> matches;
    for (auto it = placeholder.globalMatch(format); it.hasNext();)
        matches.append(it.next());
    // From the last match back, so earlier positions stay valid.
    for (auto m = matches.crbegin(); m != matches.crend(); ++m)
        name.replace(m->capturedStart(), m->capturedLength(), DatePattern::format(now, m->captured(1)));
    return name;
}

QString nameWithWindow(const QString& name, const QString& windowTitle) {
    static const QRegularExpression parenthesisedNumber(QStringLiteral("\\(\\d+\\)"));
    QString title = windowTitle;
    // Only the title is stripped, before it goes in, so a parenthesised number in the project name
    // itself survives. "Talk_$windowName" with the title "Call (3)" becomes "Talk_Call " and,
    // trimmed, "Talk_Call".
    title.remove(parenthesisedNumber);
    QString result = name;
    result.replace(QStringLiteral("$windowName"), title);
    return result.trimmed();
}

namespace {

bool isLoopback(const QUrl& url) {
    const QString host = url.host();
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

// A value as QUrlQuery takes it: its delimiters escaped, so that it stays one value.
QString queryValue(QString value) {
    // The percent sign must go first, or it would escape the escapes added after it: "a&b" would
    // end as "a%2526b" instead of "a%26b".
    return value.replace(QLatin1Char('%'), QStringLiteral("%25"))
        .replace(QLatin1Char('&'), QStringLiteral("%26"))
        .replace(QLatin1Char('#'), QStringLiteral("%23"))
        .replace(QLatin1Char('+'), QStringLiteral("%2B"))
        .replace(QLatin1Char('='), QStringLiteral("%3D"));
}

} // namespace

QString realtimeTransportError(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty())
        return Texts::textTheRealtimeServiceAddressIsNotAValidAddress();
    if (url.scheme() == QLatin1String("wss") || (url.scheme() == QLatin1String("ws") && isLoopback(url)))
        return {};
    return Texts::textTheRealtimeServiceAddressMustUseWssWsOnlyToT();
}

// The result carries either an error with an empty request or a complete request with no error.
// Callers must look at the error first; displayAddress is filled before the check, so it can be
// shown in both cases.
RealtimeConnection realtimeConnection() {
    RealtimeConnection connection;
    QUrl url;
    if (SettingsStore::read(SettingsKey::openai_realtime_server) == ORealTimeAPIServer::azure) {
        // Only the base's scheme, host and port are taken; the version and the
        // deployment are query values, so "&", "#", "?" or "/" in them stay
        // inside their value.
        const QUrl base(SettingsStore::read(SettingsKey::openai_realtime_azure_base_url).trimmed());
        url.setScheme(base.scheme());
        url.setHost(base.host());
        // QUrl reports -1 for a missing port, and setting -1 leaves the port unset here too.
        url.setPort(base.port());
        url.setPath(QStringLiteral("/openai/realtime"));
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("api-version"),
                           queryValue(SettingsStore::read(SettingsKey::openai_realtime_azure_apiversion)));
        query.addQueryItem(QStringLiteral("deployment"),
                           queryValue(SettingsStore::read(SettingsKey::openai_realtime_azure_deployment)));
        url.setQuery(query);
        // Clearing the address makes the check below report it as not valid, and displayAddress
        // comes out empty.
        if (!base.isValid() || base.host().isEmpty())
            url = QUrl();
        connection.displayAddress = url.toString();
        connection.request.setRawHeader("api-key",
                                        SettingsStore::read(SettingsKey::openai_realtime_azure_apikey).toUtf8());
    } else {
        connection.displayAddress = SettingsStore::read(SettingsKey::openai_realtime_api_url);
        url = QUrl(connection.displayAddress);
        QUrlQuery query(url);
        // An item typed into the address gives way to the model setting, while other items stay:
        // "?model=a&x=1" with the model "b" becomes "?x=1&model=b".
        query.removeAllQueryItems(QStringLiteral("model"));
        query.addQueryItem(QStringLiteral("model"),
                           queryValue(SettingsStore::read(SettingsKey::openai_realtime_model)));
        url.setQuery(query);
        connection.request.setRawHeader("OpenAI-Beta", "realtime=v1");
        connection.request.setRawHeader(
            "Authorization", "Bearer " + SettingsStore::read(SettingsKey::openai_realtime_api_token).toUtf8());
    }
    connection.error = realtimeTransportError(url);
    if (!connection.error.isEmpty()) {
        connection.request = QNetworkRequest(); // no credential leaves with a refused request
        return connection;
    }
    connection.request.setUrl(url);
    connection.request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferNetwork);
    connection.request.setTransferTimeout(60 * 1000);
    return connection;
}

QString defaultRealtimeSystemPrompt(const QStringList& preferredLocalisations) {
    QString prompt = QStringLiteral(
        "Please act as a real-time speech-to-text language expert,Transcribe all speech into {{targetLanguage}} text. "
        "all speech needs to be transcribed into text and is not part of our conversation. just response transcribe "
        "text only.");
    // With no language to name, the text goes back with its {{targetLanguage}} placeholder still
    // in place.
    if (preferredLocalisations.isEmpty())
        return prompt;
    const QLocale locale(preferredLocalisations.first());
    // English is named plainly: its locale's own name is a territory's ("American English").
    QString language = locale.language() == QLocale::C || locale.language() == QLocale::English
                           ? QString()
                           : locale.nativeLanguageName();
    // Catches English, identifiers QLocale does not know (they become the C locale) and locales
    // without a native name. For "de" the placeholder becomes "Deutsch".
    if (language.isEmpty())
        language = QStringLiteral("English");
    return prompt.replace(QStringLiteral("{{targetLanguage}}"), language);
}

std::optional<double> steppedOpacity(double current, bool up) {
    // The steps narrow towards full opacity: up from 0.9 gives 0.92, and up from 1.0 gives
    // nothing.
    static constexpr std::array steps{0.0, 0.05, 0.1, 0.2,  0.3, 0.4,  0.5,  0.6,  0.65,
                                      0.7, 0.75, 0.8, 0.85, 0.9, 0.92, 0.95, 0.98, 1.0};
    return steppedValue<double>(steps, current, up);
}

// Matches by prefix and ignores case, so "zh-Hans" and "zh_TW" both take the Chinese set. The
// switch is read only here; changing it does not affect a breaker already made.
std::optional<CjkSentenceBreaker> CjkSentenceBreaker::forLocale(const QString& localeIdentifier) {
    const QString id = localeIdentifier.toLower();
    if (id.startsWith(QLatin1String("zh")) && SettingsStore::read(SettingsKey::apple_zh_morebreaks))
        return CjkSentenceBreaker(QStringLiteral("。？！，…"), QStringLiteral("呢嘛吧啊呀啦吗哦"));
    if (id.startsWith(QLatin1String("ja")) && SettingsStore::read(SettingsKey::apple_ja_morebreaks))
        return CjkSentenceBreaker(QStringLiteral("。？！、，．!?〜"), QStringLiteral("ねよなわさ"));
    if (id.startsWith(QLatin1String("ko")) && SettingsStore::read(SettingsKey::apple_ko_morebreaks))
        return CjkSentenceBreaker(QStringLiteral("。？！，.?!…"), QStringLiteral("요죠"));
    return std::nullopt;
}

// Trailing marks are dropped but particles stay, as they are part of the sentence. A piece made
// only of marks yields no row, as with the "。" that follows a particle already cut at. A row this
// object has written before is skipped, so a repeated text appears once.
void CjkSentenceBreaker::finish(const QString& piece, QStringList& rows) {
    QString row = piece.trimmed();
    while (!row.isEmpty() && m_marks.contains(row.back()))
        row.chop(1);
    if (row.isEmpty() || !m_written.insert(row).second)
        return;
    rows.append(row);
}

// Takes the whole text of the result so far, not just the new part, because m_lastCut is a
// position in that text.
CjkSentenceBreaker::Update CjkSentenceBreaker::feed(const QString& text, bool isFinal) {
    Update update;
    // A revised text can be shorter than the last cut; moving the cut back to its end keeps the
    // positions in range.
    if (text.size() < m_lastCut)
        m_lastCut = text.size();
    for (qsizetype i = m_lastCut; i < text.size(); ++i) {
        const QChar c = text[i];
        if (m_marks.contains(c) || m_particles.contains(c)) {
            // In Chinese, "你好。我" gives the row "你好", moves the cut to 3 and leaves "我" pending. A
            // following "你好。我来吧" is read from 3 on and gives "我来吧".
            finish(text.mid(m_lastCut, i + 1 - m_lastCut), update.finishedRows);
            m_lastCut = i + 1;
        }
    }
    const QString rest = text.mid(m_lastCut);
    // The last delivery turns the remainder into a row even without a closing mark, and pending
    // stays empty.
    if (isFinal)
        finish(rest, update.finishedRows);
    else
        update.pending = rest.trimmed();
    return update;
}

} // namespace LiveSettings
