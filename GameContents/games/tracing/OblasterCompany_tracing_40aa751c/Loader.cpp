/*
 * Loads a word game's content as a chain in which one stage starts from the callback of the one
 * before: common configuration, item configuration, pictures letter by letter, then voices, and at
 * last OnComplete. If either configuration fails, the chain ends there and OnComplete is not
 * raised. Two queues hold the distinct letters still to do, and a letter leaves its queue when its
 * assets are in. _charSprites and _tempClip are scratch space between callbacks, which works
 * because one letter is handled at a time.
 */
#include "GameContents/games/tracing/OblasterCompany_tracing_40aa751c/Loader.h"

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"

#include <algorithm>

namespace GameContents::OblasterCompany_tracing_40aa751c {

// An unknown letter gives an empty list, so callers must test for that before taking the first
// picture.
Tracing::SpriteList WordGameData::GetCharSprites(char letter) const
{
    auto found = _charSprites.find(letter);
    return found == _charSprites.end() ? Tracing::SpriteList{} : found->second;
}

engine::AudioClipPtr WordGameData::GetTask(char letter) const
{
    auto found = _voices.find(letter);
    return found == _voices.end() ? nullptr : found->second.Task;
}

engine::AudioClipPtr WordGameData::GetEnd(char letter) const
{
    auto found = _voices.find(letter);
    return found == _voices.end() ? nullptr : found->second.End;
}

// Any index outside the list gives null, so there may be fewer clips than words.
engine::AudioClipPtr WordGameData::GetWordSound(int i) const
{
    return i >= 0 && i < int(_wordSounds.size()) ? _wordSounds[size_t(i)] : nullptr;
}

// -1 stands for not yet set. A second call logs a warning but still takes the new value.
void WordGameData::SetColorIndex(int index)
{
    if (_colorIndex != -1) engine::Log::Warning("WRONG ColorIndex");
    _colorIndex = index;
}

void WordGameData::Destroy()
{
    _charSprites.clear();
    _voices.clear();
    _wordSounds.clear();
    _intro.reset();
}

WordLoader::WordLoader(const GameTemplateData& templateData)
{
    OnComplete.Add([] {});
    const auto& id = templateData.id;
    // "letters_249" gives "letters". Without an underscore find returns npos and substr keeps the
    // whole id.
    _gameType = id.substr(0, id.find('_'));
    engine::Log::Info("Game Type: " + templateData.mechanics + " : " + _gameType);
    _localPath = id;
    const auto common = _commonPath + "/Configs/Config.asset";
    _requested.push_back(common);
    _loads.Load<CommonData>(common, [this](engine::AsyncOperationStatus status, std::shared_ptr<CommonData> data) {
        TapKit::LogLoaded("CommonData", status);
        if (status != engine::AsyncOperationStatus::Succeeded || !data) return;
        _mainConfig = data;
        const auto item = _localPath + "/ItemConfig.asset";
        _requested.push_back(item);
        _loads.Load<MiniGameConfig>(item, [this](engine::AsyncOperationStatus done, std::shared_ptr<MiniGameConfig> config) {
            TapKit::LogLoaded("MiniGameConfig", done);
            if (done != engine::AsyncOperationStatus::Succeeded || !config) return;
            _miniGameData = std::make_shared<WordGameData>();
            _miniGameData->SetWords(config->_words);
            _miniGameData->SetColorIndex(config->_colorIndex);
            _miniGameData->AddWordSounds(config->_intro, config->_wordSounds);
            // Queues a letter at its first appearance only: the words "mama" and "am" give m, a.
            // Sounds get a queue of their own because the sprite stage empties the first one.
            for (const auto& word : config->_words)
                for (char c : word)
                    if (std::find(_lettersForSprites.begin(), _lettersForSprites.end(), c) == _lettersForSprites.end()) {
                        _lettersForSprites.push_back(c);
                        _lettersForSounds.push_back(c);
                    }
            LoadNextSprite();
        });
    });
}

std::string WordLoader::LetterFolder(char c) const { return _localPath + "/Textures/letter_small_" + std::string(1, c) + "/"; }

// The number of pictures gathered so far names the next file: 0 asks for "full.png", 1 for
// "line_1.png", and so on. A failed load is the normal end of a letter: with full, line_1 and
// line_2 present, line_3 fails and three pictures are stored. If "full" itself is absent, the
// letter gets an empty list.
void WordLoader::LoadNextSprite()
{
    if (_lettersForSprites.empty()) {
        LoadNextSounds();
        return;
    }
    const char c = _lettersForSprites.front();
    const auto key = LetterFolder(c) + (_charSprites.empty() ? std::string("full") : "line_" + std::to_string(_charSprites.size())) + ".png";
    _requested.push_back(key);
    _loads.Load<engine::Sprite>(key, [this, c](engine::AsyncOperationStatus status, std::shared_ptr<engine::Sprite> sprite) {
        if (status == engine::AsyncOperationStatus::Succeeded && sprite) {
            _charSprites.push_back(sprite);
            LoadNextSprite();
            return;
        }
        engine::Log::Info("Character [" + std::string(1, c) + "] has " + std::to_string(_charSprites.size()) + " sprites.");
        _miniGameData->AddCharSprites(c, _charSprites);
        // Both must happen before the next call, which takes its letter from the front of the
        // queue and its file name from the size of _charSprites.
        _lettersForSprites.pop_front();
        _charSprites.clear();
        LoadNextSprite();
    }, true);
}

void WordLoader::LoadNextSounds()
{
    if (_lettersForSounds.empty()) {
        // The voices are handed over before the event is raised, because its listeners read the
        // finished data.
        _miniGameData->AddVoices(_voices);
        OnComplete.Raise();
        return;
    }
    const char c = _lettersForSounds.front();
    const std::string letter(1, c);
    _tempClip.reset();
    // Both clips are requested at once and may arrive in either order. The first waits in
    // _tempClip, and the second completes the pair and moves on to the next letter.
    for (const auto& key : {_localPath + "/Audio/" + letter + "/small/end.mp3", _localPath + "/Audio/" + letter + "/general/task.mp3"}) {
        _requested.push_back(key);
        _loads.Load<engine::AudioClip>(key, [this, c, letter](engine::AsyncOperationStatus status, engine::AudioClipPtr clip) {
            if (status != engine::AsyncOperationStatus::Succeeded || !clip) {
                engine::Log::Warning("NO SOUNDS for " + letter);
                return;
            }
            if (!_tempClip) {
                _tempClip = clip;
                return;
            }
            // The clip's name tells which one came first, so the "end" clip lands in the second
            // place of the pair whatever the order of arrival.
            const bool firstIsEnd = _tempClip->Name() == "end";
            _voices[c] = CharSound{firstIsEnd ? clip : _tempClip, firstIsEnd ? _tempClip : clip};
            _tempClip.reset();
            _lettersForSounds.pop_front();
            LoadNextSounds();
        });
    }
}

// Gives up the loader's own references only; data a caller has already taken lives on for as long
// as that caller holds it.
void WordLoader::Destroy()
{
    _charSprites.clear();
    _voices.clear();
    _mainConfig.reset();
    _miniGameData.reset();
}

} // namespace GameContents::OblasterCompany_tracing_40aa751c
