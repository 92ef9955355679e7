// SPDX-License-Identifier: GPL-3.0-or-later
#include "watch/views/MoSelConfAutomation.h"

#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "platform/settings/UserDefaults.h"
#include "settings/SettingsKeys_Automation.h"
#include "settings/SettingsKeys_Editor.h"
#include "shared/MIcons.h"
#include "shared/ui/ConfigurationSection.h"
#include "shared/ui/MultiPickerMenuView.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "velkkit/MacOSKit.h"
#include "velkkit/StringExt.h"
#include "velkkit/TipPopover.h"
#include "velkkit/URLExt.h"
#include "velkkit/VelkIcons.h"
#include "watch/AutomationRules.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Builds the automation section of a project's options from the stored project and writes each
// edit straight back to the store. The widgets are thrown away and made again: rebuild() reads the
// project through stored(), builds header, menu and rows, and puts a new section in place of the
// old one. Edits go through writeProject() under the project's id. The watcher's signal, the store
// observers and the section's own folding lead to scheduleRebuild(), which joins several changes
// into one rebuild on a later turn of the event loop. The folded state lies in the user defaults
// under one key without a project id, so panels of different projects share it.
const QString kCollapsedKey = QStringLiteral("config.automationCollapsed");

RProject stored(const QString& projectId) {
    // A project that is not in the store reads as a default RProject, so callers look at default
    // field values and do not test for a missing record.
    return ObjectStore::object<RProject>(projectId).value_or(RProject());
}

// The panel's field edits pass through here, each in a write of its own. The project is named by
// id, so a callback that runs long after its row was built changes the record as it is then, not a
// copy read at build time.
void writeProject(const QString& projectId, const std::function<void(RProject&)>& change) {
    ObjectStore::write([&](WriteTxn& t) { t.modify<RProject>(projectId, change); });
}

ValueBinding<bool> collapsedBinding() {
    return ValueBinding<bool>(
        [] {
            const auto v = UserDefaults::standard().object(kCollapsedKey);
            // Folded until a state has been stored for the first time.
            return v ? v->toBool() : true;
        },
        [](const bool& value) { UserDefaults::standard().setObject(kCollapsedKey, value); }, {});
}

QToolButton* gearButton(QWidget* parent, const QString& name, const std::function<void()>& action) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setAutoRaise(true);
    b->setIcon(MIcons::symbolIcon(QStringLiteral("gearshape")));
    // Without an action the button is still made but hidden, so a row can add it to its layout
    // without a case of its own.
    if (action)
        QObject::connect(b, &QToolButton::clicked, b, action);
    else
        b->hide();
    return b;
}

QLabel* tip(QWidget* parent, const QString& text) {
    QLabel* icon = VelkIcons::info12(parent);
    tooltipOnClick(icon, text, 300);
    return icon;
}

// One face for the switches that are on: their symbols side by side.
QIcon combinedIcon(const QStringList& symbols) {
    const int side = 14;
    // Each symbol takes 14 pixels and a gap of 3: three symbols make a pixmap 51 wide and 14 high,
    // with the symbols at x = 0, 17 and 34. An empty list would give a width of zero, so
    // actionsMenu() calls this only when there are symbols.
    QPixmap pixmap(int(symbols.size()) * (side + 3), side);
    // A new QPixmap holds undefined pixels, and the gaps are not painted over, so it has to be
    // cleared first.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    for (qsizetype i = 0; i < symbols.size(); ++i)
        painter.drawPixmap(int(i) * (side + 3), 0, MIcons::symbolIcon(symbols.at(i)).pixmap(side, side));
    return QIcon(pixmap);
}

} // namespace

