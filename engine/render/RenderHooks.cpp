/*
 * Answers questions that the input and interface code asks through function pointers, so that
 * those layers need not call the renderer directly. The functions here forward to a camera,
 * sprite, texture or font, and the install function at the end hands them over; installing again
 * just sets the same pointers.
 */
#include "engine/render/RenderHooks.h"

#include "engine/input/ScreenProjection.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/TextMetrics.h"

namespace engine {
namespace {
// Null means the main camera, but a component that is not a camera gives null and does not fall
// back to the main one. The conversions then return false and leave their output untouched.
const Camera* CameraFor(const Component* c)
{
    if (auto* cam = dynamic_cast<const Camera*>(c)) return cam;
    return c ? nullptr : Camera::Main();
}

bool WorldToScreen(const Component* camera, Vector3 world, Vector3& screen)
{
    const Camera* cam = CameraFor(camera);
    if (!cam) return false;
    screen = cam->WorldToScreenPoint(world);
    return true;
}

bool ScreenToWorld(const Component* camera, Vector3 screen, Vector3& world)
{
    const Camera* cam = CameraFor(camera);
    if (!cam) return false;
    world = cam->ScreenToWorldPoint(screen);
    return true;
}

float CameraDepth(const Component* camera)
{
    const Camera* cam = CameraFor(camera);
    return cam ? cam->Depth() : 0.0f;
}
bool SpriteMetrics(const Sprite& sprite, Vector2& pixelSize, float& pixelsPerUnit, Vector4& border)
{
    pixelSize = sprite.GetRect().Size();
    pixelsPerUnit = sprite.PixelsPerUnit();
    border = sprite.Border();
    return true;
}

bool TextureSize(const Texture& texture, Vector2& size)
{
    size = {float(texture.Width()), float(texture.Height())};
    return true;
}

// The default font is fetched once, on first need, and held for the rest of the process, so the
// raw pointer stays valid. It may be null, which the callers check.
const Font* FontOr(const Font* font)
{
    if (font) return font;
    static std::shared_ptr<Font> fallback = Font::Default();
    return fallback.get();
}

float Advance(char32_t c, float size, bool bold, const Font* font)
{
    // With no font at all the advance is estimated as half the size, 10 for size 20, bold or not;
    // LineHeight likewise estimates 24.
    const Font* f = FontOr(font);
    if (!f) return size * 0.5f;
    // Drawn bold glyphs are doubled one pixel to the right.
    return f->Advance(c, size) + (bold ? 1.0f : 0.0f);
}

float LineHeight(float size, const Font* font)
{
    const Font* f = FontOr(font);
    return f ? f->LineHeight(size) : size * 1.2f;
}
} // namespace

void InstallRenderHooks()
{
    Image::SetSpriteMetrics(SpriteMetrics);
    RawImage::SetTextureMetrics(TextureSize);
    TextMetrics::SetAdvanceFunction(Advance);
    TextMetrics::SetLineHeightFunction(LineHeight);
    ScreenProjection::SetWorldToScreen(WorldToScreen);
    ScreenProjection::SetScreenToWorld(ScreenToWorld);
    ScreenProjection::SetCameraDepth(CameraDepth);
}

} // namespace engine
