/*
 * Loads one game's assets in stages, started by the constructor and then driven by load
 * completions. LoadConfigs sends two requests; the second to succeed picks the next stage by form,
 * and the last clip stage raises OnComplete. Clips and pictures are counted in the same _count as
 * the configurations, so it goes back to zero before each such stage. Handles gather in _handles
 * until Dispose, and completions reach the loader through _alive.
 */
#include "GameContents/kits/tap_kit/Loader.h"

#include "engine/assets/AssetDelivery.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"

#include <typeindex>

namespace GameContents::TapKit {

namespace {
// Every part between commas, empty ones kept.
std::vector<std::string> Split(const std::string& text)
{
    // "a,,b" gives "a", "" and "b"; an empty text gives one empty part, so the result has at least
    // one entry.
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t comma = text.find(','); comma != std::string::npos; start = comma + 1, comma = text.find(',', start))
        parts.push_back(text.substr(start, comma - start));
    parts.push_back(text.substr(start));
    return parts;
}

const char* StatusName(engine::AsyncOperationStatus status)
{
    return status == engine::AsyncOperationStatus::Succeeded ? "Succeeded" : "Failed";
}
} // namespace

void LogLoaded(const std::string& typeName, engine::AsyncOperationStatus status)
{
    engine::Log::Info("[" + typeName + "] has loaded. Status: " + StatusName(status));
}

Loader::Loader(const GameTemplateData& templateData, Form form) : _form(form), _alive(std::make_shared<Loader*>(this))
{
    _gameType = templateData.id;
    engine::Log::Info("Game Type: " + templateData.mechanics + " : " + templateData.id);
    _localPath = templateData.id;
    _commonPath = "Common";
    // Comes last because the keys are built from the paths set above.
    LoadConfigs();
}

Loader::~Loader()
{
    *_alive = nullptr;
    // _alive is emptied first, so a completion that fires during or after the release finds no
    // owner.
    Dispose();
}

std::vector<std::string> Loader::SoundKeys(const std::string& id)
{
    return {id + "/Audio/end.mp3", id + "/Audio/task.mp3", id + "/Audio/tap.mp3"};
}

std::vector<std::string> Loader::SoundKeys(const std::string& id, const MiniGameData& data)
{
    std::vector<std::string> keys{id + "/Audio/intro.mp3"};
    // Only a game without acceleration asks for the end clip.
    if (data.Acceleration() == 0) keys.push_back(id + "/Audio/end.mp3");
    if (data.IsCharacterMode()) {
        for (const auto& name : data.CharArray()) keys.push_back(id + "/Audio/" + name + ".mp3");
    } else {
        // Numbered clips run from 1 to the number of item sprites, or of skeleton templates when
        // there is no sprite list: three sprites ask for 1.mp3, 2.mp3 and 3.mp3.
        const int n = data.HasItemSpriteList() ? data.ItemSpriteCount() : int(data.Rigbones().size());
        for (int i = 1; i <= n; ++i) keys.push_back(id + "/Audio/" + std::to_string(i) + ".mp3");
    }
    return keys;
}

std::vector<std::string> Loader::ItemSpriteKeys(const std::string& id)
{
    std::vector<std::string> keys;
    for (const char* name : {"left1", "left2", "right1", "right2", "right3", "right4"})
        keys.push_back(id + "/Textures/" + name + ".png");
    return keys;
}

std::vector<std::string> Loader::ResultSoundKeys(const std::string& id, const std::vector<std::string>& folderNames)
{
    std::vector<std::string> keys{id + "/Audio/intro.mp3"};
    for (const auto& folder : folderNames) {
        // An empty folder still takes two places, so folder f stays at indices 2f + 1 and 2f + 2;
        // eight folders make 17 keys with the intro.
        keys.push_back(folder.empty() ? std::string{} : id + "/Rigbones/" + folder + "/sound.mp3");
        keys.push_back(folder.empty() ? std::string{} : id + "/Rigbones/" + folder + "/voice.mp3");
    }
    return keys;
}

