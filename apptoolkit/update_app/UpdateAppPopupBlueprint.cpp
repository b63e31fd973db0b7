/*
 * Builds the update prompt's object tree in code, wires its parts into the view's fields and
 * captures the result as a prefab. The root carries the canvas and the view, while its child
 * "Popup" carries the canvas group that the view fades and switches on and off. All wiring has to
 * be finished before the capture, since the temporary tree is destroyed right after it. The texts
 * given here are placeholders that the view replaces with localised terms when the prompt is
 * shown.
 */
#include "apptoolkit/update_app/UpdateAppPopupBlueprint.h"

#include "apptoolkit/update_app/HorizontalRectShrinker.h"
#include "apptoolkit/update_app/RectMaxSizeSetter.h"
#include "apptoolkit/update_app/UpdateAppPopupView.h"
#include "apptoolkit/uikit/UiNodes.h"
#include "engine/assets/Prefab.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Localize.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace PelloMi::UpdateApp::View {

namespace {

using engine::SceneObject;
using engine::Vector2;

constexpr engine::Color kPanel{1.0f, 0.98f, 0.93f, 1.0f};
constexpr engine::Color kInk{0.2f, 0.25f, 0.35f, 1.0f};
constexpr engine::Color kUpdate{0.3f, 0.7f, 0.35f, 1.0f};
constexpr engine::Color kOther{0.27f, 0.55f, 0.85f, 1.0f};

using PelloMi::UiNodes::Fill;
using PelloMi::UiNodes::Node;
using PelloMi::UiNodes::RectOf;

// Adds the text and a localiser that does not run on awake, so the given wording stays until the
// view sets a term and localises the label itself.
engine::Localize* Label(SceneObject* obj, const std::string& text, int size, engine::Color color)
{
    PelloMi::UiNodes::Caption(obj, text, size, color);
    auto* localize = obj->AddComponent<engine::Localize>();
    localize->SetLocalizeOnAwake(false);
    return localize;
}

// The parts of one button that Create still needs: the button and its caption go to the view, the
// shrinker goes to the setter on the button row.
struct MadeButton {
    engine::Button* button;
    engine::Localize* caption;
    HorizontalRectShrinker* shrinker;
};

// The button starts at its parent's origin with a size of 320 by 110; callers move it afterwards
// where it needs another place.
MadeButton MakeButton(const std::string& name, SceneObject* parent, engine::Color color, const std::string& caption)
{
    auto* obj = Node(name, parent, {320, 110}, {0, 0});
    Fill(obj, color, true);
    // The caption's width plus a margin is the button's preferred width.
    auto* row = obj->AddComponent<engine::HorizontalLayoutGroup>();
    // A caption 180 wide asks for 180 + 40 + 40 = 260.
    row->SetPadding({40, 40, 10, 10});
    row->SetChildControlWidth(true);
    row->SetChildControlHeight(true);
    // The text node can start without a size because the layout group controls both its width and
    // its height.
    auto* text = Node("Text", obj, {0, 0}, {0, 0});
    auto* localize = Label(text, caption, 40, engine::Color::White());
    return {obj->AddComponent<engine::Button>(), localize, obj->AddComponent<HorizontalRectShrinker>()};
}

} // namespace

std::shared_ptr<engine::Prefab> UpdateAppPopupBlueprint::Create()
{
    auto* root = SceneObject::CreateWith<engine::RectTransform>(ObjectName);
    // Inactive while it is put together and captured; the prompt service activates its copy.
    root->SetActive(false);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(SortingOrder);
    root->AddComponent<engine::CanvasScaler>()->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    root->AddComponent<engine::GraphicRaycaster>();
    auto* view = root->AddComponent<UpdateAppPopupView>();

    auto* popup = Node("Popup", root, {0, 0}, {0, 0});
    // Replaces the zero size given above, so the backdrop covers the whole canvas.
    RectOf(popup)->Stretch();
    view->_mainCanvas = popup->AddComponent<engine::CanvasGroup>();
    // Switched off separately from the root: activating the copy's root leaves the prompt hidden
    // until ShowPopupAsync switches this child on.
    popup->SetActive(false);
    Fill(popup, engine::Color(0, 0, 0, 0.6f), true);

    auto* panel = Node("Panel", popup, {1000, 620}, {0, 0});
    Fill(panel, kPanel, true);
    auto* title = Node("MainTitle", panel, {920, 120}, {0, 200});
    view->_mainTitleLocalize = Label(title, "A new version is here!", 56, kInk);
    view->_titleText = title->GetComponent<engine::Text>();
    view->_secondTitleLocalize = Label(Node("SecondTitle", panel, {920, 160}, {0, 50}),
                                       "Update the app to keep playing with the newest games.", 36, kInk);

    auto* buttons = Node("Buttons", panel, {920, 130}, {0, -180});
    auto* shrink = buttons->AddComponent<RectMaxSizeSetter>();
    MadeButton now = MakeButton("UpdateNowButton", buttons, kUpdate, "Update now");
    // The two visible buttons stand at -220 and 220, so their centres are 440 apart and full-width
    // buttons of 320 leave a gap of 120.
    RectOf(now.button->GetSceneObject())->SetAnchoredPosition({-220, 0});
    // The container carries the offset and the button stays at its origin, because the view shows
    // and hides the container rather than the button.
    auto* laterContainer = Node("UpdateLaterButtonContainer", buttons, {320, 110}, {220, 0});
    MadeButton later = MakeButton("UpdateLaterButton", laterContainer, kOther, "Later");
    MadeButton close = MakeButton("UpdateCloseButton", buttons, kOther, "Close");
    // Takes the same place as the later button's container; SetType shows one of the two at a
    // time.
    RectOf(close.button->GetSceneObject())->SetAnchoredPosition({220, 0});

    view->_updateNowButton = now.button;
    view->_updateLaterButton = later.button;
    view->_closeButton = close.button;
    view->_updateLaterButtonContainer = laterContainer;
    view->_buttonUpdateLocalize = now.caption;
    view->_buttonLaterLocalize = later.caption;
    view->_buttonCloseLocalize = close.caption;
    shrink->_buttonShrinkers = {now.shrinker, later.shrinker, close.shrinker};

    // The capture must come before Destroy, as the view's references point into this tree.
    auto prefab = engine::Prefab::FromObject(root);
    engine::Object::Destroy(root);
    return prefab;
}

} // namespace PelloMi::UpdateApp::View
