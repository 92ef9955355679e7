// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorwin/views/EditorTopToolbar.h"

#include "editor/EditorKeys.h"
#include "editor/EditorNeighbours.h"
#include "editor/EditorPort.h"
#include "editor/TaskEditorViewModel.h"
#include "editorwin/EditorTopBarModels.h"
#include "pipeline/PipelinePort.h"
#include "platform/objectstore/ObjectStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_MediaTools.h"
#include "settings/SettingsKeys_Templates.h"
#include "shared/MIcons.h"
#include "shared/ui/FontPickerWin.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"
#include "velkkit/MText.h"
#include "velkkit/MacOSKit.h"

#include <QActionGroup>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>

namespace {

// The segment filter's chip: the text and a close mark in an outline drawn
// while hovered; a click anywhere clears the filter.
class FilteringChip : public QFrame {
public:
    // The label is handed back through the reference parameter, so the toolbar can change the
    // chip's text later while the chip stays its parent.
    FilteringChip(std::function<void()> action, QLabel*& text, QWidget* parent)
        : QFrame(parent), m_action(std::move(action)) {
        // The style sheet selects by this name, which keeps the border off the two labels inside;
        // a QLabel is a QFrame too.
        setObjectName(QStringLiteral("filteringChip"));
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(4, 4, 4, 4);
        row->setSpacing(4);
        text = new QLabel(this);
        row->addWidget(text);
        auto* mark = new QLabel(this);
        mark->setPixmap(MIcons::symbolPixmap(QStringLiteral("xmark.circle"), 12, QColor(Qt::blue)));
        row->addWidget(mark);
        setHovering(false);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void enterEvent(QEnterEvent*) override { setHovering(true); }
    void leaveEvent(QEvent*) override { setHovering(false); }
    // The click counts on release and only inside the chip, so a press can be taken back by
    // dragging away before letting go.
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_action();
    }

private:
    void setHovering(bool on) {
        // The border is always there, only its colour changes, so the size stays.
        setStyleSheet(on ? QStringLiteral("#filteringChip{border:1px solid rgba(128,128,128,128);border-radius:4px;}")
                         : QStringLiteral("#filteringChip{border:1px solid transparent;border-radius:4px;}"));
    }
    std::function<void()> m_action;
};

// An empty symbol gives a null icon, so menu entries without a symbol need no case of their own.
QIcon iconOf(const QString& symbol) {
    return symbol.isEmpty() ? QIcon() : MIcons::symbolIcon(symbol);
}

} // namespace

