// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"
#include "vocab/PersistedEnums.h"

// A new project starts from the user's latest choices: each setting that a
// project of this kind (file, stream or url) takes is copied into its field.
// The model choice, which depends on what is downloaded, is not a plain copy
// and stays with the insert.
void seedProjectFromSettings(RProject& project, ProjectFileKind kind);
