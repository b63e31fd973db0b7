#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace GameContents::Toolkit {
class ToolkitBehaviour;
}

namespace GameContents::Mazes {

struct MazesFamily;

// What the drag mazes' two characters share: the pick-up sound's lock and the lists they raise.
struct DragCharacter {
    // Plays `get` on `owner` unless it played less than 0.5 s ago.
    static void PickUpSound(Toolkit::ToolkitBehaviour& owner, const engine::AudioClipPtr& get, bool& audioBlocked);
    static bool Within(const engine::Ref<engine::Transform>& target, engine::Vector3 offset, engine::Vector3 position,
                       float threshold);
    // The release: the position reported when away from the target, then EndDrag.
    static void Released(MazesFamily& family, bool arrived, engine::Vector3 position);
};

} // namespace GameContents::Mazes
