#pragma once
#include "GameContents/toolkit/core/SoundBackend.h"

#include <functional>
#include <memory>
#include <string>

namespace GameContents::Toolkit {

class GameLogic;

// How a runner hands over the end of its game once the last step is done. `finish` logs
// "GameComplete", runs the module's final hook and raises the hub's finish. The default
// finishes at once; modules that fade or keep the end to themselves supply their own.
class RunnerFinish {
public:
    virtual ~RunnerFinish() = default;
    virtual void End(GameLogic& runner, const std::function<void()>& finish) const;
};

// The voice queue's behaviour where the kit's carriers differ.
struct VoicePolicy {
    // A `wait` entry holds the queue until its clip ends; when false it only holds the blocker.
    bool waitHoldsQueue = true;
    // Clearing the queue stops the voice that is sounding.
    bool clearStopsVoice = true;
    // Game seconds after the last voice until the repeat button shows.
    float repeatButtonDelay = 3.0f;
};

// The drag pieces' behaviour where the kit's carriers differ.
struct DragSettings {
    // The snapping tolerance as a share of the screen height (the release tolerance is twice it).
    float tolerance = 0.08f;
    // When the handler hears OnLateEndDrag, per outcome: at the release, or once the piece has
    // finished its move (onto the slot, or back after a wrong drop).
    bool rightLateEndAtRelease = false;
    bool wrongLateEndAtRelease = false;
    bool silentLateEndAtRelease = true;
};

// The pair driver's optional behaviour.
struct PairSettings {
    // Each pair's pieces slide in from above; when false they are placed at their holders at once.
    bool slideIn = true;
};

// Tap items where the kit's carriers differ.
struct TapSettings {
    // The item's own button sends its taps; when false the scene sends them (TapComponent::Click).
    bool itemButtonInput = true;
    // The standard handler holds the hints while it handles a tap.
    bool pauseHintsOnTap = true;
    // A wrong tap on a standard item frees the lock at once instead of after its shake.
    bool wrongTapFreesLock = false;
    // A wrong tap stops the wrong clip that is still sounding before it plays it again.
    bool restartWrongClip = false;
};

// Everything in which one module's copy of the kit differs from another's. A module makes one
// when it registers; the defaults are the kit's reference behaviour.
struct ToolkitProfile {
    std::string name = "default";
    // The log line the runner writes when it starts and again before its first step.
    std::string runnerStartLogLine = "!!!!!!!!!";
    std::shared_ptr<const RunnerFinish> runnerFinish = std::make_shared<RunnerFinish>();
    VoicePolicy voice;
    DragSettings drag;
    TapSettings tap;
    PairSettings pairs;
    std::shared_ptr<SoundBackend> sound = std::make_shared<SoundManagerBackend>();
};

} // namespace GameContents::Toolkit
