/*
 * Keeps one skeleton on animation track 0, where a looping idle and a one-shot action replace each
 * other. Start makes sure there is a trigger collider and begins the idle; a tap sets _isPlaying
 * and starts the action, and the action's completion handler clears the flag and goes back to
 * idle.
 */
#include "apptoolkit/uikit/widgets/PlayableRigbone.h"

#include "apptoolkit/ui_kit/SoundPlayer.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"

namespace PelloMiUtils::VxToolkitUtilities::AppUtils::Kern {

void PlayableRigbone::Start()
{
    auto* collider = GetComponent<engine::Collider2D>();
    if (!collider) collider = GetSceneObject()->AddComponent<engine::BoxCollider2D>();
    collider->SetIsTrigger(true);
    _skeletonAnimation = GetComponent<engine::SkeletonAnimation>();
    PlayIdle();
}

void PlayableRigbone::PlayIdle()
{
    if (!_skeletonAnimation || !_skeletonAnimation->GetAnimationState()) return;
    auto* state = _skeletonAnimation->GetAnimationState();
    // With no idle key the track gets an empty animation, so the action's last pose does not stay
    // on it.
    if (_idleKey.empty()) state->SetEmptyAnimation(0, 0);
    else state->SetAnimation(0, _idleKey, true);
}

void PlayableRigbone::OnMouseDown()
{
    if (_isPlaying || !_skeletonAnimation || !_skeletonAnimation->GetAnimationState()) return;
    if (_soundTap) {
        if (auto* player = GetComponent<PelloMi::UIKit::SoundPlayer>()) player->PlayClickSound();
    }
    _isPlaying = true;
    auto entry = _skeletonAnimation->GetAnimationState()->SetAnimation(0, _actionKey, false);
    if (entry) entry->OnComplete().Add(this, &PlayableRigbone::OnActionComplete);
}

void PlayableRigbone::OnActionComplete(engine::TrackEntry* entry)
{
    // The handler takes itself off the finished entry before the idle replaces it.
    if (entry) entry->OnComplete().Remove(this, &PlayableRigbone::OnActionComplete);
    _isPlaying = false;
    PlayIdle();
}

} // namespace PelloMiUtils::VxToolkitUtilities::AppUtils::Kern
