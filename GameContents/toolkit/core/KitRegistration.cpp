/*
 * Creates one context from a module's profile and registers the runner, the steps and the voice
 * components with the engine registry, each bound to that context under the module's type prefix.
 */
#include "GameContents/toolkit/core/KitRegistration.h"

#include "GameContents/toolkit/runner/GameLogic.h"
#include "GameContents/toolkit/steps/IntroElement.h"
#include "GameContents/toolkit/steps/RandomMovingsElement.h"
#include "GameContents/toolkit/steps/RandomSoundElement.h"
#include "GameContents/toolkit/steps/SimpleSteps.h"
#include "GameContents/toolkit/steps/SkeletonAnimationElement.h"
#include "GameContents/toolkit/voice/BlockerTag.h"
#include "GameContents/toolkit/voice/PlayerHelp.h"

namespace GameContents::Toolkit {

std::shared_ptr<ModuleContext> RegisterKit(engine::Registry& registry, ToolkitProfile profile,
                                           const std::string& typePrefix)
{
    // The profile is moved into the context, so from here on its settings are reached through
    // `context` and not through the parameter.
    auto context = ModuleContext::Create(std::move(profile));
    // The registered name is the prefix joined directly to the given name: "Free." and "GameLogic"
    // give "Free.GameLogic". The separator has to be part of the prefix.
    auto add = [&]<class T>(const char* name) { RegisterBound<T>(registry, context, typePrefix + name); };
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
    // Handed back so the caller can bind further types to the same context.
    return context;
}

} // namespace GameContents::Toolkit
