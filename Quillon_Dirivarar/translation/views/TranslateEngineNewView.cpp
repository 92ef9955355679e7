// SPDX-License-Identifier: GPL-3.0-or-later
#include "translation/views/TranslateEngineNewView.h"

#include "data/RModel.h"
#include "data/RTask.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/ServiceSettings.h"
#include "settings/SettingsKeys_LLM.h"
#include "settings/SettingsKeys_Live.h"
#include "settings/SettingsKeys_MediaTools.h"
#include "settings/SettingsKeys_Translation.h"
#include "shared/ui/MenuBarModifiers.h"
#include "texts/LanguageNames.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QActionGroup>
#include <QHBoxLayout>
#include <QMenu>
#include <QTimer>

namespace {

// Shows one project's translation choice as a menu button and saves each pick to that project. The
// menu is refilled from the store whenever it opens, and picks of engine, language, dictionary or
// instant mode go through write, which changes the stored project and then calls followProject.
// That method compares the project with the copy in m_seen, mirrors just the fields that differ
// into the settings and the latest task, redraws the label and announces the change. Changes made
// elsewhere reach it through the record observer, so m_seen has to hold the project's state before
// followProject first runs.
bool isLLMEngine(TransEngine engine) {
    return engine == TransEngine::gpt || engine == TransEngine::gpt2 || engine == TransEngine::gpt3;
}

// The default branch stands for gpt3 and would also catch an engine that is no LLM slot, so
// callers pass LLM engines only. An empty result means the slot has no name, and callers then use
// slotFallback.
QString slotName(TransEngine engine) {
    switch (engine) {
    case TransEngine::gpt:
        return SettingsStore::read(SettingsKey::gpt_name);
    case TransEngine::gpt2:
        return SettingsStore::read(SettingsKey::gpt_name_2);
    default:
        return SettingsStore::read(SettingsKey::gpt_name_3);
    }
}

QString slotFallback(TransEngine engine) {
    return engine == TransEngine::gpt    ? QStringLiteral("GPT")
           : engine == TransEngine::gpt2 ? QStringLiteral("GPT2")
                                         : QStringLiteral("GPT3");
}

// Groups 1 to 6 have names of their own; 0 and anything outside that range read as the system
// default text. The range is checked before the value is narrowed to int, so a large stored number
// cannot wrap into a valid group.
QString dictGroupName(qint64 group) {
    return group >= 1 && group <= 6 ? ServiceSettings::dictionaryGroupName(int(group)) : MText::sysDefault();
}

// The check mark is set before the caller connects a handler, so building the menu never runs a
// toggled handler and never writes the value back.
QAction* checkable(QMenu* menu, const QString& text, bool on) {
    QAction* action = menu->addAction(text);
    action->setCheckable(true);
    action->setChecked(on);
    return action;
}

} // namespace

