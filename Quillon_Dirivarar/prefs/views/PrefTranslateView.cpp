// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/views/PrefTranslateView.h"

#include "data/ProjectDBHelper.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/objectstore/ObjectStoreError.h"
#include "platform/settings/SettingsStore.h"
#include "prefs/views/MoreLines.h"
#include "settings/SettingsEnumLabels.h"
#include "settings/SettingsKeys_Translation.h"
#include "shared/MIcons.h"
#include "shared/StoreFailure.h"
#include "shared/ui/MenuBarModifiers.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "velkkit/SysContainerViews.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace {

// A row of the engine box: symbol, label, space and control, the caption below.
QWidget* row(const QString& symbol, const QString& title, QWidget* control, const QString& caption, QWidget* parent) {
    // The control may arrive with another parent. It is moved into the entry, which then owns it,
    // and the stretch before it holds it at the far edge of the row.
    auto* entry = new QWidget(parent);
    auto* column = new QVBoxLayout(entry);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    auto* line = new QHBoxLayout;
    line->addWidget(MIcons::smallIcon(symbol, entry));
    line->addWidget(new QLabel(title, entry));
    line->addStretch(1);
    control->setParent(entry);
    line->addWidget(control);
    column->addLayout(line);
    column->addWidget(MoreLines::note(caption, entry));
    return entry;
}

} // namespace

const QList<PrefTranslateView::Engine>& PrefTranslateView::engines() {
    using namespace SettingsKey;
    // The list is built once and stays in place, so the menu handlers can keep pointers to its
    // items. Its order is the order of the sections on the page, while the menu follows
    // menuOrder(). The second string of an item is the menu label, which must match a label there.
    static const QList<Engine> list{
        {translate_engine_enable_deepl, QStringLiteral("DeepL"), QStringLiteral("DeepL"), true, TransEngine::deepl},
        {translate_engine_enable_google, QStringLiteral("Google API"), QStringLiteral("Google API"), true,
         TransEngine::google},
        {translate_engine_enable_google_web, QStringLiteral("Google Web"), QStringLiteral("Google Web"), true,
         TransEngine::googleWeb},
        {translate_engine_enable_microsoft, QStringLiteral("Microsoft"), QStringLiteral("Microsoft"), true,
         TransEngine::microsoft},
        {translate_engine_enable_apple, QStringLiteral("Apple"), QStringLiteral("Apple"), false,
         TransEngine::appleTranslate},
        {translate_engine_enable_apple26, QStringLiteral("Apple 26"), QStringLiteral("Apple macOS26"), false,
         TransEngine::appleTranslate26},
        {translate_engine_enable_libre, QStringLiteral("Libre"), QStringLiteral("Libre"), true,
         TransEngine::libreTranslate},
        {translate_engine_enable_gpt, QStringLiteral("GPT"), QStringLiteral("GPT - OpenAI"), true, TransEngine::gpt},
        {translate_engine_enable_gpt2, QStringLiteral("GPT2"), QStringLiteral("GPT - Gemini"), true, TransEngine::gpt2},
        {translate_engine_enable_gpt3, QStringLiteral("GPT3"), QStringLiteral("Ollama"), true, TransEngine::gpt3},
    };
    return list;
}

// The engines that cannot run here come last, after a divider.
const QStringList& PrefTranslateView::menuOrder() {
    // A label that differs from the one in engines() gets no menu entry and is passed over when
    // switchEngine() looks for a replacement. The order therefore also decides which engine takes
    // over.
    static const QStringList order{QStringLiteral("DeepL"),        QStringLiteral("Google API"),
                                   QStringLiteral("Google Web"),   QStringLiteral("Microsoft"),
                                   QStringLiteral("Libre"),        QStringLiteral("GPT - OpenAI"),
                                   QStringLiteral("GPT - Gemini"), QStringLiteral("Ollama"),
                                   QStringLiteral("Apple"),        QStringLiteral("Apple macOS26")};
    return order;
}

