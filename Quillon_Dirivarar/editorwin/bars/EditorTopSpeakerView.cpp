// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorwin/bars/EditorTopSpeakerView.h"

#include "shared/ui/SpeakerColors.h"

#include "editor/EditorNeighbours.h"
#include "editor/EditorPort.h"
#include "editor/TaskEditorViewModel.h"
#include "editorwin/bars/BarStyle.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_MediaTools.h"
#include "settings/SettingsKeys_Transcription.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QActionGroup>
#include <QContextMenuEvent>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

// Builds a bar that assigns speakers to the selected rows, renames them and starts diarization.
// The fixed widgets are made once here, while reload refills the speaker buttons, the two name
// menus and the diarization state from the editor's project speakers, the stored task and the
// settings. Row edits go through m_model, and diarization either runs through the editor or opens
// a panel with a shell command. The editor's changed signal updates just the processing state, so
// a new speaker list needs a call to reload.
EditorTopSpeakerView::EditorTopSpeakerView(TaskEditorViewModel& editor, const RTask& task, QWidget* parent)
    : QWidget(parent), m_editor(editor), m_task(task), m_model(editor) {
    setObjectName(QStringLiteral("EditorTopSpeakerView"));
    QHBoxLayout* row = BarStyle::roundedBar(this);
    // The layout's parent is the widget the controls sit in, so they are created as its children.
    QWidget* box = row->parentWidget();

    // The list of commonly used names.
    auto* listButton = BarStyle::iconButton(QStringLiteral("person.text.rectangle"), Texts::textSpeakers(), box);
    row->addWidget(listButton);
    m_listEditor = new QWidget(box);
    auto* listRow = new QHBoxLayout(m_listEditor);
    listRow->setContentsMargins(0, 0, 10, 0);
    m_list = new QLineEdit(SettingsStore::read(SettingsKey::latest_speakers), m_listEditor);
    m_list->setFixedWidth(150);
    m_list->setAccessibleName(Texts::textSpeakers());
    listRow->addWidget(m_list);
    auto* tip = BarStyle::iconButton(QStringLiteral("info.circle"),
                                     Texts::textSetCommonlyUsedSpeakerNamesForQuickSelection(), m_listEditor);
    listRow->addWidget(tip);
    m_listEditor->hide();
    row->addWidget(m_listEditor);
    connect(listButton, &QToolButton::clicked, this, [this] { m_listEditor->setVisible(!m_listEditor->isVisible()); });
    // textEdited fires for typing, not for setText. Each keystroke stores the text, then has the
    // editor renew its speakers, and reload comes last because it reads that list.
    connect(m_list, &QLineEdit::textEdited, this, [this](const QString& text) {
        SettingsStore::write(SettingsKey::latest_speakers, text);
        m_editor.reloadProjectSpeakers();
        reload();
    });
    // Nothing is written here: typing has already stored the text. Return renews the list once
    // more and folds the field away.
    connect(m_list, &QLineEdit::returnPressed, this, [this] {
        m_editor.reloadProjectSpeakers();
        reload();
        m_listEditor->hide();
    });

    // The speaker buttons get a layout of their own, so they can be cleared and rebuilt without
    // touching the rest of the bar.
    m_speakerRow = new QHBoxLayout;
    row->addLayout(m_speakerRow);
    row->addStretch();

    // Renaming a speaker in the rows.
    auto* rename = new QLabel(box);
    rename->setPixmap(
        BarStyle::tintedIcon(QStringLiteral("person.fill.and.arrow.left.and.arrow.right"), BarStyle::secondary())
            .pixmap(18, 12));
    row->addWidget(rename);
    m_from = new QLineEdit(box);
    m_from->setFixedWidth(80);
    m_from->setObjectName(QStringLiteral("speakerFrom"));
    m_from->setAccessibleName(Texts::textSpeaker() + QStringLiteral(": ") + MText::sysFind());
    row->addWidget(m_from);
    m_fromMenu = BarStyle::iconButton(QStringLiteral("person.2.square.stack"), Texts::textSpeakers(), box);
    m_fromMenu->setPopupMode(QToolButton::InstantPopup);
    row->addWidget(m_fromMenu);
    auto* arrow = new QLabel(box);
    arrow->setPixmap(BarStyle::tintedIcon(QStringLiteral("arrow.right"), BarStyle::tertiary()).pixmap(12, 12));
    row->addWidget(arrow);
    m_to = new QLineEdit(box);
    m_to->setFixedWidth(80);
    m_to->setObjectName(QStringLiteral("speakerTo"));
    m_to->setAccessibleName(Texts::textSpeaker() + QStringLiteral(": ") + Texts::textReplaceWith());
    row->addWidget(m_to);
    m_toMenu = BarStyle::iconButton(QStringLiteral("person.2.square.stack"), Texts::textSpeakers(), box);
    m_toMenu->setPopupMode(QToolButton::InstantPopup);
    row->addWidget(m_toMenu);
    auto* replace = new QPushButton(MText::sysReplace(), box);
    replace->setObjectName(QStringLiteral("speakerReplace"));
    // Told apart from the toolbar's Replace of text.
    replace->setAccessibleName(Texts::textSpeaker() + QStringLiteral(": ") + MText::sysReplace());
    row->addWidget(replace);
    // Return in either field searches for that field's own text; just the button uses both,
    // replacing the first name with the second.
    connect(m_from, &QLineEdit::returnPressed, this, [this] { m_model.searchSpeaker(m_from->text()); });
    connect(m_to, &QLineEdit::returnPressed, this, [this] { m_model.searchSpeaker(m_to->text()); });
    connect(replace, &QPushButton::clicked, this, [this] { m_model.replaceSpeaker(m_from->text(), m_to->text()); });
    row->addStretch();

    // Diarization, for file tasks only; its context menu picks the method.
    m_diarization = new QWidget(box);
    auto* diarizationRow = new QHBoxLayout(m_diarization);
    diarizationRow->setContentsMargins(0, 0, 0, 0);
    m_diarizeButton = new QToolButton(m_diarization);
    m_diarizeButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_diarizeButton->setObjectName(QStringLiteral("diarize"));
    diarizationRow->addWidget(m_diarizeButton);
    // Shares its place with the button: updateDiarization shows one of the two at a time.
    m_diarizeProgress = new QWidget(m_diarization);
    auto* progressRow = new QHBoxLayout(m_diarizeProgress);
    progressRow->setContentsMargins(0, 0, 0, 0);
    auto* spinner = new QProgressBar(m_diarizeProgress);
    // An empty range makes the bar a busy indicator, as no percentage is known.
    spinner->setRange(0, 0);
    spinner->setFixedSize(40, 8);
    progressRow->addWidget(spinner);
    progressRow->addWidget(new QLabel(Texts::textDiarizationInProgress(), m_diarizeProgress));
    diarizationRow->addWidget(m_diarizeProgress);
    m_diarization->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_diarization, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu;
        menu.addSection(Texts::textSpeakerDiarization());
        auto* group = new QActionGroup(&menu);
        // Read at each opening, so the check mark follows the current setting. The action group
        // makes the two choices exclusive.
        const auto method = SettingsStore::read(SettingsKey::diarization_method);
        for (auto [choice, text] : {std::pair{DiarizationMethod::embed, MText::sysEmbed()},
                                    std::pair{DiarizationMethod::pyannote, QStringLiteral("Pyannote")}}) {
            QAction* action = menu.addAction(text);
            action->setCheckable(true);
            action->setChecked(method == choice);
            group->addAction(action);
            // The choice is captured by value because the loop variable is gone by the time the
            // menu runs. Updating at once matters because the method decides whether the button
            // starts diarization or opens the script panel.
            connect(action, &QAction::triggered, this, [this, choice] {
                SettingsStore::write(SettingsKey::diarization_method, choice);
                updateDiarization();
            });
        }
        // exec blocks until the menu closes, which is what lets the menu live on the stack. The
        // position arrives in the coordinates of m_diarization.
        menu.exec(m_diarization->mapToGlobal(at));
    });
    connect(m_diarizeButton, &QToolButton::clicked, this, [this] {
        // The first click ends the bold lettering, whichever of the two ways follows; the update
        // at the end of this handler makes that visible.
        if (SettingsStore::read(SettingsKey::is_first_time_diarization))
            SettingsStore::write(SettingsKey::is_first_time_diarization, false);
        if (opensScriptPanel()) {
            showScriptCommand();
        } else {
            m_editor.startDiarization();
            emit diarizationRequested();
        }
        updateDiarization();
    });
    row->addWidget(m_diarization);
    // The signal covers other changes of the editor too, so the flag is compared with the last one
    // seen and the controls are left alone when it is the same.
    connect(&m_editor, &TaskEditorViewModel::changed, this, [this] {
        if (m_processing != m_editor.isDiarizationProcessing)
            setDiarizationProcessing(m_editor.isDiarizationProcessing);
    });

    reload();
}

