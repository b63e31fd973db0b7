#pragma once
#include "shell/games/IGamesIconsDataBase.h"
#include "shell/games/DrawingsCache.h"
#include "shell/games/IconsDiskCache.h"

#include "engine/di/Deps.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class AppSettings;

namespace Velmora {
class IInternetManager;
}

namespace Velmora::Core {

struct TextureWithCounter {
    int Counter = 0;
    std::shared_ptr<engine::Texture2D> Texture2D;
};

// Game icons for the tiles: from memory while a share is alive, else the child's own picture
// for a drawing page, else the icon disk cache, else the content server. Requests for one id
// while its load runs join that load: one fetch, one share each.
class GamesIconsDatabase final : public IGamesIconsDataBase {
public:
    using Dependencies = engine::di::Deps<AppSettings, IInternetManager>;
    using Interfaces = engine::di::Contracts<IGamesIconsDataBase>;

    GamesIconsDatabase(std::shared_ptr<AppSettings> appSettings, std::shared_ptr<IInternetManager> internetManager);
    ~GamesIconsDatabase() override;

    engine::Task<std::shared_ptr<ITexture2DHandle>> Load(const GameData& gameData,
                                                         engine::CancellationToken token) override;

    // Live shares of an id's texture (0 when none is in memory).
    int SharesOf(const std::string& gameId) const;
    bool IsLoading(const std::string& gameId) const;
    const IconsDiskCache& DiskCache() const { return _iconsCache; }

    static std::shared_ptr<engine::Texture2D> CreateTexture2D(const std::vector<uint8_t>& pngData);

    struct State;

private:
    std::shared_ptr<State> _state;
    IconsDiskCache _iconsCache;
};

} // namespace Velmora::Core
