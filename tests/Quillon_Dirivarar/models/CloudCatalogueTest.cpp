// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModelsFixture.h"

#include "models/ModelConfCloudViewModel.h"
#include "models/ModelConfViewModel.h"
#include "models/ModelDBHelper.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Models.h"
#include "support/LoopbackHttpServer.h"
#include "support/TinyWhisperModel.h"
#include "texts/Texts.h"

#include <QCryptographicHash>
#include <QNetworkAccessManager>
#include <QSignalSpy>

namespace {

// Follows online models from a catalogue query to a stored, checked file. The first tests take the
// query and the JSON reader alone; the fixture tests then run the cloud view model against a
// loopback server whose address is written to the settings. Queries and downloads end with a
// signal, while events, infos and errors land in the recording port. The outcome is read back from
// the object store and the models folder. This limit, 20 seconds, bounds each wait for such a
// signal.
constexpr int waitMs = 20'000;

// A size of -1 means no size filter, while 0 is a real value and gives "mSize == 0". A language
// may stand for several codes: "zh" becomes four and is tested with IN, "yue" becomes the single
// "cantonese" and is tested with ==. The list is split at commas, trimmed and stripped of blanks,
// so " de , ,fr " leaves de and fr, and "," leaves no filter.
TEST(CloudModelQueryTest, LanguageChoicesBecomeValueFilters) {
    const struct {
        qint64 size;
        const char* lang;
        const char* predicate;
    } cases[] = {
        {-1, "", "TRUEPREDICATE"},
        {2, "zh", "mSize == 2 AND langCode IN {'zh', 'cantonese', 'taiwanese', 'zhTW'}"},
        {-1, "yue", "langCode == 'cantonese'"},
        {0, "ja", "mSize == 0 AND langCode IN {'ja', 'jp'}"},
        {-1, " de , ,fr ", "langCode IN {'de', 'fr'}"},
        {-1, ",", "TRUEPREDICATE"},
        {-1, "x' OR 1==1 OR langCode == 'y", "langCode == 'x' OR 1==1 OR langCode == 'y'"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CloudModelQuery::make(c.size, QString::fromLatin1(c.lang)).predicateText(),
                  QString::fromLatin1(c.predicate))
            << c.lang;

    // This record carries "zhTW", so it matches "zh" only because the query expands that choice to
    // its related codes.
    UKRModel zh;
    zh.langCode = "zhTW";
    zh.mSize = 2;
    EXPECT_TRUE(CloudModelQuery::make(2, "zh").matches(zh));
    EXPECT_FALSE(CloudModelQuery::make(1, "zh").matches(zh));
    EXPECT_FALSE(CloudModelQuery::make(-1, "de").matches(zh));
    // A language text is compared as a value: quotes in it match nothing.
    EXPECT_FALSE(CloudModelQuery::make(-1, "x' OR 1==1 OR langCode == 'y").matches(zh));
    EXPECT_TRUE(CloudModelQuery::make(-1, ",").matches(zh));
}

// A bad field falls back to a default and keeps its entry, whereas an unusable key or a non-object
// element drops the whole entry.
TEST(CloudModelQueryTest, EntriesAreReadFieldByFieldAndUnsafeKeysLeftOut) {
    const QByteArray json = R"([
        {"modelKey": "ggml-de-small", "url": "https://x/de.gguf", "url1": "https://y/de.gguf",
         "fileSize": "300 MB", "desc": "German", "langName": "German small", "langCode": "de", "mSize": 2,
         "sha256": "AB00000000000000000000000000000000000000000000000000000000000000"},
        {"modelKey": "no-url", "mSize": "big", "langCode": 7},
        {"modelKey": "../../evil", "url": "https://x/evil.bin"},
        {"modelKey": "", "url": "https://x/empty.bin"},
        "not an object"
    ])";
    const QList<UKRModel> entries = parseCloudCatalogue(json);
    // Of five elements two remain: the key with path parts, the empty key and the bare string are
    // dropped.
    ASSERT_EQ(entries.size(), 2);
    // The file name is built from the key plus the ending of the url; without a url the ending is
    // ".bin", as the second entry shows.
    EXPECT_EQ(entries[0].fileName, "ggml-de-small.gguf");
    EXPECT_EQ(entries[0].mSize, 2);
    EXPECT_EQ(entries[0].url1, "https://y/de.gguf");
    // The checksum is lowercased on reading, here "AB" to "ab", so it can be compared with a
    // lowercase hex digest.
    EXPECT_EQ(entries[0].sha256, std::optional<QString>("ab" + QString(62, '0')));
    EXPECT_EQ(entries[1].fileName, "no-url.bin");
    // Values of the wrong type read as defaults: the text "big" gives size 0 and the number 7
    // gives an empty language.
    EXPECT_EQ(entries[1].mSize, 0);
    EXPECT_TRUE(entries[1].langCode.isEmpty());
    // Valid JSON that is not an array yields an empty list, while text that is not JSON at all
    // throws.
    EXPECT_EQ(parseCloudCatalogue(R"({"models": []})").size(), 0);
    EXPECT_THROW(parseCloudCatalogue("<html>"), DomainError);

