// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "velkkit/WorkRunner.h"

class AppEditorNeighbours;
class MFileBook;
class MWinKit;

// Speech generation for the editors: the launcher over espeak-ng, lent to the
// editors' neighbours (the speech bar's Generate and the table's context
// menu), with the application's dialogs, the save panel and the model page.
void lendSpeech(AppEditorNeighbours& neighbours, MWinKit& windows, const MFileBook& fileBook, WorkRunner runner);
