#include "GameContents/kits/paint_book/TexturesUtilities.h"

#include "engine/async/WorkerPool.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Rect.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

#include <condition_variable>
#include <mutex>

namespace GameContents::PaintBook {

struct PictureWrites::State {
    mutable std::mutex mutex;
    mutable std::condition_variable done;
    bool finished = false;
    bool written = false;
};

PictureWrites::PictureWrites() : _state(std::make_shared<State>()) {}

bool PictureWrites::Done() const
{
    std::lock_guard lock(_state->mutex);
    return _state->finished;
}

bool PictureWrites::Written() const
{
    std::lock_guard lock(_state->mutex);
    return _state->finished && _state->written;
}

void PictureWrites::Wait() const
{
    std::unique_lock lock(_state->mutex);
    _state->done.wait(lock, [this] { return _state->finished; });
}

namespace {
bool HasSize(const engine::Texture& t, TextureSize size) { return t.Width() == size.width && t.Height() == size.height; }
} // namespace

TexturesUtilities::RenderTexturePtr TexturesUtilities::Crop(const RenderTexturePtr& sourceRT, TextureSize cropSize)
{
    if (!sourceRT || HasSize(*sourceRT, cropSize)) return nullptr;
    auto target = engine::RenderTexture::GetTemporary(cropSize.width, cropSize.height, 0);
    const float sx = float(cropSize.width) / float(sourceRT->Width());
    const float sy = float(cropSize.height) / float(sourceRT->Height());
    engine::Graphics::Blit(sourceRT.get(), target.get(), {sx, sy}, {(1 - sx) * 0.5f, (1 - sy) * 0.5f});
    return target;
}

TexturesUtilities::RenderTexturePtr TexturesUtilities::Resize(const RenderTexturePtr& sourceRT, TextureSize targetSize)
{
    if (!sourceRT || HasSize(*sourceRT, targetSize)) return nullptr;
    auto target = engine::RenderTexture::GetTemporary(targetSize.width, targetSize.height, 0);
    engine::RenderTexture::SetActive(target);
    engine::Graphics::Blit(sourceRT.get(), target.get());
    return target;
}

TexturesUtilities::Texture2DPtr TexturesUtilities::Resize(const engine::Texture& source, int targetX, int targetY,
                                                          bool isNotReadable, bool useNewInstanceInAllCases)
{
    if (source.Width() == targetX && source.Height() == targetY && !useNewInstanceInAllCases) return nullptr;
    auto target = engine::RenderTexture::GetTemporary(targetX, targetY, 0);
    engine::RenderTexture::SetActive(target);
    engine::Graphics::Blit(&source, target.get());
    auto result = std::make_shared<engine::Texture2D>(targetX, targetY, TexturesSettings::SaveLoadFormat(), false);
    result->ReadPixels(engine::Rect(0, 0, float(targetX), float(targetY)), 0, 0, false);
    result->Apply(false, isNotReadable);
    engine::RenderTexture::SetActive(nullptr);
    engine::RenderTexture::ReleaseTemporary(target);
    return result;
}

TexturesUtilities::Texture2DPtr TexturesUtilities::CreateTextureFromRT(const RenderTexturePtr& rt, bool isNonReadable)
{
    engine::RenderTexture::SetActive(rt);
    auto result = std::make_shared<engine::Texture2D>(rt->Width(), rt->Height(), TexturesSettings::SaveLoadFormat(), false);
    result->ReadPixels(engine::Rect(0, 0, float(rt->Width()), float(rt->Height())), 0, 0, false);
    result->Apply(false, isNonReadable);
    engine::RenderTexture::SetActive(nullptr);
    return result;
}

bool TexturesUtilities::PictureExists(const std::filesystem::path& fullPath)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(fullPath, ec);
}

bool TexturesUtilities::WritePng(const engine::Texture2D& texture, const std::filesystem::path& fullPath)
{
    const auto png = texture.EncodeToPNG();
    if (png.empty() || !engine::Files::WriteAtomic(fullPath, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()))) {
        engine::Log::Error("[TexturesUtilities] could not write " + fullPath.string());
        return false;
    }
    return true;
}

TexturesUtilities::Texture2DPtr TexturesUtilities::ReadResized(const RenderTexturePtr& rt, TextureSize targetSize)
{
    auto resized = Resize(rt, targetSize);
    const RenderTexturePtr& source = resized ? resized : rt;
    auto texture = CreateTextureFromRT(source, false);
    if (resized) engine::RenderTexture::ReleaseTemporary(resized);
    return texture;
}

TexturesUtilities::Texture2DPtr TexturesUtilities::ReadCropResized(const RenderTexturePtr& rt, TextureSize cropSize,
                                                                   TextureSize targetSize)
{
    auto cropped = Crop(rt, cropSize);
    RenderTexturePtr source = cropped ? cropped : rt;
    if (auto resized = Resize(source, targetSize)) {
        if (cropped) engine::RenderTexture::ReleaseTemporary(cropped);
        source = resized;
    }
    auto texture = CreateTextureFromRT(source, false);
    if (source != rt) engine::RenderTexture::ReleaseTemporary(source);
    return texture;
}

