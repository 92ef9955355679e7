// SPDX-License-Identifier: GPL-3.0-or-later
// The model catalogue page: the model table's columns and language cells, the
// online catalogue with its filters against a loopback server, the import
// button, and the engine tabs of the speech models pane.
#include "../ModelsFixture.h"

#include "models/ModelConfCloudViewModel.h"
#include "models/ModelConfViewModel.h"
#include "models/views/ModelCloudView.h"
#include "models/views/ModelConfView.h"
#include "models/views/ModelListingTabView.h"
#include "models/views/PrefXModelsView.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Models.h"
#include "settings/SettingsKeys_Transcription.h"
#include "support/LoopbackHttpServer.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTextDocumentFragment>
#include <QToolButton>

namespace {

// Upper limit for one query. The wait ends as soon as the signal arrives, so the full time is
// spent only when a query never ends.
constexpr int waitMs = 20'000;

// Builds a record without storing it; a test calls put when it needs it in the database. The file
// name comes from the key, "ggml-base" giving "ggml-base.bin", and the state starts as not
// downloaded.
RModel model(const QString& key, ModelType type, ModelLang lang, const QString& langName = {}) {
    RModel m;
    m.modelKey = key;
    m.fileName = key + ".bin";
    m.type = type;
    m.lang = lang;
    m.langName = langName;
    m.state = QNModelState::notDownload;
    return m;
}

// Joins the real view models to a loopback server and a recording port. SetUp points the catalogue
// address at that server, tests install a reply with serveCatalogue or setRoute, and ended runs a
// query to completion so that the result can be read from the cloud view model or a page.
class ModelPagesTest : public ModelsTest {
protected:
    void SetUp() override {
        // Has to come first: it clears the settings and opens the store, so an address written
        // before it would be lost.
        ModelsTest::SetUp();
        ASSERT_TRUE(server.listen());
        SettingsStore::write(SettingsKey::model_cloud_catalogue_url, server.baseUrl().toString() + "/catalogue.json");
        ObjectStore::write([](WriteTxn& t) {
            for (const char* code : {"auto", "de", "zh"}) {
                RLang lang;
                lang.code = code;
                // Gives each language a readable description made from its code, "de" becoming
                // "DE".
                lang.desc = QString(code).toUpper();
                lang.whisper = true;
                t.put(lang);
            }
        });
        ModelCatalogueServices services;
        services.modelsFolder = modelsFolder();
        services.network = &network;
        services.port = &port;
        // list is made before cloud, which is built on a reference to it. Both use the network and
        // port members, which therefore must outlive them.
        list = std::make_unique<ModelConfViewModel>(services);
        cloud = std::make_unique<ModelConfCloudViewModel>(network, *list);
    }
    void serveCatalogue() {
        // Three entries of size class 2 and one of class 1, with two Chinese, one Cantonese and
        // one German among them, so each filter gives a different result. Only de-small has a
        // second address.
        server.setRoute("/catalogue.json", LoopbackHttpServer::json(R"([
            {"modelKey": "zh-small", "langCode": "zh", "mSize": 2, "url": "https://x/zh.bin"},
            {"modelKey": "yue-small", "langCode": "cantonese", "mSize": 2, "url": "https://x/yue.bin"},
            {"modelKey": "de-small", "langCode": "de", "mSize": 2, "url": "https://x/de.bin", "url1": "https://y/de.bin"},
            {"modelKey": "zh-base", "langCode": "zh", "mSize": 1, "url": "https://x/zhb.bin"}
        ])"));
    }
    // Runs one query to its end.
    bool ended(const std::function<void()>& start) {
        // The spy is connected before the query starts, because a query may end within start
        // itself. In that case the signal is already recorded, and waiting for another one would
        // only run into the time limit.
        QSignalSpy spy(cloud.get(), &ModelConfCloudViewModel::queryEnded);
        start();
        return !spy.isEmpty() || spy.wait(waitMs);
    }
    QStringList listedKeys() const {
        QStringList keys;
        // Keeps the order of the results, so the tests compare sequence as well as content.
        for (const UKRModel& e : cloud->models)
            keys << e.modelKey;
        return keys;
    }

