/*
 * Deletes one downloaded game from the record in memory, from storage and, where no other game
 * needs it, from the bundle cache.
 */
#include "shell/parents/DownloadsRemoval.h"

#include "shell/accounts/ILocalStorageService.h"

#include "engine/core/Log.h"
#include "engine/net/BundleCache.h"

#include <algorithm>

namespace Velmora::Parents {

engine::Task<> DownloadsRemoval::Remove(std::shared_ptr<ILocalStorageService> storage, DownloadsGamesData& data,
                                        std::string gameId)
{
    // `data` is read only before the first wait: its owner may be gone after it.
    std::string common;
    if (auto it = data.data.find(gameId); it != data.data.end()) common = it->second.bundleNameCommon;
    data.data.erase(gameId);
    // Asked after the erase, so the game's own entry does not count as a user of the bundle.
    const bool shared = std::any_of(data.data.begin(), data.data.end(),
                                    [&](const auto& entry) { return entry.second.bundleNameCommon == common; });
    const std::string json = data.ToJson();
    engine::Log::Info(gameId);
    // Without a storage service the write is skipped, but the bundle is still cleared.
    if (storage) co_await storage->SetText(DownloadsGamesData::StorageKey, json);
    engine::Log::Info(common);
    // An unknown game id leaves the name empty, and then no bundle is touched.
    if (!shared && !common.empty()) engine::BundleCache::ClearAllCachedVersions(common);
}

} // namespace Velmora::Parents
