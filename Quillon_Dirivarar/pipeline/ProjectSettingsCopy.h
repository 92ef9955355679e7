// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"

// Gives `to` every per-project setting of `from`: engine and models, language,
// decoding, editor layout, chunking, priority, the steps after a run, export,
// recording and the rest, the model as a link to the same stored model.
// Identity, media, run state and results stay `to`'s own, and so do its
// denoising (it belongs to the audio already extracted) and the progress
// texts of the steps after a run. Inside the caller's write transaction.
void copyProjectSettings(const RProject& from, RProject& to);
