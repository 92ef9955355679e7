// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorwin/bars/PyannoteView.h"

#include "data/RTask.h"
#include "editor/TaskEditorViewModel.h"
#include "exchange/AutoWavMonitor.h"
#include "exchange/DiarizationHandoff.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_General.h"
#include "settings/SettingsKeys_MediaTools.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "velkkit/MacOSKit.h"
#include "velkkit/TextKit.h"
#include "velkkit/URLExt.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The quieter text of notes and samples, readable in both colour schemes.
const QString tertiary = QStringLiteral("tertiary");

// Works on a copy of the widget's palette, because a palette only takes effect once it is set
// back. The placeholder colour is read at the moment of the call and fixed as the text colour from
// then on.
void dim(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, palette.color(QPalette::PlaceholderText));
    widget->setPalette(palette);
}

// The style argument has three meanings: empty leaves the label plain, the tertiary marker dims it
// through the palette, and anything else is used as a style sheet. The marker itself is not valid
// style sheet text, so it must be tested first. The fixed width gives word wrap a definite line
// length.
QLabel* wrapped(const QString& text, double width, QWidget* parent, const QString& style = {}) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setFixedWidth(int(width));
    if (style == tertiary)
        dim(label);
    else if (!style.isEmpty())
        label->setStyleSheet(style);
    return label;
}

// The href is only a placeholder: a QLabel does not open links by itself unless told to, so a
// click just emits linkActivated and the caller decides what happens. The text is escaped, since
// it may hold characters such as & that rich text would read as markup.
QLabel* link(const QString& text, QWidget* parent) {
    auto* label = new QLabel(QStringLiteral("<a href=\"#\" style=\"color:#1e6fd9;text-decoration:underline;\">") +
                                 text.toHtmlEscaped() + QStringLiteral("</a>"),
                             parent);
    label->setTextFormat(Qt::RichText);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    return label;
}

QFrame* divider(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// A row of exclusive buttons, like a segmented picker.
QButtonGroup* segmented(QHBoxLayout* row, const QList<QPair<QString, int>>& choices, int current, QWidget* parent,
                        const QString& name) {
    // The group only handles exclusivity and ids; the buttons are laid out by the row. Both belong
    // to the parent, so the caller need not delete the returned group.
    auto* group = new QButtonGroup(parent);
    group->setExclusive(true);
    for (const auto& [text, value] : choices) {
        auto* button = new QToolButton(parent);
        button->setText(text);
        button->setCheckable(true);
        // When no choice equals the current value, no segment starts out checked. A stored speaker
        // count of 7, for example, leaves 2, 3, 4, 5 and ? all unchecked.
        button->setChecked(value == current);
        // The chosen segment stands out in either colour scheme.
        button->setStyleSheet(QStringLiteral(
            "QToolButton:checked { background: palette(highlight); color: palette(highlighted-text); }"));
        button->setObjectName(name + u':' + text);
        // The value doubles as the button's id, which idClicked later hands back. It must not be
        // -1, which makes Qt assign an id of its own; 0 is a valid id and is used for the ?
        // segment.
        group->addButton(button, value);
        row->addWidget(button);
    }
    return group;
}

std::optional<QString> storedFolderPath() {
    const auto url = SettingsStore::read(SettingsKey::auto_wav_folder);
    if (!url || url->isEmpty())
        return std::nullopt;
    return url->isLocalFile() ? url->toLocalFile() : url->toString();
}

} // namespace

PyannoteViewHooks PyannoteViewHooks::desktop() {
    PyannoteViewHooks hooks;
    hooks.chooseFolder = [](QWidget* parent) -> std::optional<QUrl> {
        const QString folder = QFileDialog::getExistingDirectory(parent, Texts::textAutoExportWavFolder());
        // The dialog returns an empty string when it is cancelled, which is passed on as no choice
        // rather than as an empty URL.
        if (folder.isEmpty())
            return std::nullopt;
        return QUrl::fromLocalFile(folder);
    };
    // Returns as soon as the box is open, without waiting for an answer. The callback runs from
    // finished, so it comes however the box is closed, and the box deletes itself afterwards. An
    // empty callback is allowed.
    hooks.alert = [](QWidget* parent, const QString& text, std::function<void()> dismissed) {
        auto* box = new QMessageBox(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok, parent);
        box->setAttribute(Qt::WA_DeleteOnClose);
        MacOSKit::applyAlertAppearance(box);
        QObject::connect(box, &QMessageBox::finished, box, [dismissed = std::move(dismissed)] {
            if (dismissed)
                dismissed();
        });
        box->open();
    };
    hooks.copy = [](const QString& text) { TextKit::copyToClipboardQueued(text); };
    hooks.openUrl = [](const QUrl& url) { MacOSKit::openURL(url.toString()); };
    hooks.reveal = [](const QString& folder) { URL::selectInFinder(folder); };
    return hooks;
}

