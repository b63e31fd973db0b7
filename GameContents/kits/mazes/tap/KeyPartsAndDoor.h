#pragma once
#include "GameContents/kits/toolkit/core/ToolkitBehaviour.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Routine.h"
#include "engine/physics/PhysicsCallbacks.h"

namespace GameContents::Mazes {

// Marks the tap maze's character, which the key parts and the door recognise.
class PlayerTag : public Toolkit::ToolkitBehaviour {};

// A key part lying in the maze: touched by the character, it flies into its slot.
class CollectableKeyParts : public Toolkit::ToolkitBehaviour, public engine::ITriggerHandler2D {
public:
    engine::Ref<engine::Transform> slot;
    float duration = 0.5f; // seconds of the flight
    engine::AudioClipPtr clip;

    template <class V>
    void Fields(V& v)
    {
        v("slot", slot)("duration", duration)("clip", clip);
    }

    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

// The door in the last column: it opens once every key part is in, and the character
// walking into it ends the game 7 s later.
class Door : public Toolkit::ToolkitBehaviour, public engine::ITriggerHandler2D {
public:
    void OpenDoor();
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    engine::Routine ChekFinish();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace GameContents::Mazes