// The order matters: buildMenus fetches the stored task again, and updateDiarization then reads
// its file kind.
void EditorTopSpeakerView::reload() {
    buildSpeakerButtons();
    buildMenus();
    updateDiarization();
}

void EditorTopSpeakerView::setDiarizationProcessing(bool processing) {
    m_processing = processing;
    updateDiarization();
}

void EditorTopSpeakerView::buildSpeakerButtons() {
    // Without clearing first, each reload would add a second set of buttons.
    BarStyle::clearLayout(m_speakerRow);
    const QStringList speakers = m_editor.projectSpeakers;
    for (const auto& speaker : SpeakerBarModel::speakerButtons(speakers)) {
        auto* button = new QToolButton(this);
        button->setText(speaker.label);
        button->setAutoRaise(true);
        button->setMinimumSize(24, 20);
        button->setToolTip(Texts::textYouCanQuicklyApplyTheSettingByPressingTheCor());
        button->setObjectName(QStringLiteral("speaker:") + speaker.name);
        // In the speaker's colour, as the rows show it.
        if (const QColor color = speakerColor(speaker.name, speakers); color.isValid()) {
            QPalette palette = button->palette();
            palette.setColor(QPalette::ButtonText, color);
            button->setPalette(palette);
        }
        // The click applies the speaker's name, not the label on the button, which may differ. The
        // name is copied because the loop entry does not outlive this method.
        connect(button, &QToolButton::clicked, this,
                [this, name = speaker.name] { m_model.setSpeakerOfSelectedRows(name); });
        m_speakerRow->addWidget(button);
    }
}

