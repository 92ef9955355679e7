// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsLaunch.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_Templates.h"
#include "settings/SettingsKeys_Transcription.h"
#include "settings/SettingsKeys_Translation.h"
#include "settings/TranscriptionSettings.h"
#include "texts/Texts.h"
#include "velkkit/TextCatalogue.h"

namespace SettingsLaunch {

// The speaker, GPU, target and template repairs read the stored value first and write only when it
// needs changing, so a second run finds nothing left to do in them. Values the user chose pass
// through untouched.
void apply(const QString& systemLanguageCode) {
    QString speakers = SettingsStore::read(SettingsKey::latest_speakers);
    if (speakers.contains(u'\n') || speakers.contains(u'\r')) {
        // The two-character break goes first so that it becomes one separator: "A\r\nB\nC" turns
        // into "A;B;C", whereas replacing the single characters first would give "A;;B;C".
        speakers.replace(QStringLiteral("\r\n"), QStringLiteral(";"));
        speakers.replace(u'\n', u';').replace(u'\r', u';');
        SettingsStore::write(SettingsKey::latest_speakers, speakers);
    }
    // The device check loads the ggml backends, so it runs only while the switch is on. The repair
    // works in one direction: a GPU that appears later does not turn the switch on again.
    if (SettingsStore::read(SettingsKey::is_use_gpu) && !TranscriptionSettings::backendHasGpu())
        SettingsStore::write(SettingsKey::is_use_gpu, false);
    // Empty stands for "never chosen"; a stored target is kept even when the system language
    // changes later.
    if (SettingsStore::read(SettingsKey::latest_auto_trans_to).isEmpty())
        SettingsStore::write(SettingsKey::latest_auto_trans_to,
                             systemLanguageCode.isEmpty() ? QStringLiteral("en") : systemLanguageCode);
    if (SettingsStore::read(SettingsKey::latest_big_text_editor_template).isEmpty())
        SettingsStore::write(SettingsKey::latest_big_text_editor_template,
                             QStringLiteral("{% for st in subtitles %}{{ st.text }}\n{% endfor %}"));
    // The search menu's sample entries read in the interface language; a list
    // the person wrote stays theirs.
    if (const auto sample = Texts::catalogue().reworded(SettingsStore::read(SettingsKey::search_replace_conf),
                                                        QStringLiteral("textCanCanCant")))
        SettingsStore::write(SettingsKey::search_replace_conf, *sample);
}

} // namespace SettingsLaunch
