/*
 * Shows a cloud by setting the stage's sprite and tweening the scale up, and hides it by tweening
 * the scale to zero.
 */
#include "GameContents/toolkit/cloud/ScaleCloudController.h"

#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"

namespace GameContents::Toolkit {

void ScaleCloudController::Show(int index)
{
    if (image && index >= 0 && index < int(sprites.size())) {
        image->SetSprite(sprites[size_t(index)]);
        image->SetNativeSize();
    } else if (image) {
        engine::Log::Warning("ScaleCloudController \"" + Name() + "\": no picture for stage " + std::to_string(index));
    }
    // Runs even when the index had no sprite, so the cloud still grows to `endScale`.
    if (cloud) engine::DOScale(cloud.Get(), endScale, animationTime);
}

void ScaleCloudController::Hide(int)
{
    if (cloud) engine::DOScale(cloud.Get(), 0.0f, animationTime);
}

} // namespace GameContents::Toolkit
