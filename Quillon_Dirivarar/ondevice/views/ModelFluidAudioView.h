// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ondevice/views/OnDeviceModelPage.h"

#include <QToolButton>

#include <functional>

class FluidAudioConfViewModel;
class QMenu;

// The toolkit's page of the model settings: its model sets, which are on this
// computer, and the download and delete actions of each.
class ModelFluidAudioView : public OnDeviceModelPage {
    Q_OBJECT
public:
    explicit ModelFluidAudioView(FluidAudioConfViewModel& catalogue, QWidget* parent = nullptr);

    // English for "-v2", the European languages for "-v3" and the streaming
    // sets, speech synthesis for "kokoro", else English.
    static QString languageLabel(const QString& name);

protected:
    // Loads the catalogue while it never was.
    void showEvent(QShowEvent* event) override;

    QStringList offered() const override;
    bool isLocal(const QString& name) const override;
    bool isDownloading(const QString& name) const override;
    QString downloadingText() const override;
    QString languageOf(const QString& name) const override { return languageLabel(name); }
    void download(const QString& name) override;
    void remove(const QString& name) override;
    QString statusText() const override { return {}; }

private:
    FluidAudioConfViewModel& m_catalogue;
};

// A project's choice of its Parakeet model among the recognition models on
// this computer, written to the project at once and remembered for new
// projects. A red border marks a project without a model.
class FluidAudioModelSelectorView : public QToolButton {
    Q_OBJECT
public:
    FluidAudioModelSelectorView(FluidAudioConfViewModel& catalogue, const QString& projectId,
                                std::function<void()> openManagement = {}, QWidget* parent = nullptr);

    // Chooses a model as the menu does; the empty name clears it.
    void choose(const QString& name);
    bool isWarning() const { return m_warning; }
    // The names the menu offers after its empty entry.
    QStringList entries() const;

protected:
    // The first showing loads the catalogue when it never was.
    void showEvent(QShowEvent* event) override;

private:
    void rebuild();

    FluidAudioConfViewModel& m_catalogue;
    QString m_projectId;
    std::function<void()> m_openManagement;
    QMenu* m_menu;
    bool m_warning = false;
    bool m_shown = false;
};
