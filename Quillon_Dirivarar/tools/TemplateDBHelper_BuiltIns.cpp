// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/TemplateDBHelper.h"

#include "pipeline/ProjectKit.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/LogMan.h"
#include "texts/Texts.h"

#include <nlohmann/json.hpp>

#include <QFile>

namespace {

// Fills the store with the built-in templates at launch, and later looks up or restores single
// ones. Launch first replaces stored texts that still equal an earlier built-in one, then judges
// by the presence of two ids whether to add nothing, the reserved rows or the whole bundled list.
// The list supplies an entry's fields, while its text is a separate bundled text found by the same
// id. Adding leaves a stored id alone, so these steps can be repeated.
bool isStored(const QString& id) {
    return ObjectStore::object<RTemplate>(id).has_value();
}

// Adds the row unless its id is stored already; one write of its own.
void addIfMissing(const RTemplate& tmpl) {
    // The lookup sits inside the write, right beside the add that depends on its answer.
    ObjectStore::write([&](WriteTxn& txn) {
        if (!ObjectStore::object<RTemplate>(tmpl.id))
            txn.add(tmpl);
    });
}

// A missing key or a value of another type reads as empty text. The type is tested before the
// value is taken, because get would throw on a mismatch.
QString textOf(const nlohmann::json& entry, const char* key) {
    const auto found = entry.find(key);
    return found != entry.end() && found->is_string() ? QString::fromStdString(found->get<std::string>()) : QString();
}

// Only whole JSON numbers count: 3 is taken, while 3.0, "3" or a missing key gives 0.
qint64 numberOf(const nlohmann::json& entry, const char* key) {
    const auto found = entry.find(key);
    return found != entry.end() && found->is_number_integer() ? found->get<qint64>() : 0;
}

// Only a JSON true gives true; 1, "true" or a missing key gives false.
bool flagOf(const nlohmann::json& entry, const char* key) {
    const auto found = entry.find(key);
    return found != entry.end() && found->is_boolean() && found->get<bool>();
}

// The entries of the bundled list; none when it is missing or unreadable.
std::optional<nlohmann::json> builtInList() {
    QFile file(QStringLiteral(":/templates/templates.json"));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The last argument turns parse exceptions off, so broken JSON comes back as a discarded value
    // that the next test catches.
    const nlohmann::json list = nlohmann::json::parse(file.readAll().toStdString(), nullptr, false);
    if (list.is_discarded())
        return std::nullopt;
    // Valid JSON without a "templates" array gives an empty list rather than none. The launch step
    // then loops over nothing and still goes on to the reserved rows.
    const auto entries = list.is_object() ? list.find("templates") : list.end();
    return entries != list.end() && entries->is_array() ? *entries : nlohmann::json::array();
}

// Built-in templates as earlier versions stored them. The WebVTT one first
// wrote a row's italics and bold as visible "&lt;i>" and its top position as
// words; it and the SRT one ended their files with three line feeds, the
// text, Markdown and CSV ones with two. The FCPXML one wrote a row's tags as
// visible text and its times in milliseconds, off its format's frames.
struct EarlierText {
    // An id may appear more than once, one entry for each earlier text: "sys-3" has two.
    const char* id;
    // Compared as a whole with the stored text, so a single changed space or line feed counts as
    // an edit. Altering an entry here would stop it from recognizing the rows it stands for.
    const char* content;
};
const EarlierText kEarlierBuiltIns[] = {
    {"sys-1", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<!DOCTYPE fcpxml>\n"
              "{%- setvar fpsInt rate %}{% ifnot rate %}{% setvar 25 rate %}{% endif %}\n"
              "<fcpxml version=\"1.9\">\n"
              "    <resources>\n"
              "        <format id=\"r1\" name=\"FFVideoFormat{{ rate }}p\" frameDuration=\"1/{{ rate }}s\" width=\"{% if videoWidth %}{{ videoWidth }}{% else %}1920{% endif %}\" height=\"{% if videoHeight %}{{ videoHeight }}{% else %}1080{% endif %}\"/>\n"
              "        <effect id=\"r2\" name=\"Basic Title\" uid=\".../Titles.localized/Bumper:Opener.localized/Basic Title.localized/Basic Title.moti\"/>\n"
              "    </resources>\n"
              "    <library>\n"
              "        <event name=\"{{ projectName|escXML }}\">\n"
              "            <project name=\"{{ projectName|escXML }}\">\n"
              "                <sequence format=\"r1\" duration=\"{{ durationSegLatest }}/1000s\" tcStart=\"0s\" tcFormat=\"NDF\">\n"
              "                    <spine>\n"
              "                        <gap name=\"Gap\" offset=\"0s\" duration=\"{{ durationSegLatest }}/1000s\" start=\"0s\">\n"
              "{%- for st in subtitles %}\n"
              "                            <title ref=\"r2\" lane=\"1\" name=\"{{ st.text|escXML }}\" offset=\"{{ st.t0 }}/1000s\" duration=\"{{ st.td }}/1000s\" start=\"0s\">\n"
              "                                <text><text-style ref=\"ts{{ st.idx1 }}\">{{ st.speakers|escXML }}</text-style><text-style ref=\"ts{{ st.idx1 }}\">{{ st.text|escXML }}</text-style></text>\n"
              "                                <text-style-def id=\"ts{{ st.idx1 }}\"><text-style font=\"Helvetica\" fontSize=\"52\" fontColor=\"1 1 1 1\" alignment=\"center\"/></text-style-def>\n"
              "                            </title>\n"
              "{%- endfor %}\n"
              "                        </gap>\n"
              "                    </spine>\n"
              "                </sequence>\n"
              "            </project>\n"
              "        </event>\n"
              "    </library>\n"
              "</fcpxml>\n"},
    {"sys-2", "{% for st in subtitles %}{{ st.idx1 }}\n"
              "{{ st.t0f1 }} --> {{ st.t1f1 }}\n"
              "{{ st.text }}\n"
              "\n"
              "{% endfor %}\n"},
    {"sys-3", "WEBVTT\n\n"
              "{% for st in subtitles %}{{ st.idx1 }}\n"
              "{{ st.t0f6 }} --> {{ st.t1f6 }}\n"
              "{% if st.speaker %}<v {{ st.speaker|escXML }}>{% endif %}{{ st.text|escXML }}\n"
              "\n"
              "{% endfor %}\n"},
    {"sys-3", "WEBVTT\n\n"
              "{% for st in subtitles %}{{ st.idx1 }}\n"
              "{{ st.t0f6 }} --> {{ st.t1f6 }}{{ st.text|vttSettings }}\n"
              "{% if st.speaker %}<v {{ st.speaker|escXML }}>{% endif %}{{ st.text|vtt }}\n"
              "\n"
              "{% endfor %}\n"},
    {"sys-4", "{{ projectName }}\n"
              "{% for st in subtitles %}{% if st.isNewSpeaker %}\n"
              "{% if st.speaker %}{{ st.speaker }} {% endif %}[{{ st.t0f3 }}]\n"
              "{% endif %}{{ st.text }}\n"
              "{% endfor %}\n"},
    {"sys-5", "# {{ projectName }}\n"
              "\n"
              "{% if projectMemo %}> {{ projectMemo }}\n"
              "\n"
              "{% endif %}{% for st in subtitles %}{% if st.isNewSpeaker and st.speaker %}\n"
              "**{{ st.speaker }}**\n"
              "\n"
              "{% endif %}- `{{ st.t0f3 }}` {{ st.text }}{% if st.text1 %}\n"
              "  *{{ st.text1 }}*{% endif %}\n"
              "{% endfor %}\n"},
    {"sys-6", "\"Index\",\"Start\",\"End\",\"Duration (s)\",\"Speaker\",\"Text\",\"Translation\"\n"
              "{% for st in subtitles %}{{ st.idx1 }},\"{{ st.t0f6 }}\",\"{{ st.t1f6 }}\",{{ st.tdss }},\"{{ "
              "st.speaker|escCsv }}\",\"{{ st.text|escCsv }}\",\"{{ st.text1|escCsv }}\"\n"
              "{% endfor %}\n"},
};

// A stored built-in template nobody changed takes the bundled one; one a
// person edited stays theirs.
void refreshUnchangedBuiltIns() {
    // The row is read afresh for each entry. Once the first "sys-3" text has matched and been
    // replaced, the second entry is compared with the new text.
    for (const EarlierText& earlier : kEarlierBuiltIns) {
        const QString id = QString::fromLatin1(earlier.id);
        const auto stored = ObjectStore::object<RTemplate>(id);
        if (!stored || stored->content != QString::fromUtf8(earlier.content))
            continue;
        const QString text = ProjectKit::bundleText(id).value_or(QString());
        // Without a bundled text the stored one stays; writing the empty text would blank a
        // working template.
        if (text.isEmpty())
            continue;
        // Only the content is replaced, so the row's name, order, suffix and build stay as stored.
        ObjectStore::write([&](WriteTxn& txn) { txn.modify<RTemplate>(id, [&](RTemplate& t) { t.content = text; }); });
    }
}

// The match is exact and case-sensitive, so "OBSIDIAN" is not found by "obsidian". When several
// rows match, stored order decides, not the order of the names.
std::optional<RTemplate> firstWithMenuName(const QStringList& names) {
    for (const RTemplate& tmpl : ObjectStore::objects<RTemplate>())
        if (names.contains(tmpl.menuName))
            return tmpl;
    return std::nullopt;
}

} // namespace