// Builds the column from top to bottom and loads each control's stored state before connecting its
// signal, so that opening the panel does not write settings or restart the monitor. The folder
// texts come last, through refreshFolder. The monitor and the editor are held by reference and
// must outlive the panel.
PyannoteView::PyannoteView(AutoWavMonitor& monitor, TaskEditorViewModel& editor, double panelWidth,
                           PyannoteViewHooks hooks, QWidget* parent)
    : QWidget(parent), m_monitor(monitor), m_editor(editor), m_hooks(std::move(hooks)) {
    setObjectName(QStringLiteral("PyannoteView"));
    setMaximumWidth(int(panelWidth + 50));
    auto* column = new QVBoxLayout(this);
    column->setSpacing(10);
    column->setAlignment(Qt::AlignTop | Qt::AlignLeft);

    auto* title = new QLabel(QStringLiteral("🗣️ ") + Texts::textIntegratePyannoteGuide(), this);
    QFont big = title->font();
    big.setPointSizeF(big.pointSizeF() * 1.8);
    big.setBold(true);
    title->setFont(big);
    column->addWidget(title);
    column->addWidget(wrapped(Texts::textPyannoteAudioIsAnSpeakerDia(), panelWidth, this));
    auto* projectPage = link(SettingsStore::read(SettingsKey::pyannote_project_page_url), this);
    projectPage->setObjectName(QStringLiteral("pyannoteProjectPage"));
    // The address is read again at the click, so a setting changed while the panel is open is
    // followed, though the link's text stays as it was built.
    connect(projectPage, &QLabel::linkActivated, this,
            [this] { m_hooks.openUrl(QUrl(SettingsStore::read(SettingsKey::pyannote_project_page_url))); });
    column->addWidget(projectPage);
    column->addWidget(
        wrapped(Texts::textFirstTimeUseNeedSomeStepsWh(), panelWidth, this, QStringLiteral("color: #e08a00;")));
    column->addWidget(divider(this));

    // Step 1: the folder and its monitor.
    auto* stepOne = new QHBoxLayout;
    stepOne->addWidget(
        new QLabel(QStringLiteral("1. ") + Texts::textAutoExportWavFolder() + QStringLiteral(": "), this));
    m_folder = new QLabel(this);
    m_folder->setObjectName(QStringLiteral("pyannoteFolder"));
    // The label carries a link only while a folder is stored, and the folder is looked up again at
    // the click instead of being captured here.
    connect(m_folder, &QLabel::linkActivated, this, [this] {
        if (const auto folder = storedFolderPath())
            m_hooks.reveal(*folder);
    });
    stepOne->addWidget(m_folder);
    auto* select = new QPushButton(MText::sysSelect(), this);
    select->setObjectName(QStringLiteral("pyannoteSelectFolder"));
    // Push buttons inside a QDialog are auto-default unless told otherwise. Turning that off here
    // and on the other buttons leaves Parse as the dialog's default button.
    select->setAutoDefault(false);
    connect(select, &QPushButton::clicked, this, [this] { selectFolder(); });
    stepOne->addWidget(select);
    m_monitorSwitch = new QCheckBox(MText::sysEnable(), this);
    m_monitorSwitch->setObjectName(QStringLiteral("pyannoteMonitor"));
    m_monitorSwitch->setAccessibleName(MText::sysEnable() + QStringLiteral(": ") + Texts::textAutoExportWavFolder());
    // Set before toggled is connected; the other way round, a stored on state would run
    // monitorSwitched each time the panel is built.
    m_monitorSwitch->setChecked(SettingsStore::read(SettingsKey::auto_wav_monitor_active));
    connect(m_monitorSwitch, &QCheckBox::toggled, this, [this](bool on) { monitorSwitched(on); });
    stepOne->addWidget(m_monitorSwitch);
    stepOne->addStretch();
    column->addLayout(stepOne);
    column->addWidget(wrapped(Texts::textPyannoteNeedCustomAudioForm(), panelWidth, this, tertiary));

    // Must run before refreshFolder at the end of the constructor, which writes to the labels
    // created here and shows or hides the whole section.
    buildFolderSteps(panelWidth);
    column->addWidget(m_folderSteps);
    column->addWidget(divider(this));

    // Pasted result lines.
    column->addWidget(wrapped(Texts::textPastePyannoteResultToBelowT(), panelWidth, this));
    auto* footnote = wrapped(Texts::textWhenYouEnableAutoExportWavF(), panelWidth, this, tertiary);
    QFont small = footnote->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    footnote->setFont(small);
    column->addWidget(footnote);
    auto* hint =
        wrapped(QStringLiteral("✨ ") + Texts::textYouCanCopyTheResultsOfPyannoteFromTheCommand(), panelWidth, this);
    QFont twelve = hint->font();
    twelve.setPointSize(12);
    hint->setFont(twelve);
    column->addWidget(hint);
    column->addWidget(new QLabel(Texts::textExampleFormat() + u':', this));
    auto* sample = wrapped(QStringLiteral("start=0.55s stop=2.30s SPEAKER_01\nstart=2.89s stop=8.40s SPEAKER_00\n"
                                          "start=9.97s stop=11.01s SPEAKER_01"),
                           panelWidth, this, tertiary);
    sample->setObjectName(QStringLiteral("pyannoteSample"));
    sample->setFont(small);
    sample->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    column->addWidget(sample);

    m_result = new QPlainTextEdit(this);
    m_result->setObjectName(QStringLiteral("pyannoteResult"));
    // Said by what it holds, not by the sample lines above it.
    m_result->setAccessibleName(Texts::textResult());
    m_result->setAccessibleDescription(Texts::textPastePyannoteResultToBelowT());
    m_result->setFixedHeight(100);
    m_result->setStyleSheet(QStringLiteral("QPlainTextEdit { border: 1px solid rgba(128,128,128,0.35);"
                                           " border-radius: 10px; padding: 10px; }"));
    // The stored task is preferred to the editor's own copy, because writeResultText saves to the
    // store and does not touch that copy here. The copy is used only when the store has no such
    // task.
    const auto stored = ObjectStore::object<RTask>(m_editor.task().taskId);
    // The text goes in through the holder, which writeResultText later asks for it, and before
    // textChanged is connected, so that loading does not cause a write.
    m_resultHeld.setText(*m_result, stored ? stored->pyannote : m_editor.task().pyannote);
    connect(m_result, &QPlainTextEdit::textChanged, this, [this] { writeResultText(); });
    column->addWidget(m_result);

    auto* buttons = new QHBoxLayout;
    auto* parse = new QPushButton(MText::sysParse(), this);
    parse->setObjectName(QStringLiteral("pyannoteParse"));
    parse->setDefault(true);
    // Nothing is passed to the parser from the box: each change of its text has already been
    // stored by writeResultText. The close request then reaches the popover, which accepts and
    // closes.
    connect(parse, &QPushButton::clicked, this, [this] {
        m_editor.parsePyannoteManually();
        emit closeRequested();
    });
    buttons->addWidget(parse);
    auto* clean = new QPushButton(Texts::textCleanSpeakers(), this);
    clean->setObjectName(QStringLiteral("pyannoteCleanSpeakers"));
    clean->setAutoDefault(false);
    connect(clean, &QPushButton::clicked, this, [this] { m_editor.clearAllSpeakers(); });
    buttons->addWidget(clean);
    auto* report = link(MText::sysReportIssue(), this);
    report->setObjectName(QStringLiteral("pyannoteReportIssue"));
    connect(report, &QLabel::linkActivated, this,
            [this] { m_hooks.openUrl(QUrl(SettingsStore::read(SettingsKey::pyannote_issues_page_url))); });
    buttons->addWidget(report);
    buttons->addStretch();
    column->addLayout(buttons);

    refreshFolder();
}

