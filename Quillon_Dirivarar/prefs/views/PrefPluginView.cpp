// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/views/PrefPluginView.h"

#include "data/RProject.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "prefs/views/MoreLines.h"
#include "settings/SettingsKeys_Download.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_General.h"
#include "settings/SettingsKeys_Live.h"
#include "shared/MIcons.h"
#include "shared/ui/ConfigurationSection.h"
#include "shared/ui/MenuBarModifiers.h"
#include "shell/GlobalShortcuts.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "velkkit/StringExt.h"
#include "velkkit/SysContainerViews.h"
#include "velkkit/TipPopover.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// The live projects the shortcuts can open, the newest first.
Query streamProjectsQuery() {
    // The observer in the constructor and refillProjects() share this query, so the picker is
    // refilled for changes to the same set of projects that it lists. A project must meet all
    // three conditions to be in it.
    return Query()
        .where(QStringLiteral("fileKind"), ProjectFileKind::stream)
        .where(QStringLiteral("archived"), false)
        .where(QStringLiteral("state"), Query::Op::ne, ProjectState::deleted)
        .orderBy(QStringLiteral("createTime"), Query::Order::descending);
}

QLabel* explanationLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setForegroundRole(QPalette::PlaceholderText);
    MoreLines::apply(label);
    return label;
}

} // namespace

// Builds the boxes, then connects the settings, the project list and the shortcuts to the redraw
// methods, and fills in the values last. Only the download part is moved out of the hooks, so the
// other two members can still be read below.
PrefPluginView::PrefPluginView(Hooks hooks, QWidget* parent)
    : QWidget(parent), m_downloadHooks(std::move(hooks.download)), m_shortcuts(hooks.shortcuts) {
    // The preferences window scrolls the pane (it is registered as a
    // scrolling pane): a scroll area of its own would show a clipped part.
    QWidget* page = this;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(24);
    column->addWidget(MoreLines::title(Texts::textPlugin(), page));
    column->addWidget(explanationLabel(Texts::textItsBestToGetComfortableWithTheBasicFeaturesB(), page));

    auto* boxes = new QVBoxLayout;
    boxes->setSpacing(24);
    column->addLayout(boxes);
    // The downloader: its settings come and go with the switch (refresh()).
    m_downloadBox = addBox(boxes, QStringLiteral("🔗 ") + Texts::textDownloader(), SettingsKey::plugin_download_v2,
                           QString(), nullptr, nullptr);
    // JavaScript: the script editor opens for the latest task of the newest project.
    m_scriptEditor = new QPushButton(MText::sysConfig(), page);
    MenuBarButton2DModifier{false, 24, 20}.apply(m_scriptEditor);
    // Told apart from the other buttons of its words (the toolbar's Settings, in some languages).
    m_scriptEditor->setAccessibleName(Texts::textJavascript() + QStringLiteral(": ") + MText::sysConfig());
    // This is remembered because refresh() sets the button's visibility each time it runs; going
    // by the setting alone, it would bring back a button that has nothing to open.
    m_hasScriptEditor = bool(hooks.openScriptEditor);
    if (m_hasScriptEditor)
        connect(m_scriptEditor, &QPushButton::clicked, this, [open = hooks.openScriptEditor] { open(); });
    else
        m_scriptEditor->hide();
    addBox(boxes, QStringLiteral("✏️ ") + Texts::textJavascript(), SettingsKey::plugin_batchjs,
           Texts::textWriteYourOwnJavascriptToPro(), m_scriptEditor, nullptr);
    addBox(boxes, QStringLiteral("🎙️ ") + Texts::textOpenaiRealtimeApi(), SettingsKey::plugin_openai_realtime,
           Texts::textEnableTheOpenaiRealtimeOptionInTheRealTimeTr(), nullptr, nullptr);
    addBox(boxes, QStringLiteral("☁️ ") + Texts::textRemoteDeepgramApi(), SettingsKey::plugin_deepgram,
           Texts::textEnableTheDeepgramEngineOptionInTheTranscript(), nullptr, nullptr);
    // The form must exist before addBox() can take it as a body. Making it also sets the picker,
    // the tiny switch and the recorders, which the first fill at the end of the constructor uses
    // without a null check.
    m_shortcutForm = makeShortcutForm();
    addBox(boxes, QStringLiteral("⌨️ ") + Texts::textGlobalShortcuts(), SettingsKey::plugin_global_shortcut,
           Texts::textQuicklyOpenTheLiveTranscriptionWindowWithAGl(), nullptr, m_shortcutForm);
    column->addStretch();

    // A change to any of these switches redraws all the boxes, so refresh() has to be harmless for
    // the ones that did not change.
    for (const Setting<bool>* setting :
         {&SettingsKey::plugin_download_v2, &SettingsKey::plugin_batchjs, &SettingsKey::plugin_openai_realtime,
          &SettingsKey::plugin_deepgram, &SettingsKey::plugin_global_shortcut})
        SettingsViewBinding(*setting).onChange(this, [this] { refresh(); });
    SettingsViewBinding(SettingsKey::auto_open_stream_project_id).onChange(this, [this] { selectStoredProject(); });
    SettingsViewBinding(SettingsKey::auto_open_stream_tiny).onChange(this, [this] { refresh(); });
    // The results handed to the observer are ignored: refillProjects() runs the query itself, so
    // the first fill and every later one take the same path.
    ObjectStore::observeResults<RProject>(this, streamProjectsQuery(),
                                          [this](const QList<RProject>&, const RecordChange&) { refillProjects(); });
    // This call passes no message, so the line under the recorders then shows the problems that
    // the shortcuts object itself reports.
    if (m_shortcuts)
        connect(m_shortcuts, &GlobalShortcuts::changed, this, [this] { refreshRecorders(); });
    // The controls hold no stored values until these three calls. The last one also creates the
    // download settings when the downloader is already switched on.
    refillProjects();
    refreshRecorders();
    refresh();
}

