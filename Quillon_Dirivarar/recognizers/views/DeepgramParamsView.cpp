// SPDX-License-Identifier: GPL-3.0-or-later
#include "recognizers/views/DeepgramParamsView.h"

#include "data/EnumDisplayTexts.h"
#include "data/RProject.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "recognizers/DeepGramClient.h"
#include "settings/SettingsKeys_Live.h"
#include "settings/SettingsKeys_Transcription.h"
#include "shared/ui/ConfigurationSection.h"
#include "shared/ui/MenuBarModifiers.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QVBoxLayout>

namespace DeepgramParams {

// Collects the tiers whose code list holds the language, in table order, which is also the order
// of the menu. The match is exact and case-sensitive: "es" gives all five tiers, "ta" gives base
// and enhanced, and "auto" gives an empty list. Whisper is not in the table; refresh() adds it
// without regard to language.
QList<DeepGramTier> tiersFor(const QString& language) {
    struct Offer {
        DeepGramTier tier;
        QStringList codes;
    };
    static const QList<Offer> offers{
        {DeepGramTier::nova3, {"en", "nl", "fr", "de", "hi", "no", "pt", "pt-PT", "pt-BR", "es", "da"}},
        {DeepGramTier::nova2,
         {"bg",    "ca", "zh", "zh-CN", "zh-Hans", "zh-TW", "zh-Hant", "cs", "da", "nl", "en", "et", "fi", "pt-PT",
          "pt-BR", "fr", "de", "el",    "hi",      "hu",    "id",      "it", "ja", "ko", "lv", "lt", "ms", "no",
          "nb",    "pl", "pt", "ro",    "ru",      "sk",    "es",      "sv", "th", "tr", "uk", "vi"}},
        {DeepGramTier::nova, {"en", "es"}},
        {DeepGramTier::base, {"zh", "zh-CN", "zh-TW", "da", "nl",    "en",    "fr", "de", "hi", "id", "it", "ja",
                              "ko", "no",    "pl",    "pt", "pt-BR", "pt-PT", "ru", "es", "sv", "ta", "tr", "uk"}},
        {DeepGramTier::enhanced,
         {"en", "da", "nl", "fr", "de", "hi", "it", "ja", "ko", "no", "pl", "pt", "pt-PT", "pt-BR", "es", "ta"}},
    };
    QList<DeepGramTier> tiers;
    for (const Offer& offer : offers)
        if (offer.codes.contains(language))
            tiers << offer.tier;
    return tiers;
}

// An empty list is how a tier says it has no domain choice; refresh() hides the domain picker on
// it.
QList<DeepGramModel> domainsFor(DeepGramTier tier) {
    using M = DeepGramModel;
    switch (tier) {
    case DeepGramTier::nova:
        return {M::general, M::phonecall};
    case DeepGramTier::enhanced:
        return {M::general, M::meeting, M::phonecall, M::finance};
    case DeepGramTier::base:
        return {M::general, M::meeting, M::phonecall, M::voicemail, M::finance, M::conversationalai, M::video};
    case DeepGramTier::nova2:
        return {M::general,          M::meeting, M::phonecall, M::voicemail, M::finance,
                M::conversationalai, M::video,   M::medical,   M::drivethru, M::automotive};
    case DeepGramTier::nova3:
    case DeepGramTier::whisper:
        return {};
    }
    // Reached only by a value outside the cases above, which is treated like a tier without
    // domains.
    return {};
}

// Only the first character changes, so "nova-2" becomes "N" + "ova-2". An empty name stays empty,
// as left() and mid() accept it.
QString tierTitle(DeepGramTier tier) {
    const QString name = DeepgramQuery::tierName(tier);
    return name.left(1).toUpper() + name.mid(1);
}

// Only the plain code "en" counts; a regional code such as "en-US" gives false. Whisper passes
// too, since its size picker sits in the same row as the domains.
bool showsTunedRow(const QString& language, DeepGramTier tier) {
    return language == QLatin1String("en") && tier != DeepGramTier::nova3;
}

bool showsDiarization(DeepGramParamViewPlace place, const QString& language, DeepGramTier tier) {
    return place == DeepGramParamViewPlace::project && tier != DeepGramTier::whisper && language == QLatin1String("en");
}

} // namespace DeepgramParams

namespace {

// A project that is not in the store reads as a default record, so the view can fill itself
// without a special case.
RProject stored(const QString& projectId) {
    return ObjectStore::object<RProject>(projectId).value_or(RProject());
}

// The change is applied to the stored record within the transaction, not to a copy held by the
// view, so it touches just the field the caller sets.
void modify(const QString& projectId, const std::function<void(RProject&)>& change) {
    ObjectStore::write([&](WriteTxn& t) { t.modify<RProject>(projectId, change); });
}

} // namespace