// Everything here hangs on one container widget, so refreshFolder can hide steps 2 and 3 and the
// command line together while no folder is set. The two folder labels are left empty for
// refreshFolder to fill.
void PyannoteView::buildFolderSteps(double panelWidth) {
    m_folderSteps = new QWidget(this);
    m_folderSteps->setObjectName(QStringLiteral("pyannoteFolderSteps"));
    auto* steps = new QVBoxLayout(m_folderSteps);
    steps->setContentsMargins(0, 0, 0, 0);
    steps->setSpacing(10);

    auto* stepTwo = new QHBoxLayout;
    stepTwo->addWidget(new QLabel(QStringLiteral("2. ") + Texts::textExportWavStrategy(), m_folderSteps));
    QButtonGroup* strategy = segmented(stepTwo,
                                       {{Texts::textEveryProject(), int(RWavExportStrategy::auto_)},
                                        {MText::sysManual(), int(RWavExportStrategy::manual)}},
                                       int(SettingsStore::read(SettingsKey::wav_export_strategy)), m_folderSteps,
                                       QStringLiteral("pyannoteStrategy"));
    // The enum value was used as the button id, so the cast back restores it. idClicked comes from
    // user clicks only, so the initial selection is not written back.
    connect(strategy, &QButtonGroup::idClicked, this,
            [](int id) { SettingsStore::write(SettingsKey::wav_export_strategy, RWavExportStrategy(id)); });
    stepTwo->addStretch();
    steps->addLayout(stepTwo);
    steps->addWidget(wrapped(Texts::textSelectAsYouNeedIfJustSomePr(), panelWidth, m_folderSteps, tertiary));

    auto* stepThree = new QHBoxLayout;
    stepThree->addWidget(new QLabel(QStringLiteral("3. ") + Texts::textDownloadPyannotePyShellScri(), m_folderSteps));
    // Shows the folder as plain dimmed text, without a link; the first row and the command row
    // have the clickable ones.
    m_stepFolder = new QLabel(m_folderSteps);
    dim(m_stepFolder);
    stepThree->addWidget(m_stepFolder);
    stepThree->addStretch();
    steps->addLayout(stepThree);
    auto* guide = link(SettingsStore::read(SettingsKey::pyannote_script_guide_url), m_folderSteps);
    guide->setObjectName(QStringLiteral("pyannoteGuide"));
    connect(guide, &QLabel::linkActivated, this,
            [this] { m_hooks.openUrl(QUrl(SettingsStore::read(SettingsKey::pyannote_script_guide_url))); });
    steps->addWidget(guide);
    steps->addWidget(wrapped(Texts::textAfterPlacedPyannotePyEditIt(), panelWidth, m_folderSteps, tertiary));
    steps->addWidget(divider(m_folderSteps));

    auto* commandRow = new QHBoxLayout;
    commandRow->addWidget(new QLabel(Texts::textManualExecTheBelowShellInFo(), m_folderSteps));
    m_commandFolder = new QLabel(m_folderSteps);
    // This label gets the same link markup as the one in step 1, so it needs its own connection to
    // reveal the folder.
    connect(m_commandFolder, &QLabel::linkActivated, this, [this] {
        if (const auto folder = storedFolderPath())
            m_hooks.reveal(*folder);
    });
    commandRow->addWidget(m_commandFolder);
    commandRow->addStretch();
    commandRow->addWidget(new QLabel(Texts::textSpeakers(), m_folderSteps));
    const qint64 count = SettingsStore::read(SettingsKey::speaker_shell_count);
    QButtonGroup* counts = segmented(commandRow, {{"2", 2}, {"3", 3}, {"4", 4}, {"5", 5}, {"?", 0}}, int(count),
                                     m_folderSteps, QStringLiteral("pyannoteSpeakerCount"));
    // "?" leaves the count to the script.
    for (QAbstractButton* button : counts->buttons())
        button->setAccessibleName(Texts::textSpeakers() + QStringLiteral(": ") +
                                  (counts->id(button) == 0 ? MText::sysAuto() : button->text()));
    connect(counts, &QButtonGroup::idClicked, this, [this](int id) { speakerCountChosen(id); });
    steps->addLayout(commandRow);

    auto* line = new QHBoxLayout;
    // The line starts from the command the editor holds, so hand edits kept there are still
    // present when the panel is built again.
    m_command = new QLineEdit(m_editor.pyannoteShell, m_folderSteps);
    m_command->setObjectName(QStringLiteral("pyannoteCommand"));
    m_command->setAccessibleName(Texts::textManualExecTheBelowShellInFo());
    m_command->setFixedWidth(400);
    // textEdited fires for the user's typing but not for setText, so when speakerCountChosen
    // replaces the line, this handler does not run.
    connect(m_command, &QLineEdit::textEdited, this, [this](const QString& text) { m_editor.pyannoteShell = text; });
    line->addWidget(m_command);
    auto* copy = new QPushButton(MText::sysCopy(), m_folderSteps);
    copy->setObjectName(QStringLiteral("pyannoteCopy"));
    copy->setAutoDefault(false);
    // Copies the editor's command rather than the field's text; the two agree because typing and
    // the speaker count both update the editor's string.
    connect(copy, &QPushButton::clicked, this, [this] { m_hooks.copy(m_editor.pyannoteShell); });
    line->addWidget(copy);
    line->addStretch();
    steps->addLayout(line);
    auto* note = wrapped(Texts::textProjectListsContextMenuAlso(), panelWidth, m_folderSteps, tertiary);
    QFont small = note->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    note->setFont(small);
    steps->addWidget(note);
}

