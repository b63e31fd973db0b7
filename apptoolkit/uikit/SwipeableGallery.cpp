/*
 * Shows a row of pictures one page at a time and wraps round at both ends. Build places a copy of
 * the last picture before the first and a copy of the first after the last, cloning the
 * container's first child for each further page. Move slides the container by one page, and
 * AfterStep jumps from an edge copy to the real page it duplicates. Page numbers are both child
 * indices of the container and indices into the padded _images, so the two must stay in step.
 */
#include "apptoolkit/uikit/SwipeableGallery.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace PelloMiUtils::VxToolkitUtilities::AppUtils::Kern {

using engine::Vector3;

void SwipeableGallery::Awake()
{
    // Kept so that ResetSize can restore it later.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(GetTransform())) _size = rect->SizeDelta();
    Build();
}

// The two edge copies are included, so three pictures give five pages; objects already being
// destroyed are left out.
std::vector<engine::SceneObject*> SwipeableGallery::Pages() const
{
    std::vector<engine::SceneObject*> pages;
    if (!_container) return pages;
    for (engine::Transform* child : _container->Children())
        if (!child->GetSceneObject()->IsDestroying()) pages.push_back(child->GetSceneObject());
    return pages;
}

void SwipeableGallery::SetContent(const std::vector<std::shared_ptr<engine::Texture2D>>& content)
{
    // Removal has to be immediate: Build appends its clones behind the remaining children, and a
    // leftover page would shift the indices. The template survives because Build clones it.
    if (_container) {
        // Every page but the template goes, from the last down to the second.
        for (int i = _container->ChildCount() - 1; i >= 1; --i)
            engine::Object::DestroyImmediate(_container->GetChild(i)->GetSceneObject());
    }
    _images.clear();
    for (const auto& texture : content) {
        // Empty entries are skipped, so they take up no page.
        if (!texture) continue;
        _images.push_back(engine::Sprite::Create(texture, engine::Rect(0, 0, float(texture->Width()), float(texture->Height())),
                                                 {0, 0}, 100.0f));
    }
    Build();
}

// Turns pictures A, B, C into pages C, A, B, C, A. The padded list replaces _images, so this
// expects an unpadded list and a container holding just the template; a second run on the same
// list would pad it again.
void SwipeableGallery::Build()
{
    if (_images.empty() || !_container || _container->ChildCount() == 0) return;
    const size_t n = _images.size();
    std::vector<std::shared_ptr<engine::Sprite>> pages;
    pages.reserve(n + 2);
    pages.push_back(_images.back());
    pages.insert(pages.end(), _images.begin(), _images.end());
    pages.push_back(_images.front());
    _images = pages;

    engine::SceneObject* page = _container->GetChild(0)->GetSceneObject();
    const Vector3 origin = page->GetTransform()->LocalPosition();
    for (size_t i = 0; i < _images.size(); ++i) {
        if (i == 0) {
            if (auto* image = page->GetComponent<engine::Image>()) image->SetSprite(_images[0]);
            // One step serves all pages and comes from the first padded sprite. A width of 800
            // with a padding of 20 puts the pages 820 apart.
            _stepWidth = (_images[0] ? _images[0]->GetRect().width : 0.0f) + _padding;
            if (_isScalable) {
                auto* rect = dynamic_cast<engine::RectTransform*>(GetTransform());
                const float width = rect ? rect->Size().x : 0.0f;
                // Replaces the sprite-based step, padding included. A width of 1080 on a screen
                // 2160 high gives 1080 / 2160 * 1080 = 540.
                _stepWidth = width / float(engine::Screen::Height()) * 1080.0f;
            }
            continue;
        }
        engine::SceneObject* clone = engine::Instantiate(page, _container.Get());
        if (!clone) continue;
        if (auto* image = clone->GetComponent<engine::Image>()) image->SetSprite(_images[i]);
        clone->GetTransform()->SetLocalPosition(origin + Vector3{_stepWidth * float(i), 0, 0});
    }
    _currentImageIndex = 1;
    // Page 0 is the copy of the last picture, so the first real one is page 1.
    JumpTo(1);
    // Tests the count taken before padding, since _images now holds three entries even for a
    // single picture.
    if (n == 1) _hasNavigation = false;
    if (_navigation) _navigation->SetActive(_hasNavigation);
}

