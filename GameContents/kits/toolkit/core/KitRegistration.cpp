/*
 * Makes a module's context from its profile and registers the kit's component types, so that
 * whatever the registry creates under those names is bound to that context. The types go in for
 * each calling module under its own prefix, while the methods scenes wire to go in only when the
 * registry knows no GameLogic yet. The order matters: the context comes first because the
 * registered creators capture it, and the check for an earlier kit comes before the types are
 * added.
 */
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

// Modules that share a registry need different prefixes: the type name is all a document gives, so
// it alone decides which module's context a component is bound to.
std::shared_ptr<ModuleContext> RegisterKit(engine::Registry& registry, ToolkitProfile profile,
                                           const std::string& typePrefix)
{
    // The profile is moved from here, so later code has to read it through context->Profile().
    auto context = ModuleContext::Create(std::move(profile));
    // The methods scenes wire to belong to the types: the first module to register the kit in
    // this registry registers them.
    const bool firstKit = registry.ComponentTypeNames(std::type_index(typeid(GameLogic))).empty();
    // The list is used twice, as template arguments and as text, so a type's registered name is
    // its spelling here. With the prefix "A.", TapComponent is registered as "A.TapComponent", but
    // notCarried is compared with the bare "TapComponent"; an entry there that matches no name in
    // the list has no effect. firstKit is worked out before this call because the call itself can
    // register GameLogic, after which the test would no longer find an empty list. A new kit
    // component needs its include above and its name here.
    VELMORA_REGISTER_CARRIED(registry, context, typePrefix, GameLogic, DelayElement, SoundElement, AnimationElement,
                             EventElement, FadeElement, LoadingElement, IntroElement, RandomSoundElement,
                             RandomMovingsElement, SkeletonAnimationElement, SkeletonGraphicElement, PlayerHelp,
                             BlockerTag, CharacterAnimationControllerParent, RigboneAnimationControllerParent,
                             RigboneGraphicAnimationControllerParent, TapableRigboneAnimationController,
                             TapableRigboneGraphicAnimationController, SkeletonGraphicTrackSetter,
                             DynamicAnimationController, SoundHandlerForAnimations, DynamicAnimationElement,
                             SoundHandlerForRigboneAnimation, BackgroundMusic, HandHint, TagComponent,
                             DraggerWithTarget, DraggerForRigidbody2D, DistanceComparer, TagsComparer,
                             DistanceTagComparer, TransformDrag, RectDragableObjectWithScale,
                             RectDragableObjectWithSizeDelta, SimpleMultiDragging, MultipleMultiDragging,
                             CloseMovingAnimationSetting, BehindMovingAnimationSetting, NoneRightAnimationSetting,
                             JumpRightAnimationSetting, NoneWrongAnimationSetting, RotateWrongAnimationSetting,
                             HandlerWithActivator, ZOrderHandler, TapComponent, StandartTapHandler, MultipleTapHandler,
                             SingleCenteredTapGame, SingleCenteredTapAction, RigboneOnceAction, AttachmentHiderStandart,
                             AttachmentHiderWithFade, AttachmentHiderWithNull, SkeletonAttachmentHider);
    // What scenes wire their events to (a button's click, a step's event).
    if (firstKit) {
        // The strings are the names scenes refer to, so renaming a C++ method must leave its
        // string as it is.
        registry.RegisterMethod<TapComponent>("Click", &TapComponent::Click);
        registry.RegisterMethod<SingleCenteredTapAction>("Click", &SingleCenteredTapAction::Click);
        // The cast settles the signature as void(bool), which a bare member name could not do if
        // SetBlocked has overloads.
        registry.RegisterMethod<TapComponent>("SetBlocked", static_cast<void (TapComponent::*)(bool)>(&TapComponent::SetBlocked));
        registry.RegisterMethod<HandHint>("ResetTime", &HandHint::ResetTime);
        registry.RegisterMethod<SoundHandlerForAnimations>("Sound", &SoundHandlerForAnimations::Sound);
        registry.RegisterMethod<SoundHandlerForAnimations>("SoundWithDelay", &SoundHandlerForAnimations::SoundWithDelay);
    }
    // Each registered creator holds a shared pointer to the context as well, so the context lives
    // on in the registry even if the caller drops this result.
    return context;
}

} // namespace GameContents::Toolkit
