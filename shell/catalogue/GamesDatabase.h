#pragma once
#include "shell/catalogue/IGamesDatabase.h"

namespace Velmora {

// The catalogue's data asset: empty until the game loader hands it the packed games list.
class GamesDatabase final : public IGamesDatabase {
public:
    bool IsInitialized() const override { return _isInitialized; }
    const GamesById& Games() const override { return _games; }
    const GameData& GetGameData(const std::string& gameId) const override;
    void LoadData(const std::string& json) override;

    // Nothing is set in the editor: the list comes from the packed resource.
    template <class V>
    void Fields(V&)
    {
    }

private:
    bool _isInitialized = false;
    GamesById _games;
};

} // namespace Velmora
