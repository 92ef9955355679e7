// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ondevice/views/OnDeviceModelPage.h"

class WhisperKitViewModel;

// The Whisper variant engine's page of the model settings: the models the
// catalogue offers, which are on this computer, and the download and delete
// actions of each.
class ModelWhisperKitView : public OnDeviceModelPage {
    Q_OBJECT
public:
    explicit ModelWhisperKitView(WhisperKitViewModel& catalogue, QWidget* parent = nullptr);

protected:
    // The first showing prepares the catalogue; later ones keep its list.
    void showEvent(QShowEvent* event) override;

    QStringList offered() const override;
    bool isLocal(const QString& name) const override;
    bool isDownloading(const QString& name) const override;
    QString downloadingText() const override;
    double downloadingFraction() const override;
    QString languageOf(const QString& name) const override;
    void download(const QString& name) override;
    void remove(const QString& name) override;
    QString statusText() const override;

private:
    WhisperKitViewModel& m_catalogue;
};
