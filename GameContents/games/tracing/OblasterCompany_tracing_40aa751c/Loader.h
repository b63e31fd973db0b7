#pragma once
#include "GameContents/games/tracing/OblasterCompany_tracing_40aa751c/WordData.h"

#include "GameContents/kits/tap_kit/AssetLoads.h"

#include "engine/core/Event.h"
#include "protocol/GameTemplateData.h"

#include <deque>

namespace GameContents::OblasterCompany_tracing_40aa751c {

// Loads the word game: the shared configuration, then the item configuration with the words,
// then each new letter's full picture and stroke pictures one by one, then each letter's end and
// task voices in pairs; then OnComplete.
class WordLoader {
public:
    explicit WordLoader(const GameTemplateData& templateData);

    engine::Event<> OnComplete;
    const std::shared_ptr<CommonData>& MainConfig() const { return _mainConfig; }
    const std::shared_ptr<WordGameData>& CharacterData() const { return _miniGameData; }
    const std::vector<std::string>& Requested() const { return _requested; }

    void Destroy();
    void Dispose() { _loads.Dispose(); }

private:
    void LoadNextSprite();
    void LoadNextSounds();
    std::string LetterFolder(char c) const;

    std::map<char, CharSound> _voices;
    engine::AudioClipPtr _tempClip;
    Tracing::SpriteList _charSprites;
    std::deque<char> _lettersForSprites;
    std::deque<char> _lettersForSounds;
    std::shared_ptr<WordGameData> _miniGameData;
    std::shared_ptr<CommonData> _mainConfig;
    std::string _gameType;
    std::string _localPath;
    std::string _commonPath = "Common";
    std::vector<std::string> _requested;
    TapKit::AssetLoads _loads;
};

} // namespace GameContents::OblasterCompany_tracing_40aa751c
