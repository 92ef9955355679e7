// SPDX-License-Identifier: GPL-3.0-or-later
#include "recognizers/ModelAppleViewModel.h"
#include "../subtitles/QStringPrinting.h"
#include "texts/InterfaceLanguage.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"
#include "velkkit/MText.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Lays out a small tree of empty model files in a temporary folder and checks what the locale
// catalogue makes of it: which locales it lists, how it names them, and what it answers to a
// download. The fixture builds the tree before each test body opens its own catalogue on that
// root, so the lists rest on these files. One test loads through reloadModels, which finishes
// later while events are processed; the other calls fetchModels and reads the lists straight
// after.
void touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A failed open is a fatal failure, but it returns from this helper alone; the constructor
    // goes on with its next file.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

// A model root with complete models for de-de, ja-jp and zh-cn and a fr-fr
// folder that lacks its acoustic model.
class ModelAppleViewModelTest : public testing::Test {
protected:
    ModelAppleViewModelTest() {
        for (const char* folder : {"de-de", "ja-jp", "zh-cn"}) {
            const QString base = m_root.filePath(QString::fromLatin1(folder));
            touch(base + QStringLiteral("/acoustic/mdef"));
            touch(base + QStringLiteral("/words.dict"));
            touch(base + QStringLiteral("/words.lm.bin"));
        }
        // A dictionary alone must not count as a model: fr_FR is expected in neither list and
        // under the unknown name.
        touch(m_root.filePath(QStringLiteral("fr-fr/words.dict")));
    }

    QTemporaryDir m_root;
};

TEST_F(ModelAppleViewModelTest, ListsKnownAndInstalledLocales) {
    ModelAppleViewModel catalogue(PocketsphinxModels({m_root.path()}));
    EXPECT_EQ(catalogue.remoteState, ModelAppleViewModel::RemoteState::inited);
    // Before the first load even an installed locale has no name.
    EXPECT_EQ(catalogue.displayName(QStringLiteral("de_DE")), MText::sysUnknown());

    catalogue.reloadModels();
    EXPECT_EQ(catalogue.remoteState, ModelAppleViewModel::RemoteState::fetching);
    ASSERT_TRUE(QTest::qWaitFor([&] { return catalogue.remoteState == ModelAppleViewModel::RemoteState::finished; }));

    EXPECT_EQ(catalogue.localModels, (QStringList{"de_DE", "ja_JP", "zh_CN"}));
    // en_US has no folder under the root and is offered all the same, so this list is more than
    // what is installed.
    EXPECT_EQ(catalogue.availableModels, (QStringList{"de_DE", "en_US", "ja_JP", "zh_CN"}));
    EXPECT_EQ(catalogue.cjkLocalModels(), (QStringList{"ja_JP", "zh_CN"}));
    // In the interface language: English in the tests.
    EXPECT_EQ(catalogue.displayName(QStringLiteral("de_DE")), QStringLiteral("German"));
    EXPECT_EQ(catalogue.displayName(QStringLiteral("en_US")), QStringLiteral("English"));
    EXPECT_EQ(catalogue.displayName(QStringLiteral("fr_FR")), MText::sysUnknown());
    // A menu names the region too, in the interface language.
    const struct {
        MLang interface;
        const char* locale;
        QString shown;
    } named[] = {
        {MLang::english, "en_US", "English (United States)"},
        {MLang::english, "zh_CN", "Chinese (China)"},
        {MLang::german, "en_US", "Englisch (Vereinigte Staaten)"},
        {MLang::german, "de-de", "Deutsch (Deutschland)"},
        {MLang::french, "ja_JP", "Japonais (Japon)"},
        {MLang::japan, "en_US", "英語 (アメリカ合衆国)"},
        {MLang::german, "fr_FR", MText::sysUnknown()},
    };
    for (const auto& c : named) {
        // The language changes under a catalogue that is already loaded, so menuName has to build
        // the name when it is called. A name kept from the load would stay English in the German,
        // French and Japanese rows.
        InterfaceLanguage::install(c.interface, {});
        EXPECT_EQ(catalogue.menuName(QString::fromLatin1(c.locale)), c.shown) << c.locale;
    }
    // The table leaves German installed, and the download test compares English sentences.
    InterfaceLanguage::install(MLang::english, {});

    const auto model = catalogue.models().model(QStringLiteral("de_DE"));
    ASSERT_TRUE(model);
    // The root is a random temporary path, so only the end can be compared.
    EXPECT_TRUE(model->acousticModel.endsWith(QStringLiteral("de-de/acoustic")));
    EXPECT_TRUE(model->languageModel.endsWith(QStringLiteral("words.lm.bin")));
}

TEST_F(ModelAppleViewModelTest, DownloadAnswersWhatToInstall) {
    ModelAppleViewModel catalogue(PocketsphinxModels({m_root.path()}));
    catalogue.fetchModels();
    struct Case {
        QString identifier;
        QString answer;
    };
    // en-US and en_US must give the same answer, with the identifier spelled en_US in both.
    const QList<Case> cases{
        {QStringLiteral("en_US"), QStringLiteral("No model of the system recognizer is installed for English (en_US). "
                                                 "Install the Debian package pocketsphinx-en-us to add it.")},
        {QStringLiteral("en-US"), QStringLiteral("No model of the system recognizer is installed for English (en_US). "
                                                 "Install the Debian package pocketsphinx-en-us to add it.")},
        {QStringLiteral("xx_YY"), Texts::textModelNotExist()},
    };
    for (const Case& c : cases) {
        try {
            catalogue.downloadModel(c.identifier);
            ADD_FAILURE() << "no answer for " << c.identifier.toStdString();
        } catch (const DomainError& error) {
            EXPECT_EQ(error.localizedDescription(), c.answer);
        }
    }
    catalogue.currentDownloadingModel = QStringLiteral("de_DE");
    EXPECT_THROW(catalogue.downloadModel(QStringLiteral("en_US")), DomainError);
    EXPECT_EQ(catalogue.localModels.size(), 3);
}

} // namespace
