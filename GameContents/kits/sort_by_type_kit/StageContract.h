#pragma once
#include "GameContents/kits/counting_kit/RepeatPress.h"
#include "GameContents/kits/toolkit/core/ToolkitBehaviour.h"

#include "engine/async/Task.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <functional>

// What a stage holds of the catching kit: its card pool and its idle hand.
namespace GameContents::CatchBase {
class Pool;
class HintController;
} // namespace GameContents::CatchBase

namespace GameContents::Toolkit {
class ModuleContext;
} // namespace GameContents::Toolkit

namespace GameContents::SortByTypeKit {

class ItemDragView;
class SlotView;

// What every stage of a sort-by-type game shares: the completion `_end` that its own flow
// completes once its last piece is done, the closing of the stage (voices stopped, megaphone
// and repeat button hidden, the repeat press no longer heard) and the repeat press itself.
class StageContract : public Toolkit::ToolkitBehaviour {
public:
    static constexpr int kNoVoice = -1111;

    // Called by the stage's own flow when the last piece is done.
    virtual void End() = 0;
    bool Ended() const { return _end.IsDone(); }
    // Completes once `task` has.
    static engine::WaitUntil Awaiting(engine::Task<> task);

    // Speaks `clip` as an interface sound with the megaphone shown, waiting for as long as it
    // plays (asked once a frame); hides the megaphone at the end when asked. Nothing at all
    // without a clip.
    static engine::Routine SpeakWhilePlaying(engine::AudioClipPtr clip, bool needOffMegafone);
    // Speaks `clip` with the megaphone shown and waits its length, keeping its audio id in
    // `voiceId` meanwhile; without a clip, or while the voice of `voiceId` still plays, it
    // stops at once and `spoken` stays false.
    // With `StopsTheOthers`, a voice of `voiceId` that still plays does not drop the clip: every
    // interface sound is stopped and the clip spoken.
    enum class Busy { DropsTheClip, StopsTheOthers };
    static engine::Routine SpeakForItsLength(engine::AudioClipPtr clip, bool needOffMegafone, int& voiceId, bool& spoken,
                                             Busy busy = Busy::DropsTheClip);
    // The same where whether it was spoken does not matter.
    static engine::Routine SpeakForItsLength(engine::AudioClipPtr clip, bool needOffMegafone, int& voiceId);
    // The idle hand, run on the stage: every 8 s, unless the child has acted meanwhile (`action`,
    // cleared each time), `point` plays the hand once (false: nothing to point at, and the loop
    // ends there); with `current`, the loop ends after a wait once it is no longer current.
    static engine::Routine IdleHand(bool& action, std::function<bool()> point, std::function<bool()> current = {});

protected:
    // The repeat press: each stage says how it speaks its task again.
    virtual void Repetition() = 0;

    // The repeat press of most stages: the button hidden, `clip` spoken for its length as the
    // voice of `voiceId`, the button shown again unless the stage has closed meanwhile.
    engine::Routine RepeatTask(engine::AudioClipPtr clip, int& voiceId);

    // A new `_end` for a new run.
    void OpenEnd() { _end = {}; }
    // A new `_end`, then the stage's run made by `makeRun` from the completion it settles once
    // the stage is over; answers that completion's task.
    template <class MakeRun>
    engine::Task<> OpenAndRun(MakeRun makeRun)
    {
        OpenEnd();
        engine::TaskCompletionSource<> done;
        StartRoutine(makeRun(done));
        return done.GetTask();
    }
    // Stops every interface sound, hides the megaphone icon, stops hearing the repeat press,
    // hides the repeat button and completes `_end` (a second completion is ignored).
    void CloseStage();
    // Shows the repeat button and hears the repeat press (once, however often it is asked).
    void ListenRepetition();
    // Hears the repeat press again without showing the button.
    void HearRepetition();
    void StopListening();
    engine::WaitUntil AwaitingEnd() const { return Awaiting(_end.GetTask()); }

    void OnDestroy() override;

    engine::TaskCompletionSource<> _end;

private:
    void OnRepetitionClick() { Repetition(); }
    CountingKit::RepeatSubscription _repeat{this, &StageContract::OnRepetitionClick};
};

// A callback calling `f` of `stage` for as long as the stage is there (the pieces' hint pauses).
template <class Stage>
std::function<void()> WhileThere(Stage* stage, void (Stage::*f)())
{
    engine::Ref<Stage> self = stage;
    return [self, f] {
        if (auto* s = self.Get()) (s->*f)();
    };
}

// A module's one voice while its scene lives, in the module's family slot: the audio id of the
// voice the last Speak started (kNoVoice: none). The scene's entry resets it.
struct SceneVoice {
    int id = StageContract::kNoVoice;

    // Speaks `clip` as `module`'s one voice: nothing without a clip or while the voice the last
    // call started still plays; else it waits the clip's length.
    static engine::Routine Speak(Toolkit::ModuleContext& module, engine::AudioClipPtr clip, bool needOffMegafone);
    // A new scene starts with no voice.
    static void Reset(Toolkit::ModuleContext& module);
    // The audio id slot of `module`'s one voice (for the repeat press, which speaks as that voice).
    static int& Id(Toolkit::ModuleContext& module);
};

} // namespace GameContents::SortByTypeKit
