// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorwin/bars/EditorBottomBarView.h"

#include "editor/EditorKeys.h"
#include "editor/EditorPort.h"
#include "editor/TaskEditorViewModel.h"
#include "editorwin/bars/BarStyle.h"
#include "editorwin/bars/BottomBarModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "shared/ui/PopupPlacement.h"
#include "shared/ui/ShownText.h"
#include "texts/Texts.h"
#include "velkkit/KeyNames.h"
#include "velkkit/MText.h"

#include <QAccessible>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The parent owns the line; the caller still has to add it to a layout.
QFrame* line(QWidget* parent) {
    auto* divider = new QFrame(parent);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);
    return divider;
}
} // namespace

// Builds the whole list once from ShortcutHelp::lines and does not refresh it, so a changed
// template name shows only in a newly made view. The popup flag decides two things that belong
// together: a minimum width and wrapped descriptions.
EditorShortcutInfoView::EditorShortcutInfoView(bool isInHelpPopup, double kbSpace, const QString& firstTemplate,
                                               QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("EditorShortcutInfoView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(10);
    auto* title = new QLabel(MText::sysShortCut() + u':', this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    column->addWidget(title);
    column->addWidget(line(this));
    // In the popup the descriptions wrap: wide enough that most keep to one line.
    if (isInHelpPopup)
        setMinimumWidth(fontMetrics().averageCharWidth() * 72);
    for (const ShortcutHelp::Line& shortcut : ShortcutHelp::lines(firstTemplate)) {
        auto* row = new QHBoxLayout;
        // The gap between keys and description is cut to whole pixels, so 6.9 would give 6.
        row->setSpacing(int(kbSpace));
        auto* keys = new QLabel(shortcut.keys, this);
        keys->setObjectName(QStringLiteral("shortcutKeys"));
        keys->setFrameShape(QFrame::StyledPanel);
        keys->setContentsMargins(4, 1, 4, 1);
        row->addWidget(keys);
        auto* description = new QLabel(shortcut.description, this);
        BarStyle::setTextColor(description, BarStyle::secondary());
        // Outside the popup a description keeps to one line.
        description->setWordWrap(isInHelpPopup);
        // The stretch hands spare width to the description, while the framed keys stay as wide as
        // their text.
        row->addWidget(description, 1);
        column->addLayout(row);
    }
}

// The editor is kept by reference and used by later reloads and clicks, so it has to outlive this
// widget.
EditorBottomSelectedPopupView::EditorBottomSelectedPopupView(TaskEditorViewModel& editor, QWidget* parent)
    : QWidget(parent), m_editor(editor) {
    setObjectName(QStringLiteral("EditorBottomSelectedPopupView"));
    // The layout has to exist before the first reload, which puts its content into layout()
    // without checking for null.
    new QVBoxLayout(this);
    reload();
    // Both signals are needed: the list depends on which rows are selected and also on which rows
    // the editor currently has.
    connect(&m_editor, &TaskEditorViewModel::stSelectionChanged, this, &EditorBottomSelectedPopupView::reload);
    connect(&m_editor, &TaskEditorViewModel::rowsChanged, this, &EditorBottomSelectedPopupView::reload);
}

// Throws the old content away and builds it anew from the editor's present state, keeping no row
// widgets between calls.
void EditorBottomSelectedPopupView::reload() {
    BarStyle::clearLayout(layout());
    // Everything sits in one widget because clearLayout removes only widgets that are direct items
    // of the layout. Rows added as nested layouts straight to the outer one would leave their
    // labels behind on the next reload.
    m_content = new QWidget(this);
    layout()->addWidget(m_content);
    auto* column = new QVBoxLayout(m_content);
    column->setSpacing(4);
    const BottomBar::PopupRows popup = BottomBar::selectionPopupRows(m_editor);
    for (const RSubtitle& row : popup.rows) {
        auto* line = new QHBoxLayout;
        auto* time = new QLabel(row.tft, m_content);
        // A fixed width makes the row texts start at the same place in each line.
        time->setFixedWidth(150);
        BarStyle::setTextColor(time, BarStyle::tertiary());
        line->addWidget(time);
        line->addWidget(new QLabel(ShownText::forLine(row.text), m_content), 1);
        auto* locate = BarStyle::iconButton(QStringLiteral("location"), QString(), m_content);
        // iconButton names the button after its symbol, which would be the same for each row, so
        // the row's id is put into the name instead.
        locate->setObjectName(QStringLiteral("locate:") + QString::number(row.id));
        // The row is captured by value, since the list it comes from is gone when reload returns
        // and the click comes later.
        connect(locate, &QToolButton::clicked, this, [this, row] {
            m_editor.scrollTo(row);
            m_editor.revealRow(row);
        });
        line->addWidget(locate);
        column->addLayout(line);
    }
    if (popup.more) {
        auto* hint = new QLabel(QStringLiteral("💡 ") + Texts::textOnlyShowFirst5Rows(), m_content);
        hint->setObjectName(QStringLiteral("moreHint"));
        BarStyle::setTextColor(hint, BarStyle::tertiary());
        column->addWidget(hint);
    }
    auto* clean = new QPushButton(MText::sysClean(), m_content);
    clean->setObjectName(QStringLiteral("clean"));
    clean->setToolTip(Texts::textKnowedIssueTableUiSometimeW());
    column->addSpacing(20);
    column->addWidget(clean, 0, Qt::AlignHCenter);
    // Changing the selection can run reload, which replaces this very button while its click is
    // still being handled; that works because clearLayout only hides it and deletes it later. The
    // close request comes last, as closing ends the popup.
    connect(clean, &QPushButton::clicked, this, [this] {
        m_editor.setStSelection({});
        emit closeRequested();
    });
    column->addStretch();
}

// Creates the widgets once and leaves their changing texts, colours and visibility to reload. The
// project and task are copies that reload refreshes from the store, while the editor is a
// reference that has to outlive the bar.
EditorBottomBarView::EditorBottomBarView(TaskEditorViewModel& editor, QWidget* parent)
    : QWidget(parent), m_editor(editor), m_project(editor.project()), m_task(editor.task()) {
    setObjectName(QStringLiteral("EditorBottomBarView"));
    setMinimumHeight(20);
    // One line: the rows above take the height, never the bar.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(6, 6, 6, 6);

    m_editMode = new QToolButton(this);
    m_editMode->setAutoRaise(true);
    m_editMode->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_editMode->setObjectName(QStringLiteral("editMode"));
    // The bar keeps no edit state of its own: after the editor has switched, reload reads the
    // setting again and picks icon, text and tooltip from it.
    connect(m_editMode, &QToolButton::clicked, this, [this] {
        m_editor.toggleEditorEditMode();
        reload();
    });
    row->addWidget(m_editMode);

    // The key the editor's key map gives the switch, as this desktop's menus name it.
    const QString waveformKey =
        QKeySequence(QKeyCombination(EditorKeys::command, Qt::Key_U)).toString(QKeySequence::NativeText);
    m_waveform =
        BarStyle::iconButton(QStringLiteral("waveform.path.ecg.rectangle"),
                             Texts::textWaveformEditor() + u' ' + MText::sysShortCut() + u' ' + waveformKey, this);
    // Replaces the symbol name that iconButton set as the object name.
    m_waveform->setObjectName(QStringLiteral("waveformSwitch"));
    connect(m_waveform, &QToolButton::clicked, this, [this] {
        BottomBar::toggleWaveform(m_project.projectId);
        reload();
        // The editor places or removes the waveform panel by the project's switch.
        m_editor.reloadRecords();
        // Sent last, so that listeners find the editor's records already reloaded. This bar
        // listens as well and therefore reloads a second time.
        emit m_editor.changed();
    });
    row->addWidget(m_waveform);
    row->addStretch();

    auto* camera = BarStyle::iconButton(QStringLiteral("camera"), Texts::textUsingDefaultSnapshot(), this);
    connect(camera, &QToolButton::clicked, this, &EditorBottomBarView::snapshotWindowRequested);
    row->addWidget(camera);
    // The switcher has a layout of its own so that buildSnapshots can empty and refill it without
    // touching the neighbouring buttons.
    m_snapshotRow = new QHBoxLayout;
    m_snapshotRow->setSpacing(6);
    row->addLayout(m_snapshotRow);

    auto* status = new QHBoxLayout;
    status->setSpacing(12);
    m_count = BarStyle::caption(QString(), 10, this);
    m_count->setObjectName(QStringLiteral("rowCount"));
    status->addWidget(m_count);
    m_selection =
        BarStyle::iconButton(QStringLiteral("location"), Texts::textClickToShowSelectedRowsInShortPopup(), this);
    m_selection->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    connect(m_selection, &QToolButton::clicked, this, &EditorBottomBarView::toggleSelectionPopup);
    status->addWidget(m_selection);
    m_mergeGroups = BarStyle::iconButton(QStringLiteral("rectangle.grid.1x2"), QString(), this);
    m_mergeGroups->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_mergeGroups->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_mergeGroups, &QToolButton::clicked, this, [this] { m_editor.jumpToNextMergeGroup(); });
    // The point arrives in the button's coordinates and is mapped to the screen for the menu. The
    // menu can live on the stack because exec returns only once it is closed.
    connect(m_mergeGroups, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu;
        QAction* remove = menu.addAction(BarStyle::tintedIcon(QStringLiteral("eraser"), BarStyle::secondary()),
                                         Texts::textRemoveCountingRepeatedRowsTips());
        connect(remove, &QAction::triggered, this, [this] {
            // The id is read when the entry is chosen, so the count cleared is that of the task
            // the bar shows at that moment. The reload then finds zero and hides the button.
            BottomBar::clearMergeGroupCount(m_task.taskId);
            reload();
        });
        menu.exec(m_mergeGroups->mapToGlobal(at));
    });
    status->addWidget(m_mergeGroups);
    auto* last =
        BarStyle::iconButton(QStringLiteral("arrow.down.to.line.circle"), Texts::textScrollToTheLastRow(), this);
    connect(last, &QToolButton::clicked, this, [this] {
        // Fetched at each click, as rows can have come or gone since the last one. The empty case
        // has to leave early because last() needs at least one row.
        const QList<RSubtitle> rows = m_editor.sortedRows();
        if (rows.isEmpty())
            return;
        m_editor.scrollTo(rows.last());
        m_editor.revealRow(rows.last());
    });
    status->addWidget(last);
    row->addLayout(status);
    row->addStretch();

    auto* right = new QHBoxLayout;
    right->setSpacing(10);
    // Symbol and tooltip are empty here because both depend on the kind of project and on the
    // switch; the reload at the end of this constructor sets them.
    m_autoScroll = BarStyle::iconButton(QString(), QString(), this);
    // Wider than the 14 by 12 that iconButton sets, at the same height.
    m_autoScroll->setIconSize(QSize(22, 12));
    m_autoScroll->setObjectName(QStringLiteral("autoScroll"));
    connect(m_autoScroll, &QToolButton::clicked, this, [this] {
        BottomBar::toggleAutoScroll(m_project);
        reload();
    });
    right->addWidget(m_autoScroll);
    m_keyboard = BarStyle::iconButton(QStringLiteral("keyboard"), Texts::textShortcuts(), this);
    m_keyboard->setObjectName(QStringLiteral("shortcutHelp"));
    connect(m_keyboard, &QToolButton::clicked, this, &EditorBottomBarView::toggleShortcutHelp);
    right->addWidget(m_keyboard);
    row->addLayout(right);

    // Each of these signals leads to the same full reload, so no handler has to know which part of
    // the bar it affects.
    connect(&m_editor, &TaskEditorViewModel::changed, this, &EditorBottomBarView::reload);
    connect(&m_editor, &TaskEditorViewModel::rowsChanged, this, &EditorBottomBarView::reload);
    connect(&m_editor, &TaskEditorViewModel::stSelectionChanged, this, &EditorBottomBarView::reload);
    connect(&m_editor, &TaskEditorViewModel::snapshotsChanged, this, &EditorBottomBarView::reload);
    // Has to stay after the creation of all widgets, since reload uses them without null checks.
    reload();
}