PrefTranslateView::PrefTranslateView(QWidget* parent) : PrefTranslateView(SectionFactory(), parent) {}

// Either factory may be empty: without a section factory the engines that can run here get no
// section, and without a preview factory the preview row is left out.
PrefTranslateView::PrefTranslateView(SectionFactory factory, QWidget* parent, PreviewFactory preview)
    : QWidget(parent), m_factory(std::move(factory)) {
    setObjectName(QStringLiteral("PrefTranslateView"));
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(20, 20, 20, 20);
    page->setSpacing(18);
    page->addWidget(MoreLines::title(Texts::textTranslation(), this));

    // The engine box.
    auto* rows = new QWidget(this);
    auto* box = new QVBoxLayout(rows);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(24);

    m_engineButton = new QToolButton(rows);
    m_engineButton->setObjectName(QStringLiteral("engineMenu"));
    m_engineButton->setIcon(MIcons::symbolIcon(QStringLiteral("gearshape.2")));
    m_engineButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_engineButton->setPopupMode(QToolButton::InstantPopup);
    m_engineButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    MenuBarButton2DModifier{}.apply(m_engineButton);
    auto* menu = new QMenu(m_engineButton);
    menu->setToolTipsVisible(true);
    // std::exchange() returns the old value while setting the new one, so only the first engine
    // that cannot run here adds the line and its reason. This works because menuOrder() puts those
    // engines together at the end.
    bool divided = false;
    for (const QString& label : menuOrder())
        for (const Engine& engine : engines())
            if (engine.menuLabel == label) {
                // The engines that cannot run here come under a line saying so.
                if (!engine.availableHere && !std::exchange(divided, true)) {
                    menu->addSeparator();
                    QAction* reason = menu->addAction(Texts::textNotAvailableOnThisSystem());
                    reason->setObjectName(QStringLiteral("notAvailableHere"));
                    reason->setEnabled(false);
                }
                QAction* entry = menu->addAction(label);
                // The entry carries the setting's name so that engineEntry() can find it again.
                // The disabled reason above has a name of its own and is not mistaken for an
                // engine.
                entry->setObjectName(engine.enabled.name());
                entry->setCheckable(true);
                if (!engine.availableHere)
                    entry->setToolTip(Texts::textNotAvailableOnThisSystem());
                const Engine* chosen = &engine;
                // The triggered signal comes only when the entry is activated, not from
                // setChecked(), so refresh() can set the check marks without switching engines.
                // The entry has already flipped by then, so the argument is the new state.
                connect(entry, &QAction::triggered, this, [chosen](bool on) { switchEngine(*chosen, on); });
            }
    m_engineButton->setMenu(menu);
    box->addWidget(row(QStringLiteral("cpu"), MText::sysEngine(), m_engineButton,
                       Texts::textSupportsWidelyUsedTranslationEnginesAsWellAs(), rows));

    m_hideSelector = new QCheckBox(rows);
    m_hideSelector->setObjectName(SettingsKey::hide_translation_engine_selector.name());
    m_hideSelector->setAccessibleName(Texts::textHideEngineSelector());
    connect(m_hideSelector, &QCheckBox::toggled, this,
            [](bool on) { SettingsStore::write(SettingsKey::hide_translation_engine_selector, on); });
    box->addWidget(row(QStringLiteral("rectangle.compress.vertical"), Texts::textHideEngineSelector(), m_hideSelector,
                       Texts::textIfYouOnlyUseASingleTranslationEngineYouCanEn(), rows));
    // The preview: the translation widget itself, over the built-in project.
    if (preview) {
        m_preview = preview(rows);
        box->addWidget(row(QStringLiteral("filemenu.and.selection"), Texts::textTranslationSelectorPreview(), m_preview,
                           Texts::textPreviewOfTheTranslationWidgetInTheSubtitleEd(), rows));
    }
    page->addWidget(sysRoundedContainer(rows, 16, false));
    page->addSpacing(48);

    // The sections get a layout of their own with nothing else in it, so the positions that
    // refresh() counts from 0 are also the layout's indexes.
    auto* sections = new QWidget(this);
    m_sections = new QVBoxLayout(sections);
    m_sections->setContentsMargins(0, 0, 0, 0);
    m_sections->setSpacing(18);
    page->addWidget(sections);
    page->addStretch(1);

    // A menu choice only writes settings, and these bindings bring the result back to the button,
    // the check marks and the sections. A change made elsewhere takes the same way.
    const auto redraw = [this] { refresh(); };
    for (const Engine& engine : engines())
        SettingsViewBinding(engine.enabled).onChange(this, redraw);
    SettingsViewBinding(SettingsKey::hide_translation_engine_selector).onChange(this, redraw);
    SettingsViewBinding(SettingsKey::latest_auto_trans_engine).onChange(this, redraw);
    refresh();
}

