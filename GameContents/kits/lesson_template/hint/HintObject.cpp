/*
 * Plays the hint hand's show as a routine: place the hand, play skeleton animations, glide by
 * tween, then fade out. ActivateMe picks the form of the show and keeps its handle in cotask,
 * while the nested tap and release is kept in cotask2, so an interrupt can stop both. A show that
 * finishes clears HintsManager's _hintBeingShown and then hides the hand; an interrupted one only
 * fades and hides it.
 */
#include "GameContents/kits/lesson_template/hint/HintObject.h"

#include "GameContents/kits/lesson_template/hint/HintsManager.h"

#include "engine/anim/SkeletonData.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace GameContents::LessonTemplate {

void HintObject::Awake() { FetchSkeleton(); }

void HintObject::FetchSkeleton()
{
    // A skeleton already assigned is kept, so repeated calls are harmless.
    if (!_skeletonG) _skeletonG = GetSceneObject()->GetComponent<engine::SkeletonGraphic>();
}

void HintObject::SetAlpha(float alpha)
{
    if (!_skeletonG) return;
    auto color = _skeletonG->Color();
    color.a = alpha;
    _skeletonG->SetColor(color);
}

void HintObject::PlaceAt(engine::Vector2 world) { GetTransform()->SetPosition({world.x, world.y, 0}); }

void HintObject::ActivateMe(engine::Vector2 startPos, engine::Vector2 endPos)
{
    GetSceneObject()->SetActive(true);
    FetchSkeleton();
    // The last fade left the graphic at alpha 0, so a reused hand would stay invisible without
    // this.
    SetAlpha(1);
    _startPos = startPos;
    _endPos = endPos;
    cotask = StartRoutine(_tapGlideRelease ? TapGlideReleaseCrt(startPos, endPos) : ShowHintCrt(startPos, endPos));
}

// The name is taken by value because the routine outlives the call that starts it. A missing
// skeleton or clip logs an error and ends at once, so the surrounding show goes on without that
// wait.
engine::Routine HintObject::PlayOnceCrtn(std::string animation)
{
    const engine::SkeletonClip* clip = nullptr;
    if (_skeletonG && _skeletonG->GetSkeletonData()) clip = _skeletonG->GetSkeletonData()->FindAnimation(animation);
    if (!clip || !_skeletonG->GetAnimationState()) {
        engine::Log::Error("HintObject " + GetSceneObject()->Name() + ": no hand animation \"" + animation + "\"");
        co_return;
    }
    _skeletonG->GetAnimationState()->SetAnimation(0, clip, false);
    co_await engine::WaitForSeconds{clip->Duration()};
}

engine::Routine HintObject::TapAndReleasCotask()
{
    co_await PlayOnceCrtn(_tapAnimRigbone);
    co_await PlayOnceCrtn(_releasAnimRigbone);
}

engine::Routine HintObject::TapAndReleaseTracked()
{
    // Started as a routine of its own so that its handle exists for StopEverything; awaiting it
    // directly would leave cotask2 empty.
    cotask2 = StartRoutine(TapAndReleasCotask());
    auto handle = *cotask2;
    co_await handle;
}

engine::Routine HintObject::ShowHintCrt(engine::Vector2 startWorld, engine::Vector2 endWorld)
{
    // The glide lives at the routine's top level: this compiler's coroutines mishandle
    // non-trivial locals of a block that waits.
    engine::Tween glide;
    PlaceAt(startWorld);
    co_await TapAndReleaseTracked();
    float distance = engine::Vector2::Distance(startWorld, endWorld);
    bool inPlace = _singleTapInPlace && distance < 0.00001f;
    // Time is distance over speed: 6 units at speed 3 take 2 s, and a speed of zero or less gives
    // a duration of 0. In place, glide stays a default Tween, and the loop below relies on that
    // reading as inactive.
    if (!inPlace) glide = engine::DOMove(GetTransform(), {endWorld.x, endWorld.y, 0}, _moveSpeed > 0 ? distance / _moveSpeed : 0);
    while (glide.IsActive() && !glide.IsComplete()) co_await engine::NextFrame{};
    if (!inPlace) co_await TapAndReleaseTracked();
    FadeOutAndEndHint();
}

engine::Routine HintObject::TapGlideReleaseCrt(engine::Vector2 startWorld, engine::Vector2 endWorld)
{
    engine::Tween glide;
    PlaceAt(startWorld);
    co_await PlayOnceCrtn(_tapAnimRigbone);
    const float distance = engine::Vector2::Distance(startWorld, endWorld);
    glide = engine::DOMove(GetTransform(), {endWorld.x, endWorld.y, 0}, _moveSpeed > 0 ? distance / _moveSpeed : 0);
    while (glide.IsActive() && !glide.IsComplete()) co_await engine::NextFrame{};
    co_await PlayOnceCrtn(_releasAnimRigbone);
    FadeOutAndEndHint(_fadeTime);
}

void HintObject::FadeOutAndEndHint(float fadeTime)
{
    // The fade outlasts this call, so the callback holds a Ref and checks it in case the hand is
    // destroyed meanwhile.
    engine::Ref<engine::SceneObject> self = GetSceneObject();
    auto end = [self] {
        if (auto* manager = HintsManager::Inst()) manager->_hintBeingShown = false;
        if (self) self->SetActive(false);
    };
    // With nothing to fade, the end runs at once; otherwise the manager would count the hint as
    // shown for good.
    if (!_skeletonG) {
        end();
        return;
    }
    engine::DOFade(_skeletonG, 0.0f, fadeTime).OnComplete(end);
}

void HintObject::StopEverything()
{
    if (_skeletonG && _skeletonG->GetAnimationState()) _skeletonG->GetAnimationState()->ClearTracks();
    if (_interruptStopsOwnRoutinesOnly) {
        if (cotask) StopRoutine(*cotask);
        if (cotask2) StopRoutine(*cotask2);
    } else {
        StopAllRoutines();
    }
    // The glide is a tween and runs on without its routine, so stopping the routines alone would
    // leave the hand moving.
    engine::Tweens::KillTarget(GetTransform());
}

void HintObject::Interrupt()
{
    // A hand interrupted before it ever woke has no graphic yet.
    FetchSkeleton();
    InterruptFading(_logInterrupt);
}

void HintObject::InterruptFading(bool writeLog)
{
    // A hidden hand has nothing to stop, and this return also skips the log line.
    if (!GetSceneObject()->ActiveInHierarchy()) return;
    if (writeLog) engine::Log::Info("hint obj name: " + GetSceneObject()->Name());
    // Stopping comes before the fade, so the show cannot go on to start its own ending, which
    // would clear the manager's flag.
    StopEverything();
    engine::Ref<engine::SceneObject> self = GetSceneObject();
    auto off = [self] {
        if (self) self->SetActive(false);
    };
    if (!_skeletonG) {
        off();
        return;
    }
    engine::DOFade(_skeletonG, 0.0f, kFadeTime).OnComplete(off);
}

// Uses the tracked tap, so an interrupt reaches it through cotask2 as in the base show.
engine::Routine HintObjectTo::ShowHintCrt(engine::Vector2 startWorld, engine::Vector2 /*endWorld*/)
{
    PlaceAt(startWorld);
    co_await TapAndReleaseTracked();
    if (_logOverride) engine::Log::Info("override");
    FadeOutAndEndHint();
}

} // namespace GameContents::LessonTemplate
