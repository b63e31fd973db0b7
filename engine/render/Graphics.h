#pragma once
#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector.h"

namespace engine {

class Material;
class RenderTexture;
class Texture;

// Immediate drawing state: the projection that Graphics::DrawTexture uses for the active
// render target.
class GL {
public:
    static void PushMatrix();
    static void PopMatrix();
    // Coordinates in pixels of the active target (the default).
    static void LoadPixelMatrix();
    // Maps left..right and bottom..top onto the active target.
    static void LoadPixelMatrix(float left, float right, float bottom, float top);
    // Maps 0..1 onto the active target.
    static void LoadOrtho();
    // Clears the active render target (the screen buffer when none is active).
    static void Clear(bool clearDepth, bool clearColor, Color backgroundColor, float depth = 1.0f);
};

// Whole-texture operations on the processor.
class Graphics {
public:
    // Draws `source` over all of `dest` (null: the screen buffer) through `material`'s
    // program, with "_MainTex" = source. Without a material the texels are copied (scaled).
    // Source and destination may be the same texture.
    static void Blit(const Texture* source, RenderTexture* dest);
    static void Blit(const Texture* source, RenderTexture* dest, const Material& material, int pass = -1);
    static void Blit(const Texture* source, RenderTexture* dest, Vector2 scale, Vector2 offset);
    // Same-size texel copy; false (with a log line) when the sizes differ.
    static bool CopyTexture(const Texture& source, Texture& dest);
    // Draws a texture into a rectangle of the active target, in GL's current coordinates.
    static void DrawTexture(Rect rect, const Texture* texture, const Material* material = nullptr);
    static void DrawTexture(Rect rect, const Texture* texture, Rect sourceRect, Color color,
                            const Material* material = nullptr);
};

} // namespace engine
