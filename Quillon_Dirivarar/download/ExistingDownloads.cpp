// SPDX-License-Identifier: GPL-3.0-or-later
#include "download/ExistingDownloads.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QTextBoundaryFinder>

namespace OnlineMedia {

namespace {

const QHash<QString, QChar>& foldingTable() {
    // Built once, on first use. The keys are strings because the lookup is made with whole
    // grapheme clusters, which can be longer than one QChar.
    static const QHash<QString, QChar> table{
        {QStringLiteral("\uFF1A"), u':'}, {QStringLiteral("\uFF0C"), u','}, {QStringLiteral("\u3002"), u'.'},
        {QStringLiteral("\uFF01"), u'!'}, {QStringLiteral("\uFF1F"), u'?'}, {QStringLiteral("\uFF1B"), u';'},
        {QStringLiteral("\uFF08"), u'('}, {QStringLiteral("\uFF09"), u')'}, {QStringLiteral("\u3010"), u'['},
        {QStringLiteral("\u3011"), u']'}, {QStringLiteral("\u300A"), u'<'}, {QStringLiteral("\u300B"), u'>'},
        {QStringLiteral("\u201C"), u'"'}, {QStringLiteral("\u201D"), u'"'}, {QStringLiteral("\uFF5E"), u'~'},
        {QStringLiteral("\uFF06"), u'&'}, {QStringLiteral("\uFF20"), u'@'}, {QStringLiteral("\uFF03"), u'#'},
        {QStringLiteral("\uFF04"), u'$'}, {QStringLiteral("\uFF05"), u'%'}, {QStringLiteral("\uFF3E"), u'^'},
        {QStringLiteral("\uFF0A"), u'*'}, {QStringLiteral("\uFF0B"), u'+'}, {QStringLiteral("\uFF0D"), u'-'},
        {QStringLiteral("\uFF1D"), u'='}, {QStringLiteral("\uFF5C"), u'|'}, {QStringLiteral("\uFF3C"), u'\\'},
        {QStringLiteral("\uFF0F"), u'/'}, {QStringLiteral("\uFF3F"), u'_'},
    };
    return table;
}

} // namespace

// Makes names comparable that differ only in full-width punctuation, spaces or case: "My
// Song：Live" and "my song:live" both become "mysong:live". The result is for comparison, not for
// use as a file name.
QString normalizedDownloadName(const QString& name) {
    const auto& table = foldingTable();
    QString folded;
    folded.reserve(name.size());
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, name);
    qsizetype start = 0;
    while (graphemes.toNextBoundary() != -1) {
        const qsizetype end = graphemes.position();
        // A sign followed by a combining mark forms one cluster with it, is not found in the table
        // and stays as it is.
        const QString cluster = name.mid(start, end - start);
        const auto it = table.constFind(cluster);
        if (it != table.cend())
            folded.append(*it);
        else
            folded.append(cluster);
        start = end;
    }
    folded.remove(QLatin1Char(' '));
    return folded.toLower();
}

// Only the last extension goes: "a.tar.gz" gives "a.tar". In "v1.2/clip" the last period lies
// before the slash, so the name is returned unchanged.
QString withoutPathExtension(const QString& name) {
    const qsizetype slash = name.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // A period that opens the last component names no extension.
    if (dot <= slash + 1)
        return name;
    return name.left(dot);
}

QStringList findExistingDownloads(const QString& title, const QString& folder) {
    // A relative folder would be looked up from the working directory, so it finds nothing; a
    // stored path with a leading "~" counts as relative too.
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder))
        return {};
    const QDir dir(folder);
    if (!dir.exists() || !QFileInfo(folder).isReadable())
        return {};
    const QString wanted = normalizedDownloadName(withoutPathExtension(title));
    QStringList found;
    // Folders are listed as well as files, so a folder of the same name is also a match. The
    // result is in name order.
    const QFileInfoList entries = dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    for (const QFileInfo& entry : entries) {
        if (entry.fileName().startsWith(QLatin1Char('.')))
            continue;
        // Both sides go through the same two steps; changing one side alone would break the match.
        if (normalizedDownloadName(withoutPathExtension(entry.fileName())) == wanted)
            found.append(entry.absoluteFilePath());
    }
    return found;
}

} // namespace OnlineMedia
