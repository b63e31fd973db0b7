#pragma once
#include "engine/core/Event.h"
#include "engine/core/Vector.h"
#include "engine/input/Touch.h"

#include <string>

namespace GameContents::TapKit {

// Reads the first touch (or, without touches, the mouse) once per frame and reports a press
// that begins over an interface object, unless a button is the selected object; the tile-road
// form also reports a moved touch under the same test (OnDrag).
class InputController {
public:
    engine::Event<engine::Vector3> OnTap;
    engine::Event<engine::Vector3> OnDrag;

    // The arrow game's mouse: held counts also in the frame of the press, so a press is a began
    // and a moved event in one frame; a release is an ended event.
    bool pressAlsoMoves = false;

    virtual ~InputController() = default;

    void Update();
    virtual void CheckTouch(engine::Vector3 position, engine::TouchPhase phase, int pointer);
    void Destroy() {}

protected:
    // The event system reports the point over an interface object and the selected object is
    // no button (or is the one named `allowedButton`).
    static bool OverInterface(engine::Vector3 position, const std::string& allowedButton = {});
};

} // namespace GameContents::TapKit
