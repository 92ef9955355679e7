// SPDX-License-Identifier: GPL-3.0-or-later
// Every operation of the client against the loopback server: the exact
// request each sends, and its reply or error decoded in the callback, the
// awaitable and the publisher form.
#include "llm/api/OpenAISurface.h"
#include "support/LoopbackHttpServer.h"
#include "support/OutsideRequestGuard.h"
#include "texts/Texts.h"
#include "velkkit/NetworkAccess.h"

#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

namespace openai_operations_test {

// Drives an OpenAI client through a table of operations and boils results and failures down to one
// line of text, so that calls with unlike result types can be compared in one loop. A row's Forms
// value is wrapped by forms() and run by runForms(), which starts one call form, spins the event
// loop until it ends, and then starts the next. The fixture owns the server and the network access
// its clients use; a test sets a route, makes its calls and then reads the recorded requests.
// Later tests leave the table for odd replies, key handling and streams. The Azure test swaps the
// network for a session that just records.
const QByteArray kErrorBody = R"({"error":{"message":"Incorrect API key provided","type":"invalid_request_error",)"
                              R"("param":null,"code":"invalid_api_key"}})";

// What a form ended with: a summary of the result, or "error <domain> <code>".
QString failureText(const OpenAIFailure& failure) {
    // The tests build their expected strings in this same format, so a change here has to be made
    // there too. An API error with code 0 reads "error <its domain> 0".
    return QStringLiteral("error %1 %2").arg(failure.domain()).arg(failure.code());
}

// One operation in its three forms, with how its result is summed up.
template <class R> struct Forms {
    // The three call forms take the client as an argument and hold their own query, so one Forms
    // value can be run against whichever client a test has made.
    std::function<void(OpenAI&, OpenAICompletion<R>)> callback;
    std::function<QFuture<R>(OpenAI&)> awaitable;
    std::function<std::shared_ptr<OpenAIPublisher<R>>(OpenAI&)> publisher; // none for speech
    // Shared by the three forms, so equal results give equal text whichever way they arrived.
    std::function<QString(const R&)> summary;
};

// The outcome of each form, in the order callback, awaitable, publisher.
template <class R> QStringList runForms(OpenAI& api, const Forms<R>& forms) {
    // The forms run one after another, not side by side, so the server records their requests in
    // this order. A form that does not end within 30 seconds fails the EXPECT but the rest still
    // run, and the list keeps its length because "none" or a failure text takes the place.
    QStringList outcomes;
    // A result tests true on success; otherwise its error() is turned into text. Success and
    // failure thus end up in the same kind of string and need no separate checks in the tests.
    const auto summed = [&forms](const OpenAIResult<R>& r) {
        return r ? forms.summary(r.value()) : failureText(r.error());
    };

    // The optional tells "not called yet" from a call whose summary is an empty string, which a
    // plain QString could not do.
    std::optional<QString> callback;
    forms.callback(api, [&](const OpenAIResult<R>& r) { callback = summed(r); });
    // qWaitFor runs the event loop while it polls, which is what lets the reply arrive on this
    // thread; a blocking wait would hold it up. The other waits in these tests work the same way.
    EXPECT_TRUE(QTest::qWaitFor([&] { return callback.has_value(); }, 30000));
    outcomes << callback.value_or(QStringLiteral("none"));

    QFuture<R> future = forms.awaitable(api);
    EXPECT_TRUE(QTest::qWaitFor([&] { return future.isFinished(); }, 30000));
    try {
        // result() rethrows a failure stored in the future, so the awaitable form reports errors
        // by exception where the callback form hands over a result object.
        outcomes << forms.summary(future.result());
    } catch (const OpenAIFailure& failure) {
        outcomes << failureText(failure);
    }

    // An empty function means the operation has no publisher form. The outcome list then has two
    // entries rather than three, which the first test allows for.
    if (forms.publisher) {
        std::optional<QString> value;
        // Two levels: the outer optional stays empty until the publisher completes, the inner one
        // holds the failure if it ended with one. Waiting on the outer level therefore ends on
        // success and on failure alike.
        std::optional<std::optional<OpenAIFailure>> end;
        auto publisher = forms.publisher(api);
        // The value and the completion come through separate handlers. The value is kept aside
        // until completion, and a failure at the end takes precedence over a value that came
        // before it.
        publisher->subscribe([&](const R& r) { value = forms.summary(r); },
                             [&](const std::optional<OpenAIFailure>& f) { end = f; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return end.has_value(); }, 30000));
        if (end && *end)
            outcomes << failureText(**end);
        else
            outcomes << value.value_or(QStringLiteral("none"));
    }
    return outcomes;
}

// A row of the table: where the request goes and what it carries, the reply,
// and what each form must end with.
struct OperationCase {
    // Labels the failure messages; the first test also compares it with "speech" to know how many
    // forms to expect, so renaming that row changes the count.
    const char* name;
    QByteArray method;
    // Used twice: as the route the server answers on and as the path the recorded request must
    // show.
    QString path;
    // The exact body; for multipart requests "{B}" stands for the boundary.
    QByteArray body;
    // Switches on the boundary handling: the "{B}" replacement, the check of the multipart content
    // type and the check that boundaries differ. Rows with false must carry application/json
    // instead.
    bool multipart;
    QByteArray reply;
    // Must match the text that the row's own summary function makes from the reply, in each of its
    // forms.
    QString summary;
    // Hides the result type of the operation, so that rows for completions, images and audio fit
    // in one vector.
    std::function<QStringList(OpenAI&)> run;
};

// Turns a typed Forms<R> into the untyped run function of a row. The Forms value is captured by
// copy, and with it the queries inside its lambdas, so the row stays usable after operationCases()
// has returned.
template <class R> std::function<QStringList(OpenAI&)> forms(Forms<R> f) {
    return [f](OpenAI& api) { return runForms(api, f); };
}

// Writes a file part in the exact bytes expected on the wire: delimiter, disposition with field
// and file name, content type, blank line, data, line end. The order of the two headers counts,
// because bodies are compared byte for byte. The row itself adds the closing "--{B}--".
QByteArray filePart(const char* name, const char* fileName, const char* type, const QByteArray& data) {
    return QByteArray("--{B}\r\nContent-Disposition: form-data; name=\"") + name + "\"; filename=\"" + fileName +
           "\"\r\nContent-Type: " + type + "\r\n\r\n" + data + "\r\n";
}

// A plain field has no content type line. For example part("n", "2") gives the delimiter line,
// then Content-Disposition: form-data; name="n", an empty line, and 2 with a line end.
QByteArray part(const char* name, const QByteArray& value) {
    return QByteArray("--{B}\r\nContent-Disposition: form-data; name=\"") + name + "\"\r\n\r\n" + value + "\r\n";
}

