// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/EnumDisplayTexts.h"
#include "texts/Texts.h"

#include "velkkit/MText.h"

#include <QLatin1String>

// Turns enum values and cloud language codes into the text shown for them. Each enum has its own
// overload, so the argument's type picks the table. Product names, sizes and language names are
// literals that stay the same in every user language, while the texts taken from MText and Texts
// come from the catalogues. A value without a case yields an empty string rather than an error.
// Cloud codes arrive as text instead of an enum, so they go through a separate lookup that can
// report that it found nothing.
QString label(TranscribeEngine e) {
    switch (e) {
    case TranscribeEngine::localWhisper:
        return QStringLiteral("Whisper.cpp");
    case TranscribeEngine::deepgram:
        return QStringLiteral("Deepgram");
    case TranscribeEngine::openAIRealtimeAPI:
        return QStringLiteral("OpenAI");
    case TranscribeEngine::whisperkit:
        return QStringLiteral("WhisperKit");
    // The one engine value here whose label names a source, the media itself, rather than a
    // recognizer.
    case TranscribeEngine::importFromMedia:
        return QStringLiteral("Import");
    case TranscribeEngine::parakeet:
        return QStringLiteral("Parakeet");
    case TranscribeEngine::apple:
        // The recognizer that runs here, named for what it is.
        return Texts::textSystemRecognizerPocketsphinx();
    }
    // Reached only by a value that matches no case, such as a number cast to the enum. The switch
    // has no default, so a compiler that checks enum switches can point out a newly added engine
    // that lacks a label.
    return {};
}

// These spellings must stay exact and untranslated, since they also go into the model name.
// Changing one for looks, such as nova-2 to Nova 2, would change what is requested from the
// service.
QString label(DeepGramTier e) {
    switch (e) {
    case DeepGramTier::nova:
        return QStringLiteral("nova");
    case DeepGramTier::enhanced:
        return QStringLiteral("enhanced");
    case DeepGramTier::base:
        return QStringLiteral("base");
    // The enumerator has no hyphen but the text needs one, so the label cannot be built from the
    // enumerator's name.
    case DeepGramTier::nova2:
        return QStringLiteral("nova-2");
    case DeepGramTier::nova3:
        return QStringLiteral("nova-3");
    case DeepGramTier::whisper:
        return QStringLiteral("whisper");
    }
    return {};
}

// Derived from the stored code so that a new model needs no second table.
QString label(DeepGramModel e) {
    const QString code = storedCode(e);
    // The model whose stored code is empty has no letters to build a label from, so it gets a
    // fixed word.
    if (code.isEmpty())
        return QStringLiteral("General");
    // Only the first character changes and the rest is kept as stored: a code "abc" would read
    // "Abc", and "aBC" would read "ABC". A one-letter code works too, as mid(1) is then empty.
    return code.left(1).toUpper() + code.mid(1);
}

QString label(DeepGramWhisperSize e) {
    switch (e) {
    // No size chosen is a regular value with an empty label, so a caller cannot tell it from an
    // unknown value by the text alone.
    case DeepGramWhisperSize::unset:
        return QString();
    case DeepGramWhisperSize::tiny:
        return QStringLiteral("Tiny");
    case DeepGramWhisperSize::base:
        return QStringLiteral("Base");
    case DeepGramWhisperSize::small:
        return QStringLiteral("Small");
    case DeepGramWhisperSize::medium:
        return QStringLiteral("Medium");
    case DeepGramWhisperSize::large:
        return QStringLiteral("Large");
    }
    return {};
}

// The words match those for DeepGramWhisperSize, but this enum has no unset value, so each of its
// sizes has a visible label.
QString label(ModelSize e) {
    switch (e) {
    case ModelSize::tiny:
        return QStringLiteral("Tiny");
    case ModelSize::base:
        return QStringLiteral("Base");
    case ModelSize::small:
        return QStringLiteral("Small");
    case ModelSize::medium:
        return QStringLiteral("Medium");
    case ModelSize::large:
        return QStringLiteral("Large");
    }
    return {};
}