// Brings the folder labels and the visibility of the later steps in line with the stored folder.
// It is called once at the end of construction and again after each folder choice, and needs
// buildFolderSteps to have run.
void PyannoteView::refreshFolder() {
    const auto folder = storedFolderPath();
    if (folder) {
        const QString shown = URL::displayPath(*folder);
        // The path is escaped before it goes into the markup; a folder named A&B would otherwise
        // be read as the start of an HTML entity.
        m_folder->setText(QStringLiteral("<a href=\"#\" style=\"color:#1e6fd9;text-decoration:underline;\">") +
                          shown.toHtmlEscaped() + QStringLiteral("</a>"));
        m_commandFolder->setText(m_folder->text());
        m_stepFolder->setText(shown);
    } else {
        // Plain text without a link, so a click has nothing to activate. The other two labels keep
        // their old text, which is not seen because their section is hidden below.
        m_folder->setText(MText::sysUnset());
    }
    m_folderSteps->setVisible(folder.has_value());
}

// Signals only a real change. The popover answers each signal by changing its window flags, which
// hides and shows the window again, so a repeated value must not get through.
void PyannoteView::setDismissDisabled(bool disabled) {
    if (m_dismissDisabled == disabled)
        return;
    m_dismissDisabled = disabled;
    emit dismissLockChanged(disabled);
}

