// SPDX-License-Identifier: GPL-3.0-or-later
// A loopback realtime voice service for trying the program by hand: it
// reports the session as soon as a client connects, answers every requested
// response with the text it was last given ("You said: ..."), and prints its
// address on the first line and each message type it gets after it (an
// append with its size and peak). With --answer-every N it answers every N audio
// appends with a text telling how much sound they held at 24 kHz 16-bit mono;
// with --session-delay MS it reports the session that much later;
// with --drop-after K it drops the connection once, right after answer K;
// with --answers "a|BLANK|EMPTY|LONG:26000|b" the audio answers are those
// texts in turn (a blank text, an empty one, 26,000 letters); with --flood N
// it sends N answers at once after the fifth audio append. It stops by itself after --seconds (600 at most), or when it
// is ended.
#include "support/RealtimeStubServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <cstdlib>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Loopback realtime voice service"));
    parser.addHelpOption();
    const QCommandLineOption seconds(QStringLiteral("seconds"), QStringLiteral("Stop after this many seconds."),
                                     QStringLiteral("n"), QStringLiteral("300"));
    parser.addOption(seconds);
    const QCommandLineOption answerEvery(QStringLiteral("answer-every"),
                                         QStringLiteral("Answer every n audio appends with a text."),
                                         QStringLiteral("n"), QStringLiteral("0"));
    parser.addOption(answerEvery);
    const QCommandLineOption dropAfter(QStringLiteral("drop-after"),
                                       QStringLiteral("Drop the connection once, right after answer k."),
                                       QStringLiteral("k"), QStringLiteral("0"));
    parser.addOption(dropAfter);
    const QCommandLineOption sessionDelay(QStringLiteral("session-delay"),
                                          QStringLiteral("Report the session this many milliseconds late."),
                                          QStringLiteral("ms"), QStringLiteral("0"));
    parser.addOption(sessionDelay);
    const QCommandLineOption answerTexts(QStringLiteral("answers"),
                                         QStringLiteral("The audio answers' texts in turn, separated by |."),
                                         QStringLiteral("texts"));
    parser.addOption(answerTexts);
    const QCommandLineOption flood(QStringLiteral("flood"),
                                   QStringLiteral("Send n answers at once after the fifth audio append."),
                                   QStringLiteral("n"), QStringLiteral("0"));
    parser.addOption(flood);
    parser.process(app);

    RealtimeStubServer stub;
    if (!stub.listen()) {
        QTextStream(stderr) << "cannot listen on 127.0.0.1\n";
        return 1;
    }
    stub.onConnect({RealtimeStubServer::sessionCreated()});
    stub.delayConnectReplies(parser.value(sessionDelay).toInt());
    auto said = std::make_shared<QString>();
    auto answers = std::make_shared<int>(0);
    stub.on(QStringLiteral("conversation.item.create"), [said](const QJsonObject& message) {
        const QJsonArray content =
            message.value(QStringLiteral("item")).toObject().value(QStringLiteral("content")).toArray();
        if (!content.isEmpty())
            *said = content.first().toObject().value(QStringLiteral("text")).toString();
        return QStringList{};
    });
    stub.on(QStringLiteral("response.create"), [said, answers](const QJsonObject&) {
        return RealtimeStubServer::assistantText(QStringLiteral("answer-%1").arg(++*answers),
                                                 QStringLiteral("You said: ") + *said);
    });
    // 16-bit mono samples at 24 kHz: 48000 bytes a second.
    const QStringList texts = parser.value(answerTexts).split(u'|', Qt::SkipEmptyParts);
    stub.answerAudio(parser.value(answerEvery).toInt(), [texts](int answer, qint64 bytes) {
        if (texts.isEmpty())
            return QStringLiteral("Answer %1: %2 seconds of sound").arg(answer).arg(double(bytes) / 48000.0, 0, 'f', 2);
        const QString& text = texts.at((answer - 1) % texts.size());
        if (text == QLatin1String("BLANK"))
            return QStringLiteral(" \n ");
        if (text == QLatin1String("EMPTY"))
            return QString();
        if (text.startsWith(QLatin1String("LONG:")))
            return QString(text.mid(5).toInt(), QLatin1Char('a'));
        return text;
    });
    stub.dropAfterAnswer(parser.value(dropAfter).toInt());
    QTextStream out(stdout);
    const auto print = [&out](const QJsonObject& message, const QByteArray& audio) {
        const QString type = message.value(QStringLiteral("type")).toString();
        out << type;
        if (type == QLatin1String("input_audio_buffer.append")) {
            const auto* samples = reinterpret_cast<const qint16*>(audio.constData());
            int peak = 0;
            for (qsizetype i = 0; i < audio.size() / 2; ++i)
                peak = std::max(peak, std::abs(int(samples[i])));
            out << ' ' << audio.size() << " bytes, peak " << peak;
        }
        if (type == QLatin1String("session.update")) {
            const QJsonObject session = message.value(QStringLiteral("session")).toObject();
            out << " modalities " << session.value(QStringLiteral("modalities")).toVariant().toStringList().join(',')
                << " input " << session.value(QStringLiteral("input_audio_format")).toString();
        }
        out << Qt::endl;
    };
    QObject::connect(&stub, &RealtimeStubServer::messageReceived, &app, print);
    const int floodCount = parser.value(flood).toInt();
    auto appends = std::make_shared<int>(0);
    QObject::connect(
        &stub, &RealtimeStubServer::messageReceived, &app,
        [&stub, floodCount, appends](const QJsonObject& message, const QByteArray&) {
            if (floodCount <= 0 ||
                message.value(QStringLiteral("type")).toString() != QLatin1String("input_audio_buffer.append") ||
                ++*appends != 5)
                return;
            for (int i = 1; i <= floodCount; ++i)
                for (const QString& line : RealtimeStubServer::assistantText(QStringLiteral("f%1").arg(i),
                                                                             QStringLiteral("Answer %1").arg(i)))
                    stub.send(line);
        });
    QObject::connect(&stub, &RealtimeStubServer::clientDisconnected, &app,
                     [&out, &stub](int) { out << "closed " << stub.lastCloseCode() << Qt::endl; });
    out << "listening on " << stub.url().toString() << Qt::endl;
    QTimer::singleShot(std::clamp(parser.value(seconds).toInt(), 1, 600) * 1000, &app, &QCoreApplication::quit);
    return app.exec();
}