EditorTopToolbar::EditorTopToolbar(TaskEditorViewModel& editor, PipelineClock& clock, const EditorWinHooks& hooks,
                                   bool& translationHint, bool& translationHint2, QWidget* parent)
    : QWidget(parent), m_editor(editor), m_clock(clock), m_hooks(hooks), m_hint(translationHint),
      m_hint2(translationHint2) {
    setObjectName(QStringLiteral("EditorTopToolbar"));
    // These hold the values the last refresh() saw. Starting from the editor's present state makes
    // the first refresh(), at the end of this constructor, find no change, so opening the toolbar
    // neither takes the focus nor rewrites the player's subtitle layout.
    m_lastShowText1 = editor.task().showText1;
    m_lastSearchFocusMark = editor.searchFocusMark;
    m_lastFindMode = editor.isFindMode;
    m_lastReplaceMode = editor.isReplaceMode;
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 10, 10, 10);
    row->setSpacing(6);

    // Named as this desktop's menus name it.
    const QString textModeKey =
        QKeySequence(QKeyCombination(EditorKeys::control, Qt::Key_Z)).toString(QKeySequence::NativeText);
    m_textView =
        addButton(row, QStringLiteral("text.alignleft"), MText::sysText(), MText::sysShortCut() + u' ' + textModeKey,
                  [this] { m_editor.services().neighbours.toggleTextResultView(m_editor); });
    m_textView->setObjectName(QStringLiteral("editorTextMode"));
    m_zen = addButton(row, QStringLiteral("timeline.selection"), {},
                      Texts::textShowOnlySubtitleTextHidingTimecodesAndMarker(), [this] {
                          // The flag is flipped on the record as stored, fetched by id inside the
                          // write, not on the editor's own copy. If the project is no longer
                          // stored, nothing is written.
                          ObjectStore::write([&](WriteTxn& txn) {
                              if (auto p = ObjectStore::object<RProject>(m_editor.project().projectId)) {
                                  p->zenMode = !p->zenMode;
                                  txn.update(*p);
                              }
                          });
                          // The reload has to come before the signal: refresh() takes the button's
                          // tick from the editor's project and would otherwise show the old mode.
                          m_editor.reloadRecords();
                          emit m_editor.changed();
                      });

    // The search and replace bar.
    m_searchMenuButton = new QToolButton(this);
    m_searchMenuButton->setObjectName(QStringLiteral("searchMenu"));
    m_searchMenuButton->setToolTip(MText::sysSearch());
    // Its menu holds the rows' search modes; the main toolbar's Search opens the search window.
    m_searchMenuButton->setAccessibleName(MText::sysSearch() + QStringLiteral(": ") + MText::sysOptions());
    m_searchMenuButton->setIcon(iconOf(QStringLiteral("magnifyingglass")));
    m_searchMenuButton->setPopupMode(QToolButton::InstantPopup);
    m_searchMenuButton->setAutoRaise(true);
    auto* searchMenu = new QMenu(m_searchMenuButton);
    // The menu is rebuilt each time it opens, so its ticks and saved keys show the state of that
    // moment and no other code has to keep them current.
    connect(searchMenu, &QMenu::aboutToShow, this, [this, searchMenu] {
        SearchMenuInputs in;
        in.isFindMode = m_editor.isFindMode;
        in.isReplaceMode = m_editor.isReplaceMode;
        in.realtimeSearch = SettingsStore::read(SettingsKey::realtime_stsearch);
        in.hasSearchConfig = bool(m_hooks.openSearchConfig);
        // The order of the list matters, since runSearchEntry uses the number in a savedKey id as
        // an index into searchKeys.
        for (const SearchKeyOption& key : m_editor.searchKeys)
            in.savedKeys << qMakePair(key.searchKey, key.replaceKey);
        fillMenu(*searchMenu, searchMenuPlan(in),
                 [this](const EditorMenuEntry& e, const QString&) { runSearchEntry(e); });
    });
    m_searchMenuButton->setMenu(searchMenu);
    row->addWidget(m_searchMenuButton);
    m_keyword = new QLineEdit(this);
    m_keyword->setObjectName(QStringLiteral("keywordField"));
    m_keyword->setAccessibleName(Texts::textSearch());
    m_keyword->setMinimumWidth(30);
    m_keyword->setMaximumWidth(80);
    m_keyword->setClearButtonEnabled(false);
    // textEdited comes from the user's typing and not from setText, so the text that refresh()
    // puts into the field does not come back here. The search is put off until the current event
    // has been handled.
    connect(m_keyword, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_editor.setStKeyword(text);
        if (SettingsStore::read(SettingsKey::realtime_stsearch))
            m_clock.after(0, this, [this] { search(); });
    });
    connect(m_keyword, &QLineEdit::returnPressed, this, [this] { search(); });
    row->addWidget(m_keyword);
    m_searchButton = addButton(row, {}, Texts::textSearch(), {}, [this] {
        search();
        // The focus is released after the click has been handled, not in the middle of it.
        m_clock.after(0, this, [this] { m_keyword->clearFocus(); });
    });
    m_replace = new QLineEdit(this);
    m_replace->setObjectName(QStringLiteral("replaceField"));
    m_replace->setAccessibleName(Texts::textReplace());
    m_replace->setMinimumWidth(50);
    m_replace->setMaximumWidth(150);
    // Typing a replacement only stores it; rows change when Enter or the button runs replace().
    connect(m_replace, &QLineEdit::textEdited, this, [this](const QString& text) { m_editor.stReplace = text; });
    connect(m_replace, &QLineEdit::returnPressed, this, [this] { replace(); });
    row->addWidget(m_replace);
    // Escape in either field gives the focus back.
    m_keyword->installEventFilter(this);
    m_replace->installEventFilter(this);
    m_replaceButton = addButton(row, {}, Texts::textReplace(), {}, [this] {
        replace();
        m_clock.after(0, this, [this] { m_replace->clearFocus(); });
    });

    // The translate button.
    m_translate = addButton(row, QStringLiteral("translate"), {}, {},
                            [this] { EditorTopBar::toggleTranslationControls(m_editor, m_hint, m_hint2); });
    m_translate->setObjectName(QStringLiteral("translateButton"));
    // The first-run hint points at the button until it is pressed once.
    m_hintHand = new QLabel(QStringLiteral("👈"), this);
    m_hintHand->setObjectName(QStringLiteral("translationHint"));
    row->addWidget(m_hintHand);

    // The equal stretches on both sides of the chip hold it between the left and right groups.
    // While the chip is hidden they still push the right group to the edge.
    row->addStretch(1);
    m_filterChip =
        new FilteringChip([this] { EditorTopBar::clearSegmentFilter(m_editor, m_clock); }, m_filterText, this);
    row->addWidget(m_filterChip);
    row->addStretch(1);

    // The view toggles and the menus.
    // Reformat: the listed rows join up to each sentence end, marked as merged.
    QToolButton* reformat =
        addButton(row, QStringLiteral("text.append"), {}, Texts::textReformatBasedOnPunctuation(), [this] {
            m_editor.mergeByEndPunctuation(m_editor.visibleRows(), true);
            m_editor.services().port.trackEvent(QStringLiteral("Editor Top Reformat"), true);
        });
    reformat->setObjectName(QStringLiteral("reformatButton"));
    // The batch time shift window over this editor's rows.
    QToolButton* batchTime = addButton(row, QStringLiteral("clock"), {}, Texts::textBatchModifyTime(),
                                       [this] { m_editor.openBatchTimeWindow(); });
    batchTime->setObjectName(QStringLiteral("batchTimeButton"));
    m_thumbnail =
        addButton(row, QStringLiteral("photo.on.rectangle.angled"), {}, Texts::textShowThumbnailEditingToolbar(),
                  [this] { EditorTopBar::flipTaskFlag(m_editor, &RTask::showThumbnail); });
    m_speech = addButton(row, QStringLiteral("message.and.waveform"), {}, Texts::textShowSpeech(),
                         [this] { EditorTopBar::flipTaskFlag(m_editor, &RTask::showSpeech); });
    m_speaker = addButton(row, QStringLiteral("person.fill.viewfinder"), {}, Texts::textShowSpeaker(),
                          [this] { EditorTopBar::flipTaskFlag(m_editor, &RTask::showSpeaker); });
    // The range re-transcription bar; shown only where the editor's
    // neighbours run range tasks (see refresh()).
    m_retranscribe = addButton(row, QStringLiteral("shuffle"), {}, Texts::textReTranscribe(),
                               [this] { m_editor.enterRangeRetranscription(); });
    m_retranscribe->setObjectName(QStringLiteral("retranscribeButton"));
    // A click on a checkable button flips its tick at once; refresh() then sets the tick from the
    // task's flag, which is the value that counts.
    for (QToolButton* toggle : {m_thumbnail, m_speech, m_speaker})
        toggle->setCheckable(true);

    // Makes a button that opens its menu on a plain click. The menu starts empty, and the
    // aboutToShow handlers connected below fill it each time it opens.
    auto makeMenuButton = [this, row](const QString& name, const QString& symbol) {
        auto* button = new QToolButton(this);
        button->setObjectName(name);
        button->setIcon(iconOf(symbol));
        button->setPopupMode(QToolButton::InstantPopup);
        button->setAutoRaise(true);
        button->setMenu(new QMenu(button));
        row->addWidget(button);
        return button;
    };
    m_exportButton = makeMenuButton(QStringLiteral("exportMenu"), QStringLiteral("square.and.arrow.up"));
    m_exportButton->setAccessibleName(Texts::textExport());
    connect(m_exportButton->menu(), &QMenu::aboutToShow, this, [this] {
        ExportMenuInputs in = ExportMenuInputs::of(m_editor);
        // Both the runner and the file book are needed here, the same pair exportAudioMp4 checks
        // before it starts.
        in.mediaExports = m_hooks.exportRunner.has_value() && m_hooks.fileBook;
        fillMenu(*m_exportButton->menu(), exportMenuPlan(in),
                 [this](const EditorMenuEntry& e, const QString&) { runExportEntry(e); });
    });
    m_toolsButton = makeMenuButton(QStringLiteral("toolsMenu"), QStringLiteral("hammer"));
    m_toolsButton->setToolTip(Texts::textTools());
    connect(m_toolsButton->menu(), &QMenu::aboutToShow, this, [this] {
        // Cleared first because the hook adds to the menu, and entries would otherwise pile up
        // with each opening. Without a hook the menu stays empty.
        m_toolsButton->menu()->clear();
        if (m_hooks.fillToolsMenu)
            m_hooks.fillToolsMenu(m_editor, *m_toolsButton->menu());
    });
    m_viewButton = makeMenuButton(QStringLiteral("viewMenu"), QStringLiteral("gearshape"));
    m_viewButton->setToolTip(MText::sysView());
    connect(m_viewButton->menu(), &QMenu::aboutToShow, this, [this] {
        fillMenu(*m_viewButton->menu(), viewMenuPlan(ViewMenuInputs::of(m_editor)),
                 [this](const EditorMenuEntry& e, const QString& value) { runViewEntry(e, value); });
    });

    // Changes to the editor, its rows and the settings observed below all lead to refresh(), so an
    // action only has to change the model or a setting and the widgets follow.
    connect(&m_editor, &TaskEditorViewModel::changed, this, &EditorTopToolbar::refresh);
    connect(&m_editor, &TaskEditorViewModel::rowsChanged, this, &EditorTopToolbar::refresh);
    m_observations << SettingsStore::observe(SettingsKey::edittopbar_hidetext, {}, [this](const auto&) {
                          refresh();
                      }).tieToLifetime(this);
    m_observations << SettingsStore::observe(SettingsKey::realtime_stsearch, {}, [this](const auto&) {
                          refresh();
                      }).tieToLifetime(this);
    m_observations << SettingsStore::observe(SettingsKey::latest_big_text_editor_clicked_text, {}, [this](const auto&) {
                          refresh();
                      }).tieToLifetime(this);
    // A new diarization method shows the speakers.
    m_observations << SettingsStore::observe(SettingsKey::diarization_method, {}, [this](const auto& change) {
                          // Storing the same method again must not switch the speaker column back
                          // on after the user has hidden it, hence the comparison.
                          if (change.newValue != change.oldValue)
                              EditorTopBar::showSpeakersForDiarization(m_editor);
                      }).tieToLifetime(this);
    refresh();
}

