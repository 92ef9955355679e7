// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a live session leaves behind in the allocator. Its decoders, audio
// buffers and rows are made and dropped on threads of their own (the warm-up,
// the decoding workers, the capture); the allocator keeps the pages they
// freed in those threads' arenas, so without a word the program would hold
// each session's peak after its Stop and grow by it with every session.
namespace SessionMemory {

// Hands the freed pages of every arena back to the system; what is still in
// use stays. A few milliseconds; main thread, after a session's parts went.
void returnFreedMemory();

// The resident set of this process, in bytes; -1 when unknown.
long long residentBytes();

} // namespace SessionMemory
