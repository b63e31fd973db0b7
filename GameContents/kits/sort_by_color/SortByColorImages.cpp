/*
 * Tints, fades and lists the images of a whole subtree. Each call gathers them afresh through
 * ImagesOf, so images added or removed between two calls are taken into account.
 */
#include "GameContents/kits/sort_by_color/SortByColorImages.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TargetTweens.h"
#include "engine/ui/Image.h"

namespace GameContents::SortByColor {

namespace {
std::vector<engine::Image*> ImagesOf(engine::Transform* object)
{
    // A null object counts as one without images, so callers may pass the reference of a piece or
    // hole that is gone.
    if (!object) return {};
    return object->GetSceneObject()->GetComponentsInChildren<engine::Image>(true);
}
} // namespace

void SortByColorImages::SetColor(engine::Transform* object, engine::Color color)
{
    for (auto* image : ImagesOf(object)) image->SetColor(color);
}

void SortByColorImages::SetAlpha(engine::Transform* object, float alpha)
{
    for (auto* image : ImagesOf(object)) {
        engine::Color c = image->Color();
        c.a = alpha;
        image->SetColor(c);
    }
}

void SortByColorImages::Collect(engine::Transform* object, std::vector<engine::Ref<engine::Image>>& list)
{
    // `list` is not cleared first: collecting the same object twice lists its images twice.
    for (auto* image : ImagesOf(object)) list.emplace_back(image);
}

void SortByColorImages::Fade(engine::Transform* object, float alpha, float duration)
{
    for (auto* image : ImagesOf(object)) engine::DOFade(image, alpha, duration);
}

} // namespace GameContents::SortByColor