void EditorTopSpeakerView::buildMenus() {
    // If the record can't be found, the copy from before stays in use.
    if (auto stored = ObjectStore::object<RTask>(m_task.taskId))
        m_task = *stored;
    // Gives a button a new menu whose entries write their name into the field, and returns it so
    // the caller can append to it.
    auto fill = [this](QToolButton* button, const QList<SpeakerBarModel::MenuEntry>& entries, QLineEdit* field) {
        auto* menu = new QMenu(button);
        for (const auto& entry : entries) {
            if (entry.divider) {
                menu->addSeparator();
                continue;
            }
            // An empty name is shown as one space so the entry has a text, but the captured name
            // stays empty: choosing it clears the field.
            QAction* action = menu->addAction(entry.name.isEmpty() ? QStringLiteral(" ") : entry.name);
            connect(action, &QAction::triggered, field, [field, name = entry.name] { field->setText(name); });
        }
        // The new menu is set before the old one goes, so the button is not left without one.
        // deleteLater waits for the event loop, in case the old menu is still handling the click
        // that led here.
        QMenu* old = button->menu();
        button->setMenu(menu);
        if (old)
            old->deleteLater();
        return menu;
    };
    QMenu* fromMenu = fill(m_fromMenu, SpeakerBarModel::fromMenuEntries(m_task), m_from);
    fromMenu->addSeparator();
    connect(fromMenu->addAction(MText::sysTips()), &QAction::triggered, this, [this] {
        m_editor.services().port.showAlert(QString(), Texts::textAfterEnteringANamePressEnterInTheInputBoxToQ());
    });
    fill(m_toMenu, SpeakerBarModel::toMenuEntries(m_editor.projectSpeakers), m_to);
    // With no project speakers this button would open an empty list, so it is hidden. The other
    // one stays, as it has at least the tips entry.
    m_toMenu->setVisible(!m_editor.projectSpeakers.isEmpty());
}

