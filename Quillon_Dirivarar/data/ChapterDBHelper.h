#pragma once

#include "data/RChapter.h"

#include <QList>
#include <QString>

// The live chapters of a project. Chapters are written by the transcript
// editor; here they are only read in order and removed.
namespace ChapterDBHelper {

QList<RChapter> chapters(const QString& projectId);
// Marks every live chapter of the project deleted, in one write.
void deleteChapters(const QString& projectId);

} // namespace ChapterDBHelper
