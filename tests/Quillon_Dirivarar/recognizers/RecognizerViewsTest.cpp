// SPDX-License-Identifier: GPL-3.0-or-later
#include "../pipeline/PipelineFixture.h"
#include "../subtitles/QStringPrinting.h"
#include "models/views/ModelLangSelectorNewView.h"
#include "platform/keychain/Keychain.h"
#include "platform/settings/SettingsStore.h"
#include "recognizers/ModelAppleViewModel.h"
#include "recognizers/views/DeepgramConfView.h"
#include "recognizers/views/DeepgramParamsView.h"
#include "recognizers/views/ModelAppleLangPickerView.h"
#include "recognizers/views/ModelAppleLangPickerViewStreamOption.h"
#include "recognizers/views/ModelAppleView.h"
#include "settings/SettingsKeys_Live.h"
#include "settings/SettingsKeys_Transcription.h"
#include "shared/ui/ConfigurationSection.h"
#include "support/LoopbackHttpServer.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

namespace {

using T = DeepGramTier;

// The order of each list matters as well as its content, since the tier picker shows the tiers in
// this order. Codes are matched as written: "en" has five tiers and "EN" has none. "auto" has none
// either, which leaves a picker for such a project with its blank row and the last entry alone.
TEST(DeepgramParamsTest, TiersOfferedByLanguage) {
    const QList<QPair<QString, QList<T>>> cases{
        {"en", {T::nova3, T::nova2, T::nova, T::base, T::enhanced}},
        {"ja", {T::nova2, T::base, T::enhanced}},
        {"zh-Hans", {T::nova2}},
        {"pt-BR", {T::nova3, T::nova2, T::base, T::enhanced}},
        {"ta", {T::base, T::enhanced}},
        {"auto", {}},
        {"EN", {}},
    };
    for (const auto& [language, tiers] : cases)
        EXPECT_EQ(DeepgramParams::tiersFor(language), tiers) << language.toStdString();
    // The domain picker is filled from these lists: a Nova project in English shows two domains, a
    // Nova-2 project ten, and for Nova-3 the picker is hidden because its list is empty.
    EXPECT_EQ(DeepgramParams::domainsFor(T::nova),
              (QList<DeepGramModel>{DeepGramModel::general, DeepGramModel::phonecall}));
    EXPECT_EQ(DeepgramParams::domainsFor(T::nova2).size(), 10);
    EXPECT_TRUE(DeepgramParams::domainsFor(T::nova3).isEmpty());
    EXPECT_EQ(DeepgramParams::tierTitle(T::nova2), QStringLiteral("Nova-2"));
}

TEST(ModelApplePickersTest, OptionsByLocale) {
    struct Case {
        const char* locale;
        bool trailingMarks;
        bool moreBreaks;
    };
    // The flags decide how many switches the picker for a file shows. zh_CN has both, which makes
    // three switches: comma, full stop and more breaks. ja_JP has the trailing marks only, which
    // makes two. en_US and an empty locale have none.
    for (const Case& c : {Case{"zh_CN", true, true}, Case{"ja_JP", true, false}, Case{"yue_CN", true, false},
                          Case{"ko_KR", true, false}, Case{"en_US", false, false}, Case{"", false, false}}) {
        const auto options = ModelApplePickers::fileOptions(QString::fromLatin1(c.locale));
        EXPECT_EQ(options.trailingMarks, c.trailingMarks) << c.locale;
        EXPECT_EQ(options.moreBreaks, c.moreBreaks) << c.locale;
    }
    using ModelApplePickers::liveMoreBreaksLanguage;
    // The second locale decides when the first is en_US, but not when it is de_DE, as the last
    // check of this group shows. An empty answer means that no more-breaks switch is offered,
    // which is the case for yue_CN although its files get the trailing marks.
    EXPECT_EQ(liveMoreBreaksLanguage(QStringLiteral("en_US"), QStringLiteral("zh_CN")), QStringLiteral("zh"));
    EXPECT_EQ(liveMoreBreaksLanguage(QStringLiteral("ja_JP"), QString()), QStringLiteral("ja"));
    EXPECT_EQ(liveMoreBreaksLanguage(QStringLiteral("ko_KR"), QString()), QStringLiteral("ko"));
    EXPECT_EQ(liveMoreBreaksLanguage(QStringLiteral("yue_CN"), QString()), QString());
    EXPECT_EQ(liveMoreBreaksLanguage(QStringLiteral("de_DE"), QStringLiteral("zh_CN")), QString());
}

class RecognizerViewsTest : public PipelineTest {
protected:
    // Makes a project that is ready to be shown in a parameters view. The running number gives
    // each call its own project, so one test can hold several side by side without one replacing
    // another.
    RProject deepgramProject(const QString& lang, DeepGramTier tier) {
        return addReadyProject(QStringLiteral("p%1").arg(++m_count), [&](RProject& p) {
            p.engine = TranscribeEngine::deepgram;
            p.lang = lang;
            p.dgTier = tier;
        });
    }
    // Reads the rows in the order shown. A row without text comes out as an empty string, and that
    // is how the blank row before the last tier appears in the expected lists.
    static QStringList entries(const QComboBox* box) {
        QStringList list;
        for (int i = 0; i < box->count(); ++i)
            list << box->itemText(i);
        return list;
    }
    // Shared by the tests that number their projects; each test has a fresh fixture, so it starts
    // again at 0 and the first project is p1.
    int m_count = 0;
};

TEST_F(RecognizerViewsTest, DeepgramParamsShowWhatTheTierAndLanguageAllow) {
    struct Case {
        const char* lang;
        DeepGramTier tier;
        DeepGramParamViewPlace place;
        bool tuned, domain, size, diarize;
    };
    const auto atProject = DeepGramParamViewPlace::project;
    const auto stream = DeepGramParamViewPlace::stream;
    // Place, tier and language decide together. Nova in English shows the domain and diarize
    // controls, and the same kind of project in the stream place loses diarize. Nova-3 has no
    // domains to pick from. Whisper shows its size for English but not for French. Nova-2 in
    // Japanese shows none of the four, although the tier itself has ten domains.
    for (const Case& c : {Case{"en", T::nova, atProject, true, true, false, true},
                          Case{"en", T::nova3, atProject, false, false, false, true},
                          Case{"en", T::whisper, atProject, true, false, true, false},
                          Case{"fr", T::whisper, atProject, false, false, false, false},
                          Case{"ja", T::nova2, atProject, false, false, false, false},
                          Case{"en", T::nova2, stream, true, true, false, false}}) {
        SCOPED_TRACE(std::string(c.lang) + " " + caseName(c.tier));
        const RProject p = deepgramProject(QString::fromLatin1(c.lang), c.tier);
        DeepgramParamsView view(p.projectId, c.place);
        // The view is never shown here, so isVisible would be false for every control. isHidden
        // tells whether the view itself hid one.
        EXPECT_EQ(!view.tunedRow()->isHidden(), c.tuned);
        EXPECT_EQ(!view.domainPicker()->isHidden(), c.domain);
        EXPECT_EQ(!view.sizePicker()->isHidden(), c.size);
        EXPECT_EQ(!view.diarizeToggle()->isHidden(), c.diarize);
    }

    const RProject p = deepgramProject(QStringLiteral("en"), T::nova);
    DeepgramParamsView view(p.projectId, DeepGramParamViewPlace::project);
    EXPECT_EQ(entries(view.tierPicker()),
              (QStringList{"Nova-3", "Nova-2", "Nova", "Base", "Enhanced", QString(), "Whipser"}));
    EXPECT_EQ(entries(view.domainPicker()), (QStringList{"General", "Phonecall"}));
    EXPECT_EQ(view.tierPicker()->currentText(), QStringLiteral("Nova"));

    // Setting the index from code does not send activated, which Qt keeps for a choice made by the
    // user, so the signal is sent by hand. Index 1 is Nova-2 in the list above.
    view.tierPicker()->setCurrentIndex(1);
    emit view.tierPicker()->activated(1);
    EXPECT_EQ(project(p.projectId).dgTier, T::nova2);
    // A choice goes to two places: the project, and the setting that remembers the latest tier.
    EXPECT_EQ(SettingsStore::read(SettingsKey::latest_dg_tier), T::nova2);
    // The domain list follows the new tier in the same view, from two entries to ten.
    EXPECT_EQ(view.domainPicker()->count(), 10);
    view.diarizeToggle()->setChecked(true);
    EXPECT_TRUE(project(p.projectId).dgDiarize);
    EXPECT_TRUE(SettingsStore::read(SettingsKey::latest_dg_diarize));

    const RProject live = deepgramProject(QStringLiteral("en"), T::enhanced);
    DeepgramParamsView streamView(live.projectId, DeepGramParamViewPlace::stream);
    EXPECT_FALSE(entries(streamView.tierPicker()).contains(QStringLiteral("Whipser")));
    // The current index is left alone here. Index 0 arrives with the signal only, and Nova-3 must
    // still be what is stored.
    emit streamView.tierPicker()->activated(0);
    EXPECT_EQ(SettingsStore::read(SettingsKey::latest_dg_tier_stream), T::nova3);
    // The stream place remembers its tier under a setting of its own, so the Nova-2 chosen for the
    // project above stays.
    EXPECT_EQ(SettingsStore::read(SettingsKey::latest_dg_tier), T::nova2);

    DeepgramParamsView autoView(deepgramProject(QStringLiteral("auto"), T::nova).projectId, atProject);
    EXPECT_EQ(entries(autoView.tierPicker()), (QStringList{QString(), "Whipser"}));
}

TEST_F(RecognizerViewsTest, DeepgramKeyCheckShowsTheBalance) {
    LoopbackHttpServer server;
    ASSERT_TRUE(server.listen());
    // The check takes two requests: the first answers with the project's id, p1, and the second
    // asks for the balances under that id. Both routes must stand before the button is clicked.
    server.setRoute(QStringLiteral("/v1/projects"), LoopbackHttpServer::json(R"({"projects":[{"project_id":"p1"}]})"));
    server.setRoute(QStringLiteral("/v1/projects/p1/balances"),
                    LoopbackHttpServer::json(R"({"balances":[{"amount":12.3456}]})"));
    QNetworkAccessManager network;
    QStringList messages;
    DeepgramConfView view(network, server.baseUrl(), [&](const QString& m) { messages << m; });
    EXPECT_EQ(view.keyField()->echoMode(), QLineEdit::Password);
    // Stored once the typing is done, not a key stroke at a time.
    QTest::keyClicks(view.keyField(), QStringLiteral("my-key"));
    EXPECT_EQ(SettingsStore::read(SettingsKey::deepgram_api_token), QString());
    QTest::keyClick(view.keyField(), Qt::Key_Return);
    EXPECT_EQ(SettingsStore::read(SettingsKey::deepgram_api_token), QStringLiteral("my-key"));

    view.checkButton()->click();
    // The button stays off while the check is under way and comes back with the message, so a
    // second check cannot be started from it in between.
    EXPECT_FALSE(view.checkButton()->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.isEmpty(); }));
    // The amount is rounded to two decimals: 12.3456 becomes 12.35.
    EXPECT_EQ(messages, QStringList{QStringLiteral("🎉 ") + Texts::textDeepgramRemain() + QStringLiteral(" $12.35")});
    EXPECT_TRUE(view.checkButton()->isEnabled());
    // The request carries the key that Return stored, after the word Token.
    EXPECT_EQ(server.requests().at(0).header("Authorization"), QByteArray("Token my-key"));

    server.setRoute(QStringLiteral("/v1/projects"), LoopbackHttpServer::json(R"({"projects":[]})"));
    view.checkButton()->click();
    // The first message is still in the list, so the wait is for a second one and not for any
    // message at all.
    ASSERT_TRUE(QTest::qWaitFor([&] { return messages.size() == 2; }));
    EXPECT_EQ(messages.at(1), Texts::textCantGetDeepgramProjectPlease());

    // A keychain that keeps nothing new (its prompt cancelled): the key typed
    // is used for this session, the keychain keeps the earlier one, and the
    // notice says it will be asked for again; the next accepted key hides it.
    auto& keychain = dynamic_cast<MemorySecretStore&>(*Keychain::store());
    // The notice is checked with isVisible below, which is false for every child of a window that
    // was never shown.
    view.show();
    // Refusal is on only while Return stores the key. The reads that follow go to a keychain that
    // works again and still holds the earlier key.
    keychain.setRefusing(true);
    // The text is typed after the key already in the field, so the whole becomes my-key-new.
    QTest::keyClicks(view.keyField(), QStringLiteral("-new"));
    QTest::keyClick(view.keyField(), Qt::Key_Return);
    keychain.setRefusing(false);
    EXPECT_EQ(view.keyField()->text(), QStringLiteral("my-key-new"));
    EXPECT_TRUE(view.keyRefused()->isVisible());
    EXPECT_EQ(view.keyRefused()->text(), Texts::textTheKeychainDidNotKeepTheKeyItIsUsedUntilQuil());
    EXPECT_EQ(SettingsStore::read(SettingsKey::deepgram_api_token), QStringLiteral("my-key-new"));
    EXPECT_EQ(keychain.read(QStringLiteral("deepgram_api_token")), QStringLiteral("my-key"));
    EXPECT_TRUE(Keychain::keptForSessionOnly(QStringLiteral("deepgram_api_token")));
    QTest::keyClicks(view.keyField(), QStringLiteral("2"));
    QTest::keyClick(view.keyField(), Qt::Key_Return);
    EXPECT_FALSE(view.keyRefused()->isVisible());
    EXPECT_EQ(SettingsStore::read(SettingsKey::deepgram_api_token), QStringLiteral("my-key-new2"));
    EXPECT_FALSE(Keychain::keptForSessionOnly(QStringLiteral("deepgram_api_token")));
    // Empties the stored token, so the key typed here does not outlast the test.
    SettingsStore::write(SettingsKey::deepgram_api_token, QString());
}

