// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/settings/SettingsStore.h"
#include "platform/keychain/Keychain.h"
#include "platform/settings/SettingsWriteHold.h"

#include <QFile>
#include <QObject>
#include <QSettings>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <thread>

#include <sys/stat.h>

namespace {

// The numbers are what gets stored, so they must not be renumbered. They are neither in order nor
// contiguous: 3 belongs to no enumerator, which the test of unreadable entries relies on.
enum class Tier { nova = 0, enhanced = 5, base = 2 };
enum class Lang { system, english };

} // namespace

// Looks the number up among the listed enumerators, so 2 gives base and 3 gives nullopt, which a
// plain cast would not catch. A new Tier has to be added to the list to be readable.
template <> struct StoredEnum<Tier> {
    using Code = qint64;
    static qint64 code(Tier t) { return qint64(t); }
    static std::optional<Tier> fromCode(qint64 c) {
        for (Tier t : {Tier::nova, Tier::enhanced, Tier::base})
            if (qint64(t) == c)
                return t;
        return std::nullopt;
    }
};

// The stored text is independent of the enumerator names: system is kept as "base" and english as
// "en". Any other text, empty text included, gives nullopt, so the reader falls back to the key's
// default.
template <> struct StoredEnum<Lang> {
    using Code = QString;
    static QString code(Lang l) { return l == Lang::system ? QStringLiteral("base") : QStringLiteral("en"); }
    static std::optional<Lang> fromCode(const QString& c) {
        if (c == QLatin1String("base"))
            return Lang::system;
        if (c == QLatin1String("en"))
            return Lang::english;
        return std::nullopt;
    }
};

namespace TestKeys {
// Each line gives a value type, a key and its default. The key's identifier is also the entry's
// name in the file, which is why the tests look up "t_count" and the like as text. Keep t_lazy and
// t_race to the one test that uses each: both tests are about the first use of a key, and a read
// elsewhere could come before it.
SETTINGS_KEY(bool, t_flag, true)
SETTINGS_KEY(qint64, t_count, 7)
SETTINGS_KEY(double, t_ratio, 0.5)
SETTINGS_KEY(float, t_alpha, 0.25f)
SETTINGS_KEY(QString, t_name, QStringLiteral("default"))
SETTINGS_KEY(QString, t_empty, QString())
SETTINGS_KEY(std::optional<QString>, t_maybe, std::nullopt)
SETTINGS_KEY(std::optional<QString>, t_group, QStringLiteral("default"))
SETTINGS_KEY(std::optional<QUrl>, t_folder, std::nullopt)
SETTINGS_KEY(std::optional<QDateTime>, t_when, std::nullopt)
SETTINGS_KEY(QColor, t_color, QColor(Qt::white))
SETTINGS_KEY(Tier, t_tier, Tier::enhanced)
SETTINGS_KEY(Lang, t_lang, Lang::system)
SETTINGS_KEY(QString, t_lazy, QStringLiteral("lazy"))
SETTINGS_KEY(qint64, t_race, 3)
int g_uuidCalls = 0;
// The result is the same at each call, so the counter is the only way for a test to tell a fresh
// call from a remembered value.
QString machineId() {
    ++g_uuidCalls;
    return QStringLiteral("HW-1");
}
// Takes the function's address, not its result, so the default is worked out when the key is read.
SETTINGS_KEY_FN(QString, t_uuid, &machineId)
SETTINGS_CREDENTIAL(t_api_key)
} // namespace TestKeys

using namespace TestKeys;