// The lock goes on before the folder dialog opens and comes off after it returns, since a click in
// the dialog would otherwise count as a click outside the popover. This relies on chooseFolder
// waiting for the answer. A cancelled dialog leaves the monitor alone but still releases the lock.
void PyannoteView::selectFolder() {
    setDismissDisabled(true);
    const auto chosen = m_hooks.chooseFolder(window());
    // The monitor saves the folder's bookmark, stores it and restarts on it;
    // a bookmark it cannot save is told there and the former folder stays.
    if (chosen)
        m_monitor.selectFolder(*chosen);
    setDismissDisabled(false);
    refreshFolder();
}

// Switching on needs a stored folder. Without one the switch, the setting and the monitor are all
// put back to off and an alert explains why; otherwise the new state is stored and passed to the
// monitor. Switching off works with or without a folder.
void PyannoteView::monitorSwitched(bool on) {
    if (on && !storedFolderPath()) {
        // Refused: the switch goes back to off, which stops the monitor.
        {
            // Unchecking emits toggled, which would enter this method again with false. The
            // blocker prevents that, and its own scope ends the blocking right after the change.
            const QSignalBlocker block(m_monitorSwitch);
            m_monitorSwitch->setChecked(false);
        }
        SettingsStore::write(SettingsKey::auto_wav_monitor_active, false);
        m_monitor.startAutoWavFolderMonitor(false);
        // Locked now and not when the alert opens, so the popover has already stopped being a
        // popup during the 100 ms wait. The lock is held until the alert's callback releases it.
        setDismissDisabled(true);
        // The popover deletes itself on closing, so the panel may be gone when the timer fires or
        // when the alert is dismissed. Both callbacks therefore test a guarded pointer first.
        QTimer::singleShot(100, this, [self = QPointer(this)] {
            if (!self)
                return;
            self->m_hooks.alert(self->window(), Texts::textPleaseSelectAnFolderToMonit(), [self] {
                if (self)
                    self->setDismissDisabled(false);
            });
        });
        return;
    }
    SettingsStore::write(SettingsKey::auto_wav_monitor_active, on);
    m_monitor.startAutoWavFolderMonitor(on);
}

