/*
 * Plays one numbered move on a skeleton and brings "idle" back when it completes. Setup passes the
 * skeleton to Listen, which subscribes OnComplete; PlayMove then replaces track 0, and the
 * completion event restores "idle". Moves can be asked for before Start, so both public entry
 * points set themselves up on demand.
 */
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_d24ab74e/Character.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonClip.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace GameContents::Gravenbolt_musical_instruments_d24ab74e {

MovingSkeleton::~MovingSkeleton()
{
    // The animation state may outlive this component, and a subscription left behind would call
    // into a destroyed object.
    if (auto* skeleton = _skeleton.Get())
        if (auto* state = skeleton->GetAnimationState()) state->OnComplete().Remove(this, &MovingSkeleton::OnComplete);
}

void MovingSkeleton::Listen(engine::SkeletonGraphic* skeleton, bool idleLoops)
{
    _idleLoops = idleLoops;
    auto* state = skeleton ? skeleton->GetAnimationState() : nullptr;
    if (!state) {
        engine::Log::Warning("[" + GetSceneObject()->Name() + "] no skeleton to move");
        return;
    }
    // Stored only when there is a state, so after a failure Listening() stays false and the next
    // move tries the setup again.
    _skeleton = skeleton;
    // Removing first keeps a single subscription when Listen runs again on the same skeleton.
    state->OnComplete().Remove(this, &MovingSkeleton::OnComplete);
    state->OnComplete().Add(this, &MovingSkeleton::OnComplete);
}

void MovingSkeleton::PlayMove(int animationNumber, bool loop)
{
    if (auto* skeleton = _skeleton.Get())
        if (auto* state = skeleton->GetAnimationState()) state->SetAnimation(0, MoveName(animationNumber), loop);
}

void MovingSkeleton::OnComplete(engine::TrackEntry* entry)
{
    // "idle" completes as well; without this test every idle loop would restart it.
    if (!entry || !entry->Animation() || entry->Animation()->Name() == ANIM_IDLE) return;
    if (auto* skeleton = _skeleton.Get())
        if (auto* state = skeleton->GetAnimationState()) state->SetAnimation(0, ANIM_IDLE, _idleLoops);
}

void Character::Setup()
{
    animation = GetComponent<engine::SkeletonGraphic>();
    Listen(animation.Get(), true);
    if (auto* skeleton = animation.Get())
        if (auto* state = skeleton->GetAnimationState()) state->SetAnimation(0, ANIM_IDLE, true);
}

void Character::playDance(int animationNumber)
{
    // A set shown this frame may dance before its characters started.
    if (!Listening()) Setup();
    PlayMove(animationNumber, true);
}

void Podium::Setup()
{
    if (!lampAnim) lampAnim = GetComponent<engine::SkeletonGraphic>();
    // Unlike a dancer, a lamp is not put into "idle" here: it keeps its starting state until its
    // first move ends, and "idle" then plays once.
    Listen(lampAnim.Get(), false);
}

void Podium::TurnOnLight(int animationIndex)
{
    if (!Listening()) Setup();
    PlayMove(animationIndex, false);
}

} // namespace GameContents::Gravenbolt_musical_instruments_d24ab74e
