// SPDX-License-Identifier: GPL-3.0-or-later
#include "ondevice/views/ModelWhisperKitView.h"

#include "engines/coreml/WhisperKitModels.h"
#include "ondevice/WhisperKitViewModel.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QLocale>
#include <QShowEvent>

// Connects the Whisper catalogue to the shared model page by answering the page's questions from
// the catalogue's public fields. The catalogue's changed signal leads to rebuild, which reads the
// list, the local models and the progress again. The first rebuild is called here and not in the
// base class, because the pure virtual answers exist only once this class is being constructed.
// The catalogue is held by reference and must outlive the page.
ModelWhisperKitView::ModelWhisperKitView(WhisperKitViewModel& catalogue, QWidget* parent)
    : OnDeviceModelPage(Texts::textIfTheModelListCannotBeDisplayedPleaseCheckIf(), parent), m_catalogue(catalogue) {
    connect(&m_catalogue, &WhisperKitViewModel::changed, this, &ModelWhisperKitView::rebuild);
    rebuild();
}

void ModelWhisperKitView::showEvent(QShowEvent* event) {
    OnDeviceModelPage::showEvent(event);
    if (m_catalogue.remoteState == RWKRemoteState::inited)
        m_catalogue.prepareCatalogue();
}

QStringList ModelWhisperKitView::offered() const {
    return m_catalogue.availableModels;
}
bool ModelWhisperKitView::isLocal(const QString& name) const {
    return m_catalogue.localModels.contains(name);
}
bool ModelWhisperKitView::isDownloading(const QString& name) const {
    return m_catalogue.currentDownloadingModel == name;
}
QString ModelWhisperKitView::downloadingText() const {
    // The progress runs from 0 to 1, so 0.4237 becomes 42.4%, with the decimal sign of the locale.
    return QLocale().toString(m_catalogue.currentDownloadingProgress * 100, 'f', 1) + QLatin1Char('%');
}
double ModelWhisperKitView::downloadingFraction() const {
    return m_catalogue.currentDownloadingProgress;
}
QString ModelWhisperKitView::languageOf(const QString& name) const {
    return WhisperKitModels::modelLanguageName(name);
}
void ModelWhisperKitView::download(const QString& name) {
    m_catalogue.downloadModel(name);
}
void ModelWhisperKitView::remove(const QString& name) {
    m_catalogue.deleteModel(name);
}

// Both inited and error fall to the default and leave the status line empty. The count covers all
// offered names, including those already on disk.
QString ModelWhisperKitView::statusText() const {
    switch (m_catalogue.remoteState) {
    case RWKRemoteState::fetching:
        return Texts::textFetchingModels();
    case RWKRemoteState::finished:
        return Texts::counted("textNModels", m_catalogue.availableModels.size());
    default:
        return {};
    }
}
