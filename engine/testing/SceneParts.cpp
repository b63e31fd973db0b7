#include "engine/testing/SceneParts.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/StandaloneInputModule.h"

namespace engine::test {

AudioClipPtr SilentClip(const std::string& name, float seconds, int rate)
{
    return AudioClip::Create(name, int(seconds * float(rate)), 1, rate);
}

std::shared_ptr<Sprite> BlankPicture(const std::string& name)
{
    static auto texture = std::make_shared<Texture2D>(4, 4);
    auto sprite = Sprite::Create(texture, Rect(0, 0, 4, 4));
    sprite->SetName(name);
    return sprite;
}

RectTransform* UiRect(const std::string& name, Transform* parent, Vector2 at, Vector2 size)
{
    auto* obj = SceneObject::CreateWith<RectTransform>(name, parent);
    auto* rt = static_cast<RectTransform*>(obj->GetTransform());
    rt->SetSizeDelta(size);
    rt->SetLocalPosition({at.x, at.y, 0});
    return rt;
}

Transform* OverlayCanvasWithEvents(const std::string& name)
{
    auto* canvasObj = SceneObject::CreateWith<RectTransform>(name);
    canvasObj->AddComponent<Canvas>();
    canvasObj->AddComponent<GraphicRaycaster>();
    auto* es = SceneObject::Create("EventSystem");
    es->AddComponent<EventSystem>();
    es->AddComponent<StandaloneInputModule>();
    return canvasObj->GetTransform();
}

Vector2 ScreenPointOf(const Component* c)
{
    auto p = c->GetTransform()->Position();
    return {p.x, p.y};
}

} // namespace engine::test
