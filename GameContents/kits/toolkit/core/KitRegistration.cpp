#include "GameContents/kits/toolkit/core/KitRegistration.h"

#include "GameContents/kits/toolkit/anim/AttachmentHiders.h"
#include "GameContents/kits/toolkit/anim/CharacterAnimationControllerParent.h"
#include "GameContents/kits/toolkit/anim/DynamicAnimationController.h"
#include "GameContents/kits/toolkit/anim/DynamicAnimationElement.h"
#include "GameContents/kits/toolkit/anim/SoundHandlerForRigboneAnimation.h"
#include "GameContents/kits/toolkit/anim/RigboneAnimationControllerParent.h"
#include "GameContents/kits/toolkit/anim/SkeletonGraphicTrackSetter.h"
#include "GameContents/kits/toolkit/anim/SoundHandlerForAnimations.h"
#include "GameContents/kits/toolkit/drag/DraggerForRigidbody2D.h"
#include "GameContents/kits/toolkit/drag/DraggerWithTarget.h"
#include "GameContents/kits/toolkit/drag/TagComponent.h"
#include "GameContents/kits/toolkit/hints/HandHint.h"
#include "GameContents/kits/toolkit/pairs/HandlerWithActivator.h"
#include "GameContents/kits/toolkit/pairs/ZOrderHandler.h"
#include "GameContents/kits/toolkit/runner/GameLogic.h"
#include "GameContents/kits/toolkit/tap/SingleCenteredTapGame.h"
#include "GameContents/kits/toolkit/tap/TapComponent.h"
#include "GameContents/kits/toolkit/steps/IntroElement.h"
#include "GameContents/kits/toolkit/steps/RandomMovingsElement.h"
#include "GameContents/kits/toolkit/steps/RandomSoundElement.h"
#include "GameContents/kits/toolkit/steps/SimpleSteps.h"
#include "GameContents/kits/toolkit/steps/SkeletonAnimationElement.h"
#include "GameContents/kits/toolkit/voice/BlockerTag.h"
#include "GameContents/kits/toolkit/voice/PlayerHelp.h"

#include <typeindex>

