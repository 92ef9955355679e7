// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class LazyLibrary;

// The FFmpeg libraries, opened when media is first read rather than at launch.
LazyLibrary& libavLibraries();