// All tests share the process-wide defaults object and its file. SetUp clears the persistent
// entries so that no test sees what an earlier one wrote.
class SettingsStoreTest : public testing::Test {
protected:
    UserDefaults& defaults = UserDefaults::standard();
    void SetUp() override { defaults.removePersistentDomain(); }
    // Goes past the key's own encoding, so a test can put a value of the wrong type, such as a
    // fraction, under an integer key.
    void storeRaw(const Setting<qint64>& key, const QVariant& raw) { defaults.setObject(key.name(), raw); }
    // What another process (or an older build) left in the file, read back as text.
    void storeText(const QString& name, const QString& text) {
        QSettings file(defaults.filePath(), QSettings::IniFormat);
        file.setValue(name, text);
        // Puts the text on the disk before returning, so a reader that opens the file next finds
        // it.
        file.sync();
    }
};

// SetUp has emptied the persistent entries, so each value here can come only from the key's
// declared default. Enums and colours must arrive as typed values, not as their stored codes.
TEST_F(SettingsStoreTest, UnwrittenKeysReadTheirDefaults) {
    EXPECT_TRUE(SettingsStore::read(t_flag));
    EXPECT_EQ(SettingsStore::read(t_count), 7);
    EXPECT_DOUBLE_EQ(SettingsStore::read(t_ratio), 0.5);
    EXPECT_FLOAT_EQ(SettingsStore::read(t_alpha), 0.25f);
    EXPECT_EQ(SettingsStore::read(t_name), "default");
    EXPECT_EQ(SettingsStore::read(t_empty), "");
    EXPECT_EQ(SettingsStore::read(t_maybe), std::nullopt);
    EXPECT_EQ(SettingsStore::read(t_folder), std::nullopt);
    EXPECT_EQ(SettingsStore::read(t_color), QColor(Qt::white));
    EXPECT_EQ(SettingsStore::read(t_tier), Tier::enhanced);
    EXPECT_EQ(SettingsStore::read(t_lang), Lang::system);
}

TEST_F(SettingsStoreTest, ValuesRoundTripThroughTheFile) {
    SettingsStore::write(t_flag, false);
    // 2 to the power of 40 is 1099511627776, too large for 32 bits, so a path that narrows to int
    // fails here.
    SettingsStore::write(t_count, qint64(1) << 40);
    // 0.1 has no exact binary form. The exact comparison below holds only if the text keeps enough
    // digits to give back the same double.
    SettingsStore::write(t_ratio, 0.1);
    // Mixes non-ASCII letters with characters that have a meaning in INI syntax, so both the
    // encoding and the escaping are exercised.
    SettingsStore::write(t_name, QStringLiteral("ünïcode; = [x]"));
    SettingsStore::write(t_tier, Tier::base);
    SettingsStore::write(t_lang, Lang::english);
    // The alpha of 40 would be lost by a format that stores only red, green and blue, and the
    // colour would come back opaque.
    SettingsStore::write(t_color, QColor(10, 20, 30, 40));
    // The time ends in 123 milliseconds, so a format that keeps whole seconds fails the
    // comparison.
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(1700000000123, Qt::UTC);
    SettingsStore::write(t_when, std::optional(when));

    // A second reader of the same file sees only text, never the typed QVariants.
    QSettings file(defaults.filePath(), QSettings::IniFormat);
    EXPECT_EQ(file.value("t_tier").toString(), "2");
    EXPECT_EQ(file.value("t_lang").toString(), "en");

    // Decodes the raw entries instead of calling read, so that a default cannot hide a failure: an
    // entry that does not decode gives nullopt, which differs from the expected value.
    UserDefaults reread(defaults.filePath());
    EXPECT_EQ(SettingsValue<bool>::decode(*reread.object("t_flag")), false);
    EXPECT_EQ(SettingsValue<qint64>::decode(*reread.object("t_count")), qint64(1) << 40);
    EXPECT_EQ(SettingsValue<double>::decode(*reread.object("t_ratio")), 0.1);
    EXPECT_EQ(SettingsValue<QString>::decode(*reread.object("t_name")), "ünïcode; = [x]");
    EXPECT_EQ(SettingsValue<Tier>::decode(*reread.object("t_tier")), Tier::base);
    EXPECT_EQ(SettingsValue<QColor>::decode(*reread.object("t_color")), QColor(10, 20, 30, 40));
    EXPECT_EQ(SettingsValue<QDateTime>::decode(*reread.object("t_when")), when);

    SettingsStore::write(t_count, qint64(-2)); // negative numbers are values too, not unreadable entries
    EXPECT_EQ(SettingsStore::read(t_count), -2);
}

