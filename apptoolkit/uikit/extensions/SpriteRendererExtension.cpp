/*
 * Gives a sprite renderer a sprite loaded by name and reads its size from its bounds.
 */
#include "apptoolkit/uikit/extensions/SpriteRendererExtension.h"

#include "engine/assets/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace PelloMi {

void SpriteRendererExtension::LoadAsyncFetchablesAssets(engine::SpriteRenderer* renderer, const std::string& name)
{
    if (!renderer) return;
    // Loading and assignment both happen inside this call; nothing is awaited.
    renderer->SetSprite(engine::Resources::Load<engine::Sprite>(name));
}

engine::Vector2 SpriteRendererExtension::GetSize(const engine::SpriteRenderer* renderer)
{
    if (!renderer) return {};
    engine::Vector3 size = renderer->GetBounds().Size();
    return {size.x, size.y};
}

} // namespace PelloMi
