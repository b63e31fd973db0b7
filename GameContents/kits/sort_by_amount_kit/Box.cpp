/*
 * Gives a box its look and number and animates its entrance. Boxes of one row are meant to look
 * alike, so Init copies size and sprite from the neighbour before, and the look of the first box
 * passes down the row. BoxForm decides which children hold the picture and the number.
 */
#include "GameContents/kits/sort_by_amount_kit/Box.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace GameContents::SortByAmountKit {

namespace {
engine::RectTransform* RectOf(engine::SceneObject* object)
{
    return object ? dynamic_cast<engine::RectTransform*>(object->GetTransform()) : nullptr;
}
// Child `index` of `object`; a negative index counts from the last child.
engine::SceneObject* ChildOf(engine::SceneObject* object, int index)
{
    if (!object) return nullptr;
    const int count = object->GetTransform()->ChildCount();
    // With three children, -1 becomes 2 and -2 becomes 1, while -4 becomes -1 and gives null
    // below.
    if (index < 0) index += count;
    if (index < 0 || index >= count) return nullptr;
    return object->GetTransform()->GetChild(index)->GetSceneObject();
}
} // namespace

Box::Box(engine::SceneObject* view, int type, BoxForm form) : RisingEntity(view, Item::kMotion), _type(type), _form(form) {}

// Each part is copied only where both boxes have it, so a missing child, rect or image leaves that
// part as the scene made it.
void Box::Init(engine::SceneObject* previous)
{
    auto* own = View();
    if (auto* rect = RectOf(own); rect && RectOf(previous)) rect->SetSizeDelta(RectOf(previous)->SizeDelta());
    if (_form.takesOwnPicture && own && previous) {
        auto* image = own->GetComponent<engine::Image>();
        auto* model = previous->GetComponent<engine::Image>();
        if (image && model) image->SetSprite(model->GetSprite());
    }
    auto* picture = ChildOf(own, _form.pictureChild);
    auto* model = ChildOf(previous, _form.pictureChild);
    if (!picture || !model) return;
    if (auto* rect = RectOf(picture); rect && RectOf(model)) rect->SetSizeDelta(RectOf(model)->SizeDelta());
    auto* image = picture->GetComponent<engine::Image>();
    auto* modelImage = model->GetComponent<engine::Image>();
    if (image && modelImage) image->SetSprite(modelImage->GetSprite());
}

void Box::AddNumber(std::shared_ptr<engine::Sprite> picture)
{
    auto* number = ChildOf(View(), _form.numberChild);
    if (!number) return;
    // The rect takes the picture's own size, so numbers of different widths are not stretched. A
    // null picture leaves the size alone but still clears the sprite below.
    if (auto* rect = RectOf(number); rect && picture)
        rect->SetSizeDelta({picture->GetRect().width, picture->GetRect().height});
    if (auto* image = number->GetComponent<engine::Image>()) image->SetSprite(std::move(picture));
}

void Box::SetTypeNumber(int type, std::shared_ptr<engine::Sprite> picture)
{
    // Type and picture change together, so the number shown agrees with the type that items are
    // matched against.
    _type = type;
    AddNumber(std::move(picture));
}

void Box::SetPosition(engine::Vector3 position)
{
    if (auto* t = ViewTransform()) t->SetPosition(position);
}

void Box::MoveFrom(engine::Vector3 position)
{
    if (!ShowActing()) return;
    auto* t = ViewTransform();
    // The scale must be zero before the tween starts, as the tween grows from the current value.
    // Growth and rise both last 0.4 s and end together.
    t->SetLocalScale({0, 0, 0});
    const float s = _form.shownScale;
    engine::DOScale(t, engine::Vector3(s, s, 1), 0.4f).SetEase(engine::Ease::OutCubic);
    RiseFrom(t, position, 0.4f);
}

} // namespace GameContents::SortByAmountKit
