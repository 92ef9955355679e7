// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/LlmDefaults.h"

#include "texts/Texts.h"

namespace LlmDefaults {

// Each slot's default is a plain text lookup made at every call; nothing is cached here and no
// setting is read.
QString instructionSlot1() {
    return Texts::textYouAreAnEnglishGermanTransl();
}
QString instructionSlot2() {
    return Texts::textYouAreAnEnglishKoreanTransl2();
}
QString instructionSlot3() {
    return Texts::textYouAreAnEnglishJapaneseTran3();
}

} // namespace LlmDefaults