bool TexturesUtilities::ResizeAndSave(const RenderTexturePtr& rt, const std::filesystem::path& fullPath,
                                      TextureSize targetSize)
{
    return WritePng(*ReadResized(rt, targetSize), fullPath);
}

bool TexturesUtilities::CropResizeSave(const RenderTexturePtr& rt, const std::filesystem::path& fullPath,
                                       TextureSize cropSize, TextureSize targetSize)
{
    return WritePng(*ReadCropResized(rt, cropSize, targetSize), fullPath);
}

namespace {
// For a worker: render textures of its own (no pool, no active target).
std::shared_ptr<engine::RenderTexture> BlitInto(const engine::Texture& source, TextureSize size, engine::Vector2 scale,
                                                engine::Vector2 offset)
{
    auto target = std::make_shared<engine::RenderTexture>(size.width, size.height, 0);
    target->Create();
    engine::Graphics::Blit(&source, target.get(), scale, offset);
    return target;
}

// CreateTextureFromRT without the active target: the texels as the save format keeps them.
TexturesUtilities::Texture2DPtr ReadBack(const engine::RenderTexture& source)
{
    auto result = std::make_shared<engine::Texture2D>(source.Width(), source.Height(), TexturesSettings::SaveLoadFormat(), false);
    const engine::Color32* texels = source.Data();
    result->SetPixels32(std::vector<engine::Color32>(texels, texels + size_t(source.Width()) * size_t(source.Height())));
    result->Apply(false, false);
    return result;
}
} // namespace

PictureWrites TexturesUtilities::RunWrite(std::function<bool()> write)
{
    PictureWrites writes;
    auto job = [state = writes._state, write = std::move(write)] {
        const bool written = write();
        std::lock_guard lock(state->mutex);
        state->written = written;
        state->finished = true;
        state->done.notify_all();
    };
    if (engine::Engine::HasCurrent()) engine::Engine::Current().Service<engine::WorkerPool>().Enqueue(std::move(job));
    else job();
    return writes;
}

PictureWrites TexturesUtilities::SaveInBackground(RenderTexturePtr rendered, std::filesystem::path picture,
                                                  TextureSize pictureSize, std::filesystem::path icon, TextureSize cropSize,
                                                  TextureSize iconSize)
{
    auto write = [rendered, picture, pictureSize, icon, cropSize, iconSize] {
        const engine::RenderTexture& source = *rendered;
        // As Resize, Crop and Resize again do it, each only when the size differs.
        auto resized = HasSize(source, pictureSize) ? nullptr : BlitInto(source, pictureSize, {1, 1}, {0, 0});
        bool written = WritePng(*ReadBack(resized ? *resized : source), picture);
        if (written) {
            std::shared_ptr<engine::RenderTexture> cropped;
            if (!HasSize(source, cropSize)) {
                const float sx = float(cropSize.width) / float(source.Width());
                const float sy = float(cropSize.height) / float(source.Height());
                cropped = BlitInto(source, cropSize, {sx, sy}, {(1 - sx) * 0.5f, (1 - sy) * 0.5f});
            }
            const engine::RenderTexture& square = cropped ? *cropped : source;
            auto small = HasSize(square, iconSize) ? nullptr : BlitInto(square, iconSize, {1, 1}, {0, 0});
            written = WritePng(*ReadBack(small ? *small : square), icon);
        }
        return written;
    };
    return RunWrite(std::move(write));
}

PictureWrites TexturesUtilities::WritePngsInBackground(std::vector<std::pair<Texture2DPtr, std::filesystem::path>> pictures)
{
    auto write = [pictures = std::move(pictures)] {
        for (const auto& [texture, path] : pictures)
            if (!texture || !WritePng(*texture, path)) return false;
        return true;
    };
    return RunWrite(std::move(write));
}

TexturesUtilities::Texture2DPtr TexturesUtilities::LoadAndResize(const std::filesystem::path& fullPath, int textureWidth,
                                                                 int textureHeight, bool isNotReadable)
{
    const auto bytes = engine::Files::Read(fullPath);
    if (!bytes) {
        engine::Log::Warning("[TexturesUtilities] could not read " + fullPath.string());
        return nullptr;
    }
    engine::Texture2D decoded(2, 2, engine::TextureFormat::RGB24, false);
    if (!decoded.LoadImage(bytes->data(), bytes->size(), true)) {
        engine::Log::Warning("[TexturesUtilities] " + fullPath.string() + " is no picture");
        return nullptr;
    }
    return Resize(decoded, textureWidth, textureHeight, isNotReadable, true);
}

} // namespace GameContents::PaintBook