// True when Pyannote is chosen, and also for the embedded method when diarization on the device is
// unavailable. The embedded method with it available gives false. Both are read at each call, so a
// changed setting counts at once.
bool EditorTopSpeakerView::opensScriptPanel() const {
    return SettingsStore::read(SettingsKey::diarization_method) == DiarizationMethod::pyannote ||
           !m_editor.services().neighbours.hasOnDeviceDiarization();
}

void EditorTopSpeakerView::updateDiarization() {
    m_diarization->setVisible(m_task.fileKind == TaskFileKind::file);
    const bool script = opensScriptPanel();
    // Processing shows as busy just for the method that runs in the editor. With Pyannote chosen
    // while m_processing is true, busy is false and the button stays usable.
    const bool busy = !script && m_processing;
    m_diarizeProgress->setVisible(busy);
    m_diarizeButton->setVisible(!busy);
    m_diarizeButton->setText(Texts::textDiarization());
    m_diarizeButton->setIcon(
        script ? QIcon() : BarStyle::tintedIcon(QStringLiteral("person.fill.viewfinder"), BarStyle::secondary()));
    QFont font = m_diarizeButton->font();
    // Bold marks the button until its first use, and not while it opens the script panel.
    font.setBold(!script && SettingsStore::read(SettingsKey::is_first_time_diarization));
    m_diarizeButton->setFont(font);
}

void EditorTopSpeakerView::showScriptCommand() {
    // The command is quoted for the shell, so copying it into a terminal runs
    // the script on this project's audio and nothing else.
    const QString command = SpeakerBarModel::diarizationCommand(m_editor.project());
    // The command and the flag are set before the panel is made, since the panel is given the
    // editor and may read them.
    m_editor.pyannoteShell = command;
    m_editor.showPyannotePop = true;
    if (m_scriptPanel) {
        // The panel maker is optional and may return null; in both cases the plain popup below is
        // used instead.
        if (QWidget* panel = m_scriptPanel(m_editor, m_diarizeButton)) {
            // The flag drops when the panel is destroyed, so merely hiding the panel leaves it
            // set.
            connect(panel, &QObject::destroyed, this, [this] { m_editor.showPyannotePop = false; });
            panel->show();
            panel->raise();
            return;
        }
    }
    auto* popup = new QDialog(this, Qt::Popup);
    popup->setWindowTitle(Texts::textSpeakerDiarization());
    // Closing deletes the popup, which is why no pointer to it is kept and each call builds a new
    // one.
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->setFixedWidth(650);
    auto* column = new QVBoxLayout(popup);
    auto* line = new QLineEdit(command, popup);
    line->setReadOnly(true);
    column->addWidget(line);
    auto* copy = new QPushButton(MText::sysCopy(), popup);
    column->addWidget(copy, 0, Qt::AlignRight);
    connect(copy, &QPushButton::clicked, popup, [this, command] { m_editor.services().port.copyToClipboard(command); });
    // Popup windows close on a click outside them, which also ends in finished, so the flag is
    // cleared however the popup is dismissed.
    connect(popup, &QDialog::finished, this, [this] { m_editor.showPyannotePop = false; });
    // Places the popup's top left corner at the button's bottom left, in screen coordinates
    // because it is a window of its own.
    popup->move(m_diarizeButton->mapToGlobal(QPoint(0, m_diarizeButton->height())));
    popup->show();
}
