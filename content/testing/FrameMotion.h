#pragma once
// What the frames show moving: where each object stood at the end of the last two frames drawn,
// so a shot tells a thing in passing (sliding in, falling in) from one laid where it is. For the
// samples fixture and every other program's shot check (ShotPlaces.cpp) alike.
#include "engine/core/Vector.h"
#include "engine/testing/ThingsInPlace.h"

#include <map>

namespace engine {
class Engine;
class SceneObject;
class Transform;
} // namespace engine

namespace velmora::content::testing {

// An engine's service: made by the first look at an engine's motion (FrameMotion::Of), it notes
// every active object's place at the end of each frame from then on.
class FrameMotion {
public:
    explicit FrameMotion(engine::Engine& engine);
    ~FrameMotion();
    FrameMotion(const FrameMotion&) = delete;
    FrameMotion& operator=(const FrameMotion&) = delete;

    // The current engine's, noting from now on.
    static FrameMotion& Of();

    // How far the object moved on the screen from the frame before the last to the last frame
    // drawn: where its own place went, whatever moved it (it, or a holder of it). Still when it
    // was not there in both, before two frames were noted, or when it stands elsewhere now than
    // the last frame left it.
    engine::testing::ScreenMotion Moved(const engine::SceneObject* object) const;

private:
    struct Place {
        int id = 0; // the object's, so a new one at a freed address is no old one moved
        engine::Vector3 position;
    };
    void Note();

    engine::Engine& _engine;
    int _callback = -1;
    std::map<const engine::Transform*, Place> _last, _before;
};

} // namespace velmora::content::testing
