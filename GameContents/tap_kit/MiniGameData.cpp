/*
 * Holds what a covers game draws and plays: sprites taken from the atlas by numbered name and
 * clips kept by key. AddSprites and AddSound fill it while loading, and the getters then answer
 * from the stored lists and map. Sprite lookups share Pick, which replaces an unusable index with
 * 0, and clip lookups share Clip, which logs a miss.
 */
#include "GameContents/tap_kit/MiniGameData.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"

namespace GameContents::TapKit {

float MiniGameData::RATIO()
{
    // The static is computed on the first call, so a later change of screen height does not alter
    // the ratio.
    static const float ratio = RatioFor(engine::Screen::Height());
    return ratio;
}

// The comparison is exact and case-sensitive: "Numbers" gives Fun.
MiniGameData::MiniGameData(const std::string& type, bool hasOrder, bool hasSoundOrder)
    : _sounds(std::map<std::string, engine::AudioClipPtr>{}),
      _gameType(type == "numbers" ? Type::Numbers : Type::Fun),
      _hasOrder(hasOrder),
      _hasSoundOrder(hasSoundOrder)
{
}

engine::AudioClipPtr MiniGameData::Clip(const std::string& name) const
{
    if (_sounds) {
        auto it = _sounds->find(name);
        if (it != _sounds->end()) return it->second;
    }
    engine::Log::Warning("[MiniGameData] no clip \"" + name + "\"; nothing is played");
    return nullptr;
}

std::shared_ptr<engine::Sprite> MiniGameData::GetCover() const
{
    if (!_coverSprites || _coverSprites->empty()) return nullptr;
    // The index is 0 or 1; with a single cover, Pick turns 1 back into 0.
    return Pick(_coverSprites, engine::Random::Range(0, 2));
}

std::shared_ptr<engine::Sprite> MiniGameData::Pick(const std::optional<SpriteList>& list, int i)
{
    if (!list || list->empty()) return nullptr;
    // The fallback is the first sprite, not the last: with 4 sprites, index 7 gives sprite 0.
    if (i < 0 || i >= int(list->size())) i = 0;
    return (*list)[size_t(i)];
}

void MiniGameData::AddSprites(const engine::SpriteAtlas& atlas)
{
    if (_coverSprites) engine::Log::Info("============ Sprites have already been added!!! ==========");
    SpriteList covers, items, shadows;
    // Names count from 1 and indices from 0, so item_1 is index 0. A missing name leaves no gap:
    // without item_3, item_4 moves to index 2.
    for (int i = 1; i <= 10; ++i) {
        const std::string n = std::to_string(i);
        if (auto s = atlas.GetSprite("cover_" + n)) covers.push_back(s);
        if (auto s = atlas.GetSprite("item_" + n)) items.push_back(s);
        if (auto s = atlas.GetSprite("shadow_item_" + n)) shadows.push_back(s);
    }
    _coverSprites = std::move(covers);
    _itemSprites = std::move(items);
    _shadowSprites = std::move(shadows);
    _particle = atlas.GetSprite("particle");
    engine::Log::Info("Sprites are added: _coverSprites: " + std::to_string(_coverSprites->size()) +
                      " _itemSprites: " + std::to_string(_itemSprites->size()) +
                      " _shadowSprites: " + std::to_string(_shadowSprites->size()));
}

void MiniGameData::AddSound(const std::string& key, engine::AudioClipPtr clip)
{
    engine::Log::Info("Sound [" + key + "] has been added");
    // Destroy empties the optional, so the map may have to be made again here. A repeated key
    // replaces the earlier clip.
    if (!_sounds) _sounds.emplace();
    (*_sounds)[key] = std::move(clip);
}

void MiniGameData::Destroy()
{
    _particle.reset();
    _coverSprites.reset();
    _itemSprites.reset();
    _shadowSprites.reset();
    _sounds.reset();
}

} // namespace GameContents::TapKit
