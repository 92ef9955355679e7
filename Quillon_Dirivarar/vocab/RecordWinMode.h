// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The record window shows the full live editor or the tiny caption view.
enum class RecordWinMode { normal, tiny };
