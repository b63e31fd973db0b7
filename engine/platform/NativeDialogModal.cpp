/*
 * Builds and removes the interface objects that draw the top dialog. Show makes the root when
 * there is none and rebuilds the panel only when the values remembered from the last build differ.
 * Rectangles come from DesktopNativeDialogs in screen pixels, and Place makes them relative to
 * their parent. CreateRoot takes over pointer modality and selection, and Hide gives both back
 * before it drops the objects.
 */
#include "engine/platform/NativeDialogModal.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Screen.h"
#include "engine/platform/DesktopNativeDialogs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRuntime.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr Color kBackdrop{0, 0, 0, 0.5f};
constexpr Color kPanel{0.96f, 0.96f, 0.97f, 1};
constexpr Color kButton{0.9f, 0.92f, 0.96f, 1};
constexpr Color kDivider{0.7f, 0.72f, 0.76f, 1};
constexpr Color kTitleText{0.08f, 0.08f, 0.1f, 1};
constexpr Color kMessageText{0.25f, 0.25f, 0.28f, 1};
constexpr Color kButtonText{0.08f, 0.36f, 0.78f, 1};

// The cast is unchecked: it holds only for objects created with a RectTransform, as those built
// here are.
RectTransform* RectOf(SceneObject* obj) { return static_cast<RectTransform*>(obj->GetTransform()); }

// A child placed at `screen` (pixels), its parent's lower-left corner being at `origin`.
SceneObject* Place(const char* name, SceneObject* parent, Rect screen, Vector2 origin)
{
    SceneObject* obj = SceneObject::CreateWith<RectTransform>(name, parent->GetTransform());
    // A button at screen (120, 210) in a panel whose corner is (100, 200) is placed at (20, 10).
    RectOf(obj)->SetAll({0, 0}, {0, 0}, {0, 0}, {screen.x - origin.x, screen.y - origin.y}, {screen.width, screen.height});
    return obj;
}

Image* AddImage(SceneObject* obj, Color color)
{
    auto* image = obj->AddComponent<Image>();
    image->SetColor(color);
    image->SetRaycastTarget(false); // the backdrop alone takes hits
    return image;
}

void AddText(SceneObject* obj, const std::string& text, Color color, int size, TextAnchor alignment, bool bold = false)
{
    auto* label = obj->AddComponent<Text>();
    label->SetSupportRichText(false); // the app's texts are shown as written
    label->SetText(text);
    label->SetColor(color);
    label->SetFontSize(size);
    label->SetAlignment(alignment);
    if (bold) label->SetFontStyle(Text::FontStyle::Bold);
    // Long texts shrink to fit rather than run out of the panel.
    label->SetResizeTextMaxSize(size);
    // The smallest size is half the wanted one, 21 giving 10, and never less than 1.
    label->SetResizeTextMinSize(std::max(1, size / 2));
    label->SetResizeTextForBestFit(true);
    label->SetRaycastTarget(false);
}

// Sizes follow the panel height: 300 pixels with a share of 0.07 give 21. The lower bound of 1
// covers tiny panels.
int FontSize(float panelHeight, float share) { return std::max(1, int(std::lround(panelHeight * share))); }

Vector2 ScreenSize() { return {float(Screen::Width()), float(Screen::Height())}; }

} // namespace

SceneObject* NativeDialogModal::Root() const { return _root.Get(); }

void NativeDialogModal::CreateRoot()
{
    SceneObject* root = SceneObject::CreateWith<RectTransform>(kRootName);
    Object::KeepAcrossSceneLoads(root);
    auto* canvas = root->AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(kSortingOrder);
    root->AddComponent<GraphicRaycaster>();

    SceneObject* backdrop = SceneObject::CreateWith<RectTransform>("Backdrop", root->GetTransform());
    RectOf(backdrop)->Stretch();
    backdrop->AddComponent<Image>()->SetColor(kBackdrop); // a ray-cast target over everything

    _root = root;
    _backdrop = backdrop;
    // The new root has no panel yet; forgetting the last id keeps the next Show from taking an
    // earlier dialog as already drawn.
    _shownId = 0;
    UiRuntime::Get().pointerModal = root;

    // The dialog takes the selection, so Return and the arrows do not also act on the control
    // selected beneath; it is handed back when the dialog goes.
    _previousSelection = nullptr;
    if (EventSystem* es = EventSystem::Current(); es && !es->AlreadySelecting()) {
        // Read before the backdrop is selected, or the backdrop itself would be remembered. While
        // the event system is in the middle of a selection change, nothing is taken and nothing is
        // remembered.
        _previousSelection = es->CurrentSelectedSceneObject();
        es->SetSelectedSceneObject(backdrop);
    }
}

