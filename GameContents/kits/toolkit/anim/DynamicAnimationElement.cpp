/*
 * Plays one controller entry as a step and completes after a fixed delay, not when the animation
 * ends; without a controller it still completes.
 */
#include "GameContents/kits/toolkit/anim/DynamicAnimationElement.h"

#include "GameContents/kits/toolkit/utilities/VectorExtension.h"


namespace GameContents::Toolkit {

engine::Routine DynamicAnimationElement::Init()
{
    engine::Ref<DynamicAnimationElement> self(this);
    if (controller) controller->SetAnimation(index, nullptr, 0);
    if (delayTime > 0) co_await engine::WaitForSeconds{VectorExtension::ToSeconds(delayTime)};
    if (self) Complete();
}

} // namespace GameContents::Toolkit
