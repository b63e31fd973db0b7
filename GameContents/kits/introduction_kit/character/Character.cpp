/*
 * Drives a skeleton's animations, face attachment and vertical position. Calls that need the
 * skeleton go through one driver lookup, so a character without a driver skips body poses and face
 * changes, while one-shot animations log an error and still report completion. Flips share track 0
 * with idle and talk, so each replaces the other; corner and centre moves run on track 1 beside
 * them. Completion callbacks hang on the track entry of the animation they wait for, and face
 * changes during a flip wait for an event inside that animation.
 */
#include "GameContents/kits/introduction_kit/character/Character.h"

#include "GameContents/kits/lesson_template/core/Layout.h"
#include "GameContents/kits/lesson_template/sound/SoundManager.h"
#include "GameContents/kits/lesson_template/sound/Sounds.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonClip.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace GameContents::IntroductionKit {

using LessonTemplate::Layout;
using LessonTemplate::SoundManager;
using LessonTemplate::Sounds;

engine::SkeletonDriver* Character::Driver() const
{
    if (_skeletonG) return _skeletonG.Get();
    if (_skeletonA) return _skeletonA.Get();
    return nullptr;
}

engine::AnimationState* Character::State() const
{
    auto* d = Driver();
    return d ? d->GetAnimationState() : nullptr;
}

engine::Skeleton* Character::Skel() const
{
    auto* d = Driver();
    return d ? d->GetSkeleton() : nullptr;
}

void Character::Start()
{
    if (_startEmotionOnStart) SetFace(EmotionToString(_startEmotion));
}

// Loops on track 0, so it also replaces a talk or flip still running there.
void Character::SetIdle()
{
    if (auto* state = State()) state->SetAnimation(0, _idleAN, true);
}

void Character::Talk(int)
{
    // An empty talk list leaves the current body animation running.
    auto* state = State();
    if (!state || _talkANList.empty()) return;
    state->SetAnimation(0, _talkANList.front(), true);
}

void Character::SetFace(const std::string& name)
{
    if (auto* skeleton = Skel()) skeleton->SetAttachment(_emotionsAttachment, name);
}

// Each step may be null (no driver, no such slot, nothing attached), and all of these read as an
// empty name.
std::string Character::CurrentFace() const
{
    auto* skeleton = Skel();
    auto* slot = skeleton ? skeleton->FindSlot(_emotionsAttachment) : nullptr;
    auto* attachment = slot ? slot->GetAttachment() : nullptr;
    return attachment ? attachment->name : std::string();
}

std::string Character::EmotionToString(Emotion e) const
{
    std::string name;
    switch (e) {
    case Emotion::Emphasis: name = _emphasisAtn; break;
    case Emotion::Greetings: name = _greetingsAtn; break;
    case Emotion::HolUp: name = _holupAtn; break;
    case Emotion::Hearts: name = _heartsAtn; break;
    case Emotion::Idle: name = _idleAN; break;
    case Emotion::Like: name = _lineAtn; break;
    case Emotion::Question: name = _questionAtn; break;
    case Emotion::Stars: name = _starsAtn; break;
    case Emotion::BigJoy: name = _bigJoyAtn; break;
    }
    // An emotion whose name is not set falls back to `_idleAN`: with `_starsAtn` empty, Stars
    // gives the same name as Idle.
    return name.empty() ? _idleAN : name;
}

void Character::PlayOnce(int track, const std::string& name, Callback onComplete)
{
    auto* state = State();
    auto entry = state ? state->SetAnimation(track, name, false) : nullptr;
    if (!entry) {
        engine::Log::Error("Character: no animation '" + name + "' to play on track " + std::to_string(track));
        // Runs inside this call, so a caller must be ready for its callback before PlayOnce
        // returns.
        if (onComplete) onComplete();
        return;
    }
    if (onComplete)
        entry->OnComplete().Add([onComplete = std::move(onComplete)](engine::TrackEntry*) { onComplete(); });
}

void Character::StartFlip(Callback onComplete, const std::string* faceAtMid)
{
    auto* state = State();
    auto entry = state ? state->SetAnimation(0, _flipAn, false) : nullptr;
    if (!entry) {
        engine::Log::Error("Character: no flip animation '" + _flipAn + "'");
        // With no flip there is no mid event to wait for, so the face changes now, before the
        // callback.
        if (faceAtMid) SetFace(*faceAtMid);
        if (onComplete) onComplete();
        return;
    }
    if (onComplete)
        entry->OnComplete().Add([onComplete = std::move(onComplete)](engine::TrackEntry*) { onComplete(); });
    if (!faceAtMid) return;
    float duration = entry->Animation() ? entry->Animation()->Duration() : 0.0f;
    // The listener can outlive the character, so it holds a Ref and tests it before use. The face
    // is copied because `faceAtMid` points to a caller's local string.
    engine::Ref<Character> self = this;
    // An event in the first tenth of the flip is not the face change.
    entry->OnEvent().Add([self, face = *faceAtMid, duration](engine::TrackEntry*, const engine::SkeletonEvent& e) {
        // The duration test also guards the division below.
        if (!self || e.Name() != self->_flipMidEvent || duration <= 0) return;
        // In a 2 s flip, an event at 0.1 s gives 0.05 and is ignored; one at 1 s gives 0.5 and
        // changes the face.
        if (e.time / duration > 0.1f) self->SetFace(face);
    });
}