// The names of languages shared with the cloudLangs table below are spelled the same there. Keep
// both in step, or one language would appear under two names.
QString label(ModelLang e) {
    switch (e) {
    case ModelLang::en:
        return QStringLiteral("English");
    case ModelLang::multiLang:
        return QStringLiteral("Multi");
    case ModelLang::cantonese:
        return QStringLiteral("Cantonese");
    case ModelLang::zh:
        return QStringLiteral("Chinese");
    case ModelLang::jp:
        return QStringLiteral("Japanese");
    case ModelLang::ko:
        return QStringLiteral("Korean");
    case ModelLang::th:
        return QStringLiteral("Thai");
    case ModelLang::de:
        return QStringLiteral("German");
    case ModelLang::fr:
        return QStringLiteral("French");
    case ModelLang::hi:
        return QStringLiteral("Hindi");
    case ModelLang::uk:
        return QStringLiteral("Ukrainian");
    case ModelLang::id:
        return QStringLiteral("Indonesian");
    case ModelLang::sv:
        return QStringLiteral("Swedish");
    case ModelLang::es:
        return QStringLiteral("Spanish");
    case ModelLang::ar:
        return QStringLiteral("Arabic");
    case ModelLang::he:
        return QStringLiteral("Hebrew");
    case ModelLang::vi:
        return QStringLiteral("Vietnamese");
    case ModelLang::pt:
        return QStringLiteral("Portuguese");
    case ModelLang::it:
        return QStringLiteral("Italian");
    case ModelLang::nl:
        return QStringLiteral("Dutch");
    case ModelLang::ru:
        return QStringLiteral("Russian");
    case ModelLang::pl:
        return QStringLiteral("Polish");
    case ModelLang::nb:
        return QStringLiteral("Norwegian");
    // Kept apart from zh, which reads plain Chinese, so that the two can be told apart in a list.
    case ModelLang::zhTW:
        return QStringLiteral("Chinese Traditional");
    case ModelLang::af:
        return QStringLiteral("Afrikaans");
    case ModelLang::hy:
        return QStringLiteral("Armenian");
    case ModelLang::az:
        return QStringLiteral("Azerbaijani");
    case ModelLang::be:
        return QStringLiteral("Belarusian");
    case ModelLang::bs:
        return QStringLiteral("Bosnian");
    case ModelLang::bg:
        return QStringLiteral("Bulgarian");
    case ModelLang::hr:
        return QStringLiteral("Croatian");
    case ModelLang::et:
        return QStringLiteral("Estonian");
    case ModelLang::gl:
        return QStringLiteral("Galician");
    case ModelLang::is:
        return QStringLiteral("Icelandic");
    case ModelLang::kn:
        return QStringLiteral("Kannada");
    case ModelLang::kk:
        return QStringLiteral("Kazakh");
    case ModelLang::lv:
        return QStringLiteral("Latvian");
    case ModelLang::lt:
        return QStringLiteral("Lithuanian");
    case ModelLang::mk:
        return QStringLiteral("Macedonian");
    case ModelLang::mi:
        return QStringLiteral("Maori");
    case ModelLang::mr:
        return QStringLiteral("Marathi");
    case ModelLang::ne:
        return QStringLiteral("Nepali");
    case ModelLang::fa:
        return QStringLiteral("Persian");
    case ModelLang::sr:
        return QStringLiteral("Serbian");
    case ModelLang::sk:
        return QStringLiteral("Slovak");
    case ModelLang::sl:
        return QStringLiteral("Slovenian");
    case ModelLang::sw:
        return QStringLiteral("Swahili");
    case ModelLang::tl:
        return QStringLiteral("Tagalog");
    case ModelLang::ur:
        return QStringLiteral("Urdu");
    case ModelLang::cy:
        return QStringLiteral("Welsh");
    case ModelLang::ml:
        return QStringLiteral("Malayalam");
    case ModelLang::bn:
        return QStringLiteral("Bengali");
    case ModelLang::te:
        return QStringLiteral("Telugu");
    case ModelLang::cs:
        return QStringLiteral("Czech");
    case ModelLang::hu:
        return QStringLiteral("Hungarian");
    case ModelLang::ta:
        return QStringLiteral("Tamil");
    case ModelLang::tr:
        return QStringLiteral("Turkish");
    // A separate model choice from jp, so its label carries the extra 5k. The cloud table gives
    // the same label to the code "5k.ja".
    case ModelLang::jp5k:
        return QStringLiteral("Japanese 5k");
    case ModelLang::local:
        return QStringLiteral("Local");
    }
    return {};
}