TEST_F(SettingsStoreTest, UnreadableEntriesReadAsTheDefaultAndStayUntouched) {
    struct Case {
        const char* name;
        QString text;
    };
    // Each text is wrong in its own way: not a number, a fraction for an integer, a number no Tier
    // has, a word that is no accepted bool. The two t_count cases share one entry, so the later
    // "2.5" is what the checks below read.
    for (const Case& c : {Case{"t_count", "abc"}, Case{"t_count", "2.5"}, Case{"t_tier", "3"}, Case{"t_flag", "yes"},
                          Case{"t_lang", "xx"}, Case{"t_color", "notacolour"}, Case{"t_ratio", "half"}}) {
        storeText(c.name, c.text);
    }
    UserDefaults reread(defaults.filePath());
    EXPECT_EQ(SettingsValue<qint64>::decode(*reread.object("t_count")), std::nullopt);
    // decodeOr is given the key and the raw entry separately, so the fallback can be checked
    // against the second reader. For t_tier the text "3" matches no enumerator, and the key's
    // default, enhanced, comes back.
    EXPECT_EQ(SettingsStore::detail::decodeOr(t_tier, reread.object("t_tier")), Tier::enhanced);
    EXPECT_EQ(SettingsStore::detail::decodeOr(t_flag, reread.object("t_flag")), true);
    EXPECT_EQ(SettingsStore::detail::decodeOr(t_lang, reread.object("t_lang")), Lang::system);
    EXPECT_EQ(SettingsStore::detail::decodeOr(t_color, reread.object("t_color")), QColor(Qt::white));
    EXPECT_EQ(SettingsStore::detail::decodeOr(t_ratio, reread.object("t_ratio")), 0.5);
    EXPECT_EQ(reread.object("t_tier")->toString(), "3") << "the bad entry stays until the next write";

    // In this process: a fraction written directly is not an integer either.
    storeRaw(t_count, 2.5);
    EXPECT_EQ(SettingsStore::read(t_count), 7);
    // A double is accepted when it is whole: 12.0 reads as 12, whereas 2.5 above fell back to the
    // default 7.
    storeRaw(t_count, 12.0);
    EXPECT_EQ(SettingsStore::read(t_count), 12);
    // A proper write replaces the unreadable entry. The code of nova is 0, so this also fails if
    // zero is mistaken for a missing value.
    SettingsStore::write(t_tier, Tier::nova);
    EXPECT_EQ(SettingsStore::read(t_tier), Tier::nova);
}

TEST_F(SettingsStoreTest, OptionalKeysRemoveTheirEntryOnNone) {
    SettingsStore::write(t_maybe, std::optional<QString>(QStringLiteral("x")));
    EXPECT_EQ(SettingsStore::read(t_maybe), "x");
    SettingsStore::write(t_maybe, std::optional<QString>());
    EXPECT_EQ(SettingsStore::read(t_maybe), std::nullopt);
    // Looks at the stored entries alone, which shows that none removed the entry instead of
    // storing an empty one.
    EXPECT_FALSE(defaults.persistentObject("t_maybe"));

    // A non-none default shows through again: none cannot be stored for it.
    SettingsStore::write(t_group, std::optional<QString>(QStringLiteral("g1")));
    // Removing "g1" leaves no entry, so the read falls back to the key's own default. Callers
    // therefore cannot use none to mean "explicitly nothing" for such a key.
    SettingsStore::write(t_group, std::optional<QString>());
    EXPECT_EQ(SettingsStore::read(t_group), "default");
}

