// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RChapter.h"

#include <QList>
#include <QString>

class WriteTxn;

// The live chapters of a project. The transcript editor writes chapters one by
// one; here they are read in order, removed, or replaced as a whole by those
// found in the project's media.
namespace ChapterDBHelper {

QList<RChapter> chapters(const QString& projectId);
// Marks every live chapter of the project deleted, in one write.
void deleteChapters(const QString& projectId);
// Inside the caller's write: marks the project's live chapters deleted (they
// stay stored), sets the project's srcContainChapter, and adds the chapters for
// the project with fresh ids, above every chapter id ever given.
void replaceChapters(WriteTxn& txn, const QString& projectId, const QList<RChapter>& chapters);

} // namespace ChapterDBHelper