// One image with just an address and one with just data, so that a decoder which demanded either
// field would fail on this reply.
const QByteArray kImages = R"({"created":1700000000,"data":[{"url":"https://img/1"},{"b64_json":"QQ=="}]})";
// The length is given because the data holds a zero byte; without it the array would end there,
// after four bytes instead of seven. The zero and the bytes above 0x7F also show whether binary
// data passes through uploads and speech replies unchanged.
const QByteArray kAudio("ID3\x03\x00\xFF\xFB", 7);
// Contains both a CR LF pair and a lone LF, so a conversion of line endings in the upload would
// break the exact body comparison.
const QByteArray kPng("\x89PNG\r\n\x1A\n", 8);

QString imagesSummary(const ImagesResult& r) {
    QStringList out;
    for (const auto& image : r.data)
        out << image.url.value_or(QStringLiteral("-")) + QLatin1Char('/') +
                   image.b64_json.value_or(QStringLiteral("-"));
    return QString::number(r.created, 'f', 0) + QLatin1Char(' ') + out.join(QLatin1Char(','));
}

// Builds the queries first and then the rows, whose lambdas copy them. The table is made anew on
// each call, so the tests that use it share no state through it.
std::vector<OperationCase> operationCases() {
    testing::internal::CaptureStdout(); // the speech query's own lines are not asked for here
    // The speed is given as the number 1.5, while the expected body carries it as the string
    // "1.5".
    const AudioSpeechQuery speech(Model::tts_1_hd, QStringLiteral("Hallo Welt"),
                                  AudioSpeechQuery::AudioSpeechVoice::nova,
                                  AudioSpeechQuery::AudioSpeechResponseFormat::opus, 1.5);
    testing::internal::GetCapturedStdout();
    const CompletionsQuery completion(Model::textDavinci_003, QStringLiteral("Say hi"), 0.5, 8);
    const ImagesQuery image(QStringLiteral("a lighthouse"), Model::dall_e_3, ImageResponseFormat::url, 2);
    // The file is named photo.jpg but its part is expected as image/png: the content type does not
    // follow the file name. The clip.wav upload below, expected as audio/mpeg, makes the same
    // point for audio.
    const ImageEditsQuery edit(kPng, QStringLiteral("photo.jpg"), QByteArray("M"), QStringLiteral("mask.png"),
                               QStringLiteral("add a hat"), 1, QStringLiteral("256x256"));
    const ImageVariationsQuery variation(kPng, QStringLiteral("i.png"), 2);
    const EmbeddingsQuery embedding(Model::textEmbeddingAda, QStringLiteral("Hallo"));
    // The temperature 0.0 must appear in the JSON as 0.0, not as 0 and not left out. The
    // transcription below expects the same text in its form field.
    const EditsQuery edits(Model::codeDavinciEdit_001, QStringLiteral("x=1"), QStringLiteral("rename x to y"), 1, 0.0);
    const ModerationsQuery moderation(QStringLiteral("text"));
    // The two empty optional members of the message must leave no trace in the body; the expected
    // JSON has just role and content.
    const ChatQuery chat(Model::gpt3_5Turbo_16k, {Chat{Chat::Role::user, QStringLiteral("Hi"), {}, {}}});
    const AudioTranscriptionQuery transcription(kAudio, QStringLiteral("clip.wav"), Model::whisper_1,
                                                QStringLiteral("Names"), 0.0, QStringLiteral("de"),
                                                AudioResponseFormat::verboseJson);
    // The prompt is left out here, and the expected body has no prompt part at all, rather than an
    // empty one.
    const AudioTranslationQuery translation(kAudio, QStringLiteral("a.mp3"), Model::whisper_1,
                                            AudioResponseFormat::json, std::nullopt, 0.2);

    // Rows follow the member order of OperationCase. Bodies are compared as bytes, not as parsed
    // JSON, so the order of keys, the spacing and the number format are part of what is tested. A
    // new row needs a reply whose summary can be told from that of a result left at its defaults.
    return {
        {"completions", "POST", "/v1/completions",
         R"({"model":"text-davinci-003","prompt":"Say hi","stream":false,"temperature":0.5,"max_tokens":8})", false,
         R"({"id":"cmpl-1","object":"text_completion","created":1700000000,"model":"text-davinci-003",)"
         R"("choices":[{"text":"Hi!","index":0,"finish_reason":"stop"}]})",
         "Hi! stop",
         forms<CompletionsResult>({[completion](OpenAI& a, auto done) { a.completions(completion, done); },
                                   [completion](OpenAI& a) { return OpenAIAsync::completions(a, completion); },
                                   [completion](OpenAI& a) { return OpenAIPublishers::completions(a, completion); },
                                   [](const CompletionsResult& r) {
                                       // at(0) throws on an empty choices list instead of reading
                                       // past its end. The reply above gives "Hi!" and "stop",
                                       // joined to "Hi! stop"; a missing finish reason would leave
                                       // "Hi! ".
                                       return r.choices.at(0).text + QLatin1Char(' ') +
                                              r.choices.at(0).finishReason.value_or(QString());
                                   }})},
        {"images", "POST", "/v1/images/generations",
         R"({"prompt":"a lighthouse","model":"dall-e-3","response_format":"url","n":2})", false, kImages,
         "1700000000 https://img/1/-,-/QQ==",
         forms<ImagesResult>({[image](OpenAI& a, auto done) { a.images(image, done); },
                              [image](OpenAI& a) { return OpenAIAsync::images(a, image); },
                              [image](OpenAI& a) { return OpenAIPublishers::images(a, image); }, imagesSummary})},
        {"image edits", "POST", "/v1/images/edits",
         filePart("image", "photo.jpg", "image/png", kPng) + filePart("mask", "mask.png", "image/png", "M") +
             part("prompt", "add a hat") + part("n", "1") + part("size", "256x256") + "--{B}--\r\n",
         true, kImages, "1700000000 https://img/1/-,-/QQ==",
         forms<ImagesResult>({[edit](OpenAI& a, auto done) { a.imageEdits(edit, done); },
                              [edit](OpenAI& a) { return OpenAIAsync::imageEdits(a, edit); },
                              [edit](OpenAI& a) { return OpenAIPublishers::imageEdits(a, edit); }, imagesSummary})},
        {"image variations", "POST", "/v1/images/variations",
         filePart("image", "i.png", "image/png", kPng) + part("n", "2") + "--{B}--\r\n", true, kImages,
         "1700000000 https://img/1/-,-/QQ==",
         forms<ImagesResult>({[variation](OpenAI& a, auto done) { a.imageVariations(variation, done); },
                              [variation](OpenAI& a) { return OpenAIAsync::imageVariations(a, variation); },
                              [variation](OpenAI& a) { return OpenAIPublishers::imageVariations(a, variation); },
                              imagesSummary})},
        {"embeddings", "POST", "/v1/embeddings", R"({"model":"text-embedding-ada-002","input":"Hallo"})", false,
         R"({"object":"list","data":[{"object":"embedding","embedding":[0.5,-1,2],"index":0}],)"
         R"("model":"text-embedding-ada-002","usage":{"prompt_tokens":1,"total_tokens":1}})",
         "0.5,-1,2 1",
         forms<EmbeddingsResult>({[embedding](OpenAI& a, auto done) { a.embeddings(embedding, done); },
                                  [embedding](OpenAI& a) { return OpenAIAsync::embeddings(a, embedding); },
                                  [embedding](OpenAI& a) { return OpenAIPublishers::embeddings(a, embedding); },
                                  [](const EmbeddingsResult& r) {
                                      // Joins the vector and adds the total token count:
                                      // [0.5,-1,2] with a total of 1 becomes "0.5,-1,2 1". The
                                      // reply mixes whole numbers and a fraction, so both must
                                      // decode to double.
                                      QStringList v;
                                      for (double x : r.data.at(0).embedding)
                                          v << QString::number(x);
                                      return v.join(QLatin1Char(',')) + QLatin1Char(' ') +
                                             QString::number(r.usage.totalTokens);
                                  }})},
        {"chats", "POST", "/v1/chat/completions",
         R"({"model":"gpt-3.5-turbo-16k","messages":[{"role":"user","content":"Hi"}],"stream":false})", false,
         R"({"id":"c1","choices":[{"index":0,"message":{"role":"assistant","content":"Hallo"}}]})", "Hallo",
         forms<ChatResult>({[chat](OpenAI& a, auto done) { a.chats(chat, done); },
                            [chat](OpenAI& a) { return OpenAIAsync::chats(a, chat); },
                            [chat](OpenAI& a) { return OpenAIPublishers::chats(a, chat); },
                            [](const ChatResult& r) { return r.choices.at(0).message.content.value_or(QString()); }})},
        {"edits", "POST", "/v1/edits",
         R"({"model":"code-davinci-edit-001","input":"x=1","instruction":"rename x to y","n":1,"temperature":0.0})",
         false,
         R"({"object":"edit","created":1700000000,"choices":[{"text":"y=1","index":0}],)"
         R"("usage":{"prompt_tokens":5,"completion_tokens":3,"total_tokens":8}})",
         "y=1 8",
         forms<EditsResult>({[edits](OpenAI& a, auto done) { a.edits(edits, done); },
                             [edits](OpenAI& a) { return OpenAIAsync::edits(a, edits); },
                             [edits](OpenAI& a) { return OpenAIPublishers::edits(a, edits); },
                             [](const EditsResult& r) {
                                 // Text and total tokens together give "y=1 8". The three usage
                                 // numbers differ (5, 3, 8), so reading the wrong one would show.
                                 return r.choices.at(0).text + QLatin1Char(' ') + QString::number(r.usage.totalTokens);
                             }})},
        {"model", "GET", "/v1/models/gpt-4", QByteArray(), false,
         R"({"id":"gpt-4","object":"model","owned_by":"openai"})", "gpt-4 openai",
         forms<ModelResult>({[](OpenAI& a, auto done) { a.model(ModelQuery(Model::gpt4), done); },
                             [](OpenAI& a) { return OpenAIAsync::model(a, ModelQuery(Model::gpt4)); },
                             [](OpenAI& a) { return OpenAIPublishers::model(a, ModelQuery(Model::gpt4)); },
                             [](const ModelResult& r) { return r.id + QLatin1Char(' ') + r.ownedBy; }})},
        {"models", "GET", "/v1/models", QByteArray(), false,
         R"({"object":"list","data":[{"id":"a","owned_by":"o"},{"id":"b","object":"model","owned_by":"p"}]})", "a b",
         forms<ModelsResult>({[](OpenAI& a, auto done) { a.models(done); },
                              [](OpenAI& a) { return OpenAIAsync::models(a); },
                              [](OpenAI& a) { return OpenAIPublishers::models(a); },
                              [](const ModelsResult& r) {
                                  // The first entry of the reply has no "object" field and the
                                  // second has one; both ids must come out, as "a b", so that
                                  // field may be absent.
                                  QStringList ids;
                                  for (const auto& m : r.data)
                                      ids << m.id;
                                  return ids.join(QLatin1Char(' '));
                              }})},
        {"moderations", "POST", "/v1/moderations", R"({"input":"text"})", false,
         R"({"id":"modr-1","model":"text-moderation-007","results":[{"flagged":true,"categories":{"hate":false,)"
         R"("hate/threatening":true,"self-harm":false,"sexual":false,"sexual/minors":false,"violence":false,)"
         R"("violence/graphic":false},"category_scores":{"hate":0.1,"hate/threatening":0.9,"self-harm":0,"sexual":0,)"
         R"("sexual/minors":0,"violence":0,"violence/graphic":0}}]})",
         "true 0.9",
         forms<ModerationsResult>({[moderation](OpenAI& a, auto done) { a.moderations(moderation, done); },
                                   [moderation](OpenAI& a) { return OpenAIAsync::moderations(a, moderation); },
                                   [moderation](OpenAI& a) { return OpenAIPublishers::moderations(a, moderation); },
                                   [](const ModerationsResult& r) {
                                       // Just the "hate/threatening" flag is true and its score is
                                       // the only 0.9. Had the field been mixed up with "hate",
                                       // the summary would read "false 0.1" instead of "true 0.9".
                                       const auto& v = r.results.at(0);
                                       return QString::fromLatin1(v.categories.hateThreatening ? "true" : "false") +
                                              QLatin1Char(' ') + QString::number(v.categoryScores.hateThreatening);
                                   }})},
        {"speech", "POST", "/v1/audio/speech",
         R"({"model":"tts-1-hd","input":"Hallo Welt","voice":"nova","response_format":"opus","speed":"1.5"})", false,
         kAudio, QString::fromLatin1(kAudio.toHex()),
         forms<AudioSpeechResult>({[speech](OpenAI& a, auto done) { a.audioCreateSpeech(speech, done); },
                                   [speech](OpenAI& a) { return OpenAIAsync::audioCreateSpeech(a, speech); },
                                   {},
                                   [](const AudioSpeechResult& r) {
                                       // Hex keeps the zero byte and the non-text bytes visible in
                                       // a string comparison. Absent audio gives an empty string,
                                       // which cannot equal the expected hex.
                                       return QString::fromLatin1(r.audioData.value_or(QByteArray()).toHex());
                                   }})},
        {"transcriptions", "POST", "/v1/audio/transcriptions",
         filePart("file", "clip.wav", "audio/mpeg", kAudio) + part("model", "whisper-1") + part("prompt", "Names") +
             part("temperature", "0.0") + part("language", "de") + part("response_format", "verbose_json") +
             "--{B}--\r\n",
         true, R"({"task":"transcribe","text":"Hallo Welt","segments":[{"id":0}]})", "Hallo Welt",
         forms<AudioTranscriptionResult>(
             {[transcription](OpenAI& a, auto done) { a.audioTranscriptions(transcription, done); },
              [transcription](OpenAI& a) { return OpenAIAsync::audioTranscriptions(a, transcription); },
              [transcription](OpenAI& a) { return OpenAIPublishers::audioTranscriptions(a, transcription); },
              [](const AudioTranscriptionResult& r) { return r.text; }})},
        {"translations", "POST", "/v1/audio/translations",
         filePart("file", "a.mp3", "audio/mpeg", kAudio) + part("model", "whisper-1") +
             part("response_format", "json") + part("temperature", "0.2") + "--{B}--\r\n",
         true, R"({"text":"Hello world"})", "Hello world",
         forms<AudioTranslationResult>(
             {[translation](OpenAI& a, auto done) { a.audioTranslations(translation, done); },
              [translation](OpenAI& a) { return OpenAIAsync::audioTranslations(a, translation); },
              [translation](OpenAI& a) { return OpenAIPublishers::audioTranslations(a, translation); },
              [](const AudioTranslationResult& r) { return r.text; }})},
    };
}