namespace GameContents::Toolkit {

std::shared_ptr<ModuleContext> RegisterKit(engine::Registry& registry, ToolkitProfile profile,
                                           const std::string& typePrefix)
{
    auto context = ModuleContext::Create(std::move(profile));
    // The methods scenes wire to belong to the types: the first module to register the kit in
    // this registry registers them.
    const bool firstKit = registry.ComponentTypeNames(std::type_index(typeid(GameLogic))).empty();
    const auto& notCarried = context->Profile().notCarried;
    auto add = [&]<class T>(const char* name) {
        if (!notCarried.contains(name)) RegisterBound<T>(registry, context, typePrefix + name);
    };
    add.operator()<GameLogic>("GameLogic");
    add.operator()<DelayElement>("DelayElement");
    add.operator()<SoundElement>("SoundElement");
    add.operator()<AnimationElement>("AnimationElement");
    add.operator()<EventElement>("EventElement");
    add.operator()<FadeElement>("FadeElement");
    add.operator()<LoadingElement>("LoadingElement");
    add.operator()<IntroElement>("IntroElement");
    add.operator()<RandomSoundElement>("RandomSoundElement");
    add.operator()<RandomMovingsElement>("RandomMovingsElement");
    add.operator()<SkeletonAnimationElement>("SkeletonAnimationElement");
    add.operator()<SkeletonGraphicElement>("SkeletonGraphicElement");
    add.operator()<PlayerHelp>("PlayerHelp");
    add.operator()<BlockerTag>("BlockerTag");
    add.operator()<CharacterAnimationControllerParent>("CharacterAnimationControllerParent");
    add.operator()<RigboneAnimationControllerParent>("RigboneAnimationControllerParent");
    add.operator()<RigboneGraphicAnimationControllerParent>("RigboneGraphicAnimationControllerParent");
    add.operator()<TapableRigboneAnimationController>("TapableRigboneAnimationController");
    add.operator()<TapableRigboneGraphicAnimationController>("TapableRigboneGraphicAnimationController");
    add.operator()<SkeletonGraphicTrackSetter>("SkeletonGraphicTrackSetter");
    add.operator()<DynamicAnimationController>("DynamicAnimationController");
    add.operator()<SoundHandlerForAnimations>("SoundHandlerForAnimations");
    add.operator()<DynamicAnimationElement>("DynamicAnimationElement");
    add.operator()<SoundHandlerForRigboneAnimation>("SoundHandlerForRigboneAnimation");
    add.operator()<BackgroundMusic>("BackgroundMusic");
    add.operator()<HandHint>("HandHint");
    add.operator()<TagComponent>("TagComponent");
    add.operator()<DraggerWithTarget>("DraggerWithTarget");
    add.operator()<DraggerForRigidbody2D>("DraggerForRigidbody2D");
    add.operator()<DistanceComparer>("DistanceComparer");
    add.operator()<TagsComparer>("TagsComparer");
    add.operator()<DistanceTagComparer>("DistanceTagComparer");
    add.operator()<TransformDrag>("TransformDrag");
    add.operator()<RectDragableObjectWithScale>("RectDragableObjectWithScale");
    add.operator()<RectDragableObjectWithSizeDelta>("RectDragableObjectWithSizeDelta");
    add.operator()<SimpleMultiDragging>("SimpleMultiDragging");
    add.operator()<MultipleMultiDragging>("MultipleMultiDragging");
    add.operator()<CloseMovingAnimationSetting>("CloseMovingAnimationSetting");
    add.operator()<BehindMovingAnimationSetting>("BehindMovingAnimationSetting");
    add.operator()<NoneRightAnimationSetting>("NoneRightAnimationSetting");
    add.operator()<JumpRightAnimationSetting>("JumpRightAnimationSetting");
    add.operator()<NoneWrongAnimationSetting>("NoneWrongAnimationSetting");
    add.operator()<RotateWrongAnimationSetting>("RotateWrongAnimationSetting");
    add.operator()<HandlerWithActivator>("HandlerWithActivator");
    add.operator()<ZOrderHandler>("ZOrderHandler");
    add.operator()<TapComponent>("TapComponent");
    add.operator()<StandartTapHandler>("StandartTapHandler");
    add.operator()<MultipleTapHandler>("MultipleTapHandler");
    add.operator()<SingleCenteredTapGame>("SingleCenteredTapGame");
    add.operator()<SingleCenteredTapAction>("SingleCenteredTapAction");
    add.operator()<RigboneOnceAction>("RigboneOnceAction");
    add.operator()<AttachmentHiderStandart>("AttachmentHiderStandart");
    add.operator()<AttachmentHiderWithFade>("AttachmentHiderWithFade");
    add.operator()<AttachmentHiderWithNull>("AttachmentHiderWithNull");
    add.operator()<SkeletonAttachmentHider>("SkeletonAttachmentHider");
    // What scenes wire their events to (a button's click, a step's event).
    if (firstKit) {
        registry.RegisterMethod<TapComponent>("Click", &TapComponent::Click);
        registry.RegisterMethod<SingleCenteredTapAction>("Click", &SingleCenteredTapAction::Click);
        registry.RegisterMethod<TapComponent>("SetBlocked", static_cast<void (TapComponent::*)(bool)>(&TapComponent::SetBlocked));
        registry.RegisterMethod<HandHint>("ResetTime", &HandHint::ResetTime);
        registry.RegisterMethod<SoundHandlerForAnimations>("Sound", &SoundHandlerForAnimations::Sound);
        registry.RegisterMethod<SoundHandlerForAnimations>("SoundWithDelay", &SoundHandlerForAnimations::SoundWithDelay);
    }
    return context;
}

} // namespace GameContents::Toolkit
