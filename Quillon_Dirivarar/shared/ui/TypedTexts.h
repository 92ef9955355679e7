// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <functional>

// What the person has typed for a whole text that a service's answer may
// also write (a project's memo, the text mode's answer panel), as the open
// boxes that edit it hold it, saved or not yet. A writer of an answer takes
// the text the person had when the request went out (current) and, when
// the answer comes, writes it only over that same text: a text the person
// changed meanwhile, in a box or stored, keeps the change. Main thread.
namespace TypedTexts {

// The keys of the texts.
QString projectMemo(const QString& projectId);
QString textAnswer(const QString& taskId);

// An open box that edits the text under the key it names (a box may move
// to another project's or task's text); `typed` gives what it holds now. It
// leaves the list when it is destroyed.
void addBox(QObject* box, std::function<QString()> key, std::function<QString()> typed);

// What the person has of the text now: the text of the shown box open on
// it longest, else the stored text.
QString current(const QString& key, const QString& stored);

} // namespace TypedTexts