    UKRModel label;
    label.langCode = "multi";
    EXPECT_EQ(cloudModelLanguageText(label), Texts::textStandard() + " " + Texts::textMultiLanguage());
    label.langCode = "de";
    EXPECT_EQ(cloudModelLanguageText(label), Texts::textFineTuned() + " German");
    label.langCode = "xx";
    // An unknown language code gives no label at all rather than the raw code.
    EXPECT_FALSE(cloudModelLanguageText(label).has_value());
}

// Connects a cloud view model to a model list, with the loopback server as its only source. Both
// view models are built in the set-up because they need the services and the catalogue address to
// be in place first.
class CloudCatalogueTest : public ModelsTest {
protected:
    void SetUp() override {
        ModelsTest::SetUp();
        // The built-in models must exist before the list is made; a later test relies on
        // "ggml-base" being one of them.
        ModelDBHelper::seedSpeechModelCatalogue();
        ASSERT_TRUE(server.listen());
        SettingsStore::write(SettingsKey::model_cloud_catalogue_url, server.baseUrl().toString() + "/catalogue.json");
        ModelCatalogueServices services;
        services.modelsFolder = modelsFolder();
        services.network = &network;
        services.port = &port;
        list = std::make_unique<ModelConfViewModel>(services);
        cloud = std::make_unique<ModelConfCloudViewModel>(network, *list);
    }
    // Builds a minimal entry without a checksum. The file name ends in ".bin" whatever the path
    // says, so GGUF tests must set their own.
    UKRModel entry(const QString& key, const QString& path) const {
        UKRModel e;
        e.modelKey = key;
        e.url = server.baseUrl().toString() + path;
        e.fileName = key + ".bin";
        return e;
    }
    // True means the download ended, not that it succeeded: refused files also emit the signal.
    // Callers must check the store, the folder or the port for the outcome.
    bool downloadAndWait(const UKRModel& e) {
        // The spy has to exist before the download starts, and its count is looked at before
        // waiting, because a signal sent during the call would otherwise be missed and the wait
        // would run to its limit.
        QSignalSpy ended(cloud.get(), &ModelConfCloudViewModel::downloadEnded);
        cloud->downloadModel(e, e.url, false);
        return !ended.isEmpty() || ended.wait(waitMs);
    }

    // Members are destroyed in reverse order, so the view models below go first, while the
    // network, port and list they were given are still alive.
    LoopbackHttpServer server;
    QNetworkAccessManager network;
    RecordingCataloguePort port;
    std::unique_ptr<ModelConfViewModel> list;
    std::unique_ptr<ModelConfCloudViewModel> cloud;
};