void Character::PlayFlipSound()
{
    auto* sounds = Sounds::Inst();
    SoundManager::Play(sounds && sounds->G ? sounds->G->ChangeEmotion() : nullptr);
}

void Character::Flip(Callback finishCallback, Emotion emo, bool firstFlip)
{
    // On a first flip `emo` is ignored in favour of the configured first emotion.
    const Emotion shown = firstFlip ? _firstFilpEmotion : emo;
    const std::string face = EmotionToString(shown);
    StartFlip(std::move(finishCallback), &face);
    if (_flipPlaysSound) PlayFlipSound();
}

float Character::CornerHeight() const
{
    auto* layout = Layout::Inst();
    if (!layout) {
        engine::Log::Error("Character: no layout in the scene; the corner is the centre");
        return 0;
    }
    // Converted as a distance, not a point, so the result is an offset from y 0, the height
    // MoveToCenter ends at.
    return layout->CanvasToWorldDist({0, _goDownYAlignmentCanvas}).y;
}

float Character::MoveDuration(const std::string& animation) const
{
    auto* driver = Driver();
    auto* data = driver ? driver->GetSkeletonData() : nullptr;
    auto* clip = data ? data->FindAnimation(animation) : nullptr;
    // A missing clip gives 0, the same case in which PlayOnce completes at once.
    return clip ? clip->Duration() : 0.0f;
}

void Character::MoveToCenter(Callback finishCallback)
{
    if (!_moveToCenterMoves) {
        if (_moveToCenterFlipsToLike) {
            const std::string like = EmotionToString(Emotion::Like);
            StartFlip({}, &like);
        }
        // The callback follows the move on track 1; the end of the flip on track 0 is not
        // reported.
        PlayOnce(1, _toMiddleAN, std::move(finishCallback));
        return;
    }
    const float d = MoveDuration(_toMiddleAN);
    auto* t = GetTransform();
    auto p = t->Position();
    // The jump to the corner's height must come before the tween, which then rises or falls to y 0
    // over the clip's own length, keeping figure and animation in step. x and z stay as they were.
    t->SetPosition({p.x, CornerHeight(), p.z});
    engine::DOMoveY(t, 0.0f, d);
    PlayOnce(1, _toMiddleAN, std::move(finishCallback));
}

void Character::HideFromCenterToCorner(Callback finishCallback)
{
    engine::Ref<Character> self = this;
    PlayOnce(1, _toCornerAN, [self, finishCallback = std::move(finishCallback)] {
        if (self) {
            // The flip started below does not loop, so idle is put back on track 0 when the move
            // ends. This comes before the callback, so an animation the callback starts is not
            // overwritten. The callback runs even if the character is gone.
            self->SetIdle();
            self->MakeIdleEmotion();
        }
        if (finishCallback) finishCallback();
    });
    // No face is passed, so the current one stays through the flip until the move's end sets the
    // idle face.
    StartFlip({}, nullptr);
    PlayFlipSound();
    engine::DOMoveY(GetTransform(), CornerHeight(), MoveDuration(_toCornerAN));
}

// Unlike HideFromCenterToCorner, this leaves the transform alone, plays no sound and does not
// restart the idle loop; the idle face arrives at the flip's mid event.
void Character::MoveToCorner(Callback finishCallback)
{
    const std::string face = EmotionToString(Emotion::Idle);
    StartFlip({}, &face);
    PlayOnce(1, _toCornerAN, std::move(finishCallback));
}

void Character::UnhideFromCorner(Callback finishCallback) { PlayOnce(1, _inCornerAN, std::move(finishCallback)); }
void Character::HideFromCorner(Callback finishCallback) { PlayOnce(1, _outCornerAN, std::move(finishCallback)); }

void Character::MakeQuestion() { SetFace(EmotionToString(Emotion::Question)); }
void Character::MakeJoy() { SetFace(EmotionToString(Emotion::Stars)); }
void Character::MakeIdleEmotion() { SetFace(EmotionToString(Emotion::Idle)); }
void Character::MakeEmphasis() { SetFace(EmotionToString(Emotion::Emphasis)); }

Emotion Character::RandomPreFinishEmotion()
{
    const Emotion list[] = {Emotion::Emphasis, Emotion::Stars};
    return list[engine::Random::Range(0, 2)];
}

Emotion Character::RandomFinishEmotion()
{
    const Emotion list[] = {Emotion::Like, Emotion::Greetings};
    return list[engine::Random::Range(0, 2)];
}

} // namespace GameContents::IntroductionKit
