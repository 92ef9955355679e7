// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>

// One subtitle stream embedded in a media file.
struct TMediaSubtitleInfo {
    int index = 0;
    QString codec;
    QString language;
    std::optional<QString> subFileName; // the extracted file's name, once written
    bool isNeedCleanHTML = false;
    std::optional<QString> title;

    bool operator==(const TMediaSubtitleInfo&) const = default;
};

// JSON with the field names as keys; subFileName and title only when present.
// Reading throws nlohmann::json::exception when a required key is missing.
void to_json(nlohmann::json& json, const TMediaSubtitleInfo& info);
void from_json(const nlohmann::json& json, TMediaSubtitleInfo& info);

// Frame rate, width and height of a file's first video stream; 0 when unknown.
struct VideoStreamInfo {
    double fps = 0;
    double width = 0;
    double height = 0;
};