class OpenAIOperationsTest : public ::testing::Test {
protected:
    // The server must listen before client() asks for its base URL. A failed ASSERT in SetUp makes
    // the framework skip the test body.
    void SetUp() override { ASSERT_TRUE(server.listen()); }

    // Makes a client that talks to the loopback server with a key and an organization, both of
    // which the first test looks for in the headers. The client uses the fixture's network access,
    // so it has to be a local of the test body, which is gone before the fixture's members are
    // destroyed.
    OpenAI client(const QString& token = QStringLiteral("sk-test")) {
        return OpenAI(OpenAI::Configuration(token, QStringLiteral("org-1"), server.baseUrl().toString(), 10, false),
                      access.manager());
    }

    // The body with the request's own boundary in place of "{B}".
    static QByteArray expectedBody(const OperationCase& c, const LoopbackHttpServer::Request& request) {
        if (!c.multipart)
            return c.body;
        const QByteArray type = request.header("Content-Type");
        const QByteArray prefix = "multipart/form-data; boundary=";
        EXPECT_TRUE(type.startsWith(prefix)) << c.name;
        QByteArray body = c.body;
        // replace() changes each "{B}" in the body, the closing delimiter included. None of the
        // file data or field values in the table contains that text.
        return body.replace("{B}", type.mid(prefix.size()));
    }

