/*
 * Cross-fades by laying a temporary child image over the target and driving both alphas from one
 * tween. On completion the target takes the new sprite and the overlay's alpha, then the overlay
 * is destroyed. A kill also destroys the overlay, but by itself leaves the target with its old
 * sprite and the alpha it had reached.
 */
#include "shell/learningpath/ImageDOCrossfade.h"

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Velmora {

std::string ImageDOCrossfade::GetTempChildName(const engine::Image* target)
{
    // The instance ID ties the name to one image, so a later call can find that image's overlay;
    // null gives the ID 0.
    return "TempCloneChild_" + std::to_string(target ? target->GetInstanceID() : 0);
}

float ImageDOCrossfade::GetAlpha(const engine::Image* image) { return image ? image->Color().a : 0.0f; }

void ImageDOCrossfade::SetAlpha(engine::Image* image, float alpha)
{
    if (!image) return;
    engine::Color c = image->Color();
    c.a = alpha;
    image->SetColor(c);
}

engine::Image* ImageDOCrossfade::CreateTempChildImage(engine::Image* image)
{
    const std::string name = GetTempChildName(image);
    engine::Transform* parent = image->GetTransform();
    // An overlay already present is reused, so a second one isn't stacked on the same image.
    for (int i = 0; i < parent->ChildCount(); ++i) {
        engine::Transform* child = parent->GetChild(i);
        if (child->GetSceneObject()->Name() == name)
            if (auto* found = child->GetSceneObject()->GetComponent<engine::Image>()) return found;
    }
    auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>(name);
    auto* rect = static_cast<engine::RectTransform*>(obj->GetTransform());
    rect->SetParent(parent, true);
    rect->SetLocalScale({1, 1, 1});
    // Anchors at the parent's corners with no extra size or offset make the overlay cover the
    // image and follow its size.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    auto* overlay = obj->AddComponent<engine::Image>();
    overlay->SetPreserveAspect(image->PreserveAspect());
    return overlay;
}

void ImageDOCrossfade::RemoveTempChildImage(engine::Image* childImage)
{
    // Completion and kill both lead here, so the overlay may already be gone.
    if (childImage && childImage->IsAlive()) engine::Object::Destroy(childImage->GetSceneObject());
}

engine::Tween ImageDOCrossfade::DOCrossfadeImage(engine::Image* image, std::shared_ptr<engine::Sprite> to, float duration,
                                                 std::function<void()> OnComplete)
{
    // A null image gives an empty tween, and `OnComplete` is not called.
    if (!image) return {};
    // The callbacks hold references and not raw pointers, because either image may be destroyed
    // while the tween runs.
    engine::Ref<engine::Image> source(image);
    engine::Ref<engine::Image> childImage(CreateTempChildImage(image));
    // Made invisible before it gets the sprite, so that the new picture doesn't show at full
    // strength at the start.
    SetAlpha(childImage.Get(), 0);
    childImage->SetSprite(to);
    // The alphas add up to 1: at 0.25 the image has 0.75 and the overlay 0.25.
    auto tween = engine::Tweens::Float(0, 1, duration, [source, childImage](float x) {
        SetAlpha(source.Get(), 1 - x);
        SetAlpha(childImage.Get(), x);
    });
    tween.SetEase(engine::Tweens::DefaultEase())
        .OnComplete([source, childImage, to, OnComplete] {
            if (auto* img = source.Get()) {
                img->SetSprite(to);
                // Must come before the overlay is removed: its alpha is the final one, and
                // GetAlpha gives 0 for a missing image, which would hide the target.
                SetAlpha(img, GetAlpha(childImage.Get()));
            }
            RemoveTempChildImage(childImage.Get());
            // Runs last, when the target already has its new sprite and the overlay's removal has
            // been requested.
            if (OnComplete) OnComplete();
        })
        .OnKill([childImage] { RemoveTempChildImage(childImage.Get()); })
        .SetTarget(image);
    return tween;
}

} // namespace Velmora
