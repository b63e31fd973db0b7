/*
 * Runs three games in which a character asks for items and reacts when one is found; each pairs a
 * step class, which opens, asks and closes, with a tap action for its items. Init starts the task
 * voice and an opening animation, numbers the items and leads to LoadSingle, which asks for the
 * item at the step's `current`. A tap plays the reaction and passes on the unblocking, hideSingle
 * and end callbacks it was handed. NextOrClose moves `current` on and starts LoadSingle again, or
 * closes the level after the last item. The slim flag of CharacterStepSettings picks between two
 * forms of these paths.
 */
#include "GameContents/kits/find_a_match/FindMatchCharacterSteps.h"

#include "GameContents/kits/find_a_match/TapReactions.h"

#include "GameContents/kits/toolkit/utilities/GameUtility.h"

#include "engine/async/Task.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/TargetTweens.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"

#include <exception>
#include <string>

namespace GameContents::FindAMatch {

using Toolkit::Callback;
using Toolkit::GameUtility;

namespace {

bool Slim(Toolkit::ModuleContext& context) { return context.Profile().families.Get<CharacterStepSettings>().slimForm; }

// The slim opening: the hints wait until the opening voice has been played. Without a voice
// queue nobody would call back, so they resume at once.
void OpenWithHintsWaiting(Toolkit::ModuleContext& context, const engine::AudioClipPtr& task, const std::string& who)
{
    context.hints.Wait(true);
    if (context.voice.ActionPlayMessage.IsEmpty()) {
        engine::Log::Warning(who + ": no voice queue; the hints resume at once");
        context.hints.Wait(false);
        return;
    }
    // The voice may end after the context is gone, so the callback holds it weakly and then does
    // nothing.
    std::weak_ptr<Toolkit::ModuleContext> weak = context.weak_from_this();
    context.voice.ActionPlayMessage.Raise(task, true, [weak] {
        if (auto c = weak.lock()) c->hints.Wait(false);
    });
}

// The item's own hint target: its first child, or itself without one.
engine::Transform* HintTargetOf(engine::Transform* item) { return item->ChildCount() > 0 ? item->GetChild(0) : item; }

// A found item gets no more taps.
void EmptyTrigger(engine::SceneObject* item)
{
    if (auto* trigger = item->GetComponent<engine::EventTrigger>()) trigger->Clear();
}

} // namespace


// --- FindMatch2_21 ---

void FindMatch2_21_TapAction::TapAction(Callback unblocking, Callback end, Callback hideSingle)
{
    // The fade and the reaction end after this call has returned, so their callbacks check that
    // the item is still there.
    engine::Ref<FindMatch2_21_TapAction> self(this);
    engine::Transform* t = GetTransform();
    if (t->ChildCount() > 0)
        if (auto* image = t->GetChild(0)->GetSceneObject()->GetComponent<engine::Image>())
            engine::DOFade(image, 0.0f, 0.2f).OnComplete([self] {
                if (self) self->GetTransform()->SetAsLastSibling();
            });
    const bool slim = Slim(Context());
    // The target taken out has to be the one registered: Init numbers these items with
    // HintOn::FirstChild, hence the child and not the item.
    if (slim) Context().hints.RemoveSingleTarget(HintTargetOf(t));
    Play(controller.Get(), 0);
    // The found row of this item: number 2 plays 3 * 2 + 2 = 8. `current` is the item's own field
    // here, not the step's position.
    Play(character.Get(), 3 * current + 2);
    Callback ends = InTurn(unblocking, hideSingle, end);
    // The lambda copies the old `ends` before the assignment replaces it, so it does not call
    // itself. The trigger is emptied first, so the item is already deaf to taps when the
    // unblocking runs.
    if (slim)
        ends = [self, ends] {
            if (self) EmptyTrigger(self->GetSceneObject());
            ends();
        };
    React(character.Get(), indexOfAction, indexOfIdle, ends, "FindMatch2_21_TapAction \"" + Name() + "\"");
}

engine::Routine FindMatch2_21_Logic::Init()
{
    if (Slim(Context())) {
        OpenWithHintsWaiting(Context(), task, "FindMatch2_21_Logic \"" + Name() + "\"");
        Queue(character.Get(), 20);
    } else {
        Context().voice.ActionPlayMessage.Raise(task, true, [] {});
        Play(character.Get(), 20, 0.23f);
    }
    // Item c takes rows 3c to 3c + 2, so item numbers up to 3 (rows 9 to 11) stay clear of row 12.
    Queue(character.Get(), 12);
    co_await NumberAndAskIn3Seconds(HintOn::FirstChild);
}

engine::Routine FindMatch2_21_Logic::LoadSingle()
{
    if (!Slim(Context())) return AskAndShow();
    return CoveredAskAndShow();
}

engine::Routine FindMatch2_21_Logic::CoveredAskAndShow()
{
    // The asking voice goes on over the loading, which the blocker covers.
    engine::Ref<FindMatch2_21_Logic> self(this);
    // In the slim form this is `current`: position 2 raises voices 4 and 5, and after the delay
    // plays row 6 and queues row 7. It is read before the wait, so voices and rows belong to the
    // same item.
    const int c = ContentIndex();
    Ask(c, false);
    Context().voice.ActionBlock.Raise(true);
    co_await engine::WaitForSeconds{delayForLoad};
    if (!self) co_return;
    Play(character.Get(), 3 * c, current == 0 ? 0.23f : 0.0f);
    Queue(character.Get(), 3 * c + 1);
    Context().voice.ActionBlock.Raise(false);
}

void FindMatch2_21_Logic::Next()
{
    // The blocker stays up after the last item.
    if (Slim(Context())) Context().voice.ActionBlock.Raise(true);
    // For a further item this starts LoadSingle, whose slim routine lowers the blocker after its
    // delay. After the last one entry 21 plays, and then the level ends.
    NextOrClose(21);
}

// --- FindMatch2_34 ---

void FindMatch2_34_TapAction::TapAction(Callback unblocking, Callback end, Callback hideSingle)
{
    Toolkit::ModuleContext& context = Context();
    const bool slim = Slim(context);
    if (slim) context.hints.RemoveSingleTarget(GetTransform());
    // Voices still queued are cleared before the two clips of the right answer start together.
    context.voice.ActionClearQueue.Raise();
    if (attachmentController) attachmentController->Hide(current);
    GameUtility::PlayAudioClip2D(context, rightClip1);
    GameUtility::PlayAudioClip2D(context, rightClip2);
    if (auto* image = GetSceneObject()->GetComponent<engine::Image>()) engine::DOFade(image, 0.0f, 0.2f);
    // Rows 0, 1 and 2 serve all items of this game; the attachment number tells them apart, shown
    // by LoadSingle and hidden by the tap.
    Play(character.Get(), 2);
    engine::Ref<FindMatch2_34_TapAction> self(this);
    Callback ends = InTurn(unblocking, hideSingle, end);
    React(character.Get(), indexOfAction, indexOfIdle, [self, ends, slim] {
        // A found item keeps neither its picture nor its collider.
        if (self) {
            if (auto* image = self->GetSceneObject()->GetComponent<engine::Image>()) engine::Object::Destroy(image);
            if (auto* box = self->GetSceneObject()->GetComponent<engine::BoxCollider2D>()) engine::Object::Destroy(box);
            if (slim) EmptyTrigger(self->GetSceneObject());
        }
        ends();
    }, "FindMatch2_34_TapAction \"" + Name() + "\"");
}

engine::Routine FindMatch2_34_Logic::Init()
{
    if (Slim(Context())) OpenWithHintsWaiting(Context(), task, "FindMatch2_34_Logic \"" + Name() + "\"");
    else Context().voice.ActionPlayMessage.Raise(task, true, [] {});
    Play(character.Get(), 13, 0.23f);
    co_await NumberAndAskIn3Seconds(HintOn::Target);
}

engine::Routine FindMatch2_34_Logic::LoadSingle()
{
    engine::Ref<FindMatch2_34_Logic> self(this);
    const int c = ContentIndex();
    Toolkit::ModuleContext& context = Context();
    // Taps stay blocked through the delay, so the item cannot be answered before the character
    // shows it.
    context.tap.blocked = true;
    Ask(c, false);
    co_await engine::WaitForSeconds{delayForLoad};
    if (!self) co_return;
    Context().tap.blocked = false;
    GameUtility::PlayAudioClip2D(Context(), appear);
    // The callback holds the character and not the step, so row 1 can still follow row 0 if the
    // step goes first.
    engine::Ref<Toolkit::DynamicAnimationController> who = character;
    PlayThen(character.Get(), 0, [who] { Play(who.Get(), 1); }, current == 0 ? 0.23f : 0.0f,
             "FindMatch2_34_Logic \"" + Name() + "\"");
    if (attachmentController) attachmentController->Show(c);
}

// --- FindTheMatch2 ---

namespace {

// The slim feed: the character eats for the feed's length and goes back to its idle, then the
// item is spent and the step goes on. A feed that fails is logged and the step goes on as after
// it; one cancelled by the item's going only frees the lock.
engine::Task<> FeedThenGoOn(engine::Ref<FindTheMatch2TapAction> self, engine::Ref<Toolkit::DynamicAnimationController> character,
                            int index, engine::CancellationToken token, Callback unblocking, Callback ends)
{
    bool cancelled = false;
    try {
        // Without a character there is no feed to wait for, and the step goes on at once.
        if (character) co_await character->EatAsync(index, token, 0);
    } catch (const engine::OperationCanceledException&) {
        cancelled = true;
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("FindTheMatch2TapAction: the feed failed (") + e.what() + "); the step goes on");
    }
    // hideSingle and end are left out here, so the step does not move on.
    if (cancelled || !self) {
        if (unblocking) unblocking();
        co_return;
    }
    EmptyTrigger(self->GetSceneObject());
    ends();
}

} // namespace

