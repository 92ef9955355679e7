// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/MacOSKit_Pasteboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <gtest/gtest.h>

namespace {

// Puts chosen contents on the application's clipboard and checks what clipboardLinks, copyImage
// and clipboardImage make of them. Each filling replaces the whole clipboard, so no case sees what
// the one before it left there.
void putOnClipboard(const std::optional<QString>& text, const QList<QUrl>& files = {}) {
    auto* data = new QMimeData;
    if (text)
        data->setText(*text);
    if (!files.isEmpty())
        data->setUrls(files);
    // The clipboard takes ownership of data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
}

QList<QUrl> urls(const QStringList& texts) {
    QList<QUrl> list;
    for (const QString& text : texts)
        list << QUrl(text);
    return list;
}

TEST(PasteboardTest, LinksAreTheHttpsLinesElseTheCopiedFiles) {
    const QList<QUrl> files = urls({"file:///tmp/a.mp4", "file:///tmp/b%20c.wav"});
    // Text is taken line by line and only https lines count, with the scheme in either letter
    // case. The files come back only when no such line is found, so plain words beside files still
    // give the files.
    struct Case {
        const char* name;
        std::optional<QString> text;
        QList<QUrl> files;
        QList<QUrl> expected;
    };
    const QList<Case> cases = {
        {"middle line",
         "intro\nhttps://example.com/v?id=1\nhttp://plain.example",
         {},
         urls({"https://example.com/v?id=1"})},
        {"upper-case scheme", "HTTPS://EXAMPLE.COM/x", {}, urls({"HTTPS://EXAMPLE.COM/x"})},
        {"blank lines between",
         "https://a.example\n\n\nhttps://b.example\n",
         {},
         urls({"https://a.example", "https://b.example"})},
        {"only http", "http://a.example", {}, {}},
        {"files without text", std::nullopt, files, files},
        {"text without links and files", "just words", files, files},
        {"links win over files", "https://a.example", files, urls({"https://a.example"})},
    };
    for (const Case& c : cases) {
        putOnClipboard(c.text, c.files);
        EXPECT_EQ(MacOSKit::clipboardLinks(), c.expected) << c.name;
    }
}

TEST(PasteboardTest, ImagesGoOnAsPngAndComeBack) {
    QImage image(6, 4, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    // Text is put there first to show that copyImage replaces it: afterwards image/png is the only
    // format.
    putOnClipboard(QStringLiteral("earlier text"));
    MacOSKit::copyImage(image);
    // This pointer belongs to the clipboard, so it is read before the contents change again.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    EXPECT_EQ(data->formats(), QStringList({QStringLiteral("image/png")}));
    const auto back = MacOSKit::clipboardImage();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->size(), QSize(6, 4));

    putOnClipboard(QStringLiteral("text only"));
    EXPECT_FALSE(MacOSKit::clipboardImage());
}

} // namespace