std::string Loader::FolderName(const std::string& templateName)
{
    const size_t open = templateName.find('(');
    if (open == std::string::npos) return {};
    // "Result (fire) (b)" gives "fire"; "()" gives an empty name, the same answer as no brackets
    // at all.
    const size_t close = templateName.find(')', open + 1);
    if (close == std::string::npos) return {};
    return templateName.substr(open + 1, close - open - 1);
}

std::vector<std::string> Loader::ExtractNames(const std::vector<std::shared_ptr<engine::Prefab>>& templates)
{
    std::vector<std::string> names;
    // Runs to kResults and not to the list's size, so a short list is filled up with empty names
    // and templates past the eighth are ignored.
    for (int i = 0; i < kResults; ++i) {
        if (i >= int(templates.size()) || !templates[size_t(i)]) {
            engine::Log::Warning("[Loader] no result template " + std::to_string(i) + "; its clips are not loaded");
            names.emplace_back();
            continue;
        }
        const auto& name = templates[size_t(i)]->Name();
        names.push_back(FolderName(name));
        if (names.back().empty())
            engine::Log::Warning("[Loader] result template \"" + name + "\" names no folder in (...); its clips are not loaded");
    }
    return names;
}

// T selects both the asset type requested and, at compile time, the handler that gets the result.
// The result arrives as a void pointer, and the casts hold because the same T was requested. A
// type not named in the chain falls to the last branch and is treated as MainConfig, so a new
// asset type needs its own branch.
template <class T>
void Loader::Load(const std::string& key)
{
    LoadByKey<Loader>(std::type_index(typeid(T)), key, _handles, _alive,
                      [](Loader& owner, engine::AsyncOperationHandle<std::shared_ptr<void>> done) {
        Loader* self = &owner;
        const auto status = done.Status();
        if constexpr (std::is_same_v<T, engine::Sprite>) {
            self->LoadItemSpriteHandler(status, std::static_pointer_cast<engine::Sprite>(done.Result()));
        } else if constexpr (std::is_same_v<T, engine::AudioClip>) {
            // The cauldron's handler asks for the next clip itself, while the other one only
            // counts clips that were all requested together.
            if (self->_form == Form::Alchemy) self->LoadResultSoundHandler(status, std::static_pointer_cast<engine::AudioClip>(done.Result()));
            else self->LoadSoundsHandler(status, std::static_pointer_cast<engine::AudioClip>(done.Result()));
        } else if constexpr (std::is_same_v<T, engine::SpriteAtlas>) {
            self->LoadSpriteHandler(status, std::static_pointer_cast<engine::SpriteAtlas>(done.Result()));
        } else if constexpr (std::is_same_v<T, MiniGameConfig>) {
            self->LoadConfigsHandler("MiniGameConfig", status, done.Result(), true);
        } else if constexpr (std::is_same_v<T, TapKit::CommonData>) {
            self->LoadConfigsHandler("CommonData", status, done.Result(), false);
        } else {
            self->LoadConfigsHandler("MainConfig", status, done.Result(), false);
        }
    });
}

void Loader::LoadConfigs()
{
    Load<MiniGameConfig>(_localPath + "/MiniGameConfig.asset");
    // Both branches use the same key; only the type asked for differs.
    if (_form != Form::Covers) Load<TapKit::CommonData>(_commonPath + "/CommonData.asset");
    else Load<MainConfig>(_commonPath + "/CommonData.asset");
}

