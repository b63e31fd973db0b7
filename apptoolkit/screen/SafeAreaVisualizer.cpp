/*
 * Draws a translucent rectangle over the safe area. CreateVisualizer builds the canvas and its
 * child, Awake prepares the image and the anchoring, and Apply copies the singleton service's area
 * into the rectangle. That service reads the screen live, so it needs no Initialize call first.
 */
#include "apptoolkit/screen/SafeAreaVisualizer.h"

#include "apptoolkit/screen/SafeAreaServiceSingleton.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace PelloMi {

SafeAreaVisualizer* SafeAreaVisualizer::CreateVisualizer()
{
    auto* root = engine::SceneObject::CreateWith<engine::RectTransform>("SafeAreaVisualizer");
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(1000);
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // With the current screen size as reference, one canvas unit is one pixel, so Apply can write
    // the area's values unscaled.
    scaler->SetReferenceResolution({float(engine::Screen::Width()), float(engine::Screen::Height())});
    auto* image = engine::SceneObject::CreateWith<engine::RectTransform>("Image", root->GetTransform());
    return image->AddComponent<SafeAreaVisualizer>();
}

void SafeAreaVisualizer::Awake()
{
    auto* object = GetSceneObject();
    auto* parent = object->GetTransform()->Parent();
    // The parent is the one to keep when there is one, since losing the canvas with its scene
    // would take this child along.
    engine::Object::KeepAcrossSceneLoads(parent ? parent->GetSceneObject() : object);
    if (!_safeAreaImage) _safeAreaImage = object->GetComponent<engine::Image>();
    if (!_safeAreaImage) _safeAreaImage = object->AddComponent<engine::Image>();
    auto texture = std::make_shared<engine::Texture2D>(1, 1);
    _safeAreaImage->SetSprite(engine::Sprite::Create(texture, engine::Rect(0, 0, 1, 1), {0.5f, 0.5f}));
    _safeAreaImage->SetColor(engine::Color(1, 0, 0, 0.2f));
    if (auto* rect = dynamic_cast<engine::RectTransform*>(object->GetTransform())) {
        // Pivot and both anchors sit in the parent's lower left corner, which makes the anchored
        // position the area's corner and the size delta its full size; with stretched anchors the
        // delta would be added to the parent's size.
        rect->SetPivot({0, 0});
        rect->SetAnchors({0, 0}, {0, 0});
    }
    Apply();
}

void SafeAreaVisualizer::Apply()
{
    auto* rect = dynamic_cast<engine::RectTransform*>(GetSceneObject()->GetTransform());
    if (!rect) return;
    const engine::Rect area = SafeAreaServiceSingleton::Service().SafeArea();
    rect->SetAnchoredPosition({area.x, area.y});
    rect->SetSizeDelta({area.width, area.height});
}

} // namespace PelloMi
