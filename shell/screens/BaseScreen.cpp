/*
 * Takes a screen through its life under a manager: Initialize leaves it hidden, OnActivated starts
 * the in animation and OnDeactivated the out one. Subclasses report the end through
 * OnAnimationInEnd and OnAnimationOutEnd, which switch the object and clear the transition flags.
 * Routines run on the manager and hold a Ref to the screen, which they test again after each wait
 * because it may have been destroyed meanwhile.
 */
#include "shell/screens/BaseScreen.h"

#include "shell/screens/CancelTrigger.h"
#include "shell/screens/UniqueID.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/BaseEventData.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/StandaloneInputModule.h"

namespace Velmora::ScreenMgr {

BaseScreen::BaseScreen() : ID(UniqueID<BaseScreen>::NextUID()) {}

// A set flag on an inactive object doesn't count, so InteractionRoutine won't wait for it.
bool BaseScreen::IsTransitioning() const
{
    auto* obj = GetSceneObject();
    return obj && obj->ActiveInHierarchy() && (isTransitioningIn || isTransitioningOut);
}

int BaseScreen::CompareTo(const BaseScreen& other) const
{
    if (layerPriority == other.layerPriority) return 0;
    return layerPriority < other.layerPriority ? -1 : 1;
}

engine::RoutineHandle BaseScreen::RunOnManager(engine::Routine routine)
{
    // An empty handle tells the caller that nothing was started; AnimatorScreen relies on it to
    // end its animation at once.
    if (auto* manager = screenManager.Get(); manager && manager->IsActiveAndEnabled())
        return manager->StartRoutine(std::move(routine));
    return {};
}

void BaseScreen::SetInputBlocking(bool blocking)
{
    if (auto* group = canvasGroup.Get()) {
        group->SetBlocksRaycasts(blocking);
        group->SetInteractable(blocking);
    }
}

void BaseScreen::Initialize(ScreenManager* manager, bool isCopy)
{
    screenManager = manager;
    isDuplicate = isCopy;
    auto* obj = GetSceneObject();
    // May be null for a screen without a group; SetInputBlocking then does nothing.
    canvasGroup = obj->GetComponentInChildren<engine::CanvasGroup>(true);
    SetInputBlocking(false);
    obj->SetActive(false);
    isVisible = false;
    for (auto* trigger : obj->GetComponentsInChildren<CancelTrigger>(true)) {
        if (!cancelSelection) continue;
        // The action can outlive the screen, so it holds a Ref, and it looks up `cancelSelection`
        // anew at each cancel.
        engine::Ref<BaseScreen> self(this);
        trigger->SetCancelAction([self](engine::BaseEventData& data) {
            if (auto* screen = self.Get(); screen && screen->cancelSelection)
                screen->SelectOrInvokeButton(screen->cancelSelection->GetSceneObject(), data);
        });
    }
}

void BaseScreen::OnActivated()
{
    // A screen already visible only gets its input and focus back, with no second in animation and
    // no onShow.
    if (isVisible) {
        RunOnManager(InteractionRoutine(engine::Ref<BaseScreen>(this), true));
    } else {
        isInit = true;
        isVisible = true;
        // Set before OnAnimationIn, because the default version ends the animation inside that
        // call and clears the flag there.
        isTransitioningIn = true;
        engine::Ref<BaseScreen> self(this);
        OnAnimationIn();
        // Listeners of AnimationIn can run inside OnAnimationIn, and the screen may be gone
        // afterwards.
        if (!self) return;
        OnShow();
        if (onShow) onShow(this);
    }
    GetTransform()->SetAsLastSibling();
}

void BaseScreen::OnDeactivated(bool hide, bool destroy)
{
    // A screen that was never activated ignores this call, the destroy request included.
    if (!isInit) return;
    if (hide) {
        // Recorded before the out animation starts, since OnAnimationOutEnd reads it and may run
        // inside OnAnimationOut.
        if (destroy) canBeDestroyed = true;
        if (isVisible) {
            isTransitioningOut = true;
            SetInputBlocking(false);
            engine::Ref<BaseScreen> self(this);
            OnAnimationOut();
            if (!self) return;
            OnHide();
        }
        isVisible = false;
    } else if (isVisible) {
        // Stays visible but loses its input, once a running transition is over.
        RunOnManager(InteractionRoutine(engine::Ref<BaseScreen>(this), false));
    }
}

void BaseScreen::OnAnimationInEnd()
{
    // Activated before focus is sought: FindFirstEnabledSelectable passes over controls that are
    // inactive in the hierarchy.
    GetSceneObject()->SetActive(true);
    InteractionsEnabled(true);
    isTransitioningIn = false;
    AnimationIn.Invoke();
}

void BaseScreen::OnAnimationOutEnd()
{
    GetSceneObject()->SetActive(false);
    isTransitioningOut = false;
    // Both marks are needed: a duplicate hidden without a destroy request stays for reuse, and an
    // original is only deactivated.
    if (isDuplicate && canBeDestroyed) engine::Object::Destroy(GetSceneObject());
    if (onHide) onHide(this);
    AnimationOut.Invoke();
}

void BaseScreen::InteractionsEnabled(bool enabled)
{
    SetInputBlocking(enabled);
    if (enabled) RunOnManager(FocusRoutine(engine::Ref<BaseScreen>(this)));
}

engine::Routine BaseScreen::InteractionRoutine(engine::Ref<BaseScreen> screen, bool enabled)
{
    while (screen && screen->IsTransitioning()) co_await engine::WaitForEndOfFrame{};
    if (!screen) co_return;
    screen->SetInputBlocking(enabled);
    if (enabled) co_await FocusRoutine(screen);
}

engine::Routine BaseScreen::FocusRoutine(engine::Ref<BaseScreen> screen)
{
    co_await engine::WaitForEndOfFrame{};
    // The screen may have been hidden or destroyed during the wait, and must not take the focus
    // then.
    if (!screen || !screen->isVisible) co_return;
    // The remembered object wins over the default, and the default over the first usable control.
    // That last search can give null, which leaves nothing selected.
    if (auto* remembered = screen->selectedObject.Get()) screen->SetSelected(remembered);
    else if (auto* selection = screen->defaultSelection.Get()) screen->SetSelected(selection->GetSceneObject());
    else screen->SetSelected(FindFirstEnabledSelectable(screen->GetSceneObject()));
}

void BaseScreen::SetSelected(engine::SceneObject* object)
{
    auto* manager = screenManager.Get();
    if (manager && manager->touchMode) return;
    auto* events = engine::EventSystem::Current();
    if (!events) return;
    events->SetSelectedSceneObject(object);
    // Only keyboard and controller input keeps a selection; pointers do without one.
    if (!dynamic_cast<engine::StandaloneInputModule*>(events->CurrentInputModule())) events->SetSelectedSceneObject(nullptr);
}

void BaseScreen::SelectOrInvokeButton(engine::SceneObject* object, engine::BaseEventData& eventData)
{
    if (!object) return;
    auto* manager = screenManager.Get();
    auto* events = engine::EventSystem::Current();
    bool selected = events && events->CurrentSelectedSceneObject() == object;
    // Under keyboard input with `instantCancelButton` off, the first cancel selects the button and
    // the second finds it selected and submits it. With it on, the first cancel submits. In touch
    // mode an unselected button is left alone.
    if ((manager && manager->instantCancelButton) || selected) {
        engine::ExecuteEvents::Execute(object, eventData, engine::ExecuteEvents::submitHandler);
    } else if (!(manager && manager->touchMode)) {
        SetSelected(object);
    }
}

engine::SceneObject* BaseScreen::FindFirstEnabledSelectable(engine::SceneObject* root)
{
    if (!root) return nullptr;
    for (auto* selectable : root->GetComponentsInChildren<engine::Selectable>(true)) {
        auto* obj = selectable->GetSceneObject();
        if (obj->ActiveInHierarchy() && selectable->IsInteractable()) return obj;
    }
    return nullptr;
}

} // namespace Velmora::ScreenMgr
