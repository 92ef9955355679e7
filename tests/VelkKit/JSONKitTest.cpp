// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/JSONKit.h"
#include "platform/bundle/Bundle.h"
#include "velkkit/DomainError.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// ASSERT_TRUE works here because the function returns void. A failure leaves this helper but not
// the calling test, which goes on without the file.
void writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// A missing file and an empty one both read as an empty array.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(JSONKitTest, LoadersGiveNothingForAnythingButOneDocument) {
    QTemporaryDir folder;
    struct Case {
        const char* name;
        // No value means that no file is written, which is different from a file without content.
        std::optional<QByteArray> content;
        bool parses;
    };
    // Cut-off JSON is refused, yet a byte that is not valid UTF-8 and a leading byte order mark
    // must both be accepted.
    for (const Case& c : {Case{"missing", std::nullopt, false}, Case{"empty", QByteArray(), false},
                          Case{"invalid", QByteArray("{\"a\":"), false}, Case{"latin1", QByteArray("[\"\xE9\"]"), true},
                          Case{"bom", QByteArray("\xEF\xBB\xBF{\"a\":1}"), true},
                          Case{"object", QByteArray("{\"roles\":[1,2]}"), true}}) {
        const QString path = folder.filePath(QString::fromLatin1(c.name) + ".json");
        if (c.content)
            writeFile(path, *c.content);
        EXPECT_EQ(JSONKit::loadJSON(path).has_value(), c.parses) << c.name;
    }
    EXPECT_EQ((*JSONKit::parseJSON(QStringLiteral("{\"roles\":[1,2]}")))["roles"][1], 2);
    // Text after the first complete document makes the whole string invalid; the first one is not
    // returned alone.
    EXPECT_FALSE(JSONKit::parseJSON(QStringLiteral("[1] [2]")));
}

TEST(JSONKitTest, BundledDocumentsComeFromTheResourcesFolder) {
    QTemporaryDir resources;
    writeFile(resources.filePath("templates.json"), "[{\"name\":\"srt\"}]");
    // The path is static state that outlives the test, while the folder is deleted at its end;
    // hence the reset in the last line.
    Bundle::setResourcesPath(resources.path());
    EXPECT_EQ((*JSONKit::loadBundledJSON(QStringLiteral("templates")))[0]["name"], "srt");
    EXPECT_FALSE(JSONKit::loadBundledJSON(QStringLiteral("absent")));
    Bundle::setResourcesPath(QString());
}

TEST(JSONKitTest, WritesCompactJsonAndThrowsWhenItCannotWrite) {
    QTemporaryDir folder;
    const QString empty = folder.filePath("empty.json");
    JSONKit::writeJSON(std::vector<int>{}, empty);
    EXPECT_EQ(readFile(empty), QByteArray("[]"));

    const QString roles = folder.filePath("roles.json");
    // nlohmann::json sorts object keys, so the expected text does not depend on the order written
    // here.
    JSONKit::writeJSON(nlohmann::json{{"name", "Summarise"}, {"temperature", 0.5}}, roles);
    EXPECT_EQ(readFile(roles), QByteArray("{\"name\":\"Summarise\",\"temperature\":0.5}"));

    // Missing parent folders are not created; the write fails with a DomainError.
    EXPECT_THROW(JSONKit::writeJSON(std::vector<int>{1}, folder.filePath("no/such/folder/x.json")), DomainError);
}

} // namespace
