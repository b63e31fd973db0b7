/*
 * Finds or builds a single rate popup and runs it through a show and hide cycle. Showing resets
 * the two state flags, stores the callbacks, then slides the panel in while the canvas group fades
 * in. Either kind of button marks the popup as failed and starts the hide, and the stored failure
 * callback runs when that fade ends. Touches are governed at two levels: the canvas group for the
 * whole popup, and the exit image for the area around the panel.
 */
#include "shell/services/rateus/PopUpRate.h"

#include "apptoolkit/native/MyNativeBindings.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/tween/TargetTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Velmora::UI::MainMenu {

namespace {

// Gives null both for a missing object and for one whose transform is not a RectTransform, so
// callers with editor-set references need only one test.
engine::RectTransform* RectOf(engine::SceneObject* obj)
{
    return obj ? dynamic_cast<engine::RectTransform*>(obj->GetTransform()) : nullptr;
}

// The rect is used without a null test because the object has just been created with a
// RectTransform.
engine::SceneObject* AddButton(engine::SceneObject* parent, const char* name, engine::Vector2 position)
{
    auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent->GetTransform());
    auto* rect = RectOf(obj);
    rect->SetSizeDelta({300, 120});
    rect->SetAnchoredPosition(position);
    obj->AddComponent<engine::Image>();
    obj->AddComponent<engine::Button>();
    return obj;
}

// The layout used when the blueprint is not among the resources: a full-screen close area
// behind a panel with a close and a rate button, the panel below the screen.
engine::SceneObject* BuildDefaultPopup()
{
    auto* root = engine::SceneObject::CreateWith<engine::RectTransform>(PopUpRate::BlueprintName);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(500);
    root->AddComponent<engine::GraphicRaycaster>();
    auto* group = root->AddComponent<engine::CanvasGroup>();
    // Invisible and closed to touches until ShowParentalGate opens the group.
    group->SetAlpha(0);
    group->SetBlocksRaycasts(false);

    auto* exit = engine::SceneObject::CreateWith<engine::RectTransform>("Exit", root->GetTransform());
    RectOf(exit)->Stretch();
    auto* exitImage = exit->AddComponent<engine::Image>();
    exitImage->SetColor(engine::Color(0, 0, 0, 0.5f));
    // The exit area takes touches only once the fade-in has completed, so a tap beside the panel
    // while it slides in does not close the popup.
    exitImage->SetRaycastTarget(false);
    exit->AddComponent<engine::Button>();

    auto* shelf = engine::SceneObject::CreateWith<engine::RectTransform>("Shelf", root->GetTransform());
    RectOf(shelf)->SetSizeDelta({900, 600});
    // The resting place is one screen height down, the same spot HideParentalGate slides to: y is
    // -1080 on a screen 1080 high.
    RectOf(shelf)->SetAnchoredPosition({0, -float(engine::Screen::Height())});
    shelf->AddComponent<engine::Image>();
    auto* close = AddButton(shelf, "Close", {-200, -150});
    auto* rate = AddButton(shelf, "Rate", {200, -150});

    auto* popup = root->AddComponent<PopUpRate>();
    popup->exit = exit;
    popup->shelf = shelf;
    exit->GetComponent<engine::Button>()->OnClick().AddListener(popup, &PopUpRate::OnCloseButtonPressed);
    close->GetComponent<engine::Button>()->OnClick().AddListener(popup, &PopUpRate::OnCloseButtonPressed);
    rate->GetComponent<engine::Button>()->OnClick().AddListener(popup, &PopUpRate::OnClickRateUsPopup);
    return root;
}

} // namespace

// Tries three sources in order: the live popup, an instance of the blueprint, the built-in layout.
// A blueprint counts only if its root object carries this component.
PopUpRate* PopUpRate::Instance()
{
    if (auto* live = _instance.Get()) return live;
    engine::SceneObject* root = nullptr;
    // Looked up before loading, so a missing blueprint leads straight to the built-in layout.
    if (!engine::Resources::Find(BlueprintName).empty()) {
        if (auto blueprint = engine::Resources::Load<engine::Prefab>(BlueprintName)) root = blueprint->Instantiate();
    }
    PopUpRate* popup = root ? root->GetComponent<PopUpRate>() : nullptr;
    if (!popup) {
        // Appended, not added up: GCC 12 at -O2 misreads the bounds of a chain of string sums.
        std::string warning = "No usable ";
        warning.append(BlueprintName).append(" blueprint in the resources; the built-in popup is used.");
        engine::Log::Warning(warning);
        // An instance without the component cannot serve as the popup and would otherwise stay in
        // the scene beside the built-in one.
        if (root) engine::Object::Destroy(root);
        root = BuildDefaultPopup();
        popup = root->GetComponent<PopUpRate>();
    }
    root->SetName(ObjectName);
    // Registered now, not only at start: a second call before then must not make a second copy.
    _instance = popup;
    return popup;
}

