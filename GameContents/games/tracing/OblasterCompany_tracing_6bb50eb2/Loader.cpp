/*
 * Loads a stroke game's content as a chain in which each stage starts the next from its completion
 * handler. Sprites are requested one at a time, since their number is found only by reaching a
 * missing one; voices come in batches of known size, and the three configuration assets come
 * together. _stepCount and _count are shared by the stages with different meanings, so each stage
 * must reset them before handing over. The results gather in _characterData, _mainConfig and
 * _cursor until OnComplete is raised.
 */
#include "GameContents/games/tracing/OblasterCompany_tracing_6bb50eb2/Loader.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"

namespace GameContents::OblasterCompany_tracing_6bb50eb2 {

const std::map<std::string, CharIteration>& StrokeLoader::IterationsTable()
{
    // Each row gives the iterations, the clips per voice batch and the sprite folders. Numbers
    // have three iterations but one batch of seven clips and one set of sprites, while letters
    // load 3 clips for the capital and then 2 for the small one.
    static const std::map<std::string, CharIteration> table{
        {NUMBERS, {3, {7}, {""}}},
        {LETTERS, {2, {3, 2}, {"capital/", "small/"}}},
        {SHAPES, {3, {3, 3, 3}, {"square/", "triangle/", "circle/"}}},
    };
    return table;
}

const CharIteration* StrokeLoader::Table() const
{
    auto found = IterationsTable().find(_gameType);
    return found == IterationsTable().end() ? nullptr : &found->second;
}

StrokeLoader::StrokeLoader(const GameTemplateData& templateData)
{
    OnComplete.Add([] {});
    const auto& id = templateData.id;
    // The type is the part of the id before the first underscore, so "letters_a" gives "letters".
    // An id without an underscore is used whole.
    _gameType = id.substr(0, id.find('_'));
    engine::Log::Info("Game Type: " + templateData.mechanics + " : " + _gameType);
    _localPath = id;
    _commonPath = "Common";
    const auto* table = Table();
    // An unknown type has no entry: nothing loads, and the game waits behind its blinds.
    if (!table || table->Prefixes.empty()) {
        engine::Log::Warning("[Loader] no game type \"" + _gameType + "\"; nothing is loaded");
        _characterData = std::make_shared<Tracing::CharData>(0, _gameType);
        return;
    }
    // Must exist before the first sprite request, because the sprite handler reads its iteration
    // count and adds steps to it.
    _characterData = std::make_shared<Tracing::CharData>(table->Iterations, _gameType);
    LoadSprite(table->Prefixes.front());
}

// Records the key, then picks the handler at compile time from the asset type. The names given to
// LoadConfigsHandler must match those it compares, as they decide the cast there.
template <class T>
void StrokeLoader::Load(const std::string& key)
{
    _requested.push_back(key);
    _loads.Load<T>(key, [this](engine::AsyncOperationStatus status, std::shared_ptr<T> asset) {
        if constexpr (std::is_same_v<T, engine::Sprite>) LoadSpriteHandler(status, asset);
        else if constexpr (std::is_same_v<T, engine::AudioClip>) LoadSoundsHandler(status, asset);
        else if constexpr (std::is_same_v<T, Tracing::CharacterConfig>) LoadConfigsHandler("CharacterConfig", status, asset);
        else if constexpr (std::is_same_v<T, Tracing::MainConfig>) LoadConfigsHandler("MainConfig", status, asset);
        else LoadConfigsHandler("SceneObject", status, asset);
    }, std::is_same_v<T, engine::Sprite>);
}

// Files are numbered from 1, so the next one is the count already loaded plus one: after two
// sprites of a capital letter the key ends in "/Textures/capital/line_3.png".
void StrokeLoader::LoadSprite(const std::string& prefix)
{
    Load<engine::Sprite>(_localPath + "/Textures/" + prefix + "line_" + std::to_string(_stepCount + 1) + ".png");
}

void StrokeLoader::LoadSpriteHandler(engine::AsyncOperationStatus status, std::shared_ptr<engine::Sprite> sprite)
{
    const auto* table = Table();
    if (!table) return;
    if (status == engine::AsyncOperationStatus::Succeeded && sprite) {
        ++_stepCount;
        _stepSprites.push_back(sprite);
        // The iteration count serves as the index of the iteration being collected. It is capped
        // at the last folder, so a type with a single folder keeps using it.
        LoadSprite(table->Prefixes[std::min(size_t(_characterData->IterationCount()), table->Prefixes.size() - 1)]);
        return;
    }
    // A failed request is the normal end of a figure: if line_1 to line_3 load and line_4 fails,
    // the figure has 3 steps.
    if (status != engine::AsyncOperationStatus::Failed) return;
    engine::Log::Info("Character has " + std::to_string(_stepCount) + " steps in " +
                      std::to_string(_characterData->IterationCount()) + " iteration.");
    if (_gameType == NUMBERS) {
        // All three passes of a number share the same strokes.
        for (int i = 0; i < 3; ++i) _characterData->AddStepData(_stepSprites);
    } else {
        _characterData->AddStepData(_stepSprites);
        if (_characterData->IterationCount() < table->Iterations) {
            _stepCount = 0;
            _stepSprites.clear();
            LoadSprite(table->Prefixes[std::min(size_t(_characterData->IterationCount()), table->Prefixes.size() - 1)]);
            return;
        }
    }
    // The voice stage counts its clips with this same counter, so it has to start from zero.
    _stepCount = 0;
    LoadSounds();
}

void StrokeLoader::LoadSounds()
{
    if (_gameType == NUMBERS) LoadNumbers();
    else if (_gameType == LETTERS) LoadLetters();
    else if (_gameType == SHAPES) LoadShapes();
    else engine::Log::Info("========= UNKNOWN _gameType LoadSounds ==========");
}

void StrokeLoader::LoadBatch(const std::vector<std::string>& keys)
{
    for (const auto& key : keys) Load<engine::AudioClip>(key);
}

void StrokeLoader::LoadNumbers()
{
    const int a = engine::Random::Range(1, 16);
    // The two picks must differ, because clips are stored by name and a repeated one would leave a
    // single compliment for two passes.
    int b = engine::Random::Range(1, 16);
    while (b == a) b = engine::Random::Range(1, 16);
    const std::string& id = _localPath;
    const std::string& common = _commonPath;
    LoadBatch({id + "/Audio/end.mp3", id + "/Audio/intro.mp3", id + "/Audio/task.mp3",
               common + "/Audio/numbers/intro_2_1.mp3", common + "/Audio/numbers/intro_2_2.mp3",
               common + "/Audio/compliments/compliment_" + std::to_string(a) + ".mp3",
               common + "/Audio/compliments/compliment_" + std::to_string(b) + ".mp3"});
}

// _count is the index of the current batch. The number of keys in each branch must agree with
// VoiceCount in the table, since that is how the handler knows a batch is complete.
void StrokeLoader::LoadLetters()
{
    const std::string& id = _localPath;
    if (_count == 0) LoadBatch({id + "/Audio/capital/end.mp3", id + "/Audio/capital/intro.mp3", id + "/Audio/capital/task.mp3"});
    else if (_count == 1) LoadBatch({id + "/Audio/small/end.mp3", id + "/Audio/small/task.mp3"});
    else engine::Log::Info("========= UNKNOWN iteration LoadLetters ==========");
}

void StrokeLoader::LoadShapes()
{
    const std::string& id = _localPath;
    if (_count == 0) LoadBatch({id + "/Audio/square/end.mp3", id + "/Audio/square/intro.mp3", id + "/Audio/square/task.mp3"});
    else if (_count == 1)
        LoadBatch({id + "/Audio/triangle/intro.mp3", id + "/Audio/triangle/end.mp3", id + "/Audio/triangle/task.mp3"});
    else if (_count == 2)
        LoadBatch({id + "/Audio/circle/intro.mp3", id + "/Audio/circle/end.mp3", id + "/Audio/circle/task.mp3"});
    else engine::Log::Info("========= UNKNOWN iteration LoadLetters ==========");
}

engine::AudioClipPtr StrokeLoader::Named(const std::string& name) const
{
    auto found = _voices.find(name);
    return found == _voices.end() ? nullptr : found->second;
}

// Matches any name containing partKey and removes the clip it returns, so a second call with
// "compliment" gives the other one. Returns null when nothing matches.
engine::AudioClipPtr StrokeLoader::GetAndRemove(const std::string& partKey)
{
    for (auto it = _voices.begin(); it != _voices.end(); ++it)
        if (it->first.find(partKey) != std::string::npos) {
            auto clip = it->second;
            _voices.erase(it);
            return clip;
        }
    return nullptr;
}

void StrokeLoader::LoadSoundsHandler(engine::AsyncOperationStatus status, engine::AudioClipPtr clip)
{
    const auto* table = Table();
    if (!table || status != engine::AsyncOperationStatus::Succeeded || !clip) return;
    ++_stepCount;
    _voices[clip->Name()] = clip;
    // For letters the limits are 3 and then 2 clips; the cap keeps the index inside the table.
    const int batch = std::min(_count, int(table->VoiceCount.size()) - 1);
    if (_stepCount < table->VoiceCount[size_t(batch)]) return;
    ++_count;
    auto end = _gameType == NUMBERS ? GetAndRemove("compliment") : Named("end");
    engine::Log::Info("Sounds of " + std::to_string(_count) + " iteration are loaded!");
    // A name missing from the batch is stored as null, as happens with the small letter's intro.
    _characterData->AddVoices({{"intro", Named("intro")}, {"task", Named("task")}, {"end", end}});
    if (_gameType != NUMBERS && _count < table->Iterations) {
        _stepCount = 0;
        // Batches reuse the names "end", "intro" and "task", so the old clips are cleared to keep
        // them out of the next iteration.
        _voices.clear();
        LoadSounds();
        return;
    }
    // One batch serves all three passes: the first two end with a compliment, the last with the
    // number's own end clip, and each has its own intro but the same task.
    if (_gameType == NUMBERS) {
        _characterData->AddVoices({{"intro", Named("intro_2_1")}, {"task", Named("task")}, {"end", GetAndRemove("compliment")}});
        _characterData->AddVoices({{"intro", Named("intro_2_2")}, {"task", Named("task")}, {"end", Named("end")}});
    }
    // The configuration stage counts its assets with _count from zero.
    _count = 0;
    LoadConfigs();
}

void StrokeLoader::LoadConfigs()
{
    Load<Tracing::CharacterConfig>(_localPath + "/Configs/ItemConfig.asset");
    Load<Tracing::MainConfig>(_commonPath + "/Configs/Config.asset");
    Load<engine::Prefab>(_commonPath + "/Blueprints/RigboneCursor.blueprint");
}

// The asset arrives untyped and typeName alone selects the cast; anything other than the two
// configuration names is taken as the prefab.
void StrokeLoader::LoadConfigsHandler(const std::string& typeName, engine::AsyncOperationStatus status, std::shared_ptr<void> asset)
{
    TapKit::LogLoaded(typeName, status);
    if (status != engine::AsyncOperationStatus::Succeeded || !asset) return;
    ++_count;
    if (typeName == "CharacterConfig") _characterData->SetColorIndex(std::static_pointer_cast<Tracing::CharacterConfig>(asset)->ColorIndex());
    else if (typeName == "MainConfig") _mainConfig = std::static_pointer_cast<Tracing::MainConfig>(asset);
    else _cursor = std::static_pointer_cast<engine::Prefab>(asset);
    // The three assets may arrive in any order; the third success completes the load.
    if (_count == 3) OnComplete.Raise();
}

// Gives up only the loader's own references, so whoever copied the shared pointers still holds the
// objects.
void StrokeLoader::Destroy()
{
    _stepSprites.clear();
    _voices.clear();
    _characterData.reset();
    _mainConfig.reset();
}

} // namespace GameContents::OblasterCompany_tracing_6bb50eb2
