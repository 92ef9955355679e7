// SPDX-License-Identifier: GPL-3.0-or-later
#include "PreviewProvider.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QStringList>

#include <cstdio>
#include <variant>

// lanternet FILE             prints the file's text, exactly as stored
// lanternet --window FILE    shows it in a read-only plain-text window
// lanternet --help, --version
//
// Exit status: 0 on success, 1 when the file cannot be read, 2 when it is not
// UTF-8 text, 64 on a usage error. Errors go to standard error.
namespace {

constexpr int kReadFailed = 1;
constexpr int kNotUtf8 = 2;
constexpr int kUsage = 64;

void print(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

void printError(const QString& message) {
    print(stderr, QStringLiteral("lanternet: ") + message + QLatin1Char('\n'));
}

int usage() {
    printError(QStringLiteral("usage: lanternet [--window] FILE"));
    return kUsage;
}

struct Arguments {
    bool window = false;
    QString filePath;
};

// Reads the command line with a core application only, so that --help,
// --version and usage errors never need a display. Gives the exit code when
// the program ends here.
std::variant<Arguments, int> readArguments(int argc, char** argv) {
    QCoreApplication core(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Shows the text of a subtitle file exactly as stored."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption window(QStringLiteral("window"),
                                    QStringLiteral("Show the text in a read-only window instead of printing it."));
    parser.addOption(window);
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The subtitle file to show."));
    const bool understood = parser.parse(QCoreApplication::arguments());
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        print(stdout, parser.helpText());
        return 0;
    }
    if (parser.isSet(version)) {
        print(stdout, QStringLiteral("lanternet %1\nLicense GPL-3.0-or-later: GNU GPL version 3 or later\n"
                                     "<https://gnu.org/licenses/gpl.html>\n")
                          .arg(QStringLiteral(LANTERNET_VERSION)));
        return 0;
    }
    if (!understood) {
        printError(parser.errorText());
        return usage();
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() != 1)
        return usage();
    return Arguments{parser.isSet(window), files.front()};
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
    const auto arguments = readArguments(argc, argv);
    if (const int* exitCode = std::get_if<int>(&arguments))
        return *exitCode;
    const auto& [window, filePath] = std::get<Arguments>(arguments);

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
