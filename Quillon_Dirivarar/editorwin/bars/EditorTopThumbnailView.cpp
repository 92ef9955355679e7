// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorwin/bars/EditorTopThumbnailView.h"

#include "data/RTask.h"
#include "editor/EditorNeighbours.h"
#include "editor/EditorPort.h"
#include "editor/TaskEditorViewModel.h"
#include "editorwin/bars/BarStyle.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsEnumLabels.h"
#include "settings/SettingsKeys_Editor.h"
#include "shared/ui/MenuChoices.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "velkkit/URLExt.h"

#include <QActionGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

// Builds the thumbnail bar and keeps it in step with the editor. Each state change ends in
// reload(), which refills the action list, the run button and the progress caption from the
// settings, the task and the three stored progress values. Progress arrives through the editor's
// changed signal: followProgress() compares it with the stored values and calls setProgress() when
// something differs. The run button passes the chosen action to ThumbnailBar, and the settings
// menu is filled each time it opens. reload() uses widgets made here, so the first calls to
// followProgress() and reload() come last.
EditorTopThumbnailView::EditorTopThumbnailView(TaskEditorViewModel& editor, QWidget* parent)
    : QWidget(parent), m_editor(editor) {
    setObjectName(QStringLiteral("EditorTopThumbnailView"));
    QHBoxLayout* row = BarStyle::roundedBar(this);
    QWidget* box = row->parentWidget();

    auto* help = BarStyle::iconButton(QStringLiteral("photo.on.rectangle.angled"), MText::sysHelp(), box);
    connect(help, &QToolButton::clicked, this, [this] {
        m_editor.services().port.showAlert(QString(), Texts::textAfterGeneratingTheThumbnailsYouCanReferenceT());
    });
    row->addWidget(help);
    row->addStretch();

    m_action = new QComboBox(box);
    m_action->setAccessibleName(MText::sysAction());
    row->addWidget(m_action);
    // Connected while the list is still empty, so no selection change can reach reload() before
    // the button and caption it uses exist.
    connect(m_action, &QComboBox::currentIndexChanged, this, &EditorTopThumbnailView::reload);

    m_run = new QPushButton(box);
    m_run->setDefault(true);
    connect(m_run, &QPushButton::clicked, this, &EditorTopThumbnailView::run);
    row->addWidget(m_run);
    m_progress = BarStyle::caption(QString(), 12, box);
    m_progress->setContentsMargins(0, 0, 18, 0);
    row->addWidget(m_progress);

    m_settings = BarStyle::iconButton(QStringLiteral("gearshape"), MText::sysSettings(), box);
    m_settings->setPopupMode(QToolButton::InstantPopup);
    m_settings->setMenu(new QMenu(m_settings));
    connect(m_settings->menu(), &QMenu::aboutToShow, this, &EditorTopThumbnailView::fillSettingsMenu);
    row->addWidget(m_settings);

    // The thumbnail maker tells the editor of each batch; the bar shows how many rows are still to come.
    connect(&m_editor, &TaskEditorViewModel::changed, this, &EditorTopThumbnailView::followProgress);
    followProgress();
    // Needed even after followProgress(), which does nothing when the progress equals the initial
    // values false, 0 and 0; without it the action list would start empty.
    reload();
}

// The changed signal also reports things that have nothing to do with thumbnails. Comparing all
// three values first keeps such signals from clearing and refilling the action list.
void EditorTopThumbnailView::followProgress() {
    const auto progress = m_editor.services().neighbours.thumbnailProgress(m_editor);
    if (progress.generating != m_generating || progress.queued != m_queued || progress.running != m_running)
        setProgress(progress.generating, progress.queued, progress.running);
}

// An empty list or an unselected one has no valid item data, so the answer falls back to
// generateAll. The first reload() relies on this, as it asks for the action before any entry
// exists.
ThumbnailAction EditorTopThumbnailView::action() const {
    return m_action->currentData().isValid() ? ThumbnailAction(m_action->currentData().toInt())
                                             : ThumbnailAction::generateAll;
}

// A real change of index emits currentIndexChanged, so the bar reloads by itself. An action that
// is not in the list gives index -1, which clears the selection and makes action() return
// generateAll.
void EditorTopThumbnailView::setAction(ThumbnailAction action) {
    m_action->setCurrentIndex(m_action->findData(int(action)));
}

void EditorTopThumbnailView::setProgress(bool generating, qsizetype queued, qsizetype runningCount) {
    m_generating = generating;
    m_queued = queued;
    m_running = runningCount;
    reload();
}

