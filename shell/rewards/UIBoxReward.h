/*
 * Declares the box's scene references, its animation names and the state that spans one tap. The
 * public references go through Fields by name, while the private flags and the saved scale live
 * only at run time.
 */
#pragma once
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include <string>
#include <vector>

namespace Velmora::Rewards {

// The learning-path room's gift box: tapped, it opens and flies the milestone's reward object
// (a copy the room placed in the holder) to its place in the room.
class UIBoxReward : public engine::Behaviour {
public:
    std::string idleAnim = "idle";
    std::string tapAnim = "action";
    std::string bgAnim = "BG";
    // OnEnable overwrites this when rigbonesBox has entries, and then takes box from the same
    // object, so the two belong together.
    engine::Ref<engine::SkeletonGraphic> _rigVisualBox;
    engine::Ref<engine::Button> boxButton;
    engine::Ref<engine::SceneObject> rootObject;
    // Gives the flight its goal position and is activated once the holder has arrived.
    engine::Ref<engine::Transform> rewardObjectInScene;
    engine::Ref<engine::Image> bg;
    engine::Ref<engine::CanvasGroup> box;
    std::vector<engine::Ref<engine::SkeletonGraphic>> rigbonesBox;

    // The box's tap handler.
    void ShowObject();
    bool IsSelected() const { return _isSelect; }

    const char* TypeName() const override { return "UIBoxReward"; }
    template <class V>
    void Fields(V& v)
    {
        v("idleAnim", idleAnim)("tapAnim", tapAnim)("bgAnim", bgAnim)("_rigVisualBox", _rigVisualBox)(
            "boxButton", boxButton)("rootObject", rootObject)("rewardObjectInScene", rewardObjectInScene)("bg", bg)(
            "box", box)("rigbonesBox", rigbonesBox);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void PlayBox(const std::string& second, bool loop);
    void OnSequenceComplete();

    // True from an accepted tap until OnSequenceComplete; further taps in between are ignored.
    bool _isSelect = false;
    bool _started = false;
    bool _wired = false;
    // Stays at 1, 1, 1 if there is no rootObject when Start runs.
    engine::Vector3 _defaultScaleRootObject{1, 1, 1};
};

} // namespace Velmora::Rewards
