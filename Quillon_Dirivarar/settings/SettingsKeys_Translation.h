// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/settings/SettingsKey.h"
#include "vocab/SettingsEnums.h"

// Translation engine settings and the latest translation choice.
namespace SettingsKey {
// Declares translation settings with their types and defaults, while the credential entries give
// only a name. latest_auto_trans_to must stay empty by default: SettingsLaunch::apply() takes
// empty as "not chosen" and fills in the system language, so a language set here would stop that.
// The default engine, googleWeb, is one of the two engines enabled here, next to DeepL; changing
// either default without the other could preselect an engine that is switched off. The Microsoft
// endpoint already ends in a query string, so further parameters have to extend that query. The
// sleep values are doubles because 1.5 and 0.1 would not survive as integers.
SETTINGS_CREDENTIAL(deepl_key)
SETTINGS_KEY(DeepLHostType, deepl_host_type, DeepLHostType::free)
SETTINGS_KEY(QString, deepl_host, QString())
SETTINGS_KEY(QString, deepl_host_custom, QString())
SETTINGS_KEY(QString, deepl_host_local, QString())
SETTINGS_KEY(qint64, deepl_threads, 2)
SETTINGS_KEY(double, deepl_threads_sleep, 1.5)
SETTINGS_CREDENTIAL(google_translate_apikey)
SETTINGS_KEY(qint64, google_threads, 2)
SETTINGS_KEY(double, google_threads_sleep, 1.5)
SETTINGS_KEY(qint64, google_threads_web, 2)
SETTINGS_KEY(double, google_threads_sleep_web, 0.1)
SETTINGS_KEY(QString, microsoft_translate_endpoint,
             QStringLiteral("https://api.cognitive.microsofttranslator.com/translate?api-version=3.0"))
SETTINGS_CREDENTIAL(microsoft_translate_key)
SETTINGS_KEY(QString, microsoft_translate_region, QString())
SETTINGS_KEY(qint64, microsoft_threads, 2)
SETTINGS_KEY(double, microsoft_threads_sleep, 1.5)
SETTINGS_KEY(QString, libretranslate_host, QStringLiteral("http://127.0.0.1:5000"))
SETTINGS_KEY(qint64, libretranslate_threads, 2)
SETTINGS_KEY(double, libretranslate_threads_sleep, 1.5)
SETTINGS_KEY(QString, apple_translate_source, QStringLiteral("en-GB"))
SETTINGS_KEY(QString, apple_translate_target, QStringLiteral("ko"))
SETTINGS_KEY(QString, apple_translate_test_text,
             QStringLiteral("Quillon turns speech into timed subtitles.\nThis line checks that translation works.\nThe "
                            "third line ends the sample."))
SETTINGS_KEY(bool, translate_engine_enable_deepl, true)
// The on-device engines cannot run on this system: off unless the user turns them on.
SETTINGS_KEY(bool, translate_engine_enable_apple, false)
SETTINGS_KEY(bool, translate_engine_enable_apple26, false)
SETTINGS_KEY(bool, translate_engine_enable_google, false)
SETTINGS_KEY(bool, translate_engine_enable_google_web, true)
SETTINGS_KEY(bool, translate_engine_enable_microsoft, false)
SETTINGS_KEY(bool, translate_engine_enable_libre, false)
SETTINGS_KEY(bool, translate_engine_enable_gpt, false)
SETTINGS_KEY(bool, translate_engine_enable_gpt2, false)
SETTINGS_KEY(bool, translate_engine_enable_gpt3, false)
SETTINGS_KEY(bool, hide_translation_engine_selector, false)
SETTINGS_KEY(TransEngine, latest_auto_trans_engine, TransEngine::googleWeb)
SETTINGS_KEY(QString, latest_auto_trans_from, QString())
SETTINGS_KEY(QString, latest_auto_trans_to, QString())
SETTINGS_KEY(bool, dict_editor_translate_enable, false)
SETTINGS_KEY(qint64, dict_editor_transalte_group, 0)
SETTINGS_KEY(bool, firsttime_editor_translate_do_btn, true)
} // namespace SettingsKey