void PyannoteView::speakerCountChosen(qint64 count) {
    // The command builder below is given only the project id and no count, so the choice has to be
    // stored before the command is built.
    SettingsStore::write(SettingsKey::speaker_shell_count, count);
    // Hand edits of the line give way to the new command.
    m_editor.pyannoteShell = DiarizationHandoff::pyannoteShellCommand(m_editor.project().projectId);
    // setText does not emit textEdited, which is why the editor's string is assigned separately
    // above.
    m_command->setText(m_editor.pyannoteShell);
}

// Runs on every change of the box. The text is taken from the holder and not from the box
// directly, because the holder keeps an overlong line whole. Only the pyannote field is assigned,
// so other fields of the task are not overwritten with the editor's older copy.
void PyannoteView::writeResultText() {
    const QString text = m_resultHeld.text(*m_result);
    ObjectStore::write([&](WriteTxn& txn) {
        txn.setFields<RTask>(m_editor.task().taskId, {WriteTxn::assign(&RTask::pyannote, text)});
    });
}

// --- The popover ----------------------------------------------------------------------------------

PyannotePopover::PyannotePopover(AutoWavMonitor& monitor, TaskEditorViewModel& editor, QWidget* anchor,
                                 PyannoteViewHooks hooks)
    : QDialog(anchor, Qt::Popup) {
    setObjectName(QStringLiteral("PyannotePopover"));
    // A screen reader says the panel as a dialog by this name as it pops up.
    setWindowTitle(Texts::textIntegratePyannoteGuide());
    // The popover frees itself and the panel inside it once closed, so a pointer to it must not be
    // used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    m_view = new PyannoteView(monitor, editor, panelWidth, std::move(hooks), scroll);
    scroll->setWidget(m_view);
    layout->addWidget(scroll);
    setFixedWidth(int(panelWidth + 70));
    // The height follows the panel's content plus 30 for the frame around it. This has to come
    // before placeBelow, which starts from the current size and may reduce it.
    resize(width(), m_view->sizeHint().height() + 30);
    // Guarded because the popover may finish after the editor is gone; the flag is then simply
    // left alone.
    const QPointer<TaskEditorViewModel> model(&editor);
    connect(this, &QDialog::finished, this, [model] {
        if (model)
            model->showPyannotePop = false;
    });
    connect(m_view, &PyannoteView::closeRequested, this, &QDialog::accept);
    connect(m_view, &PyannoteView::dismissLockChanged, this, [this](bool locked) { setDismissible(!locked); });
    if (anchor)
        placeBelow(anchor);
}

// With the anchor's lower right corner at (1000, 80) and a popover 720 wide, the left edge starts
// at 280. Both the size and the position are then fitted into the screen's available area.
void PyannotePopover::placeBelow(QWidget* anchor) {
    // Right-aligned under the button, kept on the anchor's screen.
    const QPoint corner = anchor->mapToGlobal(QPoint(anchor->width(), anchor->height()));
    QRect frame(QPoint(corner.x() - width(), corner.y()), size());
    if (const QScreen* screen = anchor->screen()) {
        const QRect room = screen->availableGeometry();
        // Content taller than the screen is cut to the available height; the scroll area reaches
        // the rest.
        frame.setHeight(std::min(frame.height(), room.height()));
        // The inner max keeps the upper limit from falling below the lower one on a screen
        // narrower than the popover, which std::clamp does not allow. The left edge then wins.
        frame.moveLeft(std::clamp(frame.left(), room.left(), std::max(room.left(), room.right() - frame.width())));
        // On a screen area 900 high starting at 0, a frame 600 high at 400 ends at 999, beyond
        // 899, so it moves up to 299. The max keeps the top edge visible when the frame fills the
        // screen.
        if (frame.bottom() > room.bottom())
            frame.moveTop(std::max(room.top(), room.bottom() - frame.height()));
    }
    resize(frame.size());
    move(frame.topLeft());
}

// Position and visibility are read first because setWindowFlags hides a visible window and may
// lose its place. A popover that was not yet shown stays hidden.
void PyannotePopover::setDismissible(bool dismissible) {
    // A popup closes on any click outside it, the alert's and the folder
    // dialog's included; while locked it is a plain tool window instead.
    const QPoint at = pos();
    const bool shown = isVisible();
    setWindowFlags(dismissible ? Qt::Popup : (Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint));
    move(at);
    if (shown)
        show();
}
