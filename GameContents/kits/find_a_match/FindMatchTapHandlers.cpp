/*
 * Answers taps on the match items. FindMatchTapHandler::Interaction sends a wrong tap to the
 * virtual Wrong, and a right one through BeforeRight and the hint removal to Standard; the
 * variants override these hooks where they differ. The returned bool says whether the tap lock
 * stays until `unblocking` runs, so a Wrong that returns true has to hand the callback to
 * something that will run it.
 */
#include "GameContents/kits/find_a_match/FindMatchTapHandlers.h"

#include "GameContents/kits/find_a_match/TapReactions.h"

#include "GameContents/kits/toolkit/core/ModuleContext.h"
#include "GameContents/kits/toolkit/utilities/GameUtility.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace GameContents::FindAMatch {

using Toolkit::BaseTapAction;
using Toolkit::Callback;
using Toolkit::GameUtility;

namespace {
void SetChildrenActive(engine::Transform* t, bool active)
{
    for (auto* child : t->Children()) child->GetSceneObject()->SetActive(active);
}
} // namespace

engine::Event<>& FindMatchTapHandler::RightEvent() { return Context().tap.standardRight; }
engine::Event<>& FindMatchTapHandler::WrongEvent() { return Context().tap.standardWrong; }

bool FindMatchTapHandler::Interaction(BaseTapAction* gameAction, Callback unblocking)
{
    const bool right = gameAction->CheckTap();
    if (!right) return Wrong(gameAction, std::move(unblocking));
    BeforeRight(gameAction);
    // Steps that register the item's first child as its hint take that entry away too.
    engine::Transform* t = gameAction->GetTransform();
    // The child is looked up after BeforeRight, so a hook that changes the item's children also
    // changes which hint is removed.
    if (t->ChildCount() > 0) Context().hints.RemoveSingleTarget(t->GetChild(0));
    return Standard(gameAction, std::move(unblocking), true);
}

bool FindMatchTapHandler::Wrong(BaseTapAction* gameAction, Callback unblocking)
{
    return Standard(gameAction, std::move(unblocking), false);
}

bool FindMatchTapHandler::Standard(BaseTapAction* gameAction, Callback unblocking, bool right)
{
    // These handlers leave the hints running while they check a tap.
    auto& hints = Context().hints;
    // Remembers whether the hints were already held, so that only a hold begun during this tap is
    // undone. Not held before, held after and a wrong tap: released. Held before, or a right tap:
    // left as it is.
    const bool wasWaiting = hints.IsWaiting();
    const bool keep = FeedbackTapHandler::Interaction(gameAction, std::move(unblocking));
    if (!right && !wasWaiting && hints.IsWaiting()) hints.Wait(false);
    return keep;
}

void FindMatchTapHandler::WrongFeedback(engine::SceneObject* target, Callback after)
{
    WrongEvent().Raise();
    // Built at the first wrong tap and reused for later ones.
    if (!_shake) _shake = std::make_unique<Toolkit::AnimationUtility>(ContextPtr(), this);
    _shake->WrongAnswer(answerType, target, animValue, duration, loops, std::move(after));
    GameUtility::PlayAudioClip2D(Context(), wrong);
}

bool FindMatch6Handler::Interaction(BaseTapAction* gameAction, Callback unblocking)
{
    if (Context().Profile().families.Get<FindMatch6Settings>().logLine) engine::Log::Info("!!!!!!!!!!!!Interaction");
    return FindMatchTapHandler::Interaction(gameAction, std::move(unblocking));
}

void FindMatch6Handler::BeforeRight(BaseTapAction* gameAction) { gameAction->GetTransform()->SetAsFirstSibling(); }

bool FindMatch6Handler::Wrong(BaseTapAction* gameAction, Callback)
{
    // The tap component frees the lock now; the shake must not free it again under a later tap.
    WrongFeedback(gameAction->GetSceneObject(), nullptr);
    return false;
}

bool FindMatch2_21_Handler::Wrong(BaseTapAction* gameAction, Callback unblocking)
{
    engine::Transform* t = gameAction->GetTransform();
    // An item without children is shaken itself.
    WrongFeedback(t->ChildCount() > 0 ? t->GetChild(0)->GetSceneObject() : gameAction->GetSceneObject(),
                  std::move(unblocking));
    return true;
}

bool FindTheMatch2Handler::Wrong(BaseTapAction* gameAction, Callback unblocking)
{
    // Without a character the shake's end has to free the lock, so it gets the callback.
    if (!character) {
        WrongFeedback(gameAction->GetSceneObject(), std::move(unblocking));
        return true;
    }
    engine::Ref<Toolkit::DynamicAnimationController> who = character;
    // The lock is freed when entry 16 completes, or at once if PlayThen cannot play it. The shake
    // below therefore gets no callback, which keeps `unblocking` from running twice.
    PlayThen(character.Get(), 16, [who, unblocking] {
        if (unblocking) unblocking();
        Queue(who.Get(), 15);
    }, 0, "FindTheMatch2Handler");
    WrongFeedback(gameAction->GetSceneObject(), nullptr);
    return true;
}

bool FindMatch5Handler::Interaction(BaseTapAction* gameAction, Callback unblocking)
{
    GameUtility::PlayAudioClip2D(Context(), doorOpen);
    // Opened before the tap is judged, so the contents show for right and wrong items alike.
    SetChildrenActive(gameAction->GetTransform(), true);
    if (!gameAction->CheckTap()) return Wrong(gameAction, std::move(unblocking));
    // A found item: its reaction ends by freeing the lock and closing the door.
    engine::Ref<FindMatch5Handler> self(this);
    engine::Ref<engine::Transform> door(gameAction->GetTransform());
    // Frees the lock even when the handler or the door is gone by then; only the closing needs
    // them both.
    Callback closeAfter = [self, door, unblocking] {
        if (unblocking) unblocking();
        if (self && door) {
            // Child 1 is removed before the door closes, so later openings no longer show it. A
            // door with fewer than two children is just closed.
            if (door->ChildCount() > 1) engine::Object::Destroy(door->GetChild(1)->GetSceneObject());
            self->Close(door.Get());
        }
    };
    // The base method calls CheckTap again, so the check has to give the same answer twice for one
    // tap.
    return FindMatchTapHandler::Interaction(gameAction, closeAfter);
}

void FindMatch5Handler::Close(engine::Transform* door)
{
    SetChildrenActive(door, false);
    GameUtility::PlayAudioClip2D(Context(), doorClose);
}

bool FindMatch5Handler::Wrong(BaseTapAction* gameAction, Callback unblocking)
{
    // The character's entries run beside the shake and nothing waits for them; Play and Queue do
    // nothing without a character.
    Play(character.Get(), 6);
    Queue(character.Get(), 4);
    engine::Ref<FindMatch5Handler> self(this);
    engine::Ref<engine::Transform> door(gameAction->GetTransform());
    // The door stays open during the shake, and the lock is freed just before it closes.
    WrongFeedback(gameAction->GetSceneObject(), [self, door, unblocking] {
        if (unblocking) unblocking();
        if (self && door) self->Close(door.Get());
    });
    return true;
}

} // namespace GameContents::FindAMatch
