#pragma once
// What the studio's sky tap games (the rain drops, the sun's clouds) share: the pulsing tappable
// item that flies in to its place, the flower that turns and then idles, and the round's voice
// sequence with its repetition press, the hint placement and the one finish.
#include "GameContents/kits/counting_kit/RepeatPress.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"

#include <string>
#include <utility>
#include <vector>

namespace GameContents::LantorixKit {

// The entry at `i`, or an empty one past the ends of a short list.
template <class T>
T ClipAt(const std::vector<T>& list, int i)
{
    return i >= 0 && i < int(list.size()) ? list[std::size_t(i)] : T{};
}

inline void PlayClipOnce(engine::AudioSource* source, const engine::AudioClipPtr& clip)
{
    if (source && clip) source->PlayOneShot(clip);
}

// Clears the tracks and starts the skeleton afresh (which also drops its listeners).
engine::AnimationState* FreshSkeleton(engine::SkeletonGraphic* graphic);

// `animName` looping on a fresh skeleton.
void PlayLooping(engine::SkeletonGraphic* graphic, const std::string& animName);

// `transName` once on `owner`'s fresh `animator`, then the owner's `PlayIdle(idleName)` when it
// completes; the owner may be gone by then.
template <class Owner>
void PlayTransThenIdle(Owner* owner, const std::string& transName, const std::string& idleName)
{
    auto* state = FreshSkeleton(owner->animator.Get());
    if (!state) return;
    auto entry = state->SetAnimation(0, transName, false);
    if (!entry) return;
    engine::Ref<Owner> self = owner;
    entry->OnComplete().Add([self, idleName](engine::TrackEntry*) {
        if (auto* o = self.Get()) o->PlayIdle(idleName);
    });
}

// Shuffles `items` in place (each index swapped with a random one from it to the end), then
// gives the last one not yet tapped (`isDroped` false), or the first when every one is.
template <class Item>
Item* ShuffleAndPickUntapped(std::vector<engine::Ref<Item>>& items)
{
    if (items.empty()) return nullptr;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int j = engine::Random::Range(int(i), int(items.size()));
        std::swap(items[i], items[std::size_t(j)]);
    }
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (auto* item = it->Get(); item && !item->isDroped) return item;
    return items.front().Get();
}

// The hint hand onto `at`, when both are there.
inline void PlaceHandOn(engine::Behaviour* hand, engine::Transform* at)
{
    if (hand && at) hand->GetTransform()->SetPosition(at->Position());
}

// A tappable item of a sky game: starts at `spawn`, flies to `target`, and pulses there (to 1.08
// and back, `scaleDuration` each way, in-out sine) until it is switched off.
class SkyTapItem : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> spawn, target;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClipPtr tapAudio;
    float moveDuration = 2.0f;
    float scaleDuration = 1.5f;
    // Set when a pulse starts and when it is back at 1, cleared when it has reached 1.08.
    bool isScaleOut = false;
    bool isDroped = false;

    // Where `spawn` is; where the item stands without one.
    engine::Vector3 spawnPos() const;

    void StartBouncing();
    engine::Routine DoBounce();
    void BounceOut();
    void BounceIn();

protected:
    // Whether `BounceOut` itself marks the pulse out (one game's scenes call it directly), or
    // only the pulse loop does.
    explicit SkyTapItem(bool outMarksScaleOut = false) : _outMarksScaleOut(outMarksScaleOut) {}

    // Flies to `target` over `moveDuration`; at arrival tappable and pulsing. False when there
    // is no target, and nothing moves.
    bool FlyToTarget();
    void SetTappable(bool on);
    void StopPulse();

    engine::Tween _move, _scale;

private:
    bool _outMarksScaleOut;
};

// The round game of a sky scene: the scene's voices and taps, the speaker's voice sequence, the
// repetition press and the one finish.
class SkyTapGame : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> speakerAudioSource;
    std::vector<engine::AudioClipPtr> introAudios, taskAudios, complimentAudios;
    engine::Ref<engine::GraphicRaycaster> graphicRaycaster;
    int gameIteration = 0;

    // A voice sequence: megaphone on and the press hidden, the speaker stopped, `audioClip`, then
    // (with taps allowed) `secondAudio` when given; megaphone off, the press shown and listened.
    engine::Routine PlaySpeakerAudio(engine::AudioClipPtr audioClip, engine::AudioClipPtr secondAudio);
    // The press: the round's task voice alone.
    void RepeatTask();
    void CanTap(bool state);
    bool Listening() const { return _press.Subscribed(); }
    bool Finished() const { return _finished; }

protected:
    // Whether a voice sequence stops the speaker only while it plays, or always.
    explicit SkyTapGame(bool stopSpeakerOnlyWhenPlaying) : _stopOnlyWhenPlaying(stopSpeakerOnlyWhenPlaying) {}

    // The game's own marks of a voice sequence: its first clip begun, and ended.
    virtual void OnFirstVoiceStarted() {}
    virtual void OnFirstVoiceEnded() {}

    void Listen(bool on) { _press.Listen(on); }
    // Waits `seconds`, then tells the hub the play is over, once.
    engine::Routine FinishAfter(float seconds);
    // Logs the voice lists shorter than the two rounds; `game` and `rounds` name them.
    void CheckVoices(const std::string& game, const std::string& rounds) const;

private:
    // Once at most: the praise's end and the next task's voice would otherwise both add it.
    CountingKit::RepeatSubscription _press{this, &SkyTapGame::RepeatTask};
    bool _stopOnlyWhenPlaying;
    bool _finished = false;
};

} // namespace GameContents::LantorixKit
