#pragma once
// What a standing thing stands on, held from shot to shot of one play: a thing that stood on
// something at its foot (a shadow, a mat, a stool) keeps it through every step of its game, also
// when it is drawn another way (a picture that becomes a skeleton in the same holder). For the
// samples fixture and every other program's shot check (ShotPlaces.cpp) alike.
#include "content/testing/FramePlaces.h"

#include "engine/core/Rect.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace velmora::content::testing {

// What stands on something in a frame: a drawn thing (a picture, or a skeleton over what its body
// paints) with a flat thing across its foot (no more than a third of its height, a third of its
// width or more, its foot inside it), drawn under it: a picture drawn before it, or a slot of the
// skeleton's own. Not what a child plays with, nor a backdrop, a stage or the hint hand.
struct StandingThing {
    const engine::SceneObject* object = nullptr;
    std::string path;
    engine::RectInt body; // what it paints but what it stands on
    std::string on;       // what it stands on; empty: nothing
};
std::vector<StandingThing> StandingNow(const SamplePictures& sample, const std::vector<DrawnInFrame>& drawn,
                                       const std::function<bool(const engine::SceneObject*)>& played);

class StandingWatch {
public:
    // This shot's things that stood on something at their foot in an earlier shot (the thing of
    // the same holder, its foot where it was) and stand on nothing now: one line each, told once.
    std::vector<std::string> Look(const std::string& shot, const std::vector<StandingThing>& now);
    void Clear() { _stood.clear(); }

private:
    struct Stood {
        std::string thing, on, shot;
        engine::RectInt body;
        bool told = false;
    };
    std::map<std::string, std::vector<Stood>> _stood; // by the path of the holder of the thing
};

} // namespace velmora::content::testing