FinderFolderLinkView::FinderFolderLinkView(const QString& folderPath, QWidget* parent)
    : QPushButton(parent), m_path(folderPath) {
    setObjectName(QStringLiteral("exportFolderLink"));
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    setToolTip(MText::sysOpenFolderInFinderApp());
    // Gives the button its text and resting colour; until this call it has neither.
    paintText(false);
    // The click uses m_path, the full path, as the text on the button is only its display form.
    connect(this, &QPushButton::clicked, this, [this] { URL::selectInFinder(m_path); });
}

void FinderFolderLinkView::enterEvent(QEnterEvent*) {
    paintText(true);
}

void FinderFolderLinkView::leaveEvent(QEvent*) {
    paintText(false);
}

// Sets text and colour together for both states. Only ButtonText is changed in the button's own
// palette; Highlight and PlaceholderText stay as they were, so each call can read its colour from
// the palette that an earlier call has set.
void FinderFolderLinkView::paintText(bool hovering) {
    setText(URL::displayPath(m_path));
    QPalette p = palette();
    p.setColor(QPalette::ButtonText, hovering ? p.color(QPalette::Highlight) : p.color(QPalette::PlaceholderText));
    setPalette(p);
}

// The watcher is a child of the panel and lives as long as it does, across rebuilds. The hooks are
// moved in once; the rows read them from m_hooks at each build, and an empty hook hides or leaves
// out what depends on it.
MoSelConfAutomation::MoSelConfAutomation(const QString& projectId, bool isInRetranscribe, AutomationHooks hooks,
                                         QWidget* parent)
    : QWidget(parent), m_projectId(projectId), m_isInRetranscribe(isInRetranscribe), m_hooks(std::move(hooks)),
      m_watcher(new AutomationWatcher(projectId, this)), m_layout(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("automationPanel"));
    m_layout->setContentsMargins(0, 0, 0, 0);
    // Queued, not run inside the signal, as the change may come from a switch or picker of the
    // very section that the rebuild replaces.
    connect(m_watcher, &AutomationWatcher::projectChanged, this, [this] { scheduleRebuild(); });
    // Templates, scripts and roles fill the pickers of the rows, so a change to one of them needs
    // a rebuild even when the project's own fields stay the same.
    ObjectStore::observe<RTemplate>(this, [this](const RecordChange&) { scheduleRebuild(); });
    ObjectStore::observe<RJs>(this, [this](const RecordChange&) { scheduleRebuild(); });
    ObjectStore::observe<RLLMRole>(this, [this](const RecordChange&) { scheduleRebuild(); });
    // The first build runs directly, so the panel has its section and actionsButton() its button
    // when the constructor returns.
    rebuild();
}

bool MoSelConfAutomation::isCollapsed() const {
    return collapsedBinding().value();
}

// Rebuilds at once, so the caller finds header and body in the new state on return. A fold made in
// the section itself comes through collapsedChanged and is queued instead.
void MoSelConfAutomation::setCollapsed(bool collapsed) {
    collapsedBinding().setValue(collapsed);
    rebuild();
}

QString MoSelConfAutomation::headerDetail() const {
    // The codes stand in for the rows while these are folded away; an open section has an empty
    // detail.
    return isCollapsed() ? AutomationRules::headerCodes(stored(m_projectId)) : QString();
}

void MoSelConfAutomation::scheduleRebuild() {
    // With a rebuild already waiting, further changes need none of their own: three changes in one
    // turn of the event loop give one timer and one rebuild, which reads the store after all
    // three.
    if (m_rebuildQueued)
        return;
    m_rebuildQueued = true;
    // The panel is the timer's context, so nothing runs if it is deleted before the timer fires.
    QTimer::singleShot(0, this, [this] {
        // Cleared before the rebuild, so that a change arriving while it runs queues another one
        // and is not lost.
        m_rebuildQueued = false;
        rebuild();
    });
}