void PopUpRate::Start()
{
    // Added only at start, so a click played before then is silent.
    audioSource = GetSceneObject()->AddComponent<engine::AudioSource>();
    _instance = this;
}

void PopUpRate::OnDestroy()
{
    // Only the registered popup clears the slot; destroying another copy must not unregister the
    // live one.
    if (_instance.Get() == this) _instance = nullptr;
}

// The show and hide steps both fade this group, so it is added on demand when the popup's object
// has none.
engine::CanvasGroup* PopUpRate::EnsureCanvasGroup()
{
    auto* group = GetComponent<engine::CanvasGroup>();
    return group ? group : GetSceneObject()->AddComponent<engine::CanvasGroup>();
}

// Does nothing if no exit object is set or it has no image.
void PopUpRate::SetExitAcceptsTouches(bool accepts)
{
    if (auto* obj = exit.Get())
        if (auto* image = obj->GetComponent<engine::Image>()) image->SetRaycastTarget(accepts);
}

void PopUpRate::PlayClick()
{
    if (auto* source = audioSource.Get(); source && clickSound) source->PlayOneShot(clickSound);
}

// The slide and the fade run side by side for the same half second. Resetting both flags first is
// what makes a popup that was closed before usable again, since a finished hide leaves
// isClosingPopup set.
void PopUpRate::ShowParentalGate(Callback onSuccess, Callback onFailure)
{
    isfailedParentalGate = false;
    isClosingPopup = false;
    _onSuccessCallback = std::move(onSuccess);
    _onFailureCallback = std::move(onFailure);
    auto* group = EnsureCanvasGroup();
    // The group opens at once, so the panel's buttons can be pressed while it is still moving; the
    // exit area follows only after the fade.
    group->SetBlocksRaycasts(true);
    // The fade of a hide still running would otherwise finish after this show and leave the
    // popup on screen but deaf to touches.
    engine::DOKill(group);
    if (auto* rect = RectOf(shelf.Get())) {
        engine::DOKill(rect);
        engine::DOAnchorPosY(rect, 0.0f, MoveSeconds).SetEase(engine::Ease::OutBack);
    }
    // The tween may finish after the popup is destroyed, so the callback holds a Ref and checks it
    // instead of capturing this.
    engine::Ref<PopUpRate> self(this);
    engine::DOFade(group, 1.0f, MoveSeconds).OnComplete([self] {
        if (auto* popup = self.Get()) popup->SetExitAcceptsTouches(true);
    });
}

// Called directly after a show, with no button pressed, this closes the popup without running the
// failure callback, because only the button handlers set isfailedParentalGate.
void PopUpRate::HideParentalGate()
{
    isClosingPopup = true;
    auto* group = EnsureCanvasGroup();
    // A fade-in still running must stop here, or its completion would let the exit area take
    // touches while the popup is leaving.
    engine::DOKill(group);
    if (auto* rect = RectOf(shelf.Get())) {
        engine::DOKill(rect);
        engine::DOAnchorPosY(rect, -float(engine::Screen::Height()), MoveSeconds).SetEase(engine::Ease::InBack);
    }
    engine::Ref<PopUpRate> self(this);
    engine::DOFade(group, 0.0f, MoveSeconds).OnComplete([self] {
        auto* popup = self.Get();
        if (!popup) return;
        popup->SetExitAcceptsTouches(false);
        if (auto* g = popup->GetComponent<engine::CanvasGroup>()) g->SetBlocksRaycasts(false);
        // Runs last, when the popup is faded out and no longer takes touches, not at the moment of
        // the press.
        if (popup->isfailedParentalGate && popup->_onFailureCallback) popup->_onFailureCallback();
    });
}

void PopUpRate::OnCloseButtonPressed()
{
    // Further presses during the slide-out are ignored; otherwise each would play the click and
    // restart the hide.
    if (isClosingPopup) return;
    PlayClick();
    isfailedParentalGate = true;
    HideParentalGate();
}

void PopUpRate::OnClickRateUsPopup()
{
    engine::Log::Info("OnClickRateUsPopup");
    if (isClosingPopup) return;
    PlayClick();
    // The rate button sets this flag as the close button does, so the failure callback runs after
    // either one.
    isfailedParentalGate = true;
    HideParentalGate();
    // The hide has already begun, so without an id the popup still closes and only the store page
    // is skipped.
    if (bundleId.empty()) {
        engine::Log::Error("PopUpRate: no store package id is set; the store page is not opened");
        return;
    }
    PelloMi::MyNativeBindings::OpenURL(StoreUrlPrefix + bundleId);
}

} // namespace Velmora::UI::MainMenu
