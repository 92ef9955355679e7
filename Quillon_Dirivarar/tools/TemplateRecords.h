// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "platform/template/TemplateValue.h"

#include <nlohmann/json_fwd.hpp>

#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

// The records a template sees in place of the stored rows and projects. Their
// field names are the template language's vocabulary ({{ st.t0f1 }},
// {{ p.durationSecond }}), and a record keeps no link to a stored record, so
// it can go to any thread. Fields that follow from others (the time texts,
// the text's length, a project's rows) are worked out when first read: a
// template reads a few fields of ten thousand rows, and the answers are those
// the record was made with.

// The seven time forms of a row's start and end, "01:02:03,500" to "02:03.50".
enum class TemplateTimeForm { f1 = 1, f2, f3, f4, f5, f6, f7 };

// One subtitle row as a template sees it.
struct TSubtitle final : Template::Record {
    qint64 id = 0;
    double oid = 0;
    QString projectId;
    std::optional<QString> projectName;
    QString text;
    std::optional<QString> text1;
    QString textWithTranslate;
    std::optional<QString> memo;
    qint64 idx = 0;
    qint64 idx1 = 1;
    qint64 t0 = 0;
    qint64 t1 = 0;
    qint64 td = 0;
    QString speaker;
    QString speakers;
    qint64 t0s = 0;
    double t0ss = 0;
    qint64 t1s = 0;
    double t1ss = 0;
    qint64 tds = 0;
    qint64 tds1 = 1;
    double tdss = 0;
    bool marked = false;
    bool isNewSpeaker = true;
    bool isHasThumbnail = false;

    // t0 or t1 (end) in the form; a negative time counts as 0.
    QString timeText(TemplateTimeForm form, bool end) const;
    // User-perceived characters (grapheme clusters) of text.
    qint64 textLen() const;
    // "01_02_03_500.png": where the row's thumbnail lies in the project's thumbnails folder.
    QString thumbnail() const;

    // The row at position index (from 0) of a list, after previous (none for
    // the first row or a row on its own).
    static TSubtitle make(const RSubtitle& row, qint64 index, const TSubtitle* previous);

    Template::Value field(const QString& name) const override;
    // Compact JSON with one key per field (41); absent optional fields left out.
    QString jsonText() const override;
    nlohmann::json toJson() const;
    // Fields the object lacks keep their defaults; the worked-out fields follow
    // from the others. None when it is not an object.
    static std::optional<TSubtitle> fromJson(const nlohmann::json& json);
};

using TSubtitleList = QList<std::shared_ptr<const TSubtitle>>;

// One project as a template sees it, with its own current rows.
struct TProject final : Template::Record {
    QString projectName;
    QString projectMemo;
    QString projectId;
    QDateTime projectCreate;
    qint64 duration = 0;
    qint64 videoWidth = 0;
    qint64 videoHeight = 0;
    double videoAspect = 1.0;
    qint64 durationSecond = 0;
    qint64 durationSecondOld = 0;
    QString date1, date2, date3;
    QString time1, time2, time3;
    QString fps;
    qint64 fpsInt = 0;

    // The project's current rows (the latest task's active rows in cue
    // order), read from the database on the thread that first asks.
    const TSubtitleList& subtitles() const;
    // t1 of the last of them; 0 when there are none.
    qint64 durationSegLatest() const;

    // The dates are those of now.
    static TProject make(const RProject& project, const QDateTime& now = QDateTime::currentDateTime());

    Template::Value field(const QString& name) const override;
    // Compact JSON with one key per field (20), the rows included.
    QString jsonText() const override;
    nlohmann::json toJson() const;
    static std::optional<TProject> fromJson(const nlohmann::json& json);

private:
    struct Rows;
    std::shared_ptr<Rows> m_rows;
    const Rows& rows() const;
};

// The rows as records in list order, each made after the one before it.
TSubtitleList subtitleList(const QList<RSubtitle>& rows);
// The same as template values.
Template::Array subtitleRecords(const QList<RSubtitle>& rows);
Template::Array subtitleRecords(const TSubtitleList& records);

// What the records and the context share: a time split for the time forms
// (negative times count as 0), halves away from zero, and numbers without an
// integer form (not finite, beyond 64 bits) as 0.
namespace TemplateNumbers {
qint64 roundedThousandths(qint64 value);
qint64 roundedInt(double value);
qint64 truncatedInt(double value);
// The project's media name: the last path component of its file name without the extension.
QString projectName(const RProject& project);
} // namespace TemplateNumbers