TEST_F(SettingsStoreTest, UrlsAreStoredAsEscapedJsonStringLiterals) {
    SettingsStore::write(t_folder, std::optional(QUrl::fromLocalFile("/home/u/My Notes")));
    // The outer quotes and the backslashes are part of the stored text, and the space becomes %20.
    // The raw string literal shows those characters exactly as they are stored.
    EXPECT_EQ(defaults.persistentObject("t_folder")->toString(), R"("file:\/\/\/home\/u\/My%20Notes")");
    EXPECT_EQ(SettingsStore::read(t_folder), QUrl::fromLocalFile("/home/u/My Notes"));

    // A bare path lacks the surrounding quotes and is not taken for a URL, and a quoted literal
    // with nothing inside gives no URL either. Both read as the key's default, none.
    defaults.setObject(t_folder.name(), QStringLiteral("/home/u/plain/path"));
    EXPECT_EQ(SettingsStore::read(t_folder), std::nullopt);
    defaults.setObject(t_folder.name(), QStringLiteral("\"\""));
    EXPECT_EQ(SettingsStore::read(t_folder), std::nullopt);
}

TEST_F(SettingsStoreTest, DefaultsAreRegisteredOnFirstUseOnly) {
    EXPECT_FALSE(defaults.object("t_lazy")) << "nothing is registered before the key is used";
    EXPECT_EQ(SettingsStore::read(t_lazy), "lazy");
    // object also sees registered defaults, while persistentObject sees only what was written. The
    // difference between the two calls shows where the value came from.
    EXPECT_EQ(defaults.object("t_lazy")->toString(), "lazy");
    EXPECT_FALSE(defaults.persistentObject("t_lazy")) << "a registered default is not written to the file";

    SettingsStore::read(t_maybe);
    EXPECT_FALSE(defaults.object("t_maybe")) << "an optional key with no default registers nothing";
}

// Eight threads race to be the first to use t_race. Each must read the complete default of 3, so
// the sum is 8 times 3, or 24; a thread that saw a half-made key would change it.
TEST_F(SettingsStoreTest, ConcurrentFirstUseCreatesTheKeyOnce) {
    std::vector<std::thread> threads;
    std::atomic_int sum = 0;
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&] { sum += int(SettingsStore::read(t_race)); });
    // The threads hold a reference to sum, so they must all have finished before it is checked and
    // goes out of scope.
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(sum, 24);
}

TEST_F(SettingsStoreTest, DefaultFunctionIsCalledOnEveryReadAndNeverRegistered) {
    // The counter is global and may hold calls made by other tests.
    g_uuidCalls = 0;
    EXPECT_EQ(SettingsStore::read(t_uuid), "HW-1");
    EXPECT_EQ(SettingsStore::read(t_uuid), "HW-1");
    EXPECT_EQ(g_uuidCalls, 2);
    EXPECT_FALSE(defaults.object("t_uuid"));
    SettingsStore::write(t_uuid, QStringLiteral("stored"));
    EXPECT_EQ(SettingsStore::read(t_uuid), "stored");
    // Still 2: once a value is stored, the read returns it without calling the default function.
    EXPECT_EQ(g_uuidCalls, 2);
}

// With the prior option one write gives two notices, in order: one before the change, carrying 7
// as both old and new value, then one after it, going from 7 to 9. An observer that acts on
// newValue has to look at isPrior first.
TEST_F(SettingsStoreTest, PriorObservationIsCalledTwicePerChange) {
    QObject owner;
    std::vector<SettingsChange<qint64>> seen;
    SettingsStore::observe(t_count, SettingsObserveOption::prior, [&](const SettingsChange<qint64>& c) {
        seen.push_back(c);
    }).tieToLifetime(&owner);

    SettingsStore::write(t_count, qint64(9));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_TRUE(seen[0].isPrior);
    EXPECT_EQ(seen[0].oldValue, 7);
    EXPECT_EQ(seen[0].newValue, 7) << "the before-notice's new value reads as the default";
    EXPECT_FALSE(seen[1].isPrior);
    EXPECT_EQ(seen[1].oldValue, 7);
    EXPECT_EQ(seen[1].newValue, 9);
}

