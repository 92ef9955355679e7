// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class LazyLibrary;

// libmpv, opened when the first player core is made rather than at launch.
LazyLibrary& mpvLibrary();
