// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

class AppEditorWin;
class KitsViewModel;
class MTrack;

// The text kits of one run: the one kits model, made at launch just before
// the system kits are seeded and lent to every quick kits panel and kits
// window; the panel on the editors' "Kits" inspector tab; the running
// indicator of every editor's sentence job; and the analytics of kit runs.
class AppKits {
public:
    AppKits();
    ~AppKits();
    AppKits(const AppKits&) = delete;
    AppKits& operator=(const AppKits&) = delete;

    // The four seeding steps of the system kits, in order.
    void runLaunchSteps();
    // The quick kits panel on the editors' kits tab, and kit runs reported
    // through the analytics.
    void attach(AppEditorWin& editors, MTrack& track);

    KitsViewModel& model() { return *m_model; }

private:
    std::unique_ptr<KitsViewModel> m_model;
};