// Works out everything the bar shows from the stored records, the settings and the editor, so it
// can be called at any time and as often as needed. It runs after the bar's own switches and on
// the editor's signals.
void EditorBottomBarView::reload() {
    // When the record is no longer in the store, the last copy stays in use; the same holds for
    // the task below.
    if (auto project = ObjectStore::object<RProject>(m_editor.project().projectId))
        m_project = *project;
    if (auto task = ObjectStore::object<RTask>(m_editor.task().taskId))
        m_task = *task;
    const bool light = BarStyle::lightScheme();

    if (SettingsStore::read(SettingsKey::editor_edit_mode)) {
        const QColor color = light ? QColor(Qt::red) : QColor(255, 165, 0);
        m_editMode->setIcon(BarStyle::tintedIcon(QStringLiteral("square.and.pencil"), color));
        m_editMode->setText(Texts::textEditMode());
        BarStyle::setTextColor(m_editMode, color);
        m_editMode->setToolTip(Texts::textCurrentEditModeSimpleTa());
    } else {
        m_editMode->setIcon(BarStyle::tintedIcon(QStringLiteral("pencil"), BarStyle::secondary()));
        // An empty text leaves only the icon in view mode.
        m_editMode->setText(QString());
        m_editMode->setToolTip(Texts::textViewModeCantEditSubtitl());
    }

    // The waveform button goes by the kind of the task, while the auto-scroll button further down
    // goes by the kind of the project.
    const bool live = m_task.fileKind == TaskFileKind::stream;
    // Hidden for a live task in any layout, and for other tasks while the editor uses the vertical
    // layout.
    m_waveform->setVisible(!live && m_editor.projectEditorLayout() != EditorLayout::vstack);
    m_waveform->setIcon(BarStyle::tintedIcon(QStringLiteral("waveform.path.ecg.rectangle"),
                                             m_project.showWaveform ? QColor(160, 32, 240) : BarStyle::secondary()));

    buildSnapshots();

    const qsizetype rows = m_editor.subtitles().size();
    m_count->setText(BottomBar::rowCountText(m_editor.stKeyword, rows));
    // During a search the number counts what was found, so the warning is held back. A live
    // project with 6,000 rows turns pink and explains itself in the tooltip; once a keyword is
    // set, the same label goes back to the secondary colour without a tooltip.
    const bool warn = m_editor.stKeyword.isEmpty() && BottomBar::warnsManyRows(m_project, rows);
    BarStyle::setTextColor(m_count, warn ? QColor(255, 105, 180) : BarStyle::secondary());
    m_count->setToolTip(warn ? Texts::textTheCurrentProjectContainsManyRowsCreatingANe()
                             : (m_editor.stKeyword.isEmpty() ? Texts::textRows() : QString()));

    m_selection->setText(QString::number(BottomBar::selectedCount(m_editor)));
    // A count of zero, as clearMergeGroupCount leaves it, hides the button, so the text set next
    // is not seen then.
    m_mergeGroups->setVisible(m_task.mergeGroupFirstCount >= 1);
    m_mergeGroups->setText(QString::number(m_task.mergeGroupFirstCount));

    const bool streamProject = m_project.fileKind == ProjectFileKind::stream;
    // Asked through the same model that handles the click, so the colour shows the record's flag
    // for a live project and the shared setting for others.
    const bool scrolling = BottomBar::autoScrollState(m_project);
    m_autoScroll->setIcon(BarStyle::tintedIcon(streamProject ? QStringLiteral("arrow.down.to.line.square")
                                                             : QStringLiteral("filemenu.and.selection"),
                                               scrolling ? QColor(0, 122, 255) : BarStyle::secondary()));
    m_autoScroll->setToolTip(streamProject ? Texts::textAutoScroll() + QStringLiteral(" → ") + MText::sysShortCut() +
                                                 QStringLiteral(" → ") +
                                                 keyName(Qt::Key_Space)
                                           : Texts::textSyncSelectPreviewerPlayingSubtitle());
    // paintEvent picks the border colour by the light scheme setting, so a reload also asks for a
    // repaint.
    update();
}