    // Members are destroyed in reverse order, so the network access outlives the server and the
    // guard.
    NetworkAccess access;
    OutsideRequestGuard guard;
    LoopbackHttpServer server;
};

// One client serves the whole table, so an operation that left something behind in the client
// could show up in a later row.
TEST_F(OpenAIOperationsTest, EveryOperationSendsItsRequestAndDecodesItsReplyInEveryForm) {
    OpenAI api = client();
    for (const OperationCase& c : operationCases()) {
        // Without this the requests of the previous rows would still be counted and compared with
        // this row's body.
        server.clearRequests();
        server.setRoute(c.path, LoopbackHttpServer::json(c.reply));
        const QStringList outcomes = c.run(api);
        // Speech has no publisher form and so gives two outcomes. The std::string makes this a
        // comparison of text; two char pointers would be compared by address.
        const int formCount = c.name == std::string("speech") ? 2 : 3;
        // Compares the whole list at once: for "models" it must be "a b" three times. A failed
        // form, a missing one and one too many all break the equality.
        EXPECT_EQ(outcomes, QStringList(QList<QString>(formCount, c.summary))) << c.name;

        const QList<LoopbackHttpServer::Request> requests = server.requests();
        // A retry or a doubled call shows up here even if the outcomes were right. Being an ASSERT
        // it ends the test, so the rows after a failing one are not run.
        ASSERT_EQ(requests.size(), formCount) << c.name << ": each form sends one request";
        QSet<QByteArray> boundaries;
        for (const auto& request : requests) {
            EXPECT_EQ(request.method, c.method) << c.name;
            EXPECT_EQ(request.path, c.path) << c.name;
            EXPECT_EQ(request.body, expectedBody(c, request)) << c.name;
            EXPECT_EQ(request.header("Authorization"), "Bearer sk-test") << c.name;
            EXPECT_EQ(request.header("OpenAI-Organization"), "org-1") << c.name;
            // This holds for the two GET rows too: they have no body, yet must carry the JSON
            // content type.
            if (!c.multipart) {
                EXPECT_EQ(request.header("Content-Type"), "application/json") << c.name;
            }
            // The whole header is stored, which for multipart rows differs just by its boundary.
            // If two of three requests shared a boundary, the set would hold two entries instead
            // of three.
            boundaries.insert(request.header("Content-Type"));
        }
        if (c.multipart) {
            EXPECT_EQ(boundaries.size(), formCount) << c.name << ": a new boundary for every request";
        }
    }
}

