// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/objectstore/Record.h"
#include "vocab/PersistedEnums.h"

#include <QDateTime>
#include <QString>

#include <optional>

// One downloadable format of the online video behind a URL project. Its label
// is shown in the format pickers, stored in the project, and searched for the
// project's selection keyword, so its exact form matters.
struct RMediaFormat;
template <> struct RecordOps<RMediaFormat> {
    // Resolution ("audio" for audio-only), note, extension, codec (audio-only),
    // size text, joined by single blanks.
    QString displayName() const;
    // The exact size, else the approximate one, as a decimal byte count;
    // "Unknown" when neither is known.
    QString sizeText() const;

    bool operator==(const RecordOps&) const { return true; }

protected:
    const RMediaFormat& self() const;
};

// id: projectId, "---", downId, "---" and a date-time identifier.
// clang-format off
#define RMEDIA_FORMAT_FIELDS(X) \
    X(QString, id, QString()) \
    X(QString, downId, QString()) \
    X(std::optional<QString>, quality, std::nullopt) \
    X(std::optional<qint64>, filesize, std::nullopt) \
    X(qint64, mOrder, 0) \
    X(QString, projectId, QString()) \
    X(QString, ext, QStringLiteral("mp4")) \
    X(QDateTime, createTime, QDateTime::currentDateTime()) \
    X(RStreamState, state, RStreamState::active) \
    X(std::optional<QString>, resolution, std::nullopt) \
    X(std::optional<qint64>, filesizeApprox, std::nullopt) \
    X(std::optional<QString>, vcodec, std::nullopt) \
    X(std::optional<QString>, acodec, std::nullopt) \
    X(std::optional<QString>, formatNote, std::nullopt) \
    X(std::optional<double>, qualityDouble, std::nullopt) \
    X(std::optional<qint64>, width, std::nullopt) \
    X(std::optional<qint64>, height, std::nullopt) \
    X(std::optional<double>, tbr, std::nullopt) \
    X(std::optional<double>, vbr, std::nullopt) \
    X(std::optional<double>, abr, std::nullopt) \
    X(std::optional<double>, fps, std::nullopt) \
    X(YTFormatType, formatType, YTFormatType::video)
// clang-format on
QUILLON_RECORD(RMediaFormat, "RMediaFormat", RMEDIA_FORMAT_FIELDS, id)