TEST_F(RecognizerViewsTest, LocaleListAndPicker) {
    QTemporaryDir root;
    // Neither folder gets a words.lm.bin, and both locales are still expected as installed: the
    // acoustic folder with its mdef and a dictionary are enough to be listed.
    for (const char* folder : {"zh-cn", "ja-jp"}) {
        const QString base = root.filePath(QString::fromLatin1(folder));
        QDir().mkpath(base + QStringLiteral("/acoustic"));
        // The unnamed file object is gone at the end of the statement and leaves an empty file
        // behind. The folder has to exist first, because opening a file does not create it.
        QFile(base + QStringLiteral("/acoustic/mdef")).open(QIODevice::WriteOnly);
        QFile(base + QStringLiteral("/words.dict")).open(QIODevice::WriteOnly);
    }
    ModelAppleViewModel catalogue(PocketsphinxModels({root.path()}));
    QStringList messages;
    ModelAppleView list(catalogue, [&](const QString& m) { messages << m; });
    list.show();
    EXPECT_EQ(list.footer()->text(), Texts::textFetchingModels());
    ASSERT_TRUE(QTest::qWaitFor([&] { return catalogue.remoteState == ModelAppleViewModel::RemoteState::finished; }));
    // Three rows: the two installed locales and en_US, which the catalogue offers without a
    // folder. They are sorted by identifier, so en_US is row 0, ja_JP row 1 and zh_CN row 2.
    EXPECT_TRUE(list.footer()->text().startsWith(QStringLiteral("3 ")));
    ASSERT_EQ(list.table()->rowCount(), 3);
    EXPECT_EQ(list.table()->item(0, 0)->toolTip(), QString());               // en_US
    EXPECT_EQ(list.table()->item(2, 0)->toolTip(), Texts::textDownloaded()); // zh_CN
    // The third column holds a button only where there is something left to install.
    EXPECT_EQ(list.table()->cellWidget(2, 2), nullptr);
    auto* download = qobject_cast<QPushButton*>(list.table()->cellWidget(0, 2));
    ASSERT_TRUE(download);
    download->click();
    EXPECT_EQ(messages, QStringList{"No model of the system recognizer is installed for English (en_US). Install the "
                                    "Debian package pocketsphinx-en-us to add it."});

    for (const auto& [locale, shown] : QList<QPair<QString, int>>{{"zh_CN", 3}, {"ja_JP", 2}, {"en_US", 0}}) {
        SCOPED_TRACE(locale.toStdString());
        const RProject p = addReadyProject(QStringLiteral("pick%1").arg(++m_count), [&](RProject& r) {
            r.engine = TranscribeEngine::apple;
            r.modelApple = locale;
        });
        ModelAppleLangPickerView picker(p.projectId, catalogue);
        // Counts the switches the picker did not hide, before it is shown.
        EXPECT_EQ(int(!picker.removeTrailingComma()->isHidden()) + int(!picker.removeTrailingPeriod()->isHidden()) +
                      int(!picker.moreBreaks()->isHidden()),
                  shown);
        picker.show();
        EXPECT_EQ(picker.languageSelector()->selectedLang(), locale);
        // Done for en_US too, where the switch is hidden; the project's flag must be off
        // afterwards in each case.
        picker.removeTrailingComma()->setChecked(false);
        EXPECT_FALSE(project(p.projectId).cjkRemoveTrailingComma);
    }
}

