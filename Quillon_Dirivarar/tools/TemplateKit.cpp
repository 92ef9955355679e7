// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/TemplateKit.h"

#include "tools/TemplateRecords.h"

#include "velkkit/DateKit.h"
#include "velkkit/NumberText.h"
#include "velkkit/StringExt.h"
#include "velkkit/URLExt.h"

#include <QSet>

#include <algorithm>

namespace {

// Code point order: UTF-16 order differs from it only between surrogates and
// the code units above them.
bool codePointLess(const QString& a, const QString& b) {
    // For example U+1F600 starts with the surrogate 0xD83D in UTF-16 and would sort before U+FF5E
    // there; as whole code points it sorts after it.
    const QList<uint> x = a.toUcs4();
    const QList<uint> y = b.toUcs4();
    return std::lexicographical_compare(x.cbegin(), x.cend(), y.cbegin(), y.cend());
}

// The distinct speakers (canonically equivalent spellings count once) in
// code point order of their composed forms.
Template::Array sortedSpeakers(const QList<RSubtitle>& rows) {
    QSet<QString> seen;
    QStringList speakers;
    for (const RSubtitle& row : rows) {
        // Rows without a speaker add no empty name to the list.
        if (row.speaker.isEmpty())
            continue;
        // An "e" followed by U+0301 becomes the single U+00E9, so both spellings give the same key
        // in the set. Templates get this composed form, which may differ from the spelling stored
        // in the row.
        QString composed = row.speaker.normalized(QString::NormalizationForm_C);
        if (seen.contains(composed))
            continue;
        // The set takes its copy first, because the append below moves the string away.
        seen.insert(composed);
        speakers.append(std::move(composed));
    }
    std::sort(speakers.begin(), speakers.end(), codePointLess);
    Template::Array values;
    for (const QString& speaker : speakers)
        values.append(speaker);
    return values;
}

// The address's text and its path without the scheme, both percent-decoded
// where they can be.
void setAddressKeys(Template::Dict& context, const QUrl& address) {
    // Both keys are assigned, not merely inserted, so a second call on the same context replaces
    // the address of the first.
    context.insert_or_assign(QStringLiteral("filePath"), String::percentDecoded(URL::pathWithoutFileScheme(address)));
    context.insert_or_assign(QStringLiteral("fileUrl"), String::percentDecoded(address.toString(QUrl::FullyEncoded)));
}

std::optional<QUrl> parsedAddress(const QString& text) {
    return String::storedUrl(text);
}

// Takes the base record pointer, so subtitle and project records alike convert to it at the call;
// the value then shares ownership of the record.
Template::Value recordValue(std::shared_ptr<const Template::Record> record) {
    return Template::Value(std::move(record));
}

} // namespace