void Loader::LoadConfigsHandler(const std::string& typeName, engine::AsyncOperationStatus status,
                                const std::shared_ptr<void>& asset, bool isGameConfig)
{
    LogLoaded(typeName, status);
    // A failure returns before the count, so _count never reaches 2 and no later stage starts.
    if (status != engine::AsyncOperationStatus::Succeeded || !asset) return;
    ++_count;
    if (isGameConfig) {
        auto config = std::static_pointer_cast<MiniGameConfig>(asset);
        if (_form == Form::Whack) {
            _itemData = std::make_shared<MiniGameData>(_gameType, config->_item, config->_cover);
            _itemData->AddArrs(config->_tapSounds, config->_upSounds);
            // Stored as "end" whatever the clip's own name is.
            if (config->_endSound) _itemData->AddSound("end", config->_endSound);
        } else if (_form == Form::Alchemy) {
            _itemData = std::make_shared<MiniGameData>(_gameType, config->Rigbones());
            // Kept for ResultSoundKeys, which needs the folders only after the shelf pictures are
            // done.
            _folderNames = ExtractNames(config->Rigbones());
        } else if (_form == Form::Burst) {
            _itemData = std::make_shared<MiniGameData>(_gameType, config->Acceleration(), config->Blast());
            _itemData->AddArrs(Split(config->Characters()), config->Colors(), config->Rigbones());
        } else {
            _itemData = std::make_shared<MiniGameData>(_gameType, config->HasOrder(), config->HasSoundOrder());
        }
    } else if (_form != Form::Covers) {
        _burstCommon = std::static_pointer_cast<TapKit::CommonData>(asset);
    } else {
        _commonData = std::static_pointer_cast<MainConfig>(asset);
    }
    // The two assets may arrive in either order; whichever comes second goes on, and by then both
    // are stored.
    if (_count != 2) return;
    // The whack game draws no atlas sprites.
    if (_form == Form::Alchemy) LoadSprites();
    else if (_form == Form::Whack) LoadSounds();
    else LoadSpriteAtlas();
}

void Loader::LoadSpriteAtlas()
{
    // A skeleton game draws no atlas sprites.
    if (_form == Form::Burst && !_itemData->CharArray().empty() && _itemData->CharArray().front() == "rigbones") {
        LoadSounds();
        return;
    }
    Load<engine::SpriteAtlas>(_localPath + "/Textures/Atlas/Atlas.spriteatlas");
}

void Loader::LoadSpriteHandler(engine::AsyncOperationStatus status, const std::shared_ptr<engine::SpriteAtlas>& atlas)
{
    // Without the atlas the loading ends here, and OnComplete is not raised.
    if (status != engine::AsyncOperationStatus::Succeeded || !atlas || !_itemData) return;
    engine::Log::Info("SpriteAtlas has loaded.");
    _itemData->AddSprites(*atlas);
    // The sprites taken out hold their textures; the atlas asset itself goes now.
    if (!_handles.empty() && _handles.back().IsValid()) _handles.back().Release();
    // Must follow the release: the atlas was the latest load asked for, so its handle is the last
    // in _handles only until the clip loads add theirs.
    LoadSounds();
}

void Loader::LoadSounds()
{
    _count = 0;
    // The burst keys can depend on the number of item sprites, so they are built here, after the
    // atlas has been added to the data.
    const auto keys = _form == Form::Whack   ? std::vector<std::string>{_localPath + "/Audio/intro.mp3"}
                      : _form == Form::Burst ? SoundKeys(_localPath, *_itemData)
                                             : SoundKeys(_localPath);
    // Set before the first request, since each completion compares _count with it.
    _soundCount = int(keys.size());
    for (const auto& key : keys) Load<engine::AudioClip>(key);
}

void Loader::LoadSoundsHandler(engine::AsyncOperationStatus status, const engine::AudioClipPtr& clip)
{
    ++_count;
    // Clips finish in no fixed order, so each is filed by its own name and not by its place.
    if (status == engine::AsyncOperationStatus::Succeeded && clip && _itemData) _itemData->AddSound(clip->Name(), clip);
    if (_count != _soundCount) return;
    if (_form == Form::Burst) engine::Log::Info("[" + std::to_string(_soundCount) + "] sounds were loaded");
    OnComplete.Raise();
}

void Loader::LoadSprites()
{
    _count = 0;
    _spritePaths = ItemSpriteKeys(_localPath);
    // Only the first picture is asked for; each completion then requests the next.
    Load<engine::Sprite>(_spritePaths.front());
}

