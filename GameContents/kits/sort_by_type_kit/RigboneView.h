#pragma once
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"

#include <span>
#include <string>

namespace engine {
class Transform;
}

namespace GameContents::SortByTypeKit {

// The way a figure faces.
enum class Orientation : int { Left = 0, Right = 1 };
inline std::span<const engine::EnumName> EnumNames(Orientation)
{
    static constexpr engine::EnumName names[] = {{Orientation::Left, "Left"}, {Orientation::Right, "Right"}};
    return names;
}

// Turns a figure the other way round: its local scale becomes (-|sx|, |sx|, |sx|).
void Mirror(engine::Transform* figure);

// An animated figure: it loops its idle animation while it waits and plays its action once.
class RigboneView : public engine::Behaviour {
public:
    engine::Ref<engine::SkeletonGraphic> rigVisual;
    std::string idleAnimation;
    std::string actionAnimation;

    template <class V>
    void Fields(V& v)
    {
        v("rigVisual", rigVisual)("idleAnimation", idleAnimation)("actionAnimation", actionAnimation);
    }

    // Null (logged) when the skeleton lacks the animation.
    engine::TrackEntry* Idle();
    engine::TrackEntry* Action();

private:
    engine::TrackEntry* Play(const std::string& animation, bool loop);
};

} // namespace GameContents::SortByTypeKit
