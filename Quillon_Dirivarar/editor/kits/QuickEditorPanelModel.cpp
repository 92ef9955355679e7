// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/kits/QuickEditorPanelModel.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "texts/Texts.h"

namespace QuickEditorPanelModel {

// Decides what the quick-editor tab shows from the selection and one stored counter. appeared
// raises the counter no further than 6, and content reads it without counting, so appeared has to
// run first when the panel comes on screen. The hint texts and the row to select then follow from
// the returned content.
qint64 appeared() {
    qint64 times = SettingsStore::read(SettingsKey::inspector_tips_show_times);
    if (times <= 5)
        SettingsStore::write(SettingsKey::inspector_tips_show_times, ++times);
    return times;
}

Content content(bool hasSelection) {
    if (hasSelection)
        return Content::editor;
    // Starting from 0, the fifth showing stores 5 and still gives both hints; the sixth stores 6
    // and gives one.
    return SettingsStore::read(SettingsKey::inspector_tips_show_times) <= 5 ? Content::bothHints : Content::firstHint;
}

QStringList hints(Content content) {
    switch (content) {
    case Content::editor:
        return {};
    case Content::bothHints:
        return {Texts::textAfterSelectingOneOrMoreConsecutiveSubtitlesY(),
                QStringLiteral("🖱️ ") + Texts::textRightClickOnTheTabPanelBelowToChooseWhichPan()};
    case Content::firstHint:
        return {Texts::textAfterSelectingOneOrMoreConsecutiveSubtitlesY()};
    }
    return {};
}

std::optional<qint64> rowToSelect(Content content, const QList<RSubtitle>& subtitles) {
    if (content != Content::firstHint || subtitles.isEmpty())
        return std::nullopt;
    return subtitles.first().id;
}

} // namespace QuickEditorPanelModel
