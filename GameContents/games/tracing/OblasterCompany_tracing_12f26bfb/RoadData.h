/*
 * Holds the assets a road game draws on, as two plain structs and one lookup class. Both structs
 * expose their members to a visitor through Fields, which pairs a member with its name in the
 * asset. RoadGameData keeps the two item sprites given at construction and gathers voices under
 * string keys with AddSound; the named getters then read them back through Sound with fixed keys.
 */
#pragma once
#include "engine/assets/Prefab.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"

#include <map>
#include <memory>
#include <string>

namespace GameContents::OblasterCompany_tracing_12f26bfb {

// The studio's common asset of the road game ("Common/CommonData.asset").
struct CommonData {
    std::shared_ptr<engine::Prefab> _cursor;
    std::shared_ptr<engine::Prefab> _blast;
    engine::AudioClipPtr _gameMusic;
    engine::AudioClipPtr _tapWrongSound;
    engine::AudioClipPtr _moveSound;
    engine::AudioClipPtr _getSound;
    engine::AudioClipPtr _finishSound;
    std::shared_ptr<engine::Sprite> _tapTile;
    std::shared_ptr<engine::Sprite> _tapCornerTile;
    std::shared_ptr<engine::Sprite> _tapWrongTile;
    std::shared_ptr<engine::Sprite> _tapWrongCornerTile;

    // The pairs are chained, so calling the visitor must return something that can itself be
    // called with the next name and member.
    template <class V>
    void Fields(V& v)
    {
        v("_cursor", _cursor)("_blast", _blast)("_gameMusic", _gameMusic)("_tapWrongSound", _tapWrongSound)(
            "_moveSound", _moveSound)("_getSound", _getSound)("_finishSound", _finishSound)("_tapTile", _tapTile)(
            "_tapCornerTile", _tapCornerTile)("_tapWrongTile", _tapWrongTile)("_tapWrongCornerTile", _tapWrongCornerTile);
    }
};

// The game's configuration ("<id>/MiniGameConfig.asset"): the item put on each road's tiles.
struct MiniGameConfig {
    std::shared_ptr<engine::Sprite> _item;
    std::shared_ptr<engine::Sprite> _item2;

    template <class V>
    void Fields(V& v)
    {
        v("_item", _item)("_item2", _item2);
    }
};

// The loaded sprites and voices.
class RoadGameData {
public:
    enum class Type { FunGames };
    static float RATIO();

    RoadGameData(std::shared_ptr<engine::Sprite> item, std::shared_ptr<engine::Sprite> item2)
        : _item(std::move(item)), _item2(std::move(item2))
    {
    }
    Type GameType() const { return Type::FunGames; }
    // Returns a reference into this object, so a caller that may outlive it has to copy the
    // pointer.
    const std::shared_ptr<engine::Sprite>& Item() const { return _item; }
    const std::shared_ptr<engine::Sprite>& Item2() const { return _item2; }
    // A key that is already present has its clip replaced, so the last one added wins.
    void AddSound(const std::string& key, engine::AudioClipPtr clip) { _sounds[key] = std::move(clip); }
    // A voice the content lacks is an empty clip: its wait is none (logged).
    engine::AudioClipPtr Sound(const std::string& name) const;
    engine::AudioClipPtr GetTapSound() const { return Sound("tap"); }
    engine::AudioClipPtr GetIntroSound() const { return Sound("intro"); }
    engine::AudioClipPtr GetTaskSound() const { return Sound("task"); }
    engine::AudioClipPtr GetEndSound() const { return Sound("end"); }
    // True asks for "happy_2" and false for "happy"; a voice added under another spelling is not
    // found by this getter.
    engine::AudioClipPtr GetHappySound(bool second) const { return Sound(second ? "happy_2" : "happy"); }
    void ReleaseResources() {}
    void Destroy();

private:
    std::map<std::string, engine::AudioClipPtr> _sounds;
    std::shared_ptr<engine::Sprite> _item;
    std::shared_ptr<engine::Sprite> _item2;
};

} // namespace GameContents::OblasterCompany_tracing_12f26bfb