void FindTheMatch2TapAction::OnDestroy()
{
    _destroyed.Cancel();
    FindMatchAnimatedTarget::OnDestroy();
}

void FindTheMatch2TapAction::TapAction(Callback unblocking, Callback end, Callback hideSingle)
{
    if (Slim(Context())) {
        Context().hints.RemoveSingleTarget(HintTargetOf(GetTransform()));
        Play(controller.Get(), 0);
        // The unblocking is also in `ends`: it runs once either way.
        FeedThenGoOn(engine::Ref<FindTheMatch2TapAction>(this), character, indexOfFeed, _destroyed.Token(), unblocking,
                     InTurn(unblocking, hideSingle, end))
            .Forget();
        // The detached feed calls `ends` itself; going on to React would run the callbacks a
        // second time.
        return;
    }
    Play(controller.Get(), 0);
    React(character.Get(), indexOfFeed, indexOfIdle, InTurn(unblocking, hideSingle, end),
          "FindTheMatch2TapAction \"" + Name() + "\"");
}

engine::Routine FindTheMatch2GameLogic::Init()
{
    engine::Ref<FindTheMatch2GameLogic> self(this);
    if (Slim(Context())) OpenWithHintsWaiting(Context(), task, "FindTheMatch2GameLogic \"" + Name() + "\"");
    else Context().voice.ActionPlayMessage.Raise(task, true, [] {});
    // With nothing numbered the opening must not play, since its end would start LoadSingle with
    // no item to ask for.
    if (!Number(HintOn::FirstChild)) co_return;
    CheckVoices();
    // The asking starts when the opening ends, whatever the wait below.
    PlayThen(character.Get(), 20, [self] {
        if (self) self->StartRoutine(self->LoadSingle());
    }, 0, "FindTheMatch2GameLogic \"" + Name() + "\"");
    // Row 15 lies past the item rows while item numbers stay at 4 or below: 3 * 4 + 2 = 14.
    Queue(character.Get(), 15);
    co_await engine::WaitForSeconds{3.0f};
}

engine::Routine FindTheMatch2GameLogic::LoadSingle() { return AskAndShow(); }

// Plays the found row of the item asked now, 5 for number 1. It has to run before NextOrClose
// raises `current`, or the row would be the next item's.
engine::Routine FindTheMatch2GameLogic::HideSingle()
{
    Play(character.Get(), 3 * ContentIndex() + 2);
    co_return;
}

// Entry 19 plays after the last item, and the level ends once it has finished.
void FindTheMatch2GameLogic::Next() { NextOrClose(19); }

} // namespace GameContents::FindAMatch