// Runs the same table with a 401 and the service's error object. The body decides the kind of
// failure: the outcome must be an API error with code 0, not a failure about the HTTP status.
TEST_F(OpenAIOperationsTest, EveryOperationHandsOnTheServiceErrorInEveryForm) {
    OpenAI api = client();
    const QString apiError = QStringLiteral("error %1 0").arg(OpenAIErrors::kAPIErrorDomain);
    for (const OperationCase& c : operationCases()) {
        // Replaces the reply on the row's path. Requests are not counted in this test, so the
        // record is not cleared between rows.
        server.setRoute(c.path, LoopbackHttpServer::json(kErrorBody, 401));
        const QStringList outcomes = c.run(api);
        for (const QString& outcome : outcomes)
            EXPECT_EQ(outcome, apiError) << c.name;
    }
    // The error object itself comes through, described by its message.
    server.setRoute(QStringLiteral("/v1/audio/speech"), LoopbackHttpServer::json(kErrorBody, 401));
    // Kept as the full result rather than a summary, because the checks below need the decoded
    // error object and not just its domain and code.
    std::optional<OpenAIResult<AudioSpeechResult>> outcome;
    testing::internal::CaptureStdout();
    api.audioCreateSpeech(AudioSpeechQuery(Model::tts_1, QStringLiteral("x")),
                          [&](const OpenAIResult<AudioSpeechResult>& r) { outcome = r; });
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 30000));
    ASSERT_FALSE(*outcome);
    // Has to come before the next line, which goes through apiErrorResponse() to reach the code.
    ASSERT_TRUE(outcome->error().apiErrorResponse());
    EXPECT_EQ(outcome->error().apiErrorResponse()->error.code, QStringLiteral("invalid_api_key"));
    EXPECT_EQ(outcome->error().localizedDescription(), QStringLiteral("Incorrect API key provided"));
}

// A speech reply is audio only when it is a 2xx reply with bytes that are not
// the service's error object.
TEST_F(OpenAIOperationsTest, ASpeechReplyIsAudioOnlyWhenItIsOne) {
    // Pairs a raw reply with the outcome text it must lead to: the hex of the audio for a success,
    // or the failure text.
    struct Case {
        const char* name;
        LoopbackHttpServer::Reply reply;
        QString outcome;
    };
    // The second row shows that status 200 is not enough, as the body is still recognised as the
    // error object. The third has a body that is no error object, so the HTTP status becomes the
    // failure. The fourth must be reported as missing data and not as a success with empty audio.
    const Case cases[] = {
        {"audio", LoopbackHttpServer::Reply{200, {{"Content-Type", "audio/mpeg"}}, kAudio},
         QString::fromLatin1(kAudio.toHex())},
        {"error object with 200", LoopbackHttpServer::json(kErrorBody),
         QStringLiteral("error %1 0").arg(OpenAIErrors::kAPIErrorDomain)},
        {"html 502", LoopbackHttpServer::Reply{502, {{"Content-Type", "text/html"}}, "<html>Bad gateway</html>"},
         QStringLiteral("error %1 %2").arg(OpenAIErrors::kRequestDomain).arg(OpenAIErrors::httpStatus)},
        {"empty 200", LoopbackHttpServer::Reply{200, {{"Content-Type", "audio/mpeg"}}, QByteArray()},
         QStringLiteral("error %1 %2").arg(OpenAIErrors::kOpenAIErrorDomain).arg(OpenAIErrors::emptyDataCode)},
    };
    OpenAI api = client();
    testing::internal::CaptureStdout();
    const AudioSpeechQuery query(Model::tts_1, QStringLiteral("x"));
    testing::internal::GetCapturedStdout();
    for (const Case& c : cases) {
        server.setRoute(QStringLiteral("/v1/audio/speech"), c.reply);
        // The awaitable form alone is used, with one query for all the rows; what changes between
        // them is the route's reply.
        QFuture<AudioSpeechResult> future = OpenAIAsync::audioCreateSpeech(api, query);
        ASSERT_TRUE(QTest::qWaitFor([&] { return future.isFinished(); }, 30000)) << c.name;
        QString outcome;
        try {
            // If audioData were absent in a success, the outcome would be an empty string, which
            // equals none of the expected texts, so the row would fail.
            outcome = QString::fromLatin1(future.result().audioData.value_or(QByteArray()).toHex());
        } catch (const OpenAIFailure& failure) {
            outcome = failureText(failure);
            // For a failure by status the description must also name the number, so that a reader
            // can tell a 502 from another status.
            if (failure.domain() == OpenAIErrors::kRequestDomain) {
                EXPECT_TRUE(failure.localizedDescription().contains(QStringLiteral("502"))) << c.name;
            }
        }
        EXPECT_EQ(outcome, c.outcome) << c.name;
    }
}

// Goes through replies that arrive well but do not fit the expected result. One outcome variable
// is reused along the way, so the order of reset, call and wait matters in each step.
TEST_F(OpenAIOperationsTest, RepliesThatAreNotTheResultFailClearly) {
    OpenAI api = client();
    // The codes tell three causes apart: text that is not JSON (dataCorrupted), a value of the
    // wrong type (typeMismatch) and a missing key (keyNotFound).
    const auto decodeError = [](OpenAIErrors::DecodingCode code) {
        return QStringLiteral("error %1 %2").arg(OpenAIErrors::kDecodingDomain).arg(code);
    };
    // A transcription asked as JSON that comes back as plain text.
    server.setRoute(QStringLiteral("/v1/audio/transcriptions"),
                    LoopbackHttpServer::Reply{200, {{"Content-Type", "text/plain"}}, "Hallo Welt\n"});
    // Asks for JSON explicitly, so the plain text "Hallo Welt" in the reply counts as broken data
    // and not as a transcript.
    const AudioTranscriptionQuery transcription(kAudio, QStringLiteral("a.mp3"), Model::whisper_1, std::nullopt,
                                                std::nullopt, std::nullopt, AudioResponseFormat::json);
    std::optional<QString> outcome;
    // The capture stays open across the wait, because the body is printed when the reply is
    // handled, and its text is examined below.
    testing::internal::CaptureStdout();
    api.audioTranscriptions(transcription, [&](const OpenAIResult<AudioTranscriptionResult>& r) {
        outcome = r ? r.value().text : failureText(r.error());
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 30000));
    EXPECT_EQ(*outcome, decodeError(OpenAIErrors::dataCorrupted));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Hallo Welt"), std::string::npos)
        << "the undecodable body is printed";

    // An embeddings vector of strings.
    server.setRoute(QStringLiteral("/v1/embeddings"),
                    LoopbackHttpServer::json(R"({"data":[{"object":"embedding","embedding":["0.1"],"index":0}],)"
                                             R"("model":"m","usage":{"prompt_tokens":1,"total_tokens":1}})"));
    // Without the reset the next wait would find the previous outcome still set, return at once
    // and compare the old text. The same holds for the resets further down.
    outcome.reset();
    testing::internal::CaptureStdout();
    api.embeddings(EmbeddingsQuery(QStringLiteral("m"), QStringLiteral("x")),
                   [&](const OpenAIResult<EmbeddingsResult>& r) { outcome = r ? QString() : failureText(r.error()); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 30000));
    testing::internal::GetCapturedStdout();
    // The reply has "0.1" as a string inside the vector: a number in quotes is refused, not
    // converted.
    EXPECT_EQ(*outcome, decodeError(OpenAIErrors::typeMismatch));

    // A model list with one entry that has no owner fails whole.
    server.setRoute(QStringLiteral("/v1/models"),
                    LoopbackHttpServer::json(R"({"data":[{"id":"a","owned_by":"o"},{"id":"b"}]})"));
    QFuture<ModelsResult> models = OpenAIAsync::models(api);
    testing::internal::CaptureStdout();
    ASSERT_TRUE(QTest::qWaitFor([&] { return models.isFinished(); }, 30000));
    testing::internal::GetCapturedStdout();
    try {
        // A stored failure is thrown here. Reaching the next line means the incomplete list was
        // accepted, so that line records the failure of the test.
        models.result();
        ADD_FAILURE() << "a list with an entry without owned_by decoded";
    } catch (const OpenAIFailure& failure) {
        EXPECT_EQ(failureText(failure), decodeError(OpenAIErrors::keyNotFound));
        // The description must carry the path to the fault. Indexes count from zero, so data[1] is
        // the entry "b", the second of the two.
        EXPECT_TRUE(failure.localizedDescription().contains(QStringLiteral("data[1].owned_by")))
            << failure.localizedDescription().toStdString();
    }

    // An empty 200 reply, and an image entry with neither address nor data (kept empty, as sent).
    server.setRoute(QStringLiteral("/v1/images/generations"), LoopbackHttpServer::json(""));
    outcome.reset();
    api.images(ImagesQuery(QStringLiteral("p")), [&](const OpenAIResult<ImagesResult>& r) {
        outcome = r ? imagesSummary(r.value()) : failureText(r.error());
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 30000));
    EXPECT_EQ(*outcome,
              QStringLiteral("error %1 %2").arg(OpenAIErrors::kOpenAIErrorDomain).arg(OpenAIErrors::emptyDataCode));
    server.setRoute(QStringLiteral("/v1/images/generations"), LoopbackHttpServer::json(R"({"created":1,"data":[{}]})"));
    outcome.reset();
    // Unlike the model list, an image entry may lack its fields: {"created":1,"data":[{}]} is a
    // success with one image, summed up as "1 -/-".
    api.images(ImagesQuery(QStringLiteral("p")), [&](const OpenAIResult<ImagesResult>& r) {
        outcome = r ? imagesSummary(r.value()) : failureText(r.error());
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 30000));
    EXPECT_EQ(*outcome, QStringLiteral("1 -/-"));
}