// These labels come from the kit's catalogue and can differ between user languages, so compare or
// store the enum value, not the text.
QString label(RRecordVideoQuality e) {
    switch (e) {
    case RRecordVideoQuality::small:
        return MText::sysSmall();
    case RRecordVideoQuality::medium:
        return MText::sysMedium();
    case RRecordVideoQuality::best:
        return MText::sysBest();
    // A value of its own beside small, with its own word; the two are not aliases.
    case RRecordVideoQuality::low:
        return MText::sysLow();
    }
    return {};
}

QString label(PresetFileKind e) {
    switch (e) {
    case PresetFileKind::project:
        return MText::sysProject();
    case PresetFileKind::stream:
        return Texts::textStream();
    }
    return {};
}

QString label(RDenoise e) {
    switch (e) {
    case RDenoise::dialoguenhance:
        return Texts::textDialogueEnhance();
    case RDenoise::denoiseChannelCenter:
        return Texts::textMovieAnime();
    case RDenoise::merge:
        return Texts::textMerge();
    // These four are listed on purpose with an empty label. Naming them keeps the switch complete,
    // so a value added later still stands out as unhandled. A caller that shows the label needs
    // its own text for them, none included.
    case RDenoise::none:
    case RDenoise::denoiseV2:
    case RDenoise::denoiseV3:
    case RDenoise::test:
        return QString();
    }
    return {};
}

QString label(YTFormatType e) {
    switch (e) {
    case YTFormatType::video:
        return QStringLiteral("Video");
    case YTFormatType::audio:
        return QStringLiteral("Audio");
    case YTFormatType::videoWithAudio:
        return QStringLiteral("Video + Audio");
    }
    return {};
}

QString label(RLLMRoleResultRule e) {
    // Fetched once ahead of the switch because two rules use it: rowTranslate shows it alone and
    // srt1 appends it to a prefix.
    const QString& translate = Texts::textTranslate();
    switch (e) {
    case RLLMRoleResultRule::popup:
        return MText::sysPopup();
    case RLLMRoleResultRule::projectMemo:
        return Texts::textProjectMemo();
    // Both rules read as the sidebar, so a rule cannot be recovered from its label.
    case RLLMRoleResultRule::textModeRight:
    case RLLMRoleResultRule::textModeRightAssiant:
        return MText::sysSidebar();
    case RLLMRoleResultRule::rowTranslate:
        return translate;
    case RLLMRoleResultRule::rowMemo:
        return MText::sysMemo();
    case RLLMRoleResultRule::rowOrigin:
        return MText::sysOrigin();
    case RLLMRoleResultRule::srt:
        return QStringLiteral("SRT");
    // The prefix stays fixed and only the second part is localised: if the catalogue's word is
    // "Translate", the label is "SRT-Translate". The same pattern with the word for create serves
    // srtc below.
    case RLLMRoleResultRule::srt1:
        return QStringLiteral("SRT-") + translate;
    case RLLMRoleResultRule::srtc:
        return QStringLiteral("SRT-") + MText::sysCreate();
    }
    return {};
}

QString label(RLLMNodeMaxTokens e) {
    // The stored code is the number itself, so a new limit needs no change here. A code of 4096
    // gives "4096", without a thousands separator.
    return QString::number(storedCode(e));
}

