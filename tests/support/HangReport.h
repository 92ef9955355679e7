// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A test case that runs far longer than any should has hung: its process
// prints the stacks of all its threads (through gdb, when installed) and
// ends, so the run's output says where it stood instead of a bare timeout.
// The limit is QUILLON_TEST_HANG_SECONDS (240 unless set; 0 turns it off).
namespace HangReport {
// Watches each test case from now on; call once, after InitGoogleTest.
void install();
} // namespace HangReport
