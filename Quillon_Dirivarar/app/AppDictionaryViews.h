// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

class AppEditorNeighbours;
class DictConfPort;
class DictConfViewModel;
class MTrack;
class MWinKit;
class PrefPaneRegistry;

// The dictionary editor of one run: the one editor model, over the
// application's dialogs, lent to the dictionary pane of the preferences, the
// dictionary window (View > Dictionary) and the transcript editors' setup and
// quick-add entries.
class AppDictionaryViews {
public:
    explicit AppDictionaryViews(MTrack& track);
    ~AppDictionaryViews();
    AppDictionaryViews(const AppDictionaryViews&) = delete;
    AppDictionaryViews& operator=(const AppDictionaryViews&) = delete;

    // Registers the "prefDict" pane and the dictionary window, and receives
    // the rows the editors send to the dictionary.
    void attach(MWinKit& windows, PrefPaneRegistry& panes);
    // The editors' dictionary setup and quick add.
    void lendTo(AppEditorNeighbours& neighbours);

    DictConfViewModel& model() { return *m_model; }

private:
    std::unique_ptr<DictConfPort> m_port;
    std::unique_ptr<DictConfViewModel> m_model;
    MWinKit* m_windows = nullptr;
};
