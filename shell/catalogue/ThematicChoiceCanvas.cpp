/*
 * Builds the seasonal offer in code: one root object carries the canvas, scaler, raycaster,
 * controller and pop-up, and a blackout and a panel hang below it. Build hands the widgets to the
 * pop-up's fields first, and the pop-up's Init runs a frame later. Where the themes service is
 * absent or reports thematics off, the panel is hidden and that Init is never scheduled. The
 * controller is returned either way.
 */
#include "shell/catalogue/ThematicChoiceCanvas.h"

#include "shell/scenes/IThemesService.h"
#include "shell/catalogue/ThematicController.h"

#include "apptoolkit/thematic/ThematicPopUp.h"
#include "apptoolkit/uikit/UiNodes.h"
#include "engine/async/Delay.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/di/ProjectContext.h"
#include "engine/platform/Localize.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace Velmora {

namespace {

using engine::Color;
using engine::RectTransform;
using engine::SceneObject;

// Anchors are fractions of the parent. Equal anchors make size the real size and position an
// offset from that point; {0, 0} to {1, 1} with the default zero size fills the parent.
RectTransform* Place(const std::string& name, SceneObject* parent, engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                     engine::Vector2 position = {0, 0}, engine::Vector2 size = {0, 0})
{
    auto* o = SceneObject::CreateWith<RectTransform>(name, parent->GetTransform());
    // The cast holds because CreateWith<RectTransform> gave the object that kind of transform.
    auto* rect = static_cast<RectTransform*>(o->GetTransform());
    rect->SetAll(anchorMin, anchorMax, {0.5f, 0.5f}, position, size);
    return rect;
}

// The label takes 5% to 95% of the parent's width and the band from yMin to yMax of its height. On
// the 720-high panel the header's 0.72 to 0.92 is a band 144 units high.
engine::Text* Label(SceneObject* parent, const std::string& name, const std::string& text, int size, float yMin, float yMax)
{
    auto* o = Place(name, parent, {0.05f, yMin}, {0.95f, yMax})->GetSceneObject();
    auto* label = o->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(Color(0.16f, 0.2f, 0.33f));
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    return label;
}

// Position counts from the panel's centre. Accept at x -230 and 380 wide covers -420 to -40,
// Decline covers 40 to 420, which leaves 80 units between them.
engine::Button* Button(SceneObject* panel, const char* name, const char* caption, engine::Vector2 position,
                       engine::Vector2 size, Color color)
{
    auto* o = Place(name, panel, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size)->GetSceneObject();
    auto* image = o->AddComponent<engine::Image>();
    image->SetColor(color);
    auto* button = o->AddComponent<engine::Button>();
    auto* label = Place("Label", o, {0, 0}, {1, 1})->GetSceneObject()->AddComponent<engine::Text>();
    label->SetText(caption);
    label->SetFontSize(40);
    label->SetColor(Color(1, 1, 1));
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    // The caption covers the whole button, so it must not catch the pointer in place of the
    // button's own image.
    label->SetRaycastTarget(false);
    return button;
}

} // namespace

ThematicController* ThematicChoiceCanvas::Build()
{
    auto* root = SceneObject::CreateWith<RectTransform>(Name);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(SortingOrder);
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1920, 1080});
    scaler->SetMatchWidthOrHeight(0.5f);
    auto* raycaster = root->AddComponent<engine::GraphicRaycaster>();
    auto* controller = root->AddComponent<ThematicController>();

    auto* popup = root->AddComponent<PelloMi::ThematicPopUp>();
    // Made before the panel, so that the panel, as the later sibling, is drawn over it and is hit
    // first.
    auto* blackout = Place("Blackout", root, {0, 0}, {1, 1})->GetSceneObject();
    popup->_blackout = blackout->AddComponent<engine::Image>();
    popup->_blackout->SetColor(Color(0, 0, 0, 0));
    popup->_blackoutButton = blackout->AddComponent<engine::Button>();
    // The start position comes from the pop-up's own field, so both agree on where the hidden
    // panel rests.
    auto* panelRect = Place("Panel", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, popup->_hiddenPosition}, {1100, 720});
    auto* panel = panelRect->GetSceneObject();
    panel->AddComponent<engine::Image>()->SetColor(Color(0.93f, 0.97f, 1.0f));
    popup->_rect = panelRect;
    // English until the localisation tables answer the terms.
    auto* header = Label(panel, "Header", "Winter is here!", 64, 0.72f, 0.92f);
    popup->_headerTitleLocalize = header->GetSceneObject()->AddComponent<engine::Localize>();
    auto* bottom = Label(panel, "Bottom", "Dress the menus in snow?", 44, 0.42f, 0.66f);
    popup->_bottomTextLocalize = bottom->GetSceneObject()->AddComponent<engine::Localize>();
    popup->_acceptButton = Button(panel, "Accept", "Yes", {-230, -220}, {380, 130}, Color(0.18f, 0.5f, 0.3f));
    popup->_declineButton = Button(panel, "Decline", "No", {230, -220}, {380, 130}, Color(0.74f, 0.32f, 0.28f));
    // The shell's round close picture; a grey "X" key where it is missing.
    popup->_closeButton = Button(panel, "ThematicPopUpClose", "X", {490, 300}, {100, 100}, Color(0.45f, 0.5f, 0.62f));
    // The caption is blanked only when the picture was set, so the button is never left without a
    // mark. The lookup depends on the name "Label" that the Button helper gives its caption.
    if (PelloMi::UiNodes::SetPicture(popup->_closeButton->GetSceneObject()->GetComponent<engine::Image>(),
                                     PelloMi::UiNodes::ClosePicture))
        popup->_closeButton->GetTransform()->Find("Label")->GetSceneObject()->GetComponent<engine::Text>()->SetText("");
    popup->_graphicRaycaster = raycaster;
    popup->_popUpKey = PopUpKey;
    // Input only while the offer shows.
    raycaster->SetEnabled(false);
    // The offer is made only by builds that carry the seasonal look.
    auto themes = engine::di::ProjectContext::Get().GetContainer().TryResolve<IThemesService>();
    // TryResolve lets a container without the service count the same as one whose thematics are
    // off. The raycaster is already disabled here, so the blackout left behind takes no clicks.
    if (!themes || !themes->IsThematicsEnabled()) {
        panel->SetActive(false);
        return controller;
    }
    // Set up once the controller listens, in the scene's first frame.
    [](engine::Ref<PelloMi::ThematicPopUp> ref) -> engine::Task<> {
        // The pop-up is passed as a parameter because the coroutine keeps its parameters, while a
        // capture would die with the temporary lambda at the end of this statement.
        co_await engine::Tasks::NextFrame();
        // The scene can be gone after the wait, so the reference is asked again and a destroyed
        // pop-up is skipped.
        if (auto* p = ref.Get()) p->Init();
    }(engine::Ref<PelloMi::ThematicPopUp>(popup))
                                                      .Forget();
    return controller;
}

} // namespace Velmora
