#pragma once
#include "GameContents/kits/tap_kit/AssetLoads.h"
#include "GameContents/kits/tracing/CharData.h"
#include "GameContents/kits/tracing/Configs.h"

#include "engine/core/Event.h"
#include "protocol/GameTemplateData.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Prefab;
}

namespace GameContents::OblasterCompany_tracing_6bb50eb2 {

// How a game type loads: its iterations, the clips of each voice batch, the sprite folder of
// each iteration.
struct CharIteration {
    int Iterations = 0;
    std::vector<int> VoiceCount;
    std::vector<std::string> Prefixes;
};

// Loads a stroke game's content by key: each iteration's step sprites one by one until one is
// missing, then the voice batches one after another, then the item configuration, the shared
// configuration and the hand's template at once; then OnComplete.
class StrokeLoader {
public:
    static inline const std::string NUMBERS = "numbers";
    static inline const std::string LETTERS = "letters";
    static inline const std::string SHAPES = "shapes";

    explicit StrokeLoader(const GameTemplateData& templateData);

    engine::Event<> OnComplete;

    const std::shared_ptr<Tracing::MainConfig>& MainConfig() const { return _mainConfig; }
    const std::shared_ptr<Tracing::CharData>& CharacterData() const { return _characterData; }
    const std::shared_ptr<engine::Prefab>& Cursor() const { return _cursor; }
    const std::string& GameType() const { return _gameType; }
    static const std::map<std::string, CharIteration>& IterationsTable();
    // The keys asked for so far, in order.
    const std::vector<std::string>& Requested() const { return _requested; }

    void Destroy();
    void Dispose() { _loads.Dispose(); }

private:
    template <class T>
    void Load(const std::string& key);
    void LoadSprite(const std::string& prefix);
    void LoadSpriteHandler(engine::AsyncOperationStatus status, std::shared_ptr<engine::Sprite> sprite);
    void LoadSounds();
    void LoadNumbers();
    void LoadLetters();
    void LoadShapes();
    void LoadBatch(const std::vector<std::string>& keys);
    void LoadSoundsHandler(engine::AsyncOperationStatus status, engine::AudioClipPtr clip);
    void LoadConfigs();
    void LoadConfigsHandler(const std::string& typeName, engine::AsyncOperationStatus status, std::shared_ptr<void> asset);
    engine::AudioClipPtr GetAndRemove(const std::string& partKey);
    engine::AudioClipPtr Named(const std::string& name) const;
    const CharIteration* Table() const;

    Tracing::VoiceMap _voices;
    Tracing::SpriteList _stepSprites;
    std::shared_ptr<Tracing::CharData> _characterData;
    std::shared_ptr<Tracing::MainConfig> _mainConfig;
    std::shared_ptr<engine::Prefab> _cursor;
    int _count = 0;
    std::string _gameType;
    std::string _localPath;
    std::string _commonPath = "Common";
    int _stepCount = 0;
    std::vector<std::string> _requested;
    TapKit::AssetLoads _loads;
};

} // namespace GameContents::OblasterCompany_tracing_6bb50eb2
