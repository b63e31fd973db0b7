/*
 * Drives a scene in which items from a shelf are put in pairs into an engine that turns each pair
 * into a result. SetItem fills the left or right slot, and the second item starts the "magic"
 * animation through Engage. Events in that animation then call AddResult, which makes the result
 * and sends both items home, and RemoveResult, which destroys it and frees the engine. If the
 * animation is missing or ends without its events, the same two steps run directly, in the same
 * order. The flag _isActing spans the whole cycle, and _resultAdded keeps one pair from making two
 * results.
 */
#include "GameContents/games/alchemy/OblasterCompany_alchemy_4c45ade5/Entities.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonClip.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/assets/Prefab.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace GameContents::OblasterCompany_alchemy_4c45ade5::Entities {

namespace {
// A missing clip is skipped, so callers can pass on whatever the data gives them.
void Play(const engine::AudioClipPtr& clip)
{
    if (clip) engine::SoundManager::PlaySound(clip);
}
} // namespace

// ---- Shelf ----

void Shelf::MoveFrom(engine::Vector3 position)
{
    auto* view = View();
    if (!view) return;
    view->SetActive(true);
    auto* t = view->GetTransform();
    // The place to end at is read before the shelf is moved away, so call this while the shelf
    // stands at rest in its final place.
    const auto home = t->Position();
    t->SetPosition(position);
    engine::DOMove(t, home, 0.5f).SetEase(engine::Ease::OutCubic);
}

// ---- Item ----

Item::Item(engine::SceneObject* view, int shelfIndex, engine::AudioClipPtr tapSound)
    : TapKit::Item(view, shelfIndex, 0), _tapSound(std::move(tapSound))
{
    if (!view) return;
    view->SetActive(true);
    // Remembered as the item's home: MoveBack and ReDeploy both return here, so the view must
    // already be in place when the item is built.
    _staticPosition = view->GetTransform()->Position();
}

void Item::SetHittable(bool on)
{
    if (auto* view = View())
        if (auto* image = view->GetComponent<engine::Image>()) image->SetRaycastTarget(on);
}

void Item::TapHandler()
{
    if (isBlocked || isComplite) return;
    auto* t = ViewTransform();
    if (!t) return;
    Play(_tapSound);
    // The last sibling is drawn over the others, so the tapped item comes to the front.
    t->SetAsLastSibling();
    // A bounce or sway still running is finished first, so that two sequences do not work on the
    // view at once.
    if (_sequence.IsActive()) _sequence.Kill(true);
    _sequence = engine::Sequence::Create();
    _sequence.Append(engine::DOScale(t, 1.05f, 0.1f).SetEase(engine::Ease::OutBack))
        .Append(engine::DOScale(t, 1.0f, 0.1f).SetEase(engine::Ease::OutBack))
        .SetLink(View());
}

void Item::MoveTo(engine::Vector3 position, float time)
{
    // From here on taps are refused, both by this flag in TapHandler and by the image, until
    // ReDeploy undoes both.
    isComplite = true;
    SetHittable(false);
    _isActing = true;
    auto* t = ViewTransform();
    if (!t) {
        // Without a view there is nothing to move, but the handler still runs, so the step after
        // the move is not lost.
        MoveToHandler(nullptr);
        return;
    }
    engine::DOMove(t, position, time).SetEase(engine::Ease::Linear).OnComplete([this] { MoveToHandler(nullptr); });
}

void Item::SwayOnce(std::function<void()> then)
{
    // The sway does not lift this block itself; MoveBack does, once the item is home again.
    isBlocked = true;
    auto* t = ViewTransform();
    if (_sequence.IsActive()) _sequence.Kill(true);
    if (!t) {
        // With no view the follow-up is called at once, so a chain built on it goes on.
        if (then) then();
        return;
    }
    // Turns to 4 degrees, across to -4 and back to 0 in 0.4 seconds; the middle part gets twice
    // the time because it covers twice the angle.
    _sequence = engine::Sequence::Create();
    _sequence.Append(engine::DORotate(t, {0, 0, 4}, 0.1f).SetEase(engine::Ease::InOutQuad))
        .Append(engine::DORotate(t, {0, 0, -4}, 0.2f).SetEase(engine::Ease::InOutQuad))
        .Append(engine::DORotate(t, {0, 0, 0}, 0.1f).SetEase(engine::Ease::InOutQuad))
        .AppendCallback([then = std::move(then)] {
            if (then) then();
        })
        .SetLink(View());
}

void Item::MoveBack()
{
    auto* t = ViewTransform();
    if (!t) {
        isBlocked = false;
        return;
    }
    engine::DOMove(t, _staticPosition, 0.5f).SetEase(engine::Ease::OutBack).OnComplete([this] { isBlocked = false; });
}

