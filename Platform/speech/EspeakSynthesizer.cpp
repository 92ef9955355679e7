// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/speech/EspeakSynthesizer.h"

#include "platform/dynlib/LazyLibrary.h"

#pragma GCC visibility push(hidden)
#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

// The library is opened on the first synthesis, not at launch.
namespace {
// Speaks text into PCM samples through espeak-ng, which is loaded at run time. The forwarders
// below stand in for the library's functions, and one shared state object holds the lock, the
// outcome of the single initialisation and the buffer being filled. Synthesis takes the lock,
// initialises if needed, selects voice and rate, then lets a callback append samples to that
// buffer. The voice and rate belong to the whole process, so that sequence must stay under one
// lock.
LazyLibrary& espeakLibrary() {
    static LazyLibrary library({QStringLiteral("libespeak-ng.so.1")});
    return library;
}
} // namespace

#define ESPEAK(R, name, params, args) QUILLON_LAZY_FORWARD(espeakLibrary(), -1, R, name, params, args)
extern "C" {
// These definitions carry the names and signatures the espeak-ng headers declare, so the code
// further down calls them as if the library were linked. A newly used library function needs its
// own entry here.
ESPEAK(void, espeak_ng_InitializePath, (const char* path), (path))
ESPEAK(espeak_ng_STATUS, espeak_ng_Initialize, (espeak_ng_ERROR_CONTEXT * context), (context))
ESPEAK(void, espeak_ng_ClearErrorContext, (espeak_ng_ERROR_CONTEXT * context), (context))
ESPEAK(espeak_ng_STATUS, espeak_ng_InitializeOutput, (espeak_ng_OUTPUT_MODE mode, int bufferLength, const char* device),
       (mode, bufferLength, device))
ESPEAK(int, espeak_ng_GetSampleRate, (void), ())
ESPEAK(void, espeak_SetSynthCallback, (t_espeak_callback * callback), (callback))
ESPEAK(const char*, espeak_Info, (const char** path), (path))
ESPEAK(espeak_ERROR, espeak_SetVoiceByName, (const char* name), (name))
ESPEAK(espeak_ERROR, espeak_SetParameter, (espeak_PARAMETER parameter, int value, int relative),
       (parameter, value, relative))
ESPEAK(espeak_ERROR, espeak_Synth,
       (const void* text, size_t size, unsigned int position, espeak_POSITION_TYPE positionType,
        unsigned int endPosition, unsigned int flags, unsigned int* uniqueIdentifier, void* userData),
       (text, size, position, positionType, endPosition, flags, uniqueIdentifier, userData))
ESPEAK(espeak_ERROR, espeak_Synchronize, (void), ())
}
#pragma GCC visibility pop

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>

namespace {

// The process's one use of the library.
struct EspeakLibrary {
    // Held across initialisation, voice selection and synthesis, because espeak-ng keeps its
    // settings globally.
    std::mutex lock;
    // Set once the library was tried: 1 ready, 2 missing. Read without the
    // lock, so asking whether it is installed never waits for a synthesis.
    std::atomic<int> known{0};
    // Separate from ready so that a failed attempt is remembered too and not repeated.
    bool tried = false;
    bool ready = false;
    QString dataPath;
    // Points at the samples of the synthesis in progress and is null otherwise; the buffer belongs
    // to synthesize().
    std::vector<int16_t>* collecting = nullptr;
};

EspeakLibrary& library() {
    static EspeakLibrary instance;
    return instance;
}

// Runs during espeak_Synth and may be called several times for one text, so it appends. The
// library signals the end with a null wav, which adds nothing. Returning 0 tells it to carry on; 1
// would abort.
int collect(short* wav, int count, espeak_EVENT*) {
    EspeakLibrary& lib = library();
    if (wav && count > 0 && lib.collecting)
        lib.collecting->insert(lib.collecting->end(), wav, wav + count);
    return 0;
}

// Under the lock: initialises the library once; false when its data is missing.
bool ensureReady(EspeakLibrary& lib) {
    if (lib.tried)
        return lib.ready;
    lib.tried = true;
    // Set to missing up front, so each early return below leaves the right answer behind; success
    // overwrites it at the end.
    lib.known = 2;
    if (!espeakLibrary().load())
        return false;
    espeak_ng_InitializePath(nullptr);
    espeak_ng_ERROR_CONTEXT context = nullptr;
    if (espeak_ng_Initialize(&context) != ENS_OK) {
        espeak_ng_ClearErrorContext(&context);
        return false;
    }
    // Synchronous mode hands the samples to the callback instead of playing them, and espeak_Synth
    // returns after the text is done.
    if (espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr) != ENS_OK)
        return false;
    espeak_SetSynthCallback(collect);
    const char* path = nullptr;
    espeak_Info(&path);
    lib.dataPath = path ? QString::fromLocal8Bit(path) : QString();
    lib.ready = true;
    lib.known = 1;
    return true;
}

QString missingDataText() {
    return QStringLiteral("espeak-ng or its voice data is missing: install the espeak-ng-data package.");
}

