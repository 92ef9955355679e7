// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/TextKit.h"

#include "velkkit/ThreadKit.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>
#include <QRandomGenerator>
#include <QThread>
#include <QThreadPool>

#include <array>

namespace TextKit {
namespace {

// One serial queue per process. It is never destroyed: a copy still waiting at
// exit must not hold up the end of the process.
QThreadPool& clipboardQueue() {
    static QThreadPool* queue = [] {
        auto* pool = new QThreadPool;
        pool->setObjectName(QStringLiteral("com.pelloran.clipboardQueue"));
        pool->setMaxThreadCount(1);
        return pool;
    }();
    return *queue;
}

constexpr unsigned long kQueuedCopySpacingMicroseconds = 500000;

void setClipboardText(const QString& text) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    auto* data = new QMimeData;
    data->setText(text);
    QGuiApplication::clipboard()->setMimeData(data);
}

} // namespace

void copyToClipboard(const QString& text) {
    ThreadKit::runOnMainAndWait([&text] { setClipboardText(text); });
}

void copyToClipboardQueued(const QString& text) {
    clipboardQueue().start([text] {
        // The clipboard belongs to the main thread; posted copies keep the
        // queue's order there without this thread waiting on the main one.
        if (auto* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                app, [text] { setClipboardText(text); }, Qt::QueuedConnection);
        QThread::usleep(kQueuedCopySpacingMicroseconds);
    });
}

bool joinsWordsWithoutSpace(const QString& languageCode) {
    static const std::array<QString, 6> codes = {QStringLiteral("zh"), QStringLiteral("ja"), QStringLiteral("ko"),
                                                 QStringLiteral("th"), QStringLiteral("lo"), QStringLiteral("yue")};
    return std::find(codes.begin(), codes.end(), languageCode) != codes.end();
}

QString randomEmoji() {
    const char32_t scalar = 0x1F300 + QRandomGenerator::global()->bounded(241u);
    return QString::fromUcs4(&scalar, 1);
}

bool isNilOrEmpty(const std::optional<QString>& text) {
    return !text || text->isEmpty();
}

bool hasText(const std::optional<QString>& text) {
    return !isNilOrEmpty(text);
}

} // namespace TextKit
