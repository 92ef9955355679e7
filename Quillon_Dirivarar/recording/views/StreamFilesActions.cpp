// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/views/StreamFilesActions.h"

#include "editor/TaskEditorViewModel.h"
#include "recording/RecordFileListVM.h"
#include "recording/RecordViewModel.h"
#include "shared/MIcons.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace {

// Works out what can be done with the selected recording files and presents it twice, as icon
// buttons and as menu items. Both come from one list of actions, built afresh on each call from
// the size of the selection and the merge state, so order, texts and enabled state agree. Buttons
// and items don't change afterwards, so the caller makes them again when the selection or merge
// state changes. A press doesn't run its action inside the click but queues it on the event loop.
// The actions hold the file list by plain pointer, so it has to outlive them.
struct Action {
    QString name; // the object name of its button
    QString symbol;
    QString text;
    QString help;
    std::function<void()> run;
    bool enabled = true;
    bool menuOnly = false;
    bool dividerBefore = false;
};

// Queues one step per selected file, each with its own copy of the file, so a later change of
// selection doesn't alter what is shown. The list and the editor are held weakly and tested again
// when the step runs, as either may be gone by then. With no editor in the session nothing is
// queued.
void viewRows(RecordFileListVM& files) {
    for (const RFile& file : files.selectedFiles()) {
        QPointer<TaskEditorViewModel> editor = files.session().taskEditorViewModel;
        if (!editor)
            continue;
        QPointer<RecordFileListVM> list(&files);
        QTimer::singleShot(0, &files, [list, editor, file] {
            if (list && editor)
                list->showFileRows(file, *editor);
        });
    }
}

// The order here is the order on screen. No selection gives an empty list, one file gives all
// seven actions, and two or more give four: convert, delete, merge and reveal, of which the button
// row takes three.
QList<Action> actionsFor(RecordFileListVM& files) {
    QList<Action> actions;
    const qsizetype n = files.session().stSelectionStream.size();
    RecordFileListVM* list = &files;
    if (n == 1) {
        actions << Action{"filesViewRows", "list.and.film", MText::sysView(), {}, [list] { viewRows(*list); }};
        actions << Action{"filesPlay", "play", MText::sysPlay(), {}, [list] { list->playSelectedFiles(); }, true,
                          false,       true};
        actions << Action{
            "filesSave", "square.and.arrow.down", MText::sysSave(), {}, [list] { list->saveSelectedFiles(); }};
    }
    if (n >= 1) {
        // The divider sets this apart from the single-file actions above. With several files those
        // are absent and convert comes first, so it has none.
        actions << Action{"filesConvert",
                          "square.and.arrow.up.on.square",
                          MText::sysConvert(),
                          Texts::textConvertToProject(),
                          [list] { list->convertSelectedFilesToProjects(); },
                          true,
                          false,
                          n == 1};
        actions << Action{"filesDelete", "trash", MText::sysDelete(), {}, [list] { list->deleteSelectedFiles(); }};
        // The enabled flag is a snapshot from when the list was built. A merge can start after
        // that, so the action tests the state once more when it runs.
        actions << Action{"filesMerge",
                          "rectangle.3.group.bubble.left",
                          Texts::textMerge(),
                          Texts::textMergeSelectedAudios2Int(),
                          [list] {
                              // A press while a merge runs starts nothing.
                              if (!list->isMergingAudioFiles())
                                  list->mergeSelectedFiles();
                          },
                          files.isEnableMergeButton && !files.isMergingAudioFiles(),
                          false,
                          true};
        actions << Action{"filesReveal",
                          "doc.text.viewfinder",
                          Texts::textShowInFileManager(),
                          {},
                          [list] { list->revealSelectedFiles(); },
                          true,
                          true};
    }
    return actions;
}

} // namespace

namespace StreamFilesActions {

QList<QWidget*> makeButtons(RecordFileListVM& files, QWidget* parent) {
    QList<QWidget*> buttons;
    for (const Action& action : actionsFor(files)) {
        if (action.menuOnly)
            continue;
        auto* button = new QToolButton(parent);
        button->setObjectName(action.name);
        button->setMinimumSize(24, 20);
        // While merging, dots take the place of the icon, and the accessible name says what is
        // going on. The enabled flag is false in that state, so the button can't be pressed.
        if (action.name == QLatin1String("filesMerge") && files.isMergingAudioFiles()) {
            button->setText(QStringLiteral("…"));
            button->setAccessibleName(Texts::textMerging());
        } else {
            button->setIcon(MIcons::symbolIcon(action.symbol));
            button->setAccessibleName(action.text);
        }
        button->setToolTip(action.help);
        button->setEnabled(action.enabled);
        // Later: an action may rebuild the bar this button stands in.
        QObject::connect(button, &QToolButton::clicked, button,
                         [run = action.run] { QTimer::singleShot(0, qApp, run); });
        buttons << button;
    }
    return buttons;
}

void fillMenu(RecordFileListVM& files, QMenu& menu) {
    for (const Action& action : actionsFor(files)) {
        if (action.dividerBefore)
            menu.addSeparator();
        QAction* item = menu.addAction(MIcons::symbolIcon(action.symbol), action.text);
        item->setObjectName(action.name);
        item->setToolTip(action.help);
        item->setEnabled(action.enabled);
        // The function is copied into the connection because the list of actions ends with this
        // loop, long before an item is chosen.
        QObject::connect(item, &QAction::triggered, &menu, [run = action.run] { QTimer::singleShot(0, qApp, run); });
    }
}

} // namespace StreamFilesActions
