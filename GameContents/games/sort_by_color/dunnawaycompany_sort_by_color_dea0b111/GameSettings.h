#pragma once
#include "GameContents/kits/drag_place_kit/GameSettings.h"

#include "engine/render/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace GameContents::dunnawaycompany_sort_by_color_dea0b111 {

// The cars' colours; a value's name begins every car animation name.
enum class ColorType { pink = 0, blue = 1, yellow = 2 };
const char* ColorName(int colorType);

// One item of a round: its colour, the panel picture (rounds 1 and 2) and the car (round 0).
struct RoundSet {
    int colorType = 0;
    std::shared_ptr<engine::Sprite> sprite;
    std::shared_ptr<engine::Prefab> draggable;

    template <class V>
    void Fields(V& v)
    {
        v("colorType", colorType)("sprite", sprite)("draggable", draggable);
    }
};

struct Round {
    std::vector<RoundSet> roundSets;
    engine::AudioClipPtr MoveObjectSound, AfterRoundSound;

    template <class V>
    void Fields(V& v)
    {
        v("roundSets", roundSets)("MoveObjectSound", MoveObjectSound)("AfterRoundSound", AfterRoundSound);
    }
};

struct ExtraSounds {
    engine::AudioClipPtr CarLoop, StartMove;

    template <class V>
    void Fields(V& v)
    {
        v("CarLoop", CarLoop)("StartMove", StartMove);
    }
};

// The cars game's settings: the studio's voices, a task voice a round, three rounds, the road
// sounds and the picture items' template. Its wrong-place wobble is the wide, absolute one.
class GameSettings : public DragPlaceKit::ColourRoundSettings<Round, ExtraSounds> {
public:
    const ExtraSounds& GetExtraSounds() const { return _extraSounds; }
};

} // namespace GameContents::dunnawaycompany_sort_by_color_dea0b111
