#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace PelloMi::MoreApps {

// Picks the shelf scene's design: the one for a phone held in landscape, or the other for
// tablets and portrait screens.
class ShelfSceneController : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> iphoneLandscapeDesign;
    engine::Ref<engine::SceneObject> notIphoneLandscapeDesign;

    const char* TypeName() const override { return "ShelfSceneController"; }
    template <class V>
    void Fields(V& v)
    {
        v("iphoneLandscapeDesign", iphoneLandscapeDesign)("notIphoneLandscapeDesign", notIphoneLandscapeDesign);
    }

protected:
    void Start() override;
};

} // namespace PelloMi::MoreApps