// Returns the content widget and not the rounded container around it, because refresh() later adds
// the download settings to the content's layout. The setting is kept by address in the handler and
// in the list of box settings, so it must outlive the pane; a temporary must not be passed.
QWidget* PrefPluginView::addBox(QLayout* boxes, const QString& title, const Setting<bool>& setting,
                                const QString& explanation, QWidget* titleAccessory, QWidget* body) {
    auto* content = new QWidget(this);
    auto* box = new QVBoxLayout(content);
    box->setSpacing(16);
    auto* titleRow = new QHBoxLayout;
    auto* boxTitle = new QLabel(title, content);
    QFont boxFont = boxTitle->font();
    // The title is scaled from the label's own font, so it follows the application's font size: 10
    // points become 13.
    boxFont.setPointSizeF(boxFont.pointSizeF() * 1.3);
    boxTitle->setFont(boxFont);
    titleRow->addWidget(boxTitle);
    titleRow->addStretch();
    if (titleAccessory)
        titleRow->addWidget(titleAccessory);
    auto* toggle = new QCheckBox(content);
    toggle->setAccessibleName(title);
    // The handler only writes. Whatever depends on the switch, such as the shortcut form, changes
    // when the setting's binding calls refresh(), so a click and a change made elsewhere have the
    // same effect.
    connect(toggle, &QCheckBox::toggled, this, [&setting](bool on) { SettingsStore::write(setting, on); });
    titleRow->addWidget(toggle);
    // The hash serves the lookup by name, and the list serves refresh(), which needs each setting
    // next to its checkbox. A box missing from the list would never show its stored value.
    m_switches.insert(setting.name(), toggle);
    m_boxSettings.append({&setting, toggle});
    box->addLayout(titleRow);
    if (!explanation.isEmpty())
        box->addWidget(explanationLabel(explanation, content));
    if (body)
        box->addWidget(body);
    boxes->addWidget(sysRoundedContainer(content, 16, false));
    return content;
}

