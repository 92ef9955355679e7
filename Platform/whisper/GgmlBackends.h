// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// whisper.cpp computes through ggml back ends that are shared modules loaded
// at run time: the CPU back end comes in one module per x86-64 instruction-set
// level, and ggml picks the best one the processor can run (a build for one
// fixed level would not start on older processors and leave newer ones idle).
// Nothing runs until they are loaded, so every user of whisper.cpp calls
// load() before its first context.
namespace GgmlBackends {

// Loads the modules from folder(), once per process; later calls only answer.
// True when at least one device (the CPU) is there to run on. Thread-safe.
// whisper.cpp's own libraries are opened first (they are not loaded with the
// program): false when they cannot be, and libraryError() says why.
bool load();

// Opens whisper.cpp's libraries if they are not open yet: empty when they
// are, else the loader's reason (which names the missing file).
QString libraryError();

// Where the modules are: beside the installed program
// (<bin>/../<lib>/quillon/ggml) when that folder holds them, else the folder of
// the whisper.cpp build this program was linked against.
QString folder();

// The name of the loaded CPU back end's variant ("CPU" plus the instruction
// sets it was built for, as ggml reports them); empty before load() or when none.
QString cpuVariant();

} // namespace GgmlBackends
