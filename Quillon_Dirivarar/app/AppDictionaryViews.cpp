// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppDictionaryViews.h"

#include "app/AppEditorNeighbours.h"
#include "dict/DictConfViewModel.h"
#include "dict/views/DictConfWin.h"
#include "dict/views/PrefDictView.h"
#include "prefs/PrefPanes.h"
#include "shared/OutputTarget.h"
#include "shell/MTrack.h"
#include "shell/views/MWinKit.h"
#include "velkkit/MacOSKit.h"

#include <QApplication>
#include <QFileDialog>

namespace {

// The dictionary editor's dialogs stand over the active window.
class AppDictPort : public DictConfPort {
public:
    explicit AppDictPort(MTrack& track) : m_track(track) {}

    bool confirmDelete() override { return MacOSKit::confirmDeleteQuestion(); }
    void showAlert(const QString& message) override { MacOSKit::showAlert(QString(), message); }
    void showError(const QString& message) override { MacOSKit::showError(message); }
    std::optional<QString> promptText(const QString& title, const QString& message, const QString& text) override {
        return MacOSKit::promptText(title, message, text);
    }
    std::optional<QString> chooseExportPath(const QString& proposedName) override {
        return OutputTarget::approved(MacOSKit::chooseSaveFile(QApplication::activeWindow(), QString(), proposedName));
    }
    std::optional<QString> chooseImportPath() override {
        // A cancelled dialog gives an empty string, which becomes nullopt below, so the model
        // never gets an empty path to read.
        const QString path = QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(), QString(),
                                                          QStringLiteral("*.tsv"));
        return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
    }
    void track(const QString& event) override { m_track.track(event); }

private:
    MTrack& m_track;
};

} // namespace

// The header declares the port before the model, so the port exists when the model is made over it
// and is destroyed after it; keep that order.
AppDictionaryViews::AppDictionaryViews(MTrack& track)
    : m_port(std::make_unique<AppDictPort>(track)), m_model(std::make_unique<DictConfViewModel>(*m_port)) {}

// Defined here because the header only forward-declares the port and the model, and unique_ptr
// needs the complete types to delete them.
AppDictionaryViews::~AppDictionaryViews() = default;

// The pane and the window are made over the same model, so they work on one set of groups. The
// lambdas hold `this`, so this object must outlive each use of the registered factories and
// receiver.
void AppDictionaryViews::attach(MWinKit& windows, PrefPaneRegistry& panes) {
    m_windows = &windows;
    panes.add(PrefPaneId::dictionary, [this](QWidget* parent) { return new PrefDictView(*m_model, parent); });
    windows.setFactory(MWinKit::Window::dictionary, [this]() -> QWidget* { return new DictConfWin(*m_model); });
    windows.setDictRowsReceiver([this](const QList<RSubtitle>& rows) { m_model->addDictsToActiveGroup(rows); });
}

// Both lambdas look at `m_windows` when they are called, not when they are lent, so this may run
// before `attach`; until then the setup entry does nothing.
void AppDictionaryViews::lendTo(AppEditorNeighbours& neighbours) {
    // Without the preferences window, the dictionary window stands in for its pane.
    neighbours.dictSetupOpener = [this] {
        if (m_windows && m_windows->knows(MWinKit::Window::preferences))
            m_windows->showDictPreferences();
        else if (m_windows)
            m_windows->open(MWinKit::Window::dictionary);
    };
    neighbours.dictRowsAdder = [this](const QList<RSubtitle>& rows) {
        // Here the rows travel with the window call and are not added a second time; `open` in the
        // other branch carries no rows, so that branch adds them itself.
        if (m_windows && m_windows->knows(MWinKit::Window::preferences)) {
            m_windows->showDictPreferences(rows);
        } else {
            if (m_windows)
                m_windows->open(MWinKit::Window::dictionary);
            // Runs even without a window registry, so the rows still reach the active group when
            // nothing can be shown.
            m_model->addDictsToActiveGroup(rows);
        }
    };
}