TEST_F(SettingsStoreTest, AWriteOfTheStoredValueLeavesTheFileAlone) {
    // The file is replaced whole at each write, so its identity tells whether it was written.
    const auto fileId = [&] {
        // Returns the inode number, or 0 when the file cannot be examined. A file replaced as a
        // whole gets a new inode, so an unchanged number means that nothing was written.
        struct stat info {};
        return ::stat(QFile::encodeName(defaults.filePath()).constData(), &info) == 0 ? info.st_ino : 0;
    };
    int calls = 0;
    QObject owner;
    SettingsStore::observe(t_name, {}, [&](const SettingsChange<QString>&) { ++calls; }).tieToLifetime(&owner);
    SettingsStore::write(t_name, QStringLiteral("kept"));
    const auto written = fileId();
    // Without this check, two failed lookups would compare equal as 0 and the test would pass with
    // no file at all.
    ASSERT_NE(written, 0u);
    SettingsStore::write(t_name, QStringLiteral("kept"));
    EXPECT_EQ(fileId(), written);
    EXPECT_EQ(calls, 2) << "an equal write is still announced";

    // Another process changed the value meanwhile: the same write is stored again.
    storeText(t_name.name(), QStringLiteral("theirs"));
    // The last value written from this process is also "kept", so comparing with that alone would
    // skip the write and leave "theirs" in the file. The comparison has to take in what the file
    // holds now.
    SettingsStore::write(t_name, QStringLiteral("kept"));
    EXPECT_EQ(QSettings(defaults.filePath(), QSettings::IniFormat).value(t_name.name()).toString(), "kept");

    // Removing what is not stored writes nothing either.
    SettingsStore::write(t_maybe, std::optional<QString>());
    // Taken after a first removal, so that the second one is compared with a file already in its
    // settled state.
    const auto afterRemoval = fileId();
    SettingsStore::write(t_maybe, std::optional<QString>());
    EXPECT_EQ(fileId(), afterRemoval);
}