QString label(RKitInputType e) {
    switch (e) {
    // The trailing underscore is needed because auto is a C++ keyword.
    case RKitInputType::auto_:
        return MText::sysAuto();
    case RKitInputType::selecedRows:
        return Texts::textSelectedRows();
    case RKitInputType::allRows:
        return Texts::textAllRows();
    case RKitInputType::bigText:
        return Texts::textTextModeContent();
    case RKitInputType::clipboard:
        return MText::sysClipboard();
    case RKitInputType::fileText:
        return Texts::textStructuredTextFiles();
    }
    return {};
}

namespace {

// Both pointers refer to string literals, which live as long as the process, so the table can be
// constexpr and nothing has to be freed.
struct CloudLang {
    const char* code;
    const char* name;
};

// The catalogue uses two codes for some languages ("jp" and "ja").
constexpr CloudLang cloudLangs[] = {
    {"en", "English"},
    {"multi", "Multi"},
    {"cantonese", "Cantonese"},
    {"taiwanese", "Taiwanese"},
    {"zh", "Chinese"},
    {"jp", "Japanese"},
    {"ja", "Japanese"},
    {"ko", "Korean"},
    {"th", "Thai"},
    {"de", "German"},
    {"fr", "French"},
    {"hi", "Hindi"},
    {"uk", "Ukrainian"},
    {"id", "Indonesian"},
    {"ro", "Romanian"},
    {"sv", "Swedish"},
    {"es", "Spanish"},
    {"ar", "Arabic"},
    {"he", "Hebrew"},
    {"vi", "Vietnamese"},
    {"pt", "Portuguese"},
    {"yo", "Yoruba"},
    {"it", "Italian"},
    {"nl", "Dutch"},
    {"fi", "Finnish"},
    {"ru", "Russian"},
    {"pl", "Polish"},
    {"nb", "Norwegian"},
    {"no", "Norwegian"},
    {"zhTW", "Chinese Traditional"},
    {"kr", "Kyrgyz"},
    {"af", "Afrikaans"},
    {"hy", "Armenian"},
    {"az", "Azerbaijani"},
    {"be", "Belarusian"},
    {"bs", "Bosnian"},
    {"bg", "Bulgarian"},
    {"hr", "Croatian"},
    {"et", "Estonian"},
    {"gl", "Galician"},
    {"is", "Icelandic"},
    {"kn", "Kannada"},
    {"kk", "Kazakh"},
    {"lv", "Latvian"},
    {"lt", "Lithuanian"},
    {"mk", "Macedonian"},
    {"mi", "Maori"},
    {"mr", "Marathi"},
    {"ne", "Nepali"},
    {"fa", "Persian"},
    {"sr", "Serbian"},
    {"sk", "Slovak"},
    {"sl", "Slovenian"},
    {"sw", "Swahili"},
    {"tl", "Tagalog"},
    {"ur", "Urdu"},
    {"cy", "Welsh"},
    {"ml", "Malayalam"},
    {"bn", "Bengali"},
    {"te", "Telugu"},
    {"cs", "Czech"},
    {"hu", "Hungarian"},
    {"ta", "Tamil"},
    {"tr", "Turkish"},
    {"pa", "Punjabi"},
    {"5k.ja", "Japanese 5k"},
    {"local", "Local"},
    {"uz", "Uzbek"},
    {"si", "Sinhala"},
    {"el", "Greek"},
    {"da", "Danish"},
    {"ms", "Malay"},
};

} // namespace

// The codes are compared exactly: "ja" gives Japanese, while "JA", "ja-JP" and an empty text give
// nullopt. The caller can then choose its own fallback, for example showing the raw code.
std::optional<QString> cloudModelLangName(const QString& code) {
    // No code occurs twice in the table, so the order of its entries does not affect the result.
    // Names are read as Latin-1, so a new one must stay within that character set.
    for (const auto& lang : cloudLangs)
        if (code == QLatin1String(lang.code))
            return QString::fromLatin1(lang.name);
    return std::nullopt;
}