// Rebuilds the switcher from nothing on each reload. Clearing comes before the choice of form, so
// dropping below two tasks leaves the row empty.
void EditorBottomBarView::buildSnapshots() {
    BarStyle::clearLayout(m_snapshotRow);
    const auto& snapshots = m_editor.snapshots;
    switch (BottomBar::switcherForm(snapshots)) {
    case BottomBar::SwitcherForm::none:
        return;
    case BottomBar::SwitcherForm::chips:
        for (qsizetype i = 0; i < snapshots->size(); ++i) {
            // A copy, because the handlers below run later, when the editor's list may have been
            // replaced.
            const RTask entry = snapshots->at(i);
            auto* chip = new QToolButton(this);
            chip->setAutoRaise(true);
            chip->setText(BottomBar::chipLabel(entry, i));
            // The task id keeps the name tied to the snapshot even when its place, and with it the
            // label, changes.
            chip->setObjectName(QStringLiteral("chip:") + entry.taskId);
            QFont font = chip->font();
            font.setPointSize(10);
            chip->setFont(font);
            // Blue marks the task being edited; the comparison is by id, since the entries are
            // separate copies of the records.
            BarStyle::setTextColor(chip, entry.taskId == m_editor.task().taskId ? QColor(0, 122, 255)
                                                                                : BarStyle::secondary());
            chip->setToolTip(entry.snapshotDisplayName());
            chip->setContextMenuPolicy(Qt::CustomContextMenu);
            // Switching can make the bar reload and discard the clicked chip, which clearLayout
            // allows for by deleting it later.
            connect(chip, &QToolButton::clicked, this, [this, entry] { m_editor.switchTask(entry); });
            connect(chip, &QWidget::customContextMenuRequested, this, [this, chip, entry](const QPoint& at) {
                QMenu menu;
                QAction* remove = menu.addAction(BarStyle::tintedIcon(QStringLiteral("trash"), BarStyle::secondary()),
                                                 Texts::textDeleteThisSnapshot());
                // Deleting a snapshot removes its rows: the user confirms it first.
                connect(remove, &QAction::triggered, this,
                        [this, entry] { BottomBar::deleteSnapshotAfterAsking(m_editor, entry); });
                menu.exec(chip->mapToGlobal(at));
            });
            m_snapshotRow->addWidget(chip);
        }
        // The gap is an item of this layout too, so the next clearLayout removes it together with
        // the chips and it does not add up.
        m_snapshotRow->addSpacing(12);
        return;
    case BottomBar::SwitcherForm::menu: {
        auto* button = new QToolButton(this);
        button->setObjectName(QStringLiteral("snapshotMenu"));
        button->setText(m_editor.task().snapshotDisplayName());
        button->setPopupMode(QToolButton::InstantPopup);
        // The button owns the menu, since setMenu does not take it over; both go when the row is
        // cleared.
        auto* menu = new QMenu(button);
        // Four spaces in front match the unmarked entries of snapshotMenuTexts.
        connect(menu->addAction(QStringLiteral("    ") + Texts::textNewSnapshot()), &QAction::triggered, this, [this] {
            // No answer and an empty answer differ: without one nothing is created, while an empty
            // name still creates a snapshot and is passed on as no name.
            const auto name = m_editor.services().port.promptText(Texts::textSnapshotName(), QString(), {});
            if (!name)
                return;
            m_editor.createSnapshot(name->isEmpty() ? std::nullopt : std::optional<QString>(*name), true);
        });
        menu->addSeparator();
        // The texts come in the order of the snapshots, so the same index serves for both in the
        // loop.
        const QStringList texts = BottomBar::snapshotMenuTexts(*snapshots, m_editor.task().taskId);
        for (qsizetype i = 0; i < snapshots->size(); ++i) {
            const RTask entry = snapshots->at(i);
            connect(menu->addAction(texts.at(i)), &QAction::triggered, this,
                    [this, entry] { m_editor.switchTask(entry); });
        }
        button->setMenu(menu);
        m_snapshotRow->addWidget(button);
        return;
    }
    }
}