TEST_F(CloudCatalogueTest, AQueryFetchesTheListAndFiltersItHere) {
    server.setRoute("/catalogue.json", LoopbackHttpServer::json(R"([
        {"modelKey": "a", "langCode": "zh", "mSize": 2},
        {"modelKey": "b", "langCode": "cantonese", "mSize": 2},
        {"modelKey": "c", "langCode": "de", "mSize": 2},
        {"modelKey": "d", "langCode": "zh", "mSize": 1}
    ])"));
    QSignalSpy ended(cloud.get(), &ModelConfCloudViewModel::queryEnded);

    cloud->startModelTask(2, "zh");
    // The state changes within the call itself, before any reply can have been handled.
    EXPECT_EQ(cloud->state, CloudModelState::loading);
    ASSERT_TRUE(ended.wait(waitMs));

    EXPECT_EQ(cloud->state, CloudModelState::idle);
    // The server sends all four entries and the filter runs on this side: "c" fails on language,
    // "d" on size, which leaves "a" and "b".
    ASSERT_EQ(cloud->models.size(), 2);
    EXPECT_EQ(cloud->models[1].modelKey, "b");
    EXPECT_EQ(cloud->totalModels, "2");
    ASSERT_EQ(port.events.size(), 1);
    // The reported language is the expanded list of codes, not the "zh" that was asked for.
    EXPECT_EQ(port.events.first().second.value("MQueryLang"), "zh,cantonese,taiwanese,zhTW");

    // A failed query keeps the last list and says why.
    server.setRoute("/catalogue.json", LoopbackHttpServer::Reply{500, {}, "down"});
    cloud->startModelTask(-1, "");
    // The spy already holds the first query's signal, so this must wait for a new one instead of
    // checking whether it is empty.
    ASSERT_TRUE(ended.wait(waitMs));
    EXPECT_EQ(cloud->models.size(), 2);
    EXPECT_TRUE(port.errors.last().contains("500"));
}

TEST_F(CloudCatalogueTest, ADownloadedEntryBecomesACloudModel) {
    // The file must be large enough to pass the size check, which turns away the 4000-byte file in
    // a later test.
    ASSERT_TRUE(TinyWhisperModel::writeAtLeast(scratch("served.bin"), 1'200'000));
    const QByteArray served = readBytes(scratch("served.bin"));
    ASSERT_GE(served.size(), 1'200'000);
    server.setRoute("/files/de.bin", LoopbackHttpServer::Reply{200, {}, served});
    UKRModel e = entry("ggml-de", "/files/de.bin");
    // The checksum is taken from the bytes actually served, so this download passes the
    // comparison.
    e.sha256 = QString::fromLatin1(QCryptographicHash::hash(served, QCryptographicHash::Sha256).toHex());
    // A cloud record with the same key is already stored. It must be replaced by the download,
    // unlike a built-in model, which blocks it.
    RModel earlier;
    earlier.modelKey = "ggml-de";
    earlier.type = ModelType::cloud;
    earlier.fileName = "ggml-de.bin";
    put(earlier);

    ASSERT_TRUE(downloadAndWait(e));

    const RModel m = stored("ggml-de");
    EXPECT_EQ(m.type, ModelType::cloud);
    EXPECT_EQ(m.state, QNModelState::downloaded);
    EXPECT_EQ(m.mOrder, 100);
    EXPECT_EQ(m.fileName, "ggml-de.bin");
    EXPECT_EQ(m.lang, ModelLang::local);
    EXPECT_EQ(readBytes(inModels("ggml-de.bin")), served);
    // The list view model has to know the new model too, not just the store.
    EXPECT_TRUE(list->model("ggml-de").has_value());
    // No download counts as current once it has ended.
    EXPECT_FALSE(cloud->currentModel.has_value());
    EXPECT_EQ(port.events.last().first, "Cloud Model Downloaded");
}

