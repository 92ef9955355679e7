// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The OpenGL context every video view's context shares with, made when a video
// view first needs OpenGL rather than with the application object: loading the
// OpenGL driver (under Xvfb, Mesa's software rasteriser with LLVM, some 70 MB)
// is the price of a first video, not of the launch.
//
// A player's one video view moves between windows (the editor, the floating
// preview, a full-screen window). With every context in one share group, the
// view keeps its OpenGL context, and mpv its video output, through the move,
// so a paused video shows its frame again in the new window. The share group
// must exist before any window composes a video view, which is why every
// host asks here before it places one. Main thread.
namespace SharedOpenGL {

// Makes the shared context the first time (and turns on Qt's sharing of
// contexts across windows); whether this display offers OpenGL contexts at
// all. Later calls answer at once.
bool prepare();

// Whether prepare() has made the shared context (for the tests of what the
// launch loads).
bool isPrepared();

} // namespace SharedOpenGL
