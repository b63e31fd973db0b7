#pragma once
#include "apptoolkit/startup/InitialSettings.h"

#include <memory>

namespace engine {
class SceneObject;
class Prefab;
} // namespace engine

namespace KernUtils {

// A start-up component that downloads the product's bundle, with a progress bar, before it
// leaves the intro through the fade. On failure it writes "Download failed" and stays.
class CustomIntroScene : public InitialSettings {
public:
    engine::Ref<engine::SkeletonAnimation> rigboneIntro;
    engine::Ref<engine::SceneObject> CanvasGO;
    engine::Ref<engine::SceneObject> progresBar;
    std::shared_ptr<engine::Prefab> progresBarBlueprint;

    void StartGame() override;
    engine::Routine SetAnimation() override;
    void OnEndRigboneTrigger(engine::TrackEntry* trackEntry);

    const char* TypeName() const override { return "CustomIntroScene"; }
    template <class V>
    void Fields(V& v)
    {
        InitialSettings::Fields(v);
        v("CanvasGO", CanvasGO)("progresBarBlueprint", progresBarBlueprint);
    }
};

} // namespace KernUtils
