#pragma once
#include "GameContents/kits/washing_kit/layers/Dirt.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace GameContents::WashingKit {

class WashedObject;

// Counts the dirt pieces that have fallen; the last one to land ends the shower stage.
class DirtsManager : public engine::Behaviour {
public:
    engine::Ref<WashedObject> _washedObject;
    int _eliminatedDirtsCount = 0;
    std::vector<engine::Ref<Dirt>> _dirtList;
    engine::Ref<engine::Transform> _dirtFallPlace;

    template <class V>
    void Fields(V& v)
    {
        v("_washedObject", _washedObject)("_dirtList", _dirtList)("_dirtFallPlace", _dirtFallPlace);
    }

    void InitializeDirts();
    void DirtEliminated();

protected:
    void Start() override;
};

} // namespace GameContents::WashingKit