float SwipeableGallery::PageX(int page) const
{
    if (!_container || page < 0 || page >= _container->ChildCount()) return 0;
    return _container->GetChild(page)->LocalPosition().x;
}

void SwipeableGallery::JumpTo(int page)
{
    if (!_container) return;
    Vector3 position = _container->LocalPosition();
    // The container moves opposite to the page: a page at x 820 is shown by placing the container
    // at -820. The other axes keep their values.
    position.x = -PageX(page);
    _container->SetLocalPosition(position);
}

// Follows navigation, then the side at this index, then that side's first child, and returns null
// where a level is missing.
engine::Button* SwipeableGallery::Arrow(int index) const
{
    if (!_navigation) return nullptr;
    engine::Transform* holder = _navigation->GetTransform();
    if (holder->ChildCount() <= index) return nullptr;
    engine::Transform* side = holder->GetChild(index);
    if (side->ChildCount() == 0) return nullptr;
    return side->GetChild(0)->GetComponent<engine::Button>();
}

void SwipeableGallery::SetArrowsInteractable(bool interactable)
{
    for (int i = 0; i < 2; ++i)
        if (auto* arrow = Arrow(i)) arrow->SetInteractable(interactable);
}

// Requests arriving during a slide are dropped. The target is checked against both the list and
// the children, as a failed clone leaves fewer children than images.
void SwipeableGallery::Move(int direction)
{
    if (_isMoving || !_container) return;
    SetArrowsInteractable(false);
    _isMoving = true;
    const int target = _currentImageIndex + direction;
    if (target < 0 || target >= int(_images.size()) || target >= _container->ChildCount()) {
        // Nowhere to go: drop the step and stay usable.
        _isMoving = false;
        if (_hasNavigation) SetArrowsInteractable(true);
        return;
    }
    // Set before the slide starts, because AfterStep reads it to learn which page was reached.
    _currentImageIndex = target;
    // The callback holds a Ref and tests it, so a slide that finishes after the gallery is gone
    // does nothing.
    engine::Ref<SwipeableGallery> self(this);
    engine::DOLocalMoveX(_container.Get(), -PageX(target), _transitionTime)
        .SetEase(_transitionEase)
        .OnComplete([self] {
            if (self) self->AfterStep();
        });
}

// With three pictures, landing on page 0 moves to page 3 and landing on page 4 moves to page 1.
// The copy shows the same sprite, so the jump is not noticeable, and it happens before _isMoving
// is cleared so the next step starts from a real page.
void SwipeableGallery::AfterStep()
{
    const int n = int(_images.size()) - 2;
    if (_currentImageIndex == 0) {
        _currentImageIndex = n;
        JumpTo(n);
    } else if (_currentImageIndex == n + 1) {
        _currentImageIndex = 1;
        JumpTo(1);
    }
    _isMoving = false;
    if (_hasNavigation) SetArrowsInteractable(true);
}

void SwipeableGallery::ResetSize()
{
    if (auto* rect = dynamic_cast<engine::RectTransform*>(GetTransform())) rect->SetSizeDelta(_size);
    // Flipped twice, each time from the current state, so the object goes through a full off and
    // on change and ends as active or inactive as it began.
    GetSceneObject()->SetActive(!GetSceneObject()->ActiveSelf());
    GetSceneObject()->SetActive(!GetSceneObject()->ActiveSelf());
}

} // namespace PelloMiUtils::VxToolkitUtilities::AppUtils::Kern
