// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/views/ModelLangSelectorNewView.h"

#include "data/RModel.h"
#include "models/EngineSelection.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Live.h"
#include "settings/SettingsKeys_MediaTools.h"
#include "shared/MIcons.h"
#include "shared/ui/ValueBinding.h"
#include "texts/LanguageNames.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "velkkit/MacOSKit.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QTimer>

#include <utility>

namespace {

// Adds a ticked menu entry bound to one project field. The tick is set before the signal is
// connected, so filling the menu writes nothing back; a later toggle passes the new value to write
// inside EngineSelection::writeProject. The lambda holds copies of the id and of write because it
// runs long after this call has returned.
QAction* projectSwitch(QMenu* menu, const QString& text, bool on, const QString& projectId,
                       std::function<void(RProject&, bool)> write) {
    QAction* action = menu->addAction(text);
    action->setCheckable(true);
    action->setChecked(on);
    QObject::connect(action, &QAction::toggled, menu, [projectId, write = std::move(write)](bool value) {
        EngineSelection::writeProject(projectId, [&](RProject& p) { write(p, value); });
    });
    return action;
}

// The installed locales that can be a live project's second locale: Chinese,
// Cantonese, Korean and Japanese, in order.
QStringList secondLocales(const QStringList& installed) {
    // The outer loop runs over the installed locales, so the result keeps their order and not that
    // of the prefixes. The break leaves the prefix loop at the first match, so a locale is added
    // once: from en_US, ja_JP and zh_CN come ja_JP and zh_CN.
    QStringList out;
    for (const QString& locale : installed)
        for (const char* prefix : {"zh_", "yue_", "ko_", "ja_"})
            if (locale.contains(QLatin1String(prefix))) {
                out << locale;
                break;
            }
    return out;
}

// Shared by the label, its tooltip and the menu, so the line-break mark and the entries that
// control it appear for the same projects.
bool isStreamLocalWhisper(const RProject& p) {
    return p.fileKind == ProjectFileKind::stream && p.engine == TranscribeEngine::localWhisper;
}

// Groups 1 to 6 carry names kept in the settings; 0 and any number outside that range fall to the
// system default's name. The group loop in rebuildMenu runs from 0 to 6, so its first entry is
// that default.
QString dictGroupName(int group) {
    switch (group) {
    case 1:
        return SettingsStore::read(SettingsKey::dict_group_1);
    case 2:
        return SettingsStore::read(SettingsKey::dict_group_2);
    case 3:
        return SettingsStore::read(SettingsKey::dict_group_3);
    case 4:
        return SettingsStore::read(SettingsKey::dict_group_4);
    case 5:
        return SettingsStore::read(SettingsKey::dict_group_5);
    case 6:
        return SettingsStore::read(SettingsKey::dict_group_6);
    default:
        return MText::sysDefault();
    }
}

} // namespace

ModelLangSelectorNewView::ModelLangSelectorNewView(const QString& projectId, LanguageSelection::Flags flags,
                                                   Hooks hooks, QWidget* parent)
    : QToolButton(parent), m_projectId(projectId), m_flags(flags), m_hooks(std::move(hooks)) {
    setObjectName(QStringLiteral("modelLangSelector"));
    setPopupMode(QToolButton::InstantPopup);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* menu = new QMenu(this);
    setMenu(menu);
    // The entries are made anew at each opening, so they reflect the project, settings and
    // installed locales of that moment and need no updating while the menu is closed.
    connect(menu, &QMenu::aboutToShow, this, [this] { rebuildMenu(); });
    // After the current event, so a change never rebuilds the menu that made it.
    ObjectStore::observe<RProject>(
        this, [this](const RecordChange&) { QTimer::singleShot(0, this, [this] { followProject(); }); });
    // The line-break mark depends on a setting and not on the project record, so the project
    // observer above would miss its change.
    ValueBinding<bool>::setting(SettingsKey::realtime_multi_auto_break).observe(this, [this] { refreshLabel(); });
    // The first snapshot must exist before a change notice is handled, since followProject
    // compares against it. The selected language itself is taken from the project later, at the
    // first showing.
    m_seen = LanguageSelection::seen(project());
    refreshLabel();
}

