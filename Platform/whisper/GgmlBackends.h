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
bool load();

// Where the modules are: beside the installed program
// (<bin>/../<lib>/quillon/ggml) when that folder holds them, else the folder of
// the whisper.cpp build this program was linked against.
QString folder();

// The name of the loaded CPU back end's variant ("CPU" plus the instruction
// sets it was built for, as ggml reports them); empty before load() or when none.
QString cpuVariant();

} // namespace GgmlBackends
