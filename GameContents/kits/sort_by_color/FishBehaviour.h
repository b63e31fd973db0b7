#pragma once
#include "GameContents/kits/toolkit/anim/RigboneAnimationControllerParent.h"

#include "engine/core/Vector.h"

#include <functional>
#include <string>

namespace GameContents::SortByColor {

class PipeFishFeed;

// A fish of the feeding game: it wanders between its two ends, swims to the pipe tapped right,
// eats with the others and swims out when its turn is over. Its picture faces left at scale 1.
class FishBehaviour : public Toolkit::RigboneGraphicAnimationControllerParent {
public:
    std::string move = "move";
    std::string eat = "eat";
    engine::Vector2 leftPosition;
    engine::Vector2 rightPosition;
    float randSize = 0;
    float timeDivider = 1; // local units per second while wandering
    float time = 0;
    engine::Vector3 endPosition;

    template <class V>
    void Fields(V& v)
    {
        RigboneGraphicAnimationControllerParent::Fields(v);
        v("move", move)("eat", eat)("leftPosition", leftPosition)("rightPosition", rightPosition)(
            "randSize", randSize)("timeDivider", timeDivider);
    }

    // Comes into the turn: shows itself, wanders and listens to the pipes.
    void Init();
    void Routine();
    void MoveToPipePosition(PipeFishFeed* pipe);
    // Swims (at twice the wandering speed) to 200 units short of the point, on its own side.
    void MoveToPosition(float x, float y, float z, std::function<void()> callback);
    void WhenAllFishesAtPipe();
    void ResetSubscription();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Subscribe();
};

} // namespace GameContents::SortByColor
