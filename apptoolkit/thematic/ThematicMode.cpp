#include "apptoolkit/thematic/ThematicMode.h"

#include "apptoolkit/storage/AppPlayerPrefs.h"

#include "engine/core/Engine.h"

#include <optional>

namespace PelloMi {

namespace {
// Per engine, so that a restarted app reads the store again.
struct StoredChoice {
    std::optional<int> value;
};

int Choice()
{
    auto& choice = engine::Engine::Current().Service<StoredChoice>();
    if (!choice.value)
        choice.value = AppPlayerPrefs::GetInt(AppSection::Core, AppStorageKey::ThematicMode, ThematicMode::NoChoice);
    return *choice.value;
}
} // namespace

bool ThematicMode::IsThematicModeEnabled() { return Choice() == 1; }

bool ThematicMode::HasChoice() { return Choice() != NoChoice; }

void ThematicMode::SaveChoice(bool enabled)
{
    const int value = enabled ? 1 : 0;
    if (Choice() == value) return;
    AppPlayerPrefs::SetInt(AppSection::Core, AppStorageKey::ThematicMode, value);
    engine::Engine::Current().Service<StoredChoice>().value = value;
}

} // namespace PelloMi
