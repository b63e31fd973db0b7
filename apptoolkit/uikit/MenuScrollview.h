#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/tween/Ease.h"
#include "engine/ui/EventSystemHandlers.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class SceneObject;
class RectTransform;
class Transform;
} // namespace engine

namespace KernUtils::SoundManager::Audio {
class AudioController;
}

namespace PelloMi {

// The menus' carousel: a row (or column) of items that the child drags, flings and that then
// snaps one item into the centre, with a short or long scroll sound. Horizontally the row is
// endless: items leaving one side move across to the other, those near the centre draw on top
// and those far away are hidden. Derived menus react to the press, release and click hooks.
class MenuScrollview : public engine::Behaviour,
                       public engine::IDragHandler,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler {
public:
    enum class Orientation { Vertical = 0, Horizontal = 1 };
    enum class ScrollEase { BackOut = 0, SineOut = 1 };

    static constexpr const char* ScrollShortClip = "mm_scroll_short";
    static constexpr const char* ScrollLongClip = "mm_scroll_long";
    static constexpr float TouchTotalTimeThreshold = 0.5f;
    static constexpr float CentreTolerance = 0.08499998f;
    static constexpr int MaxSamples = 4;

    // Wall-clock milliseconds since 1970 unless replaced (tests step a clock of their own).
    using Clock = int64_t (*)();
    static void SetClock(Clock clock) { s_clock = clock; }
    static int64_t NowMilliseconds();

    void CreateScrollView(const std::vector<engine::SceneObject*>& listOfMenuItems, float spaceBtwObjects);
    void SetTouchEnabled(bool enabled) { touchEnabled = enabled; }
    bool TouchEnabled() const { return touchEnabled; }
    // The centred item when the touch belongs to it while it rests in the centre; otherwise
    // none, after scrolling the touched item to the centre when `moveToAnother`.
    engine::SceneObject* OnTappedScrollView(engine::SceneObject* touchedObject, bool moveToAnother);
    void ScrollToItem(engine::SceneObject* menuItemGO, bool withAnimation, float speedMove);
    engine::SceneObject* GetCurrentObjectInCenter() const;
    engine::SceneObject* GetNextObjectToCenter() const;
    engine::SceneObject* GetPreviousObjectToCenter() const;
    engine::SceneObject* GetObjectRelativeToCenter(int relativeIndex) const;
    engine::Ease GetEase() const { return scrollEase == ScrollEase::SineOut ? engine::Ease::OutSine : engine::Ease::OutBack; }
    // The world point of screen pixel (width x, height y) through the main camera, z 0.
    static engine::Vector3 GetScreenInWorldPoint(float x, float y);

    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    virtual void OnItemClicked(engine::SceneObject* menuItem) = 0;
    virtual void OnItemPressed(engine::SceneObject* menuItem) = 0;
    virtual void OnItemReleased(engine::SceneObject* menuItem) = 0;
    virtual void OnInnerItemClicked(engine::SceneObject* menuItem) = 0;
    virtual void OnInnerItemPressed(engine::SceneObject* menuItem) = 0;
    virtual void OnInnerItemReleased(engine::SceneObject* menuItem) = 0;

    Orientation orientation = Orientation::Horizontal;
    ScrollEase scrollEase = ScrollEase::BackOut;
    engine::Ref<engine::RectTransform> scrollRect;
    engine::Ref<engine::RectTransform> scrollRectParent;
    std::vector<engine::Ref<engine::SceneObject>> scrollItems;
    float spaceBtwObjects = 0;
    float distanceBtwContents = 0;
    engine::Ref<engine::Transform> nearestObjectInCenter;
    engine::Vector2 startTouchPos;
    engine::Vector2 prevPosition;
    float scrollingDelta = 0;
    float maxPosition = 0;
    bool isMoving = false;
    bool touchReleased = true;
    bool touchEnabled = false;
    bool IsDraged = false;
    std::shared_ptr<KernUtils::SoundManager::Audio::AudioController> audioSourceManager;
    engine::AudioClipPtr scrollShortAC;
    engine::AudioClipPtr scrollLongAC;

    template <class V>
    void Fields(V& v)
    {
        v("orientation", orientation)("scrollEase", scrollEase);
    }

protected:
    void Update() override;

    // The release velocity of the last samples, pixels per second.
    engine::Vector2 CalculateTouchMoveVelocity() const;

    bool _bePressed = false;
    std::vector<engine::Vector2> _touchMoveDisplacements;
    std::vector<float> _touchMoveTimeDeltas;
    int64_t _touchMovePreviousTimestamp = 0;
    float _touchTotalTimeThreshold = TouchTotalTimeThreshold;

private:
    void SetupScoll(const std::vector<engine::SceneObject*>& items);
    void HandlePressLogic(engine::Vector2 position);
    void HandleMoveLogic(engine::Vector2 position);
    void MoveParalaxLayer(engine::Vector2 position);
    void GatherTouchMove(engine::Vector2 displacement);
    void HandleReleaseLogic();
    void MoveToMenuItemOnTap(engine::SceneObject* item);
    void MoveToMenuItem(engine::SceneObject* item, bool withAnimation, float speedMove);
    void PlayScrollSound(engine::SceneObject* item);
    void MoveContentBy(float worldDistance);
    float AxisOf(engine::Vector3 world) const { return orientation == Orientation::Horizontal ? world.x : world.y; }
    float AxisOf(engine::Vector2 v) const { return orientation == Orientation::Horizontal ? v.x : v.y; }
    bool IsScrollItem(const engine::SceneObject* obj) const;
    int CentredChildIndex() const;

    static inline Clock s_clock = nullptr;
};

} // namespace PelloMi
