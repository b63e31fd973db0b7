/*
 * Turns a touch on a ball into a callback with its colour, and a colour into the attachments the
 * basket's skeleton shows. Coloured attachment names are built from ColorName, so the enum's names
 * must match those in the skeleton data. A missing rig makes dressing do nothing, while an
 * animation that cannot be played leaves a warning.
 */
#include "GameContents/games/tap/DunnawayCompany_tap_c37a419a/Settings.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace GameContents::DunnawayCompany_tap_c37a419a {

std::string ColorName(TapColor color)
{
    for (const auto& name : EnumNames(color))
        if (name.value == int(color)) return name.name;
    // A value outside the name table falls back to blue, so an attachment name always gets a
    // colour part.
    return "blue";
}

void Clickable::Init(std::shared_ptr<engine::Sprite> sprite, TapColor color, std::shared_ptr<GameSettings> settings,
                     std::function<void(TapColor)> callback)
{
    if (auto* image = _image.Get()) image->SetSprite(std::move(sprite));
    _color = color;
    _settings = std::move(settings);
    _onTouch = std::move(callback);
}

void Clickable::OnPointerDown(engine::PointerEventData&)
{
    // Init leaves IsInteractable alone, so a ball stays deaf until its owner switches it on.
    if (IsInteractable && _onTouch) _onTouch(_color);
}

void BucketAnimator::SetAttachment(const std::string& slotName, const std::string& attachConf)
{
    auto* rig = _rigVisual.Get();
    auto* skeleton = rig ? rig->GetSkeleton() : nullptr;
    if (!skeleton) return;
    skeleton->SetAttachment(slotName, attachConf);
}

void BucketAnimator::SetScene(TapColor color)
{
    const std::string name = ColorName(color);
    // For red this gives "hoop-red-front" and "hoop-red"; the net is "net-front" for every colour.
    SetAttachment(HoopSlot, std::string(Hoop) + "-" + name + "-" + Front);
    SetAttachment(BasketSlot, std::string(Hoop) + "-" + name);
    SetAttachment(GridSlot, std::string(Net) + "-" + Front);
    SetAttachment(BallSlot, "");
}

void BucketAnimator::SetPart(TapColor color) { SetAttachment(BallSlot, std::string(Ball) + "-" + ColorName(color)); }

void BucketAnimator::PlayAnimation(const std::string& animationName)
{
    auto* rig = _rigVisual.Get();
    // An unknown name ends here, so whatever track 0 is playing goes on.
    if (!rig || !rig->GetAnimationState() || !rig->GetSkeletonData() || !rig->GetSkeletonData()->FindAnimation(animationName)) {
        engine::Log::Warning("[BucketAnimator] no animation \"" + animationName + "\"");
        return;
    }
    rig->GetAnimationState()->SetAnimation(0, animationName, false);
}

} // namespace GameContents::DunnawayCompany_tap_c37a419a
