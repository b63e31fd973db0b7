#pragma once
#include "engine/core/Event.h"
#include "engine/core/Vector.h"
#include "engine/input/Touch.h"

namespace GameContents::TapKit {

// Reads the first touch (or, without touches, the mouse) once per frame and reports a press
// that begins over an interface object, unless a button is the selected object.
class InputController {
public:
    engine::Event<engine::Vector3> OnTap;

    void Update();
    void CheckTouch(engine::Vector3 position, engine::TouchPhase phase, int pointer);
    void Destroy() {}
};

} // namespace GameContents::TapKit
