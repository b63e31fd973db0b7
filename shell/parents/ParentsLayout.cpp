/*
 * Creates the basic pieces the parents' tabs are assembled from: sized nodes, coloured
 * backgrounds, labels, buttons, switches and text fields. Everything rests on Node, which makes an
 * object with a RectTransform; the larger pieces combine Node with Fill and Label. The functions
 * keep no state and return the part a caller will want to wire, such as the Button or Toggle, with
 * its object reachable from there.
 */
#include "shell/parents/ParentsLayout.h"

#include "shell/parents/SwitchKnob.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectangleShape.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Velmora::Parents {

using engine::SceneObject;
using engine::Vector2;

void ParentsLayout::CameraAndEvents(engine::Color background)
{
    auto* cameraObj = SceneObject::Create("Main Camera");
    cameraObj->SetTag("MainCamera");
    cameraObj->GetTransform()->SetPosition({0, 0, -10});
    auto* camera = cameraObj->AddComponent<engine::Camera>();
    // The orthographic size is half the visible height, so 540 shows 1080 units, the same as the
    // canvas's reference height.
    camera->SetOrthographicSize(540);
    camera->SetBackgroundColor(background);
    cameraObj->AddComponent<engine::AudioListener>();
    // An event system that already exists is kept, since two at once would compete for the same
    // input.
    if (!engine::EventSystem::Current()) {
        auto* events = SceneObject::Create("EventSystem");
        events->AddComponent<engine::EventSystem>();
        events->AddComponent<engine::StandaloneInputModule>();
    }
}

// The cast is unchecked, so it holds only for objects created with a RectTransform, as Node does.
engine::RectTransform* ParentsLayout::Rect(SceneObject* obj) { return static_cast<engine::RectTransform*>(obj->GetTransform()); }

SceneObject* ParentsLayout::Node(const std::string& name, SceneObject* parent, Vector2 size, Vector2 position)
{
    auto* obj = SceneObject::CreateWith<engine::RectTransform>(name, parent ? parent->GetTransform() : nullptr);
    Rect(obj)->SetSizeDelta(size);
    Rect(obj)->SetAnchoredPosition(position);
    return obj;
}

SceneObject* ParentsLayout::Stretched(const std::string& name, SceneObject* parent)
{
    auto* obj = Node(name, parent, {0, 0}, {0, 0});
    Rect(obj)->Stretch();
    return obj;
}

// With raycast on, the image takes taps even at alpha 0, which the tabs use for invisible tap
// areas.
engine::Image* ParentsLayout::Fill(SceneObject* obj, engine::Color color, bool raycast)
{
    auto* image = obj->AddComponent<engine::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(raycast);
    return image;
}

engine::Text* ParentsLayout::Label(SceneObject* parent, const std::string& name, const std::string& text, int size,
                                   Vector2 boxSize, Vector2 position, engine::Color color)
{
    auto* obj = Node(name, parent, boxSize, position);
    auto* label = obj->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    // Labels let taps through to whatever lies beneath, so text on a button does not block the
    // button.
    label->SetRaycastTarget(false);
    return label;
}

engine::Button* ParentsLayout::Button(const std::string& name, SceneObject* parent, const std::string& caption, Vector2 size,
                                      Vector2 position, engine::Color color)
{
    auto* obj = Node(name, parent, size, position);
    auto* image = Fill(obj, color, true);
    auto* button = obj->AddComponent<engine::Button>();
    button->SetTargetGraphic(image);
    // An empty caption means no child label at all, which leaves callers free to add their own.
    if (!caption.empty()) {
        auto* label = Label(obj, "Text", caption, 34, size, {0, 0}, engine::Color::White());
        Rect(label->GetSceneObject())->Stretch();
    }
    return button;
}

// Builds a row with the caption on the left and the switch on the right. The returned toggle sits
// on a child of that row, so a caller who wants to hide the caption too must go to its parent.
engine::Toggle* ParentsLayout::ToggleRow(const std::string& name, SceneObject* parent, const std::string& caption,
                                         Vector2 position)
{
    auto* row = Node(name + "Row", parent, {1100, 90}, position);
    auto* label = Label(row, "Caption", caption, 34, {800, 90}, {-150, 0});
    label->SetAlignment(engine::TextAnchor::MiddleLeft);
    // A switch: a grey pill when off; when on, the pill fills with the accent colour (the
    // toggle's own graphic) and the white knob stands at its right end.
    auto* obj = Node(name, row, {130, 64}, {470, 0});
    auto* track = obj->AddComponent<engine::RectangleShape>();
    track->SetColor(engine::Color(0.72f, 0.75f, 0.81f, 1));
    // A radius of 32 is half the track's height of 64, which makes the ends round; the knob's 26
    // is half of 52 and makes it a circle.
    track->SetCornerRadius(32);
    auto* toggle = obj->AddComponent<engine::Toggle>();
    toggle->SetTargetGraphic(track);
    auto* check = Node("Checkmark", obj, {130, 64}, {0, 0});
    auto* fill = check->AddComponent<engine::RectangleShape>();
    fill->SetColor(Accent);
    fill->SetCornerRadius(32);
    fill->SetRaycastTarget(false);
    toggle->SetGraphic(fill);
    // The knob rests at -33 in a track 130 wide, so its left edge is at -59, 6 units inside the
    // track's edge at -65. The travel of 33 matches this offset, giving the same 6 units on the
    // right, and (64 - 52) / 2 = 6 above and below.
    auto* knobObject = Node("Knob", obj, {52, 52}, {-33, 0});
    auto* knobShape = knobObject->AddComponent<engine::RectangleShape>();
    knobShape->SetColor(engine::Color::White());
    knobShape->SetCornerRadius(26);
    knobShape->SetRaycastTarget(false);
    auto* knob = obj->AddComponent<SwitchKnob>();
    knob->toggle = toggle;
    knob->knob = Rect(knobObject);
    knob->travel = 33;
    return toggle;
}

engine::InputField* ParentsLayout::Field(const std::string& name, SceneObject* parent, const std::string& placeholder,
                                         Vector2 position, bool password)
{
    auto* obj = Node(name, parent, {700, 80}, position);
    auto* back = Fill(obj, engine::Color(0.94f, 0.96f, 0.99f, 1), true);
    auto* field = obj->AddComponent<engine::InputField>();
    field->SetTargetGraphic(back);
    // The text and the hint share one box, 660 wide in a field of 700, so both begin 20 units from
    // the edge and typed text appears where the hint stood.
    auto* text = Label(obj, "Text", "", 32, {660, 80}, {0, 0});
    text->SetAlignment(engine::TextAnchor::MiddleLeft);
    auto* hint = Label(obj, "Placeholder", placeholder, 32, {660, 80}, {0, 0}, engine::Color(0.38f, 0.42f, 0.49f, 1));
    hint->SetAlignment(engine::TextAnchor::MiddleLeft);
    field->SetTextComponent(text);
    field->SetPlaceholder(hint);
    if (password) field->SetContentType(engine::InputField::ContentType::Password);
    return field;
}

} // namespace Velmora::Parents