void PrefTranslateView::switchEngine(const Engine& engine, bool on) {
    // The switch is written before the search below reads the settings, so an engine being
    // switched off cannot be picked as its own replacement.
    SettingsStore::write(engine.enabled, on);
    // The button names the engine in force: an engine switched on is the one
    // the person picked, and one switched off gives way to the first still on.
    const TransEngine inForce = SettingsStore::read(SettingsKey::latest_auto_trans_engine);
    // Switching on an engine that can run here puts it in force at once, even when another one was
    // in force before.
    if (on && engine.availableHere) {
        useEngine(engine.engine);
        return;
    }
    // Two cases end here: an engine that cannot run here was switched on, or one that was not in
    // force was switched off. Neither changes the engine in force.
    if (on || engine.engine != inForce)
        return;
    // The search follows the menu's order. If DeepL is in force and is switched off while only
    // Libre and Ollama are still on, Libre takes over because it stands first. When no usable
    // engine is on, the setting keeps its value.
    for (const QString& label : menuOrder())
        for (const Engine& other : engines())
            if (other.menuLabel == label && other.availableHere && SettingsStore::read(other.enabled)) {
                useEngine(other.engine);
                return;
            }
}

// The old engine has to be read before the new one is written, since followTranslationEngine()
// needs both to tell which projects were following it.
void PrefTranslateView::useEngine(TransEngine engine) {
    // The projects that followed the engine in force follow it to the new one;
    // one whose engine the person chose in its editor keeps that.
    const TransEngine before = SettingsStore::read(SettingsKey::latest_auto_trans_engine);
    SettingsStore::write(SettingsKey::latest_auto_trans_engine, engine);
    // The setting is already stored at this point, so the choice holds without an open store; only
    // the projects are left as they were.
    if (!ObjectStore::isOpen())
        return;
    try {
        ProjectDBHelper::followTranslationEngine(before, engine);
    } catch (const ObjectStoreError& error) {
        // A failure in the store is told to the user and does not take back the engine setting
        // written above.
        StoreFailure::tell(error);
    }
}

// Takes the name of an engine's setting and returns null when no menu entry carries it, so callers
// have to check the result.
QAction* PrefTranslateView::engineEntry(const QString& settingName) const {
    for (QAction* entry : m_engineButton->menu()->actions())
        if (entry->objectName() == settingName)
            return entry;
    return nullptr;
}

// Goes through engines() and not through the hash, because a QHash has no fixed order and the
// titles should come in the order of the page.
QStringList PrefTranslateView::shownSections() const {
    QStringList titles;
    for (const Engine& engine : engines())
        if (m_shown.contains(engine.enabled.name()))
            titles << engine.sectionTitle;
    return titles;
}

QWidget* PrefTranslateView::section(const QString& settingName) const {
    return m_shown.value(settingName);
}