void EditorTopThumbnailView::reload() {
    // Read before the list is cleared, because clear() drops the selection that has to be restored
    // below.
    const ThumbnailAction chosen = action();
    {
        // Clearing, filling and selecting all change the current index. Without the blocker each
        // change would call this method again while the list is half built.
        const QSignalBlocker block(m_action);
        m_action->clear();
        // The entries depend on the chosen extract width, so the list is rebuilt instead of being
        // filled once in the constructor.
        for (const auto& entry :
             ThumbnailBar::actionEntries(SettingsStore::read(SettingsKey::thumbnail_extract_image_size))) {
            // Sets the clean action apart from the generating ones. The separator takes an index
            // of its own, so entries are found by their data and not by a fixed position.
            if (entry.action == ThumbnailAction::cleanAll)
                m_action->insertSeparator(m_action->count());
            m_action->addItem(entry.text, int(entry.action));
            m_action->setItemData(m_action->count() - 1, entry.tooltip, Qt::ToolTipRole);
        }
        m_action->setCurrentIndex(m_action->findData(int(chosen)));
    }
    const auto label = ThumbnailBar::runLabel(chosen, m_editor.task().thumbnailGenerated);
    m_run->setIcon(BarStyle::tintedIcon(label.iconName, palette().color(QPalette::ButtonText)));
    m_run->setText(label.text);
    // The button and the caption take turns: one flag shows one and hides the other. The queued
    // count affects only the caption's text, not which of the two is shown.
    const bool progress = ThumbnailBar::showsProgress(m_generating, m_running);
    m_run->setVisible(!progress);
    m_progress->setVisible(progress);
    m_progress->setText(ThumbnailBar::progressText(m_queued, m_running));
}

void EditorTopThumbnailView::run() {
    if (action() == ThumbnailAction::cleanAll)
        ThumbnailBar::cleanAll(m_editor);
    else
        ThumbnailBar::generate(m_editor, action());
    // The run label depends on the task's thumbnailGenerated flag, so it is worked out again after
    // either action.
    reload();
}

void EditorTopThumbnailView::fillSettingsMenu() {
    QMenu* menu = m_settings->menu();
    // The menu object is kept and refilled at every opening, so the check marks follow the
    // settings as they are now.
    MenuChoices::clear(menu);
    // Adds a titled section of choices of which one is checked, since an action group is exclusive
    // by default. The choice is handled on triggered, which setChecked() does not emit, so marking
    // the current value while filling writes nothing.
    auto picker = [menu, this](const QString& title, auto cases, auto current, auto labelOf, auto choose) {
        menu->addSection(title);
        auto* group = new QActionGroup(menu);
        for (auto value : cases) {
            QAction* action = menu->addAction(labelOf(value));
            action->setCheckable(true);
            action->setChecked(value == current);
            group->addAction(action);
            connect(action, &QAction::triggered, this, [choose, value] { choose(value); });
        }
    };
    picker(
        Texts::textExtractThumbnailWidth(), allCases<ThumbnailExtractSize>(),
        SettingsStore::read(SettingsKey::thumbnail_extract_image_size), [](ThumbnailExtractSize v) { return label(v); },
        [this](ThumbnailExtractSize v) {
            SettingsStore::write(SettingsKey::thumbnail_extract_image_size, v);
            // The action entries are made from this width, so the bar has to be filled again. The
            // view size below has no part in reload() and is only stored.
            reload();
        });
    picker(
        Texts::textThumbnailViewSize(), allCases<ThumbnailViewSize>(),
        SettingsStore::read(SettingsKey::thumbnail_view_size), [](ThumbnailViewSize v) { return label(v); },
        [](ThumbnailViewSize v) { SettingsStore::write(SettingsKey::thumbnail_view_size, v); });
    // Brings the records up to date before the flag is tested; the position section appears only
    // when the task has generated thumbnails.
    m_editor.reloadRecords();
    if (m_editor.task().thumbnailGenerated) {
        picker(
            Texts::textThumbnailPosition(), allCases<ThumbnailShowIn>(), m_editor.task().thumbnailShowIn,
            [](ThumbnailShowIn v) {
                switch (v) {
                case ThumbnailShowIn::subtitle:
                    return Texts::textShowInSubtitleRow();
                case ThumbnailShowIn::waveform:
                    return Texts::textShowInWaveform();
                // Leaves the switch for the shared return below, which gives the hide label.
                case ThumbnailShowIn::hide:
                    break;
                }
                return MText::sysHide();
            },
            [this](ThumbnailShowIn v) { ThumbnailBar::setShowIn(m_editor, v); });
    }
    menu->addSeparator();
    connect(menu->addAction(Texts::textExportHtmlExample()), &QAction::triggered, this,
            [this] { m_editor.exportThumbnailHTML(); });
    connect(menu->addAction(Texts::textOpenThumbnailsFolder()), &QAction::triggered, this, [this] {
        // The path is taken at the click and copied into the timer's function. The zero timer
        // opens the folder once control is back in the event loop, after the menu's own handling,
        // and is dropped if the bar is destroyed first.
        const QString folder = m_editor.project().thumbnailsFolder();
        QTimer::singleShot(0, this, [folder] { URL::selectInFinder(folder); });
    });
}
