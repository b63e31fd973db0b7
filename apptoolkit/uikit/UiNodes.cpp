/*
 * Builds interface objects in code: a node is created with a rect transform, then given an image
 * or a text, and an image can later be switched to a packed picture. The helpers keep no state,
 * and those that add a component return it for further setup.
 */
#include "apptoolkit/uikit/UiNodes.h"

#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace PelloMi::UiNodes {

// The cast is unchecked, so `obj` must be non-null and carry a RectTransform, as objects made by
// Node do.
engine::RectTransform* RectOf(engine::SceneObject* obj) { return static_cast<engine::RectTransform*>(obj->GetTransform()); }

engine::SceneObject* Node(const std::string& name, engine::SceneObject* parent, engine::Vector2 size, engine::Vector2 position)
{
    auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent ? parent->GetTransform() : nullptr);
    RectOf(obj)->SetSizeDelta(size);
    RectOf(obj)->SetAnchoredPosition(position);
    return obj;
}

engine::Image* Fill(engine::SceneObject* obj, engine::Color color, bool raycast)
{
    auto* image = obj->AddComponent<engine::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(raycast);
    return image;
}

engine::Text* Caption(engine::SceneObject* obj, const std::string& text, int size, engine::Color color)
{
    auto* label = obj->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetColor(color);
    label->SetRaycastTarget(false);
    return label;
}

bool SetPicture(engine::Image* image, const char* path)
{
    // Find is asked before Load so that a missing picture ends here quietly.
    if (!image || engine::Resources::Find(path).empty()) return false;
    auto sprite = engine::Resources::Load<engine::Sprite>(path);
    if (!sprite) return false;
    image->SetSprite(sprite);
    // Replaces a tint set earlier, such as by Fill, which would colour the picture.
    image->SetColor(engine::Color::White());
    image->SetPreserveAspect(true);
    return true;
}

} // namespace PelloMi::UiNodes