// Adds a flat button to the end of the row. The action is moved into the connection and lives as
// long as it does; the toolbar is the connection's context, so no call comes after the toolbar is
// gone.
QToolButton* EditorTopToolbar::addButton(QHBoxLayout* row, const QString& symbol, const QString& text,
                                         const QString& toolTip, std::function<void()> action) {
    auto* button = new QToolButton(this);
    if (!symbol.isEmpty())
        button->setIcon(iconOf(symbol));
    // A tool button shows only its icon by default, so a text needs a style that displays it:
    // beside the icon, or alone when there is no symbol. Without a text the default stays.
    if (!text.isEmpty()) {
        button->setText(text);
        button->setToolButtonStyle(symbol.isEmpty() ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextBesideIcon);
    }
    button->setToolTip(toolTip);
    button->setAutoRaise(true);
    connect(button, &QToolButton::clicked, this, [action = std::move(action)] { action(); });
    row->addWidget(button);
    return button;
}

// Turns a plan into actions, replacing what the menu held. The callback gets the plan entry and,
// for a picker, the chosen value; buttons and toggles pass an empty value.
void EditorTopToolbar::fillMenu(QMenu& menu, const EditorMenuPlan& plan,
                                const std::function<void(const EditorMenuEntry&, const QString&)>& run) {
    menu.clear();
    // Menus do not show the tooltips of their actions unless this is turned on.
    menu.setToolTipsVisible(true);
    // Titles are shown as written: an "&" in one is a character, not a key hint.
    const auto shown = [](const QString& title) { return QString(title).replace(u'&', QStringLiteral("&&")); };
    for (const EditorMenuEntry& e : plan.entries) {
        switch (e.kind) {
        case EditorMenuEntryKind::divider:
            menu.addSeparator();
            break;
        case EditorMenuEntryKind::button:
        case EditorMenuEntryKind::toggle: {
            QAction* action = menu.addAction(iconOf(e.symbol), shown(e.label));
            action->setObjectName(e.id);
            action->setToolTip(e.toolTip);
            action->setEnabled(e.enabled);
            if (e.kind == EditorMenuEntryKind::toggle) {
                action->setCheckable(true);
                action->setChecked(e.checked);
            }
            // The callback and the entry are captured by value, because the plan is gone by the
            // time an entry is clicked. The entry's checked therefore still holds the state before
            // the click, which is why handlers write !entry.checked.
            QObject::connect(action, &QAction::triggered, &menu, [run, e] { run(e, {}); });
            break;
        }
        case EditorMenuEntryKind::picker: {
            QMenu* sub = menu.addMenu(iconOf(e.symbol), shown(e.label));
            sub->setObjectName(e.id);
            // An action group is exclusive by default, so one choice at a time carries the tick.
            // If no value equals the chosen one, none is ticked at first.
            auto* group = new QActionGroup(sub);
            for (const auto& [value, title] : e.choices) {
                QAction* choice = sub->addAction(shown(title));
                choice->setCheckable(true);
                choice->setChecked(value == e.chosen);
                group->addAction(choice);
                // The value is copied into a capture of its own, since a structured binding cannot
                // be captured directly before C++20.
                QObject::connect(choice, &QAction::triggered, &menu, [run, e, value = value] { run(e, value); });
            }
            break;
        }
        }
    }
}