void Item::ReDeploy()
{
    isComplite = false;
    SetHittable(true);
    auto* t = ViewTransform();
    if (!t) return;
    // Running tweens have to stop before the jump home, or an unfinished move would pull the item
    // away again.
    engine::Tweens::KillTarget(t);
    t->SetPosition(_staticPosition);
    t->SetLocalScale({0, 0, 1}); // z stays 1: a flat z would leave the view without an inverse for hit tests
    engine::DOScale(t, engine::Vector3{1, 1, 1}, 0.2f).SetEase(engine::Ease::OutBack);
}

void Item::Withdraw()
{
    // Stops the view's tweens before the base class withdraws it, so that no move goes on
    // meanwhile.
    if (auto* t = ViewTransform()) engine::Tweens::KillTarget(t);
    Entity::Withdraw();
}

void Item::Destroy()
{
    _tapSound = nullptr;
    if (_sequence.IsActive()) _sequence.Kill(true);
    Entity::Destroy();
}

// ---- Engine ----

Engine::Engine(engine::SceneObject* view, std::vector<Item*> items, std::shared_ptr<TapKit::MiniGameData> data)
    : Entity(view), _items(std::move(items)), _data(std::move(data))
{
    if (!view) return;
    view->SetActive(true);
    auto* t = view->GetTransform();
    if (t->ChildCount() < 3) engine::Log::Warning("[Engine] the engine has " + std::to_string(t->ChildCount()) +
                                                  " children, not its two slot markers and its smoke");
    // The children are known by order alone: left marker, right marker, smoke. All three are
    // fetched before any is destroyed, since removing one could shift the others.
    auto* left = t->ChildCount() > 0 ? t->GetChild(0) : nullptr;
    auto* right = t->ChildCount() > 1 ? t->GetChild(1) : nullptr;
    auto* smoke = t->ChildCount() > 2 ? t->GetChild(2) : nullptr;
    const auto at = t->Position();
    // The markers only lend their positions, which are copied before the nodes go; a missing
    // marker falls back to the engine's own position.
    _leftSlot = left ? left->Position() : at;
    _rightSlot = right ? right->Position() : at;
    if (smoke) _smokeAnimation = smoke->GetSceneObject()->GetComponent<engine::SkeletonGraphic>();
    if (auto* graphic = _smokeAnimation.Get()) graphic->GetSceneObject()->SetActive(false);
    if (left) engine::Object::Destroy(left->GetSceneObject());
    if (right) engine::Object::Destroy(right->GetSceneObject());
}

// The animation state holds handlers bound to this object, so they must be gone before its memory
// is.
Engine::~Engine() { Unlisten(); }

void Engine::Unlisten()
{
    auto* graphic = Graphic();
    auto* state = graphic ? graphic->GetAnimationState() : nullptr;
    if (!state) return;
    state->OnEvent().Remove(this, &Engine::MagicHandler);
    state->OnComplete().Remove(this, &Engine::MagicComplete);
}

engine::SkeletonGraphic* Engine::Graphic() const
{
    auto* view = View();
    return view ? view->GetComponent<engine::SkeletonGraphic>() : nullptr;
}

// Numbers the pairs 0 to 7 from a left item 0 or 1 and a right item 2 to 5. Left 1 with right 4
// gives 4 * 1 + (4 - 2) = 6. An empty slot, passed as -1, or a pair on the wrong sides, such as
// left 2 with right 0, gives -1.
int Engine::ResultOf(int left, int right)
{
    if (left < 0 || left > 1 || right < 2 || right > 5) return -1;
    return 4 * left + (right - 2);
}

bool Engine::SetItem(Item* item, const engine::AudioClipPtr& effect)
{
    if (!item) return false;
    // The side depends on where the item is now: with the engine at x 500, an item at 430 goes
    // left and one at 500 or more goes right.
    const bool left = item->Position().x < Position().x;
    // A reference to the chosen member, so the assignment below fills the slot itself.
    Item*& slot = left ? _leftItem : _rightItem;
    // An occupied slot refuses the newcomer and keeps its item; the caller learns this from the
    // false.
    if (slot) return false;
    slot = item;
    if (_leftItem && _rightItem) {
        Engage();
        Play(effect);
    }
    return true;
}

void Engine::Engage()
{
    _isActing = true;
    // Cleared for each pair, or AddResult would return early for every pair after the first.
    _resultAdded = false;
    if (auto* t = ViewTransform()) t->SetAsLastSibling();
    auto* graphic = Graphic();
    auto* state = graphic ? graphic->GetAnimationState() : nullptr;
    if (state && graphic->GetSkeletonData() && graphic->GetSkeletonData()->FindAnimation("magic")) {
        // The state's own events: they stay with the engine's graphic and leave with the engine.
        Unlisten();
        state->OnEvent().Add(this, &Engine::MagicHandler);
        state->OnComplete().Add(this, &Engine::MagicComplete);
        state->SetAnimation(0, "magic", false);
    } else {
        // Without its animation the pair still makes its result, at once.
        engine::Log::Warning("[Engine] the engine has no \"magic\" animation; the result comes and goes at once");
        AddResult();
        RemoveResult();
    }
    Blow();
}

