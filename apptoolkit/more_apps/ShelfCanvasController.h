/*
 * Declares the menu's shelf button with its timings, scene references and static events. Show
 * requests enter through CheckForShelf, with or without sound, and the private routines carry them
 * out over several frames. Other code can follow the button through the events or find it through
 * the static instance.
 */
#pragma once
#include "apptoolkit/more_apps/ShelfData.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <string>

namespace engine {
class Image;
class RectTransform;
} // namespace engine

namespace PelloMi::MoreApps {

// The shelf button on a menu canvas: it slides up into view with the first app's icon and the
// badge once the shelf's data is complete, and opens the shelf scene when pressed.
class ShelfCanvasController : public engine::Behaviour {
public:
    static constexpr const char* ShelfSceneName = "ShelfScene";
    static constexpr float SlideSeconds = 0.5f;
    // Pause between setting the pictures and starting the slide, in which the request still counts
    // as pending.
    static constexpr float ShowDelaySeconds = 0.5f;
    static constexpr float TransitionSeconds = 1.0f;

    // Start replaces this with the packed "click" sound, whatever the scene set.
    engine::AudioClipPtr clickSound;
    engine::Ref<engine::RectTransform> shelfButtonRectTransform;
    // Both images may be left empty; the button then slides in without setting them.
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Image> badge;

    // The controller that started last, or null once that one is destroyed.
    static inline engine::Ref<ShelfCanvasController> instance;
    // The events are static and outlive the button, so a listener with a shorter life has to
    // remove itself.
    static inline engine::Event<> OnShelfButtonClicked;
    static inline engine::Event<> OnShelfParentalGateOpened;
    static inline engine::Event<> OnShelfParentalGatePassed;

    // Turns false when the slide up begins, not when it ends, and true again as soon as HideShelf
    // is called.
    bool isHidden = true;

    void TryShowShelf() { CheckForShelf(true); }
    void ShowShelfSilently() { CheckForShelf(false); }
    void HideShelf();
    void OnShelfButtonPressed();
    bool IsShowRequested() const { return _isShowRequested; }

    virtual void CheckForShelf(bool showWithSound);
    virtual void ChangeSceneWithTransition(const std::string& sceneName);

    const char* TypeName() const override { return "ShelfCanvasController"; }
    template <class V>
    void Fields(V& v)
    {
        v("clickSound", clickSound)("shelfButtonRectTransform", shelfButtonRectTransform)("image", image)("badge", badge);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine CheckForShelfRoutine(bool showWithSound);
    engine::Routine UpdateShelfLocalization(bool showWithSound);
    engine::Routine ShowShelf(ShelfData::Item entry, bool showWithSound);

    // True from an accepted CheckForShelf until its routine gives up or the slide begins.
    bool _isShowRequested = false;
};

} // namespace PelloMi::MoreApps
