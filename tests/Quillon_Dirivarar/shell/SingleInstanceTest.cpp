// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/SingleInstance.h"
#include "velkkit/ProgramQuit.h"

#include <QFile>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <future>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace {

// A blocking client call, on a thread of its own while this one serves.
template <class F> auto whileServing(F call) {
    // The server answers from this thread's event loop, so a blocking client call made here would
    // wait for a reply that can't be sent.
    auto result = std::async(std::launch::async, std::move(call));
    // The zero wait only polls the future; between polls qWaitFor runs the event loop that serves
    // the client.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return result.wait_for(std::chrono::milliseconds(0)) == std::future_status::ready; }, 30000));
    return result.get();
}

TEST(SingleInstance, ASecondLaunchHandsItsItemsToTheFirst) {
    QTemporaryDir dir;
    const QString name = dir.filePath("instance");
    SingleInstance first(name);
    ASSERT_TRUE(first.listen());
    QSignalSpy opened(&first, &SingleInstance::openRequested);
    QSignalSpy quit(&first, &SingleInstance::quitRequested);

    // Two of the five get through: the absolute path, as a file URL, and the https address. The
    // relative path and the ftp and javascript entries are left out.
    const QStringList items{"/media/a talk.mp4", "https://video.example/watch?v=1", "relative.wav",
                            "ftp://example.net/x.mp3", "javascript:alert(1)"};
    EXPECT_EQ(whileServing([&] { return SingleInstance::handOver(name, items); }), SingleInstance::HandOver::taken);
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened.size() == 1; }, 30000));
    EXPECT_EQ(opened[0][0].value<QList<QUrl>>(),
              (QList<QUrl>{QUrl::fromLocalFile("/media/a talk.mp4"), QUrl("https://video.example/watch?v=1")}));

    // A launch with nothing to open still reaches the first: its window comes forward.
    EXPECT_EQ(whileServing([&] { return SingleInstance::handOver(name, {}); }), SingleInstance::HandOver::taken);
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened.size() == 2; }, 30000));
    EXPECT_TRUE(opened[1][0].value<QList<QUrl>>().isEmpty());
    EXPECT_TRUE(quit.isEmpty());

    // A second program cannot take the place of the one that answers.
    SingleInstance second(name);
    // The first server still answers under this name, so its socket is not taken over.
    EXPECT_FALSE(second.listen());

    EXPECT_TRUE(whileServing([&] { return SingleInstance::askToQuit(name); }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return quit.size() == 1; }, 30000));
    // The request to quit came by its own signal and added no open request to the two before.
    EXPECT_EQ(opened.size(), 2);
}

TEST(SingleInstance, AProgramThatQuitsRefusesWhatALaterLaunchNames) {
    QTemporaryDir dir;
    const QString name = dir.filePath("instance");
    SingleInstance running(name);
    ASSERT_TRUE(running.listen());
    QSignalSpy opened(&running, &SingleInstance::openRequested);
    QSignalSpy quit(&running, &SingleInstance::quitRequested);
    // From here on the server still answers, but refuses open requests with quitting, even one
    // that names no items.
    ProgramQuit::begin();
    EXPECT_EQ(whileServing([&] { return SingleInstance::handOver(name, {"/media/a.wav"}); }),
              SingleInstance::HandOver::quitting);
    EXPECT_EQ(whileServing([&] { return SingleInstance::handOver(name, {}); }), SingleInstance::HandOver::quitting);
    // A later --quit is taken all the same.
    EXPECT_TRUE(whileServing([&] { return SingleInstance::askToQuit(name); }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return quit.size() == 1; }, 30000));
    EXPECT_TRUE(opened.isEmpty());
    // The quitting state belongs to the whole process, not to this server; left set, it would
    // reach the tests that run after this one.
    ProgramQuit::reset();
}

TEST(SingleInstance, NobodyListeningMeansThisLaunchIsTheFirst) {
    QTemporaryDir dir;
    const QString name = dir.filePath("instance");
    // No server runs in this thread, so the call can block here without whileServing.
    EXPECT_EQ(SingleInstance::handOver(name, {"/a.wav"}, 500), SingleInstance::HandOver::noAnswer);
    // A program that was killed left its socket behind: the next one takes it.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(name);
    // The terminating zero isn't copied; it comes from address having been zeroed above.
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    // bind creates the socket file, and closing the descriptor doesn't remove it. That leaves a
    // file nobody listens on, as after a kill.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ::close(fd);
    ASSERT_TRUE(QFile::exists(name));
    // A dead socket file counts the same as no file at all: noAnswer.
    EXPECT_EQ(SingleInstance::handOver(name, {"/a.wav"}, 500), SingleInstance::HandOver::noAnswer);
    SingleInstance next(name);
    EXPECT_TRUE(next.listen());
}

TEST(SingleInstance, MessagesAreCheckedAndBounded) {
    const struct {
        QByteArray line;
        bool isMessage;
        // Locations that remain after parsing. In the second row the relative path, the number and
        // the null fall away and leave 1, while the message as a whole stays valid. A bare array
        // is no message, even with a good path in it.
        int locations;
    } cases[] = {
        {R"({"open":["/a.wav","http://h/x"]})", true, 2},
        {R"({"open":["a.wav","/b.wav",7,null]})", true, 1},
        {R"({"quit":true})", true, 0},
        {R"(["/a.wav"])", false, 0},
        {"not json", false, 0},
    };
    for (const auto& c : cases) {
        const auto message = SingleInstance::parse(c.line);
        EXPECT_EQ(message.has_value(), c.isMessage) << c.line.constData();
        if (message) {
            EXPECT_EQ(message->open.size(), c.locations) << c.line.constData();
        }
    }

    QTemporaryDir dir;
    const QString name = dir.filePath("instance");
    SingleInstance server(name);
    ASSERT_TRUE(server.listen());
    QSignalSpy opened(&server, &SingleInstance::openRequested);
    // More than the limit without a line end: the connection is dropped.
    const bool answered = whileServing([&] {
        // Created inside the call so that the socket belongs to the thread that uses it.
        QLocalSocket socket;
        socket.connectToServer(name);
        // A failed connection reports true, which fails the test below; otherwise it would pass
        // without the limit ever being reached.
        if (!socket.waitForConnected(3000))
            return true;
        socket.write(QByteArray(SingleInstance::maxMessageBytes + 10, 'x'));
        socket.waitForBytesWritten(3000);
        // True only if bytes came back; a dropped connection ends the wait with false.
        return socket.waitForReadyRead(3000) && socket.bytesAvailable() > 0;
    });
    EXPECT_FALSE(answered);
    EXPECT_TRUE(opened.isEmpty());
}

} // namespace
