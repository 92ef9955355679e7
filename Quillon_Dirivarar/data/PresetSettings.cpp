// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/PresetSettings.h"

#include "data/RModel.h"
#include "platform/objectstore/ObjectStore.h"

#include <type_traits>

namespace {

// Equality of one setting: plain == compares texts, flags, integers,
// enumerations, links (by the stored key) and optionals, and floating values
// numerically (so not-a-number differs from itself).
template <class T> bool sameSetting(const T& a, const T& b) {
    return a == b;
}

// The list is expanded into one comparison per setting, so the names come out in table order. A
// setting whose type differs between the two records stops the build.
template <class A, class B> QStringList differences(const A& a, const B& b) {
    QStringList names;
#define QUILLON_COMPARE_SETTING(name, kind)                                                                            \
    static_assert(std::is_same_v<decltype(a.name), decltype(b.name)>, "same type on both records");                    \
    if (!sameSetting(a.name, b.name))                                                                                  \
        names.append(QStringLiteral(#name));
    QUILLON_PRESET_SETTINGS(QUILLON_COMPARE_SETTING)
#undef QUILLON_COMPARE_SETTING
    return names;
}

} // namespace

namespace PresetSettings {

QStringList names() {
    static const QStringList all = {
#define QUILLON_SETTING_NAME(name, kind) QStringLiteral(#name),
        QUILLON_PRESET_SETTINGS(QUILLON_SETTING_NAME)
#undef QUILLON_SETTING_NAME
    };
    return all;
}

} // namespace PresetSettings

// The per-kind copies are spelled out as macros so that each copy walks the one
// list and picks its settings by their kind.
#define QUILLON_APPLY_copied(name) to.name = from.name;
// Empty on purpose: copySettings has already stored the caller's model, and copying the preset's
// link here would overwrite it.
#define QUILLON_APPLY_linked(name)
#define QUILLON_APPLY_kept(name)
#define QUILLON_BETWEEN_copied(name) to.name = from.name;
#define QUILLON_BETWEEN_linked(name) to.name = from.name;
#define QUILLON_BETWEEN_kept(name)

void copySettings(const RProjectPreset& from, RProject& to, const Link<RModel>& model) {
    to.preset = Link<RProjectPreset>::to(from);
    to.model = model;
// The kind is pasted into the macro name, so a new kind in the table needs both an APPLY and a
// BETWEEN macro before this compiles.
#define QUILLON_APPLY_SETTING(name, kind) QUILLON_APPLY_##kind(name)
    QUILLON_PRESET_SETTINGS(QUILLON_APPLY_SETTING)
#undef QUILLON_APPLY_SETTING
}

// The kind is ignored here, which is how the linked model and the kept denoise reach the preset
// too.
void copySettings(const RProject& from, RProjectPreset& to) {
#define QUILLON_SAVE_SETTING(name, kind) to.name = from.name;
    QUILLON_PRESET_SETTINGS(QUILLON_SAVE_SETTING)
#undef QUILLON_SAVE_SETTING
}

void copySettings(const RProject& from, RProject& to) {
#define QUILLON_COPY_SETTING(name, kind) QUILLON_BETWEEN_##kind(name)
    QUILLON_PRESET_SETTINGS(QUILLON_COPY_SETTING)
#undef QUILLON_COPY_SETTING
#define QUILLON_COPY_PROJECT_FIELD(name) to.name = from.name;
    QUILLON_PROJECT_ONLY_SETTINGS(QUILLON_COPY_PROJECT_FIELD)
#undef QUILLON_COPY_PROJECT_FIELD
}

// A project can differ from a preset just applied to it: if the preset has denoise on and the
// project has it off, the result still lists "denoise".
QStringList settingsDifferences(const RProjectPreset& preset, const RProject& project) {
    return differences(preset, project);
}

QStringList settingsDifferences(const RProject& a, const RProject& b) {
    return differences(a, b);
}

// An unresolved link and a deleted preset both give an empty result, so callers cannot tell them
// apart.
std::optional<RProjectPreset> livePreset(const Link<RProjectPreset>& link) {
    std::optional<RProjectPreset> preset = ObjectStore::resolve(link);
    if (preset && preset->state == PresetState::deleted)
        return std::nullopt;
    return preset;
}
