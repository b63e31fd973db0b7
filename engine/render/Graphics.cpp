/*
 * Runs blits, texel copies and rectangle draws on the processor, and keeps the projection stack
 * that turns DrawTexture's coordinates into target pixels. Blits go to the given target and
 * DrawTexture to the active one; both fall back to the screen buffer, which is made on demand. A
 * draw that would read its own target reads a private copy instead, and blits and rectangle draws
 * end by marking the target changed.
 */
#include "engine/render/Graphics.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/RenderTexture.h"
#include "engine/input/Screen.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

#include <cstring>
#include <memory>
#include <vector>

namespace engine {
namespace {
struct Projection {
    // While this is true the four bounds below are not used.
    bool pixels = true; // identity: target pixels
    float left = 0, right = 1, bottom = 0, top = 1;
};
struct GLState {
    Projection current;
    std::vector<Projection> stack;
};
// Used while no engine is current; each engine otherwise has its own state, so a projection set
// here does not carry over.
GLState g_detached;
GLState& State()
{
    if (Engine::HasCurrent()) return Engine::Current().Service<GLState>();
    return g_detached;
}

// The active target, or the screen buffer (made at the screen's size when missing).
std::shared_ptr<RenderTexture> ActiveTarget()
{
    if (auto active = RenderTexture::Active()) return active;
    auto screen = RenderTexture::ScreenBuffer();
    if (!screen || screen->Width() != Screen::Width() || screen->Height() != Screen::Height()) {
        auto made = std::make_shared<RenderTexture>(Screen::Width(), Screen::Height());
        made->Create();
        // After a size change the old picture is stretched into the new buffer. The destination is
        // given explicitly, so this call does not come back to look up the screen buffer.
        if (screen) Graphics::Blit(screen.get(), made.get());
        RenderTexture::SetScreenBuffer(made);
        screen = made;
    }
    return screen;
}

// Returns a raw pointer; for the screen buffer, `holder` owns it and must outlive its use. The
// active target is not considered, and an existing screen buffer is taken at whatever size it has.
RenderTexture* DestOrScreen(RenderTexture* dest, std::shared_ptr<RenderTexture>& holder)
{
    if (dest) {
        dest->Create();
        return dest;
    }
    holder = RenderTexture::ScreenBuffer();
    if (!holder) {
        holder = std::make_shared<RenderTexture>(Screen::Width(), Screen::Height());
        holder->Create();
        RenderTexture::SetScreenBuffer(holder);
    }
    return holder.get();
}

// A private copy of a texture, for draws that read the texture they write.
struct TextureCopy final : Texture {
    explicit TextureCopy(const Texture& from) : Texture(from.Width(), from.Height(), from.Format())
    {
        if (!_pixels.empty()) std::memcpy(_pixels.data(), from.Data(), _pixels.size() * sizeof(Color32));
        // Filter and wrap modes are copied too, so that sampling the copy gives what sampling the
        // source would.
        _filter = from.GetFilterMode();
        _wrap = from.WrapMode();
        _name = from.Name();
    }
};

void FullQuad(RenderTexture& dest, const Texture* source, const Material* material, Vector2 scale, Vector2 offset)
{
    // Declared at function scope because the raster state keeps a plain pointer to it until the
    // draw is done.
    std::unique_ptr<TextureCopy> copy;
    if (source == &dest) {
        copy = std::make_unique<TextureCopy>(*source);
        source = copy.get();
    }
    Rasterizer raster(dest);
    RasterState state;
    state.texture = source;
    state.material = material;
    // A material without a shader also takes the plain copy path, with blending off so that source
    // alpha replaces the destination's.
    if (material && material->GetShader()) {
        state.shader = material->GetShader().get();
        state.blend = material->GetShader()->Blend();
    } else {
        static std::shared_ptr<Shader> copyShader = Shader::Find("Hidden/BlitCopy");
        state.shader = copyShader.get();
        state.blend = BlendMode::Opaque;
    }
    float w = float(dest.Width()), h = float(dest.Height());
    // The second rect is the part of the source that is read: scale 0.5 with offset 0.25 stretches
    // the range 0.25 to 0.75 over the whole target.
    raster.DrawRect(Rect(0, 0, w, h), Rect(offset.x, offset.y, scale.x, scale.y), Color::White(), state);
    dest.MarkChanged();
}
} // namespace

// Saves a copy; the current projection stays in force until another is loaded.
void GL::PushMatrix() { State().stack.push_back(State().current); }

void GL::PopMatrix()
{
    auto& s = State();
    // An unmatched pop falls back to pixel coordinates, since back() on an empty vector is
    // undefined.
    if (s.stack.empty()) {
        Log::Warning("GL.PopMatrix without a matching PushMatrix");
        s.current = Projection{};
        return;
    }
    s.current = s.stack.back();
    s.stack.pop_back();
}

void GL::LoadPixelMatrix() { State().current = Projection{}; }

void GL::LoadPixelMatrix(float left, float right, float bottom, float top)
{
    Projection p;
    p.pixels = false;
    p.left = left;
    p.right = right;
    p.bottom = bottom;
    p.top = top;
    State().current = p;
}

void GL::LoadOrtho() { LoadPixelMatrix(0, 1, 0, 1); }

void GL::Clear(bool, bool clearColor, Color background, float)
{
    // Only the colour flag has an effect; the depth arguments are ignored.
    if (!clearColor) return;
    ActiveTarget()->Clear(background);
}

void Graphics::Blit(const Texture* source, RenderTexture* dest) { Blit(source, dest, {1, 1}, {0, 0}); }

void Graphics::Blit(const Texture* source, RenderTexture* dest, Vector2 scale, Vector2 offset)
{
    std::shared_ptr<RenderTexture> holder;
    // The target is resolved before the source is checked, so it is created even when the blit is
    // then refused.
    RenderTexture* target = DestOrScreen(dest, holder);
    if (!source || source->Width() == 0) {
        Log::Warning("Graphics.Blit: no source texture");
        return;
    }
    FullQuad(*target, source, nullptr, scale, offset);
}

void Graphics::Blit(const Texture* source, RenderTexture* dest, const Material& material, int)
{
    std::shared_ptr<RenderTexture> holder;
    RenderTexture* target = DestOrScreen(dest, holder);
    // Unlike the plain blit, a missing or empty source still draws, with no texture: the
    // material's program may not need one.
    FullQuad(*target, source && source->Width() > 0 ? source : nullptr, &material, {1, 1}, {0, 0});
}

bool Graphics::CopyTexture(const Texture& source, Texture& dest)
{
    if (source.Width() != dest.Width() || source.Height() != dest.Height()) {
        Log::Error("Graphics.CopyTexture: the textures differ in size");
        return false;
    }
    // memcpy must not be given overlapping memory, and a self-copy changes nothing anyway.
    if (&source == &dest) return true;
    std::memcpy(dest.Data(), source.Data(), size_t(source.Width()) * size_t(source.Height()) * sizeof(Color32));
    // The texels were written directly, so the destination has to be told in the way its type
    // offers.
    if (auto* rt = dynamic_cast<RenderTexture*>(&dest)) rt->MarkChanged();
    else if (auto* t2 = dynamic_cast<Texture2D*>(&dest)) t2->Apply(false, false);
    return true;
}

void Graphics::DrawTexture(Rect rect, const Texture* texture, const Material* material)
{
    DrawTexture(rect, texture, Rect(0, 0, 1, 1), Color::White(), material);
}

void Graphics::DrawTexture(Rect rect, const Texture* texture, Rect sourceRect, Color color, const Material* material)
{
    auto target = ActiveTarget();
    std::unique_ptr<TextureCopy> copy;
    if (texture == target.get()) {
        copy = std::make_unique<TextureCopy>(*texture);
        texture = copy.get();
    }
    const Projection& p = State().current;
    Rect px = rect;
    if (!p.pixels) {
        // Pixels per unit. With bounds 0 to 1 on a target 200 wide, sx is 200, so x 0.25 and width
        // 0.5 become 50 and 100. Opposite bounds must differ, as their distance is the divisor.
        float sx = float(target->Width()) / (p.right - p.left), sy = float(target->Height()) / (p.top - p.bottom);
        px = Rect((rect.x - p.left) * sx, (rect.y - p.bottom) * sy, rect.width * sx, rect.height * sy);
    }
    Rasterizer raster(*target);
    RasterState state;
    state.texture = texture;
    state.material = material;
    if (material && material->GetShader()) {
        state.shader = material->GetShader().get();
        state.blend = material->GetShader()->Blend();
    }
    raster.DrawRect(px, sourceRect, color, state);
    target->MarkChanged();
}

} // namespace engine
