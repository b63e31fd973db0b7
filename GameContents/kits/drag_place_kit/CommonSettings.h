#pragma once
#include "engine/assets/Prefab.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <vector>

namespace GameContents::DragPlaceKit {

using ClipList = std::vector<engine::AudioClipPtr>;
using SpriteList = std::vector<std::shared_ptr<engine::Sprite>>;

// The studio's hand and sounds that its placing games and its colour game share. Documents
// visit the fields in a set order: the lead ones, a game's own sounds, then the tail ones.
struct StudioSettings {
    std::shared_ptr<engine::Prefab> _cursor;
    engine::AudioClipPtr _bgMusic, _appearPanel, _disappearPanel, _appearItem, _disappearItem, _take;
    engine::AudioClipPtr _wrongSfx, _applause;
    ClipList _compliments;

    template <class V>
    void LeadFields(V& v)
    {
        v("_cursor", _cursor)("_bgMusic", _bgMusic)("_appearPanel", _appearPanel)("_disappearPanel", _disappearPanel)(
            "_appearItem", _appearItem)("_disappearItem", _disappearItem)("_take", _take);
    }
    template <class V>
    void TailFields(V& v)
    {
        v("_wrongSfx", _wrongSfx)("_applause", _applause)("_compliments", _compliments);
    }

    const std::shared_ptr<engine::Prefab>& Cursor() const { return _cursor; }
    const engine::AudioClipPtr& BgMusic() const { return _bgMusic; }
    const engine::AudioClipPtr& AppearPanel() const { return _appearPanel; }
    const engine::AudioClipPtr& DisappearPanel() const { return _disappearPanel; }
    const engine::AudioClipPtr& AppearItem() const { return _appearItem; }
    const engine::AudioClipPtr& DisappearItem() const { return _disappearItem; }
    const engine::AudioClipPtr& Take() const { return _take; }
    const engine::AudioClipPtr& WrongSfx() const { return _wrongSfx; }
    const engine::AudioClipPtr& Applause() const { return _applause; }
};

// The placing games' settings. The number games read the last three lists: a voice per number
// and a picture per digit for cards and for slots.
class CommonSettings : public StudioSettings {
public:
    engine::AudioClipPtr _dropSfx, _rightSfx;
    ClipList _numbersSounds;
    SpriteList _numbersSprites;
    SpriteList _slotsNumbersSprites;

    template <class V>
    void Fields(V& v)
    {
        LeadFields(v);
        v("_dropSfx", _dropSfx)("_rightSfx", _rightSfx);
        TailFields(v);
        v("_numbersSounds", _numbersSounds)("_numbersSprites", _numbersSprites)("_slotsNumbersSprites", _slotsNumbersSprites);
    }

    const engine::AudioClipPtr& DropSfx() const { return _dropSfx; }
    const engine::AudioClipPtr& RightSfx() const { return _rightSfx; }
    const ClipList& NumbersSounds() const { return _numbersSounds; }
    const SpriteList& NumbersSprites() const { return _numbersSprites; }
    const SpriteList& SlotsNumbersSprites() const { return _slotsNumbersSprites; }
    // One compliment drawn uniformly; none (logged) from an empty list.
    engine::AudioClipPtr GetRandomCompliment() const;
    // The voice of `number`; none (logged) beyond the list.
    engine::AudioClipPtr NumberSound(int number) const;
    // The card's or the slot's picture of `digit`; none (logged) beyond the list.
    std::shared_ptr<engine::Sprite> NumberSprite(int digit, bool forSlot) const;
};

} // namespace GameContents::DragPlaceKit
