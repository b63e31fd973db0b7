/*
 * Spreads ten shadow images over the bar's view and keeps a reference to each, so that a picture
 * can ask where its slot is and have the shadow there removed. Fill has to run first: without
 * shadows GetSlotPosition answers with the bar's own position and HideShadow changes nothing. The
 * entrance and exit movements are handed to Entity.
 */
#include "GameContents/kits/tap_kit/Bar.h"

#include "GameContents/kits/tap_kit/MiniGameData.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace GameContents::TapKit {

namespace {
float WidthOf(const std::shared_ptr<engine::Sprite>& sprite) { return sprite ? sprite->GetRect().width : 0.0f; }
} // namespace

Bar::Bar(engine::SceneObject* view) : Entity(view)
{
    if (view) view->SetActive(true);
}

engine::SceneObject* Bar::GetShadow(const std::shared_ptr<engine::Sprite>& sprite)
{
    auto* object = engine::SceneObject::CreateWith<engine::RectTransform>("Shadow");
    auto* image = object->AddComponent<engine::Image>();
    image->SetSprite(sprite);
    image->SetRaycastTarget(false);
    image->SetNativeSize();
    return object;
}

void Bar::Fill(const MiniGameData& data)
{
    auto* view = View();
    if (!view) return;
    float shadows = 0;
    for (int i = 0; i < kSlots; ++i) shadows += WidthOf(data.GetShadow(i));
    const auto* own = view->GetComponent<engine::Image>();
    const float barWidth = own ? WidthOf(own->GetSprite()) : 0.0f;
    // What is left after two 60-pixel margins and the shadows is shared among the nine gaps. A
    // 1100-wide bar with ten 80-wide shadows gives (1100 - 120 - 800) / 9 = 20. Shadows too wide
    // for the bar make the gap negative, and they overlap.
    const float gap = (barWidth - 120 - shadows) / 9;
    float x = 0, lastWidth = 0;
    for (int i = 0; i < kSlots; ++i) {
        const auto sprite = data.GetShadow(i);
        const float w = WidthOf(sprite);
        auto* shadow = GetShadow(sprite);
        shadow->GetTransform()->SetParent(view->GetTransform(), false);
        shadow->SetName("Shadow" + std::to_string(i));
        shadow->GetTransform()->SetLocalScale({1, 1, 1});
        // Positions are centres measured from the bar's middle, so each step is half of both
        // neighbours plus the gap. With the numbers above the first is at -550 + 60 + 40 = -450,
        // the second at -350 and the tenth at 450.
        x = i == 0 ? -barWidth / 2 + 60 + w / 2 : x + (lastWidth + w) / 2 + gap;
        shadow->GetTransform()->SetLocalPosition({x, 0, 0});
        lastWidth = w;
        _slots[size_t(i)] = shadow;
    }
}

engine::Vector3 Bar::GetSlotPosition(int type)
{
    // Count also grows on calls that name a slot, so after three calls of either sort the next -1
    // gets slot 3.
    const int slot = type == -1 ? Count : type;
    ++Count;
    if (auto* shadow = Slot(slot)) return shadow->GetTransform()->Position();
    // Past the tenth slot, or its shadow gone: the bar's own place.
    return Position();
}

void Bar::HideShadow(int type)
{
    int slot = type;
    if (type == -1) {
        slot = -1;
        for (int i = 0; i < kSlots && slot < 0; ++i)
            if (_slots[size_t(i)]) slot = i;
        if (slot < 0) return;
    }
    if (auto* shadow = Slot(slot)) engine::Object::Destroy(shadow);
    // The reference is cleared at once so that the next search for -1 moves on to a later slot.
    // The range check matters because `type` may lie outside the array.
    if (slot >= 0 && slot < kSlots) _slots[size_t(slot)] = nullptr;
}

void Bar::MoveFrom(engine::Vector3 position)
{
    DropFrom(position);
}

void Bar::MoveTo(engine::Vector3 position, std::function<void()> callback) { LeaveTo(position, std::move(callback)); }

void Bar::Destroy()
{
    for (auto& slot : _slots) slot = nullptr;
    Entity::Destroy();
}

} // namespace GameContents::TapKit
