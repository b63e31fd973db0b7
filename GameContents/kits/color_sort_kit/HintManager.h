#pragma once
#include "GameContents/kits/color_sort_kit/HintController.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <vector>

namespace GameContents::ColorSortKit {

// The kit's own hint chooser: a random piece not yet installed and a random slot of it, shown
// as a move every `_time` seconds.
class HintManager : public engine::Behaviour {
public:
    engine::Ref<HintController> _hintObj;
    float _time = 8.0f;

    template <class V>
    void Fields(V& v)
    {
        v("_hintObj", _hintObj)("_time", _time);
    }

    void ChooseToShowHint(const std::vector<engine::Ref<engine::SceneObject>>& draggableElements);
    void StartHint();
    void StopHint();

    bool Running() const { return _hint; }
    float CurrentTime() const { return _currentTime; }
    engine::Transform* From() const { return _from.Get(); }
    engine::Transform* To() const { return _to.Get(); }

protected:
    void Update() override;

private:
    bool _hint = false;
    float _currentTime = 0.0f;
    engine::Ref<engine::Transform> _from, _to;
};

} // namespace GameContents::ColorSortKit
