#pragma once
#include "GameContents/kits/washing_kit/layers/Foam.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace GameContents::WashingKit {

class WashedObject;
class WetnessManager;

// Counts the foams that came up (end of the sponge stage) and those rinsed away (end of the
// rinse); each rinsed foam makes the wet image more opaque.
class FoamsManager : public engine::Behaviour {
public:
    engine::Ref<WashedObject> _washedObject;
    std::vector<engine::Ref<Foam>> _foamList;
    engine::Ref<WetnessManager> _wetnessManager;
    bool _dontChangeWetnessOnFoamWash = false;
    int _disappearedFoamCount = 0;
    int _appearedFoamsCount = 0;

    template <class V>
    void Fields(V& v)
    {
        v("_washedObject", _washedObject)("_foamList", _foamList)("_wetnessManager", _wetnessManager)(
            "_dontChangeWetnessOnFoamWash", _dontChangeWetnessOnFoamWash);
    }

    const std::vector<engine::Ref<Foam>>& FoamsList() const { return _foamList; }
    void InitializeFoams();
    void ActivateFoamColliders();
    void SetAllFoamsEd();

protected:
    void Start() override;

private:
    void FoamAppeared();
    void FoamDisappeared();
    WashedObject* Washed() const;
};

} // namespace GameContents::WashingKit
