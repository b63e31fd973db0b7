#pragma once
#include "engine/core/Vector.h"

#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace Velmora::Cli {

// A named object as someone at the screen sees it.
struct ObjectView {
    engine::SceneObject* object = nullptr; // null when no active object has the name
    bool hasPoint = false;                 // whether its centre on the screen is known
    engine::Vector2 point;                 // its centre on the screen
    // Active, fully faded in, its centre on the screen and covered by nothing: a tap there
    // reaches it.
    bool ready = false;
    std::string why; // why it is not ready
};

class ScreenObjects {
public:
    // The active objects named `name` (a path "Canvas/Panel/Button" names one from its root).
    static std::vector<engine::SceneObject*> Named(const std::string& name);
    // The first ready object of that name, else the first active one with why it is not.
    static ObjectView Inspect(const std::string& name);
    static ObjectView Inspect(engine::SceneObject* object);

    // The least alpha it is drawn with: its graphics' colours with their tints and canvas
    // groups, its sprite's or skeleton's colour; 1 for an object that draws nothing.
    static float DrawnAlpha(const engine::SceneObject* object);
    // How clearly it shows at all: the most opaque of what it and its active children draw,
    // each with its groups' fade; 1 for one that draws nothing.
    static float ShownAlpha(const engine::SceneObject* object);
    // What the front-most pointer hit at `point` is when it is neither the object nor one of
    // its parents or children nor drawn behind it in the object's own canvas; else null.
    static engine::SceneObject* CoveringObject(const engine::SceneObject* object, engine::Vector2 point);
    // Why a child could not put a finger on the object `view` shows at all: no point of it is
    // known or its centre lies off the screen. The message names the object and where it is.
    // Empty when a child could.
    static std::string WhyOutOfReach(const ObjectView& view);
    // Why a child could not take the piece `view` shows to drag it: out of reach, or not drawn
    // (faded out: a child sees nothing there to take; an empty cell a child taps may draw
    // nothing, a piece a child takes shows). Empty when a child could.
    static std::string WhyNotTakeable(const ObjectView& view);
    // Why a tap at the centre of the object `view` shows would not reach it: out of reach as
    // above, something in front of it there, or the control that would take the click (it or
    // one it lies on) not interactable. Empty when it would.
    static std::string WhyATapMisses(const ObjectView& view);
};

} // namespace Velmora::Cli
