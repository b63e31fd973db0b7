/*
 * Builds the common pieces of a scene in code: rectangles, images, labels, buttons, the camera and
 * the canvas. The helpers stack: a button starts as an image, and an image or a label starts as a
 * bare rectangle, so size and position are applied in one place. A scene begins with the base,
 * whose returned canvas rectangle serves as the parent for the rest. The struct keeps no state;
 * what is created lives in the scene.
 */
#include "shell/scenes/SceneBuild.h"

#include "apptoolkit/uikit/UiNodes.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Text.h"

namespace Velmora {

using engine::RectTransform;
using engine::SceneObject;
using engine::Vector2;

RectTransform* SceneBuild::Rect(const std::string& name, engine::Transform* parent, Vector2 size, Vector2 position)
{
    auto* obj = SceneObject::CreateWith<RectTransform>(name, parent);
    // The cast holds because the object was created with a RectTransform as its transform.
    auto* rect = static_cast<RectTransform*>(obj->GetTransform());
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

engine::Image* SceneBuild::Image(const std::string& name, engine::Transform* parent, Vector2 size,
                                 engine::Color color, Vector2 position)
{
    auto* image = Rect(name, parent, size, position)->GetSceneObject()->AddComponent<engine::Image>();
    image->SetColor(color);
    return image;
}

engine::Text* SceneBuild::Label(const std::string& name, engine::Transform* parent, Vector2 size, int fontSize,
                                Vector2 position)
{
    auto* text = Rect(name, parent, size, position)->GetSceneObject()->AddComponent<engine::Text>();
    text->SetFontSize(fontSize);
    text->SetColor(engine::Color(0.2f, 0.2f, 0.3f));
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    // The text lies over its button's image and would otherwise take the tap meant for the button.
    text->SetRaycastTarget(false);
    return text;
}

engine::Button* SceneBuild::Button(const std::string& name, engine::Transform* parent, Vector2 size,
                                   Vector2 position, engine::Color color, const std::string& label)
{
    auto* image = Image(name, parent, size, color, position);
    auto* button = image->GetSceneObject()->AddComponent<engine::Button>();
    // The label takes the button's full size and the default zero offset, so its centred text sits
    // in the middle of the key.
    Label("Label", image->GetTransform(), size, 36)->SetText(label);
    return button;
}

engine::Button* SceneBuild::PictureButton(const std::string& name, engine::Transform* parent, Vector2 size, Vector2 position,
                                          const char* picture, engine::Color color, const std::string& label)
{
    auto* image = Image(name, parent, size, color, position);
    auto* button = image->GetSceneObject()->AddComponent<engine::Button>();
    if (!PelloMi::UiNodes::SetPicture(image, picture)) Label("Label", image->GetTransform(), size, 36)->SetText(label);
    return button;
}

engine::Button* SceneBuild::BackButton(engine::Transform* parent)
{
    // On a 1920 × 1080 parent measured from its centre, the key spans x from -930 to -790 and y
    // from 385 to 495. That leaves 30 units to the left edge (-960) and 45 to the top (540).
    return PictureButton("BackButton", parent, {140, 110}, {-860, 440}, BackPicture, engine::Color(0.95f, 0.6f, 0.3f), "<");
}

void SceneBuild::MainCamera(engine::Color background)
{
    auto* cameraObj = SceneObject::Create("Main Camera");
    cameraObj->SetTag("MainCamera");
    cameraObj->GetTransform()->SetPosition({0, 0, -10});
    auto* camera = cameraObj->AddComponent<engine::Camera>();
    // The orthographic size is half the visible height: 540 gives 1080 units, one for each pixel
    // of the reference height.
    camera->SetOrthographicSize(540);
    camera->SetBackgroundColor(background);
    cameraObj->AddComponent<engine::AudioListener>();
}

RectTransform* SceneBuild::Base(engine::Color background)
{
    MainCamera(background);
    auto* events = SceneObject::Create("EventSystem");
    events->AddComponent<engine::EventSystem>();
    // The event system needs an input module to feed it pointer input; without one the buttons get
    // no taps.
    events->AddComponent<engine::StandaloneInputModule>();

    auto* canvasObj = SceneObject::CreateWith<RectTransform>("Canvas");
    auto* canvas = canvasObj->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    auto* scaler = canvasObj->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // Layout numbers are in units of this resolution. A 3840 × 2160 screen, for example, draws
    // them at twice the size.
    scaler->SetReferenceResolution({1920, 1080});
    // The raycaster lets the event system find the canvas's graphics under a pointer.
    canvasObj->AddComponent<engine::GraphicRaycaster>();
    return static_cast<RectTransform*>(canvasObj->GetTransform());
}

} // namespace Velmora