// The live row: the more-breaks switch follows the project's locales and
// flips the setting of its language; a locked recording locks only the menu.
TEST_F(RecognizerViewsTest, LiveLocaleRowOffersTheMoreBreaksOfItsLanguage) {
    // A null setting means that the row is expected to hide its more-breaks switch.
    struct Case {
        ProjectFileKind kind;
        std::optional<QString> locale;
        std::optional<QString> second;
        const Setting<bool>* setting;
    };
    // The first case takes the language from the second locale: en_US with zh_CN leads to the
    // Chinese setting. The last case has a locale that would qualify, but its project is a file
    // and not a stream, so the live row offers nothing.
    const QList<Case> cases{
        {ProjectFileKind::stream, "en_US", "zh_CN", &SettingsKey::apple_zh_morebreaks},
        {ProjectFileKind::stream, "ja_JP", std::nullopt, &SettingsKey::apple_ja_morebreaks},
        {ProjectFileKind::stream, "ko_KR", std::nullopt, &SettingsKey::apple_ko_morebreaks},
        {ProjectFileKind::stream, "yue_CN", std::nullopt, nullptr},
        {ProjectFileKind::stream, std::nullopt, std::nullopt, nullptr},
        {ProjectFileKind::file, "zh_CN", std::nullopt, nullptr},
    };
    ModelAppleViewModel catalogue;
    bool locked = true;
    int n = 0;
    for (const Case& c : cases) {
        const RProject p = addReadyProject(QString("live%1").arg(n++), [&](RProject& r) {
            r.engine = TranscribeEngine::apple;
            r.fileKind = c.kind;
            r.modelApple = c.locale;
            r.modelAppleLang2 = c.second;
        });
        ModelAppleLangPickerViewStreamOption row(p.projectId, catalogue, [&locked] { return locked; });
        EXPECT_FALSE(row.languageSelector()->isEnabled());
        EXPECT_EQ(row.languageSelector()->flags(), (LanguageSelection::Flags{false, true, true, false}));
        EXPECT_EQ(!row.moreBreaksSwitch()->isHidden(), c.setting != nullptr) << p.projectId.toStdString();
        if (!c.setting)
            continue;
        // The expected value is the opposite of what was read first, so the check holds whichever
        // way the setting stood.
        const bool before = SettingsStore::read(*c.setting);
        EXPECT_EQ(row.moreBreaksSwitch()->isChecked(), before);
        // The tooltip names the first locale even where the second one chose the setting: for
        // en_US with zh_CN it ends in en_US. Each case with a setting has a first locale, so
        // reading it here is valid.
        EXPECT_TRUE(row.moreBreaksSwitch()->toolTip().endsWith(" " + *c.locale));
        row.moreBreaksSwitch()->click();
        EXPECT_EQ(SettingsStore::read(*c.setting), !before);
        EXPECT_TRUE(row.moreBreaksSwitch()->isEnabled());
    }
    // The callback refers to this variable, so the row made next finds the recording unlocked.
    locked = false;
    const RProject open = addReadyProject("open", [](RProject& r) { r.engine = TranscribeEngine::apple; });
    ModelAppleLangPickerViewStreamOption row(open.projectId, catalogue, [&locked] { return locked; });
    EXPECT_TRUE(row.languageSelector()->isEnabled());
}

} // namespace

