#include "GameContents/games/platformer/Drumhollow_platformer_eaeedd30/Register.h"

#include "GameContents/games/platformer/Drumhollow_platformer_eaeedd30/Runner.h"

#include "GameContents/kits/toolkit/anim/DynamicAnimationHelper.h"
#include "GameContents/kits/toolkit/core/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::Drumhollow_platformer_eaeedd30 {

Toolkit::ToolkitProfile ToolkitProfile()
{
    Toolkit::ToolkitProfile profile;
    profile.name = "Drumhollow_platformer_eaeedd30";
    // The runner writes no line while it starts; its one step never completes anyway.
    profile.runnerStartLogLine.clear();
    // Every voice holds the megaphone and the queue to its end; `wait` only blocks input. The
    // queue hears ActionBlock.
    profile.voice.everyVoiceWaitsForItsEnd = true;
    profile.voice.blockHook = true;
    // The intro queues its voice and goes on after its two delays.
    profile.helpers.intro = Toolkit::HelperSettings::Intro::QueueThenGoOn;
    // A queued animation's clip starts with the animation.
    profile.helpers.queuedClipAtStart = true;
    // Hint pairs only closer than 20 units; the hand's delay is not cut short.
    profile.hints.pairDistanceGate = 20;
    profile.hints.uncancellableDelay = true;
    // The skeleton steps loop their clip with a looping animation.
    profile.helpers.loopingSkeletonGraphicStep = true;
    profile.helpers.loopingSkeletonAnimationStep = true;
    return profile;
}

void Register(engine::Registry& registry)
{
    const std::string prefix = kTypePrefix + ".";
    auto context = Toolkit::RegisterKit(registry, ToolkitProfile(), prefix);
    Toolkit::RegisterBound<Toolkit::DynamicAnimationHelper>(registry, context, prefix + "DynamicAnimationHelper");
    Toolkit::RegisterBound<PlatformerController>(registry, context, prefix + "PlatformerController");
    auto module = registry.ForModule(kTypePrefix);
    VELMORA_REGISTER_COMPONENTS(module, WorldMover, CollectablesHolder, ItemCollectable, ObstacleCollectable,
        SpeedCollectable, ProgressBar, Score, TapHandler, Loader, PlayerTag, KernTester);
    module.RegisterMethod<TapHandler>("Tap", &TapHandler::Tap);
}

} // namespace GameContents::Drumhollow_platformer_eaeedd30
