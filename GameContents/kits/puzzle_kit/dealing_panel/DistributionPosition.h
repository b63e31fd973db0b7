#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <vector>

namespace GameContents::PuzzleKit {

class ItemDrag;

// The panel's places: one in the centre, rows of two, three and four, and where made pieces wait.
class DistributionPosition : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> onePos;
    std::vector<engine::Ref<engine::Transform>> twoPos, threePos, fourPos;
    engine::Ref<engine::Transform> downPos;

    template <class V>
    void Fields(V& v)
    {
        v("onePos", onePos)("twoPos", twoPos)("threePos", threePos)("fourPos", fourPos)("downPos", downPos);
    }

    engine::Transform* OnePos() const { return onePos.Get(); }
    const std::vector<engine::Ref<engine::Transform>>& TwoPos() const { return twoPos; }
    const std::vector<engine::Ref<engine::Transform>>& ThreePos() const { return threePos; }
    const std::vector<engine::Ref<engine::Transform>>& FourPos() const { return fourPos; }
    engine::Transform* DownPos() const { return downPos.Get(); }

    // The place becomes the piece's home; a piece not under a finger slides there.
    static void MoveToPos(ItemDrag* piece, engine::Transform* place);
};

} // namespace GameContents::PuzzleKit