QWidget* PrefPluginView::makeShortcutForm() {
    auto* form = new QWidget(this);
    auto* rows = new QVBoxLayout(form);
    rows->setContentsMargins(0, 0, 0, 0);

    // The live project a press opens when no live window is open.
    auto* pickerRow = new QWidget(form);
    auto* pickerLayout = new QHBoxLayout(pickerRow);
    pickerLayout->setContentsMargins(0, 0, 0, 0);
    m_projectPicker = new QComboBox(pickerRow);
    m_projectPicker->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_projectPicker->setAccessibleName(Texts::textDefaultStreamProject());
    // The activated signal comes only from a choice by the user, so refilling the picker or
    // selecting the stored project does not write the setting. The item's data is the project id,
    // which is what gets stored.
    connect(m_projectPicker, &QComboBox::activated, this, [this](int index) {
        SettingsStore::write(SettingsKey::auto_open_stream_project_id, m_projectPicker->itemData(index).toString());
    });
    pickerLayout->addWidget(m_projectPicker);
    m_projectInfo = MIcons::infoIcon(pickerRow);
    tooltipOnClick(m_projectInfo, Texts::textIfTheRealTimeTranscriptionWindowIsNotCurrent(), 300, 6, false);
    pickerLayout->addWidget(m_projectInfo);
    pickerLayout->addStretch();
    rows->addWidget(new MFormLabel(Texts::textDefaultStreamProject(), pickerRow, form));

    m_tiny = new QCheckBox(Texts::textOpenTinyWindow(), form);
    connect(m_tiny, &QCheckBox::toggled, this,
            [](bool on) { SettingsStore::write(SettingsKey::auto_open_stream_tiny, on); });
    rows->addWidget(m_tiny);

    // The recorders: a combination is taken at once, or refused with the
    // reason below them.
    QFont recorderFont = font();
    recorderFont.setPixelSize(13);
    recorderFont.setWeight(QFont::Normal);
    const QList<QPair<QString, QString>> recorders{
        {QString::fromLatin1(GlobalShortcuts::kToggleRecWinMode), Texts::textWindowModeSwitch()},
        {QString::fromLatin1(GlobalShortcuts::kToggleRecording), Texts::textStartOrStopRecord()},
    };
    for (const auto& [name, recorderTitle] : recorders) {
        auto* row = new QWidget(form);
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* label = new QLabel(recorderTitle, row);
        label->setFont(recorderFont);
        auto* edit = new QKeySequenceEdit(row);
        edit->setObjectName(name);
        edit->setFont(recorderFont);
        edit->setClearButtonEnabled(true);
        edit->setAccessibleName(recorderTitle);
        label->setBuddy(edit);
        layout->addWidget(label);
        layout->addWidget(edit);
        layout->addStretch();
        rows->addWidget(row);
        m_recorders.insert(name, edit);
        // A structured binding cannot be captured by a lambda before C++20, so the name is copied
        // into a variable of its own.
        const QString shortcutName = name;
        // An empty answer from setShortcut() means the combination was taken. Either way the
        // recorders are read again from GlobalShortcuts, so a refused combination gives way to the
        // one held there. The refresh with the refusal comes last, so that a redraw caused by a
        // changed signal during the call cannot wipe the reason.
        const auto record = [this, shortcutName, edit] {
            if (!m_shortcuts)
                return;
            const QString refusal = m_shortcuts->setShortcut(shortcutName, edit->keySequence());
            refreshRecorders(refusal);
        };
        connect(edit, &QKeySequenceEdit::editingFinished, this, record);
        // The clear button empties the recorder without finishing an edit.
        connect(edit, &QKeySequenceEdit::keySequenceChanged, this, [record](const QKeySequence& key) {
            // The sequence also changes with each key pressed during recording. Those values are
            // not empty and wait for editingFinished; taking them here would register half-typed
            // combinations.
            if (key.isEmpty())
                record();
        });
    }
    m_shortcutMessage = new QLabel(form);
    m_shortcutMessage->setWordWrap(true);
    m_shortcutMessage->setForegroundRole(QPalette::PlaceholderText);
    rows->addWidget(m_shortcutMessage);
    return form;
}

