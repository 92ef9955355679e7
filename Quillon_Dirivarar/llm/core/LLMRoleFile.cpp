// SPDX-License-Identifier: GPL-3.0-or-later
#include "llm/core/LLMRoleFile.h"

#include "platform/objectstore/ObjectStore.h"
#include "texts/Texts.h"
#include "velkkit/JSONKit.h"
#include "velkkit/TextCatalogue.h"
#include "velkkit/UIDKit.h"

#include <QFileInfo>
#include <QLocale>
#include <QSet>

#include <algorithm>

#include <cmath>
#include <limits>

// ---- the built-in files

namespace MLLMFiles {

namespace {

// A built-in role file's emoji and the keys of its name, instructions and memo.
struct BuiltInRoleKeys {
    const char* file;
    // Ends with a space because it is joined straight to the name. The two together are the role
    // name that is stored, so reword() has to compare with the joined form.
    const char* emoji;
    // This and the next two are keys into the text catalogue, not texts to show; table() and
    // reword() look them up.
    const char* name;
    const char* instructions;
    const char* memo;
};
// Both table() and reword() walk this list. The file names have to match those of installOrder(),
// or seeding would miss the localised texts. "llm_User_Input" stands only here, so it gets its
// texts when a file of that name is imported but is not seeded.
constexpr BuiltInRoleKeys kBuiltInRoles[] = {
    {"llm_Translator_TableRows", "🌏 ", "textTranslateRows", "textYouAreAnEnglishKoreanTranslationExpertPlease",
     "textOneAiPerLinePleaseEditThePromptToSpecifyTheT"},
    {"llm_Summary_TextMode", "🔖 ", "textSummaryTextMode", "textPleaseSummarizeTheFollowingTextInAClearConci",
     "textSummarizeTheContentOfTheLongArticle"},
    {"llm_Summary_TableMode", "🔑 ", "textSummaryTableView", "textCouldYouPleaseProvideASummaryOfTheGivenTextI",
     "textSummarizeTheContentResultWillSaveToProjectMe"},
    {"llm_Easy_Read", "📋 ", "textEasyRead", "textPleaseInsertLineBreaksInAppropriatePlacesToI",
     "textImproveTheReadabilityOfTheLargeBlockOfText"},
    {"llm_Word_SpellCorrection", "🔧 ", "textWordSpellCorrection", "textYouAreAnEnglishLanguageExpertPleaseCorrectAn",
     "textHavingTheAiReturnWillPreventAnyModifications"},
    {"llm_Sentence_Reformatting_SRT", "📕 ", "textSentenceReformattingSrt",
     "textYouAreASubtitleEditingAssistantPleaseReviewT", "textSendTheFullSubtitleContentInSrtFormatAndLetT"},
    {"llm_Translate_multiple_lines_SRT", "📗 ", "textTranslateMultipleLinesAtOnceSrt",
     "textIWillProvideSubtitleContentInStandardSrtForm", "textSendTheSelectedSubtitleLinesInSrtFormatSoTha"},
    {"llm_Diarization_SRT", "🗣️ ", "textDiarizationSrt", "textPleaseReadTheFollowingSrtFormattedSubtitleTe",
     "textSendTheContentInSrtFormatAndLetTheAiAutomati"},
    {"llm_BigText_Translate", "📚 ", "textTranslatorTextMode", "textTranslateTheTextAndFillItIntoTheRightPanel",
     "textYouAreAnEnglishJapaneseTranslationExpertPlea"},
    {"llm_User_Input", "⌨️ ", "textExampleOfUserInput", "textThisIsASegmentOfSubtitleLikeTextExportedFrom",
     "textYouCanManuallyInputSomeTextToBeProcessedSuch"},
};

} // namespace

// Built at the first call and kept for the rest of the process, so it holds the wordings of the
// language in force at that moment. A later change of language does not reach it.
const QHash<QString, LLMExampleMultiLang>& table() {
    static const QHash<QString, LLMExampleMultiLang> files = [] {
        QHash<QString, LLMExampleMultiLang> t;
        for (const BuiltInRoleKeys& keys : kBuiltInRoles)
            t.insert(QString::fromLatin1(keys.file),
                     {QString::fromUtf8(keys.emoji) + Texts::localizedText(QString::fromLatin1(keys.name)),
                      Texts::localizedText(QString::fromLatin1(keys.instructions)),
                      Texts::localizedText(QString::fromLatin1(keys.memo))});
        return t;
    }();
    return files;
}

// Changes the role in memory only; a caller that wants to keep the result has to store it.
bool reword(RLLMRole& role) {
    const TextCatalogue& texts = Texts::catalogue();
    // A field already worded as one of the built-ins in the language in force
    // (every field of an unchanged role, at each launch in the same language)
    // is left at once: only the others are compared with every language's
    // wordings, which reads every language's table.
    QSet<QString> current;
    for (const BuiltInRoleKeys& keys : kBuiltInRoles)
        current << QString::fromUtf8(keys.emoji) + texts.text(QString::fromLatin1(keys.name))
                << texts.text(QString::fromLatin1(keys.instructions)) << texts.text(QString::fromLatin1(keys.memo));
    bool changed = false;
    // `compose` turns a bare catalogue wording into the text the field holds. The name needs it to
    // put the emoji in front; instructions and memo are stored as the bare wording and pass an
    // empty function.
    const auto follow = [&](QString& field, const char* key, const std::function<QString(const QString&)>& compose) {
        // An empty field stays empty: it holds no wording that could be matched.
        if (field.isEmpty() || current.contains(field))
            return;
        if (const auto worded = texts.reworded(field, QString::fromLatin1(key), compose)) {
            field = *worded;
            changed = true;
        }
    };
    // Every field is tried against every built-in, whatever the role's key is. A role whose name
    // the person changed can therefore still have its untouched instructions and memo reworded.
    for (const BuiltInRoleKeys& keys : kBuiltInRoles) {
        const QString emoji = QString::fromUtf8(keys.emoji);
        follow(role.name, keys.name, [&](const QString& wording) { return emoji + wording; });
        follow(role.instructions, keys.instructions, {});
        follow(role.memo, keys.memo, {});
    }
    return changed;
}

// None for an unknown name, which is how roleFromJSON() tells the person's own file from a
// built-in one.
std::optional<LLMExampleMultiLang> entry(const QString& fileName) {
    const auto& files = table();
    const auto found = files.constFind(fileName);
    if (found == files.constEnd())
        return std::nullopt;
    return *found;
}

// These names also serve as role keys in the store. Renaming an entry would cut the link to the
// role stored under the old name: seedBuiltInRoles() would then count that role among the person's
// own.
const QStringList& installOrder() {
    static const QStringList order{
        QStringLiteral("llm_Translate_multiple_lines_SRT"),
        QStringLiteral("llm_Word_SpellCorrection"),
        QStringLiteral("llm_Translator_TableRows"),
        QStringLiteral("llm_Sentence_Reformatting_SRT"),
        QStringLiteral("llm_Diarization_SRT"),
        QStringLiteral("llm_BigText_Translate"),
        QStringLiteral("llm_Easy_Read"),
        QStringLiteral("llm_Summary_TextMode"),
        QStringLiteral("llm_Summary_TableMode"),
    };
    return order;
}

} // namespace MLLMFiles

