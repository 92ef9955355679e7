// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

class GlobalViewModel;
class MTrack;
class RecordSessionRegistry;

// The recording sessions of the run: the one session registry over the
// sessions' port, the writer, the session clock and the captures and live
// engines this build has, lent to whoever opens a live session. A project
// being deleted stops and releases its session.
class AppRecording {
public:
    AppRecording(GlobalViewModel& global, MTrack& track);
    ~AppRecording();
    AppRecording(const AppRecording&) = delete;
    AppRecording& operator=(const AppRecording&) = delete;

    RecordSessionRegistry& registry();

private:
    struct Parts;
    GlobalViewModel& m_global;
    std::unique_ptr<Parts> m_parts;
};