// A GGUF entry is checked by its own kind, although the fetched file waits
// under a temporary name until the check has passed.
TEST_F(CloudCatalogueTest, AGgufEntryIsCheckedAsGguf) {
    // The four letters at the start are what mark the file as GGUF; the rest is filler to reach
    // the needed size. The fake file below has the filler alone, so it fails on its start and not
    // on its length.
    const QByteArray gguf = QByteArray("GGUF") + QByteArray(1'200'000, '\1');
    server.setRoute("/files/de.gguf", LoopbackHttpServer::Reply{200, {}, gguf});
    server.setRoute("/files/fake.gguf", LoopbackHttpServer::Reply{200, {}, QByteArray(1'200'000, '\1')});
    UKRModel e = entry("ggml-de-gguf", "/files/de.gguf");
    e.fileName = "ggml-de-gguf.gguf";
    ASSERT_TRUE(downloadAndWait(e));
    EXPECT_EQ(stored("ggml-de-gguf").state, QNModelState::downloaded);
    EXPECT_EQ(readBytes(inModels("ggml-de-gguf.gguf")), gguf);

    UKRModel fake = entry("fake-gguf", "/files/fake.gguf");
    fake.fileName = "fake-gguf.gguf";
    ASSERT_TRUE(downloadAndWait(fake));
    EXPECT_FALSE(QFile::exists(inModels("fake-gguf.gguf")));
    EXPECT_TRUE(port.errors.last().contains("not a GGUF model file")) << port.errors.last().toStdString();
}

TEST_F(CloudCatalogueTest, BadEntriesAndBadFilesAreRefused) {
    server.setRoute("/files/small.bin", LoopbackHttpServer::Reply{200, {}, QByteArray(4000, 'x')});
    ASSERT_TRUE(TinyWhisperModel::writeAtLeast(scratch("served.bin"), 1'200'000));
    server.setRoute("/files/checked.bin", LoopbackHttpServer::Reply{200, {}, readBytes(scratch("served.bin"))});

    ASSERT_TRUE(downloadAndWait(entry("tiny-file", "/files/small.bin")));
    // A file that is too small is reported as an info, while the failed checks further down are
    // reported as errors.
    EXPECT_EQ(port.infos, QStringList({Texts::textDownloadedFileSizeIsErrorPl()}));
    EXPECT_FALSE(ObjectStore::object<RModel>("tiny-file").has_value());

    UKRModel wrong = entry("checked", "/files/checked.bin");
    // The length is right for a SHA-256 in hex, but the value is not that of the served file, so
    // the comparison itself has to fail.
    wrong.sha256 = QString(64, '0');
    ASSERT_TRUE(downloadAndWait(wrong));
    EXPECT_TRUE(port.errors.last().contains("checksum"));
    // A checksum failure closes with the hint to try another download server.
    EXPECT_TRUE(port.errors.last().endsWith(Texts::textTrySwitchModelDownloadServe()));
    EXPECT_FALSE(ObjectStore::object<RModel>("checked").has_value());
    EXPECT_FALSE(QFile::exists(inModels("checked.bin")));

    // An online entry never replaces a built-in model, and plain http goes nowhere but here.
    ASSERT_TRUE(writeBytes(inModels("ggml-base.bin"), "built-in"));
    // Both refusals below happen inside the call, before anything is fetched, so the error can be
    // read at once without waiting for a signal.
    cloud->downloadModel(entry("ggml-base", "/files/checked.bin"), server.baseUrl().toString() + "/files/checked.bin",
                         false);
    EXPECT_TRUE(port.errors.last().contains("built-in"));
    cloud->downloadModel(entry("far", "/x"), "http://example.invalid/far.bin", false);
    EXPECT_TRUE(port.errors.last().contains("only https"));
    // Neither the record nor the file of the built-in model has changed after the refusal.
    EXPECT_EQ(stored("ggml-base").type, ModelType::sys);
    EXPECT_EQ(readBytes(inModels("ggml-base.bin")), "built-in");
    EXPECT_FALSE(cloud->currentModel.has_value());
}

} // namespace
