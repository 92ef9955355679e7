// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/RDict.h"
#include "data/RMediaFormat.h"
#include "data/RModel.h"
#include "data/RTemplate.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Transcription.h"

#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Pins the values that model, media format, template, script and dictionary records derive from
// their own fields: display names, download addresses, size labels, sort ranks and the keyed JSON
// form. Most tests walk a table of inputs and expected results, so a new rule usually means a new
// row. The records are built in memory and are not stored. Only the download test depends on
// shared state, since the addresses follow a setting that it writes before each check.
TEST(RecordOperations, FormatModelDisplayName) {
    // Known prefixes go and the rest is lowercased, so "ggml-large-turbo" becomes "turbo". An
    // underscore suffix is dropped but a hyphenated one stays: "ggml-Medium_q5" gives "medium",
    // "ggml-large-v3-Q5" gives "v3-q5". Doubled dots shrink to one, doubled hyphens do not. Outer
    // white space is trimmed, yet a name made only of spaces comes back unchanged.
    const struct {
        QString input;
        QString shown;
    } cases[] = {
        {QStringLiteral("ggml-large-turbo"), QStringLiteral("turbo")},
        {QStringLiteral("ggml-base.en"), QStringLiteral("base.en")},
        {QStringLiteral("parakeet-tdt-0.6b"), QStringLiteral("0.6b")},
        {QStringLiteral("ggml-Medium_q5"), QStringLiteral("medium")},
        {QStringLiteral("a..b--c"), QStringLiteral("a.b--c")},
        {QStringLiteral("LARGE-TURBO"), QStringLiteral("turbo")},
        {QStringLiteral("ggml-large-v3-Q5"), QStringLiteral("v3-q5")},
        {QStringLiteral("K-Base.EN"), QStringLiteral("base.en")},
        {QStringLiteral("  ggml-small.en \n"), QStringLiteral("small.en")},
        {QStringLiteral("model-2024.10"), QStringLiteral("model-2024.10")},
        {QStringLiteral("   "), QStringLiteral("   ")},
        {QString(), QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatModelDisplayName(c.input), c.shown) << c.input.toStdString();
}

// Leaving out langName gives a model without a name of its own, which is how the tables reach the
// names derived from the key.
RModel model(ModelType type, const QString& key, const QString& langName = QString()) {
    RModel m;
    m.type = type;
    m.modelKey = key;
    m.langName = langName;
    return m;
}

TEST(RecordOperations, ModelDisplayNameByOrigin) {
    // A sys model is named from its key even when langName is set, while local and cloud models
    // prefer langName in lower case. Without one, a local model drops the last underscore part of
    // its key and joins the rest, so "Big_Small_q5" becomes "bigsmall" and "single" leaves
    // nothing.
    const struct {
        RModel model;
        QString shown;
    } cases[] = {
        {model(ModelType::sys, QStringLiteral("ggml-large-turbo"), QStringLiteral("ignored")), QStringLiteral("turbo")},
        {model(ModelType::tuned, QStringLiteral("ggml-base.en")), QStringLiteral("base.en")},
        {model(ModelType::local, QStringLiteral("ggml-tiny_a_b"), QStringLiteral("My-Model")),
         QStringLiteral("my-model")},
        {model(ModelType::local, QStringLiteral("Big_Small_q5")), QStringLiteral("bigsmall")},
        {model(ModelType::local, QStringLiteral("single")), QString()},
        {model(ModelType::cloud, QStringLiteral("small-ggml.en")), QStringLiteral("small.en")},
        {model(ModelType::cloud, QStringLiteral("small-ggml"), QStringLiteral("Cloud-X")), QStringLiteral("cloud-x")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.model.displayName(), c.shown) << c.model.modelKey.toStdString();

    EXPECT_EQ(model(ModelType::sys, QStringLiteral("a_b_c")).keyWithoutLastPart(), QStringLiteral("ab"));
    // Empty parts between underscores do not count: the parts here are "a" and "b", and dropping
    // the last leaves "a". A key without an underscore has one part, so the result is empty.
    EXPECT_EQ(model(ModelType::sys, QStringLiteral("__a__b_")).keyWithoutLastPart(), QStringLiteral("a"));
    EXPECT_EQ(model(ModelType::sys, QStringLiteral("abc")).keyWithoutLastPart(), QString());
}

TEST(RecordOperations, EnglishOnlyModels) {
    // The marker ".en" counts at the end of the key or before an underscore. "english" has no dot
    // before it, and in "base.en-q5" a hyphen follows, so neither matches.
    const struct {
        const char* key;
        bool englishOnly;
    } cases[] = {
        {"base.en", true}, {"base.en_q5", true}, {"english", false}, {"base.en-q5", false}, {"ggml-base", false}};
    for (const auto& c : cases)
        EXPECT_EQ(model(ModelType::sys, QString::fromLatin1(c.key)).isEnglishOnly(), c.englishOnly) << c.key;
}

TEST(RecordOperations, DownloadAddressesFollowTheServerMenuChoice) {
    RModel m = model(ModelType::sys, QStringLiteral("ggml-base"));
    m.fileName = QStringLiteral("ggml-base.bin");
    EXPECT_EQ(m.coreMLFileName(), QStringLiteral("ggml-base-encoder.mlmodelc"));
    // Changed after the first call to show that the Core ML file name does not follow the key any
    // more. The zip address checked below therefore still ends in
    // "ggml-base-encoder.mlmodelc.zip".
    m.modelKey = QStringLiteral("renamed");
    EXPECT_EQ(m.coreMLFileName(), QStringLiteral("ggml-base-encoder.mlmodelc")) << "kept from first use";

    // Set explicitly, because the host comes from this setting at the time an address is asked for
    // and not from the model.
    SettingsStore::write(SettingsKey::whisper_bin_host, WhisperBinHost::huggingface);
    SettingsStore::write(SettingsKey::latest_use_model_server, qint64(3)); // the last download's server plays no part
    const QUrl hubBin = m.binDownloadURL();
    EXPECT_EQ(hubBin.host(), QStringLiteral("huggingface.co"));
    EXPECT_TRUE(hubBin.path().endsWith(QStringLiteral("/ggml-base.bin"))) << hubBin.toString().toStdString();
    EXPECT_TRUE(m.coreMLZipDownloadURL().path().endsWith(QStringLiteral("/ggml-base-encoder.mlmodelc.zip")));

    // The mirrors are checked without naming their hosts: the address must leave the default host,
    // keep the file name as its last path segment, and use one host for both the model and the
    // Core ML zip.
    for (WhisperBinHost mirror : {WhisperBinHost::backup1, WhisperBinHost::backup2}) {
        SettingsStore::write(SettingsKey::whisper_bin_host, mirror);
        EXPECT_NE(m.binDownloadURL().host(), QStringLiteral("huggingface.co")) << caseName(mirror);
        EXPECT_EQ(m.binDownloadURL().path().section(QLatin1Char('/'), -1), QStringLiteral("ggml-base.bin"));
        EXPECT_EQ(m.coreMLZipDownloadURL().host(), m.binDownloadURL().host());
    }
    // Puts the host back for whatever runs next, since this plain TEST has no fixture to reset the
    // settings it has written.
    SettingsStore::write(SettingsKey::whisper_bin_host, WhisperBinHost::huggingface);
}

// The exact size comes before the approximate one and both have the same type, so swapped
// arguments would compile unnoticed.
RMediaFormat format(YTFormatType type, std::optional<QString> resolution, std::optional<QString> note, QString ext,
                    std::optional<QString> acodec, std::optional<qint64> size, std::optional<qint64> approx) {
    RMediaFormat f;
    f.formatType = type;
    f.resolution = std::move(resolution);
    f.formatNote = std::move(note);
    f.ext = std::move(ext);
    f.acodec = std::move(acodec);
    f.filesize = size;
    f.filesizeApprox = approx;
    return f;
}

TEST(RecordOperations, MediaFormatLabel) {
    // An optional without a value is different from one that holds an empty string, and the label
    // treats the two differently for the audio codec.
    const auto none = std::optional<QString>();
    const auto noSize = std::optional<qint64>();
    const QString q = QStringLiteral("1920x1080");
    const QString note = QStringLiteral("1080p");
    const QString mp4 = QStringLiteral("mp4");
    const QString opus = QStringLiteral("opus");
    // For audio, a resolution that is not empty is shown as the word "audio", and the codec is
    // added unless it is missing or the text "none". A codec that is present but empty still adds
    // its space, hence the two spaces in "mp4  Unknown". Video labels leave the codec out, and an
    // empty extension also keeps its space.
    const struct {
        RMediaFormat format;
        QString label;
    } cases[] = {
        {format(YTFormatType::video, q, note, mp4, opus, noSize, noSize),
         QStringLiteral("1920x1080 1080p mp4 Unknown")},
        {format(YTFormatType::audio, q, QStringLiteral("medium"), QStringLiteral("webm"), opus, noSize, noSize),
         QStringLiteral("audio medium webm opus Unknown")},
        {format(YTFormatType::audio, q, none, mp4, QStringLiteral("none"), noSize, noSize),
         QStringLiteral("audio mp4 Unknown")},
        {format(YTFormatType::audio, QString(), none, mp4, none, noSize, noSize), QStringLiteral("mp4 Unknown")},
        {format(YTFormatType::audio, none, none, mp4, QString(), noSize, noSize), QStringLiteral("mp4  Unknown")},
        {format(YTFormatType::videoWithAudio, q, note, QString(), opus, noSize, noSize),
         QStringLiteral("1920x1080 1080p  Unknown")},
        {format(YTFormatType::video, none, none, QString(), none, noSize, noSize), QStringLiteral(" Unknown")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.format.displayName(), c.label);

    const RMediaFormat approxOnly = format(YTFormatType::video, q, none, mp4, none, noSize, qint64(2500000));
    // The two sizes are far apart, 2500000 against 9000000000 bytes, so the text shows clearly
    // which one was used.
    const RMediaFormat exact = format(YTFormatType::video, q, none, mp4, none, qint64(2500000), qint64(9000000000));
    EXPECT_NE(approxOnly.sizeText(), QStringLiteral("Unknown"));
    EXPECT_TRUE(approxOnly.sizeText().contains(QLatin1String("MB"))) << approxOnly.sizeText().toStdString();
    EXPECT_EQ(exact.sizeText(), approxOnly.sizeText()) << "the exact size wins over the approximate one";
}

TEST(RecordOperations, TemplateAndScriptNames) {
    RTemplate t;
    // With no menu name, an id of "sys-" and a number is shown as "Template 3", while "sys-notes"
    // below has no number and is shown as it is. A menu name of one space counts as a name and is
    // not trimmed.
    t.id = QStringLiteral("sys-3");
    EXPECT_EQ(t.displayName(), QStringLiteral("Template 3")) << "an unnamed built-in slot goes by its number";
    t.menuName = QStringLiteral(" ");
    EXPECT_EQ(t.displayName(), QStringLiteral(" "));
    RTemplate own;
    own.id = QStringLiteral("sys-notes");
    EXPECT_EQ(own.displayName(), QStringLiteral("sys-notes"));

    // A script has no numbered form: it shows its id until a menu name is set.
    RJs js;
    js.id = QStringLiteral("upper");
    EXPECT_EQ(js.displayName(), QStringLiteral("upper"));
    js.menuName = QStringLiteral("Upper case");
    EXPECT_EQ(js.displayName(), QStringLiteral("Upper case"));

    // sslectedOrAll shares its label with all, so the label cannot be used to tell the two apart.
    const struct {
        RJsApplyWith applyWith;
        QString label;
    } scopes[] = {
        {RJsApplyWith::all, QStringLiteral(" -> All Subtitles")},
        {RJsApplyWith::selected, QStringLiteral(" -> Selected Rows")},
        {RJsApplyWith::sslectedOrAll, QStringLiteral(" -> All Subtitles")},
    };
    for (const auto& s : scopes) {
        js.applyWith = s.applyWith;
        EXPECT_EQ(js.scopeLabel(), s.label) << caseName(s.applyWith);
    }
}

TEST(RecordOperations, DictionaryOrderingValues) {
    const struct {
        const char* what;
        bool disabled, fav, regex, word, asTranslate, caseSensitive;
        // Only the strongest flag counts and the bonuses do not add up. With priority 5, fav adds
        // 4, regex 3, word 2 and translate 1, while case-sensitive alone takes 1 away; so fav with
        // regex gives 9, not 12. An entry with no flag ranks 0 whatever its priority, and a
        // disabled one ranks -1.
        qint64 rank;
    } cases[] = {
        {"no flag", false, false, false, false, false, false, 0},
        {"disabled wins over all", true, true, true, true, true, true, -1},
        {"fav over regex", false, true, true, false, false, false, 9},
        {"regex over word", false, false, true, true, false, false, 8},
        {"word over translate", false, false, false, true, true, false, 7},
        {"translate over case", false, false, false, false, true, true, 6},
        {"case-sensitive", false, false, false, false, false, true, 4},
    };
    for (const auto& c : cases) {
        RDict d;
        d.priority = 5;
        d.is_disabled = c.disabled;
        d.is_fav = c.fav;
        d.is_regex = c.regex;
        d.is_word = c.word;
        d.is_as_translate = c.asTranslate;
        d.is_case_sensitive = c.caseSensitive;
        EXPECT_EQ(d.sortRank(), c.rank) << c.what;
        // Unlike the rank, this ignores all flags but disabled, so the plain priority 5 comes back
        // in the other rows.
        EXPECT_EQ(d.effectivePriority(), c.disabled ? -1 : 5) << c.what;
    }
}

TEST(RecordOperations, DictionaryKeyedEncoding) {
    RDict d;
    d.id = QStringLiteral("abc");
    d.keyword = QStringLiteral("(Kepler)-(\\d+)");
    d.replace = QStringLiteral("$0");
    // The odd 123 milliseconds check that the date is written with more than whole seconds, since
    // the round trip below compares the full record.
    d.create_time = QDateTime::fromMSecsSinceEpoch(1700000000123);
    d.priority = 12;
    d.priority_str = QStringLiteral("12");
    d.is_regex = true;
    d.deleted = true;
    d.group = 3;

    const QJsonObject keyed = dictToKeyed(d);
    // Nine fields are set above but fourteen keys are expected, so fields left at their defaults
    // are written too. Decoding relies on this, because it rejects an object with a missing key.
    EXPECT_EQ(keyed.size(), 14);
    EXPECT_EQ(dictFromKeyed(keyed), d);

    // Decoding does not convert or repair: the text "true" is not taken as a flag, 1.5 is not cut
    // to 1, and a missing key does not fall back to a default. One bad entry rejects the whole
    // object.
    const struct {
        const char* what;
        const char* key;
        QJsonValue value; // undefined removes the key
    } broken[] = {
        {"missing priority_str", "priority_str", QJsonValue(QJsonValue::Undefined)},
        {"missing group", "group", QJsonValue(QJsonValue::Undefined)},
        {"text where a flag belongs", "is_fav", QStringLiteral("true")},
        {"fraction where an integer belongs", "priority", 1.5},
        {"unreadable date", "create_time", QStringLiteral("yesterday")},
    };
    for (const auto& b : broken) {
        // Starts each row from a fresh copy of the valid object, so exactly one entry is wrong and
        // the rejection can be put down to it.
        QJsonObject k = keyed;
        if (b.value.isUndefined())
            k.remove(QLatin1String(b.key));
        else
            k.insert(QLatin1String(b.key), b.value);
        EXPECT_FALSE(dictFromKeyed(k)) << b.what;
    }
}

} // namespace