// Escape is consumed here, so it takes the focus from the field and goes no further to the field
// or the window. Other events pass through unchanged.
bool EditorTopToolbar::eventFilter(QObject* watched, QEvent* event) {
    // The event type is tested before the cast, which is valid only for key events.
    if ((watched == m_keyword || watched == m_replace) && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        static_cast<QWidget*>(watched)->clearFocus();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Settles the find and replace flags, which other code may set directly on the editor. They are
// compared with the pair last seen to tell which one was switched, and the rules for that switch
// give the new pair. Replace is looked at first, so it decides when both changed: from find on and
// replace off to the reverse counts as replace being switched on.
void EditorTopToolbar::applyModePair() {
    EditorTopBar::SearchModes modes{m_lastFindMode, m_lastReplaceMode};
    if (m_editor.isReplaceMode != m_lastReplaceMode)
        modes = EditorTopBar::afterReplaceSwitched(modes, m_editor.isReplaceMode);
    else if (m_editor.isFindMode != m_lastFindMode) {
        modes = EditorTopBar::afterFindSwitched(modes, m_editor.isFindMode);
        // Leaving replace mode redraws a paused frame without its controls.
        if (m_lastReplaceMode && !modes.replace)
            m_editor.refreshPausedVideoFrame();
    }
    // Editor and remembered pair are written together, so the next refresh() finds no difference
    // and does not apply the switch twice.
    m_editor.isFindMode = m_lastFindMode = modes.find;
    m_editor.isReplaceMode = m_lastReplaceMode = modes.replace;
}

// Brings the widgets in line with the editor, its task and project, and the settings. It runs on
// each change signal, so it must be harmless to repeat: the steps with side effects, such as
// taking the focus or starting a search, are guarded by a comparison with an earlier value.
void EditorTopToolbar::refresh() {
    const RTask& task = m_editor.task();
    // Comes first because the replace field and its button are shown below by the flags this call
    // settles.
    applyModePair();
    // A flip of the mark asks for the keyword field.
    if (m_editor.searchFocusMark != m_lastSearchFocusMark) {
        // Only the change of the mark counts, not its value. Remembering it here makes one flip
        // take the focus once, not at each later refresh.
        m_lastSearchFocusMark = m_editor.searchFocusMark;
        m_keyword->setFocus();
    }
    const bool compact = SettingsStore::read(SettingsKey::edittopbar_hidetext);
    m_textView->setToolButtonStyle(SettingsStore::read(SettingsKey::latest_big_text_editor_clicked_text)
                                       ? Qt::ToolButtonIconOnly
                                       : Qt::ToolButtonTextBesideIcon);
    m_zen->setCheckable(true);
    m_zen->setChecked(m_editor.project().zenMode);

    const bool realtime = SettingsStore::read(SettingsKey::realtime_stsearch);
    // While the user types, field and model already agree and the field is left alone; setText
    // would move the cursor to the end.
    if (m_keyword->text() != m_editor.stKeyword) {
        m_keyword->setText(m_editor.stKeyword);
        // A keyword set by an action searches as typing does.
        if (realtime)
            m_clock.after(0, this, [this] { search(); });
    }
    // Compared first for the same reason as the keyword, to leave the cursor alone while the user
    // types.
    if (m_replace->text() != m_editor.stReplace)
        m_replace->setText(m_editor.stReplace);
    // Searching while typing makes the button needless, so it is shown only when that setting is
    // off.
    m_searchButton->setVisible(!realtime);
    m_replace->setVisible(m_editor.isReplaceMode);
    m_replaceButton->setVisible(m_editor.isReplaceMode);

    const auto look = EditorTopBar::translateButtonLook(task.showTransBox, m_hint);
    // The closed book stands in when the look's symbol yields no icon, so the button is not left
    // blank.
    m_translate->setIcon(MIcons::symbolIcon(look.symbol).isNull() ? iconOf(QStringLiteral("book.closed"))
                                                                  : MIcons::symbolIcon(look.symbol));
    m_translate->setToolTip(look.toolTip);
    m_translate->setCheckable(true);
    m_translate->setChecked(look.tinted);
    QFont font = m_translate->font();
    font.setBold(look.isDefault);
    m_translate->setFont(font);
    m_hintHand->setVisible(look.isDefault);

    m_filterChip->setVisible(m_editor.filteringSID.has_value());
    // The id is optional and may be read only while a filter is set; without one the hidden chip
    // keeps its old text.
    if (m_editor.filteringSID)
        m_filterText->setText(EditorTopBar::filteringStatusText(*m_editor.filteringSID));

    const QStringList toggles =
        EditorTopBar::viewToggles({m_editor.hasVisibleVideo(), m_editor.project().fileKind == ProjectFileKind::stream,
                                   task.subRefillTask.key().has_value()});
    m_thumbnail->setVisible(toggles.contains(QStringLiteral("thumbnail")));
    // Two conditions must hold: the project's toggles include the entry, and the neighbours can
    // run range tasks.
    m_retranscribe->setVisible(toggles.contains(QStringLiteral("retranscribe")) &&
                               m_editor.services().neighbours.hasRangeRetranscription());
    // setChecked does not emit clicked, the signal addButton connects to, so showing the flags
    // here cannot flip them back.
    m_thumbnail->setChecked(task.showThumbnail);
    m_speech->setChecked(task.showSpeech);
    m_speaker->setChecked(task.showSpeaker);

    // The title needs both room and consent: it is dropped when the setting hides texts and also
    // in the vstack layout.
    const bool titled = !compact && m_editor.projectEditorLayout() != EditorLayout::vstack;
    m_exportButton->setText(titled ? Texts::textExport() : QString());
    m_exportButton->setToolButtonStyle(titled ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);

    // The player's lines follow the translation column.
    if (task.showText1 != m_lastShowText1) {
        // Remembered before the call, so a refresh() set off by the settings write below finds no
        // change and does not come here again.
        m_lastShowText1 = task.showText1;
        taskShowText1Changed(task.showText1);
    }
}

// Writes the setting only when the layout really differs, which spares its observers a needless
// change.
void EditorTopToolbar::taskShowText1Changed(bool showText1) {
    const PlayerSubtitleLayout current = SettingsStore::read(SettingsKey::player_subtitle_layout);
    const PlayerSubtitleLayout next = EditorTopBar::syncedSubtitleLayout(showText1, current);
    if (next != current)
        SettingsStore::write(SettingsKey::player_subtitle_layout, next);
}

// The search takes its keyword from the editor, not from the field, so callers must have stored
// the text with setStKeyword before they get here.
void EditorTopToolbar::search() {
    m_editor.searchSubtitles();
}

// The replace of the editor model: literal, whatever the letter case, over the
// rows the search shows, marking only the rows it changed.
void EditorTopToolbar::replace() {
    // The field's present text is taken over first, so the replacement used is the one the user
    // sees.
    m_editor.stReplace = m_replace->text();
    m_editor.replaceSubtitles();
    refresh();
}

// The way out for menu ids this toolbar does not handle itself: they go to the window's hook with
// the editor and an argument. Without a hook the click does nothing.
void EditorTopToolbar::runHook(const QString& id, const QString& argument) {
    if (m_hooks.runAction)
        m_hooks.runAction(id, m_editor, argument);
}

// Runs an entry of the search menu by its id. Settings are read again at the click, so they count
// as they are now and not as they were when the menu was drawn.
void EditorTopToolbar::runSearchEntry(const EditorMenuEntry& entry) {
    const QString& id = entry.id;
    if (id == QStringLiteral("find") || id == QStringLiteral("replace")) {
        // A find or replace entry flips its own mode, and the shared rules decide what becomes of
        // the other. Both flags are set before the signal, so listeners do not see a half-made
        // pair.
        const EditorTopBar::SearchModes now{m_editor.isFindMode, m_editor.isReplaceMode};
        const auto next = id == QStringLiteral("find") ? EditorTopBar::afterFindSwitched(now, !now.find)
                                                       : EditorTopBar::afterReplaceSwitched(now, !now.replace);
        m_editor.isFindMode = next.find;
        m_editor.isReplaceMode = next.replace;
        emit m_editor.changed();
    } else if (id == QStringLiteral("realtime_stsearch")) {
        // No refresh is needed here, because the toolbar observes this setting.
        SettingsStore::write(SettingsKey::realtime_stsearch, !SettingsStore::read(SettingsKey::realtime_stsearch));
    } else if (id == QStringLiteral("resetKeywords")) {
        EditorTopBar::resetKeywords(m_editor, SettingsStore::read(SettingsKey::realtime_stsearch),
                                    [this] { search(); });
    } else if (id == QStringLiteral("findDuplicated")) {
        EditorTopBar::findDuplicated(m_editor, [this] { search(); });
    } else if (id == QStringLiteral("tips")) {
        MacOSKit::showAlert(QString(), EditorTopBar::searchTipsText());
    } else if (id == QStringLiteral("searchConfig")) {
        if (m_hooks.openSearchConfig)
            m_hooks.openSearchConfig(m_editor);
    } else if (id.startsWith(QStringLiteral("savedKey:"))) {
        // The prefix is 9 characters long, so "savedKey:2" gives index 2. The bounds check covers
        // a list that has become shorter since the menu was filled.
        const int index = id.mid(9).toInt();
        if (index < 0 || index >= m_editor.searchKeys.size())
            return;
        // Taken as a copy, so the key stays intact even if the list changes during the calls
        // below.
        const SearchKeyOption key = m_editor.searchKeys[index];
        m_editor.setStKeyword(key.searchKey);
        // A key saved with a replacement opens replace mode and fills it in; one without leaves
        // the modes and the present replacement as they are.
        if (key.replaceKey) {
            m_editor.isFindMode = false;
            m_editor.isReplaceMode = true;
            m_editor.stReplace = *key.replaceKey;
        }
        emit m_editor.changed();
        // With realtime search on, refresh() starts the search when it finds the keyword differs
        // from the field, so searching here as well would run it twice.
        if (!SettingsStore::read(SettingsKey::realtime_stsearch))
            search();
    } else {
        runHook(id);
    }
}

// Mode 1 comes from the srtFile entry, mode 2 from srtTranslationFile.
void EditorTopToolbar::saveSrt(int mode) {
    // The save panel, the write and a failure's alert are the editor's.
    m_editor.saveRowsAsSrtFile(mode);
}

void EditorTopToolbar::saveWordTimestamps() {
    m_editor.saveWordTimestampsCopy();
}

// Exports either straight to the latest folder, which is where the file book is used, or to a
// folder chosen now.
void EditorTopToolbar::exportAudioMp4(bool toLatestFolder) {
    if (!m_hooks.exportRunner || !m_hooks.fileBook)
        return; // drawn as not built
    if (toLatestFolder) {
        m_editor.exportAudioMp4ToLatestFolder(*m_hooks.exportRunner, *m_hooks.fileBook);
        return;
    }
    // The hook, when set, takes the place of the folder dialog. The lambda is called on the spot,
    // and only when there is no hook.
    const std::optional<QString> folder =
        m_hooks.chooseExportFolder ? m_hooks.chooseExportFolder() : [this]() -> std::optional<QString> {
        // Beside the media, as the save dialogs open.
        const QString chosen = QFileDialog::getExistingDirectory(
            window(), QString(), MacOSKit::saveDialogPath(QString(), m_editor.project().mediaFolderPath()));
        // The dialog returns an empty string when cancelled. That becomes an absent folder, and
        // the export below is then skipped.
        return chosen.isEmpty() ? std::nullopt : std::optional<QString>(chosen);
    }();
    if (folder)
        m_editor.exportAudioMp4(*m_hooks.exportRunner, *folder);
}

// The template as it is stored now: the menu may have been drawn before an edit.
void EditorTopToolbar::exportWithTemplate(const QString& templateId) {
    // A template that is no longer stored exports nothing.
    if (const auto stored = ObjectStore::object<RTemplate>(templateId))
        m_editor.exportWithTemplate(*stored);
}

// Runs an entry of the export menu by its id. An id without a branch here goes to the hook, with
// the entry's template id as the argument.
void EditorTopToolbar::runExportEntry(const EditorMenuEntry& entry) {
    const QString& id = entry.id;
    if (id == QStringLiteral("srtFile"))
        saveSrt(1);
    else if (id == QStringLiteral("srtTranslationFile"))
        saveSrt(2);
    else if (id == QStringLiteral("srtClipboard"))
        m_editor.copySelectedRowsAsSrt();
    else if (id == QStringLiteral("audioMp4"))
        exportAudioMp4(false);
    else if (id == QStringLiteral("audioMp4Latest"))
        exportAudioMp4(true);
    else if (id == QStringLiteral("wordTimestamps"))
        saveWordTimestamps();
    else if (id == QStringLiteral("audioClips"))
        m_editor.saveSelectedRowsAudio();
    else if (id == QStringLiteral("active_editor_toolbar_fcpxml_autoopen"))
        SettingsStore::write(SettingsKey::active_editor_toolbar_fcpxml_autoopen, !entry.checked);
    else if (id == QStringLiteral("obsidian"))
        m_editor.exportNote();
    else if (id == QStringLiteral("obsidianLatest"))
        m_editor.exportNoteToLastFolder();
    else if (id == QStringLiteral("template"))
        exportWithTemplate(entry.templateId);
    else if (id == QStringLiteral("customTemplates"))
        m_editor.openTemplateEditor();
    else if (id == QStringLiteral("videoOrGif"))
        m_editor.services().neighbours.openVideoExport(m_editor, false);
    else if (id == QStringLiteral("selectedRowsMedia"))
        m_editor.services().neighbours.openClipCutter(m_editor);
    else
        runHook(id, entry.templateId);
}

// Runs an entry of the view menu. The value is filled for picker choices such as the font size and
// empty for toggles. For diarization_method, a value other than "pyannote" selects embed.
void EditorTopToolbar::runViewEntry(const EditorMenuEntry& entry, const QString& value) {
    const QString& id = entry.id;
    if (id == QStringLiteral("showSpeaker"))
        EditorTopBar::flipTaskFlag(m_editor, &RTask::showSpeaker);
    else if (id == QStringLiteral("showSpeech"))
        EditorTopBar::flipTaskFlag(m_editor, &RTask::showSpeech);
    else if (id == QStringLiteral("showTransBox")) {
        // The deferred check reads the flag again when it runs, so it acts on the state after the
        // flip and redraws only if the box is then off.
        EditorTopBar::flipTaskFlag(m_editor, &RTask::showTransBox);
        // Once the menu's update is over: controls turned off leave a paused
        // frame to be drawn again without them.
        m_clock.after(0, this, [this] {
            if (!m_editor.task().showTransBox)
                m_editor.refreshPausedVideoFrame();
        });
    } else if (id == QStringLiteral("customFont"))
        FontPickerWin::present(EFontPickerTarget::tableText);
    else if (id == QStringLiteral("st_font_size"))
        SettingsStore::write(SettingsKey::st_font_size, value.toLongLong());
    else if (id == QStringLiteral("diarization_method"))
        SettingsStore::write(SettingsKey::diarization_method, value == QStringLiteral("pyannote")
                                                                  ? DiarizationMethod::pyannote
                                                                  : DiarizationMethod::embed);
    else if (id == QStringLiteral("editor_edit_mode"))
        SettingsStore::write(SettingsKey::editor_edit_mode, !entry.checked);
    else if (id == QStringLiteral("edittopbar_hidetext"))
        SettingsStore::write(SettingsKey::edittopbar_hidetext, !entry.checked);
    else if (id == QStringLiteral("editor_show_preview_marked"))
        SettingsStore::write(SettingsKey::editor_show_preview_marked, !entry.checked);
    else if (id == QStringLiteral("showWaveform")) {
        // As with zen mode, the stored project is flipped by id, then the editor reloads its
        // records and only then signals, so listeners read the new flag.
        ObjectStore::write([&](WriteTxn& txn) {
            if (auto p = ObjectStore::object<RProject>(m_editor.project().projectId)) {
                p->showWaveform = !p->showWaveform;
                txn.update(*p);
            }
        });
        m_editor.reloadRecords();
        emit m_editor.changed();
    } else
        runHook(id, value);
}
