// SPDX-License-Identifier: GPL-3.0-or-later
#include "DBServiceFixture.h"

#include "data/AppSafeKit.h"
#include "data/DBStartup.h"
#include "data/LangDBHelper.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_General.h"
#include "support/DatabaseContents.h"
#include "vocab/PersistedEnums.h"

#include <QFileInfo>

// Runs the database start-up and its parts, then checks what is left in the settings and the
// tables. A launch first passes the build version guard, then runs a fixed list of steps, into
// which callers can add their own work by step name. The later tests call the language steps
// directly, in the same order as the step list, because the later ones build on rows written by
// the earlier ones. Stored settings and the fixture's database are the shared state, so the tests
// write the values they depend on before they call anything.
TEST_F(DBServiceTest, BuildVersionGuardPairs) {
    struct Case {
        qint64 stored, running;
        bool accepted;
        // A refused launch must leave the higher number in place: stored 812 with build 800
        // running stays 812. An accepted one moves it up, as from 800 to 812.
        qint64 storedAfter;
    };
    // A stored 0 is accepted by build 812 and replaced by it, and equal numbers pass. A running
    // build of 0 gets no exemption: it counts as lower than 812 and is refused.
    const Case cases[] = {
        {0, 812, true, 812}, {812, 812, true, 812}, {800, 812, true, 812}, {812, 800, false, 812}, {812, 0, false, 812},
    };
    for (const auto& c : cases) {
        // Writing the stored value anew for every pair keeps the result of one case from leaking
        // into the next.
        SettingsStore::write(SettingsKey::app_data_build_version, c.stored);
        EXPECT_EQ(AppSafeKit::checkDatabaseBuildVersion(c.running), c.accepted) << c.stored << "/" << c.running;
        EXPECT_EQ(SettingsStore::read(SettingsKey::app_data_build_version), c.storedAfter)
            << c.stored << "/" << c.running;
    }
}

TEST_F(DBServiceTest, NewerBuildsDataIsRefusedBeforeTheDatabaseOpens) {
    ObjectStore::closeThreadConnection();
    const QString untouched = m_dir.filePath(QStringLiteral("newer.sqlite"));
    const MDBHelper newer(untouched);
    SettingsStore::write(SettingsKey::app_data_build_version, qint64(812));
    // Build 800 meets a stored 812, so the guard has to end the preparation with false before
    // anything touches the path.
    EXPECT_FALSE(DBStartup::prepareDatabase(newer, {}, 800));
    EXPECT_FALSE(QFileInfo::exists(untouched));
    // The flag is cleared by a launch that goes through, as the next test shows. A refused one
    // must leave it set, or the first real start would no longer count as such.
    EXPECT_TRUE(SettingsStore::read(SettingsKey::firstTimeStart));
}

TEST_F(DBServiceTest, SecondLaunchChangesNothing) {
    int contributedRuns = 0;
    QList<QStringList> prepared;
    DBStartup::Contributions contributions;
    // The key has to match an entry of the step list, since the name decides where in the sequence
    // the contributed function runs.
    contributions.steps.insert(QStringLiteral("insertDemoDicts"), [&] { ++contributedRuns; });
    contributions.prepareDemoProjects = [&](const QStringList& ids) { prepared.append(ids); };
    ASSERT_TRUE(DBStartup::prepareDatabase(m_database, contributions, 812));
    EXPECT_EQ(contributedRuns, 1);
    // One call that carries the three ids together, in this order, rather than one call for each
    // project.
    EXPECT_EQ(prepared, (QList<QStringList>{{"demo-3", "demo-2", "demo-1"}}));

    EXPECT_EQ(ObjectStore::object<RProject>(QStringLiteral("sys.compile"))->type, ProjectType::system);
    EXPECT_EQ(ObjectStore::object<RProject>(QStringLiteral("sys.preset"))->type, ProjectType::system);
    EXPECT_TRUE(
        ObjectStore::object<RProject>(QStringLiteral("sys.preset"))->fileUrl.endsWith(QLatin1String("/jfk.wav")));
    EXPECT_EQ(ObjectStore::count<RLang>(), 94);
    EXPECT_EQ(ObjectStore::count<RSubtitle>(), MDBHelper::virtualSubtitleCount);
    EXPECT_TRUE(ObjectStore::object<RProject>(QStringLiteral("demo-1"))->fileName.startsWith(QStringLiteral("✨")));
    // The two system projects checked above exist in the table but are left out here, so just the
    // three demo projects are counted.
    EXPECT_EQ(ProjectDBHelper::allProjects().size(), 3);
    EXPECT_FALSE(SettingsStore::read(SettingsKey::firstTimeStart));

    // The dump works from the file's path, so this thread's connection is closed first, here and
    // again before the second dump. Both are then taken under the same conditions.
    ObjectStore::closeThreadConnection();
    const QString before = databaseContents(path());
    // Two empty dumps would compare equal and the test would pass without having checked anything.
    ASSERT_FALSE(before.isEmpty());
    ASSERT_TRUE(DBStartup::prepareDatabase(m_database, contributions, 812));
    ObjectStore::closeThreadConnection();
    EXPECT_EQ(databaseContents(path()), before);
    EXPECT_EQ(contributedRuns, 2) << "contributed steps look for their own work at every launch";
    EXPECT_EQ(prepared.size(), 1) << "the demo projects are added and prepared once";
}

