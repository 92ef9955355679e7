// SPDX-License-Identifier: GPL-3.0-or-later
#include "waveform/views/WaveformRowMenu.h"

#include "editor/TaskEditorViewModel.h"
#include "shared/MIcons.h"
#include "texts/Texts.h"
#include "waveform/EditorWaveform.h"

#include <QMenu>
#include <QTextBoundaryFinder>

namespace WaveformRowMenu {

namespace {
// Builds the context menu's entries and the shortened label of its play entry. `fill` either adds
// one disabled hint and stops, or adds four actions that share one copy of the row; the first
// calls the editor, the others the waveform. The label counts graphemes, so a cut does not split
// an emoji or a combined letter.
constexpr int shownCharacters = 20;

// The text up to its first `count` user-perceived characters; whole when it has no more.
std::optional<QString> cutAfterCharacters(const QString& text, int count) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int seen = 0;
    qsizetype cut = -1;
    while (finder.toNextBoundary() != -1) {
        ++seen;
        // The cut is noted at the 20th character but used only once a 21st is found, so a text of
        // exactly 20 is returned whole by the caller, without dots.
        if (seen == count)
            cut = finder.position();
        if (seen > count)
            return text.left(cut);
    }
    return std::nullopt;
}
} // namespace

QString playSegmentLabel(const RSubtitle& row) {
    const std::optional<QString> cut = cutAfterCharacters(row.text, shownCharacters);
    const QString shown = cut ? *cut + QStringLiteral("...") : row.text;
    return Texts::textPlaySegment() + QStringLiteral(" -> ") + shown;
}

void fill(QMenu& menu, TaskEditorViewModel& editor, EditorWaveform& waveform, const std::optional<RSubtitle>& row) {
    if (!row) {
        QAction* hint =
            menu.addAction(MIcons::symbolIcon(QStringLiteral("info.circle")), Texts::textNotPartOfTheSubtitleArea());
        hint->setObjectName(QStringLiteral("waveformRowMenuHint"));
        hint->setEnabled(false);
        hint->setToolTip(Texts::textNotPartOfTheSubtitleArea());
        return;
    }
    // The actions fire after this function has returned, so the lambdas capture a copy of the row
    // and plain pointers, not the reference parameters.
    const RSubtitle picked = *row;
    TaskEditorViewModel* vm = &editor;
    EditorWaveform* wf = &waveform;
    QAction* play = menu.addAction(MIcons::symbolIcon(QStringLiteral("play.circle")), playSegmentLabel(picked));
    play->setObjectName(QStringLiteral("waveformPlaySegment"));
    // The object the lambda calls is also the connection's context, so Qt drops the connection
    // when that object is destroyed. The three actions below do the same with `wf`.
    QObject::connect(play, &QAction::triggered, vm, [vm, picked] { vm->playRowSegment(picked); });
    menu.addSeparator();
    QAction* align =
        menu.addAction(MIcons::symbolIcon(QStringLiteral("align.horizontal.left")), Texts::textAlignByWaveform());
    align->setObjectName(QStringLiteral("waveformAlignRow"));
    align->setToolTip(Texts::textAutomaticallyAlignTheOptimalStartAndEndPosit());
    QObject::connect(align, &QAction::triggered, wf, [wf, picked] { wf->alignSubtitleToWaveform(picked); });
    menu.addSeparator();
    QAction* previous =
        menu.addAction(MIcons::symbolIcon(QStringLiteral("arrow.left.to.line")), Texts::textExtendToPrevious());
    previous->setObjectName(QStringLiteral("waveformExtendToPrevious"));
    QObject::connect(previous, &QAction::triggered, wf, [wf, picked] { wf->extendToPrevious(picked); });
    QAction* next =
        menu.addAction(MIcons::symbolIcon(QStringLiteral("arrow.right.to.line")), Texts::textExtendToNext());
    next->setObjectName(QStringLiteral("waveformExtendToNext"));
    QObject::connect(next, &QAction::triggered, wf, [wf, picked] { wf->extendToNext(picked); });
}

} // namespace WaveformRowMenu