void MoSelConfAutomation::rebuild() {
    // Deleted later, not at once, as setCollapsed() comes here directly and a caller further up
    // the stack may still be working with the old section.
    if (m_section)
        m_section->deleteLater();
    // The old button goes with the old section. buildBody() sets the pointer again through
    // actionsMenu(), so that must run before actionsButton() is of use.
    m_actions = nullptr;
    auto* header = configurationHeader(QStringLiteral("wand.and.rays"), MText::sysAutomation(), headerDetail());
    auto* section = new ConfigurationSection(collapsedBinding(), header, buildBody(), {}, this);
    // The header's detail depends on the folded state, and the header is made only here, so
    // folding needs a rebuild too.
    connect(section, &ConfigurationSection::collapsedChanged, this, [this] { scheduleRebuild(); });
    m_section = section;
    m_layout->addWidget(section);
}

// Makes the form anew from the stored switches. The actions menu has its row in every build; the
// other rows appear only while their switch is on. Turning a switch off drops its row without
// clearing the choice made in it here.
QWidget* MoSelConfAutomation::buildBody() {
    const RProject p = stored(m_projectId);
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setSpacing(6);
    column->setContentsMargins(0, 4, 0, 0);
    auto* form = new QFormLayout;
    column->addLayout(form);
    form->addRow(MText::sysActions(), actionsMenu(body));
    // Goes by the project's field alone. A project with the switch already on keeps its script row
    // even when the batch script setting is off and actionsMenu() does not offer the switch.
    if (p.autoJsProcessor)
        form->addRow(MText::sysScript(), scriptRow(body));
    if (p.autoAIProcessor)
        form->addRow(Texts::textAi(), aiRow(body));
    if (p.autoExport) {
        form->addRow(MText::sysTemplate(), exportTemplateRow(body));
        form->addRow(MText::sysFolder(), exportFolderRow(body));
    }
    if (p.autoEmail) {
        form->addRow(MText::sysEMail(), recipientsRow(body));
        form->addRow(MText::sysContent(), contentRow(body));
    }
    return body;
}

