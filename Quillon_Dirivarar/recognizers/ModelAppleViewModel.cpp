// SPDX-License-Identifier: GPL-3.0-or-later
#include "recognizers/ModelAppleViewModel.h"

#include "pipeline/ProjectViewModel.h"
#include "pipeline/SystemProjectTest.h"
#include "recognizers/SentenceGrouping.h"
#include "recognizers/SystemSpeechRun.h"
#include "texts/LanguageNames.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"
#include "velkkit/MText.h"

#include <QLocale>
#include <QTimer>

#include <unicode/locid.h>
#include <unicode/unistr.h>

// Publishes the recognizer's supported and installed locales and answers name, download and test
// requests about them. fetchModels fills both lists from m_models; displayName, menuName and
// downloadModel check against the supported list, so until it is filled a name comes out as
// unknown and a download is refused. The check compares exact strings, which is why identifiers
// pass through canonicalLocaleId first.
ModelAppleViewModel::ModelAppleViewModel(PocketsphinxModels models, QObject* parent)
    : QObject(parent), m_models(std::move(models)) {}

void ModelAppleViewModel::fetchModels() {
    localModels = m_models.installedLocales();
    availableModels = m_models.supportedLocales();
    remoteState = RemoteState::finished;
    emit changed();
}

// The fetch waits for the event loop so that listeners can show the fetching state before the
// lists are read. Tying the timer to this object drops the call if the object is destroyed first.
void ModelAppleViewModel::reloadModels() {
    remoteState = RemoteState::fetching;
    emit changed();
    QTimer::singleShot(0, this, [this] { fetchModels(); });
}

QStringList ModelAppleViewModel::cjkLocalModels() const {
    static const QStringList prefixes{QStringLiteral("zh_"), QStringLiteral("yue_"), QStringLiteral("ko_"),
                                      QStringLiteral("ja_")};
    QStringList result;
    // Keeps the order of localModels. The underscore belongs to the prefix, so "ko_KR" is found
    // but a bare "ko" is not.
    for (const QString& id : localModels)
        if (std::any_of(prefixes.begin(), prefixes.end(), [&](const QString& p) { return id.contains(p); }))
            result << id;
    return result;
}

QString ModelAppleViewModel::displayName(const QString& localeId) const {
    const QString identifier = canonicalLocaleId(localeId);
    if (!availableModels.contains(identifier))
        return MText::sysUnknown();
    const QString code = SentenceGrouping::languageCode(identifier);
    if (code.isEmpty())
        return MText::sysUnknown();
    // Named in the interface language, as every other language picker names
    // its languages: a locale's own name can be a territory's in another
    // language ("American English" in a German interface).
    const QLocale locale(identifier);
    // QLocale falls back to the C locale for an identifier it does not know; the bare language
    // code is then the answer.
    if (locale.language() != QLocale::C) {
        const QString name = localizedLanguageName(QLocale::languageToString(locale.language()));
        if (!name.isEmpty())
            return name;
    }
    return code;
}

QString ModelAppleViewModel::menuName(const QString& localeId) const {
    const QString identifier = canonicalLocaleId(localeId);
    const QString language = displayName(identifier);
    if (!availableModels.contains(identifier))
        return language;
    // The region in the interface language (the default locale once the
    // interface language is in force); ICU knows every region's name in it.
    const QByteArray shown = QLocale().name().toLatin1();
    icu::UnicodeString region;
    icu::Locale(identifier.toLatin1().constData()).getDisplayCountry(icu::Locale(shown.constData()), region);
    // A locale without a region, such as "de", yields an empty text here and so gets no empty
    // brackets.
    if (region.isEmpty())
        return language;
    // The ICU buffer need not end in a null character, so its length is passed along.
    return language + QStringLiteral(" (") +
           QString::fromUtf16(reinterpret_cast<const char16_t*>(region.getBuffer()), region.length()) + u')';
}

// The order of the checks decides which message is shown: a running download comes before an
// unknown locale, and that before whatever localeProblem reports. Only a locale without a problem
// reaches the reload.
void ModelAppleViewModel::downloadModel(const QString& localeId) {
    const QString identifier = canonicalLocaleId(localeId);
    if (!currentDownloadingModel.isEmpty())
        throw DomainError::text(Texts::textCantDownloadTwoModelsAtTheSameTimePleaseWait());
    if (!availableModels.contains(identifier))
        throw DomainError::text(Texts::textModelNotExist());
    if (const auto problem = localeProblem(m_models, identifier))
        throw DomainError::text(*problem);
    // Installed meanwhile: the lists catch up.
    reloadModels();
}

bool ModelAppleViewModel::testModel(const QString& localeId, PipelineServices& services) {
    const QString identifier = canonicalLocaleId(localeId);
    SystemProjectTest::CatalogueTest test;
    test.domain = QStringLiteral("ModelAppleViewModel");
    test.model = identifier;
    // The slot points into this object, so the object must stay alive while the test uses it;
    // slotChanged tells listeners to read the new value.
    test.slot = &currentTestingModel;
    // The locale is both the task's recognizer model and its language.
    test.makeTask = [identifier](ProjectViewModel& vm) {
        return vm.createTask(std::nullopt, std::nullopt, std::nullopt, identifier, identifier, 0);
    };
    test.slotChanged = [this] { emit changed(); };
    return SystemProjectTest::startCatalogueTest(services, std::move(test), this);
}
