/*
 * Shows and hides the asked item's picture in one of two forms chosen by `whole`. No state is kept
 * between calls, so a caller has to pass the same `whole` to Load and Hide: in the staying form
 * Hide shrinks only the picture, and Load grows it again.
 */
#include "GameContents/kits/find_a_match/TapCloud.h"

#include "GameContents/kits/toolkit/utilities/GameUtility.h"

#include "engine/tween/TransformTweens.h"

namespace GameContents::FindAMatch {

engine::Tween TapCloud::Load(Toolkit::ModuleContext& context, bool whole, const engine::AudioClipPtr& clipAppear,
                             const std::function<std::shared_ptr<engine::Sprite>()>& icon, engine::Transform* cloud,
                             engine::Image* picture, float duration)
{
    if (!whole) Toolkit::GameUtility::PlayAudioClip2D(context, clipAppear);
    context.tap.ActionLoadCloud.Raise();
    if (icon) {
        auto sprite = icon();
        if (picture) {
            picture->SetSprite(sprite);
            // Follows SetSprite because the native size is that of the sprite just set.
            picture->SetNativeSize();
        }
    }
    engine::Tween grow;
    if (cloud) grow = engine::DOScale(cloud, 1.0f, duration).SetEase(engine::Ease::OutBack);
    // This tween is not returned, so a caller can only chain on the cloud's growth.
    if (picture && !whole) engine::DOScale(picture->GetTransform(), 1.0f, duration).SetEase(engine::Ease::OutBack);
    return grow;
}

void TapCloud::Hide(Toolkit::ModuleContext& context, bool whole, const engine::AudioClipPtr& clipDisappear,
                    engine::Transform* cloud, engine::Image* picture, float duration)
{
    if (whole) {
        if (cloud) engine::DOScale(cloud, 0.0f, duration).SetEase(engine::Ease::InBack);
        return;
    }
    Toolkit::GameUtility::PlayAudioClip2D(context, clipDisappear);
    if (picture) engine::DOScale(picture->GetTransform(), 0.0f, duration).SetEase(engine::Ease::InBack);
}

} // namespace GameContents::FindAMatch
