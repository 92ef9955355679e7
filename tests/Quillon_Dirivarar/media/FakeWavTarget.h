// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "media/WavExtraction.h"

#include <QDir>
#include <QFileInfo>

#include <mutex>

// Records what extraction writes on the project.
class FakeTarget : public WavExtractTarget {
public:
    // Each member is initialised from the parameter of the same name, so media starts out holding
    // a path; a test that wants a project without one resets the public member afterwards.
    FakeTarget(QString media, QString folder) : media(std::move(media)), folder(std::move(folder)) {}

    std::optional<QString> mediaFilePath() const override { return media; }
    std::optional<QString> permissionPath() const override { return media; }
    QString projectId() const override { return "p1"; }
    // Dereferences media unchecked, so it must hold a path whenever the name is asked for.
    QString projectName() const override { return QFileInfo(*media).fileName(); }
    int audioSelected() const override { return selected; }
    RDenoise audioDenoise() const override { return denoise; }
    RDenoise storedDenoise() const override { return stored; }
    bool hasLatestImportedSubTask() const override { return false; }
    // Makes the folder and its parents on each call, which changes nothing when they exist, so the
    // caller can write there at once.
    QString projectFolderPath() override {
        QDir().mkpath(folder);
        return folder;
    }
    void writeMediaDescription(const MediaDescription& d) override { description = d; }
    void writeAudioAssetLen(qint64 ms) override { assetLen = ms; }
    // Written under the mutex, so a test that reads audioLen while extraction may still run has to
    // lock it too.
    void writeAudioLen(qint64 ms) override {
        std::lock_guard<std::mutex> lock(mutex);
        audioLen = ms;
    }
    void resetStoredDenoise() override { stored = RDenoise::none; }
    void markAudioExtracted(const QString& path) override { extracted = path; }
    void markAudioExtractFailed(const QString& message) override { failed = message; }
    void writeExtraState(const std::optional<QString>& text) override { extraStates << text.value_or("<none>"); }
    // Both lists grow together: srtTexts[i] is the text made for subtitles[i].
    bool createSnapshotTask(const TMediaSubtitleInfo& stream, const QString& srt) override {
        subtitles << stream;
        srtTexts << srt;
        return true;
    }
    void writeEmbeddedSubtitlesImported(const QStringList& names) override { subFiles = names; }

    std::optional<QString> media;
    QString folder;
    int selected = -1;
    RDenoise denoise = RDenoise::none;
    RDenoise stored = RDenoise::none;

    std::mutex mutex;
    std::optional<MediaDescription> description;
    qint64 assetLen = 0;
    qint64 audioLen = 0;
    std::optional<QString> extracted;
    std::optional<QString> failed;
    QList<TMediaSubtitleInfo> subtitles;
    QStringList srtTexts;
    QStringList extraStates;
    QStringList subFiles;
};
