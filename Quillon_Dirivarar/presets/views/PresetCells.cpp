// SPDX-License-Identifier: GPL-3.0-or-later
#include "presets/views/PresetCells.h"

#include "data/EnumDisplayTexts.h"
#include "data/RModel.h"
#include "data/RTemplate.h"
#include "models/LanguageSelection.h"
#include "platform/objectstore/ObjectStore.h"
#include "settings/SettingsEnumLabels.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QByteArray>

namespace PresetCells {

namespace {

// Turns a preset's stored fields into what a list row shows. Single values come back as strings,
// while translation, badges and export come back as cells of text and symbol parts, which
// plainText can flatten into one string. Model and template names are looked up in the object
// store at each call, so these functions keep no state of their own.
QString orUnset(const std::optional<QString>& value) {
    return value ? *value : MText::sysUnset();
}

// The language models translate into what their instruction says, so no target is shown.
bool takesTargetLanguage(TransEngine engine) {
    return engine != TransEngine::gpt && engine != TransEngine::gpt2 && engine != TransEngine::gpt3;
}

// An empty key stays empty, and a key with no stored template is shown as the key itself, so the
// cell still says what the preset refers to.
QString templateName(const QString& key) {
    if (key.isEmpty())
        return key;
    const std::optional<RTemplate> found = ObjectStore::object<RTemplate>(key);
    return found ? found->displayName() : key;
}

} // namespace

QString engineText(TranscribeEngine engine) {
    return label(engine);
}

QString kindText(PresetFileKind kind) {
    return label(kind);
}

// The engine decides which field holds the model, so values left in the other engines' fields are
// ignored. A missing model reads as unset, whereas the last two engines give an empty text.
QString modelText(const RProjectPreset& preset) {
    switch (preset.engine) {
    case TranscribeEngine::localWhisper: {
        const std::optional<RModel> model = ObjectStore::resolve(preset.model);
        return model ? model->displayName() : MText::sysUnset();
    }
    case TranscribeEngine::deepgram:
        return label(preset.dgTier);
    case TranscribeEngine::whisperkit:
        return orUnset(preset.modelWK);
    case TranscribeEngine::parakeet:
        return orUnset(preset.modelParakeet);
    case TranscribeEngine::apple:
        return orUnset(preset.modelApple);
    case TranscribeEngine::openAIRealtimeAPI:
    case TranscribeEngine::importFromMedia:
        return {};
    }
    return {};
}

QString languageText(const RProjectPreset& preset) {
    // For this engine modelApple serves as the language too, and lang is ignored. When it is
    // missing the text is empty here, but reads as unset in modelText.
    if (preset.engine == TranscribeEngine::apple)
        return preset.modelApple.value_or(QString());
    return preset.lang;
}

// Either flag is enough to fill the cell. An engine that takes both languages, set from "en" to
// "zh", gives its label, "en", an arrow and "zh"; an engine without a target ends before the
// arrow.
PresetCell translateCell(const RProjectPreset& preset) {
    if (!preset.autoTranslate && !preset.recordAutoTranslate)
        return {};
    PresetCell cell{PresetCellPart::plain(label(preset.autoTransEngine))};
    if (LanguageSelection::takesSourceLanguage(preset.autoTransEngine))
        cell << PresetCellPart::plain(preset.autoTransFrom);
    if (takesTargetLanguage(preset.autoTransEngine))
        cell << PresetCellPart::icon(QStringLiteral("arrow.forward")) << PresetCellPart::plain(preset.autoTransTo);
    return cell;
}

PresetCell otherCell(const RProjectPreset& preset) {
    PresetCell cell;
    // Live presets show their recording options and return here, so the letter badges below appear
    // for the other kind only.
    if (preset.presetFileKind == PresetFileKind::stream) {
        if (preset.recordVideo)
            cell << PresetCellPart::icon(QStringLiteral("video"));
        if (preset.recordMonitor)
            cell << PresetCellPart::icon(QStringLiteral("text.magnifyingglass"))
                 << PresetCellPart::plain(preset.recordMonitorKeys);
        return cell;
    }
    // The order of this table is the order on screen: with autoEmail and autoSnapshot on, the cell
    // reads B and then @.
    const std::pair<bool, const char*> badges[] = {
        {preset.autoSnapshot, "B"},    {preset.autoMergeRepeat, "M"}, {preset.autoRetrans, "R"}, {preset.autoDict, "D"},
        {preset.autoJsProcessor, "J"}, {preset.autoEmail, "@"},       {preset.autoSlack, "S"},
    };
    for (const auto& [on, letter] : badges)
        if (on)
            cell << PresetCellPart::plain(Texts::localizedText(QString::fromLatin1(letter)));
    return cell;
}

QString folderText(const QString& address, const QString& home) {
    QString path = QString::fromUtf8(QByteArray::fromPercentEncoding(address.toUtf8()));
    // A text that is no valid percent-encoding is shown as stored.
    if (path.contains(QChar::ReplacementCharacter) && !address.contains(QChar::ReplacementCharacter))
        path = address;
    if (path.startsWith(QStringLiteral("file://")))
        path = path.mid(7);
    // The closing slash makes the match end at a folder boundary, so "/Users/ab" is not taken as
    // lying inside "/Users/a". The home folder itself, stored without a slash, keeps its full
    // path.
    QString base = home;
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    // An empty home would turn the base into "/", which every absolute path starts with, hence the
    // first test.
    if (!home.isEmpty() && path.startsWith(base))
        return QStringLiteral("~/") + path.mid(base.size());
    return path;
}

PresetCell exportCell(const RProjectPreset& preset, const QString& home) {
    if (!preset.autoExport)
        return {};
    // All three parts are present whenever export is on, even if the template or folder text is
    // empty.
    return {PresetCellPart::plain(templateName(preset.autoExportTemplate)),
            PresetCellPart::icon(QStringLiteral("arrow.forward")),
            PresetCellPart::plain(folderText(preset.autoExportFolder, home))};
}

// Joins the parts with spaces, as in "en → zh". Any symbol other than the arrow and the video sign
// falls to the last branch, so a new symbol used in a cell needs its own case here.
QString plainText(const PresetCell& cell) {
    QStringList words;
    for (const PresetCellPart& part : cell) {
        if (part.symbol.isEmpty())
            words << part.text;
        else if (part.symbol == QStringLiteral("arrow.forward"))
            words << QStringLiteral("→");
        else if (part.symbol == QStringLiteral("video"))
            words << QStringLiteral("⏺");
        else
            words << QStringLiteral("⌕");
    }
    return words.join(QLatin1Char(' '));
}

} // namespace PresetCells
