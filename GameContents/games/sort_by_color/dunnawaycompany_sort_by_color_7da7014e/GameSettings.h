#pragma once
#include "GameContents/kits/drag_place_kit/GameSettings.h"

#include "engine/render/Sprite.h"

#include <memory>
#include <vector>

namespace GameContents::dunnawaycompany_sort_by_color_7da7014e {

// The items' colours; a value's name begins the pipe's water animation of that colour.
enum class ColorType { green = 0, pink = 1, blue = 2, yellow = 3 };
const char* ColorName(int colorType);

struct RoundSet {
    int colorType = 0;
    std::shared_ptr<engine::Sprite> sprite;

    template <class V>
    void Fields(V& v)
    {
        v("colorType", colorType)("sprite", sprite);
    }
};

using Round = DragPlaceKit::RoundOf<RoundSet>;

// The pipes game's settings: the studio's voices, one task voice, the right-drop and water
// sounds, the rounds and the panel items' template. Its wobble is the wide one.
class GameSettings : public DragPlaceKit::ColourRoundSettings<Round, DragPlaceKit::ClipList> {
public:
    // Entry `index` of the extra sounds, none when the list is short.
    engine::AudioClipPtr ExtraSound(std::size_t index) const
    {
        return index < _extraSounds.size() ? _extraSounds[index] : nullptr;
    }
};

} // namespace GameContents::dunnawaycompany_sort_by_color_7da7014e