// A project that is gone from the store yields a default-constructed record, so label and menu
// code can read fields without a check. Code that must tell the two cases apart has to ask the
// store itself, as followProject does.
RProject ModelLangSelectorNewView::project() const {
    return ObjectStore::object<RProject>(m_projectId).value_or(RProject());
}

QStringList ModelLangSelectorNewView::whisperLangCodes() const {
    QStringList codes;
    for (const RLang& lang : ObjectStore::objects<RLang>(Query().where(QStringLiteral("whisper"), true)))
        codes << lang.code;
    return codes;
}

void ModelLangSelectorNewView::showEvent(QShowEvent* event) {
    QToolButton::showEvent(event);
    // Hiding and showing the button again must not take the selection from the project a second
    // time or repeat the translation step, so the rest runs once per widget.
    if (m_shown)
        return;
    m_shown = true;
    m_selectedLang = LanguageSelection::mirroredValue(project());
    // The first showing is a choice of the project's own value: only the
    // translation source can follow it.
    LanguageSelection::followTranslationSource(m_projectId, m_selectedLang);
    refreshLabel();
}

// Runs for a change to any project record, since the observer does not filter by id. The snapshot
// in m_seen decides whether something that matters to the language has changed; without that test
// every unrelated write would be treated as a possible new choice.
void ModelLangSelectorNewView::followProject() {
    const auto p = ObjectStore::object<RProject>(m_projectId);
    if (!p)
        return;
    const LanguageSelection::Seen now = LanguageSelection::seen(*p);
    if (now == m_seen) {
        // Fields outside the snapshot may still show in the label or its tooltip, so it is
        // refreshed even when the snapshots are equal.
        refreshLabel();
        return;
    }
    // The new snapshot is stored before choose runs, because choose may write to the project and
    // cause another notice. That later pass then compares with this state and does not handle the
    // same change twice.
    const LanguageSelection::Seen before = std::exchange(m_seen, now);
    if (const auto next = LanguageSelection::followProject(m_projectId, before, *p, m_selectedLang)) {
        if (before.engine != now.engine)
            m_selectedLang = *next; // shown, not written: the project holds it already
        else
            choose(*next);
    }
    refreshLabel();
}

// The common path for a click in the menu and for a value that followProject derives. The
// selection is set first so that the label shows it; LanguageSelection::choose handles the project
// and its result tells whether detection is wanted. The project is read again afterwards, so the
// detection hook receives the record as it stands after the choice.
void ModelLangSelectorNewView::choose(const QString& value) {
    m_selectedLang = value;
    if (LanguageSelection::choose(m_projectId, value) && m_hooks.detectLanguage) {
        // After the choice has been handled everywhere; the view that embeds
        // this control may rebuild it meanwhile, so the application carries
        // the call.
        const RProject p = project();
        QTimer::singleShot(0, QCoreApplication::instance(), [detect = m_hooks.detectLanguage, p] { detect(p); });
    }
    refreshLabel();
}

// Builds the text from the selection plus marks for what is switched on, joined by spaces. A live
// recognizer project with en_US selected, ja_JP as second locale and the dictionary on reads
// "en_US ja 📖".
QString ModelLangSelectorNewView::labelText() const {
    const RProject p = project();
    QStringList parts;
    if (p.engine == TranscribeEngine::apple) {
        parts << (m_selectedLang.isEmpty() ? MText::sysUnset() : m_selectedLang);
        // The stored second locale can outlast a switch to another first language, so it is shown
        // only for a live project whose selection starts with en_, the same condition under which
        // the menu offers it.
        const QString second = p.modelAppleLang2.value_or(QString());
        if (p.fileKind == ProjectFileKind::stream && m_selectedLang.startsWith(QLatin1String("en_")) &&
            !second.isEmpty())
            parts << second.section(u'_', 0, 0);
    } else if (m_selectedLang == QLatin1String("autoDetect") && p.isWhisperEngine()) {
        // The detection mark is the button's icon; the text names what was found.
        if (p.langDetected)
            parts << languageDisplayName(*p.langDetected, true, true);
    } else {
        parts << languageDisplayName(m_selectedLang, true, true);
    }
    if (p.state == ProjectState::audioLangDetecting)
        parts << Texts::textDetecting();
    if (p.whisperEnglish)
        parts << QStringLiteral("→ 🇺🇸");
    if (p.autoDict)
        parts << QStringLiteral("📖");
    if (isStreamLocalWhisper(p) && SettingsStore::read(SettingsKey::realtime_multi_auto_break))
        parts << QStringLiteral("↩️");
    return parts.join(u' ');
}

