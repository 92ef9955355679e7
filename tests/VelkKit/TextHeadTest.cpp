// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramSources.h"

#include "velkkit/TextHead.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Texts that show nothing and texts that show something, however little.
TEST(TextHead, ATextThatShowsNothingIsBlank) {
    const struct {
        QString text;
        bool blank;
    } cases[] = {
        {QString(), true},
        {QStringLiteral(" \t\r\n"), true},
        {QStringLiteral("\u200B\u200C\u200D\uFEFF"), true},
        {QStringLiteral("\u00A0\u2028\u2029\u2060\u200E\u200F"), true},
        {QStringLiteral("\u3164\u115F\u1160\uFFA0\u2800"), true},
        {QString(5000, QChar(0x200B)), true},
        // Tag characters, outside the first plane, show nothing either.
        {QString::fromUcs4(U"\U000E0041\U000E0042"), true},
        {QStringLiteral("\u200Ba"), false},
        {QStringLiteral("."), false},
        {QString::fromUcs4(U"\U0001F600"), false},
        {QStringLiteral("\u3042"), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextHead::isBlank(c.text), c.blank) << c.text.toStdString();
}

// Every place that decides whether a text shows anything (a script's or an
// engine's result before it becomes a row, a service's answer, a row or a
// label that is drawn or read out) asks the one check: a test of trimmed
// emptiness takes zero-width spaces, joiners and the byte-order mark for
// words. Read from the sources, so a later writer is walked too: a text's
// emptiness tested after trimming it, in one expression or through a trimmed
// copy, and the test before an engine's "skip empty subtitle".
TEST(TextHead, EveryTestOfWhetherATextShowsAnythingIsTheOneCheck) {
    // What is read there is no text a person reads as a row or an answer.
    const QStringList notShown{
        // The downloader's own output and error lines, worded apart.
        QStringLiteral("Quillon_Dirivarar/download/UniYT.cpp"),
        // The lines of the system's process table.
        QStringLiteral("Quillon_Dirivarar/recording/AudioProcesses.cpp"),
    };
    const QRegularExpression textName(QStringLiteral("text|answer|reply|transcript|content|result|segment|title"),
                                      QRegularExpression::CaseInsensitiveOption);
    const QRegularExpression trimmedEmpty(
        QStringLiteral(R"(\b([A-Za-z_]\w*)(\(\))?(->|\.)(trimmed|simplified)\(\)\.isEmpty\(\))"));
    const QRegularExpression trimmedCopy(
        QStringLiteral(R"(QString (\w+) = [^;]*\.(trimmed|simplified)\(\);[^;]{0,80}?\b\1\.isEmpty\(\))"));
    const QRegularExpression skipped(
        QStringLiteral(R"re(if \(([^\n]*)\) \{\n\s*LogMan::app\(\)\.debug\(QStringLiteral\("skip empty subtitle"\)\))re"));
    int skips = 0;
    const int read = forEachProgramSource(
        {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, [&](const QString& relative, const QString& text) {
            if (notShown.contains(relative))
                return;
            const auto lineOf = [&](qsizetype at) { return text.left(at).count(u'\n') + 1; };
            for (const QRegularExpression* form : {&trimmedEmpty, &trimmedCopy}) {
                auto found = form->globalMatch(text);
                while (found.hasNext()) {
                    const QRegularExpressionMatch m = found.next();
                    if (textName.match(m.captured(1)).hasMatch())
                        ADD_FAILURE() << relative.toStdString() << ":" << lineOf(m.capturedStart()) << " tests "
                                      << m.captured(0).left(80).toStdString() << " in place of TextHead::isBlank";
                }
            }
            auto found = skipped.globalMatch(text);
            while (found.hasNext()) {
                const QRegularExpressionMatch m = found.next();
                ++skips;
                EXPECT_TRUE(m.captured(1).contains(QLatin1String("TextHead::isBlank")))
                    << relative.toStdString() << ":" << lineOf(m.capturedStart()) << " skips a row when "
                    << m.captured(1).toStdString();
            }
        });
    EXPECT_GT(read, 100);
    EXPECT_GT(skips, 3) << "the engines' row writers are found";
}

} // namespace
