/*
 * Holds a texture and the part of it to show, marks the graphic dirty on changes, and sizes the
 * rectangle through a size function shared by all instances.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"

#include <atomic>
#include <cmath>

namespace engine {
namespace {
std::atomic<RawImage::TextureSizeFunction> g_textureSize{nullptr};
}

void RawImage::SetTextureMetrics(TextureSizeFunction function) { g_textureSize = function; }

void RawImage::SetTexture(std::shared_ptr<Texture> texture)
{
    if (texture == _texture) return;
    _texture = std::move(texture);
    SetAllDirty();
}

void RawImage::SetUvRect(engine::Rect uv)
{
    _uvRect = uv;
    SetVerticesDirty();
}

void RawImage::SetNativeSize()
{
    RectTransform* rt = GetRectTransform();
    auto f = g_textureSize.load();
    Vector2 size;
    if (!rt || !_texture || !f || !f(*_texture, size)) return;
    // With both anchors together the size delta is the whole size: 256 pixels at uv width 0.5 give
    // 128.
    rt->SetAnchorMax(rt->AnchorMin());
    rt->SetSizeDelta({std::round(size.x * _uvRect.width), std::round(size.y * _uvRect.height)});
}

} // namespace engine
