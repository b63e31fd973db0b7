/*
 * Manages textures that are drawn into, together with the current target, the last screen frame
 * and a pool of temporaries. That shared state belongs to the current engine, or to one
 * process-wide set when there is none. Temporaries move from the pool to the lent list when taken
 * and back again when released.
 */
#include "engine/render/RenderTexture.h"

#include "engine/core/Engine.h"
#include "engine/render/PixelOps.h"

#include <algorithm>

namespace engine {
namespace {
struct RenderTargets {
    std::shared_ptr<RenderTexture> active;
    std::shared_ptr<RenderTexture> screen;
    std::vector<std::shared_ptr<RenderTexture>> pool;
    // Weak, so that a temporary its holder simply drops is freed and stops being counted.
    std::vector<std::weak_ptr<RenderTexture>> lent; // taken and not yet given back
};
RenderTargets g_detachedTargets;
RenderTargets& Targets()
{
    if (Engine::HasCurrent()) return Engine::Current().Service<RenderTargets>();
    return g_detachedTargets;
}

// Only RGB565 has storage of its own; the other formats are kept as RGBA32, though RenderFormat()
// still reports what was asked for.
TextureFormat StorageFormat(RenderTextureFormat f)
{
    return f == RenderTextureFormat::RGB565 ? TextureFormat::RGB565 : TextureFormat::RGBA32;
}
} // namespace

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format, RenderTextureReadWrite)
    : Texture(width, height, StorageFormat(format)), _depth(depth), _renderFormat(format),
      _createdWidth(std::max(0, width)), _createdHeight(std::max(0, height))
{
}

bool RenderTexture::Create()
{
    if (_created) return true;
    // Pixels that already exist are kept, so creating again does not clear them.
    if (_pixels.empty()) Allocate(_createdWidth, _createdHeight);
    _created = true;
    _destroyed = false;
    return true;
}

void RenderTexture::Release()
{
    // The pixels go; the size is kept for the next Create (until then it reads 0 x 0, so no
    // drawing code touches freed texels).
    Allocate(0, 0);
    _pixels.shrink_to_fit();
    _created = false;
}

void RenderTexture::Clear(Color color)
{
    // Makes sure there are pixels to fill, also after a Release.
    Create();
    FillPixels(_pixels.data(), _pixels.size(), Quantize(Color32(color)));
    Touch();
}

std::shared_ptr<RenderTexture> RenderTexture::Active() { return Targets().active; }

void RenderTexture::SetActive(std::shared_ptr<RenderTexture> target)
{
    if (target) target->Create();
    Targets().active = std::move(target);
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depth, RenderTextureFormat format)
{
    auto& pool = Targets().pool;
    for (size_t i = 0; i < pool.size(); ++i) {
        auto& t = pool[i];
        if (t->Width() == width && t->Height() == height && t->RenderFormat() == format) {
            // `t` refers to a slot in the pool, so the pointer is copied before the erase moves or
            // destroys that slot. A reused texture still holds its last user's pixels; clear it if
            // they matter.
            auto found = t;
            pool.erase(pool.begin() + long(i));
            found->Create();
            Targets().lent.push_back(found);
            return found;
        }
    }
    auto made = std::make_shared<RenderTexture>(width, height, depth, format);
    made->Create();
    Targets().lent.push_back(made);
    return made;
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture)
{
    if (!texture) return;
    auto& pool = Targets().pool;
    // Giving the same texture back twice must not pool it twice, or two later callers would be
    // handed the same one.
    if (std::find(pool.begin(), pool.end(), texture) != pool.end()) return;
    std::erase_if(Targets().lent, [&texture](const std::weak_ptr<RenderTexture>& t) {
        auto live = t.lock();
        return !live || live == texture;
    });
    // A handful of spares is enough for blit chains; the rest are freed.
    if (pool.size() >= 8) pool.erase(pool.begin());
    pool.push_back(texture);
}

int RenderTexture::TemporaryCount()
{
    auto& lent = Targets().lent;
    // Dropped temporaries leave expired entries behind, so they are swept out before counting.
    std::erase_if(lent, [](const std::weak_ptr<RenderTexture>& t) { return t.expired(); });
    return int(lent.size());
}

std::shared_ptr<RenderTexture> RenderTexture::ScreenBuffer() { return Targets().screen; }
void RenderTexture::SetScreenBuffer(std::shared_ptr<RenderTexture> frame) { Targets().screen = std::move(frame); }

} // namespace engine