TranslateEngineNewView::TranslateEngineNewView(const QString& projectId, Options options, TranslateViewHooks hooks,
                                               QWidget* parent)
    : QWidget(parent), m_projectId(projectId), m_options(options), m_hooks(std::move(hooks)) {
    setObjectName(QStringLiteral("translateEngineChooser"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_button = new QToolButton(this);
    m_button->setObjectName(QStringLiteral("translateEngineButton"));
    m_button->setPopupMode(QToolButton::InstantPopup);
    m_button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    MenuBarButtonModifier{false, true, m_options.isMenuBorderless, false, false, false}.apply(m_button);
    m_menu = new QMenu(m_button);
    m_menu->setToolTipsVisible(true);
    m_button->setMenu(m_menu);
    // Filling the menu at opening time lets the rest of the class ignore it: a changed setting or
    // project needs just a label refresh, and the menu picks it up when next opened.
    connect(m_menu, &QMenu::aboutToShow, this, [this] { rebuildMenu(); });
    row->addWidget(m_button);

    // The partial badge: live projects that translate on the device.
    m_partial = new QToolButton(this);
    m_partial->setObjectName(QStringLiteral("translatePartialBadge"));
    m_partial->setText(QStringLiteral("🧩"));
    m_partial->setCheckable(true);
    m_partial->setAutoRaise(true);
    m_partial->setToolTip(Texts::textAllowPartialTranslationOfASentenceBeforeItIs());
    // Listens to clicked, which setChecked does not emit, so refreshLabel can set the check mark
    // without flipping the setting. The new value is the opposite of the stored one, and the
    // binding below then brings the badge in line with it.
    connect(m_partial, &QToolButton::clicked, this, [] {
        SettingsStore::write(SettingsKey::realtime_translate_part,
                             !SettingsStore::read(SettingsKey::realtime_translate_part));
    });
    row->addWidget(m_partial);

    // After the current event, so a change never rebuilds the menu that made it.
    ObjectStore::observe<RProject>(
        this, [this](const RecordChange&) { QTimer::singleShot(0, this, [this] { followProject(); }); });
    SettingsViewBinding(SettingsKey::realtime_translate_part).onChange(this, [this] { refreshLabel(); });
    // A slot's name is part of the label when that slot is the project's engine, so renaming one
    // has to redraw the button.
    for (const auto* key : {&SettingsKey::gpt_name, &SettingsKey::gpt_name_2, &SettingsKey::gpt_name_3})
        SettingsViewBinding(*key).onChange(this, [this] { refreshLabel(); });
    // Taken before the first followProject. With the default Seen left in place, the first
    // unrelated project change would look like a new engine or language and overwrite the latest_
    // settings.
    m_seen = seen(project());
    refreshLabel();
}

// A project that is not in the store reads as a default RProject, so the label and menu code need
// no empty case. followProject asks the store itself, because it must tell a missing project from
// a default one.
RProject TranslateEngineNewView::project() const {
    return ObjectStore::object<RProject>(m_projectId).value_or(RProject());
}

// The values fill Seen by position, so their order has to match the order of its fields. A field
// added here is one whose change emits choiceChanged.
TranslateEngineNewView::Seen TranslateEngineNewView::seen(const RProject& p) {
    return Seen{p.autoTransEngine, p.autoTransFrom, p.autoTransTo, p.dictTranslateEnable, p.dictTranslateGroup};
}

// Engines that are not listed have no source picker in the menu and no source flag in the label. A
// new engine falls into that group until it is added here.
bool TranslateEngineNewView::showsSourcePicker(TransEngine engine) {
    switch (engine) {
    case TransEngine::google:
    case TransEngine::microsoft:
    case TransEngine::libreTranslate:
    case TransEngine::appleTranslate:
    case TransEngine::appleTranslate26:
        return true;
    default:
        return false;
    }
}

bool TranslateEngineNewView::isOnDeviceEngine(TransEngine engine) {
    return engine == TransEngine::appleTranslate || engine == TransEngine::appleTranslate26;
}

// Everything but the LLM slots takes a target here. Google therefore gets both pickers, DeepL the
// target alone, and a GPT slot neither.
bool TranslateEngineNewView::showsTargetPicker(TransEngine engine) {
    return !isLLMEngine(engine);
}

// Collects the pieces in display order and joins them with single spaces. Google from English to
// German with the instant badge gives "🇬🇧 → 🇩🇪 ⚡"; DeepL to German gives "🇩🇪"; an unnamed second
// LLM slot gives "📖 GPT2". The badges need both the option and the project's flag.
QString TranslateEngineNewView::labelText(const RProject& p, const Options& options) {
    const TransEngine engine = p.autoTransEngine;
    QStringList parts;
    if (isLLMEngine(engine)) {
        const QString name = slotName(engine);
        parts << QStringLiteral("📖 ") + (name.isEmpty() ? slotFallback(engine) : name);
    } else {
        if (showsSourcePicker(engine))
            parts << languageFlagEmoji(p.autoTransFrom, false) << QStringLiteral("→");
        parts << languageFlagEmoji(p.autoTransTo, false);
    }
    if (options.isShowInstantOption && p.autoTransInstant)
        parts << QStringLiteral("⚡");
    if (options.isShowDictOption && p.dictTranslateEnable)
        parts << QStringLiteral("📖");
    // Drops empty pieces, such as a language without a flag, which would otherwise leave double
    // spaces in the joined text.
    parts.removeAll(QString());
    return parts.join(u' ');
}

// The order of the add calls is the order in the menu. An engine whose switch is off gets no row
// even when the project still uses it; the picker then shows no checked row, and the project keeps
// its engine until another is picked.
QList<TranslateEngineNewView::EngineRow> TranslateEngineNewView::engineRows(bool onDeviceAvailable) {
    const auto label = [](const QString& key) { return Texts::localizedText(key); };
    const auto slot = [](TransEngine engine) {
        const QString name = slotName(engine);
        return name.isEmpty() ? slotFallback(engine) : name;
    };
    QList<EngineRow> rows;
    const auto add = [&rows](bool shown, TransEngine engine, const QString& text, const QString& help = {}) {
        if (shown)
            rows.append({engine, text, help});
    };
    // Both on-device engines need the system's support as well as their own switch, so a switch
    // left on has no effect on a system without on-device translation.
    add(onDeviceAvailable && SettingsStore::read(SettingsKey::translate_engine_enable_apple),
        TransEngine::appleTranslate, label(QStringLiteral("Apple")));
    add(onDeviceAvailable && SettingsStore::read(SettingsKey::translate_engine_enable_apple26),
        TransEngine::appleTranslate26, label(QStringLiteral("Apple 26")),
        Texts::textFasterPerformanceWithSupportForBidirectional());
    add(SettingsStore::read(SettingsKey::translate_engine_enable_deepl), TransEngine::deepl,
        label(QStringLiteral("DeepL")));
    add(SettingsStore::read(SettingsKey::translate_engine_enable_google), TransEngine::google,
        label(QStringLiteral("Google API")));
    add(SettingsStore::read(SettingsKey::translate_engine_enable_google_web), TransEngine::googleWeb,
        label(QStringLiteral("Google Web")));
    add(SettingsStore::read(SettingsKey::translate_engine_enable_microsoft), TransEngine::microsoft,
        label(QStringLiteral("Microsoft")));
    add(SettingsStore::read(SettingsKey::translate_engine_enable_libre), TransEngine::libreTranslate,
        label(QStringLiteral("Libre")));
    add(SettingsStore::read(SettingsKey::translate_engine_enable_gpt), TransEngine::gpt, slot(TransEngine::gpt));
    add(SettingsStore::read(SettingsKey::translate_engine_enable_gpt2), TransEngine::gpt2, slot(TransEngine::gpt2));
    add(SettingsStore::read(SettingsKey::translate_engine_enable_gpt3), TransEngine::gpt3, slot(TransEngine::gpt3));
    return rows;
}

// Follows the change at once instead of waiting for the deferred observer. When the observer's
// call comes later, m_seen already holds the new values, so nothing is mirrored or announced a
// second time.
void TranslateEngineNewView::write(const std::function<void(RProject&)>& change) {
    ObjectStore::write([&](WriteTxn& txn) { txn.modify<RProject>(m_projectId, change); });
    followProject();
}

void TranslateEngineNewView::followProject() {
    // Without a stored project nothing is mirrored and m_seen stays as it was, so the settings
    // keep the last real choice rather than taking default values.
    const auto p = ObjectStore::object<RProject>(m_projectId);
    if (!p)
        return;
    const Seen now = seen(*p);
    // The new state is stored before the writes below, so a followProject call that arrives during
    // them compares against the new values and does not repeat the work.
    const Seen before = std::exchange(m_seen, now);
    // Empty when the project has no latest task; the dictionary settings are then still written
    // and just the task update is skipped.
    const std::optional<QString> latest = p->latestTask.key();
    // Moving from group 0 to 3, for example, writes 3 to the setting and to the latest task. An
    // unchanged group writes nothing, so a value the task holds on its own is not overwritten by
    // unrelated project changes.
    if (now.dictGroup != before.dictGroup) {
        SettingsStore::write(SettingsKey::dict_editor_transalte_group, now.dictGroup);
        if (latest)
            ObjectStore::write([&](WriteTxn& txn) {
                txn.setFields<RTask>(*latest, {WriteTxn::assign(&RTask::dictTranslateGroup, now.dictGroup)});
            });
    }
    if (now.dictEnable != before.dictEnable) {
        SettingsStore::write(SettingsKey::dict_editor_translate_enable, now.dictEnable);
        if (latest)
            ObjectStore::write([&](WriteTxn& txn) {
                txn.setFields<RTask>(*latest, {WriteTxn::assign(&RTask::dictTranslateEnable, now.dictEnable)});
            });
    }
    // Engine and languages go to the settings alone; unlike the dictionary fields, they are not
    // copied into the latest task.
    if (now.engine != before.engine)
        SettingsStore::write(SettingsKey::latest_auto_trans_engine, now.engine);
    if (now.from != before.from)
        SettingsStore::write(SettingsKey::latest_auto_trans_from, now.from);
    if (now.to != before.to)
        SettingsStore::write(SettingsKey::latest_auto_trans_to, now.to);
    refreshLabel();
    // Covers the five fields in Seen. A change of the instant flag redraws the label above but
    // sends no signal, since that flag is not part of Seen.
    if (!(now == before))
        emit choiceChanged();
}

void TranslateEngineNewView::refreshLabel() {
    const RProject p = project();
    m_button->setText(labelText(p, m_options));
    // Read as what it chooses and the choice, not as the flag alone.
    m_button->setAccessibleName(Texts::textTranslation() + QStringLiteral(": ") + labelText(p, m_options));
    // Uses the same conditions as the badges in labelText, so each badge shown on the button has
    // its explanation in the tooltip. Keep the two in step.
    QStringList tips;
    if (m_options.isShowInstantOption && p.autoTransInstant)
        tips << Texts::textTranslateImmediatelyAfterEachTranscriptionLi();
    if (m_options.isShowDictOption && p.dictTranslateEnable)
        tips << Texts::textWhenUsingTheTranslationApiPrioritizeChecking();
    m_button->setToolTip(tips.join(u'\n'));
    // The badge needs all of it together: the embedder's option, live translation switched on, one
    // of these three transcription engines and an on-device translation engine. WhisperKit with
    // Google Web, for instance, hides it.
    const bool partialEngine = p.engine == TranscribeEngine::localWhisper || p.engine == TranscribeEngine::whisperkit ||
                               p.engine == TranscribeEngine::apple;
    m_partial->setVisible(m_options.isShowPartial && p.recordAutoTranslate && partialEngine &&
                          isOnDeviceEngine(p.autoTransEngine));
    m_partial->setChecked(SettingsStore::read(SettingsKey::realtime_translate_part));
}

void TranslateEngineNewView::rebuildMenu() {
    m_menu->clear();
    // This copy only decides what the menu shows. The handlers change the stored project instead,
    // so a pick does not write back other fields from the moment the menu opened.
    const RProject p = project();
    if (m_options.isShowDisableTransltionOption) {
        QAction* off = m_menu->addAction(Texts::textDisableTranslation());
        connect(off, &QAction::triggered, this, [this] { disableTranslation(); });
        m_menu->addSeparator();
    }
    // The setting hides the engine rows alone; the language pickers below still appear for
    // whatever engine the project has.
    if (!SettingsStore::read(SettingsKey::hide_translation_engine_selector)) {
        m_menu->addSection(Texts::textTranslationEngine());
        auto* group = new QActionGroup(m_menu);
        for (const EngineRow& row : engineRows(m_hooks.onDeviceAvailable)) {
            QAction* action = checkable(m_menu, row.label, p.autoTransEngine == row.engine);
            group->addAction(action);
            if (!row.help.isEmpty())
                action->setToolTip(row.help);
            // Copied because row refers to a list that is gone by the time the action is
            // triggered.
            const TransEngine engine = row.engine;
            connect(action, &QAction::triggered, this,
                    [this, engine] { write([engine](RProject& stored) { stored.autoTransEngine = engine; }); });
        }
    }
    // Read once for both pickers, so source and target offer the same languages.
    const QList<RLang> langs = ObjectStore::objects<RLang>(Query().where(QStringLiteral("translate"), true));
    const auto languagePicker = [&](const QString& title, const QString& current, bool source) {
        m_menu->addSection(title);
        auto* group = new QActionGroup(m_menu);
        for (const RLang& lang : langs) {
            QAction* action = checkable(m_menu, languageDisplayName(lang.code, true, false), current == lang.code);
            group->addAction(action);
            // The handler outlives this loop and the picker lambda, so it holds its own copies of
            // the code and of the flag that selects the source or target field.
            const QString code = lang.code;
            connect(action, &QAction::triggered, this, [this, code, source] {
                write([&](RProject& stored) { (source ? stored.autoTransFrom : stored.autoTransTo) = code; });
            });
        }
    };
    if (showsSourcePicker(p.autoTransEngine))
        languagePicker(Texts::textTranslateFrom(), p.autoTransFrom, true);
    if (showsTargetPicker(p.autoTransEngine))
        languagePicker(Texts::textTranslateTo(), p.autoTransTo, false);
    m_menu->addSeparator();
    if (m_options.isShowDictOption)
        addDictionarySection(p);
    m_menu->addSeparator();
    if (m_options.isShowInstantOption) {
        QAction* instant = checkable(m_menu, QStringLiteral("⚡ ") + MText::sysInstant(), p.autoTransInstant);
        instant->setToolTip(Texts::textTranslateImmediatelyAfterEachTranscriptionLi());
        // Toggled delivers the new state directly, so the handler stores exactly what the check
        // mark shows.
        connect(instant, &QAction::toggled, this,
                [this](bool on) { write([on](RProject& stored) { stored.autoTransInstant = on; }); });
    }
    // Partial translation is a setting shared by all projects, not a project field, so it bypasses
    // write. The badge follows through the settings binding made in the constructor.
    if (m_options.isShowPartial) {
        QAction* partial = checkable(m_menu, QStringLiteral("🧩 ") + Texts::textPartial(),
                                     SettingsStore::read(SettingsKey::realtime_translate_part));
        partial->setToolTip(Texts::textAllowPartialTranslationOfASentenceBeforeItIs());
        connect(partial, &QAction::toggled, this,
                [](bool on) { SettingsStore::write(SettingsKey::realtime_translate_part, on); });
    }
    if (!m_options.isInPrefPage) {
        m_menu->addSeparator();
        if (m_hooks.openPreferences)
            connect(m_menu->addAction(QStringLiteral("⚙️ ") + Texts::textTranslationSettings()),
                    &QAction::triggered, this,
                    [open = m_hooks.openPreferences] { open(QStringLiteral("prefTranslate")); });
    }
}

void TranslateEngineNewView::addDictionarySection(const RProject& p) {
    QAction* enable = checkable(m_menu, QStringLiteral("📖 ") + Texts::textEnableDictionary(), p.dictTranslateEnable);
    connect(enable, &QAction::toggled, this,
            [this](bool on) { write([on](RProject& stored) { stored.dictTranslateEnable = on; }); });
    // While the dictionary is off the menu ends its section here. The group picker appears the
    // next time the menu is opened after switching it on, because the rows are built only then.
    if (!p.dictTranslateEnable) {
        enable->setToolTip(Texts::textWhenUsingTheTranslationApiPrioritizeChecking());
        return;
    }
    if (m_hooks.openPreferences)
        connect(m_menu->addAction(QStringLiteral("📚 ") + Texts::textDictionarySettings()), &QAction::triggered, this,
                [open = m_hooks.openPreferences] { open(QStringLiteral("prefDict")); });
    m_menu->addSection(Texts::textDictionaryGroup());
    auto* group = new QActionGroup(m_menu);
    // Seven rows: 0 for the system default, then groups 1 to 6. A stored group outside that range
    // leaves all of them unchecked.
    for (qint64 g = 0; g <= 6; ++g) {
        QAction* action = checkable(m_menu, dictGroupName(g), p.dictTranslateGroup == g);
        group->addAction(action);
        connect(action, &QAction::triggered, this,
                [this, g] { write([g](RProject& stored) { stored.dictTranslateGroup = g; }); });
    }
}

void TranslateEngineNewView::disableTranslation() {
    const RProject p = project();
    // The project's flag and the latest task's display fields change in one transaction, so the
    // task is not left showing a translation box for a project whose translation is already off.
    ObjectStore::write([&](WriteTxn& txn) {
        txn.modify<RProject>(m_projectId, [](RProject& stored) {
            // Live projects and other projects keep separate switches, and only the one that
            // applies to this kind is cleared.
            if (stored.fileKind == ProjectFileKind::stream)
                stored.recordAutoTranslate = false;
            else
                stored.autoTranslate = false;
        });
        if (const auto latest = p.latestTask.key())
            txn.setFields<RTask>(
                *latest, {WriteTxn::assign(&RTask::showTransBox, false), WriteTxn::assign(&RTask::showText1, false)});
    });
    // Nothing written here is part of Seen, so this call is for the redraw: the partial badge
    // depends on recordAutoTranslate and has to disappear for a live project.
    followProject();
}
