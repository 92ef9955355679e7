// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/RTemplate.h"
#include "texts/Texts.h"

namespace {

QString menuNameOrKey(const QString& menuName, const QString& key) {
    return menuName.isEmpty() ? key : menuName;
}

// The built-in templates whose names are words: the key, the name the bundled
// list stores (templates.json) and its text. The others are named by their
// format (WebVTT, CSV), the same in every language.
struct BuiltInName {
    const char* id;
    const char* stored;
    const QString& (*text)();
};
constexpr BuiltInName kBuiltInNames[] = {
    {"sys-2", "SRT template", &Texts::textSrtTemplate},
    {"sys-4", "Text with speakers", &Texts::textTextWithSpeakers},
};

// The built-in row processors, as the bundled list (sysjs.json) names them.
constexpr BuiltInName kBuiltInScriptNames[] = {
    {"sys-1", "Trim filler words", &Texts::textTrimFillerWords},
    {"sys-2", "Merge rows into sentences", &Texts::textMergeRowsIntoSentences},
    {"sys-3", "Upper-case speaker names", &Texts::textUpperCaseSpeakerNames},
};

QString builtInScriptName(const QString& id, const QString& menuName) {
    for (const BuiltInName& builtIn : kBuiltInScriptNames)
        if (id == QLatin1String(builtIn.id) && menuName == QLatin1String(builtIn.stored))
            return builtIn.text();
    return menuName;
}

} // namespace

QString jsProcessorName(const QString& id, const QString& menuName) {
    return menuNameOrKey(builtInScriptName(id, menuName), id);
}

const RTemplate& RecordOps<RTemplate>::self() const {
    return static_cast<const RTemplate&>(*this);
}

QString RecordOps<RTemplate>::menuTitle() const {
    for (const BuiltInName& builtIn : kBuiltInNames)
        if (self().id == QLatin1String(builtIn.id) && self().menuName == QLatin1String(builtIn.stored))
            return builtIn.text();
    return self().menuName;
}

QString RecordOps<RTemplate>::displayName() const {
    if (!self().menuName.isEmpty())
        return menuTitle();
    // A built-in slot the person has not named ("sys-7") goes by its number:
    // its key is no word of any language.
    bool numbered = false;
    const int number = self().id.startsWith(QLatin1String("sys-")) ? self().id.mid(4).toInt(&numbered) : 0;
    return numbered ? Texts::textTemplate1().arg(number) : self().id;
}

const RJs& RecordOps<RJs>::self() const {
    return static_cast<const RJs&>(*this);
}

QString RecordOps<RJs>::menuTitle() const {
    return builtInScriptName(self().id, self().menuName);
}

QString RecordOps<RJs>::displayName() const {
    return jsProcessorName(self().id, self().menuName);
}

QString RecordOps<RJs>::scopeLabel() const {
    const QString& rows =
        self().applyWith == RJsApplyWith::selected ? Texts::textSelectedRows() : Texts::textAllSubtitles();
    return QStringLiteral(" -> ") + rows;
}
