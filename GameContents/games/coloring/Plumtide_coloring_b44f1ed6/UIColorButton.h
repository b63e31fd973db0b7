/*
 * Declares a colour button and the click event it raises. The event keeps a list of callbacks and
 * passes them the button that was pressed, so one handler can serve several buttons. Owners fill a
 * button through SetData, listen on onClick, and drive its frame, sounds, shake and ending through
 * the public methods. The scene supplies the images, sounds and shake settings named in Fields.
 */
#pragma once
#include "GameContents/games/coloring/Plumtide_coloring_b44f1ed6/ColorDataDataAsset.h"
#include "GameContents/kits/game_controller_base/DataAssets.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/tween/Sequence.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Image;
class RectTransform;
} // namespace engine

namespace GameContents::Plumtide_coloring_b44f1ed6 {

class UIColorButton;
struct UIColorButtonEvent {
    std::vector<std::function<void(UIColorButton*)>> listeners;
    void AddListener(std::function<void(UIColorButton*)> f) { listeners.push_back(std::move(f)); }
    void Invoke(UIColorButton* button) const
    {
        // Calling from a copy lets a listener add another while the event is being raised: the
        // list may grow without upsetting the loop, and the newcomer is first called at the next
        // Invoke.
        const auto copy = listeners;
        for (auto& f : copy) f(button);
    }
};

// A colour of the strip: chosen with a frame, shaken on a wrong tap, faded to its end look when
// its pieces are all coloured.
class UIColorButton : public engine::Behaviour {
public:
    // Pieces of this colour still to be coloured; the button itself does not change it, its owner
    // does.
    int count = 0;
    engine::Ref<engine::Image> selected;
    engine::Ref<engine::Image> colorImage;
    engine::Ref<engine::Image> colorOutline;
    engine::Ref<engine::Image> colorEnd;
    engine::Ref<engine::Image> hintImage;
    ColorDataDataAsset colorData;
    // Shared, and created in Start only if still empty, so an event assigned earlier keeps its
    // listeners.
    std::shared_ptr<UIColorButtonEvent> onClick;
    engine::Ref<engine::RectTransform> animationContainer;
    engine::Vector2 _bottomLeftCoord;
    // True from the start of a wrong shake until its sequence completes; it blocks a second shake
    // meanwhile.
    bool _isWrong = false;
    engine::Sequence sequence;
    GameControllerKit::ItemCommonActionSoundsDataAsset itemActionSounds;
    bool hasItemActionSounds = true;
    float shakeAnimDuration = 0.25f;
    engine::Vector3 shakeRotateOffset{0, 0, -7.5f};

    template <class V>
    void Fields(V& v)
    {
        v("selected", selected)("colorImage", colorImage)("colorOutline", colorOutline)("colorEnd", colorEnd)(
            "hintImage", hintImage)("animationContainer", animationContainer)("itemActionSounds", itemActionSounds)(
            "shakeAnimDuration", shakeAnimDuration)("shakeRotateOffset", shakeRotateOffset);
    }

    void SetData(const ColorDataDataAsset& data);
    void Show(float delay);
    void Select();
    void UnSelect();
    void ActivateSelectSound();
    void ActivateFillSound();
    void ActivateWrongSound();
    void ExecuteWrongActionAnimation();
    void End();
    // How many wrong shakes have started (each with its sound).
    int WrongShakes() const { return _wrongShakes; }

protected:
    void Start() override;

private:
    // Tells whether sequence has been built at least once, and so whether a completion callback
    // exists to clear _isWrong.
    bool _sequenceMade = false;
    int _wrongShakes = 0;
};

} // namespace GameContents::Plumtide_coloring_b44f1ed6
