/*
 * Runs three tap games in which a character asks for items and reacts to the one found. Each Init
 * speaks the task and goes on only if Number succeeds; LoadSingle then starts after a three-second
 * wait or when the opening animation ends. Each TapAction starts its animations at once and hands
 * React the callbacks chained as unblocking, hideSingle, end. Code that resumes later holds a Ref
 * to its owner and tests it first, because the owner may be destroyed in between.
 */
#include "GameContents/find_a_match/FindMatchCharacterSteps.h"

#include "GameContents/find_a_match/TapReactions.h"

#include "GameContents/toolkit/utilities/GameUtility.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/TargetTweens.h"
#include "engine/ui/Image.h"

namespace GameContents::FindAMatch {

using Toolkit::Callback;
using Toolkit::GameUtility;


// --- FindMatch2_21 ---

void FindMatch2_21_TapAction::TapAction(Callback unblocking, Callback end, Callback hideSingle)
{
    engine::Ref<FindMatch2_21_TapAction> self(this);
    engine::Transform* t = GetTransform();
    if (t->ChildCount() > 0)
        if (auto* image = t->GetChild(0)->GetSceneObject()->GetComponent<engine::Image>())
            engine::DOFade(image, 0.0f, 0.2f).OnComplete([self] {
                // The item changes its place among its siblings only after the fade, so the order
                // stays put while the picture is still visible.
                if (self) self->GetTransform()->SetAsLastSibling();
            });
    Play(controller.Get(), 0);
    // The character's entries come in blocks of three per item, and this plays the third of the
    // block: current 0 gives entry 2, 1 gives 5, 2 gives 8.
    Play(character.Get(), 3 * current + 2);
    React(character.Get(), indexOfAction, indexOfIdle, InTurn(unblocking, hideSingle, end),
          "FindMatch2_21_TapAction \"" + Name() + "\"");
}

engine::Routine FindMatch2_21_Logic::Init()
{
    engine::Ref<FindMatch2_21_Logic> self(this);
    Context().voice.ActionPlayMessage.Raise(task, true, [] {});
    Play(character.Get(), 20, 0.23f);
    Queue(character.Get(), 12);
    // The voice and the opening have already started here; a failure only means that no item is
    // asked.
    if (!Number(true)) co_return;
    CheckVoices();
    co_await engine::WaitForSeconds{3.0f};
    if (!self) co_return;
    StartRoutine(LoadSingle());
}

engine::Routine FindMatch2_21_Logic::LoadSingle() { return AskAndShow(); }

void FindMatch2_21_Logic::Next() { NextOrClose(21); }

// --- FindMatch2_34 ---

void FindMatch2_34_TapAction::TapAction(Callback unblocking, Callback end, Callback hideSingle)
{
    Toolkit::ModuleContext& context = Context();
    context.voice.ActionClearQueue.Raise();
    if (attachmentController) attachmentController->Hide(current);
    GameUtility::PlayAudioClip2D(context, rightClip1);
    GameUtility::PlayAudioClip2D(context, rightClip2);
    if (auto* image = GetSceneObject()->GetComponent<engine::Image>()) engine::DOFade(image, 0.0f, 0.2f);
    Play(character.Get(), 2);
    engine::Ref<FindMatch2_34_TapAction> self(this);
    // The chain is built once and copied into the lambda below, which runs after this method has
    // returned.
    Callback ends = InTurn(unblocking, hideSingle, end);
    // If the item is gone by the end of the reaction, only the clean-up is skipped; the chained
    // callbacks still run, so the game can go on.
    React(character.Get(), indexOfAction, indexOfIdle, [self, ends] {
        // A found item keeps neither its picture nor its collider.
        if (self) {
            if (auto* image = self->GetSceneObject()->GetComponent<engine::Image>()) engine::Object::Destroy(image);
            if (auto* box = self->GetSceneObject()->GetComponent<engine::BoxCollider2D>()) engine::Object::Destroy(box);
        }
        ends();
    }, "FindMatch2_34_TapAction \"" + Name() + "\"");
}

engine::Routine FindMatch2_34_Logic::Init()
{
    engine::Ref<FindMatch2_34_Logic> self(this);
    Context().voice.ActionPlayMessage.Raise(task, true, [] {});
    Play(character.Get(), 13, 0.23f);
    if (!Number(false)) co_return;
    CheckVoices();
    co_await engine::WaitForSeconds{3.0f};
    if (!self) co_return;
    StartRoutine(LoadSingle());
}

engine::Routine FindMatch2_34_Logic::LoadSingle()
{
    engine::Ref<FindMatch2_34_Logic> self(this);
    // The index is taken before the wait, so the item asked and the item shown below are the same.
    const int c = Asked();
    Toolkit::ModuleContext& context = Context();
    // Taps stay blocked until delayForLoad has passed, so the item can't be answered before it is
    // shown.
    context.tap.blocked = true;
    Ask(c, false);
    co_await engine::WaitForSeconds{delayForLoad};
    if (!self) co_return;
    Context().tap.blocked = false;
    GameUtility::PlayAudioClip2D(Context(), appear);
    // The callback needs only the character, so it holds a Ref to that and not to the step.
    engine::Ref<Toolkit::DynamicAnimationController> who = character;
    PlayThen(character.Get(), 0, [who] { Play(who.Get(), 1); }, current == 0 ? 0.23f : 0.0f,
             "FindMatch2_34_Logic \"" + Name() + "\"");
    if (attachmentController) attachmentController->Show(c);
}

// --- FindTheMatch2 ---

void FindTheMatch2TapAction::TapAction(Callback unblocking, Callback end, Callback hideSingle)
{
    Play(controller.Get(), 0);
    React(character.Get(), indexOfFeed, indexOfIdle, InTurn(unblocking, hideSingle, end),
          "FindTheMatch2TapAction \"" + Name() + "\"");
}

engine::Routine FindTheMatch2GameLogic::Init()
{
    engine::Ref<FindTheMatch2GameLogic> self(this);
    Context().voice.ActionPlayMessage.Raise(task, true, [] {});
    if (!Number(true)) co_return;
    CheckVoices();
    // The asking starts when the opening ends, whatever the wait below.
    PlayThen(character.Get(), 20, [self] {
        if (self) self->StartRoutine(self->LoadSingle());
    }, 0, "FindTheMatch2GameLogic \"" + Name() + "\"");
    Queue(character.Get(), 15);
    // Nothing follows this wait; it only keeps Init from ending for three seconds.
    co_await engine::WaitForSeconds{3.0f};
}

engine::Routine FindTheMatch2GameLogic::LoadSingle() { return AskAndShow(); }

engine::Routine FindTheMatch2GameLogic::HideSingle()
{
    // The third entry of the asked item's block: item 0 plays 2, item 4 plays 14.
    Play(character.Get(), 3 * Asked() + 2);
    co_return;
}

void FindTheMatch2GameLogic::Next() { NextOrClose(19); }

} // namespace GameContents::FindAMatch
