#include "GameContents/find_a_match/FindMatchCharacterSteps.h"

#include "GameContents/find_a_match/TapReactions.h"

#include "GameContents/toolkit/utilities/GameUtility.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/TargetTweens.h"
#include "engine/ui/Image.h"

namespace GameContents::FindAMatch {

using Toolkit::Callback;
using Toolkit::GameUtility;

namespace {
// The asking voice of item c at once (holding the queue when `hold`), and its repeat voice.
void Ask(Toolkit::ModuleContext& context, const std::vector<engine::AudioClipPtr>& tasks, int c, bool hold)
{
    if (auto clip = ClipAt(tasks, 2 * c)) context.voice.ActionPlayMessage.Raise(clip, hold, [] {});
    if (auto clip = ClipAt(tasks, 2 * c + 1)) context.voice.ActionSilentSetMessage.Raise(clip);
}
} // namespace

// --- FindMatch2_21 ---

void FindMatch2_21_TapAction::TapAction(Callback unblocking, Callback end, Callback hideSingle)
{
    engine::Ref<FindMatch2_21_TapAction> self(this);
    engine::Transform* t = GetTransform();
    if (t->ChildCount() > 0)
        if (auto* image = t->GetChild(0)->GetSceneObject()->GetComponent<engine::Image>())
            engine::DOFade(image, 0.0f, 0.2f).OnComplete([self] {
                if (self) self->GetTransform()->SetAsLastSibling();
            });
    Play(controller.Get(), 0);
    Play(character.Get(), 3 * current + 2);
    PlayThen(character.Get(), indexOfAction, [unblocking, hideSingle, end] {
        unblocking();
        hideSingle();
        end();
    }, 0, "FindMatch2_21_TapAction \"" + Name() + "\"");
    Queue(character.Get(), indexOfIdle);
}

engine::Routine FindMatch2_21_Logic::Init()
{
    engine::Ref<FindMatch2_21_Logic> self(this);
    Context().voice.ActionPlayMessage.Raise(task, true, [] {});
    Play(character.Get(), 20, 0.23f);
    Queue(character.Get(), 12);
    if (!Number(true)) co_return;
    CheckVoices();
    co_await engine::WaitForSeconds{3.0f};
    if (!self) co_return;
    StartRoutine(LoadSingle());
}

engine::Routine FindMatch2_21_Logic::LoadSingle()
{
    engine::Ref<FindMatch2_21_Logic> self(this);
    const int c = Asked();
    Ask(Context(), tasks, c, true);
    co_await engine::WaitForSeconds{delayForLoad};
    if (!self) co_return;
    Play(character.Get(), 3 * c, current == 0 ? 0.23f : 0.0f);
    Queue(character.Get(), 3 * c + 1);
}

void FindMatch2_21_Logic::Next()
{
    ++current;
    if (current < actionsLength) {
        StartRoutine(LoadSingle());
        return;
    }
    engine::Ref<FindMatch2_21_Logic> self(this);
    PlayThen(character.Get(), 21, [self] {
        if (self) self->EndGameLevel();
    }, 0, "FindMatch2_21_Logic \"" + Name() + "\"");
}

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
    PlayThen(character.Get(), indexOfAction, [self, unblocking, hideSingle, end] {
        // A found item keeps neither its picture nor its collider.
        if (self) {
            if (auto* image = self->GetSceneObject()->GetComponent<engine::Image>()) engine::Object::Destroy(image);
            if (auto* box = self->GetSceneObject()->GetComponent<engine::BoxCollider2D>()) engine::Object::Destroy(box);
        }
        unblocking();
        hideSingle();
        end();
    }, 0, "FindMatch2_34_TapAction \"" + Name() + "\"");
    Queue(character.Get(), indexOfIdle);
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
    const int c = Asked();
    Toolkit::ModuleContext& context = Context();
    context.tap.blocked = true;
    Ask(context, tasks, c, false);
    co_await engine::WaitForSeconds{delayForLoad};
    if (!self) co_return;
    Context().tap.blocked = false;
    GameUtility::PlayAudioClip2D(Context(), appear);
    engine::Ref<Toolkit::DynamicAnimationController> who = character;
    PlayThen(character.Get(), 0, [who] { Play(who.Get(), 1); }, current == 0 ? 0.23f : 0.0f,
             "FindMatch2_34_Logic \"" + Name() + "\"");
    if (attachmentController) attachmentController->Show(c);
}

// --- FindTheMatch2 ---

void FindTheMatch2TapAction::TapAction(Callback unblocking, Callback end, Callback hideSingle)
{
    Play(controller.Get(), 0);
    PlayThen(character.Get(), indexOfFeed, [unblocking, hideSingle, end] {
        unblocking();
        hideSingle();
        end();
    }, 0, "FindTheMatch2TapAction \"" + Name() + "\"");
    Queue(character.Get(), indexOfIdle);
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
    co_await engine::WaitForSeconds{3.0f};
}

engine::Routine FindTheMatch2GameLogic::LoadSingle()
{
    engine::Ref<FindTheMatch2GameLogic> self(this);
    const int c = Asked();
    Ask(Context(), tasks, c, true);
    co_await engine::WaitForSeconds{delayForLoad};
    if (!self) co_return;
    Play(character.Get(), 3 * c, current == 0 ? 0.23f : 0.0f);
    Queue(character.Get(), 3 * c + 1);
}

engine::Routine FindTheMatch2GameLogic::HideSingle()
{
    Play(character.Get(), 3 * Asked() + 2);
    co_return;
}

void FindTheMatch2GameLogic::Next()
{
    ++current;
    if (current < actionsLength) {
        StartRoutine(LoadSingle());
        return;
    }
    engine::Ref<FindTheMatch2GameLogic> self(this);
    PlayThen(character.Get(), 19, [self] {
        if (self) self->EndGameLevel();
    }, 0, "FindTheMatch2GameLogic \"" + Name() + "\"");
}

} // namespace GameContents::FindAMatch