bool ModelLangSelectorNewView::showsDetectionMark() const {
    return m_selectedLang == QLatin1String("autoDetect") && project().isWhisperEngine();
}

void ModelLangSelectorNewView::refreshLabel() {
    setText(labelText());
    // Read as what it chooses and the choice, not as the globe alone.
    setAccessibleName(Texts::textLanguage() + QStringLiteral(": ") + labelText());
    const RProject p = project();
    // labelText handles the recognizer before it looks at detection; the engine test here keeps
    // the icon in step with that order.
    const bool detection = p.engine != TranscribeEngine::apple && showsDetectionMark();
    setIcon(detection ? MIcons::symbolIcon(QStringLiteral("waveform.and.magnifyingglass")) : QIcon());
    setToolButtonStyle(detection ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonTextOnly);
    QStringList tips;
    if (p.whisperEnglish)
        tips << Texts::textEnableWhisperEmbedTrans();
    if (p.autoDict)
        tips << Texts::textCommonTranscriptionErrorsSuchAsNamesPlacesAn();
    if (isStreamLocalWhisper(p) && SettingsStore::read(SettingsKey::realtime_multi_auto_break))
        tips << Texts::textLineBreakOnLanguageSwitch();
    setToolTip(tips.join(u'\n'));
    // An unset recognizer locale is shown in red; a language the engine
    // settles itself (multilingual, or detection with nothing found yet) in
    // orange. Only the label: the rule names this class, so the menu (a child
    // widget, which a bare rule would reach too) keeps its own colours.
    QString colour;
    // With a Whisper engine, "auto" stays orange whatever has been detected, while "autoDetect"
    // loses the colour once langDetected is set. An empty colour clears the style sheet, which
    // removes the colour of an earlier state.
    if (p.engine == TranscribeEngine::apple) {
        if (m_selectedLang.isEmpty())
            colour = QStringLiteral("red");
    } else if (p.isWhisperEngine() && (m_selectedLang == QLatin1String("auto") ||
                                       (m_selectedLang == QLatin1String("autoDetect") && !p.langDetected))) {
        colour = QStringLiteral("orange");
    }
    setStyleSheet(colour.isEmpty() ? QString() : QStringLiteral("ModelLangSelectorNewView { color: %1; }").arg(colour));
}