// Makes the button, the check marks and the sections match the settings. It runs once at the end
// of the constructor and again whenever a bound setting changes, and it touches only the sections
// that have to appear or go.
void PrefTranslateView::refresh() {
    m_engineButton->setText(MText::sysEngine() + QStringLiteral(" - ") +
                            label(SettingsStore::read(SettingsKey::latest_auto_trans_engine)));
    {
        const QSignalBlocker quiet(m_hideSelector);
        m_hideSelector->setChecked(SettingsStore::read(SettingsKey::hide_translation_engine_selector));
    }
    // Sections come and go with their switches; a section that stays is kept
    // as it is, with whatever its fields hold.
    int position = 0;
    // The position counts the sections already passed, which gives a new one its place. With DeepL
    // and Libre shown, switching on Microsoft finds one section before it, goes in at index 1 and
    // moves Libre to index 2.
    for (const Engine& engine : engines()) {
        const QString name = engine.enabled.name();
        const bool on = SettingsStore::read(engine.enabled);
        if (QAction* entry = engineEntry(name)) {
            const QSignalBlocker quiet(entry);
            entry->setChecked(on);
            // One that cannot run here is never switched on; one a former
            // setting left on can be switched off.
            entry->setEnabled(engine.availableHere || on);
        }
        // Without a factory only the engines that cannot run here have a section.
        const bool wanted = on && (!engine.availableHere || m_factory);
        QWidget* shown = m_shown.value(name);
        if (wanted && !shown) {
            shown = makeSection(engine);
            // The factory may have no pane for this engine. Then nothing is recorded, the position
            // stays the same, and the next refresh asks again.
            if (shown) {
                m_sections->insertWidget(position, shown);
                m_shown.insert(name, shown);
            }
        } else if (!wanted && shown) {
            // The entry leaves the hash before the widget is deleted, so section() and
            // shownSections() do not meet a dangling pointer. The delete also removes the widget
            // from the layout.
            m_shown.remove(name);
            delete shown;
            shown = nullptr;
        }
        if (shown)
            ++position;
    }
}

// There are three results: a section around the factory's pane, null when there is a factory but
// it gives no pane, and a section with a notice when there is no factory at all.
QWidget* PrefTranslateView::makeSection(const Engine& engine) {
    QWidget* pane = m_factory ? m_factory(engine.enabled.name(), nullptr) : nullptr;
    if (m_factory && !pane)
        return nullptr;
    auto* section = new QWidget(this);
    section->setObjectName(engine.enabled.name());
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(18);
    QLabel* title = MoreLines::title(engine.sectionTitle, section);
    column->addWidget(title);
    if (pane) {
        // The pane was made without a parent. From here the section owns it, so deleting the
        // section in refresh() deletes the pane too.
        pane->setParent(section);
        if (!pane->windowTitle().isEmpty())
            title->setText(pane->windowTitle());
        // The pane's rows are read with their service's name.
        pane->setAccessibleName(title->text());
        // The pane can rename its section at any time through its window title. Both connections
        // are needed, or the visible heading and the name read out by assistive tools would drift
        // apart.
        connect(pane, &QWidget::windowTitleChanged, title, &QLabel::setText);
        connect(pane, &QWidget::windowTitleChanged, pane, &QWidget::setAccessibleName);
        column->addWidget(sysRoundedContainer(pane, 16, false));
        column->addSpacing(24);
        return section;
    }
    // Only a pane without a factory gets here, and refresh() then asks only for engines that
    // cannot run on this system, which is why the notice fits each of them.
    auto* content = new QWidget(section);
    auto* box = new QVBoxLayout(content);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(24);
    auto* notice = new QLabel(Texts::textNotAvailableOnThisSystem(), content);
    notice->setObjectName(QStringLiteral("notice"));
    notice->setAlignment(Qt::AlignCenter);
    notice->setWordWrap(true);
    box->addWidget(notice);
    column->addWidget(sysRoundedContainer(content, 16, false));
    column->addSpacing(24);
    return section;
}
