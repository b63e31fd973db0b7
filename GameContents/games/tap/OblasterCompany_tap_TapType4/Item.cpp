/*
 * Implements three kinds of picture: a plain sprite, a sprite with a second view for a character,
 * and a skeleton. A picture is deployed first and then moved; its travel and its swaying are both
 * tweens on the view's transform, which Withdraw kills together. Arrival, the end of a blow and a
 * tap are only reported, through OnMoveComplete, OnBlowComplete and onTap. The owner decides what
 * becomes of the picture and may destroy it inside the listener.
 */
#include "GameContents/games/tap/OblasterCompany_tap_TapType4/Item.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace GameContents::OblasterCompany_tap_TapType4 {

namespace {
void ShowSprite(engine::SceneObject* view, const std::shared_ptr<engine::Sprite>& sprite)
{
    if (auto* image = view ? view->GetComponent<engine::Image>() : nullptr) {
        image->SetSprite(sprite);
        image->SetNativeSize();
    }
}
// The size is that of the sprite, not of the view, so it is 0 until SetView has supplied one;
// start positions are computed from it.
float SpriteSide(const engine::SceneObject* view, bool width)
{
    const auto* image = view ? view->GetComponent<engine::Image>() : nullptr;
    const auto& sprite = image ? image->GetSprite() : nullptr;
    if (!sprite) return 0;
    return width ? sprite->GetRect().width : sprite->GetRect().height;
}
} // namespace

void Item::Init(int type, int baseType)
{
    _type = type;
    _baseType = baseType;
    if (auto* view = View()) view->SetName("Item_" + std::to_string(type));
}

void Item::SetView(const std::shared_ptr<engine::Sprite>& sprite, const std::shared_ptr<engine::Sprite>& /*second*/)
{
    ShowSprite(View(), sprite);
}

float Item::Width() const { return SpriteSide(View(), true); }
float Item::Height() const { return SpriteSide(View(), false); }

void Item::Place(engine::Vector3 position, engine::Transform* parent)
{
    auto* t = ViewTransform();
    if (!t) return;
    t->SetParent(parent, true);
    t->SetAsLastSibling();
    // Set after the reparenting, so that no scale left from the former parent alters the picture's
    // size.
    t->SetLocalScale({1, 1, 1});
    Entity::Deploy(position.x, position.y);
}

void Item::Deploy(engine::Vector3 position, engine::Transform* parent)
{
    auto* t = ViewTransform();
    if (!t) return;
    Place(position, parent);
    t->SetRotation(engine::Quaternion::Euler(0, 0, 3));
    // Sway flips the direction before using it, so the tilt begins at 3 degrees and the first
    // swing goes to -3.
    _direction = 1;
    Sway();
}

void Item::Sway()
{
    auto* view = View();
    if (!view || !view->ActiveSelf()) return;
    _direction = -_direction;
    // Each swing starts the next on completion until the view is inactive; the random length keeps
    // pictures from swaying in step.
    engine::DORotate(view->GetTransform(), {0, 0, 3 * _direction}, engine::Random::Range(1.3f, 1.6f))
        .SetEase(engine::Ease::InOutQuad)
        .OnComplete([this] { Sway(); });
}

void Item::MoveTo(engine::Vector3 position, float time)
{
    _isActing = true;
    auto* t = ViewTransform();
    if (!t) return;
    engine::DOMove(t, position, time).SetEase(engine::Ease::Linear).OnComplete([this] { MoveToHandler(nullptr); });
}

void Item::MoveToHandler(std::function<void()> /*callback*/)
{
    // Cleared before the event, because a listener may destroy the item, and no member may be
    // touched after that.
    _isActing = false;
    OnMoveComplete.Raise(this);
}

void Item::Withdraw()
{
    // A travel tween left running could still report an arrival for a picture already taken off
    // the screen.
    if (auto* t = ViewTransform()) engine::Tweens::KillTarget(t);
    Entity::Withdraw();
}

void Item::Tap()
{
    if (onTap) onTap(this);
}