void Loader::LoadItemSpriteHandler(engine::AsyncOperationStatus status, const std::shared_ptr<engine::Sprite>& sprite)
{
    // One load runs at a time, so the count before this completion is the index of the picture
    // that has just finished, loaded or not.
    const int place = _count++;
    if (status == engine::AsyncOperationStatus::Succeeded && sprite && _itemData) _itemData->AddSprite(place, sprite);
    else engine::Log::Warning("[Loader] " + _spritePaths[size_t(place)] + " did not load; item " + std::to_string(place) + " has no picture");
    if (_count < int(_spritePaths.size())) {
        Load<engine::Sprite>(_spritePaths[size_t(_count)]);
        return;
    }
    // The clip stage counts from zero again, with _soundCount set before LoadNextSound reads it.
    _count = 0;
    _soundPaths = ResultSoundKeys(_localPath, _folderNames);
    _soundCount = int(_soundPaths.size());
    LoadNextSound();
}

// Steps over empty keys, then asks for one clip or, with none left, finishes. If folder 0 is
// empty, _count goes from 1 to 3 and folder 1's sound is next.
void Loader::LoadNextSound()
{
    // An empty folder's keys are counted as failed loads, so every later clip keeps its number.
    while (_count < _soundCount && _soundPaths[size_t(_count)].empty()) ++_count;
    if (_count < _soundCount) {
        Load<engine::AudioClip>(_soundPaths[size_t(_count)]);
        return;
    }
    // The number logged is that of the keys, skipped and failed ones included.
    engine::Log::Info("[" + std::to_string(_soundCount) + "] sounds were loaded");
    OnComplete.Raise();
}

void Loader::LoadResultSoundHandler(engine::AsyncOperationStatus status, const engine::AudioClipPtr& clip)
{
    const int place = _count++;
    if (status == engine::AsyncOperationStatus::Succeeded && clip && _itemData) {
        // A folder's two clips carry the folder's place in result order: the intro is count 1,
        // folder f's sound count 2f + 2, its voice 2f + 3.
        std::string name = clip->Name();
        // Folder 2's sound is key 5, so _count is 6 here and 6 / 2 - 1 gives "sound2"; its voice
        // makes _count 7, and integer division gives "voice2". The intro keeps its name.
        if (name == "sound" || name == "voice") name += std::to_string(_count / 2 - 1);
        _itemData->AddSound(name, clip);
    } else {
        engine::Log::Warning("[Loader] " + _soundPaths[size_t(place)] + " did not load; it is left out");
    }
    LoadNextSound();
}

// "Games/Sort_Big_01/Scenes/Main.unity" has the folder "Sort_Big_01", which gives the game type
// "SortBig" and the local path contentRoot + "Sort_Big_01". A folder without an underscore leaves
// the game type empty but still fills both paths.
Loader::SceneKeys Loader::KeysFromScenePath(const std::string& scenePath, const std::string& contentRoot)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t slash = scenePath.find('/', start);
        parts.push_back(scenePath.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    SceneKeys keys;
    if (parts.size() < 3) {
        engine::Log::Warning("[Loader] the scene path \"" + scenePath + "\" has no game folder");
        return keys;
    }
    const std::string& folder = parts[parts.size() - 3];
    const size_t last = folder.rfind('_');
    if (last != std::string::npos) {
        for (char c : folder.substr(0, last))
            if (c != '_') keys.gameType += c;
    }
    // Joined without a separator, so contentRoot has to bring its own trailing slash.
    keys.localPath = contentRoot + folder;
    keys.commonPath = contentRoot + "Common";
    return keys;
}

// Drops only the loader's share of the data; the load handles stay until Dispose.
void Loader::Destroy()
{
    _itemData.reset();
    _commonData.reset();
    _burstCommon.reset();
}

void Loader::Dispose()
{
    for (auto& handle : _handles)
        if (handle.IsValid()) handle.Release();
    // The emptied list makes a second call, such as the destructor's after an explicit Dispose, do
    // nothing.
    _handles.clear();
}

} // namespace GameContents::TapKit
