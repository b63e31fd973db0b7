/*
 * Puts the stage's picture into the cloud and scales the cloud up to show it, then scales it to
 * zero to hide it. The profile's cloudSlidesAndFades chooses between this plain form and one that
 * also slides, fades and plays a sound. Nothing here waits for the tweens, so a caller that needs
 * the cloud at rest must allow for their time itself.
 */
#include "GameContents/kits/toolkit/cloud/ScaleCloudController.h"

#include "GameContents/kits/toolkit/core/ModuleContext.h"
#include "GameContents/kits/toolkit/utilities/GameUtility.h"

#include "engine/core/Log.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"

namespace GameContents::Toolkit {

namespace {
const engine::Vector2 kAway{-400, -400};
} // namespace

void ScaleCloudController::Show(int index)
{
    if (image && index >= 0 && index < int(sprites.size())) {
        image->SetSprite(sprites[size_t(index)]);
        image->SetNativeSize();
    } else if (image) {
        engine::Log::Warning("ScaleCloudController \"" + Name() + "\": no picture for stage " + std::to_string(index));
    }
    const bool slides = Context().Profile().helpers.cloudSlidesAndFades;
    if (slides && image) engine::DOFade(image.Get(), 1.0f, 1.5f * animationTime);
    if (cloud) engine::DOScale(cloud.Get(), endScale, animationTime);
    if (!slides) return;
    // The cast gives null for a cloud that is unset or is not a RectTransform, and then only the
    // slide is left out.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(cloud.Get()))
        engine::DOAnchorPos(rect, engine::Vector2{0, 0}, animationTime);
    if (bubbleIn) GameUtility::PlayAudioClip2D(Context(), bubbleIn);
}

void ScaleCloudController::Hide(int)
{
    if (!Context().Profile().helpers.cloudSlidesAndFades) {
        if (cloud) engine::DOScale(cloud.Get(), 0.0f, animationTime);
        return;
    }
    // Copied into the callback by value, as the callback runs after Hide has returned; it tests
    // the image again because that may be gone by then.
    engine::Ref<engine::Image> picture = image;
    if (cloud)
        engine::DOScale(cloud.Get(), 0.0f, 1.5f * animationTime).OnComplete([picture] {
            if (picture) engine::DOFade(picture.Get(), 0.0f, 0.01f);
        });
    if (auto* rect = dynamic_cast<engine::RectTransform*>(cloud.Get())) engine::DOAnchorPos(rect, kAway, animationTime);
}

} // namespace GameContents::Toolkit
