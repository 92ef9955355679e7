// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Opens libpipewire if it is not open yet: empty when it is, else why it
// could not be opened (the loader's own words: the file that is missing).
QString pipeWireLibraryError();
