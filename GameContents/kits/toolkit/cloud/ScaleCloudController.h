#pragma once
#include "GameContents/kits/toolkit/cloud/BaseCloudController.h"

#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

#include <memory>
#include <vector>

namespace GameContents::Toolkit {

// A cloud that scales in with the stage's picture and out again. Where the module's profile
// asks for it (cloudSlidesAndFades), it also slides in from where it went and away to the lower
// left, its picture fading, with a bubble sound as it comes.
class ScaleCloudController final : public BaseCloudController {
public:
    float animationTime = 0; // s
    engine::Vector3 endScale{1, 1, 1}; // the cloud's scale when shown
    engine::Ref<engine::Transform> cloud;
    engine::Ref<engine::Image> image;
    std::vector<std::shared_ptr<engine::Sprite>> sprites; // by stage index
    engine::AudioClipPtr bubbleIn;

    template <class V>
    void Fields(V& v)
    {
        v("animationTime", animationTime)("endScale", endScale)("cloud", cloud)("image", image)("sprites", sprites)(
            "bubbleIn", bubbleIn);
    }

    // A stage without a picture keeps the one shown before (a warning says so).
    void Show(int index) override;
    void Hide(int index) override;
};

} // namespace GameContents::Toolkit
