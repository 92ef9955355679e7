#include "PreviewProvider.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QStringList>

#include <cstdio>

// lanternet FILE             prints the file's text, exactly as stored
// lanternet --window FILE    shows it in a read-only plain-text window
//
// Exit status: 0 on success, 1 when the file cannot be read, 2 when it is not
// UTF-8 text, 64 on a usage error. Errors go to standard error.
namespace {

constexpr int kReadFailed = 1;
constexpr int kNotUtf8 = 2;
constexpr int kUsage = 64;

void printError(const QString& message) {
    const QByteArray line = "lanternet: " + message.toLocal8Bit() + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
}

int usage() {
    printError(QStringLiteral("usage: lanternet [--window] FILE"));
    return kUsage;
}

int showWindow(int argc, char** argv, const QString& filePath, const PreviewProvider::Reply& reply) {
    QApplication app(argc, argv);
    QPlainTextEdit view;
    view.setReadOnly(true);
    view.setLineWrapMode(QPlainTextEdit::NoWrap);
    view.setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    view.setPlainText(reply.text);
    view.setWindowTitle(QFileInfo(filePath).fileName());
    view.resize(PreviewProvider::Reply::contentWidth, PreviewProvider::Reply::contentHeight);
    view.show();
    return app.exec();
}

} // namespace

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const bool window = arguments.removeAll(QStringLiteral("--window")) > 0;
    if (arguments.size() != 1 || arguments.front().startsWith(QLatin1String("--")))
        return usage();
    const QString filePath = arguments.front();

    const auto result = PreviewProvider::providePreview(filePath);
    if (const auto* failure = std::get_if<PreviewProvider::Failure>(&result)) {
        printError(failure->message);
        return failure->kind == PreviewProvider::Failure::Kind::read ? kReadFailed : kNotUtf8;
    }
    const auto& reply = std::get<PreviewProvider::Reply>(result);
    if (window)
        return showWindow(argc, argv, filePath, reply);
    std::fwrite(reply.data.constData(), 1, size_t(reply.data.size()), stdout);
    return std::fflush(stdout) == 0 ? 0 : kReadFailed;
}