namespace TemplateKit {

std::unique_ptr<Template::Environment> makeEnvironment(const CancelToken* cancel) {
    auto environment = std::make_unique<Template::Environment>(makeExtensions());
    environment->setStepLimit(kStepLimit);
    environment->setOutputLimit(kOutputLimit);
    // The check holds its own copy of the token, so the caller's pointer is not used after this
    // call returns.
    if (cancel)
        environment->setCancelCheck([token = *cancel] { return token.isCancelled(); });
    return environment;
}

// Runs without a cancel token, so a long render ends early only by an error, such as reaching the
// step or output limit.
QString render(const QString& text, Template::Dict context) {
    return makeEnvironment()->render(text, std::move(context));
}

QString errorText(const QString& templateName, const Template::Error& error) {
    // Both arguments go into one arg call, which fills the places in a single pass: a template
    // name that itself contains "%2" stays as written.
    return QStringLiteral("Template \"%1\": %2").arg(templateName, QString::fromUtf8(error.what()));
}

Template::Dict makeContext(const RProject& project, const QList<RSubtitle>& rows, const std::optional<RSubtitle>& row,
                           const std::optional<QString>& text, const std::optional<QUrl>& file) {
    // One reading of the clock serves the date and time keys and the project record, so they
    // cannot disagree when a render starts around midnight.
    const QDateTime now = QDateTime::currentDateTime();
    Template::Dict context;
    Template::Array speakers = sortedSpeakers(rows);
    // Without a named speaker the key is left out altogether, not set to an empty list.
    if (!speakers.isEmpty())
        context.insert_or_assign(QStringLiteral("speakers"), std::move(speakers));
    context.insert_or_assign(QStringLiteral("projectName"), TemplateNumbers::projectName(project));
    context.insert_or_assign(QStringLiteral("projectMemo"), project.memo);
    context.insert_or_assign(QStringLiteral("projectId"), project.projectId);
    context.insert_or_assign(QStringLiteral("projectCreate"), project.createTime);
    context.insert_or_assign(QStringLiteral("duration"), project.audioLen);
    context.insert_or_assign(QStringLiteral("videoWidth"), TemplateNumbers::truncatedInt(project.videoWidth));
    context.insert_or_assign(QStringLiteral("videoHeight"), TemplateNumbers::truncatedInt(project.videoHeight));
    if (const auto address = parsedAddress(project.fileUrl))
        setAddressKeys(context, *address);
    context.insert_or_assign(QStringLiteral("fileName"), project.fileName);
    // Has to follow the project's own address and fileName, since the later assignment wins.
    if (file) {
        setAddressKeys(context, *file);
        context.insert_or_assign(QStringLiteral("fileName"), file->fileName(QUrl::FullyDecoded));
    }
    // 1920 by 960 gives 2. A height of zero or less gives 1, which avoids the division by zero.
    context.insert_or_assign(QStringLiteral("videoAspect"),
                             project.videoHeight > 0 ? Template::Value(project.videoWidth / project.videoHeight)
                                                     : Template::Value(qint64(1)));
    context.insert_or_assign(QStringLiteral("durationSecond"), TemplateNumbers::roundedThousandths(project.audioLen));
    context.insert_or_assign(QStringLiteral("durationSecondOld"), project.audioLen / 1000);
    // Takes the end of the last row in the order given, not the greatest end: rows ending at 5000
    // and then 4000 give 4000.
    context.insert_or_assign(QStringLiteral("durationSegLatest"), rows.isEmpty() ? qint64(0) : rows.last().t1);
    context.insert_or_assign(QStringLiteral("subtitles"), subtitleRecords(rows));
    if (row)
        context.insert_or_assign(QStringLiteral("st"),
                                 recordValue(std::make_shared<const TSubtitle>(TSubtitle::make(*row, 0, nullptr))));
    // An empty text still sets the key; only a missing one leaves it out.
    if (text)
        context.insert_or_assign(QStringLiteral("text"), *text);
    context.insert_or_assign(QStringLiteral("date1"), DateKit::format(now, QStringLiteral("yyyyMMdd")));
    context.insert_or_assign(QStringLiteral("date2"), DateKit::format(now, QStringLiteral("yyyy-MM-dd")));
    context.insert_or_assign(QStringLiteral("date3"), DateKit::format(now, QStringLiteral("MM-dd")));
    context.insert_or_assign(QStringLiteral("time1"), DateKit::format(now, QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    context.insert_or_assign(QStringLiteral("time2"), DateKit::format(now, QStringLiteral("dd.MM.yyyy HH:mm")));
    context.insert_or_assign(QStringLiteral("time3"), DateKit::format(now, QStringLiteral("yyyy-MM-dd_HH-mm")));
    context.insert_or_assign(QStringLiteral("fps"), Double::text2f(project.videoFps));
    context.insert_or_assign(QStringLiteral("fpsInt"), TemplateNumbers::roundedInt(project.videoFps));
    // A list of one, so a template that loops over "projects" works here as it does with
    // makeProjectsContext. The record is made from the project and the time, not from the rows
    // passed in.
    context.insert_or_assign(
        QStringLiteral("projects"),
        Template::Array{recordValue(std::make_shared<const TProject>(TProject::make(project, now)))});
    return context;
}

Template::Dict makeProjectsContext(const QList<RProject>& projects) {
    // Read once before the loop, so each record is made for the same moment.
    const QDateTime now = QDateTime::currentDateTime();
    Template::Array records;
    records.reserve(projects.size());
    for (const RProject& project : projects)
        records.append(recordValue(std::make_shared<const TProject>(TProject::make(project, now))));
    Template::Dict context;
    context.insert_or_assign(QStringLiteral("projects"), std::move(records));
    return context;
}

QString renderForBatchExport(const RTemplate& tmpl, const RProject& project, const QList<RSubtitle>& rows,
                             bool latestSegment, const CancelToken* cancel) {
    auto environment = makeEnvironment(cancel);
    Template::Dict context = makeContext(project, rows);
    // Replaces two keys makeContext has already set, so it must come after that call. A last row
    // ending at 65999 gives "duration" 65999 and "durationSecond" 65, while "durationSecondOld"
    // keeps the project's length. With no rows there is no last one to read, and the project's
    // values stay.
    if (latestSegment && !rows.isEmpty()) {
        const qint64 end = rows.last().t1;
        context.insert_or_assign(QStringLiteral("duration"), end);
        context.insert_or_assign(QStringLiteral("durationSecond"), end / 1000);
    }
    return environment->render(tmpl.content, std::move(context));
}

QString renderForProjects(const RTemplate& tmpl, const QList<RProject>& projects, const CancelToken* cancel) {
    auto environment = makeEnvironment(cancel);
    return environment->render(tmpl.content, makeProjectsContext(projects));
}

QString renderText(const QString& text, const RProject& project) {
    auto environment = makeEnvironment();
    // With no rows "speakers" is absent and "durationSegLatest" is 0, but "duration" still holds
    // the project's length.
    return environment->render(text, makeContext(project, {}));
}

} // namespace TemplateKit