// ---- one role in a file

JLLMRole::JLLMRole(const RLLMRole& role)
    : name(role.name), instructions(role.instructions), messageTemplate(role.messageTemplate),
      templateLock(role.templateLock), fullLock(role.fullLock), memo(role.memo), quick(role.quickAccess),
      rule(storedCode(role.rule)), resultMode(storedCode(role.resultRule)) {}

// An ordered_json keeps the order of insertion, so the keys appear in the file as they are set
// here; the plain json type would sort them by name.
nlohmann::ordered_json JLLMRole::toJSON() const {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    object["name"] = name.toStdString();
    object["instructions"] = instructions.toStdString();
    object["messageTemplate"] = messageTemplate.toStdString();
    object["templateLock"] = templateLock;
    object["fullLock"] = fullLock;
    object["memo"] = memo.toStdString();
    object["quick"] = quick;
    object["rule"] = rule;
    object["resultMode"] = resultMode;
    return object;
}

namespace LLMRoleFile {

namespace {

// Null for a missing key and also for a value that is no object, so an array element such as 5
// reads like an object without keys. The result points into `value` and is good only while that
// lives unchanged.
const nlohmann::json* member(const nlohmann::json& value, const char* key) {
    if (!value.is_object())
        return nullptr;
    const auto found = value.find(key);
    return found == value.end() ? nullptr : &*found;
}

// Whole numbers are printed from their own integer type because a double holds them exactly only
// up to 2^53: 9007199254740993 would come out ending in 2. is_number_integer() is true for
// unsigned values too, hence the inner test.
QString numberText(const nlohmann::json& number) {
    if (number.is_number_integer())
        return number.is_number_unsigned() ? QString::number(number.get<std::uint64_t>())
                                           : QString::number(number.get<std::int64_t>());
    return QString::number(number.get<double>(), 'g', QLocale::FloatingPointShortest);
}

// An array, an object or null under the key gives the same empty text as a missing key.
QString textOf(const nlohmann::json& value, const char* key) {
    const nlohmann::json* v = member(value, key);
    if (!v)
        return {};
    if (v->is_string())
        return QString::fromStdString(v->get<std::string>());
    if (v->is_number())
        return numberText(*v);
    if (v->is_boolean())
        return v->get<bool>() ? QStringLiteral("true") : QStringLiteral("false");
    return {};
}

bool flagOf(const nlohmann::json& value, const char* key) {
    const nlohmann::json* v = member(value, key);
    if (!v)
        return false;
    if (v->is_boolean())
        return v->get<bool>();
    if (v->is_number_integer())
        return v->is_number_unsigned() ? v->get<std::uint64_t>() != 0 : v->get<std::int64_t>() != 0;
    if (v->is_number())
        return v->get<double>() != 0;
    if (v->is_string()) {
        // Case is ignored but spaces are not: "YES" is true, while "yes " is false. The string "2"
        // is false as well, although the number 2 counts as true above.
        const QString text = QString::fromStdString(v->get<std::string>()).toLower();
        return text == QLatin1String("true") || text == QLatin1String("y") || text == QLatin1String("t") ||
               text == QLatin1String("yes") || text == QLatin1String("1");
    }
    return false;
}

// A missing key or an unreadable value gives 0, which roleFromJSON() then looks up like any other
// code. A result that matches no rule is replaced there, not here.
qint64 codeOf(const nlohmann::json& value, const char* key) {
    const nlohmann::json* v = member(value, key);
    if (!v)
        return 0;
    if (v->is_boolean())
        return v->get<bool>() ? 1 : 0;
    // This test must come before is_number_integer(), which is true for unsigned values as well. A
    // number above the qint64 maximum is held at that maximum, where a plain conversion would wrap
    // it to a negative code.
    if (v->is_number_unsigned()) {
        const auto n = v->get<std::uint64_t>();
        return n > std::uint64_t(std::numeric_limits<qint64>::max()) ? std::numeric_limits<qint64>::max() : qint64(n);
    }
    if (v->is_number_integer())
        return v->get<std::int64_t>();
    if (v->is_number_float()) {
        // The fraction is cut towards zero, so 2.9 gives 2 and -0.5 gives 0. The limit of 9.0e18
        // lies just inside the range of qint64 (about 9.22e18), since converting a double from
        // outside that range is undefined.
        const double d = std::trunc(v->get<double>());
        if (!std::isfinite(d) || std::fabs(d) > 9.0e18)
            return -1; // names no rule
        return qint64(d);
    }
    if (v->is_string()) {
        bool ok = false;
        // " 3 " gives 3; "2.0", "abc" and a number too large for qint64 fail to convert and give
        // 0.
        const qint64 n = QString::fromStdString(v->get<std::string>()).trimmed().toLongLong(&ok);
        return ok ? n : 0;
    }
    return 0;
}

} // namespace

RLLMRole roleFromJSON(const nlohmann::json& value, const std::optional<QString>& sourceName) {
    RLLMRole role;
    role.state = RLLMRoleState::inited;
    role.name = textOf(value, "name");
    role.messageTemplate = textOf(value, "messageTemplate");
    role.instructions = textOf(value, "instructions");
    role.memo = textOf(value, "memo");
    // A missing flag reads as false here, unlike in a default-made JLLMRole, where `quick` and
    // `templateLock` start as true.
    role.quickAccess = flagOf(value, "quick");
    role.templateLock = flagOf(value, "templateLock");
    role.fullLock = flagOf(value, "fullLock");
    if (sourceName) {
        // Only the three texts are replaced. The template, the flags and both codes still come
        // from the file, even when its name is that of a built-in.
        if (const auto builtIn = MLLMFiles::entry(*sourceName)) {
            role.name = builtIn->name;
            role.instructions = builtIn->instructions;
            role.memo = builtIn->memo;
        }
    }
    role.rule = enumFromCode<RLLMRoleProcessRule>(codeOf(value, "rule")).value_or(RLLMRoleProcessRule::selectedAll);
    role.resultRule = enumFromCode<RLLMRoleResultRule>(codeOf(value, "resultMode")).value_or(RLLMRoleResultRule::popup);
    return role;
}

RLLMRole makeRoleFromJSON(const nlohmann::json& value, const std::optional<QString>& sourceName) {
    RLLMRole role = roleFromJSON(value, sourceName);
    // roleFromJSON() sets neither the key nor the creation time, so both must be filled in before
    // the role is added. An exception from the write passes on to the caller.
    role.roleKey = UIDKit::dateId();
    role.createTime = QDateTime::currentDateTime();
    ObjectStore::write([&](WriteTxn& txn) { txn.add(role); });
    return role;
}

std::optional<QList<RLLMRole>> importFile(const QString& path) {
    const std::optional<nlohmann::json> document = JSONKit::loadJSON(path);
    if (!document)
        return std::nullopt;
    // Only the last suffix is cut: "llm_Easy_Read.json" gives the built-in name "llm_Easy_Read",
    // while "my.roles.json" gives "my.roles". The name holds for every element, so each role in a
    // file named like a built-in gets that built-in's texts.
    const QString sourceName = QFileInfo(path).completeBaseName();
    QList<RLLMRole> roles;
    if (document->is_array()) {
        // Each element is stored in its own write. If one throws, those before it stay stored and
        // the caller gets no list. An empty array gives an empty list, which is not the same as
        // none.
        for (const nlohmann::json& element : *document)
            roles.append(makeRoleFromJSON(element, sourceName));
    } else {
        roles.append(makeRoleFromJSON(*document, sourceName));
    }
    return roles;
}

namespace {

// An unchanged copy of the built-in `file`: its wording (in the language in
// force once reworded) and the file's template.
bool isCopyOf(RLLMRole role, const RLLMRole& builtIn) {
    // Works on the by-value parameter, so the caller's role keeps its wording. The rewording has
    // to come before the comparison, or a copy written in another language would not match.
    MLLMFiles::reword(role);
    return role.name == builtIn.name && role.instructions == builtIn.instructions && role.memo == builtIn.memo &&
           role.messageTemplate == builtIn.messageTemplate;
}

} // namespace

bool seedBuiltInRoles(const std::function<QString(const QString&)>& pathOf, bool seededBefore) {
    const QStringList& files = MLLMFiles::installOrder();
    const QSet<QString> identities(files.begin(), files.end());
    QList<RLLMRole> others;
    QSet<QString> stored;
    for (const RLLMRole& role : ObjectStore::objects<RLLMRole>()) {
        // Roles under a built-in key count whatever their state, so a deleted one still blocks a
        // new row. Among the other roles, deleted ones are left out and cannot be taken for
        // copies.
        if (identities.contains(role.roleKey))
            stored << role.roleKey;
        else if (role.state != RLLMRoleState::deleted)
            others << role;
    }
    // Oldest first, because the first match found below is the one that is kept.
    std::sort(others.begin(), others.end(),
              [](const RLLMRole& a, const RLLMRole& b) { return a.createTime < b.createTime; });
    bool allRead = true;
    QList<RLLMRole> added;
    QStringList merged;
    for (const QString& file : files) {
        if (stored.contains(file))
            continue;
        const QString path = pathOf(file);
        if (path.isEmpty())
            continue; // not in this build's resources
        const std::optional<nlohmann::json> document = JSONKit::loadJSON(path);
        // Of an array only the first element is used; an empty array or a bare value gives null.
        // The pointer leads into `document`, which must stay alive until the role has been read.
        const nlohmann::json* value = document && document->is_array() && !document->empty() ? &document->front()
                                      : document && document->is_object()                   ? &*document
                                                                                             : nullptr;
        // The other files are still handled. Nothing is stored for this one, so the next call
        // finds its key absent and tries it again.
        if (!value) {
            allRead = false;
            continue;
        }
        RLLMRole builtIn = LLMRoleFile::roleFromJSON(*value, std::optional<QString>(file));
        builtIn.roleKey = file;
        builtIn.createTime = QDateTime::currentDateTime();
        QList<RLLMRole> copies;
        // A role already merged into an earlier built-in is passed over, as one row can become
        // only one built-in.
        for (const RLLMRole& role : std::as_const(others))
            if (!merged.contains(role.roleKey) && isCopyOf(role, builtIn))
                copies << role;
        if (!copies.isEmpty()) {
            // The oldest copy's own choices (quick access, rules, locks) stay.
            RLLMRole kept = copies.first();
            MLLMFiles::reword(kept);
            // The kept role replaces the freshly read one altogether, creation time included. Its
            // old key goes into `merged` with those of the other copies, so the row it came from
            // is removed and the role does not exist twice.
            kept.roleKey = file;
            builtIn = kept;
            for (const RLLMRole& copy : std::as_const(copies))
                merged << copy.roleKey;
        } else if (seededBefore) {
            // The row is stored even though it is marked deleted: at the next call its key is in
            // `stored`, and the file is skipped at once.
            builtIn.state = RLLMRoleState::deleted;
        }
        added << builtIn;
    }
    if (added.isEmpty())
        return allRead;
    // Removing the copies and adding what replaces them belong in one write, since the kept role
    // exists only in `added` until then.
    ObjectStore::write([&](WriteTxn& txn) {
        for (const QString& key : std::as_const(merged))
            txn.remove<RLLMRole>(key);
        for (const RLLMRole& role : std::as_const(added))
            txn.add(role);
    });
    return allRead;
}

// An empty list gives "[]". Characters outside ASCII are written as UTF-8, and bytes that are not
// valid UTF-8 become the replacement character, where dump() would otherwise throw.
QByteArray encode(const QList<JLLMRole>& roles) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const JLLMRole& role : roles)
        list.push_back(role.toJSON());
    // Slashes only occur inside strings, where "\/" reads back as "/".
    QByteArray text = QByteArray::fromStdString(list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    text.replace("/", "\\/");
    return text;
}

void writeFile(const QList<JLLMRole>& roles, const QString& path) {
    JSONKit::detail::writeBytes(encode(roles).toStdString(), path);
}

} // namespace LLMRoleFile