// Builds the button whose face shows the switches that are on, and its menu of switches. The face
// is not repainted when a switch is toggled: the toggle writes the field, and the next rebuild
// makes a new button.
QWidget* MoSelConfAutomation::actionsMenu(QWidget* parent) {
    const RProject p = stored(m_projectId);
    m_actions = new QToolButton(parent);
    m_actions->setObjectName(QStringLiteral("automationActions"));
    m_actions->setPopupMode(QToolButton::InstantPopup);
    m_actions->setMinimumSize(24, 20);
    const QStringList icons = AutomationRules::menuIcons(p);
    if (icons.isEmpty()) {
        // With no symbols to show, the dash gives the button a face that can be seen and clicked.
        m_actions->setText(QStringLiteral(" - "));
        m_actions->setToolButtonStyle(Qt::ToolButtonTextOnly);
    } else {
        const QIcon face = combinedIcon(icons);
        m_actions->setIcon(face);
        // The icon size has to follow the combined pixmap, such as 51 by 14 for three symbols;
        // with the default size the strip would be scaled down to fit. The value 14 by 14 serves
        // when the icon lists no size.
        m_actions->setIconSize(face.availableSizes().value(0, QSize(14, 14)));
        m_actions->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
    // Keeps the symbol names readable on the button, as they cannot be told from the painted
    // pixmap.
    m_actions->setProperty("faceIcons", icons);
    // The button owns the menu, so both go away together at a rebuild.
    auto* menu = new QMenu(m_actions);
    QAction* about = menu->addAction(MIcons::symbolIcon(QStringLiteral("info.circle")), Texts::textAboutAutomation());
    about->setObjectName(QStringLiteral("automationAbout"));
    connect(about, &QAction::triggered, this, [] {
        MacOSKit::showAlert(QString(),
                            QStringLiteral("🚀 ") + Texts::textAfterTheTranscriptionIsCompletedTheAppWillAu());
    });
    menu->addSeparator();
    // Copied for the callbacks below, which then need neither the panel's member nor the record p.
    const QString id = m_projectId;
    // Adds one switch bound to one bool field of the project, given as a pointer to member, so a
    // single piece of code serves all of them. The helper itself captures by reference and must
    // not outlive this method; the toggle callback it connects holds copies only.
    auto add = [&](const QString& name, const QString& text, const QString& icon, bool on, bool RProject::*field) {
        QAction* a = menu->addAction(MIcons::symbolIcon(icon), text);
        a->setObjectName(name);
        a->setCheckable(true);
        // Checked before the signal is connected, so showing the stored state does not write it
        // back.
        a->setChecked(on);
        connect(a, &QAction::toggled, this,
                [id, field](bool value) { writeProject(id, [field, value](RProject& r) { r.*field = value; }); });
        return a;
    };
    add(QStringLiteral("autoSnapshot"), Texts::textCreateSnapshot(), QStringLiteral("camera"), p.autoSnapshot,
        &RProject::autoSnapshot);
    add(QStringLiteral("autoMergeRepeat"), Texts::textMergeRepeat(), QStringLiteral("text.viewfinder"),
        p.autoMergeRepeat, &RProject::autoMergeRepeat);
    add(QStringLiteral("autoRetrans"), Texts::textReTranscribe(), QStringLiteral("shuffle"), p.autoRetrans,
        &RProject::autoRetrans)
        ->setToolTip(Texts::textAutomaticallyDetectWhenTheSameSentenceIsRepe() + QStringLiteral("\n\n") +
                     Texts::textIfTheAutomaticReTranscriptionTaskIsInterrupt());
    add(QStringLiteral("autoDiarization"), Texts::textDiarization(), QStringLiteral("person.fill.viewfinder"),
        p.autoDiarization, &RProject::autoDiarization);
    menu->addSeparator();
    // The script switch is offered only while the batch script setting is on. The setting is read
    // at each build, and a change to it alone does not start a rebuild here.
    if (SettingsStore::read(SettingsKey::plugin_batchjs))
        add(QStringLiteral("autoJsProcessor"), Texts::textScript(), QStringLiteral("applescript"), p.autoJsProcessor,
            &RProject::autoJsProcessor);
    add(QStringLiteral("autoAIProcessor"), Texts::textAi(), QStringLiteral("brain.head.profile"), p.autoAIProcessor,
        &RProject::autoAIProcessor);
    menu->addSeparator();
    add(QStringLiteral("autoExport"), MText::sysExport(), QStringLiteral("square.and.arrow.up"), p.autoExport,
        &RProject::autoExport);
    menu->addSeparator();
    add(QStringLiteral("autoSlack"), QStringLiteral("Slack"),
        QStringLiteral("bubble.left.and.exclamationmark.bubble.right"), p.autoSlack, &RProject::autoSlack);
    add(QStringLiteral("autoEmail"), MText::sysEMail(), QStringLiteral("envelope"), p.autoEmail, &RProject::autoEmail);
    menu->addSeparator();
    QAction* slack = menu->addAction(MIcons::symbolIcon(QStringLiteral("s.circle")),
                                     QStringLiteral("Slack ") + MText::sysSettings());
    slack->setObjectName(QStringLiteral("automationSlackSettings"));
    QAction* mail = menu->addAction(MIcons::symbolIcon(QStringLiteral("envelope")),
                                    MText::sysEMail() + u' ' + MText::sysSettings());
    mail->setObjectName(QStringLiteral("automationEmailSettings"));
    // Each settings entry is tied to its hook; an entry whose hook is empty is hidden instead of
    // staying in the menu without effect.
    for (auto [action, hook] :
         {std::pair{slack, m_hooks.openSlackSettings}, std::pair{mail, m_hooks.openEmailSettings}}) {
        if (hook)
            connect(action, &QAction::triggered, this, hook);
        else
            action->setVisible(false);
    }
    m_actions->setMenu(menu);
    return m_actions;
}

QWidget* MoSelConfAutomation::scriptRow(QWidget* parent) {
    const RProject p = stored(m_projectId);
    auto* row = new QWidget(parent);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    auto* picker = new QComboBox(row);
    picker->setObjectName(QStringLiteral("autoJsName"));
    // The first entry carries an empty id, so choosing it stores an empty script name.
    picker->addItem(QStringLiteral(" - "), QString());
    for (const RJs& js : AutomationRules::jsProcessors())
        picker->addItem(js.displayName(), js.id);
    // findData() gives -1 for a stored id that is no longer in the list. The picker then shows no
    // entry, and the stored id stays until the user picks another.
    picker->setCurrentIndex(picker->findData(p.autoJsName));
    const QString id = m_projectId;
    // activated comes only from a choice by the user, so setting the index above writes nothing.
    // It comes also when the same entry is picked again, which stores the same value once more.
    connect(picker, &QComboBox::activated, this, [id, picker](int index) {
        const QString value = picker->itemData(index).toString();
        writeProject(id, [value](RProject& r) { r.autoJsName = value; });
    });
    line->addWidget(picker);
    // The editor's hook takes the project id, while gearButton() wants an action without
    // arguments, so it is wrapped. The hook is tested first, since a wrapper around an empty hook
    // would count as an action and the button would be shown.
    line->addWidget(gearButton(row, QStringLiteral("automationScriptEditor"),
                               m_hooks.openScriptEditor
                                   ? std::function<void()>([this] { m_hooks.openScriptEditor(m_projectId); })
                                   : std::function<void()>()));
    line->addStretch();
    return row;
}

QWidget* MoSelConfAutomation::aiRow(QWidget* parent) {
    const RProject p = stored(m_projectId);
    auto* row = new QWidget(parent);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    auto* picker = new QComboBox(row);
    picker->setObjectName(QStringLiteral("autoAIName"));
    picker->addItem(QStringLiteral(" - "), QString());
    // The on-device summary has no model on this system: not offered, a stored choice kept.
    for (const RLLMRole& role : AutomationRules::quickAccessRoles())
        picker->addItem(role.name, role.roleKey);
    // Roles are matched by their roleKey, not by a record id as the scripts are. A stored key that
    // is not offered gives -1: the picker stays blank and the project keeps the key.
    picker->setCurrentIndex(picker->findData(p.autoAIName));
    const QString id = m_projectId;
    connect(picker, &QComboBox::activated, this, [id, picker](int index) {
        const QString value = picker->itemData(index).toString();
        writeProject(id, [value](RProject& r) { r.autoAIName = value; });
    });
    line->addWidget(picker);
    // This hook takes no arguments and is passed as it is; an empty one hides the button.
    line->addWidget(gearButton(row, QStringLiteral("automationLLMSettings"), m_hooks.openLLMConfiguration));
    line->addStretch();
    return row;
}

QWidget* MoSelConfAutomation::exportTemplateRow(QWidget* parent) {
    const QString id = m_projectId;
    // The binding holds the project's id, not a record: each read fetches the stored selection
    // afresh and each write changes only autoExportTemplate.
    ValueBinding<QString> selection(
        [id] { return stored(id).autoExportTemplate; },
        [id](const QString& value) { writeProject(id, [value](RProject& r) { r.autoExportTemplate = value; }); }, {});
    QList<MPOption> options;
    for (const auto& [optionId, text] : AutomationRules::exportOptions())
        options.append(MPOption{optionId, text});
    QList<MPActionOption> actions;
    MPActionOption custom;
    custom.title = Texts::textCustomTemplate();
    custom.icon = QStringLiteral("gearshape.2");
    if (m_hooks.openTemplateWindow)
        custom.action = [this] { m_hooks.openTemplateWindow(m_projectId); };
    actions.append(custom);
    // The custom template entry is handed over only when there is a window to open; without the
    // hook the picker gets no action list at all.
    auto* picker = new MultiPickerMenuView(selection, options, QStringLiteral(","),
                                           m_hooks.openTemplateWindow ? std::optional(actions) : std::nullopt, parent);
    picker->setObjectName(QStringLiteral("autoExportTemplate"));
    return picker;
}

// Builds three lines: the chosen folder with its button, the switch for exporting beside the
// source file, and the switch for copying the extracted audio. The first two can also carry a
// write check, made by the hook and shown only for a project that is not finished.
QWidget* MoSelConfAutomation::exportFolderRow(QWidget* parent) {
    const RProject p = stored(m_projectId);
    auto* box = new QWidget(parent);
    auto* lines = new QVBoxLayout(box);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(10);
    const bool finished = p.state == ProjectState::finished;
    // Only the last suffix is dropped: "talk.part1.mp4" gives "talk.part1".
    const QString checkName = QFileInfo(p.fileName).completeBaseName();

    auto* first = new QHBoxLayout;
    // A missing or unreadable address becomes an empty QUrl, which is not valid, so hasFolder is
    // false and neither link nor check is shown.
    const QUrl folder = String::storedUrl(p.autoExportFolder).value_or(QUrl());
    const bool hasFolder = folder.isValid() && folder.isLocalFile();
    if (hasFolder) {
        first->addWidget(new FinderFolderLinkView(folder.toLocalFile(), box));
        // No parent folder is passed here, as the chosen folder itself is checked; the check in
        // the second line passes it as the parent.
        if (!finished && m_hooks.writePermissionIndicator)
            first->addWidget(m_hooks.writePermissionIndicator(folder, std::nullopt, checkName, box));
    }
    auto* select = new QPushButton(MText::sysSelect(), box);
    select->setObjectName(QStringLiteral("autoExportFolderSelect"));
    if (m_hooks.chooseFolder) {
        const QString id = m_projectId;
        connect(select, &QPushButton::clicked, this, [this, id] {
            const auto chosen = m_hooks.chooseFolder();
            // A cancelled dialog or an empty answer leaves the stored folder as it was.
            if (!chosen || chosen->isEmpty())
                return;
            const QString address = QUrl::fromLocalFile(*chosen).toString(QUrl::FullyEncoded);
            writeProject(id, [address](RProject& r) { r.autoExportFolder = address; });
            // Kept in the settings as well, apart from the project, as the folder chosen last.
            SettingsStore::write(SettingsKey::latest_auto_export_folder, address);
        });
    } else {
        select->hide();
    }
    first->addWidget(select);
    first->addStretch();
    lines->addLayout(first);

    const QString id = m_projectId;
    auto* second = new QHBoxLayout;
    auto* sameLoc = new QCheckBox(Texts::textLocationOfFile(), box);
    sameLoc->setObjectName(QStringLiteral("autoExportSameLoc"));
    // Set before the connection, so that building the row does not write the field.
    sameLoc->setChecked(p.autoExportSameLoc);
    connect(sameLoc, &QCheckBox::toggled, this,
            [id](bool on) { writeProject(id, [on](RProject& r) { r.autoExportSameLoc = on; }); });
    second->addWidget(sameLoc);
    const QUrl media = String::storedUrl(p.fileUrl).value_or(QUrl());
    // The folder that holds the source file: "/media/a/talk.mp4" gives "/media/a". It is empty
    // when the project's file is not a local one.
    const QString source = media.isValid() && media.isLocalFile() ? QFileInfo(media.toLocalFile()).path() : QString();
    // The check needs an export folder to pass as the parent and a source folder that still
    // exists, which isDir() tests; a file on a drive that is gone therefore gets no check.
    if (p.autoExportSameLoc && hasFolder && !source.isEmpty() && QFileInfo(source).isDir() && !finished &&
        m_hooks.writePermissionIndicator)
        second->addWidget(m_hooks.writePermissionIndicator(QUrl::fromLocalFile(source), folder, checkName, box));
    second->addWidget(tip(box, Texts::textTheExportedFilesWillBeGeneratedInTheSameLoca()));
    second->addStretch();
    lines->addLayout(second);

    auto* third = new QHBoxLayout;
    auto* wav = new QCheckBox(Texts::textCopyExtractedAudio(), box);
    wav->setObjectName(QStringLiteral("autoExportExtractWav"));
    wav->setChecked(p.autoExportExtractWav);
    connect(wav, &QCheckBox::toggled, this,
            [id](bool on) { writeProject(id, [on](RProject& r) { r.autoExportExtractWav = on; }); });
    third->addWidget(wav);
    third->addWidget(tip(box, Texts::textCopyTheAudioFileUsedForTranscriptionToTheExp()));
    third->addStretch();
    lines->addLayout(third);
    return box;
}

// The address text is stored as typed: nothing here splits or checks it.
QWidget* MoSelConfAutomation::recipientsRow(QWidget* parent) {
    const RProject p = stored(m_projectId);
    auto* row = new QWidget(parent);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    auto* field = new QLineEdit(p.autoEmailToBox, row);
    field->setObjectName(QStringLiteral("autoEmailToBox"));
    field->setMaximumWidth(170);
    field->setToolTip(Texts::textEnterTheTargetEmailAddressesSeparateMultiple());
    const QString id = m_projectId;
    // editingFinished comes on Enter and on loss of focus, also when nothing was typed. The text
    // is compared with the value stored now, not with p from build time, so leaving the field
    // unchanged makes no write and starts no rebuild.
    connect(field, &QLineEdit::editingFinished, this, [id, field] {
        const QString value = field->text();
        if (stored(id).autoEmailToBox != value)
            writeProject(id, [value](RProject& r) { r.autoEmailToBox = value; });
    });
    line->addWidget(field);
    // The same hook as the e-mail settings entry in the actions menu, so the two are present or
    // hidden together.
    line->addWidget(gearButton(row, QStringLiteral("automationEmailSettingsRow"), m_hooks.openEmailSettings));
    line->addStretch();
    return row;
}

QWidget* MoSelConfAutomation::contentRow(QWidget* parent) {
    const RProject p = stored(m_projectId);
    auto* row = new QWidget(parent);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    auto* picker = new QComboBox(row);
    picker->setObjectName(QStringLiteral("autoEmailBodyTemplate"));
    picker->addItem(QStringLiteral("        "), QString());
    // "srt" is a fixed value and not the id of a template record; the entries after it carry
    // record ids. The blank entry before it stores an empty value.
    picker->addItem(QStringLiteral("SRT"), QStringLiteral("srt"));
    for (const RTemplate& t : AutomationRules::sysTemplates())
        picker->addItem(t.menuTitle(), t.id);
    // A template that is no longer listed gives -1 and a picker without a choice, while its id
    // stays in the project.
    picker->setCurrentIndex(picker->findData(p.autoEmailBodyTemplate));
    const QString id = m_projectId;
    connect(picker, &QComboBox::activated, this, [id, picker](int index) {
        const QString value = picker->itemData(index).toString();
        writeProject(id, [value](RProject& r) { r.autoEmailBodyTemplate = value; });
    });
    line->addWidget(picker);
    auto* onStart = new QCheckBox(Texts::textMailOnStart(), row);
    onStart->setObjectName(QStringLiteral("autoEmailOnRunning"));
    // As with the other switches, the state is set before the connection, so only a later toggle
    // is written.
    onStart->setChecked(p.autoEmailOnRunning);
    connect(onStart, &QCheckBox::toggled, this,
            [id](bool on) { writeProject(id, [on](RProject& r) { r.autoEmailOnRunning = on; }); });
    line->addWidget(onStart);
    line->addWidget(tip(row, Texts::textAlsoMailWhenProjectStartToT()));
    line->addStretch();
    return row;
}