// Under the lock.
void selectVoice(const QString& voice) {
    // The voice stays selected in the library until the next call changes it.
    const QByteArray name = EspeakSynthesizer::voiceName(voice).toUtf8();
    if (espeak_SetVoiceByName(name.constData()) != EE_OK)
        throw SpeechSynthesisError(QStringLiteral("espeak-ng has no voice \"%1\".").arg(QString::fromUtf8(name)));
}

} // namespace

QString EspeakSynthesizer::voiceName(const QString& voice) {
    // Stored identifiers in menu order, each with a variant of its own.
    static const QHash<QString, QString> variants = {
        {QStringLiteral("af_alloy"), QStringLiteral("f1")},
        {QStringLiteral("af_aoede"), QStringLiteral("f2")},
        {QStringLiteral("af_bella"), QStringLiteral("f3")},
        {QStringLiteral("af_heart"), QStringLiteral("f4")},
        {QStringLiteral("af_jessica"), QStringLiteral("f5")},
        {QStringLiteral("af_kore"), QStringLiteral("Annie")},
        {QStringLiteral("af_nicole"), QStringLiteral("anika")},
        {QStringLiteral("af_nova"), QStringLiteral("belinda")},
        {QStringLiteral("af_river"), QStringLiteral("linda")},
        {QStringLiteral("af_sarah"), QStringLiteral("steph")},
        {QStringLiteral("af_sky"), QStringLiteral("Andrea")},
        {QStringLiteral("am_adam"), QStringLiteral("m1")},
        {QStringLiteral("am_echo"), QStringLiteral("m2")},
        {QStringLiteral("am_eric"), QStringLiteral("m3")},
        {QStringLiteral("am_fenrir"), QStringLiteral("m4")},
        {QStringLiteral("am_liam"), QStringLiteral("m5")},
        {QStringLiteral("am_michael"), QStringLiteral("m6")},
        {QStringLiteral("am_onyx"), QStringLiteral("m7")},
        {QStringLiteral("am_puck"), QStringLiteral("Alex")},
        {QStringLiteral("am_santa"), QStringLiteral("Mr serious")},
    };
    // An unknown identifier falls back to the plain voice instead of failing: "af_bella" gives
    // "en-us+f3", an unlisted one gives "en-us".
    const auto found = variants.constFind(voice);
    if (found == variants.constEnd())
        return QStringLiteral("en-us");
    return QStringLiteral("en-us+") + *found;
}

int EspeakSynthesizer::rateForSpeed(float speed) {
    if (!std::isfinite(speed))
        speed = 1.0f;
    // Speed 1.0 maps to 175 words a minute. 1.5 gives 262.5, rounded to 263; 0.2 gives 35, raised
    // to 80; 3.0 gives 525, cut to 450. NaN and infinity were replaced by 1.0 above, as they have
    // no integer form.
    return std::clamp(static_cast<int>(std::lround(175.0 * speed)), 80, 450);
}

QString EspeakSynthesizer::dataPath() {
    EspeakLibrary& lib = library();
    const std::lock_guard guard(lib.lock);
    // Asking for the path can itself load and initialise the library; the answer is empty when
    // that fails.
    return ensureReady(lib) ? lib.dataPath : QString();
}

bool EspeakSynthesizer::isInstalled() {
    EspeakLibrary& lib = library();
    // Zero means not tried yet, and then the first caller takes the lock and does the loading.
    if (const int known = lib.known.load(); known != 0)
        return known == 1;
    const std::lock_guard guard(lib.lock);
    return ensureReady(lib);
}

// Does the slow loading ahead of the first synthesis and reports a missing library or voice early,
// with the same errors synthesize() would throw.
void EspeakSynthesizer::prepare(const QString& voice) {
    EspeakLibrary& lib = library();
    const std::lock_guard guard(lib.lock);
    if (!ensureReady(lib))
        throw SpeechSynthesisError(missingDataText());
    selectVoice(voice);
}

SpeechPcm EspeakSynthesizer::synthesize(const QString& text, const QString& voice, float speed) {
    EspeakLibrary& lib = library();
    const std::lock_guard guard(lib.lock);
    if (!ensureReady(lib))
        throw SpeechSynthesisError(missingDataText());
    selectVoice(voice);
    // The final 0 makes the rate absolute; a relative one would build on the rate left by the
    // previous call.
    espeak_SetParameter(espeakRATE, rateForSpeed(speed), 0);
    SpeechPcm pcm;
    pcm.sampleRate = espeak_ng_GetSampleRate();
    const QByteArray utf8 = text.toUtf8();
    lib.collecting = &pcm.samples;
    // The size counts the terminating zero, which QByteArray keeps after its data. The second 0 is
    // the end position and means no limit.
    const espeak_ERROR result = espeak_Synth(utf8.constData(), static_cast<size_t>(utf8.size()) + 1, 0, POS_CHARACTER,
                                             0, espeakCHARS_UTF8, nullptr, nullptr);
    espeak_Synchronize();
    // Cleared before the error check, so that a throw cannot leave the shared pointer aimed at the
    // destroyed local pcm.
    lib.collecting = nullptr;
    if (result != EE_OK)
        throw SpeechSynthesisError(QStringLiteral("espeak-ng could not speak the text."));
    return pcm;
}
