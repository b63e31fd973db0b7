/*
 * Moves and animates the number columns and the character with its pedestal. A slot entity
 * remembers the position it was deployed to, and the controller sends it back there after shuffles
 * and drags. The character rides on the pedestal as its child until the first jump, then moves on
 * its own. Deploy has to come before MoveFrom, because the rise ends where the entity already
 * stands.
 */
#include "GameContents/games/sort_by_amount/OblasterCompany_sort_by_amount_051b3cd4/Entities.h"

#include "GameContents/kits/tap_kit/MiniGameData.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace GameContents::OblasterCompany::SortByAmountType4::Entities {

namespace {
float Ratio() { return TapKit::MiniGameData::RATIO(); }
} // namespace

void SlotEntity::Deploy(engine::Vector3 position, engine::Transform* /*parent*/)
{
    Entity::Deploy(position.x, position.y);
    _deployPosition = position;
}

void SlotEntity::MoveFrom(engine::Vector3 position)
{
    if (!ShowActing()) return;
    RiseFrom(ViewTransform(), position, 0.6f);
}

void SlotEntity::MoveTo(engine::Vector3 position, float time)
{
    _isActing = true;
    auto* t = ViewTransform();
    if (!t) {
        // With no transform there is nothing to tween, so the end-of-move handler runs at once
        // instead of being left waiting.
        MoveToHandler(nullptr);
        return;
    }
    // Tweens still running on this transform are killed first, so that two moves never pull it
    // towards different targets.
    engine::Tweens::KillTarget(t);
    engine::DOMove(t, position, time).SetEase(engine::Ease::Linear).OnComplete([this] { MoveToHandler(nullptr); });
}

void Column::Init(std::shared_ptr<engine::Sprite> picture)
{
    auto* view = View();
    if (!view) return;
    // Read before the picture is moved into the image below. Without a picture the column gets
    // height 0.
    const float height = picture ? picture->GetRect().height : 0.0f;
    if (auto* image = view->GetComponent<engine::Image>()) {
        image->SetSprite(std::move(picture));
        image->SetRaycastTarget(true);
    }
    if (auto* rect = dynamic_cast<engine::RectTransform*>(view->GetTransform())) rect->SetSizeDelta({kWidth, height});
}

void Column::MoveX(float x, float time)
{
    MoveTo({x == 0.0f ? _deployPosition.x : x, _deployPosition.y, 0}, time);
}

Character::Character(engine::SceneObject* view, engine::SceneObject* prop) : SlotEntity(view), _prop(prop)
{
    if (prop) prop->SetActive(false);
}

engine::SkeletonGraphic* Character::Graphic() const
{
    auto* view = View();
    return view ? view->GetComponent<engine::SkeletonGraphic>() : nullptr;
}

void Character::Play(const char* animation, bool loop)
{
    auto* graphic = Graphic();
    if (graphic && graphic->GetAnimationState()) graphic->GetAnimationState()->SetAnimation(0, animation, loop);
}

void Character::ShowUp()
{
    auto* view = View();
    auto* prop = Prop();
    if (!view || !prop) return;
    if (auto* graphic = Graphic()) graphic->SetRaycastTarget(false);
    view->SetActive(true);
    prop->SetActive(true);
    Play("idle", true);
    auto* t = view->GetTransform();
    const engine::Vector3 at = prop->GetTransform()->Position();
    // The character stands 64 scaled units above the pedestal's origin: with a ratio of 1 and a
    // pedestal at y 76 it is placed at y 140. This must precede the parenting, which then keeps
    // the offset during the rise.
    t->SetPosition({at.x, at.y + 64 * Ratio(), 0});
    t->SetParent(prop->GetTransform(), true);
    // Calls the override below, so it is the pedestal that rises, from the character's height
    // below y 0, and the character is carried along.
    MoveFrom({t->Position().x, -(Height() * Ratio()), 0});
}

void Character::MoveFrom(engine::Vector3 position)
{
    auto* prop = Prop();
    if (!prop || !ShowActing()) return;
    RiseFrom(prop->GetTransform(), position, 0.6f);
}

void Character::Jump(float x, float y, float z)
{
    auto* view = View();
    auto* prop = Prop();
    if (!view) return;
    Play("jump", false);
    auto* t = view->GetTransform();
    // Leaves the pedestal for the pedestal's own parent, so that from here on the character's
    // movement is independent of it.
    if (prop) t->SetParent(prop->GetTransform()->Parent(), true);
    engine::DOJump(t, {x, y, z}, 3, 1, 0.9f).SetEase(engine::Ease::InOutQuad);
}

void Character::Enjoy() { Play("fun", true); }

void Character::Withdraw()
{
    Entity::Withdraw();
    if (auto* prop = Prop()) prop->SetActive(false);
}

void Character::Destroy()
{
    if (auto* prop = Prop()) {
        // Any tween on the pedestal has to end before its transform is destroyed.
        engine::Tweens::KillTarget(prop->GetTransform());
        // The character may still stand on the pedestal: it goes first.
        if (auto* view = View(); view && view->GetTransform()->Parent() == prop->GetTransform())
            view->GetTransform()->SetParent(prop->GetTransform()->Parent(), true);
        engine::Object::Destroy(prop);
    }
    _prop = nullptr;
    Entity::Destroy();
}

} // namespace GameContents::OblasterCompany::SortByAmountType4::Entities