// Empties and refills the button's one menu from a single reading of the project, so the entries
// agree with each other. The handlers do not write that copy back: they go through the project id
// and change one field of the stored record.
QMenu* ModelLangSelectorNewView::rebuildMenu() {
    QMenu* m = menu();
    m->clear();
    // QMenu does not show the tooltips of its actions by default, and the help texts set below
    // rely on them.
    m->setToolTipsVisible(true);
    const RProject p = project();
    const bool stream = p.fileKind == ProjectFileKind::stream;

    if (stream) {
        QAction* about = m->addAction(QStringLiteral("❓ ") + Texts::textChoosingAStreamingLanguage());
        connect(about, &QAction::triggered, this, [] {
            MacOSKit::showAlert(
                QString(), QStringLiteral("💬 ") + Texts::textIfTheAudioContainsMultipleLanguagesDuringRea() +
                               QStringLiteral("\n\n⭐ ") + Texts::textForMoreReliableResultsAndBetterPerformanceIt() +
                               QStringLiteral("\n\n❗ ") + Texts::textPleaseNoteDoNotEnableAutomaticLanguageDetect() +
                               QStringLiteral("\n\n⚠️ ") +
                               Texts::textForRealTimeTranscriptionItIsRecommendedToExp());
        });
    }

    auto* group = new QActionGroup(m);
    const QStringList locales = m_hooks.installedLocales ? m_hooks.installedLocales() : QStringList();
    for (const LanguageSelection::Row& row :
         LanguageSelection::rows(p, m_flags, whisperLangCodes(), locales, m_hooks.localeName)) {
        QAction* action = m->addAction(row.text);
        action->setCheckable(true);
        action->setChecked(row.tag == m_selectedLang);
        action->setToolTip(row.help);
        action->setData(row.tag);
        group->addAction(action);
        // Uses triggered and not toggled: in an exclusive group toggled would also fire for the
        // row that loses its tick. Picking the row already ticked still triggers, so choose runs
        // again for it.
        connect(action, &QAction::triggered, this, [this, tag = row.tag] { choose(tag); });
        if (row.dividerAfter)
            m->addSeparator();
    }
    m->addSeparator();

    // A live English recognizer project may listen for a second locale.
    const bool englishLive = p.engine == TranscribeEngine::apple && stream && m_selectedLang.startsWith(u"en_");
    // Left empty for any project that is not live, English and on the system recognizer, which
    // suppresses both the list of second locales and the switch for it further down.
    const QStringList second = englishLive ? secondLocales(locales) : QStringList();
    if (!second.isEmpty() && m_hooks.secondLocaleAvailable &&
        SettingsStore::read(SettingsKey::enable_apple_realtime_lang2)) {
        m->addSection(MText::sysSecondary());
        auto* seconds = new QActionGroup(m);
        // The helper captures by reference because it is used up within this block; the handler
        // inside outlives it and therefore copies the locale.
        const auto entry = [&](const QString& text, const std::optional<QString>& locale) {
            QAction* action = m->addAction(text);
            action->setCheckable(true);
            // Both sides are optional, so the "none" entry is ticked exactly when no second locale
            // is stored.
            action->setChecked(p.modelAppleLang2 == locale);
            seconds->addAction(action);
            connect(action, &QAction::triggered, this, [this, locale] {
                // None is stored as none, never as an empty text.
                EngineSelection::writeProject(m_projectId, [&](RProject& r) { r.modelAppleLang2 = locale; });
            });
        };
        entry(MText::sysNone(), std::nullopt);
        for (const QString& locale : second) {
            const QString name = m_hooks.localeName ? m_hooks.localeName(locale) : QString();
            entry(name.isEmpty() ? locale : name + u' ' + locale, locale);
        }
        m->addSeparator();
    }

    // Live and file projects keep this switch in separate fields, so the tick is read from and
    // written to the one that fits the project's kind.
    if (m_flags.isShowProjectAutoTranslate && m_hooks.translationAvailable)
        projectSwitch(m, QStringLiteral("♻️ ") + Texts::textEnableTranslation() + QStringLiteral(" ⭐"),
                      stream ? p.recordAutoTranslate : p.autoTranslate, m_projectId, [stream](RProject& r, bool on) {
                          if (stream)
                              r.recordAutoTranslate = on;
                          else
                              r.autoTranslate = on;
                      });
    if (m_flags.isShowDictOption && m_hooks.dictionaryAvailable) {
        QAction* dict = projectSwitch(m, QStringLiteral("📖 ") + Texts::textEnableDictionary(), p.autoDict, m_projectId,
                                      [](RProject& r, bool on) { r.autoDict = on; });
        // While the dictionary is off, its switch only carries an explanation. The settings entry
        // and the group list appear at the next opening after it has been turned on.
        if (!p.autoDict) {
            dict->setToolTip(Texts::textCommonTranscriptionErrorsSuchAsNamesPlacesAn());
        } else {
            if (m_hooks.openPreferences)
                connect(m->addAction(QStringLiteral("📚 ") + Texts::textDictionarySettings()), &QAction::triggered, this,
                        [this] { m_hooks.openPreferences(QStringLiteral("prefDict")); });
            m->addSection(Texts::textDictionaryGroup());
            auto* groups = new QActionGroup(m);
            for (int g = 0; g <= 6; ++g) {
                QAction* choice = m->addAction(dictGroupName(g));
                choice->setCheckable(true);
                choice->setChecked(p.autoDictGroup == g);
                groups->addAction(choice);
                connect(choice, &QAction::triggered, this, [this, g] {
                    EngineSelection::writeProject(m_projectId, [g](RProject& r) { r.autoDictGroup = g; });
                });
            }
        }
    }
    // Listening for a second locale is offered only where live recognition can.
    if (!second.isEmpty() && m_hooks.secondLocaleAvailable) {
        // Unlike the list of locales above, this switch does not depend on the setting being on,
        // as otherwise it could not be turned on from here. It writes a setting shared by the
        // projects, not a field of this one.
        QAction* enable = m->addAction(QStringLiteral("2️⃣ ") + Texts::textEnableSecondaryLanguage());
        enable->setCheckable(true);
        enable->setChecked(SettingsStore::read(SettingsKey::enable_apple_realtime_lang2));
        enable->setToolTip(Texts::textOnlySupportsSpeechThatContainsBothEnglishAnd());
        connect(enable, &QAction::toggled, this,
                [](bool on) { SettingsStore::write(SettingsKey::enable_apple_realtime_lang2, on); });
    }
    QAction* english = projectSwitch(m, QStringLiteral("🇺🇸 ") + Texts::textTranscribeToEnglish(), p.whisperEnglish,
                                     m_projectId, [](RProject& r, bool on) { r.whisperEnglish = on; });
    english->setToolTip(Texts::textThisFeatureLeveragesTheBuiltInCapabilityOfTh());
    // For other engines the entry stays visible but disabled, and its tick still shows the stored
    // value.
    english->setEnabled(p.isWhisperEngine());
    if (isStreamLocalWhisper(p)) {
        m->addSeparator();
        QAction* shown = projectSwitch(m, QStringLiteral("💬 ") + Texts::textShowDetectedLanguage(), p.showDetectedLang,
                                       m_projectId, [](RProject& r, bool on) { r.showDetectedLang = on; });
        shown->setToolTip(Texts::textWhenUsingTheWhisperCppEngineWithAutomaticLan());
        QAction* breaks = m->addAction(QStringLiteral("↩️ ") + Texts::textLineBreakOnLanguageSwitch());
        breaks->setCheckable(true);
        breaks->setChecked(SettingsStore::read(SettingsKey::realtime_multi_auto_break));
        // Tests the stored language for "auto", the multilingual choice; "autoDetect" is a
        // different value and leaves the entry disabled.
        breaks->setEnabled(p.lang == QLatin1String("auto"));
        breaks->setToolTip(Texts::textWhenUsingWhisperCppOrApplesRealTimeTranscrip());
        connect(breaks, &QAction::toggled, this,
                [](bool on) { SettingsStore::write(SettingsKey::realtime_multi_auto_break, on); });
    }
    m->addSeparator();
    // Detection on demand is limited to file projects on a Whisper engine that are still waiting
    // to run. The handler reads the project again at the click, so it passes on the current record
    // and not the one the menu was built from.
    if (p.fileKind == ProjectFileKind::file && p.isWhisperEngine() && p.state == ProjectState::waitExec) {
        if (m_hooks.detectLanguage)
            connect(m->addAction(QStringLiteral("🔎 ") + Texts::textDetectNow()), &QAction::triggered, this,
                    [this] { m_hooks.detectLanguage(project()); });
    }
    if (m_hooks.openPreferences)
        connect(m->addAction(QStringLiteral("⚙️ ") + Texts::textLanguageSettings()), &QAction::triggered, this,
                [this] { m_hooks.openPreferences(QStringLiteral("prefLangs")); });
    if (p.engine == TranscribeEngine::apple && m_hooks.openRecognizerModels)
        connect(m->addAction(QStringLiteral("🎙️ ") + Texts::textSystemRecognizerModels()), &QAction::triggered,
                this, [this] { m_hooks.openRecognizerModels(); });
    return m;
}
