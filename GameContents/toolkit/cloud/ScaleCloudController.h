#pragma once
#include "GameContents/toolkit/cloud/BaseCloudController.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

#include <memory>
#include <vector>

namespace GameContents::Toolkit {

// A cloud that scales in with the stage's picture and out again.
class ScaleCloudController final : public BaseCloudController {
public:
    float animationTime = 0; // s
    engine::Vector3 endScale{1, 1, 1}; // the cloud's scale when shown
    engine::Ref<engine::Transform> cloud;
    engine::Ref<engine::Image> image;
    std::vector<std::shared_ptr<engine::Sprite>> sprites; // by stage index

    template <class V>
    void Fields(V& v)
    {
        v("animationTime", animationTime)("endScale", endScale)("cloud", cloud)("image", image)("sprites", sprites);
    }

    // A stage without a picture keeps the one shown before (a warning says so).
    void Show(int index) override;
    void Hide(int index) override;
};

} // namespace GameContents::Toolkit
