#include "engine/storage/Preferences.h"

#include "engine/core/Application.h"
#include "engine/storage/PreferencesStore.h"

#include <memory>
#include <mutex>

namespace engine {
namespace {

static_assert(sizeof(int) == sizeof(std::int32_t), "preference ints are 32-bit");

struct Holder {
    std::mutex mutex;
    std::shared_ptr<PreferencesStore> store;
    std::filesystem::path folder;

    // The store is flushed when this static is destroyed at exit: what that reaches (the log,
    // the data folder, the file layer) is never destroyed.
};

Holder& H()
{
    static Holder holder;
    return holder;
}

void SaveAtQuit()
{
    std::shared_ptr<PreferencesStore> store;
    {
        std::lock_guard lock(H().mutex);
        store = H().store;
    }
    if (store) store->AutoSave();
}

// The store of the current persistent data folder, opened (lazily: nothing is read until the
// first access) when the folder differs from the one in use.
std::shared_ptr<PreferencesStore> Current()
{
    auto& h = H();
    std::shared_ptr<PreferencesStore> previous, current;
    bool opened = false;
    {
        std::lock_guard lock(h.mutex);
        const auto& folder = Application::PersistentDataPath();
        if (!h.store || h.folder != folder) {
            previous = std::move(h.store);
            h.folder = folder;
            h.store = std::make_shared<PreferencesStore>(folder / Preferences::FileName);
            opened = true;
        }
        current = h.store;
    }
    if (previous) previous->AutoSave();
    // Application::Reset drops quit listeners, and listener ids restart after it, so an old
    // id cannot be removed safely: register per opened store instead. Saving at quit is
    // idempotent, so a listener left from an earlier store costs nothing.
    if (opened) Application::AddQuitListener(SaveAtQuit);
    return current;
}

} // namespace

void Preferences::SetInt(std::string_view key, int value) { Current()->SetInt(key, value); }
int Preferences::GetInt(std::string_view key, int defaultValue) { return Current()->GetInt(key, defaultValue); }
void Preferences::SetFloat(std::string_view key, float value) { Current()->SetFloat(key, value); }
float Preferences::GetFloat(std::string_view key, float defaultValue) { return Current()->GetFloat(key, defaultValue); }
void Preferences::SetString(std::string_view key, std::string_view value) { Current()->SetString(key, value); }
std::string Preferences::GetString(std::string_view key, std::string_view defaultValue)
{
    return Current()->GetString(key, defaultValue);
}
bool Preferences::HasKey(std::string_view key) { return Current()->HasKey(key); }
void Preferences::DeleteKey(std::string_view key) { Current()->DeleteKey(key); }
void Preferences::DeleteAll() { Current()->DeleteAll(); }
bool Preferences::Save() { return Current()->SaveInBackground(); }

void Preferences::Unload()
{
    std::shared_ptr<PreferencesStore> store;
    {
        std::lock_guard lock(H().mutex);
        store = std::move(H().store);
    }
    if (store) store->AutoSave();
}

std::filesystem::path Preferences::FilePath() { return Application::PersistentDataPath() / FileName; }

} // namespace engine
