#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/ui/RectTransform.h"

#include <list>
#include <vector>

namespace engine {
class RectTransform;
}

namespace GameContents::CatchBase {

// Scrolls the background (and the items riding on it) to the left without end: a ring of equal
// cells, the first moved behind the last once the last one's right edge is on screen.
class Mover : public engine::Behaviour {
public:
    float speed = 0;
    std::vector<engine::Ref<engine::RectTransform>> bgCell;
    bool scale = false;
    engine::Vector3 c[4];
    std::list<engine::Ref<engine::RectTransform>> _transforms;
    int itteration = 0;

    template <class V>
    void Fields(V& v)
    {
        v("speed", speed)("bgCell", bgCell)("scale", scale);
    }

protected:
    void Start() override;
    void Update() override;
};

} // namespace GameContents::CatchBase
