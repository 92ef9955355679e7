// SPDX-License-Identifier: GPL-3.0-or-later
#include "burn/views/BurnWin.h"

#include "burn/views/BurnActionBar.h"
#include "editor/TaskEditorViewModel.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_Export.h"
#include "shared/WindowFrameAutosave.h"
#include "texts/Texts.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Deleted on the main thread once the last holder (window or running export) lets go.
std::shared_ptr<BurnViewModel> newViewModel() {
    return std::shared_ptr<BurnViewModel>(new BurnViewModel, [](BurnViewModel* vm) { vm->deleteLater(); });
}

QString mediaFolder(const RProject& project) {
    const QString text = project.videoUrl && !project.videoUrl->isEmpty() ? *project.videoUrl : project.fileUrl;
    const QUrl url(text);
    const QString path = url.isLocalFile() ? url.toLocalFile() : text;
    const QFileInfo info(path);
    return info.isAbsolute() && info.dir().exists() ? info.absolutePath() : QDir::homePath();
}

} // namespace

BurnWin::BurnWin(const TaskEditorViewModel& editor, bool fromContextMenu, BurnJobs::Environment env, QWidget* parent)
    : QWidget(parent, Qt::Window), m_viewModel(newViewModel()), m_env(std::move(env)),
      m_projectId(editor.project().projectId), m_startFolder(mediaFolder(editor.project())) {
    m_viewModel->fillFromEditor(editor, fromContextMenu);
    if (!m_env.chooseSave)
        m_env.chooseSave = [this](const QString& name, const QStringList& extensions) {
            return askForFile(name, extensions);
        };

    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Texts::textVideoExport());
    resize(500, 550);

    auto* layout = new QVBoxLayout(this);
    m_summary = new QLabel(this);
    m_summary->setWordWrap(true);
    m_summary->setTextFormat(Qt::PlainText);
    layout->addWidget(m_summary);
    layout->addStretch(1);

    BurnActionBar::Actions actions;
    actions.exportSoftTracks = [this] { BurnJobs::exportSoftTracks(m_env, m_viewModel, m_projectId); };
    actions.startHardBurn = [this] { BurnJobs::startHardBurn(m_env, m_viewModel, m_projectId); };
    m_actionBar = new BurnActionBar(m_viewModel, std::move(actions), this);
    layout->addWidget(m_actionBar);

    SettingsViewBinding(SettingsKey::eburn_type).onChange(this, [this] { refreshSummary(); });
    SettingsViewBinding(SettingsKey::eburn_target).onChange(this, [this] { refreshSummary(); });
    SettingsViewBinding(SettingsKey::export_hard_st_file_format).onChange(this, [this] { refreshSummary(); });
    SettingsViewBinding(SettingsKey::burn_hard_file_format).onChange(this, [this] { refreshSummary(); });
    refreshSummary();

    // Centred first; a frame remembered under the name wins.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    m_frameName = windowTitle() + QStringLiteral(" Window 69");
    WindowFrameAutosave::restore(this, m_frameName);
}

BurnWin::~BurnWin() = default;

BurnWin* BurnWin::open(const TaskEditorViewModel& editor, bool fromContextMenu, const BurnJobs::Environment& env) {
    auto* window = new BurnWin(editor, fromContextMenu, env);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void BurnWin::closeEvent(QCloseEvent* event) {
    WindowFrameAutosave::save(this, m_frameName);
    QWidget::closeEvent(event);
}

void BurnWin::refreshSummary() {
    using namespace SettingsKey;
    const bool hard = SettingsStore::read(eburn_type) == EBurnType::hard;
    const bool range = SettingsStore::read(eburn_target) == ExportTargetRange::selectedSubtitle;
    QStringList lines;
    lines << (hard ? QStringLiteral("Subtitles burned into the picture (%1)")
                         .arg(SettingsStore::read(burn_hard_file_format) == BurnHardFileFormat::gif
                                  ? QStringLiteral("GIF")
                                  : QStringLiteral("MP4"))
                   : QStringLiteral("Subtitles as tracks (%1)")
                         .arg(SettingsStore::read(export_hard_st_file_format) == ExportHardFileFormat::mp4
                                  ? QStringLiteral("MP4")
                                  : QStringLiteral("MKV")));
    lines << (range ? QStringLiteral("Range: the selected rows (%1)").arg(m_viewModel->selectedRows().size())
                    : QStringLiteral("Range: the whole media"));
    m_summary->setText(lines.join(u'\n'));
}

std::optional<QString> BurnWin::askForFile(const QString& proposedName, const QStringList& extensions) {
    QStringList patterns;
    for (const QString& extension : extensions)
        patterns << QStringLiteral("*.") + extension;
    const QString chosen =
        QFileDialog::getSaveFileName(this, Texts::textVideoExport(), QDir(m_startFolder).filePath(proposedName),
                                     QStringLiteral("%1 (%2)").arg(Texts::textVideoExport(), patterns.join(u' ')));
    if (chosen.isEmpty())
        return std::nullopt;
    QString path = QFileInfo(chosen).absoluteFilePath();
    if (!extensions.contains(QFileInfo(path).suffix().toLower()))
        path += u'.' + QFileInfo(proposedName).suffix();
    return path;
}
