#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace GameContents::Quests {

// Where the scene leaves them out, an item's drag parts come from its own object and its canvas.
template <class Item>
void FindDragParts(Item& item)
{
    auto* obj = item.GetSceneObject();
    if (!item.canvas) item.canvas = obj->template GetComponentInParent<engine::Canvas>();
    if (!item.rectTransform) item.rectTransform = dynamic_cast<engine::RectTransform*>(item.GetTransform());
    if (!item.canvasGroup) item.canvasGroup = obj->template GetComponent<engine::CanvasGroup>();
}

// An item carried from its resting layer (`papa`) over the drag layer (`mama`) to its home, which
// `num` names (or the item's own colour); a wrong home shakes it and it glides back to `startPos`.
// The colour holes' items are dragged where they lie and have no wrong-home sound.
template <class Base>
class CarriedItem : public Base {
public:
    static constexpr float kShake = 0.1f;
    static constexpr float kBack = 0.5f;

    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClipPtr tap, nope;
    engine::Ref<engine::Transform> papa, mama;
    int num = 0;
    bool isHome = false;
    engine::Vector3 startPos{};
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::Canvas> canvas;
};

} // namespace GameContents::Quests
