/*
 * Keeps a list of options with a chosen index and builds the popup from scratch on each opening.
 * Show creates two override-sorting canvases, a screen-wide blocker and the list above it, and
 * wires their buttons back to this object. Choosing an item goes through OnItemChosen to SetValue
 * and then Hide; a click on the blocker goes straight to Hide. The refs to the two objects are the
 * only record of the popup being open.
 */
#include "engine/ui/Dropdown.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace engine {
namespace {
// Above every ordinary canvas; the blocker just below the list.
constexpr int kListSortingOrder = 30000;
constexpr int kBlockerSortingOrder = 29999;

// Override sorting makes the order count; without it the canvas would draw inside its parent's
// batch. The raycaster lets the new canvas take hits of its own.
SceneObject* MakeOverlayCanvas(const std::string& name, Transform* parent, int order)
{
    SceneObject* obj = SceneObject::CreateWith<RectTransform>(name, parent);
    auto* canvas = obj->AddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(order);
    obj->AddComponent<GraphicRaycaster>();
    return obj;
}
} // namespace

void Dropdown::SetOptions(std::vector<OptionData> options)
{
    _options = std::move(options);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options)
{
    _options.insert(_options.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts)
{
    for (auto& t : texts) _options.push_back({t, nullptr});
    RefreshShownValue();
}

// The value is reset directly rather than through Set, so listeners are not called.
void Dropdown::ClearOptions()
{
    _options.clear();
    _value = 0;
    RefreshShownValue();
}

void Dropdown::SetCaptionText(Text* text)
{
    _captionText = text;
    RefreshShownValue();
}

void Dropdown::SetCaptionImage(Image* image)
{
    _captionImage = image;
    RefreshShownValue();
}

// With three options, 7 becomes 2; if the value is already 2, nothing is refreshed or sent. The
// caption is updated before the callback, so listeners find it showing the new option.
void Dropdown::Set(int value, bool sendCallback)
{
    value = _options.empty() ? 0 : std::clamp(value, 0, int(_options.size()) - 1);
    if (value == _value) return;
    _value = value;
    RefreshShownValue();
    if (sendCallback) _onValueChanged.Invoke(_value);
}

// With no matching option the text is emptied. The image is disabled whenever there is no sprite
// to show, so no blank picture is drawn.
void Dropdown::RefreshShownValue()
{
    const OptionData* option = (_value >= 0 && _value < int(_options.size())) ? &_options[size_t(_value)] : nullptr;
    if (Text* t = _captionText.Get()) t->SetText(option ? option->text : std::string());
    if (Image* img = _captionImage.Get()) {
        img->SetSprite(option ? option->image : nullptr);
        img->SetEnabled(option && option->image);
    }
}

void Dropdown::Show()
{
    // The first test keeps a second click or submit from building another popup over the open one.
    if (IsExpanded() || !IsActive() || !IsInteractable()) return;
    Canvas* canvas = Canvas::CanvasOf(GetTransform());
    if (!canvas) return;
    Canvas* root = canvas->RootCanvas();

    // Placed under the root canvas and stretched, so it covers all of it and not just the
    // dropdown's own area.
    SceneObject* blocker = MakeOverlayCanvas("Blocker", root->GetTransform(), kBlockerSortingOrder);
    static_cast<RectTransform*>(blocker->GetTransform())->Stretch();
    auto* shade = blocker->AddComponent<Image>();
    // Invisible, but it gives the blocker a graphic for the pointer to hit.
    shade->SetColor(Color::Clear());
    blocker->AddComponent<Button>()->OnClick().AddListener(this, &Dropdown::Hide);
    _blocker = blocker;

    SceneObject* list = MakeOverlayCanvas("Dropdown List", GetTransform(), kListSortingOrder);
    auto* listRect = static_cast<RectTransform*>(list->GetTransform());
    const float height = _itemHeight * float(_options.size());
    // Anchored to the control's bottom edge with the pivot at its own top, so the list hangs below
    // at the control's width. Five options of height 40 make it 200 tall.
    listRect->SetAll({0, 0}, {1, 0}, {0.5f, 1}, {0, 0}, {0, height});
    list->AddComponent<Image>();
    for (size_t i = 0; i < _options.size(); ++i) {
        SceneObject* item = SceneObject::CreateWith<RectTransform>("Item " + std::to_string(i) + ": " + _options[i].text, listRect);
        // Items are stacked down from the list's top: at height 40, item 2 sits at -80.
        static_cast<RectTransform*>(item->GetTransform())
            ->SetAll({0, 1}, {1, 1}, {0.5f, 1}, {0, -_itemHeight * float(i)}, {0, _itemHeight});
        auto* background = item->AddComponent<Image>();
        if (int(i) == _value) background->SetColor({0.85f, 0.85f, 0.85f, 1});
        // Copied for the lambda, which runs on a later click, when the loop variable is gone.
        int index = int(i);
        item->AddComponent<Button>()->OnClick().AddListener([this, index] { OnItemChosen(index); });
        SceneObject* label = SceneObject::CreateWith<RectTransform>("Item Label", item->GetTransform());
        static_cast<RectTransform*>(label->GetTransform())->Stretch();
        auto* text = label->AddComponent<Text>();
        text->SetText(_options[i].text);
        text->SetFontSize(_itemFontSize);
        text->SetAlignment(TextAnchor::MiddleLeft);
        text->SetColor(Color::Black());
        // The label takes no hits, so the pointer lands on the item's background, as it does
        // through the picture below.
        text->SetRaycastTarget(false);
        if (_options[i].image) {
            SceneObject* pic = SceneObject::CreateWith<RectTransform>("Item Image", item->GetTransform());
            // Fixed to the item's right edge, full height and as wide as the item is high, which
            // makes a square.
            static_cast<RectTransform*>(pic->GetTransform())->SetAll({1, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {_itemHeight, 0});
            auto* img = pic->AddComponent<Image>();
            img->SetSprite(_options[i].image);
            img->SetRaycastTarget(false);
        }
    }
    _list = list;
}

void Dropdown::Hide()
{
    // Hidden at once, so the same frame's hits no longer find them; destroyed at the frame's end.
    for (Ref<SceneObject>* r : {&_list, &_blocker}) {
        // Either ref may be empty, so hiding a closed dropdown does nothing.
        if (SceneObject* obj = r->Get()) {
            obj->SetActive(false);
            Object::Destroy(obj);
        }
        *r = nullptr;
    }
}

void Dropdown::OnItemChosen(int index)
{
    // Listeners run while the list is still open. Picking the option already chosen calls none of
    // them but still closes the list.
    SetValue(index);
    Hide();
}

void Dropdown::OnPointerClick(PointerEventData& eventData)
{
    if (eventData.button == PointerEventData::InputButton::Left) Show();
}

void Dropdown::OnSubmit(BaseEventData&) { Show(); }
void Dropdown::OnCancel(BaseEventData&) { Hide(); }

void Dropdown::OnDisable()
{
    // The blocker lives under the root canvas, not under this object, so it would stay on screen
    // and keep taking clicks if it were not removed here.
    Hide();
    Selectable::OnDisable();
}

} // namespace engine
