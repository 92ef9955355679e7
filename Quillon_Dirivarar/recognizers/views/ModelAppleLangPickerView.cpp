// SPDX-License-Identifier: GPL-3.0-or-later
#include "recognizers/views/ModelAppleLangPickerView.h"

#include "data/RProject.h"
#include "platform/objectstore/ObjectStore.h"
#include "recognizers/ModelAppleViewModel.h"
#include "shared/ui/ConfigurationSection.h"
#include "texts/LanguageNames.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QCheckBox>
#include <QTimer>
#include <QVBoxLayout>

namespace ModelApplePickers {

// The prefixes end in an underscore, so they match a canonical id with a further part, not a bare
// language code. "zh_CN" gets both options, "ja_JP" and "yue_CN" get the trailing marks only, and
// "en_US" gets neither.
FileOptions fileOptions(const QString& localeId) {
    const QString locale = canonicalLocaleId(localeId);
    FileOptions options;
    for (const char* prefix : {"zh_", "ja_", "ko_", "yue_"})
        if (locale.startsWith(QLatin1String(prefix)))
            options.trailingMarks = true;
    options.moreBreaks = locale.startsWith(QLatin1String("zh_"));
    return options;
}

// The second locale counts only when the first is English: "en_US" with "ja_JP" gives "ja", but
// "fr_FR" with "ja_JP" gives an empty string. When the first locale is itself one of the three it
// decides alone, so "ko_KR" with "zh_CN" gives "ko".
QString liveMoreBreaksLanguage(const QString& localeId, const QString& secondLocaleId) {
    const QString locale = canonicalLocaleId(localeId);
    const QString secondLocale = canonicalLocaleId(secondLocaleId);
    for (const char* language : {"zh", "ko", "ja"}) {
        const QString prefix = QString::fromLatin1(language) + QLatin1Char('_');
        if (locale.startsWith(prefix) || (locale.startsWith(QLatin1String("en_")) && secondLocale.startsWith(prefix)))
            return QString::fromLatin1(language);
    }
    return {};
}

} // namespace ModelApplePickers

namespace {

void modifyPickedProject(const QString& projectId, const std::function<void(RProject&)>& change) {
    ObjectStore::write([&](WriteTxn& t) { t.modify<RProject>(projectId, change); });
}

} // namespace

namespace {

// Replaces these two hooks whatever the caller set and keeps the rest. They hold the catalogue by
// reference and ask it on each call, so the menu sees newly loaded models, and the catalogue must
// outlive the hooks.
ModelLangSelectorHooks withLocales(ModelLangSelectorHooks hooks, ModelAppleViewModel& catalogue) {
    hooks.installedLocales = [&catalogue] { return catalogue.localModels; };
    hooks.localeName = [&catalogue](const QString& locale) { return catalogue.menuName(locale); };
    return hooks;
}

} // namespace

// The language menu writes the locale itself; this view learns of it by observing project records.
// That refresh is put off to the event loop, so it reads the store after the notification has
// returned.
ModelAppleLangPickerView::ModelAppleLangPickerView(const QString& projectId, ModelAppleViewModel& catalogue,
                                                   ModelLangSelectorHooks hooks, QWidget* parent)
    : QWidget(parent), m_projectId(projectId), m_catalogue(catalogue),
      m_locale(new ModelLangSelectorNewView(projectId, {}, withLocales(std::move(hooks), catalogue))),
      m_comma(new QCheckBox(Texts::textRemoveTrailingComma())),
      m_period(new QCheckBox(Texts::textRemoveTrailingPeriod())), m_moreBreaks(new QCheckBox(Texts::textMoreBreaks())) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 2, 0, 0);
    layout->addWidget(new MFormLabel(MText::sysLanguage(), m_locale));
    layout->addWidget(m_comma);
    layout->addWidget(m_period);
    layout->addWidget(m_moreBreaks);
    // The menu writes the locale; the options follow the project.
    ObjectStore::observe<RProject>(this,
                                   [this](const RecordChange&) { QTimer::singleShot(0, this, [this] { refresh(); }); });
    // The pointer to member lets one handler serve all three boxes, each writing its own field.
    const auto bind = [this](QCheckBox* box, bool RProject::*field) {
        connect(box, &QCheckBox::toggled, this, [this, field](bool on) {
            if (!m_filling)
                modifyPickedProject(m_projectId, [&](RProject& p) { p.*field = on; });
        });
    };
    bind(m_comma, &RProject::cjkRemoveTrailingComma);
    bind(m_period, &RProject::cjkRemoveTrailingPeriod);
    bind(m_moreBreaks, &RProject::cjkMoreBreaks);
    connect(&m_catalogue, &ModelAppleViewModel::changed, this, &ModelAppleLangPickerView::refresh);
    refresh();
}

void ModelAppleLangPickerView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Models are loaded when the view is first shown, not when it is built, and only if the
    // catalogue has not begun loading. Later shows skip this, even if the first one had nothing to
    // load.
    if (!m_loaded && m_catalogue.remoteState == ModelAppleViewModel::RemoteState::inited)
        m_catalogue.reloadModels();
    m_loaded = true;
}

void ModelAppleLangPickerView::refresh() {
    const RProject p = ObjectStore::object<RProject>(m_projectId).value_or(RProject());
    const QString locale = p.modelApple.value_or(QString());
    // setChecked() emits toggled; without the flag a refresh would write to the project, and that
    // change would call for another refresh.
    m_filling = true;
    m_comma->setChecked(p.cjkRemoveTrailingComma);
    m_period->setChecked(p.cjkRemoveTrailingPeriod);
    m_moreBreaks->setChecked(p.cjkMoreBreaks);
    m_filling = false;
    const auto options = ModelApplePickers::fileOptions(locale);
    // Hiding a box leaves its stored value alone, so the choice is still there when a matching
    // locale is picked again.
    m_comma->setVisible(options.trailingMarks);
    m_period->setVisible(options.trailingMarks);
    m_moreBreaks->setVisible(options.moreBreaks);
}