// Init must run first, since the second view's name uses _type. Without a second view only the
// sprite is shown.
void CharItem::SetView(const std::shared_ptr<engine::Sprite>& sprite, const std::shared_ptr<engine::Sprite>& second)
{
    Item::SetView(sprite, second);
    auto* view2 = _view2.Get();
    if (!view2) return;
    view2->SetName("Char_" + std::to_string(_type));
    ShowSprite(view2, second);
    if (sprite && sprite->GetRect().height > 500) view2->GetTransform()->SetLocalPosition({0, 100, 0});
}

void CharItem::Destroy()
{
    if (auto* view2 = _view2.Get()) engine::Object::Destroy(view2);
    _view2 = nullptr;
    Item::Destroy();
}

namespace {
// A skeleton view is measured by its first child, or by its own rect when it has none. A transform
// without a rect gives null, which the callers turn into 0.
engine::RectTransform* SizeSource(engine::SceneObject* view)
{
    if (!view) return nullptr;
    auto* t = view->GetTransform();
    return dynamic_cast<engine::RectTransform*>(t->ChildCount() > 0 ? t->GetChild(0) : t);
}
} // namespace

float RigboneItem::Width() const
{
    auto* rect = SizeSource(View());
    return rect ? rect->GetRect().width : 0.0f;
}

float RigboneItem::Height() const
{
    auto* rect = SizeSource(View());
    return rect ? rect->GetRect().height : 0.0f;
}

engine::SkeletonGraphic* RigboneItem::Graphic() const
{
    auto* view = View();
    return view ? view->GetComponentInChildren<engine::SkeletonGraphic>(true) : nullptr;
}

// No tilt or sway starts here: MoveTo sets the rotation, which can depend on the target.
void RigboneItem::Deploy(engine::Vector3 position, engine::Transform* parent) { Place(position, parent); }

void RigboneItem::MoveTo(engine::Vector3 position, float time)
{
    auto* t = ViewTransform();
    if (!t) return;
    if (t->ChildCount() > 0) {
        // Up along the path, then a quarter turn back: the picture faces where it goes.
        const auto from = t->Position();
        // Straight up gives atan2 90, angle 0 and a rotation of -90; to the right gives 0, -90 and
        // -180.
        const float angle = std::atan2(position.y - from.y, position.x - from.x) * 180.0f / 3.14159265f - 90.0f;
        t->SetRotation(engine::Quaternion::Euler(0, 0, angle - 90.0f));
    } else {
        t->SetRotation(engine::Quaternion::Euler(0, 0, 3));
        _direction = 1;
        Sway();
        auto* graphic = Graphic();
        if (graphic && graphic->GetAnimationState() && graphic->GetSkeletonData() && graphic->GetSkeletonData()->FindAnimation("up"))
            graphic->GetAnimationState()->SetAnimation(0, "up", true);
    }
    Item::MoveTo(position, time);
}

void RigboneItem::Blow()
{
    auto* graphic = Graphic();
    const int blow = ++_blows;
    if (!graphic || !graphic->GetAnimationState() || !graphic->GetSkeletonData() || !graphic->GetSkeletonData()->FindAnimation("tap")) {
        engine::Log::Warning("[RigboneItem] " + (View() ? View()->Name() : std::string("?")) + " has no \"tap\"; it bursts at once");
        Hide();
        return;
    }
    auto entry = graphic->GetAnimationState()->SetAnimation(0, "tap", false);
    graphic->ApplyState();
    // A second blow replaces the first: the entries capture 1 and 2, so the first one's completion
    // finds _blows at 2 and does nothing.
    entry->OnComplete().Add([this, blow](engine::TrackEntry*) {
        if (blow == _blows) Hide();
    });
}

void RigboneItem::Hide()
{
    // Makes the completion of an earlier blow stale, so it cannot call Hide again.
    ++_blows;
    if (auto* graphic = Graphic(); graphic && graphic->GetAnimationState()) {
        graphic->GetAnimationState()->ClearTracks();
        graphic->GetAnimationState()->SetEmptyAnimations(0);
    }
    OnBlowComplete.Raise(this);
}

} // namespace GameContents::OblasterCompany_tap_TapType4