// The last argument is the temperature, and JSON has no way to write infinity. The query therefore
// fails while it is being encoded, and the failure must come through the future like other errors
// instead of being thrown by the call itself.
TEST_F(OpenAIOperationsTest, AQueryThatCannotBeWrittenIsNeverSent) {
    OpenAI api = client();
    // A route is set although no request is expected, so a request that did go out would get an
    // ordinary reply.
    server.setRoute(QStringLiteral("/v1/edits"), LoopbackHttpServer::json("{}"));
    QFuture<EditsResult> future = OpenAIAsync::edits(
        api, EditsQuery(QStringLiteral("m"), std::nullopt, QStringLiteral("i"), std::nullopt, qInf()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return future.isFinished(); }, 30000));
    EXPECT_THROW(future.result(), OpenAIFailure);
    // EXPECT_THROW checks the type but does not hand over the exception, so result() is called
    // once more to read the domain. result() does not consume what the future holds, so it throws
    // again.
    try {
        future.result();
    } catch (const OpenAIFailure& failure) {
        EXPECT_EQ(failure.domain(), OpenAIErrors::kEncodingDomain);
    }
    // The framework makes a new fixture for each test, so this record covers the test from its
    // start and needs no clearing first.
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(OpenAIOperationsTest, UploadsFollowTheKeyRules) {
    // No key: no key header on an upload either.
    OpenAI keyless = client(QString());
    server.setRoute(QStringLiteral("/v1/audio/translations"), LoopbackHttpServer::json(R"({"text":"t"})"));
    QFuture<AudioTranslationResult> future = OpenAIAsync::audioTranslations(
        keyless, AudioTranslationQuery(kAudio, QStringLiteral("a.mp3"), Model::whisper_1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return future.isFinished(); }, 30000));
    EXPECT_EQ(future.result().text, QStringLiteral("t"));
    // Must hold before the index below is used; it also shows that the upload without a key really
    // was sent.
    ASSERT_EQ(server.requests().size(), 1);
    // A length of zero is what is asked for here: a "Bearer " with nothing after it would fail.
    EXPECT_FALSE(server.requests()[0].header("Authorization").size());

    // A key is not sent in the clear to another computer, multipart or not.
    OpenAI remote(OpenAI::Configuration(QStringLiteral("sk-secret"), std::nullopt, QStringLiteral("http://192.0.2.1:9"),
                                        10, false),
                  access.manager());
    // A multipart upload, followed below by a JSON request: the two kinds have to refuse in the
    // same way. The host lies in a range reserved for documentation, so no real service is
    // addressed.
    QFuture<ImagesResult> edits = OpenAIAsync::imageEdits(
        remote, ImageEditsQuery(kPng, QStringLiteral("i.png"), std::nullopt, std::nullopt, QStringLiteral("p")));
    // The lambda is called on the spot, so the output printed while the query is built can be
    // captured and the future still be initialised in one declaration.
    QFuture<AudioSpeechResult> speech = [&] {
        testing::internal::CaptureStdout();
        auto f = OpenAIAsync::audioCreateSpeech(remote, AudioSpeechQuery(Model::tts_1, QStringLiteral("x")));
        testing::internal::GetCapturedStdout();
        return f;
    }();
    ASSERT_TRUE(QTest::qWaitFor([&] { return edits.isFinished() && speech.isFinished(); }, 30000));
    // The futures have different result types, so each result() call is wrapped in a function
    // without a return value and both go through one check.
    for (const auto& run :
         {std::function<void()>([&] { edits.result(); }), std::function<void()>([&] { speech.result(); })}) {
        try {
            run();
            ADD_FAILURE() << "sent";
        } catch (const OpenAIFailure& failure) {
            // The code matters as much as the throw: a plain connection failure would throw too,
            // but it would not show that the key was held back.
            EXPECT_TRUE(failure.is(OpenAIErrors::kRequestDomain, OpenAIErrors::credentialRefused)) << failure;
        }
    }
}

