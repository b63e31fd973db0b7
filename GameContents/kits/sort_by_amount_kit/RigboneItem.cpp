/*
 * Runs an item drawn by a skeleton instead of a picture. Init dresses it with its number and flag
 * and takes it back from the last box, Appear drops it home, and MoveTo parents it to the box,
 * flies it in and plays its clips. It does not go through PutIn or MoveToHandler, so it is not
 * withdrawn in the box; the layer saved in _parent is what brings it back at the next Init.
 */
#include "GameContents/kits/sort_by_amount_kit/RigboneItem.h"

#include "GameContents/kits/sort_by_amount_kit/Box.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace GameContents::SortByAmountKit {

RigboneItem::RigboneItem(engine::SceneObject* view, int type, engine::AudioClipPtr tapSound, ItemForm form)
    : Item(view, type, std::move(tapSound), form)
{
}

void RigboneItem::Init(const MiniGameData& /*data*/, int type, int index)
{
    SetType(type);
    auto* view = View();
    if (!view) return;
    _animation = view->GetComponent<engine::SkeletonGraphic>();
    if (auto* graphic = _animation.Get()) {
        // A skeleton whose object has not woken yet is built here.
        graphic->Initialize();
        graphic->SetRaycastTarget(true);
        // Clears track 0, where the last put-in left "idle" looping.
        if (auto* state = graphic->GetAnimationState()) state->SetEmptyAnimation(0, 0);
        if (auto* skeleton = graphic->GetSkeleton()) {
            // Labels count from 1: type 0 at index 2 wears "1" and "flag_3".
            skeleton->SetAttachment("num", std::to_string(type + 1));
            skeleton->SetAttachment("flag", "flag_" + std::to_string(index + 1));
        }
    } else {
        engine::Log::Warning("[RigboneItem] " + view->Name() + " has no skeleton; it shows no number");
    }
    // Back from the box it stood in.
    if (auto* layer = _parent.Get()) view->GetTransform()->SetParent(layer, true);
}

void RigboneItem::Appear()
{
    const engine::Vector3 home = StaticPosition();
    const float ratio = TapKit::MiniGameData::RATIO();
    Deploy(home.x, home.y + 500 * ratio);
    _isActing = true;
    // Blocked outlasts the drop: it is not cleared here, so picking waits for Activate.
    _isBlocked = true;
    auto* t = ViewTransform();
    if (!t) return;
    engine::DOMove(t, home, 0.4f).SetEase(engine::Ease::OutBack).OnComplete([this] { StopAct(); });
}

void RigboneItem::Play(const std::string& name, bool loop, std::function<void()> then)
{
    auto* graphic = _animation.Get();
    const engine::SkeletonClip* clip =
        graphic && graphic->GetSkeletonData() ? graphic->GetSkeletonData()->FindAnimation(name) : nullptr;
    if (!clip || !graphic->GetAnimationState()) {
        engine::Log::Warning("[RigboneItem] " + Name() + " has no animation \"" + name + "\"");
        // Going on at once lets the chain in MoveTo reach OnMoveComplete even when a clip is
        // missing.
        if (then) then();
        return;
    }
    auto entry = graphic->GetAnimationState()->SetAnimation(0, clip, loop);
    if (!then) return;
    // A looping clip can complete many times; the flag lets `then` run once.
    auto done = std::make_shared<bool>(false);
    // Held weakly, so the callback does not keep the flag alive; a destroyed item shows as expired
    // or false.
    std::weak_ptr<bool> alive = _alive;
    entry->OnComplete().Add([done, alive, then = std::move(then)](engine::TrackEntry*) {
        auto live = alive.lock();
        if (*done || !live || !*live) return;
        *done = true;
        then();
    });
}

void RigboneItem::MoveTo(Box& box, float /*time*/, bool /*isToys*/, engine::Vector2 offset)
{
    auto* t = ViewTransform();
    auto* boxView = box.View();
    if (!t || !boxView) return;
    if (auto* graphic = _animation.Get()) graphic->SetRaycastTarget(false);
    _isActing = true;
    _parent = t->Parent();
    t->SetParent(boxView->GetTransform(), true);
    const float ratio = TapKit::MiniGameData::RATIO();
    const engine::Vector3 at = box.Position();
    // The offset is taken away: a box at (400, 700), an offset of (20, 50) and a ratio of 1 give
    // (380, 650).
    engine::DOMove(t, {at.x - offset.x * ratio, at.y - offset.y * ratio, 0}, 0.3f)
        .SetEase(engine::Ease::OutCubic)
        .OnComplete([this] {
            Play("fun", false, [this] {
                // Acting ends and "idle" starts before the event, so listeners find the item
                // settled.
                _isActing = false;
                Play("idle", true, nullptr);
                OnMoveComplete.Raise(this);
            });
        });
}

void RigboneItem::Destroy()
{
    _animation = nullptr;
    Item::Destroy();
}

} // namespace GameContents::SortByAmountKit