// Takes over the content by making it a child of the frame. The frame deletes itself when it
// closes, and the content with it, so neither pointer may be used after that.
QFrame* EditorBottomBarView::popup(QWidget* content, QWidget* anchor) {
    auto* frame = new QFrame(this, Qt::Popup);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    // A screen reader names the sheet as its button is named ("Shortcuts").
    if (QAccessibleInterface* opener = QAccessible::queryAccessibleInterface(anchor))
        frame->setWindowTitle(opener->text(QAccessible::Name));
    frame->setFrameShape(QFrame::StyledPanel);
    auto* column = new QVBoxLayout(frame);
    content->setParent(frame);
    column->addWidget(content);
    // The frame needs its width first: the height for wrapped lines is worked out from it, and the
    // placing below subtracts both.
    frame->adjustSize();
    // Wrapped lines take the height they need at the frame's width.
    if (frame->layout()->hasHeightForWidth())
        frame->resize(frame->width(), frame->layout()->totalHeightForWidth(frame->width()));
    // Above the anchor, its right edge at the anchor's (the anchors sit at the
    // bar's right end, so the popup stays over the editor), inside the screen.
    const QPoint corner = anchor->mapToGlobal(QPoint(anchor->width(), 0));
    // Subtracting the frame's size turns the wanted bottom right corner into the top left one. An
    // anchor whose top right corner is at (900, 700) and a frame of 300 by 200 give (600, 500).
    PopupPlacement::place(frame, corner - QPoint(frame->width(), frame->height()));
    frame->show();
    return frame;
}

