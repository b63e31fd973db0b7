#pragma once
#include "GameContents/kits/toolkit/core/ModuleContext.h"
#include "GameContents/kits/toolkit/core/ToolkitBehaviour.h"
#include "GameContents/kits/toolkit/steps/RandomSoundElement.h"

#include "engine/async/CancellationToken.h"
#include "engine/core/SceneObject.h"

#include <deque>

namespace GameContents::Toolkit {

// The scene's voice queue. Game code reaches it only through the module's voice hooks, to
// which it adds itself while enabled. Voices play one after another; while one plays the
// blocker covers the scene and the shell shows its megaphone; a while after the last voice the
// repeat button shows, and a press on it replays the last help message.
class PlayerHelp : public ToolkitBehaviour {
public:
    engine::Ref<engine::SceneObject> blocker;
    engine::Ref<RandomSoundElement> randomCompliment;

    template <class V>
    void Fields(V& v)
    {
        v("blocker", blocker)("randomCompliment", randomCompliment);
    }

    // The id of the sound started last (voice or replay).
    int CurrentSoundId() const { return _id; }
    bool IsBusy() const { return _isActionPlayed; }
    size_t QueuedCount() const { return _actions.size(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Entry {
        std::function<void(Callback done)> run;
        // The caller's callback: a cleared entry still calls it, unplayed, so nobody waits on it
        // for good.
        Callback caller;
    };

    void AddHelpMessageToQueue(engine::AudioClipPtr clip, bool wait, Callback callback);
    void AddSpecialComplimentToQueue(engine::AudioClipPtr clip, bool wait, Callback callback);
    void AddComplimentToQueue(bool wait, Callback callback);
    void SilentSetMessage(engine::AudioClipPtr clip);
    void ClearQueue();
    void ClickRepetition();
    // Shows or hides the blocker (the ActionBlock hook).
    void Block(bool value);
    // The blocker the queue raises: its own, or the module's registered one.
    engine::SceneObject* Blocker();

    void Enqueue(Entry entry);
    void PlayFirstAction();
    void PlayVoice(engine::AudioClipPtr clip, bool wait, Callback callback, Callback done);
    engine::Routine InnerPlay(engine::AudioClipPtr clip, bool wait, Callback callback);
    engine::Routine Routine(engine::CancellationToken token);
    engine::Routine ClickRepetitionRoutine();

    engine::CancellationTokenSource _tokenSource;
    bool _blocked = false;
    bool _isActionPlayed = false;
    std::deque<Entry> _actions;
    int _id = -1;
};

} // namespace GameContents::Toolkit