TEST_F(DBServiceTest, StepListInItsFixedOrder) {
    // The sequence is part of the contract. The V53 and V601 language blocks number their rows
    // above the highest existing order, and V605 fills in codes on rows that must already be
    // there, so moving a step changes what a fresh database holds.
    EXPECT_EQ(DBStartup::stepNames(),
              (QStringList{"seedSpeechModelCatalogue", "seedSpeechModelCatalogueV66", "initSystemCompileProject",
                           "initPresetProject", "initLangs", "initLangsV53", "initLangsV601", "initLangsV605",
                           "initBuiltInTemplates", "initBuiltInProcessors", "resetModelFlags", "fixProjectStates",
                           "fixTaskStates", "insertDemoDicts", "initVirtualSubtitles", "recoverInterruptedRecordings",
                           "deleteUnfinishedFiles", "fixPlayingFiles", "purgeDeletedRecords"}));
}

TEST_F(DBServiceTest, LanguageCatalogue) {
    // The argument is the system's language. It decides which row besides English gets the
    // translate mark.
    LangDBHelper::initLangs(QStringLiteral("fr"));
    LangDBHelper::initLangsV53();
    LangDBHelper::initLangsV601();
    LangDBHelper::initLangsV605();
    // The whole catalogue of a fresh database, in order: code, English name, ISO 639-2 code.
    struct Expect {
        const char* code;
        const char* desc;
        const char* iso;
    };
    // clang-format off
    const Expect expected[] = {
        {"auto", "Auto", nullptr}, {"en", "English", "eng"}, {"ar", "Arabic", "ara"}, {"ca", "Catalan", "cat"},
        {"zh", "Chinese", "zho"}, {"cs", "Czech", "ces"}, {"da", "Danish", "dan"}, {"nl", "Dutch", "nld"},
        {"fi", "Finnish", "fin"}, {"fr", "French", "fra"}, {"de", "German", "deu"}, {"el", "Greek", "ell"},
        {"he", "Hebrew", "heb"}, {"hi", "Hindi", "hin"}, {"hu", "Hungarian", "hun"}, {"id", "Indonesian", "ind"},
        {"it", "Italian", "ita"}, {"ja", "Japanese", "jpn"}, {"ko", "Korean", "kor"}, {"ms", "Malay", "msa"},
        {"no", "Norwegian", "nob"}, {"pl", "Polish", "pol"}, {"pt", "Portuguese", "por"}, {"ro", "Romanian", "ron"},
        {"ru", "Russian", "rus"}, {"es", "Spanish", "spa"}, {"sv", "Swedish", "swe"}, {"ta", "Tamil", "tam"},
        {"th", "Thai", "tha"}, {"tr", "Turkish", "tur"}, {"uk", "Ukrainian", "ukr"}, {"vi", "Vietnamese", "vie"},
        {"af", "Afrikaans", "afr"}, {"hy", "Armenian", "hye"}, {"az", "Azerbaijani", "aze"}, {"be", "Belarusian", "bel"},
        {"bn", "Bengali", "ben"}, {"bs", "Bosnian", "bos"}, {"bg", "Bulgarian", "bul"}, {"hr", "Croatian", "hrv"},
        {"et", "Estonian", "est"}, {"gl", "Galician", "glg"}, {"is", "Icelandic", "isl"}, {"kn", "Kannada", "kan"},
        {"kk", "Kazakh", "kaz"}, {"lv", "Latvian", "lav"}, {"lt", "Lithuanian", "lit"}, {"mk", "Macedonian", "mkd"},
        {"ml", "Malayalam", "mal"}, {"mi", "Maori", "mri"}, {"mr", "Marathi", "mar"}, {"ne", "Nepali", "nep"},
        {"fa", "Persian", "fas"}, {"sr", "Serbian", "srp"}, {"sk", "Slovak", "slk"}, {"sl", "Slovenian", "slv"},
        {"sw", "Swahili", "swa"}, {"tl", "Tagalog", "tgl"}, {"te", "Telugu", "tel"}, {"ur", "Urdu", "urd"},
        {"cy", "Welsh", "cym"}, {"am", "Amharic", "amh"}, {"as", "Assamese", "asm"}, {"ba", "Bashkir", "bak"},
        {"yue", "Cantonese", "zho"}, {"fo", "Faroese", "fao"}, {"ka", "Georgian", "kat"}, {"gu", "Gujarati", "guj"},
        {"ha", "Hausa", "hau"}, {"haw", "Hawaiian", "haw"}, {"jw", "Javanese", "jav"}, {"km", "Khmer", "khm"},
        {"lo", "Lao", "lao"}, {"ln", "Lingala", "lin"}, {"lb", "Luxembourgish", "ltz"}, {"mg", "Malagasy", "mlg"},
        {"mt", "Maltese", "mlt"}, {"my", "Myanmar", "mya"}, {"nn", "Nynorsk", "nno"}, {"oc", "Occitan", "oci"},
        {"ps", "Pashto", "pus"}, {"pa", "Punjabi", "pan"}, {"sa", "Sanskrit", "san"}, {"sn", "Shona", "sna"},
        {"sd", "Sindhi", "snd"}, {"si", "Sinhala", "sin"}, {"so", "Somali", "som"}, {"su", "Sundanese", "sun"},
        {"tg", "Tajik", "tgk"}, {"tt", "Tatar", "tat"}, {"bo", "Tibetan", "bod"}, {"tk", "Turkmen", "tuk"},
        {"uz", "Uzbek", "uzb"}, {"yi", "Yiddish", "yid"},
    };
    // clang-format on
    const auto rows = ObjectStore::objects<RLang>(Query().orderBy(QStringLiteral("mOrder")));
    // The loop below indexes the expected table by row number, so a differing size has to stop the
    // test here rather than read past the end.
    ASSERT_EQ(rows.size(), std::size(expected));
    for (qsizetype order = 0; order < rows.size(); ++order) {
        const RLang& r = rows[order];
        const Expect& e = expected[order];
        const QString code = QString::fromLatin1(e.code);
        // The orders run from 0 to 93 without a gap, across the borders between the blocks the
        // steps add.
        EXPECT_EQ(r.mOrder, order) << e.code;
        EXPECT_EQ(r.code, code) << order;
        EXPECT_EQ(r.desc, QString::fromLatin1(e.desc)) << e.code;
        // A missing code is stored as no value, not as an empty string. "auto" is the row that has
        // none.
        EXPECT_EQ(r.iso6392, e.iso ? std::optional<QString>(QString::fromLatin1(e.iso)) : std::nullopt) << e.code;
        // "auto" transcribes only; English and the system's language (French here) do both.
        const bool both = code == QLatin1String("en") || code == QLatin1String("fr");
        EXPECT_EQ(r.whisper, both || code == QLatin1String("auto")) << e.code;
        EXPECT_EQ(r.translate, both) << e.code;
    }
    // Chinese and Cantonese share "zho", so the ISO code can't serve as a unique key for a
    // language.
    EXPECT_EQ(ObjectStore::count<RLang>(Query().where(QStringLiteral("iso6392"), QStringLiteral("zho"))), 2);
}

