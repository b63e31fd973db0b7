/*
 * Keeps one mini-game's content at run time and hands it out by index, by name or at random. The
 * constructor fixes the form, which decides how an atlas is sorted into lists, whether a repeated
 * clip name is refused and how strictly an item index is read. The Add calls fill the lists, the
 * getters read them, and Destroy empties the sprite lists and named clips, after which lookups in
 * them give null. In the burst form AddArrs must bring the character names before AddSprites,
 * because the atlas is searched by those names.
 */
#include "GameContents/kits/tap_kit/MiniGameData.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"

namespace GameContents::TapKit {

float MiniGameData::RATIO()
{
    // Set on the first call and kept, so a later change of screen height has no effect. A height
    // of 2160 gives 2.0, and a design length of 100 becomes 200.
    static const float ratio = RatioFor(engine::Screen::Height());
    return ratio;
}

MiniGameData::MiniGameData(Form form) : _form(form), _sounds(std::map<std::string, engine::AudioClipPtr>{}) {}

// `_form` keeps its default, Covers, so AddSprites takes the cover branch. Only the exact word
// counts: "numbers_2" gives Fun.
MiniGameData::MiniGameData(const std::string& type, bool hasOrder, bool hasSoundOrder)
    : _sounds(std::map<std::string, engine::AudioClipPtr>{}),
      _gameType(type == "numbers" ? Type::Numbers : Type::Fun),
      _hasOrder(hasOrder),
      _hasSoundOrder(hasSoundOrder)
{
}

MiniGameData::MiniGameData(const std::string& type, float acceleration, std::shared_ptr<engine::Prefab> blast)
    : _form(Form::Burst),
      _sounds(std::map<std::string, engine::AudioClipPtr>{}),
      _gameType(type.find("endless_game") != std::string::npos ? Type::Endless : Type::Fun),
      _blast(std::move(blast)),
      _acceleration(acceleration)
{
}

// The order of the tests matters: a type holding both words, such as "ocean_endless_game", becomes
// Endless.
MiniGameData::MiniGameData(const std::string& type, std::shared_ptr<engine::Prefab> item, std::shared_ptr<engine::Prefab> cover)
    : _form(Form::Whack),
      _sounds(std::map<std::string, engine::AudioClipPtr>{}),
      _gameType(type.find("endless_game") != std::string::npos ? Type::Endless
                : type.find("ocean") != std::string::npos      ? Type::Ocean
                                                               : Type::Fun),
      _item(std::move(item)),
      _cover(std::move(cover))
{
}

// The item list exists from the start, though empty, and the result templates share `_rigbones`
// with the burst game's skeletons.
MiniGameData::MiniGameData(const std::string& /*type*/, std::vector<std::shared_ptr<engine::Prefab>> itemBlueprints)
    : _form(Form::Alchemy),
      _itemSprites(SpriteList{}),
      _sounds(std::map<std::string, engine::AudioClipPtr>{}),
      _gameType(Type::Endless),
      _rigbones(std::move(itemBlueprints))
{
}

std::shared_ptr<engine::Sprite> MiniGameData::GetItem(int i) const
{
    // The other forms accept sprite 0 as a stand-by. On the cauldron's shelf the place tells which
    // item it is, so a gap must give null and not another item's picture.
    if (_form != Form::Alchemy) return Pick(_itemSprites, i);
    if (!_itemSprites || i < 0 || i >= int(_itemSprites->size()) || !(*_itemSprites)[size_t(i)]) {
        engine::Log::Warning("[MiniGameData] no sprite for item " + std::to_string(i));
        return nullptr;
    }
    return (*_itemSprites)[size_t(i)];
}

std::shared_ptr<engine::Prefab> MiniGameData::ItemBlueprint(int k) const
{
    if (k < 0 || k >= int(_rigbones.size()) || !_rigbones[size_t(k)]) {
        engine::Log::Warning("[MiniGameData] no result template " + std::to_string(k));
        return nullptr;
    }
    return _rigbones[size_t(k)];
}

void MiniGameData::AddSprite(int index, std::shared_ptr<engine::Sprite> sprite)
{
    // A negative index has to go before the cast to size_t, which would turn -1 into a huge
    // position.
    if (index < 0) return;
    if (!_itemSprites) _itemSprites.emplace();
    // Growing fills the skipped places with null, so sprites may come in any order: index 4 on an
    // empty list makes five places, with 0 to 3 null until their own calls. A repeated index
    // replaces the sprite.
    if (int(_itemSprites->size()) <= index) _itemSprites->resize(size_t(index) + 1);
    (*_itemSprites)[size_t(index)] = std::move(sprite);
}

void MiniGameData::AddArrs(std::vector<engine::AudioClipPtr> taps, std::vector<engine::AudioClipPtr> ups)
{
    _tapSounds = std::move(taps);
    _upSounds = std::move(ups);
}

engine::AudioClipPtr MiniGameData::GetTapSound() const
{
    if (_tapSounds.empty()) {
        engine::Log::Warning("[MiniGameData] no tap clip; nothing is played");
        return nullptr;
    }
    // Relies on Range leaving out its upper bound: three clips give index 0, 1 or 2.
    return _tapSounds[size_t(engine::Random::Range(0, int(_tapSounds.size())))];
}

engine::AudioClipPtr MiniGameData::GetUpSound(const engine::AudioClipPtr& commonUpSound) const
{
    if (_upSounds.empty()) return commonUpSound;
    return _upSounds[size_t(engine::Random::Range(0, int(_upSounds.size())))];
}

void MiniGameData::AddArrs(std::vector<std::string> chars, std::vector<engine::Color> colors,
                           std::vector<std::shared_ptr<engine::Prefab>> rigbones)
{
    _charArray = std::move(chars);
    _colors = std::move(colors);
    _rigbones = std::move(rigbones);
}

std::shared_ptr<engine::Sprite> MiniGameData::GetChar(int i) const
{
    if (!_characterSprites || i < 0 || i >= int(_characterSprites->size()) || !(*_characterSprites)[size_t(i)]) {
        engine::Log::Warning("[MiniGameData] no character sprite " + std::to_string(i));
        return nullptr;
    }
    return (*_characterSprites)[size_t(i)];
}

engine::Color MiniGameData::GetColor(int i) const
{
    // A single colour serves whatever index is asked for, even one out of range; with several, an
    // index outside the list gives white.
    if (_colors.size() == 1) return _colors[0];
    if (i < 0 || i >= int(_colors.size())) return engine::Color::White();
    return _colors[size_t(i)];
}

engine::AudioClipPtr MiniGameData::GetCharSound(int type) const
{
    // Character mode needs at least two characters, so a game with one character falls through to
    // the numbered clips.
    if (IsCharacterMode()) {
        if (type < 0 || type >= int(_charArray.size())) {
            engine::Log::Warning("[MiniGameData] no character " + std::to_string(type));
            return nullptr;
        }
        return Clip(_charArray[size_t(type)]);
    }
    // Types count from zero and the clip names from one: type 0 plays "1".
    return Clip(std::to_string(type + 1));
}

engine::AudioClipPtr MiniGameData::Clip(const std::string& name) const
{
    if (_sounds) {
        auto it = _sounds->find(name);
        // A name stored with a null clip returns that null here, without the warning below.
        if (it != _sounds->end()) return it->second;
    }
    engine::Log::Warning("[MiniGameData] no clip \"" + name + "\"; nothing is played");
    return nullptr;
}

std::shared_ptr<engine::Sprite> MiniGameData::GetCover() const
{
    if (!_coverSprites || _coverSprites->empty()) return nullptr;
    // With a single cover, a drawn 1 is out of range and Pick turns it into 0, so that cover is
    // still found.
    return Pick(_coverSprites, engine::Random::Range(0, 2));
}

std::shared_ptr<engine::Sprite> MiniGameData::Pick(const std::optional<SpriteList>& list, int i)
{
    if (!list || list->empty()) return nullptr;
    // With five sprites, both 7 and -1 give the first one.
    if (i < 0 || i >= int(list->size())) i = 0;
    return (*list)[size_t(i)];
}

void MiniGameData::AddSprites(const engine::SpriteAtlas& atlas)
{
    // Whack and cauldron content also takes the cover branch; only the burst form has its own
    // naming in the atlas.
    if (_form == Form::Burst) AddBurstSprites(atlas);
    else AddCoverSprites(atlas);
}

void MiniGameData::AddBurstSprites(const engine::SpriteAtlas& atlas)
{
    // Only a notice: the new lists still replace the old ones, so nothing is doubled.
    if (_itemSprites) engine::Log::Info("============ Sprites have already been added!!! ==========");
    SpriteList items, characters;
    // A missing character keeps its place, so positions stay those of the character list.
    if (IsCharacterMode())
        for (const auto& name : _charArray) characters.push_back(atlas.GetSprite(name));
    // Unlike the characters, a missing number leaves no gap: without "3_1", the sprite "4_1" moves
    // to index 2.
    for (int i = 1; i <= 9; ++i)
        if (auto s = atlas.GetSprite(std::to_string(i) + "_1")) items.push_back(s);
    _itemSprites = std::move(items);
    _characterSprites = std::move(characters);
    engine::Log::Info("Sprites are added: _itemSprites: " + std::to_string(_itemSprites->size()) +
                      " _characterSprites: " + std::to_string(_characterSprites->size()));
}

void MiniGameData::AddCoverSprites(const engine::SpriteAtlas& atlas)
{
    if (_coverSprites) engine::Log::Info("============ Sprites have already been added!!! ==========");
    SpriteList covers, items, shadows;
    // Each list closes up over its own missing names, so item i and shadow i belong together only
    // when the atlas has both for the same numbers.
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
    if (_form == Form::Covers) engine::Log::Info("Sound [" + key + "] has been added");
    // Destroy leaves no map, so a clip added afterwards starts a new one.
    if (!_sounds) _sounds.emplace();
    // Two clips of one name in the cauldron's content: the later would take the place of a
    // result's sound, so the first stays.
    if (_form == Form::Alchemy && _sounds->count(key)) {
        engine::Log::Warning("[MiniGameData] a second clip named \"" + key + "\"; the first is kept");
        return;
    }
    (*_sounds)[key] = std::move(clip);
}

// Gives up this object's share of the sprites and clips; one held elsewhere lives on. The colours,
// the tap and up clips and the whack templates stay until the object itself goes.
void MiniGameData::Destroy()
{
    _particle.reset();
    _blast.reset();
    _characterSprites.reset();
    _coverSprites.reset();
    _itemSprites.reset();
    _shadowSprites.reset();
    _sounds.reset();
    if (_form == Form::Alchemy) _rigbones.clear();
}

} // namespace GameContents::TapKit
