/*
 * Answers questions about the choice from a value held by the current engine, which the first
 * GetCachedChoice call fills from AppPlayerPrefs. Changes go to the store first and then to that
 * value.
 */
#include "apptoolkit/thematic/ThematicMode.h"

#include "apptoolkit/storage/AppPlayerPrefs.h"

#include "engine/core/Engine.h"

#include <optional>

namespace PelloMi {

namespace {
// Per engine, so that a restarted app reads the store again; empty means "not read yet".
struct StoredChoice {
    std::optional<int> value;
};

StoredChoice& Cached() { return engine::Engine::Current().Service<StoredChoice>(); }
} // namespace

int ThematicMode::GetCachedChoice()
{
    auto& choice = Cached();
    if (!choice.value) choice.value = AppPlayerPrefs::GetInt(AppSection::Core, AppStorageKey::ThematicMode, s_noChoiceSelected);
    return *choice.value;
}

bool ThematicMode::IsThematicModeEnabled() { return GetCachedChoice() == s_themeEnabled; }

bool ThematicMode::HasChoice() { return GetCachedChoice() != s_noChoiceSelected; }

void ThematicMode::SaveChoice(bool enabled)
{
    const int value = enabled ? s_themeEnabled : s_themeDeclined;
    // The read fills the memory first, so a choice equal to the stored one writes nothing even
    // right after a start.
    if (GetCachedChoice() == value) return;
    AppPlayerPrefs::SetInt(AppSection::Core, AppStorageKey::ThematicMode, value);
    Cached().value = value;
}

void ThematicMode::DeleteChoice()
{
    auto& choice = Cached();
    // Does not load the stored value: if nothing was read yet, -1 is written whatever the store
    // holds.
    if (choice.value && *choice.value == s_noChoiceSelected) return;
    AppPlayerPrefs::SetInt(AppSection::Core, AppStorageKey::ThematicMode, s_noChoiceSelected);
    choice.value = s_noChoiceSelected;
}

} // namespace PelloMi