void Engine::Blow()
{
    auto* smoke = _smokeAnimation.Get();
    if (!smoke) return;
    smoke->GetSceneObject()->SetActive(true);
    auto* state = smoke->GetAnimationState();
    auto entry = state && smoke->GetSkeletonData() && smoke->GetSkeletonData()->FindAnimation("animation")
                     ? state->SetAnimation(0, "animation", false)
                     : nullptr;
    // With no animation there would be no completion to hide the smoke, so it is hidden again
    // here.
    if (!entry) {
        smoke->GetSceneObject()->SetActive(false);
        return;
    }
    // The callback keeps a Ref rather than a pointer or this, so it can still run after the smoke
    // or the engine is gone.
    engine::Ref<engine::SkeletonGraphic> held = smoke;
    entry->OnComplete().Add([held](engine::TrackEntry*) {
        if (auto* graphic = held.Get()) graphic->GetSceneObject()->SetActive(false);
    });
}

void Engine::MagicHandler(engine::TrackEntry* entry, const engine::SkeletonEvent& event)
{
    // Track 1 carries the engine's smoke animation; its events must not add or remove a result.
    if (!entry || entry->TrackIndex() != 0) return;
    const auto& name = event.Name();
    if (name == "item_in") AddResult();
    else if (name == "item_out") RemoveResult();
    else if (name == "smoke_out") ShowSmoke();
}

void Engine::MagicComplete(engine::TrackEntry* entry)
{
    if (!entry || entry->TrackIndex() != 0 || !entry->Animation() || entry->Animation()->Name() != "magic") return;
    Unlisten();
    // After a normal run "item_out" has already cleared the flag through RemoveResult, and nothing
    // is left to do.
    if (!_isActing) return;
    // "magic" ended without its events: the pair is not left stuck in the engine.
    engine::Log::Warning("[Engine] \"magic\" ended without \"item_in\" or \"item_out\"; the engine is freed");
    // If "item_in" did come, the result exists and just has to be removed; if not, both steps are
    // made up for here.
    if (!_resultAdded) AddResult();
    RemoveResult();
}

void Engine::AddResult()
{
    if (_resultAdded) return;
    _resultAdded = true;
    const int k = ResultOf(_leftItem ? _leftItem->Index() : -1, _rightItem ? _rightItem->Index() : -1);
    if (k < 0) engine::Log::Warning("[Engine] the two items in the slots make no result");
    if (k >= 0 && _data) {
        Play(_data->GetItemEffect(k));
        Play(_data->GetItemVoice(k));
        auto blueprint = _data->ItemBlueprint(k);
        // The result becomes a sibling of the engine, not its child, so it needs the parent of the
        // engine's view.
        auto* back = View() ? View()->GetTransform()->Parent() : nullptr;
        if (auto* made = blueprint && back ? blueprint->Instantiate(back) : nullptr) {
            auto* t = made->GetTransform();
            t->SetLocalPosition({0, 0, 0});
            t->SetSiblingIndex(1);
            if (auto* graphic = made->GetComponentInChildren<engine::SkeletonGraphic>()) {
                auto* state = graphic->GetAnimationState();
                if (state && graphic->GetSkeletonData() && graphic->GetSkeletonData()->FindAnimation("idle"))
                    state->SetAnimation(0, "idle", true);
            }
            _result = made;
            ++_results;
        }
    }
    // Both items go home even when the pair made no result, and the emptied slots can take the
    // next pair.
    for (Item* item : {_leftItem, _rightItem})
        if (item) item->ReDeploy();
    _leftItem = nullptr;
    _rightItem = nullptr;
}

void Engine::RemoveResult()
{
    // Only the result made here goes: with none, child 1 would be the shelf or the engine.
    if (auto* result = _result.Get()) engine::Object::Destroy(result);
    _result = nullptr;
    // Engage brought the engine to the front; this puts it back to child 1.
    if (auto* t = ViewTransform()) t->SetSiblingIndex(1);
    _isActing = false;
}

void Engine::ShowSmoke()
{
    auto* graphic = Graphic();
    auto* state = graphic ? graphic->GetAnimationState() : nullptr;
    // Track 1 lets the smoke play alongside "magic", which stays on track 0.
    if (state && graphic->GetSkeletonData() && graphic->GetSkeletonData()->FindAnimation("smoke_out"))
        state->SetAnimation(1, "smoke_out", false);
}

void Engine::Destroy()
{
    // Unlisten reaches the animation state through the view, so it comes before the base class
    // destroys the entity.
    Unlisten();
    _leftItem = nullptr;
    _rightItem = nullptr;
    _smokeAnimation = nullptr;
    // The list holds plain pointers, so clearing it forgets the items without deleting them.
    _items.clear();
    _data.reset();
    Entity::Destroy();
}

} // namespace GameContents::OblasterCompany_alchemy_4c45ade5::Entities