// Builds the rows, connects each control to its write, then fills everything through
// updateTiers(). The pickers use activated, which Qt emits only for a user's choice, so refilling
// them writes nothing. The check box has only toggled to go by, which also fires on setChecked(),
// and needs m_filling for that.
DeepgramParamsView::DeepgramParamsView(const QString& projectId, DeepGramParamViewPlace place, QWidget* parent)
    : QWidget(parent), m_projectId(projectId), m_place(place), m_tier(new QComboBox), m_domain(new QComboBox),
      m_size(new QComboBox), m_diarize(new QCheckBox(Texts::textDiarization())) {
    for (QComboBox* picker : {m_tier, m_domain, m_size}) {
        picker->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        MenuBarPickerModifier().apply(picker);
    }
    for (const DeepGramWhisperSize size :
         {DeepGramWhisperSize::tiny, DeepGramWhisperSize::base, DeepGramWhisperSize::small, DeepGramWhisperSize::medium,
          DeepGramWhisperSize::large}) {
        // The sizes are the same for every language and tier, so they are filled once here, while
        // refresh() rebuilds the other two menus.
        m_size->addItem(label(size), QVariant::fromValue(storedCode(size)));
    }
    auto* tuned = new QWidget;
    auto* tunedLayout = new QHBoxLayout(tuned);
    tunedLayout->setContentsMargins(0, 0, 0, 0);
    tunedLayout->addWidget(m_domain);
    tunedLayout->addWidget(m_size);
    tunedLayout->addStretch();
    m_tunedRow = new MFormLabel(Texts::textTuned(), tuned);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new MFormLabel(MText::sysModel(), m_tier));
    layout->addWidget(m_tunedRow);
    layout->addWidget(m_diarize);

    // Chooses which remembered default a tier or domain change updates. Whisper size and
    // diarization have a single key each, as both are offered for projects only.
    const bool stream = place == DeepGramParamViewPlace::stream;
    connect(m_tier, &QComboBox::activated, this, [this, stream](int index) {
        const auto tier = enumFromCode<DeepGramTier>(m_tier->itemData(index).toLongLong());
        if (!tier)
            return;
        // The record must be written before refresh(), which reads the tier back from the store to
        // choose the domains and the visible rows.
        modify(m_projectId, [&](RProject& p) { p.dgTier = *tier; });
        SettingsStore::write(stream ? SettingsKey::latest_dg_tier_stream : SettingsKey::latest_dg_tier, *tier);
        refresh();
    });
    connect(m_domain, &QComboBox::activated, this, [this, stream](int index) {
        const auto model = enumFromCode<DeepGramModel>(m_domain->itemData(index).toString());
        if (!model)
            return;
        // No refresh() is needed, since no other control depends on the domain. The same holds for
        // the Whisper size below.
        modify(m_projectId, [&](RProject& p) { p.dgModel = *model; });
        SettingsStore::write(stream ? SettingsKey::latest_dg_model_stream : SettingsKey::latest_dg_model, *model);
    });
    connect(m_size, &QComboBox::activated, this, [this](int index) {
        const auto size = enumFromCode<DeepGramWhisperSize>(m_size->itemData(index).toString());
        if (!size)
            return;
        modify(m_projectId, [&](RProject& p) { p.dgWhisperSize = *size; });
        SettingsStore::write(SettingsKey::latest_dg_whisper_size, *size);
    });
    connect(m_diarize, &QCheckBox::toggled, this, [this](bool on) {
        // refresh() sets the box from the record; without this test that would count as a user's
        // change and also overwrite the remembered default.
        if (m_filling)
            return;
        modify(m_projectId, [&](RProject& p) { p.dgDiarize = on; });
        SettingsStore::write(SettingsKey::latest_dg_diarize, on);
    });
    updateTiers(stored(projectId).lang);
}

// The language is kept beside the tiers because refresh() also needs it to decide which rows show.
// The stored tier is left as it is.
void DeepgramParamsView::updateTiers(const QString& language) {
    m_language = language;
    m_tiers = DeepgramParams::tiersFor(language);
    refresh();
}

void DeepgramParamsView::fillDomains(DeepGramTier tier) {
    m_domain->clear();
    for (const DeepGramModel model : DeepgramParams::domainsFor(tier))
        m_domain->addItem(label(model), QVariant::fromValue(storedCode(model)));
}

// Redraws all controls from the stored project, so the record stays the one source of the choices.
// The tier menu comes from m_tiers, the domains from the stored tier, and visibility from place,
// language and tier together.
void DeepgramParamsView::refresh() {
    const RProject p = stored(m_projectId);
    m_filling = true;
    m_tier->clear();
    for (const DeepGramTier tier : m_tiers)
        m_tier->addItem(DeepgramParams::tierTitle(tier), QVariant::fromValue(storedCode(tier)));
    // Live sessions are not offered Whisper. In a project it follows the separator for any
    // language, even one for which m_tiers is empty.
    if (m_place == DeepGramParamViewPlace::project) {
        m_tier->insertSeparator(m_tier->count());
        // The entry's title as the program has always spelt it.
        m_tier->addItem(QStringLiteral("Whipser"), QVariant::fromValue(storedCode(DeepGramTier::whisper)));
    }
    // The search uses the same QVariant form in which the codes were added, so the types match. A
    // stored tier that is not in the menu gives -1, which leaves nothing selected.
    m_tier->setCurrentIndex(m_tier->findData(QVariant::fromValue(storedCode(p.dgTier))));
    fillDomains(p.dgTier);
    m_domain->setCurrentIndex(m_domain->findData(QVariant::fromValue(storedCode(p.dgModel))));
    m_size->setCurrentIndex(m_size->findData(QVariant::fromValue(storedCode(p.dgWhisperSize))));
    m_diarize->setChecked(p.dgDiarize);
    m_filling = false;

    // With "en", nova2 shows its ten domains and no size, whisper shows the size and no domains,
    // and nova3 hides the whole row. Any other language hides the row for every tier.
    const bool tuned = DeepgramParams::showsTunedRow(m_language, p.dgTier);
    m_tunedRow->setVisible(tuned);
    m_domain->setVisible(tuned && !DeepgramParams::domainsFor(p.dgTier).isEmpty());
    m_size->setVisible(tuned && p.dgTier == DeepGramTier::whisper);
    m_diarize->setVisible(DeepgramParams::showsDiarization(m_place, m_language, p.dgTier));
}
