/*
 * Runs a countdown that falls every frame and, once it has run out while _isWorkIdle is set,
 * restarts itself and plays the hand hint. The hint asks the game controller for a piece of the
 * selected colour, moves the cursor there, fades it in and plays tap then release. The end of
 * release starts the fade-out that switches the cursor off.
 */
#include "GameContents/games/coloring/Plumtide_coloring_b44f1ed6/HintController.h"

#include "GameContents/games/coloring/Plumtide_coloring_b44f1ed6/DefaultGameController.h"
#include "GameContents/games/coloring/Plumtide_coloring_b44f1ed6/PieceImage.h"

#include "GameContents/kits/toolkit/glide/GlideExtension.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace GameContents::Plumtide_coloring_b44f1ed6 {

void HintController::Update()
{
    // The countdown also falls while _isWorkIdle is false, so setting the flag after it has run
    // out shows a hint on the next update unless timeout is reset too.
    timeout -= engine::Time::DeltaTime();
    if (timeout <= 0 && _isWorkIdle) {
        timeout = kTimeout;
        ShowHint();
    }
}

void HintController::ShowHint()
{
    auto* cursor = _cursor.Get();
    if (!cursor) return;
    ++_shown;
    auto* game = _defaultGameController.Get();
    auto* piece = game && game->SelectUIColorButton() ? game->GetSelectPiece() : nullptr;
    // With no selected colour or no piece, the cursor stays where it last was. Its own z is kept
    // so that its depth does not change.
    if (piece && piece->GetTransform()->ChildCount() > 0) {
        const auto at = piece->GetTransform()->GetChild(0)->Position();
        auto p = cursor->GetTransform()->Position();
        cursor->GetTransform()->SetPosition({at.x, at.y, p.z});
    }
    cursor->SetActive(true);
    auto* hand = cursor->GetComponent<engine::SkeletonAnimation>();
    engine::Ref<engine::SceneObject> self = cursor;
    auto hide = [self, hand] {
        if (!self) return;
        if (!hand) {
            self->SetActive(false);
            return;
        }
        Toolkit::GlideExtension::DOFade(hand, 0.0f, kFade).OnComplete([self] {
            if (self) self->SetActive(false);
        });
    };
    if (!hand) {
        hide();
        return;
    }
    auto* state = hand->GetAnimationState();
    auto* data = hand->GetSkeletonData();
    const auto* tap = data ? data->FindAnimation("tap") : nullptr;
    const auto* release = data ? data->FindAnimation("release") : nullptr;
    Toolkit::GlideExtension::DOFade(hand, 0.0f, 0.0f);
    Toolkit::GlideExtension::DOFade(hand, 1.0f, kFade);
    if (!state || !tap || !release) {
        hide();
        return;
    }
    state->SetAnimation(0, tap, false);
    // Release is queued behind tap on track 0, and neither loops, so hide runs after both.
    auto entry = state->AddAnimation(0, release, false, 0);
    entry->OnComplete().Add([hide](engine::TrackEntry*) { hide(); });
}

} // namespace GameContents::Plumtide_coloring_b44f1ed6