namespace TemplateDBHelper {

QString resourceText(const QString& name) {
    // Missing and empty texts look the same to callers, which test for emptiness.
    return ProjectKit::bundleText(name).value_or(QString());
}

void upgradeTemplatesTo7() {
    for (qint64 n = 7; n <= 9; ++n) {
        RTemplate tmpl;
        tmpl.id = QStringLiteral("sys-%1").arg(n);
        // One lower than the number in the id: "sys-7" gets 6 and "sys-9" gets 8.
        tmpl.mOrder = n - 1;
        addIfMissing(tmpl);
    }
}

// Fills only the id, menu name and text. The suffix, order, build and context menu flag keep their
// defaults, unlike in the rows the launch step stores, so the result is no full replacement for a
// stored row.
std::optional<RTemplate> builtInTemplate(const QString& id) {
    const auto entries = builtInList();
    if (!entries || id.isEmpty())
        return std::nullopt;
    for (const nlohmann::json& entry : *entries) {
        if (!entry.is_object() || textOf(entry, "id") != id)
            continue;
        RTemplate tmpl;
        tmpl.id = id;
        tmpl.menuName = textOf(entry, "menuName");
        tmpl.content = resourceText(id);
        // The first entry with the id settles the answer; when its text is empty, a later entry
        // with the same id is not tried.
        if (tmpl.content.isEmpty())
            return std::nullopt;
        return tmpl;
    }
    return std::nullopt;
}

void initBuiltInTemplates() {
    // Must come before the version checks, which return early. On a new database it finds no rows
    // and changes nothing.
    refreshUnchangedBuiltIns();
    // Tested before "sys-1", because a version 7 set filled from version 6 holds both ids and
    // would otherwise be taken for version 6.
    if (isStored(QStringLiteral("sys-7"))) {
        LogMan::app().debug(QStringLiteral("template inited - 7"));
        return;
    }
    if (isStored(QStringLiteral("sys-1"))) {
        LogMan::app().debug(QStringLiteral("template inited - 6"));
        upgradeTemplatesTo7();
        return;
    }
    if (const auto entries = builtInList()) {
        for (const nlohmann::json& entry : *entries) {
            if (!entry.is_object())
                continue;
            RTemplate tmpl;
            tmpl.id = textOf(entry, "id");
            // The id is both the row's key and the name of its text, so an entry without one is
            // passed over and the rest still load.
            if (tmpl.id.isEmpty())
                continue;
            tmpl.content = resourceText(tmpl.id);
            tmpl.suffix = textOf(entry, "suffix");
            tmpl.mOrder = numberOf(entry, "mOrder");
            tmpl.build = numberOf(entry, "build");
            tmpl.menuName = textOf(entry, "menuName");
            tmpl.showOnContextMenu = flagOf(entry, "showOnContextMenu");
            addIfMissing(tmpl);
        }
        LogMan::app().info(QStringLiteral("first time Template inited success"));
    }
    // Also reached when the list could not be read. The reserved rows are added here unless the
    // list itself brought "sys-7".
    if (!isStored(QStringLiteral("sys-7")))
        upgradeTemplatesTo7();
}

RTemplate checkFcpxmlTemplate(const RTemplate& tmpl, const std::function<bool(const QString&)>& confirm) {
    // Both outcomes below store build 1, so a stored template gets past this test only once.
    if (tmpl.suffix != QStringLiteral("fcpxml") || tmpl.build != 0)
        return tmpl;
    // Asked before the render, so an agreed refresh is what this export writes.
    const bool restore = confirm && confirm(Texts::textExportToFcpxmlTemplateNeedT());
    // With no confirm function the answer counts as no: the text is kept and the build still
    // becomes 1.
    if (restore) {
        restoreFcpxmlTemplate(tmpl);
        // Read back from the store to return the restored text; a template that is not stored
        // comes back as it was given.
        return ObjectStore::object<RTemplate>(tmpl.id).value_or(tmpl);
    }
    // Only the build is written. Unsaved text in the given template therefore does not reach the
    // store.
    ObjectStore::write([&](WriteTxn& txn) { txn.modify<RTemplate>(tmpl.id, [](RTemplate& t) { t.build = 1; }); });
    // The text as given: a test renders the editor's text, which may not be stored.
    RTemplate kept = tmpl;
    kept.build = 1;
    return kept;
}

// The text of "sys-1" goes into the row with the given template's id, which may be a user's own
// fcpxml template. Build 1 keeps checkFcpxmlTemplate from asking about it afterwards.
void restoreFcpxmlTemplate(const RTemplate& tmpl) {
    const QString text = resourceText(QStringLiteral("sys-1"));
    ObjectStore::write([&](WriteTxn& txn) {
        txn.modify<RTemplate>(tmpl.id, [&](RTemplate& t) {
            t.content = text;
            t.build = 1;
        });
    });
}

std::optional<RTemplate> obsidianTemplate() {
    return firstWithMenuName({QStringLiteral("obsidian"), QStringLiteral("Obsidian")});
}

std::optional<RTemplate> viewTextTemplate() {
    return firstWithMenuName({QStringLiteral("viewtext"), QStringLiteral("ViewText"), QStringLiteral("Viewtext")});
}

} // namespace TemplateDBHelper