// The same button opens and closes: while a popup is up, a call only closes it.
void EditorBottomBarView::toggleSelectionPopup() {
    if (m_selectionPopup) {
        m_selectionPopup->close();
        return;
    }
    // With nothing selected there would be no rows to list, so the user gets a message instead of
    // an empty popup.
    if (m_editor.stSelection().isEmpty()) {
        m_editor.raiseToast(QStringLiteral("⚠️ ") + Texts::textNoSelectedRowInTable());
        return;
    }
    // Made without a parent because popup() gives it one.
    auto* content = new EditorBottomSelectedPopupView(m_editor);
    m_selectionPopup = popup(content, m_selection);
    // Lets the content's clean button close the frame around it, which the content itself does not
    // know.
    connect(content, &EditorBottomSelectedPopupView::closeRequested, m_selectionPopup.data(), &QFrame::close);
}

void EditorBottomBarView::toggleShortcutHelp() {
    if (m_helpPopup) {
        m_helpPopup->close();
        return;
    }
    // Asked for at each opening, so the help names the template that is first at that time.
    // Without one the title is empty, and ShortcutHelp::lines falls back to the general name of
    // the command.
    const std::optional<RTemplate> first = m_editor.firstMenuTemplate();
    m_helpPopup = popup(new EditorShortcutInfoView(true, 6, first ? first->menuTitle() : QString()), m_keyboard);
}

void EditorBottomBarView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The background has to be filled before the line is drawn, or it would cover the border; the
    // line is partly transparent and lets it show through.
    painter.fillRect(rect(), palette().color(QPalette::Window));
    QColor border = BarStyle::schemeColor(QStringLiteral("#aaaaaa"), QStringLiteral("#000000"));
    border.setAlphaF(0.3f);
    painter.setPen(QPen(border, 1));
    // At y 0.5 the one-pixel pen is centred on the top pixel row, so it does not spread over the
    // edge or into the second row.
    painter.drawLine(QPointF(0, 0.5), QPointF(width(), 0.5));
}
