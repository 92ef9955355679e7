// SPDX-License-Identifier: GPL-3.0-or-later
#include "recognizers/views/ModelAppleLangPickerViewStreamOption.h"

#include "data/RProject.h"
#include "models/views/ModelLangSelectorNewView.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "recognizers/ModelAppleViewModel.h"
#include "recognizers/views/ModelAppleLangPickerView.h"
#include "settings/SettingsKeys_Live.h"
#include "shared/ui/ValueBinding.h"
#include "texts/Texts.h"

#include <QHBoxLayout>
#include <QTimer>
#include <QToolButton>

namespace {
// Pairs a language selector with a checkable line-break button and keeps both in step with stored
// state. The button never holds the truth: a click writes the setting, the setting's observer
// schedules refresh(), and refresh() reads project and setting again and repaints the button.
// settingOf() decides which setting the button stands for, and both the click and refresh() ask
// it, so they act on the same one. Model loading is separate and starts when the widget is first
// shown.
const Setting<bool>* moreBreaksSetting(const QString& language) {
    if (language == QLatin1String("zh"))
        return &SettingsKey::apple_zh_morebreaks;
    if (language == QLatin1String("ko"))
        return &SettingsKey::apple_ko_morebreaks;
    if (language == QLatin1String("ja"))
        return &SettingsKey::apple_ja_morebreaks;
    return nullptr;
}

// A non-null result also means p.modelApple has a value; refresh() relies on that when it builds
// the tooltip. Callers must test for null before they read or write.
const Setting<bool>* settingOf(const RProject& p) {
    if (p.fileKind != ProjectFileKind::stream || !p.modelApple)
        return nullptr;
    return moreBreaksSetting(
        ModelApplePickers::liveMoreBreaksLanguage(*p.modelApple, p.modelAppleLang2.value_or(QString())));
}
} // namespace

ModelAppleLangPickerViewStreamOption::ModelAppleLangPickerViewStreamOption(const QString& projectId,
                                                                           ModelAppleViewModel& catalogue,
                                                                           std::function<bool()> isDisableOptionForm,
                                                                           QWidget* parent)
    : QWidget(parent), m_projectId(projectId), m_catalogue(catalogue),
      m_isDisableOptionForm(std::move(isDisableOptionForm)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 2, 0, 0);
    row->setSpacing(0);
    ModelLangSelectorNewView::Hooks hooks;
    // The hooks read the catalogue when they are called, not now, so models that load later are
    // seen.
    hooks.installedLocales = [this] { return m_catalogue.localModels; };
    hooks.localeName = [this](const QString& locale) { return m_catalogue.menuName(locale); };
    m_selector = new ModelLangSelectorNewView(projectId, {false, true, true, false}, std::move(hooks), this);
    row->addWidget(m_selector);
    m_moreBreaks = new QToolButton(this);
    m_moreBreaks->setObjectName(QStringLiteral("moreBreaks"));
    m_moreBreaks->setText(QStringLiteral("↵"));
    m_moreBreaks->setCheckable(true);
    m_moreBreaks->setAutoRaise(true);
    m_moreBreaks->setContentsMargins(0, 4, 0, 0);
    // The project is looked up at click time because its language may have changed. The new value
    // is the inverse of the stored one, not the button's own check state, which Qt has already
    // toggled.
    connect(m_moreBreaks, &QToolButton::clicked, this, [this] {
        if (const Setting<bool>* key = settingOf(ObjectStore::object<RProject>(m_projectId).value_or(RProject())))
            SettingsStore::write(*key, !SettingsStore::read(*key));
    });
    row->addWidget(m_moreBreaks);
    row->addStretch(1);

    // The zero timer runs refresh() on a later event loop pass, after the notifying write has
    // returned. With this as its context, a pending call is dropped when the widget is destroyed.
    const auto later = [this] { QTimer::singleShot(0, this, [this] { refresh(); }); };
    ObjectStore::observe<RProject>(this, [later](const RecordChange&) { later(); });
    // All three are observed because a language change can move the button to another of them.
    for (const Setting<bool>* key :
         {&SettingsKey::apple_zh_morebreaks, &SettingsKey::apple_ko_morebreaks, &SettingsKey::apple_ja_morebreaks})
        ValueBinding<bool>::setting(*key).observe(this, later);
    refresh();
}

void ModelAppleLangPickerViewStreamOption::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only the first show can start a load, and only if nobody has loaded the catalogue yet;
    // m_loaded is set either way.
    if (!m_loaded && m_catalogue.remoteState == ModelAppleViewModel::RemoteState::inited)
        m_catalogue.reloadModels();
    m_loaded = true;
}

void ModelAppleLangPickerViewStreamOption::refresh() {
    // The function is tested first because calling an empty std::function throws.
    m_selector->setEnabled(!(m_isDisableOptionForm && m_isDisableOptionForm()));
    const RProject p = ObjectStore::object<RProject>(m_projectId).value_or(RProject());
    const Setting<bool>* key = settingOf(p);
    m_moreBreaks->setVisible(key != nullptr);
    if (!key)
        return;
    const bool on = SettingsStore::read(*key);
    m_moreBreaks->setChecked(on);
    m_moreBreaks->setStyleSheet(on ? QStringLiteral("color: palette(highlight);") : QStringLiteral("color: gray;"));
    m_moreBreaks->setToolTip(Texts::textClickToEnableOrDisableTheMoreLineBreaksModeF() + u' ' + *p.modelApple);
}