// A session that records what it is asked to send and answers nothing.
class RecordingSession : public URLSessionProtocol {
public:
    // A task whose resume() does nothing, so the client can start it as usual while no traffic
    // arises and nothing completes.
    struct Task : URLSessionDataTaskProtocol {
        void resume() override {}
    };
    // The completion handler is dropped, so a caller of this session gets no reply and no error.
    // What a test can look at is the recorded request.
    std::unique_ptr<URLSessionDataTaskProtocol> dataTask(HTTPRequest request, DataTaskCompletion) override {
        requests << request;
        return std::make_unique<Task>();
    }
    std::unique_ptr<URLSessionDataTaskProtocol> streamTask(HTTPRequest request, StreamHandlers) override {
        requests << request;
        return std::make_unique<Task>();
    }
    // Runs the work at once on the calling thread, so nothing handed over this way waits for an
    // event loop.
    void post(std::function<void()> work) override { work(); }
    // In the order the tasks were asked for, data and stream tasks together; the Azure test relies
    // on that order.
    QList<HTTPRequest> requests;
};

// Needs neither the fixture nor a wait: the three requests must have reached the session by the
// time the calls return.
TEST(OpenAIAzureUploads, UseTheApiKeyHeaderLikeEveryOtherRequest) {
    auto session = std::make_shared<RecordingSession>();
    // The base address already carries a path and a query. The operation's path has to go between
    // them: ".../D?api-version=V" becomes ".../D/embeddings?api-version=V", and no "/v1" is added
    // as it is for the loopback server.
    OpenAI api(OpenAI::Configuration(QStringLiteral("az-1"), std::nullopt,
                                     QStringLiteral("https://x.openai.azure.com/openai/deployments/D?api-version=V"), 5,
                                     false),
               session);
    // Two multipart uploads and one JSON request. The completions are left empty, since the
    // session drops its handlers and does not answer.
    api.audioTranscriptions(AudioTranscriptionQuery(kAudio, QStringLiteral("a.mp3"), Model::whisper_1), {});
    api.imageVariations(ImageVariationsQuery(kPng, QStringLiteral("i.png")), {});
    api.embeddings(EmbeddingsQuery(QStringLiteral("m"), QStringLiteral("x")), {});
    // The loop below indexes three entries, so the count has to be certain first.
    ASSERT_EQ(session->requests.size(), 3);
    const char* urls[] = {
        "https://x.openai.azure.com/openai/deployments/D/audio/transcriptions?api-version=V",
        "https://x.openai.azure.com/openai/deployments/D/images/variations?api-version=V",
        "https://x.openai.azure.com/openai/deployments/D/embeddings?api-version=V",
    };
    for (int i = 0; i < 3; ++i) {
        const HTTPRequest& r = session->requests[i];
        EXPECT_EQ(r.url.toString().toStdString(), urls[i]);
        // The key stands alone in this header, without the "Bearer " in front that Authorization
        // carries elsewhere.
        EXPECT_EQ(r.header("api-key"), "az-1") << urls[i];
        EXPECT_FALSE(r.hasHeader("Authorization")) << urls[i];
    }
}

TEST_F(OpenAIOperationsTest, CompletionsStreamInEveryForm) {
    QList<QByteArray> events;
    // Three records that differ in their text alone, so both the content and the order of what
    // arrives can be checked as "Hal", "lo", "!".
    for (const char* piece : {"Hal", "lo", "!"})
        events << QByteArray(R"({"id":"c","object":"text_completion","created":1,"model":"m","choices":[{"text":")") +
                      piece + R"(","index":0}]})";
    server.setRoute(QStringLiteral("/v1/completions"), LoopbackHttpServer::openAICompatible("{}", events, 20));
    OpenAI api = client();
    const CompletionsQuery query(QStringLiteral("m"), QStringLiteral("p"));

    QStringList callback;
    bool done = false;
    // done becomes true only if the stream completes without a failure. A stream that fails
    // therefore leaves the wait to run out and the ASSERT to fail.
    api.completionsStream(
        query,
        [&](const OpenAIResult<CompletionsResult>& r) { callback << (r ? r.value().choices.at(0).text : "error"); },
        [&](const std::optional<OpenAIFailure>& f) { done = !f; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 30000));
    EXPECT_EQ(callback, QStringList({"Hal", "lo", "!"}));
    // The request body checked at the end says "stream":true while the query still says false, so
    // the flag is set on something other than the caller's object.
    EXPECT_FALSE(query.stream()) << "the caller's query is not changed";

    auto stream = OpenAIAsync::completionsStream(api, query);
    QStringList awaited;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // Takes the chunks that are ready, then returns false so that the event loop can bring
            // in more. An empty chunk marks the end of the stream and ends the wait.
            while (stream->ready()) {
                auto chunk = stream->next();
                if (!chunk)
                    return true;
                awaited << chunk->choices.at(0).text;
            }
            return false;
        },
        30000));
    EXPECT_EQ(awaited, callback);
    EXPECT_TRUE(stream->atEnd());

    QStringList published;
    std::optional<std::optional<OpenAIFailure>> end;
    auto publisher = OpenAIPublishers::completionsStream(api, query);
    publisher->subscribe(
        [&](const OpenAIResult<CompletionsResult>& r) { published << (r ? r.value().choices.at(0).text : "error"); },
        [&](const std::optional<OpenAIFailure>& f) { end = f; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return end.has_value(); }, 30000));
    EXPECT_EQ(published, callback);
    // The outer level was checked by the wait; this looks at the inner one, which must hold no
    // failure.
    EXPECT_FALSE(*end);

    const auto requests = server.requests();
    // One request for each form, with no clearing between them. Temperature and token limit were
    // not given and must not appear in the body.
    ASSERT_EQ(requests.size(), 3);
    for (const auto& request : requests)
        EXPECT_EQ(request.body, R"({"model":"m","prompt":"p","stream":true})");
}

