#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/tween/Ease.h"

#include <memory>
#include <vector>

namespace engine {
class Button;
class SceneObject;
class Sprite;
class Texture2D;
class Transform;
} // namespace engine

namespace PelloMiUtils::VxToolkitUtilities::AppUtils::Kern {

// A row of pictures shown one at a time, stepped left and right with an endless wrap. Two extra
// pages (a copy of the last picture before the first, of the first after the last) let a step
// past either end slide on and then jump to its twin.
class SwipeableGallery : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> _container;
    engine::Ref<engine::SceneObject> _navigation;
    bool _hasNavigation = true;
    bool _isScalable = false;
    engine::Ease _transitionEase = engine::Ease::OutSine;
    float _transitionTime = 0.3f;
    float _padding = 40;
    std::vector<std::shared_ptr<engine::Sprite>> _images;

    void SetContent(const std::vector<std::shared_ptr<engine::Texture2D>>& content);
    void ResetSize();
    void Move(int direction);

    int CurrentImageIndex() const { return _currentImageIndex; }
    bool IsMoving() const { return _isMoving; }
    float StepWidth() const { return _stepWidth; }
    // The page objects, template first.
    std::vector<engine::SceneObject*> Pages() const;

    const char* TypeName() const override { return "SwipeableGallery"; }
    template <class V>
    void Fields(V& v)
    {
        v("_container", _container)("_navigation", _navigation)("_hasNavigation", _hasNavigation)(
            "_isScalable", _isScalable)("_transitionEase", _transitionEase)("_transitionTime", _transitionTime)(
            "_padding", _padding)("_images", _images);
    }

protected:
    void Awake() override;

private:
    void Build();
    void AfterStep();
    void JumpTo(int page);
    float PageX(int page) const;
    void SetArrowsInteractable(bool interactable);
    engine::Button* Arrow(int index) const;

    engine::Vector2 _size;
    float _stepWidth = 0;
    int _currentImageIndex = 0;
    bool _isMoving = false;
};

} // namespace PelloMiUtils::VxToolkitUtilities::AppUtils::Kern
