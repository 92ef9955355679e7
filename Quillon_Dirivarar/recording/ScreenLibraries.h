// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Opens libavdevice and libswscale if they are not open yet: empty when they
// are, else why they could not be opened (the loader's own words: the file
// that is missing or damaged, which may be one of their own libraries).
QString screenLibrariesError();