namespace {

// The recognizer's language rows are its installed locale models, each once,
// named in their own language before the identifier; a locale the catalogue
// does not list is named "unknown"; there is no automatic row.
TEST_F(RecognizerViewsTest, TheLanguageMenuOffersTheInstalledLocaleModels) {
    QTemporaryDir root;
    for (const char* folder : {"zh-cn", "ja-jp"}) {
        const QString base = root.filePath(QString::fromLatin1(folder));
        QDir().mkpath(base + QStringLiteral("/acoustic"));
        QFile(base + QStringLiteral("/acoustic/mdef")).open(QIODevice::WriteOnly);
        QFile(base + QStringLiteral("/words.dict")).open(QIODevice::WriteOnly);
    }
    ModelAppleViewModel catalogue(PocketsphinxModels({root.path()}));
    catalogue.fetchModels();
    const RProject p = addReadyProject("recognized", [](RProject& r) { r.engine = TranscribeEngine::apple; });
    ModelAppleLangPickerView picker(p.projectId, catalogue);
    picker.show();
    QStringList rows;
    QAction* japanese = nullptr;
    // The menu may hold other entries as well. A locale row is told by being checkable and by
    // carrying an identifier with an underscore.
    for (QAction* a : picker.languageSelector()->rebuildMenu()->actions())
        if (a->isCheckable() && a->data().toString().contains('_')) {
            rows << a->text();
            if (a->data().toString() == "ja_JP")
                japanese = a;
        }
    QStringList expected;
    // The expected rows are built from the catalogue's own list, so the comparison also catches a
    // wrong order or a locale listed twice.
    for (const QString& id : catalogue.localModels)
        expected << catalogue.menuName(id) + " " + id;
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(catalogue.localModels.size(), 2);
    // The project has no locale yet, and opening the picker must not choose one.
    EXPECT_EQ(picker.languageSelector()->labelText(), MText::sysUnset());

    ASSERT_NE(japanese, nullptr);
    japanese->trigger();
    EXPECT_EQ(project(p.projectId).modelApple, "ja_JP");
    // The project is changed at once, but the picker may follow later. Its trailing-comma switch
    // appears as soon as it has taken up ja_JP.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !picker.removeTrailingComma()->isHidden(); }));

    RProject bare;
    bare.engine = TranscribeEngine::apple;
    // The language codes "auto" and "en" must not become rows for this engine, and the identifier
    // given twice must give one row. Without locale models the list is empty and does not fall
    // back on the codes.
    const auto listed = LanguageSelection::rows(bare, {}, {"auto", "en"}, {"xx_YY", "xx_YY"},
                                                [&](const QString& id) { return catalogue.menuName(id); });
    ASSERT_EQ(listed.size(), 1);
    EXPECT_EQ(listed.first().text, MText::sysUnknown() + " xx_YY");
    EXPECT_TRUE(LanguageSelection::rows(bare, {}, {"auto", "en"}, {}).isEmpty());
}

} // namespace