void NativeDialogModal::BuildPanel(const NativeDialogRecord& top)
{
    if (SceneObject* old = _panel.Get()) {
        old->SetActive(false); // not drawn again, even before it is destroyed
        Object::Destroy(old);
    }
    const NativeDialogLayout layout = DesktopNativeDialogs::Layout(top);
    const Rect panelRect = layout.panel;
    // Children subtract the panel's corner, while the panel itself is placed from {0, 0} because
    // it sits directly under the root.
    const Vector2 origin{panelRect.x, panelRect.y};
    SceneObject* panel = Place("Panel", _root.Get(), panelRect, {0, 0});
    AddImage(panel, kPanel);
    _panel = panel;

    const float h = panelRect.height;
    // A date picker gets the date and a hint, and no buttons are drawn for it.
    if (top.kind == NativeDialogKind::DatePicker) {
        AddText(Place("Date", panel, layout.message, origin), top.date.ToIsoString(), kTitleText, FontSize(h, 0.14f),
                TextAnchor::MiddleCenter, true);
        AddText(Place("Hint", panel, layout.hint, origin), "Press Return to close", kMessageText, FontSize(h, 0.06f),
                TextAnchor::MiddleCenter);
    } else {
        // An empty title creates no object, but the message object is made even for an empty text.
        if (!top.title.empty())
            AddText(Place("Title", panel, layout.title, origin), top.title, kTitleText, FontSize(h, 0.09f),
                    TextAnchor::MiddleCenter, true);
        AddText(Place("Message", panel, layout.message, origin), top.message, kMessageText, FontSize(h, 0.07f),
                TextAnchor::MiddleCenter);
        for (size_t b = 0; b < layout.buttons.size(); ++b) {
            const Rect rect = layout.buttons[b];
            SceneObject* button = Place(("Button " + std::to_string(b)).c_str(), panel, rect, origin);
            AddImage(button, kButton);
            SceneObject* label = SceneObject::CreateWith<RectTransform>("Label", button->GetTransform());
            RectOf(label)->Stretch();
            // The layout sets how many buttons are drawn; one without a text in the record gets an
            // empty label rather than an index past the end. The first button is bold.
            AddText(label, b < top.buttons.size() ? top.buttons[b] : std::string(), kButtonText, FontSize(h, 0.08f),
                    TextAnchor::MiddleCenter, b == 0);
        }
        // Hairlines above the row and between the buttons, inside the buttons' rectangles.
        if (!layout.buttons.empty()) {
            // Thickness grows with the panel but stays at least one pixel: a height of 400 gives
            // 2, and 60 gives 0.3, which rounds to 0 and is raised to 1.
            const float line = std::max(1.0f, std::round(h * 0.005f));
            // The row takes its height from the first button alone, so the buttons are expected to
            // share one vertical position and height.
            const Rect row = Rect::MinMax(panelRect.x, layout.buttons[0].y, panelRect.XMax(), layout.buttons[0].YMax());
            AddImage(Place("Divider", panel, Rect(row.x, row.YMax() - line, row.width, line), origin), kDivider);
            for (size_t b = 1; b < layout.buttons.size(); ++b) {
                const Rect r = layout.buttons[b];
                // Centred on the right edge of each button after the first, which is the seam when
                // the buttons run from right to left. With a line of 2, a right edge at 250 is
                // covered from 249 to 251. The height stops short of the horizontal line, so the
                // two do not overlap.
                AddImage(Place("Divider", panel, Rect(r.XMax() - line / 2, r.y, line, r.height - line), origin),
                         kDivider);
            }
        }
    }
    // These three values are what Show compares next time, so they are stored once the panel is
    // complete.
    _shownId = top.id;
    _shownDate = top.date;
    _shownScreen = ScreenSize();
}

void NativeDialogModal::Show(const NativeDialogRecord& top)
{
    // The root may have been destroyed from elsewhere, so it is checked on each call, and before
    // BuildPanel, which parents the panel to it.
    if (!_root || _root->IsDestroying()) CreateRoot();
    if (!_root->ActiveSelf()) _root->SetActive(true);
    // A changed title, message or button text under the same id is not noticed; only the id, date,
    // screen size or a missing panel causes a rebuild.
    if (_shownId != top.id || !(_shownDate == top.date) || !(_shownScreen == ScreenSize()) || !_panel) BuildPanel(top);
}

void NativeDialogModal::Hide()
{
    SceneObject* root = _root.Get();
    // Calling Hide with nothing shown does nothing.
    if (!root) return;
    auto& ui = UiRuntime::Get();
    // Cleared only while it is still this root, so a modal set by someone else since then stays.
    if (ui.pointerModal.Get() == root) ui.pointerModal = nullptr;
    if (EventSystem* es = EventSystem::Current(); es && !es->AlreadySelecting()) {
        SceneObject* selected = es->CurrentSelectedSceneObject();
        // A selection that moved elsewhere while the dialog was open is kept. This must run before
        // _backdrop is cleared below, since the test compares against it.
        if (!selected || selected == _backdrop.Get()) {
            SceneObject* back = _previousSelection.Get();
            // If the earlier control is gone or inactive, the selection becomes empty.
            es->SetSelectedSceneObject(back && back->ActiveInHierarchy() ? back : nullptr);
        }
    }
    root->SetActive(false);
    Object::Destroy(root);
    _root = nullptr;
    _backdrop = nullptr;
    _panel = nullptr;
    _previousSelection = nullptr;
    _shownId = 0;
}

} // namespace engine
