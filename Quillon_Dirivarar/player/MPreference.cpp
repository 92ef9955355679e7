// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/MPreference.h"

#include "shared/LogMan.h"

#include <clocale>

namespace MPlayerKit {

// Prepares the process for the player: initMPV registers the preference defaults key by key, and
// useCNumericLocale fixes how C code reads numbers. The key list is written by hand, so a
// preference added to the header needs its own line here; useExactSeek has no default and is
// absent.
void initMPV() {
    using namespace MPreference;
    softVolume.ensureCreated();
    pauseWhenOpen.ensureCreated();
    pauseWhenGoesToSleep.ensureCreated();
    playlistAutoAdd.ensureCreated();
    playlistAutoPlayNext.ensureCreated();
    usePhysicalResolution.ensureCreated();
    timeDisplayPrecision.ensureCreated();
    videoThreads.ensureCreated();
    hardwareDecoder.ensureCreated();
    forceDedicatedGPU.ensureCreated();
    loadIccProfile.ensureCreated();
    enableHdrSupport.ensureCreated();
    toneMappingTargetPeak.ensureCreated();
    toneMappingAlgorithm.ensureCreated();
    audioThreads.ensureCreated();
    audioLanguage.ensureCreated();
    maxVolume.ensureCreated();
    spdifAC3.ensureCreated();
    spdifDTS.ensureCreated();
    spdifDTSHD.ensureCreated();
    audioDevice.ensureCreated();
    audioDeviceDesc.ensureCreated();
    defaultEncoding.ensureCreated();
    useMpvOsd.ensureCreated();
    keepOpenOnFileEnd.ensureCreated();
    suppressCannotPreventDisplaySleep.ensureCreated();
    LogMan::app().trace(QStringLiteral("MPV inited"));
}

void useCNumericLocale() {
    // Changes the numeric category alone, for the whole process. Under a comma-decimal locale, C
    // parsing of "0.5" would stop at 0.
    std::setlocale(LC_NUMERIC, "C");
}

} // namespace MPlayerKit