// The quit holds the windows' writes and lets them go together: until then the
// file is left as it was (one write instead of one per change), reads see the
// held values, and after the release another reader of the file sees all of them.
TEST_F(SettingsStoreTest, HeldWritesReachTheFileTogetherOnRelease) {
    // The bytes on the disk: QSettings objects of one process share what they hold.
    const auto fileText = [&] {
        QFile file(defaults.filePath());
        // A file that cannot be opened gives empty text, so the checks that expect an entry fail
        // instead of passing by accident.
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    // Written before the hold so that the file has an old value to keep. While the hold lasts, the
    // disk must still show "before" although read already returns "frame".
    SettingsStore::write(t_name, QStringLiteral("before"));
    SettingsWriteHold::hold();
    SettingsStore::write(t_name, QStringLiteral("frame"));
    SettingsStore::write(t_count, qint64(42));
    SettingsStore::write(t_maybe, std::optional<QString>(QStringLiteral("pane")));
    EXPECT_EQ(SettingsStore::read(t_name), "frame");
    EXPECT_EQ(SettingsStore::read(t_count), 42);
    EXPECT_TRUE(fileText().contains("t_name=before")) << "a held write waits for the release";
    // SetUp cleared this key and its only write so far is held, so even its name must be missing
    // from the file.
    EXPECT_FALSE(fileText().contains("t_count"));

    SettingsWriteHold::release();
    EXPECT_FALSE(SettingsWriteHold::isHeld());
    // Reads the three entries through a separate object, so the values held in the shared defaults
    // cannot stand in for what reached the file.
    UserDefaults reread(defaults.filePath());
    EXPECT_EQ(SettingsValue<QString>::decode(*reread.object("t_name")), "frame");
    EXPECT_EQ(SettingsValue<qint64>::decode(*reread.object("t_count")), 42);
    EXPECT_EQ(SettingsValue<QString>::decode(*reread.object("t_maybe")), "pane");

    // Released, every write goes through at once again; a second release does nothing.
    SettingsWriteHold::release();
    SettingsStore::write(t_name, QStringLiteral("after"));
    EXPECT_TRUE(fileText().contains("t_name=after"));
}

TEST_F(SettingsStoreTest, PlainObservationIsCalledOnceAndEndsWithItsOwner) {
    int calls = 0;
    {
        // The inner block ends the owner's life, and with it the observation. The write after the
        // block must therefore leave the count at 2.
        QObject owner;
        SettingsStore::observe(t_flag, {}, [&](const SettingsChange<bool>& c) {
            // With no options set there is no notice before the change, so two writes give two
            // calls, not four.
            EXPECT_FALSE(c.isPrior);
            ++calls;
        }).tieToLifetime(&owner);
        SettingsStore::write(t_flag, false);
        SettingsStore::write(t_flag, false); // every write is performed and announced
        EXPECT_EQ(calls, 2);
    }
    SettingsStore::write(t_flag, true);
    EXPECT_EQ(calls, 2);
}

TEST_F(SettingsStoreTest, InvalidatedObservationCallsNothing) {
    int calls = 0;
    // This observation is tied to no owner, so the returned handle is what ends it. After
    // invalidate the write reaches no callback, and the handle reports itself as no longer valid.
    auto observation = SettingsStore::observe(t_name, {}, [&](const SettingsChange<QString>&) { ++calls; });
    observation.invalidate();
    SettingsStore::write(t_name, QStringLiteral("x"));
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(observation.isValid());
}

// A credential key is read, written and observed through the same calls as other keys, but its
// value goes to the keychain. The test looks in both places: the value must be in the keychain and
// absent from the defaults and their file.
TEST_F(SettingsStoreTest, CredentialsLiveInTheKeychainOnly) {
    EXPECT_EQ(SettingsStore::read(t_api_key), "");
    std::vector<QString> seen;
    QObject owner;
    SettingsStore::observe(t_api_key, {}, [&](const SettingsChange<QString>& c) {
        seen.push_back(c.newValue);
    }).tieToLifetime(&owner);

    EXPECT_TRUE(SettingsStore::write(t_api_key, QStringLiteral("sk-secret")));
    EXPECT_EQ(SettingsStore::read(t_api_key), "sk-secret");
    EXPECT_EQ(Keychain::store()->read("t_api_key"), "sk-secret");
    EXPECT_FALSE(defaults.object("t_api_key"));
    QFile file(defaults.filePath());
    // The test stores nothing but the credential, so there may be no settings file at all, and
    // that is an acceptable outcome too.
    if (file.open(QIODevice::ReadOnly)) {
        EXPECT_FALSE(file.readAll().contains("sk-secret"));
    }

    // Writing an empty string removes the keychain entry instead of storing an empty one, and
    // observers are still told, with an empty new value.
    SettingsStore::write(t_api_key, QString());
    EXPECT_EQ(Keychain::store()->read("t_api_key"), std::nullopt);
    EXPECT_EQ(seen, (std::vector<QString>{"sk-secret", ""}));
}

// One change is made through the binding and one directly through the store. Both must refresh the
// view, giving 2 refreshes, and the binding must report the directly written 4, not the 3 it set
// itself.
TEST_F(SettingsStoreTest, ViewBindingRefreshesOnAnyWrite) {
    QObject view;
    SettingsViewBinding binding(t_count);
    int refreshes = 0;
    binding.onChange(&view, [&] { ++refreshes; });
    binding.setValue(3);
    SettingsStore::write(t_count, qint64(4));
    EXPECT_EQ(binding.value(), 4);
    EXPECT_EQ(refreshes, 2);
}
