/*
 * Fades a full-screen overlay in, raises a static event once the screen is covered, and fades it
 * out again. Instance finds or creates the one live object, trying the resource blueprint first
 * and then blinds assembled in code. ShowBlinds and HideBlinds are routines that each take half of
 * the given duration; in auto mode the first starts the second. Both work on the image of a child
 * found by name, and that image's raycast flag decides whether input is blocked.
 */
#include "apptoolkit/uikit/ScreenTransition.h"

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TargetTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace PelloMiUtils::VxToolkitUtilities::AppUtils::Kern {

using engine::Color;

namespace {
engine::SceneObject* BuildDefaultBlinds()
{
    // The overlay child must carry OverlayName, because ImageForTransition looks it up by that
    // name.
    auto* root = engine::SceneObject::CreateWith<engine::RectTransform>(ScreenTransition::BlueprintName);
    root->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    root->AddComponent<engine::GraphicRaycaster>();
    auto* overlay = engine::SceneObject::CreateWith<engine::RectTransform>(ScreenTransition::OverlayName,
                                                                          root->GetTransform());
    static_cast<engine::RectTransform*>(overlay->GetTransform())->Stretch();
    auto* image = overlay->AddComponent<engine::Image>();
    // Fully clear and not a raycast target, so the idle overlay neither tints the screen nor takes
    // touches until SetEnabled(true).
    image->SetColor(Color(0, 0, 0, 0));
    image->SetRaycastTarget(false);
    root->AddComponent<ScreenTransition>();
    return root;
}
} // namespace

ScreenTransition* ScreenTransition::Instance()
{
    if (auto* live = _instance.Get()) return live;
    engine::SceneObject* root = nullptr;
    // Load is tried only when the name is found. A missing blueprint, or one that fails to load,
    // leaves root null and ends in the built-in blinds.
    if (!engine::Resources::Find(BlueprintName).empty()) {
        if (auto blueprint = engine::Resources::Load<engine::Prefab>(BlueprintName)) root = blueprint->Instantiate();
    }
    if (root && !root->GetComponent<ScreenTransition>()) {
        engine::Log::Error(std::string(BlueprintName) + " has no ScreenTransition; the built-in blinds are used.");
        // Clearing root after the Destroy is what sends the flow into the fallback below.
        engine::Object::Destroy(root);
        root = nullptr;
    }
    if (!root) {
        engine::Log::Warning(std::string("No usable ") + BlueprintName + " blueprint in the resources; the built-in blinds are used.");
        root = BuildDefaultBlinds();
    }
    root->SetName(ControllerName);
    // Stored here already, so further calls return this object without waiting for its Start.
    _instance = root->GetComponent<ScreenTransition>();
    return _instance.Get();
}

void ScreenTransition::Start()
{
    // Blinds that were not created through Instance register themselves here, replacing any
    // earlier reference.
    _instance = this;
    if (auto* canvas = GetComponent<engine::Canvas>()) canvas->SetSortingOrder(SortingOrder);
    engine::Object::KeepAcrossSceneLoads(GetSceneObject());
    if (auto* image = ImageForTransition()) {
        switch (originColorToFade) {
        case OriginColorToFade::Black: image->SetColor(Color(0, 0, 0, 0)); break;
        case OriginColorToFade::White: image->SetColor(Color(1, 1, 1, 0)); break;
        // The custom colour is applied with its own alpha, so anything above 0 shows before the
        // first transition; black and white begin clear.
        case OriginColorToFade::Custom: image->SetColor(originColor); break;
        }
    }
}

engine::Image* ScreenTransition::ImageForTransition() const
{
    // Null when the child or its Image is absent. The routines then skip the fade but still wait,
    // and ShowBlinds still raises the event.
    engine::Transform* child = GetTransform()->Find(OverlayName);
    return child ? child->GetSceneObject()->GetComponent<engine::Image>() : nullptr;
}

void ScreenTransition::SetEnabled(bool enabled)
{
    if (auto* image = ImageForTransition()) image->SetRaycastTarget(enabled);
}

void ScreenTransition::ForceToHide() { GetSceneObject()->SetActive(false); }

engine::RoutineHandle ScreenTransition::ShowBlindsCotask(float duration, std::optional<Color> transitionColor)
{
    return StartRoutine(ShowBlinds(duration, transitionColor));
}

engine::RoutineHandle ScreenTransition::HideBlindsCotask(float duration) { return StartRoutine(HideBlinds(duration)); }

// With a duration of 1 in auto mode, the cover takes 0.5 s, the event is raised, and the uncover
// takes another 0.5 s. Outside auto mode the overlay stays opaque and keeps catching input until
// HideBlinds is run.
engine::Routine ScreenTransition::ShowBlinds(float duration, std::optional<Color> transitionColor)
{
    SetEnabled(true);
    engine::Tween fade;
    if (auto* image = ImageForTransition()) {
        // The colour's alpha is dropped so that each fade starts from clear: (1, 0, 0, 1) begins
        // as (1, 0, 0, 0). Without a colour the blinds are white, whatever Start applied.
        image->SetColor(transitionColor.value_or(Color(1, 1, 1, 1)).WithAlpha(0));
        fade = engine::DOFade(image, 1.0f, duration / 2);
    }
    co_await engine::WaitForSeconds{duration / 2};
    // The wait can end a step before the fade's last one in the same frame: listeners are told
    // only once the screen is covered.
    if (fade.IsActive()) fade.Complete();
    s_onFadeOut.Raise();
    if (s_autoMode) StartRoutine(HideBlinds(duration));
}

engine::Routine ScreenTransition::HideBlinds(float duration)
{
    SetEnabled(true);
    engine::Tween fade;
    if (auto* image = ImageForTransition()) fade = engine::DOFade(image, 0.0f, duration / 2);
    co_await engine::WaitForSeconds{duration / 2};
    // Forces the last step of the fade, so the overlay is fully clear before input is let through.
    if (fade.IsActive()) fade.Complete();
    SetEnabled(false);
}

} // namespace PelloMiUtils::VxToolkitUtilities::AppUtils::Kern