TEST_F(DBServiceTest, LanguageBlocksContinueAboveTheHighestOrder) {
    // The catalogue lists Norwegian as "no", so "nb" matches no row, and English alone ends up
    // with the translate mark counted below.
    LangDBHelper::initLangs(QStringLiteral("nb"));
    // "vi" closes the first block with order 31. Lifting it to 100 shows that the next block
    // starts from the highest order found and not from the number of rows.
    ObjectStore::write([](WriteTxn& t) { t.modify<RLang>(QStringLiteral("vi"), [](RLang& r) { r.mOrder = 100; }); });
    LangDBHelper::initLangsV53();
    LangDBHelper::initLangsV601();
    EXPECT_EQ(LangDBHelper::lang(QStringLiteral("af"))->mOrder, 101);
    // The V53 block has 29 rows, which take 101 to 129, so the first row of the V601 block gets
    // 130.
    EXPECT_EQ(LangDBHelper::lang(QStringLiteral("am"))->mOrder, 130);
    EXPECT_EQ(ObjectStore::count<RLang>(Query().where(QStringLiteral("translate"), true)), 1);
    EXPECT_FALSE(LangDBHelper::lang(QStringLiteral("xx")));

    // An English row with its code already set: no row changes.
    ObjectStore::write([](WriteTxn& t) {
        // The English row acts as the mark that the codes were already filled in. With it set,
        // V605 leaves the rest alone, which is why French still has no code below.
        t.modify<RLang>(QStringLiteral("en"), [](RLang& r) { r.iso6392 = QStringLiteral("eng"); });
    });
    LangDBHelper::initLangsV605();
    EXPECT_EQ(LangDBHelper::lang(QStringLiteral("fr"))->iso6392, std::nullopt);
}