    // Members are destroyed from the bottom up: cloud, then list, and only then the port, the
    // network and the server they use. Keep the two view models last.
    LoopbackHttpServer server;
    QNetworkAccessManager network;
    RecordingCataloguePort port;
    std::unique_ptr<ModelConfViewModel> list;
    std::unique_ptr<ModelConfCloudViewModel> cloud;
};

TEST_F(ModelPagesTest, TheTableHasTheSameFourColumnsWhateverTheGpuSetting) {
    // The record must be stored before loadModels, which fills the list that the page then shows.
    put(model("ggml-base", ModelType::sys, ModelLang::multiLang));
    list->loadModels();
    const QStringList expected{Texts::textModel(), Texts::textLanguage(), Texts::textSize(), Texts::textState()};
    // Each value is stored before a new page is built, so the page meets it from the start;
    // reading it back at the end shows that the page did not change it.
    for (bool gpu : {true, false}) {
        SCOPED_TRACE(gpu);
        SettingsStore::write(SettingsKey::is_use_gpu, gpu);
        ModelConfView page(*list, *cloud, {});
        auto* table = qobject_cast<ModelListingTabView*>(page.list());
        ASSERT_TRUE(table);
        QStringList titles;
        for (int c = 0; c < table->table()->columnCount(); ++c)
            titles << table->table()->horizontalHeaderItem(c)->text();
        EXPECT_EQ(titles, expected);
        // whisper.cpp runs on the processor: no GPU switch, and the setting stays as stored.
        EXPECT_EQ(page.trailingControl(), nullptr);
        EXPECT_EQ(SettingsStore::read(SettingsKey::is_use_gpu), gpu);
    }
}

TEST_F(ModelPagesTest, TheLanguageCellFollowsLanguageTypeAndCategory) {
    using K = ModelLanguageCell::Kind;
    using C = WhisperCPPModelCategory;
    // In the local category, types local and cloud with a custom language name give a field, but a
    // known language such as English wins over the name "Mine". Models "f" and "g" differ only in
    // category, and the standard one shows nothing.
    const struct {
        RModel model;
        C category;
        ModelLanguageCell cell;
    } cases[] = {
        {model("a", ModelType::sys, ModelLang::multiLang), C::standard, {K::text, Texts::textMulti()}},
        {model("b", ModelType::local, ModelLang::en, "Mine"), C::local, {K::text, Texts::textEnglish()}},
        {model("c", ModelType::sys, ModelLang::zhTW), C::standard, {K::text, "Chinese Traditional"}},
        {model("d", ModelType::tuned, ModelLang::de), C::standard, {K::text, "German"}},
        {model("e", ModelType::local, ModelLang::local, "Swiss"), C::local, {K::field, "Swiss"}},
        {model("f", ModelType::cloud, ModelLang::de, "Bavarian"), C::local, {K::field, "Bavarian"}},
        {model("g", ModelType::cloud, ModelLang::de, "Bavarian"), C::standard, {K::none, {}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model.modelKey.toStdString());
        EXPECT_EQ(modelLanguageCell(c.model, c.category), c.cell);
    }
}

TEST_F(ModelPagesTest, TheNameColumnNamesEachKindOfModel) {
    // A system model without a text of its own shows the lookup key. For a local one the last part
    // of the key is dropped and the rest joined, so "my_fine_ab12" gives "my" + "fine" = "myfine",
    // and "single" leaves nothing. A cloud model keeps its whole key.
    const struct {
        RModel model;
        QString name, desc;
    } cases[] = {
        {model("no-such-model", ModelType::sys, ModelLang::en), "textMName_no-such-model", "textMDesc_no-such-model"},
        {model("my_fine_ab12", ModelType::local, ModelLang::local), "myfine", ""},
        {model("single", ModelType::local, ModelLang::local), "", ""},
        {model("some_cloud_model", ModelType::cloud, ModelLang::de), "some_cloud_model", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model.modelKey.toStdString());
        EXPECT_EQ(ModelDescColumnView::nameText(c.model), c.name);
        EXPECT_EQ(ModelDescColumnView::descText(c.model), c.desc);
    }
    // The downloaded mark follows the record.
    put(model("mark", ModelType::sys, ModelLang::en));
    // The cell gets only the key, so it has to read the record itself and follow its later
    // changes.
    ModelDescColumnView cell("mark");
    // isHidden is used because the cell is never shown: isVisible would be false for every child,
    // whatever the record says.
    EXPECT_TRUE(cell.downloadedMark()->isHidden());
    ObjectStore::write([](WriteTxn& t) {
        t.modify<RModel>(QStringLiteral("mark"), [](RModel& m) { m.state = QNModelState::downloaded; });
    });
    // The change is delivered through the event loop, so the mark can only be checked after this.
    QCoreApplication::processEvents();
    EXPECT_FALSE(cell.downloadedMark()->isHidden());
}

TEST_F(ModelPagesTest, ADownloadedModelOffersItsTestAndAskedDeletion) {
    RModel m = model("ggml-base", ModelType::sys, ModelLang::multiLang);
    m.state = QNModelState::downloaded;
    // Downloaded and under test at the same time, which is the starting point where the indicator
    // replaces the button.
    m.isTesting = true;
    put(m);
    list->loadModels();
    ModelListingTabView listing(*list);
    ASSERT_EQ(listing.keys(), QStringList{"ggml-base"});
    // Column 3 is the state column, after model, language and size. The pointer is used again
    // after the record changes, so the cell must be updated in place and not rebuilt.
    auto* controls = listing.table()->cellWidget(0, 3)->findChild<ModelDownedControlView*>();
    ASSERT_TRUE(controls);
    // While a test runs its indicator stands in for the button; deletion stays offered.
    EXPECT_TRUE(controls->testButton()->isHidden());
    EXPECT_FALSE(controls->testingIndicator()->isHidden());
    EXPECT_FALSE(controls->deleteButton()->isHidden());
    ObjectStore::write([](WriteTxn& t) {
        t.modify<RModel>(QStringLiteral("ggml-base"), [](RModel& stored) { stored.isTesting = false; });
    });
    QCoreApplication::processEvents();
    EXPECT_FALSE(controls->testButton()->isHidden());
    EXPECT_TRUE(controls->testingIndicator()->isHidden());

    // Deleting asks first; a refusal keeps the model listed.
    port.answerDelete = false;
    controls->deleteButton()->click();
    QCoreApplication::processEvents();
    // One question and an unchanged list together show that the click did reach the deletion and
    // that the refusal stopped it.
    EXPECT_EQ(port.deleteQuestions.size(), 1);
    EXPECT_EQ(listing.keys(), QStringList{"ggml-base"});
}

TEST_F(ModelPagesTest, TheFiltersNarrowTheCatalogueAndPlusOpensTheLanguages) {
    serveCatalogue();
    QStringList opened;
    // The callback receives the name of the preferences pane to open; here it is only noted.
    ModelCloudFilterOptionsView filters(*cloud, [&](const QString& pane) { opened << pane; });
    // "auto" offers no entry; the languages, then "+".
    EXPECT_EQ(filters.languagePicker()->findData(QStringLiteral("auto")), -1);
    EXPECT_GE(filters.languagePicker()->findData(QStringLiteral("de")), 0);
    EXPECT_GE(filters.languagePicker()->findData(QStringLiteral("+")), 0);

    // Size class 2 drops zh-base, the only entry of class 1, and leaves the other three in
    // catalogue order.
    ASSERT_TRUE(ended([&] { filters.chooseSize(2); }));
    EXPECT_EQ(listedKeys(), QStringList({"zh-small", "yue-small", "de-small"}));
    // Chinese widens to Cantonese and keeps the size class.
    ASSERT_TRUE(ended([&] { filters.chooseLanguage("zh"); }));
    EXPECT_EQ(listedKeys(), QStringList({"zh-small", "yue-small"}));
    EXPECT_EQ(filters.languagePicker()->currentData().toString(), "zh");

    // "+" is no language: the previous one stays, the language pane opens, nothing is asked.
    server.clearRequests();
    // Called without ended, since no query may start here and waiting for its end would use up the
    // whole time limit.
    filters.chooseLanguage("+");
    EXPECT_EQ(cloud->cloudSelectedLang, "zh");
    EXPECT_EQ(filters.languagePicker()->currentData().toString(), "zh");
    EXPECT_EQ(opened, QStringList{"prefLangs"});
    EXPECT_EQ(cloud->state, CloudModelState::idle);
    // A request that was only queued would go out now, so the empty request list afterwards means
    // that none was made.
    QCoreApplication::processEvents();
    EXPECT_TRUE(server.requests().isEmpty());

    // The blank entries remove their filter.
    ASSERT_TRUE(ended([&] { filters.chooseSize(-1); }));
    // Only the size filter is gone. Chinese is still chosen, so zh-base joins the two small ones
    // while de-small stays out.
    EXPECT_EQ(listedKeys(), QStringList({"zh-small", "yue-small", "zh-base"}));
    ASSERT_TRUE(ended([&] { filters.chooseLanguage(""); }));
    EXPECT_EQ(listedKeys().size(), 4);
}

TEST_F(ModelPagesTest, AReopenedListQueriesTheFiltersItShows) {
    serveCatalogue();
    // The filters are set in the view model before any page exists, as if an earlier page had left
    // them there. The new page has to take them over instead of starting blank.
    cloud->cloudFilterSize = 2;
    cloud->cloudSelectedLang = "de";
    cloud->cloudLastSelectedLang = "de";
    ModelConfView::Pages pages;
    // Chosen before the page is built, so it opens with the online list and its filters as the
    // trailing control.
    list->setSelectedCPPCategory(WhisperCPPModelCategory::cloud);
    ModelConfView page(*list, *cloud, pages);
    auto* filters = qobject_cast<ModelCloudFilterOptionsView*>(page.trailingControl());
    ASSERT_TRUE(filters);
    EXPECT_EQ(filters->languagePicker()->currentData().toString(), "de");
    EXPECT_EQ(filters->sizePicker()->currentData().toLongLong(), 2);
    // Showing the page is what starts the query, so it is passed to ended as the action to wait
    // for. German and size class 2 together leave only de-small.
    ASSERT_TRUE(ended([&] { page.show(); }));
    EXPECT_EQ(listedKeys(), QStringList{"de-small"});
    auto* view = qobject_cast<ModelCloudView*>(page.list());
    ASSERT_TRUE(view);
    EXPECT_EQ(view->table()->rowCount(), 1);
    EXPECT_EQ(view->statusBar()->text(), QStringLiteral("1 model"));
}

TEST_F(ModelPagesTest, ABadCatalogueSaysWhyAndKeepsTheRows) {
    serveCatalogue();
    ModelCloudView view(*list, *cloud);
    // Size -1 and an empty language mean no filter, so all four entries arrive and give the rows
    // that the failures below must not remove.
    ASSERT_TRUE(ended([&] { cloud->startModelTask(-1, ""); }));
    ASSERT_EQ(view.table()->rowCount(), 4);
    // The entry with a second address offers both buttons, the others only "A".
    int buttonsB = 0;
    // Each visible button labelled "B" in the last column adds one. Only de-small has a second
    // address, so the sum over the four rows must be 1.
    for (int row = 0; row < 4; ++row)
        for (auto* b : view.table()->cellWidget(row, 3)->findChildren<QPushButton*>())
            buttonsB += b->text() == "B" && !b->isHidden();
    EXPECT_EQ(buttonsB, 1);

    // Three different failures: an error status, JSON that breaks off inside an object, and a
    // successful answer that is not JSON at all. The last shows that the status alone does not
    // decide.
    const struct {
        const char* name;
        LoopbackHttpServer::Reply reply;
    } bad[] = {
        {"missing", {404, {}, "no such file"}},
        {"broken", {200, {{"Content-Type", "application/json"}}, "[{\"modelKey\": "}},
        {"not json", {200, {}, "<html>down for maintenance</html>"}},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.name);
        server.setRoute("/catalogue.json", c.reply);
        port.errors.clear();
        // A failed query must signal its end too, otherwise this would time out.
        ASSERT_TRUE(ended([&] { cloud->startModelTask(-1, ""); }));
        EXPECT_EQ(port.errors.size(), 1);
        // The four rows of the last good answer stay, so a failure does not cost the user the list
        // already on screen.
        EXPECT_EQ(view.table()->rowCount(), 4);
        EXPECT_EQ(view.statusBar()->text(), MText::sysLoading() + " " + MText::sysModels());
    }
    // An empty catalogue is a list of nothing, not a failure.
    server.setRoute("/catalogue.json", LoopbackHttpServer::json("[]"));
    port.errors.clear();
    ASSERT_TRUE(ended([&] { cloud->startModelTask(-1, ""); }));
    EXPECT_TRUE(port.errors.isEmpty());
    // A valid empty answer does replace the rows, in contrast to the failures above, and raises no
    // error.
    EXPECT_EQ(view.table()->rowCount(), 0);
    EXPECT_EQ(view.statusBar()->text(), QStringLiteral("0 models"));
}

TEST_F(ModelPagesTest, ImportingAFileThatIsNoModelSaysSoAndAddsNothing) {
    // Set before the page is built, so that its trailing control is the import button.
    list->setSelectedCPPCategory(WhisperCPPModelCategory::local);
    ModelConfView page(*list, *cloud, {});
    auto* add = qobject_cast<QPushButton*>(page.trailingControl());
    ASSERT_TRUE(add);
    EXPECT_EQ(add->text(), MText::sysAdd() + " (.bin)");
    // The ending is the right one and only the content is wrong, so the file cannot be turned away
    // by its name.
    ASSERT_TRUE(writeBytes(scratch("notes.bin"), "these are meeting notes, not a model"));
    // The port returns this path where a file dialog would otherwise ask.
    port.chosenFile = scratch("notes.bin");
    add->click();
    // Fatal, because the next line reads the first error and needs the list not to be empty.
    ASSERT_EQ(port.errors.size(), 1);
    EXPECT_TRUE(port.errors.first().startsWith("notes.bin: ")) << port.errors.first().toStdString();
    EXPECT_TRUE(list->filteredModels().isEmpty());
    // The text file lies beside the models folder, not in it, so any file found here would be a
    // copy left behind by the failed import.
    EXPECT_EQ(QDir(modelsFolder()).entryList(QDir::Files), QStringList());
}

TEST_F(ModelPagesTest, TheCategoryPickerSwapsControlHintAndListTogether) {
    // The first category shows the online list, which may query the catalogue, so the server needs
    // an answer ready.
    serveCatalogue();
    ModelConfView page(*list, *cloud, {});
    // Neighbouring cases differ in category, so each click is a real change. The control or the
    // list has to be swapped each time: local and standard share the list class but not the
    // control.
    const struct {
        WhisperCPPModelCategory category;
        const char* trailing; // class name; null for none
        const char* list;
    } cases[] = {
        {WhisperCPPModelCategory::cloud, "ModelCloudFilterOptionsView", "ModelCloudView"},
        {WhisperCPPModelCategory::local, "QPushButton", "ModelListingTabView"},
        {WhisperCPPModelCategory::standard, nullptr, "ModelListingTabView"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        page.categoryButton(c.category)->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(list->selectedCPPCategory, c.category);
        // The button is asked for again after the click, in case the page has built a new one.
        ASSERT_TRUE(page.categoryButton(c.category));
        EXPECT_TRUE(page.categoryButton(c.category)->isChecked());
        if (c.trailing) {
            ASSERT_TRUE(page.trailingControl());
            // The class name comes from the object itself, so the test sees which control is
            // really in place, not just that there is one.
            EXPECT_STREQ(page.trailingControl()->metaObject()->className(), c.trailing);
        } else {
            EXPECT_EQ(page.trailingControl(), nullptr);
        }
        EXPECT_STREQ(page.list()->metaObject()->className(), c.list);
        // The label's text may hold markup, so it is reduced to plain text before it is compared
        // with the hint of the category.
        EXPECT_EQ(QTextDocumentFragment::fromHtml(page.hint()->text()).toPlainText(),
                  ModelConfView::hintText(c.category));
    }
}

TEST_F(ModelPagesTest, ThePaneShowsThePageOfTheChosenTab) {
    // Each page comes from a function that builds it on demand. Simple labels take their place
    // here, and their text tells which function was called.
    ModelConfView::Pages pages;
    pages.whisperKit = [](QWidget* parent) { return new QLabel("variants", parent); };
    pages.fluidAudio = [](QWidget* parent) { return new QLabel("toolkit", parent); };
    pages.apple = [](QWidget* parent) { return new QLabel("recognizer", parent); };
    PrefXModelsView pane(*list, *cloud, pages);
    // whisper.cpp needs no function in pages, as the pane builds that page itself. The last tab
    // name is unknown and must lead to no page.
    const struct {
        QString tab;
        const char* page; // empty: the whisper.cpp page; null: nothing
    } cases[] = {
        {ModelTab::apple, "recognizer"}, {ModelTab::fluidAudio, "toolkit"}, {ModelTab::whisperKit, "variants"},
        {ModelTab::whisperCPP, ""},      {"tabSomethingElse", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab.toStdString());
        // The tab is set in the shared view model and not by a click. The page is read right
        // after, so the pane has to follow within the call.
        list->setSelectedTab(c.tab);
        QWidget* page = pane.configuration()->page();
        if (!c.page) {
            EXPECT_EQ(page, nullptr);
            // With an unknown tab no button may stay checked, or the pane would still point to the
            // tab chosen before.
            for (const auto& [tab, label] : PrefXModelsView::tabs())
                EXPECT_FALSE(pane.tabButton(tab)->isChecked());
            continue;
        }
        ASSERT_TRUE(page);
        EXPECT_TRUE(pane.tabButton(c.tab)->isChecked());
        // The cast tells the cases apart: a label must carry the text of its own function, and any
        // other widget is accepted only where the whisper.cpp page is expected.
        if (auto* label = qobject_cast<QLabel*>(page))
            EXPECT_EQ(label->text(), c.page);
        else
            EXPECT_TRUE(QString(c.page).isEmpty());
    }
    // A click on a tab chooses it in the shared view model.
    pane.tabButton(ModelTab::apple)->click();
    // The opposite direction to the loop above: there the view model moved the pane, here the pane
    // must move the view model.
    EXPECT_EQ(list->selectedTab, ModelTab::apple);
}

} // namespace
