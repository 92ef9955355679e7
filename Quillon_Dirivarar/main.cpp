// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Launch.h"

// Hands the arguments to runApplication, whose result becomes the exit code.
int main(int argc, char** argv) {
    return runApplication(argc, argv);
}
