// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/ModelFiles.h"

#include "engines/whisper/WhisperModelFile.h"
#include "platform/settings/SettingsStore.h"
#include "settings/ServiceSettings.h"
#include "settings/SettingsKeys_Models.h"
#include "texts/Texts.h"
#include "velkkit/URLExt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace ModelFiles {

namespace {

// Decides which names may stand in the models folder, where they land, and whether a file can
// serve as a model. One character test, applied to each UTF-16 unit, underlies both isSafeName,
// which refuses a name, and sanitizedName, which repairs it; resolve builds a path only after
// isSafeName has agreed. Digests come from a constant table, server addresses from the settings.
// Nothing else is kept between calls, so the functions need no order.
bool isAllowedChar(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '.' || u == '_' ||
           u == '-';
}

} // namespace

bool isSafeName(const QString& name) {
    // An empty name and the two dot names would pass the character test below, so they are refused
    // here; ".." would otherwise climb out of the folder.
    if (name.isEmpty() || name.size() > 200 || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    return std::all_of(name.begin(), name.end(), isAllowedChar);
}

std::optional<QString> resolve(const QString& modelsFolder, const QString& name) {
    if (!isSafeName(name) || modelsFolder.isEmpty())
        return std::nullopt;
    // Made absolute and cleaned so that the comparison below is between like forms:
    // "/data/x/../models/" becomes "/data/models".
    const QString root = QDir::cleanPath(QDir(modelsFolder).absolutePath());
    const QString path = QDir::cleanPath(root + QLatin1Char('/') + name);
    // A second guard beside the name check: the parent must be exactly the root. absolutePath()
    // does not follow links, so an entry that links to another disk still counts as lying inside.
    if (QFileInfo(path).absolutePath() != root)
        return std::nullopt;
    return path;
}

QString sanitizedName(const QString& name) {
    QString out = name;
    for (QChar& c : out)
        if (!isAllowedChar(c))
            c = QLatin1Char('_');
    // Dots are allowed characters and survive the loop, so these names need a replacement of their
    // own.
    if (out.isEmpty() || out == QLatin1String(".") || out == QLatin1String(".."))
        out = QStringLiteral("model");
    // At least one character is left after the cut, so the result passes isSafeName. "a b/c"
    // becomes "a_b_c", and so does "a/b c": different names can meet in one.
    return out.left(120);
}

// The limits are decimal and exclusive, tested from the largest down: 1,500,000,000 bytes fails
// the first test and passes the second, giving medium, while exactly 400,000,000 falls through to
// base.
ModelSize sizeClass(qint64 bytes) {
    if (bytes > 3'000'000'000LL)
        return ModelSize::large;
    if (bytes > 1'000'000'000LL)
        return ModelSize::medium;
    if (bytes > 400'000'000LL)
        return ModelSize::small;
    if (bytes > 100'000'000LL)
        return ModelSize::base;
    return ModelSize::tiny;
}

QString encoderFolderName(const QString& modelKey) {
    return modelKey + QStringLiteral("-encoder.mlmodelc");
}

QString encoderFolderOffName(const QString& modelKey) {
    return encoderFolderName(modelKey) + QLatin1Char('0');
}

std::optional<Digest> builtInDigest(const QString& fileName) {
    // SHA-256 of the hub's files (its storage object ids). Where we hold no
    // SHA-256, the SHA-1 that whisper.cpp's model list publishes.
    static const QHash<QString, Digest> digests = {
        {QStringLiteral("ggml-tiny.bin"),
         {HashType::sha256, QStringLiteral("be07e048e1e599ad46341c8d2a135645097a538221678b7acdd1b1919c6e1b21")}},
        {QStringLiteral("ggml-tiny.en.bin"),
         {HashType::sha256, QStringLiteral("921e4cf8686fdd993dcd081a5da5b6c365bfde1162e72b08d75ac75289920b1f")}},
        {QStringLiteral("ggml-base.bin"),
         {HashType::sha256, QStringLiteral("60ed5bc3dd14eea856493d334349b405782ddcaf0028d4b5df4088345fba2efe")}},
        {QStringLiteral("ggml-base.en.bin"),
         {HashType::sha256, QStringLiteral("a03779c86df3323075f5e796cb2ce5029f00ec8869eee3fdfb897afe36c6d002")}},
        {QStringLiteral("ggml-small.bin"),
         {HashType::sha256, QStringLiteral("1be3a9b2063867b937e64e2ec7483364a79917e157fa98c5d94b5c1fffea987b")}},
        {QStringLiteral("ggml-small.en.bin"),
         {HashType::sha256, QStringLiteral("c6138d6d58ecc8322097e0f987c32f1be8bb0a18532a3f88f734d1bbf9c41e5d")}},
        {QStringLiteral("ggml-medium.bin"),
         {HashType::sha256, QStringLiteral("6c14d5adee5f86394037b4e4e8b59f1673b6cee10e3cf0b11bbdbee79c156208")}},
        {QStringLiteral("ggml-medium.en.bin"),
         {HashType::sha1, QStringLiteral("8c30f0e44ce9560643ebd10bbe50cd20eafd3723")}},
        {QStringLiteral("ggml-large-v1.bin"),
         {HashType::sha1, QStringLiteral("b1caaf735c4cc1429223d5a74f0f4d0b9b59a299")}},
        {QStringLiteral("ggml-large-v2.bin"),
         {HashType::sha1, QStringLiteral("0f4c8e34f21cf1a914c59d8b3ce882345ad349d6")}},
        {QStringLiteral("ggml-large-v3.bin"),
         {HashType::sha256, QStringLiteral("64d182b440b98d5203c4f9bd541544d84c605196c4f7b845dfa11fb23594d1e2")}},
        {QStringLiteral("ggml-large-v3-turbo.bin"),
         {HashType::sha256, QStringLiteral("1fc70f774d38eb169993ac391eea357ef47c88757ef72ee5943879b7e8e2bc69")}},
    };
    // The lookup is exact and case-sensitive. A name missing from the table gives none, which
    // means no digest is known, not that the file is bad.
    const auto it = digests.constFind(fileName);
    if (it == digests.constEnd())
        return std::nullopt;
    return *it;
}

std::optional<QString> modelFileProblem(const QString& path, const QString& name) {
    const QFileInfo info(path);
    // QFileInfo follows links here, so a link whose target is gone is reported as not found.
    if (!info.exists())
        return Texts::textModelFileNotFound();
    if (!info.isFile())
        return Texts::textNotAModelFileAFolderOrASpecialFile();
    if (info.size() == 0)
        return Texts::textModelFileIsEmpty0Bytes();
    // For a download at "x.gguf.download" the path's own suffix is "download"; passing the name
    // "x.gguf" is what brings the file to this branch.
    if (QFileInfo(name.isEmpty() ? path : name).suffix() == QLatin1String("gguf")) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return Texts::textModelFileNotReadablePermissionDenied();
        // A file shorter than four bytes yields fewer bytes and fails the comparison too. Nothing
        // past the magic is looked at.
        if (file.read(4) != QByteArrayLiteral("GGUF"))
            return Texts::textNotAGGUFModelFile();
        return std::nullopt;
    }
    // Asked before the layout check so that missing permission gets its own text.
    if (!QFileInfo(path).isReadable())
        return Texts::textModelFileNotReadablePermissionDenied();
    return WhisperModelFile::layoutProblem(path);
}

QUrl serverBase(qint64 server) {
    return QUrl(server == 0 ? SettingsStore::read(SettingsKey::model_hub_base_url)
                            : SettingsStore::read(SettingsKey::model_server_base_url));
}

QUrl ggmlURL(const QString& fileName, qint64 server) {
    return URL::appendingPathComponent(serverBase(server), fileName);
}

bool isAllowedSource(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("https") && scheme != QLatin1String("http"))
        return false;
    // The scheme test only rules out other protocols; for http and https alike the settings' rule
    // on credentials has the last word.
    return ServiceSettings::mayCarryCredential(url);
}

} // namespace ModelFiles
