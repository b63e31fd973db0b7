/*
 * Keeps the list of enabled raycasters in the current UiRuntime. Entries are raw pointers that the
 * list doesn't own, which makes the removal in OnDisable essential. Adding twice keeps one entry,
 * and removing an absent one does nothing.
 */
#include "engine/ui/BaseRaycaster.h"

#include "engine/core/Engine.h"
#include "engine/ui/UiRuntime.h"

#include <algorithm>

namespace engine {

void BaseRaycaster::OnEnable() { RaycasterManager::Add(this); }
void BaseRaycaster::OnDisable() { RaycasterManager::Remove(this); }

namespace {
std::vector<IRaycaster*>& List()
{
    static std::vector<IRaycaster*> empty;
    // Without a current engine, callers get a list emptied on each call, so nothing added then
    // survives to the next.
    if (!Engine::HasCurrent()) {
        empty.clear();
        return empty;
    }
    return UiRuntime::Get().raycasters;
}
} // namespace

void RaycasterManager::Add(IRaycaster* raycaster)
{
    auto& list = List();
    if (raycaster && std::find(list.begin(), list.end(), raycaster) == list.end()) list.push_back(raycaster);
}

void RaycasterManager::Remove(IRaycaster* raycaster)
{
    auto& list = List();
    list.erase(std::remove(list.begin(), list.end(), raycaster), list.end());
}

const std::vector<IRaycaster*>& RaycasterManager::Raycasters() { return List(); }

bool RaycasterManager::Contains(const IRaycaster* raycaster)
{
    auto& list = List();
    return std::find(list.begin(), list.end(), raycaster) != list.end();
}

} // namespace engine