// Brings every control except the picker and the recorders in line with the settings. It can run
// any number of times, since it reads the store afresh and creates or deletes the download
// settings only when their state has to change.
void PrefPluginView::refresh() {
    for (const auto& [setting, toggle] : std::as_const(m_boxSettings)) {
        const QSignalBlocker blocker(toggle);
        toggle->setChecked(SettingsStore::read(*setting));
    }
    const bool downloader = SettingsStore::read(SettingsKey::plugin_download_v2);
    // An existing widget is kept when some other setting causes the refresh, so what its fields
    // hold is not lost.
    if (downloader && !m_download) {
        m_download = new PrefDownload(m_downloadHooks, m_downloadBox);
        m_downloadBox->layout()->addWidget(m_download);
    } else if (!downloader && m_download) {
        // Deleting the widget also takes it out of the box's layout. The pointer must be cleared,
        // both for downloadSettings() and so that the next switch-on makes a new widget.
        delete m_download;
        m_download = nullptr;
    }
    m_scriptEditor->setVisible(m_hasScriptEditor && SettingsStore::read(SettingsKey::plugin_batchjs));
    m_shortcutForm->setVisible(SettingsStore::read(SettingsKey::plugin_global_shortcut));
    const QSignalBlocker blocker(m_tiny);
    m_tiny->setChecked(SettingsStore::read(SettingsKey::auto_open_stream_tiny));
}

void PrefPluginView::refillProjects() {
    // Clearing and filling move the current index, so signals stay off until the function ends.
    // The second blocker in selectStoredProject() puts back the state it found, which is still
    // blocked.
    const QSignalBlocker blocker(m_projectPicker);
    m_projectPicker->clear();
    m_projectPicker->addItem(QString(), QString());
    try {
        // The file name without its extension is only the label, so meeting.abc shows as meeting.
        // The id travels as item data, which keeps two projects with the same name apart.
        for (const RProject& project : ObjectStore::objects<RProject>(streamProjectsQuery()))
            m_projectPicker->addItem(String::deletingPathExtension(project.fileName), project.projectId);
    } catch (const ObjectStoreError&) {
        // The picker keeps its empty entry; the list comes back with the next change.
    }
    selectStoredProject();
}

void PrefPluginView::selectStoredProject() {
    // findData() gives -1 for an id that is not in the list, and setCurrentIndex(-1) clears the
    // selection.
    const QSignalBlocker blocker(m_projectPicker);
    // A stored project that is not listed (archived, gone) shows no selection
    // and stays stored.
    m_projectPicker->setCurrentIndex(
        m_projectPicker->findData(SettingsStore::read(SettingsKey::auto_open_stream_project_id)));
}

// Shows one kind of text at a time: the notice that shortcuts are unavailable comes before a
// refusal passed in, and a refusal comes before the problems of the single shortcuts. With no
// refusal and a problem on both recorders, the label shows two lines.
void PrefPluginView::refreshRecorders(const QString& message) {
    const bool available = m_shortcuts && m_shortcuts->isAvailable();
    QStringList problems;
    if (!message.isEmpty())
        problems << message;
    for (auto it = m_recorders.constBegin(); it != m_recorders.constEnd(); ++it) {
        QKeySequenceEdit* edit = it.value();
        // Setting an empty sequence would otherwise emit keySequenceChanged, which counts as a
        // press of the clear button and would record the shortcut again.
        const QSignalBlocker blocker(edit);
        edit->setKeySequence(GlobalShortcuts::shortcut(it.key()));
        edit->setEnabled(available);
        edit->setToolTip(available ? QString() : Texts::textGlobalShortcutsAreUnavailableOnThisDesktop());
        // The test of available comes first because it also proves that m_shortcuts is not null.
        if (available && message.isEmpty() && !m_shortcuts->problem(it.key()).isEmpty())
            problems << m_shortcuts->problem(it.key());
    }
    if (!available)
        problems = QStringList{Texts::textGlobalShortcutsAreUnavailableOnThisDesktop()};
    m_shortcutMessage->setText(problems.join(QLatin1Char('\n')));
    m_shortcutMessage->setVisible(!problems.isEmpty());
}
