#pragma once
#include "GameContents/sort_by_amount_kit/AmountData.h"
#include "GameContents/sort_by_amount_kit/CommonData.h"

#include "GameContents/tap_kit/AssetLoads.h"

#include "engine/core/Event.h"
#include "protocol/GameTemplateData.h"

#include <memory>
#include <string>
#include <vector>

namespace GameContents::SortByAmountKit {

// The keyed types' loader: the game's configuration ("<id>/MiniGameConfig.asset") and the
// studio's common asset ("Common/CommonData.asset") together, then the intro voice
// ("<id>/Audio/intro.mp3"); OnComplete once all have completed. A configuration that fails is
// logged with its key and status and the loader stays waiting; a voice that fails still counts.
// Every load is held until Dispose.
class ContentLoader {
public:
    explicit ContentLoader(const GameTemplateData& templateData);

    engine::Event<> OnComplete;

    const std::shared_ptr<MiniGameData>& ItemData() const { return _itemData; }
    const std::shared_ptr<SortByAmountKit::CommonData>& CommonData() const { return _commonData; }
    const std::vector<std::string>& SoundPaths() const { return _soundPaths; }
    bool Completed() const { return _completed; }
    int HandleCount() const { return _loads.Count(); }

    void Destroy();
    void Dispose() { _loads.Dispose(); }

private:
    void LoadConfigs();
    void ConfigLoaded();
    void LoadSounds();

    std::vector<std::string> _soundPaths;
    std::shared_ptr<MiniGameData> _itemData;
    std::shared_ptr<SortByAmountKit::CommonData> _commonData;
    int _count = 0;
    std::string _gameType;
    std::string _localPath;
    std::string _commonPath = "Common";
    bool _completed = false;
    TapKit::AssetLoads _loads;
};

} // namespace GameContents::SortByAmountKit
