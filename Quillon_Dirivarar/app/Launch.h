// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The application's launch sequence; returns the process exit code.
int runApplication(int argc, char** argv);
