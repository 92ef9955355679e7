// SPDX-License-Identifier: GPL-3.0-or-later
// The shared preferences state over a database of its own: the settings
// project's translation languages at construction, the project it makes when
// the launch did not, and the project the LLM translator test runs on.
#include "../data/DBServiceFixture.h"

#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "prefs/PrefViewModel.h"
#include "settings/SettingsKeys_Translation.h"

namespace {

// Builds the preferences model over a database of the test's own and checks what construction does
// to the settings project. The stored project and the latest language choices are put in place
// first, since the constructor is what combines them; then the model's copy and the stored record
// are compared. The last test needs no model: it asks a static method which user project the
// translator test should use.
class PrefViewModelTest : public DBServiceTest {
protected:
    // A missing project becomes a default one, so the comparisons fail with a readable message
    // instead of an exception.
    static RProject stored() {
        return ObjectStore::object<RProject>(QStringLiteral("sys.compile")).value_or(RProject());
    }
    // The project is created first so that modify has a record to change. Both languages are
    // overwritten, so nothing from an earlier case remains.
    static void storeLanguages(const QString& from, const QString& to) {
        ProjectDBHelper::initSystemCompileProject();
        ObjectStore::write([&](WriteTxn& t) {
            t.modify<RProject>(QStringLiteral("sys.compile"), [&](RProject& p) {
                p.autoTransFrom = from;
                p.autoTransTo = to;
            });
        });
    }
    // The creation time is given by the caller, because it decides which project is chosen.
    static RProject userProject(const QString& id, const QDateTime& created, ProjectType type = ProjectType::user) {
        RProject p;
        p.projectId = id;
        p.type = type;
        p.createTime = created;
        return add(p);
    }
};

// The stored pair is on the project, the latest pair is in the settings, and the expected pair
// must be found in the model and in the database alike.
struct LanguageCase {
    const char* name;
    const char* storedFrom;
    const char* storedTo;
    const char* latestFrom;
    const char* latestTo;
    const char* expectedFrom;
    const char* expectedTo;
};

// Source and target are filled independently, so the result can mix both origins: a stored en with
// no target and the latest choices fr and ja give en and ja. An empty latest choice fills nothing.
TEST_F(PrefViewModelTest, ConstructionFillsOnlyTheEmptyTranslationLanguages) {
    const LanguageCase cases[] = {
        {"both set are kept", "en", "de", "fr", "ja", "en", "de"},
        {"an empty target is filled, the source kept", "en", "", "fr", "ja", "en", "ja"},
        {"an empty source is filled, the target kept", "", "de", "fr", "ja", "fr", "de"},
        {"both empty take the latest choices", "", "", "fr", "ja", "fr", "ja"},
        {"empty latest choices leave an empty project empty", "", "", "", "", "", ""},
        {"an empty latest choice never clears a language", "en", "", "", "", "en", ""},
        {"only the latest source is known", "", "", "fr", "", "fr", ""},
    };
    for (const LanguageCase& c : cases) {
        SCOPED_TRACE(c.name);
        storeLanguages(QString::fromUtf8(c.storedFrom), QString::fromUtf8(c.storedTo));
        SettingsStore::write(SettingsKey::latest_auto_trans_from, QString::fromUtf8(c.latestFrom));
        SettingsStore::write(SettingsKey::latest_auto_trans_to, QString::fromUtf8(c.latestTo));

        // Construction alone does the filling, so the project and the settings have to be written
        // before this line.
        const PrefViewModel model;

        EXPECT_EQ(model.sysCompileProject().autoTransFrom, QString::fromUtf8(c.expectedFrom));
        EXPECT_EQ(model.sysCompileProject().autoTransTo, QString::fromUtf8(c.expectedTo));
        // The store is read as well, since filling just the model's copy would be lost with the
        // model.
        EXPECT_EQ(stored().autoTransFrom, QString::fromUtf8(c.expectedFrom));
        EXPECT_EQ(stored().autoTransTo, QString::fromUtf8(c.expectedTo));
    }
}

TEST_F(PrefViewModelTest, AMissingSettingsProjectIsMadeAndFilled) {
    // Guards the premise: if the fixture had already made the project, the test would not show
    // that the constructor makes it.
    ASSERT_FALSE(ObjectStore::object<RProject>(QStringLiteral("sys.compile")));
    SettingsStore::write(SettingsKey::latest_auto_trans_from, QStringLiteral("en"));
    SettingsStore::write(SettingsKey::latest_auto_trans_to, QStringLiteral("ko"));

    const PrefViewModel model;

    const RProject project = stored();
    EXPECT_EQ(project.projectId, QStringLiteral("sys.compile"));
    EXPECT_EQ(project.type, ProjectType::system);
    EXPECT_EQ(project.autoTransTo, QStringLiteral("ko"));
    EXPECT_EQ(model.sysCompileProject().projectId, QStringLiteral("sys.compile"));
}

// Nothing is selected or typed before the checks, so these are the values that the constructor
// leaves.
TEST_F(PrefViewModelTest, EveryLaunchStartsOnTheGeneralPaneWithEmptyTestTexts) {
    ProjectDBHelper::initSystemCompileProject();
    const PrefViewModel model;
    EXPECT_EQ(model.selectedTab(), QStringLiteral("prefGenerate"));
    EXPECT_EQ(model.deeplThreadsNums(), (QList<int>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(model.translateTestInstructionText().isEmpty());
    EXPECT_TRUE(model.translateTestTemplateText().isEmpty());
    EXPECT_TRUE(model.translateTestResultText().isEmpty());
}

TEST_F(PrefViewModelTest, TheTranslatorTestRunsOnTheUserProjectCreatedLast) {
    ProjectDBHelper::initSystemCompileProject();
    // The settings project is the only one stored so far, so there is nothing to choose.
    EXPECT_FALSE(PrefViewModel::projectForGptTest()) << "system projects are not offered";

    const QDateTime earlier(QDate(2026, 3, 1), QTime(9, 0));
    // The projects are added out of order: the expected one goes in first, and the system project
    // is newest by seven days. Neither the order of insertion nor the newest date over all types
    // would give the right answer.
    userProject(QStringLiteral("later"), earlier.addDays(2));
    userProject(QStringLiteral("earlier"), earlier);
    userProject(QStringLiteral("sys.newest"), earlier.addDays(9), ProjectType::system);

    const auto chosen = PrefViewModel::projectForGptTest();
    // The result is optional and is dereferenced next, so the test stops here if it is empty.
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->projectId, QStringLiteral("later"));
}

} // namespace
