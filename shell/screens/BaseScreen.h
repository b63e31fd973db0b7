#pragma once
#include "shell/screens/ScreenManager.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIEvent.h"

#include <any>
#include <functional>

namespace engine {
class BaseEventData;
class CanvasGroup;
class SceneObject;
class Selectable;
} // namespace engine

namespace Velmora::ScreenMgr {

// One screen of a screen stack, on its own interface subtree. Kinds of screen decide their
// in and out animations and call OnAnimationInEnd / OnAnimationOutEnd when those are over.
class BaseScreen : public engine::Behaviour {
public:
    using LayerPriority = ScreenManager::LayerPriority;

    BaseScreen();

    // Editor-wired; raised when an in or an out animation has ended.
    engine::UIEvent<> AnimationIn;
    engine::UIEvent<> AnimationOut;
    const int ID;
    engine::Ref<engine::Selectable> cancelSelection;
    bool hideCurrent = true;
    bool keepOnTopWhenHiding = true;
    LayerPriority layerPriority = LayerPriority::Normal;
    engine::Ref<engine::Selectable> defaultSelection;
    bool isInit = false;
    std::function<void(BaseScreen*)> onShow;
    std::function<void(BaseScreen*)> onHide;
    engine::Ref<engine::SceneObject> selectedObject;
    bool isDuplicate = false;
    bool canBeDestroyed = false;
    bool isTransitioningIn = false;
    bool isTransitioningOut = false;
    bool isVisible = false;
    engine::Ref<ScreenManager> screenManager;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    std::any transitionData;

    // Its object is active and it is animating in or out.
    bool IsTransitioning() const;

    virtual int CompareTo(const BaseScreen& other) const;
    virtual void SetTransitionData(std::any data) { transitionData = std::move(data); }
    virtual void OnShow() {}
    virtual void OnHide() {}
    virtual void OnAnimationIn() { OnAnimationInEnd(); }
    virtual void OnAnimationOut() { OnAnimationOutEnd(); }

    void Initialize(ScreenManager* manager, bool isCopy);
    void OnActivated();
    void OnDeactivated(bool hide, bool destroy);
    void OnAnimationInEnd();
    void OnAnimationOutEnd();
    void InteractionsEnabled(bool enabled);
    void SetSelected(engine::SceneObject* object);
    void SelectOrInvokeButton(engine::SceneObject* object, engine::BaseEventData& eventData);
    // The first selectable control of the subtree (inactive ones looked at too) that is active
    // and interactable; null when there is none.
    static engine::SceneObject* FindFirstEnabledSelectable(engine::SceneObject* root);

    template <class V>
    void Fields(V& v)
    {
        v("cancelSelection", cancelSelection)("hideCurrent", hideCurrent)("keepOnTopWhenHiding", keepOnTopWhenHiding)(
            "layerPriority", layerPriority)("defaultSelection", defaultSelection);
    }

protected:
    // A routine on the manager: the screen's own object may be inactive.
    engine::RoutineHandle RunOnManager(engine::Routine routine);

private:
    void SetInputBlocking(bool blocking);
    static engine::Routine InteractionRoutine(engine::Ref<BaseScreen> screen, bool enabled);
    static engine::Routine FocusRoutine(engine::Ref<BaseScreen> screen);
};

} // namespace Velmora::ScreenMgr
