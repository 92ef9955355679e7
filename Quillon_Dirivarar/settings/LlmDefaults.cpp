#include "settings/LlmDefaults.h"

namespace {

QString translatorInstruction(const char* from, const char* to) {
    return QStringLiteral("You are an %1-%2 translator. Translate the following subtitle line into %2. "
                          "Reply with the translation only, without notes or quotes.")
        .arg(QLatin1String(from), QLatin1String(to));
}

} // namespace

namespace LlmDefaults {

QString instructionSlot1() {
    return translatorInstruction("English", "German");
}
QString instructionSlot2() {
    return translatorInstruction("English", "Korean");
}
QString instructionSlot3() {
    return translatorInstruction("English", "Japanese");
}

} // namespace LlmDefaults