// The error record stands between two good ones, which brings out how the forms differ: the
// awaitable stops at it, while the publisher passes it on and continues.
TEST_F(OpenAIOperationsTest, AChatStreamWithAnErrorRecordInEveryForm) {
    LoopbackHttpServer::Reply reply{200, {{"Content-Type", "text/event-stream"}}};
    // Four pieces sent one by one. The last one is the end marker and must not show up as a
    // result.
    reply.pieces = {"data: {\"choices\":[{\"delta\":{\"content\":\"a\"}}]}\n\n",
                    "data: {\"error\":{\"message\":\"overloaded\",\"type\":\"server\"}}\n\n",
                    "data: {\"choices\":[{\"delta\":{\"content\":\"b\"}}]}\n\n", "data: [DONE]\n\n"};
    reply.pauseMs = 10;
    server.setRoute(QStringLiteral("/v1/chat/completions"), reply);
    OpenAI api = client();
    const ChatQuery query(QStringLiteral("m"), {Chat{Chat::Role::user, QStringLiteral("Hi"), {}, {}}});
    // The "!" in front keeps an error apart from streamed text in the same list: the second record
    // becomes "!overloaded".
    const auto content = [](const OpenAIResult<ChatStreamResult>& r) {
        return r ? r.value().choices.at(0).delta.content.value_or(QString())
                 : QStringLiteral("!") + r.error().localizedDescription();
    };

    // The awaitable stream ends with the error record.
    auto stream = OpenAIAsync::chatsStream(api, query);
    QStringList awaited;
    std::optional<OpenAIFailure> thrown;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // The failure is caught inside the polled function and kept for the checks below, so
            // the wait ends normally. Had the stream ended without an error, the function would
            // also return true, but thrown would be empty and the ASSERT on it would fail.
            try {
                while (stream->ready()) {
                    auto chunk = stream->next();
                    if (!chunk)
                        return true;
                    awaited << content(*chunk);
                }
            } catch (const OpenAIFailure& failure) {
                thrown = failure;
                return true;
            }
            return false;
        },
        30000));
    // The "a" before the error is still delivered; the "b" after it does not reach this consumer.
    EXPECT_EQ(awaited, QStringList({"a"}));
    ASSERT_TRUE(thrown);
    EXPECT_EQ(thrown->localizedDescription(), QStringLiteral("overloaded"));

    // The publisher goes on to the end.
    QStringList published;
    std::optional<std::optional<OpenAIFailure>> end;
    auto publisher = OpenAIPublishers::chatsStream(api, query);
    publisher->subscribe([&](const OpenAIResult<ChatStreamResult>& r) { published << content(r); },
                         [&](const std::optional<OpenAIFailure>& f) { end = f; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return end.has_value(); }, 30000));
    EXPECT_EQ(published, QStringList({"a", "!overloaded", "b"}));
    // The error record counts as one of the results. The stream itself completed, so its end
    // carries no failure.
    EXPECT_FALSE(*end);
    // The stream's request ran to its end although its consumer had stopped.
    EXPECT_TRUE(QTest::qWaitFor([&] { return api.runningStreamCount() == 0; }, 30000));
}

// A streamed request answered 429 or 503 with a Retry-After the policy
// grants is waited for once and sent again, and only that reply reaches the
// stream; a second refusal, or a wait longer than the bound, is named.
TEST_F(OpenAIOperationsTest, AStreamedRequestAskedToWaitIsSentOnceMoreThenNamed) {
    const QByteArray slowDown = R"({"error":{"message":"slow down","type":"rate_limit"}})";
    // Makes a refusal with the given Retry-After value. With words the body is the service's error
    // object; without, it is empty and leaves the client just the status to report.
    const auto refusal = [&](int status, const QByteArray& wait, bool words) {
        return LoopbackHttpServer::Reply{
            status, {{"Retry-After", wait}, {"Content-Type", "application/json"}}, words ? slowDown : QByteArray()};
    };
    const QList<QByteArray> events{R"({"choices":[{"delta":{"content":"a"}}]})",
                                   R"({"choices":[{"delta":{"content":"b"}}]})"};
    const LoopbackHttpServer::Handler stream = LoopbackHttpServer::openAICompatible("{}", events, 10);
    struct Case {
        const char* name;
        QList<LoopbackHttpServer::Reply> refusals; // the first requests' replies, then the stream
        // How many requests the server must see: 2 when the wait is granted, 1 when it is refused.
        // A third attempt would be caught by this number.
        int requests;
        QStringList results;
        QString failure; // of the completion; empty for none
        bool waited;
    };
    // The refusal's body decides where the failure appears. With an error object it arrives among
    // the results as "!slow down" and the end carries no failure; with an empty body there are no
    // results and the end names the status.
    const QList<Case> cases{
        {"429 asking a second, then the stream", {refusal(429, "1", true)}, 2, {"a", "b"}, {}, true},
        {"503 asking a second, then the stream", {refusal(503, "1", false)}, 2, {"a", "b"}, {}, true},
        {"503 twice",
         {refusal(503, "1", false), refusal(503, "1", false)},
         2,
         {},
         Texts::textTheServiceAnsweredWithHTTPStatus1().arg(503),
         true},
        {"429 twice, in the service's words",
         {refusal(429, "1", true), refusal(429, "1", true)},
         2,
         {QStringLiteral("!slow down")},
         {},
         true},
        {"429 asking two minutes",
         {refusal(429, "120", false)},
         1,
         {},
         Texts::textTheServiceAnsweredWithHTTPStatus1().arg(429),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.clearRequests();
        // Starts at zero for each case, and the route set below refers to this counter and this
        // case.
        int served = 0;
        server.setRoute(QStringLiteral("/v1/chat/completions"),
                        [&](const LoopbackHttpServer::Request& request) -> LoopbackHttpServer::Reply {
                            // With one refusal, request 0 gets it and request 1 gets the stream.
                            // With two refusals both requests are refused, and a third would be
                            // given the stream and so spoil the results as well as the count.
                            const int index = served++;
                            return index < c.refusals.size() ? c.refusals[index] : stream(request);
                        });
        // A new client for each case, so nothing the client may remember of an earlier refusal
        // affects the next one.
        OpenAI api = client();
        const ChatQuery query(QStringLiteral("m"), {Chat{Chat::Role::user, QStringLiteral("Hi"), {}, {}}});
        QStringList results;
        std::optional<std::optional<OpenAIFailure>> end;
        QElapsedTimer clock;
        // Started before the call, so the measured time covers the first request, the wait and the
        // second request.
        clock.start();
        api.chatsStream(
            query,
            [&](const OpenAIResult<ChatStreamResult>& r) {
                results << (r ? r.value().choices.at(0).delta.content.value_or(QString())
                              : QStringLiteral("!") + r.error().localizedDescription());
            },
            [&](const std::optional<OpenAIFailure>& f) { end = f; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return end.has_value(); }, 30000)) << "waited for the stream's end";
        EXPECT_EQ(server.requests().size(), c.requests);
        EXPECT_EQ(results, c.results);
        // An end without a failure is turned into an empty string, which is what the cases that
        // expect none hold.
        EXPECT_EQ(*end ? (*end)->localizedDescription() : QString(), c.failure);
        // (A wait past the bound, were it waited, would outlast the wait for the end.)
        if (c.waited) {
            // The refusal asks for one second; 900 ms leaves a tenth of it for inexact timers. A
            // second request sent at once would finish far below that.
            EXPECT_GE(clock.elapsed(), 900) << "the second request went after the asked second";
        }
    }
}

} // namespace openai_operations_test
