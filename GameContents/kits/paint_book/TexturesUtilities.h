#pragma once
#include "engine/render/Texture.h"

#include <filesystem>
#include <memory>

namespace engine {
class RenderTexture;
class Texture2D;
} // namespace engine

namespace GameContents::PaintBook {

struct TextureSize {
    int width = 0;
    int height = 0;
};

// Saved pictures are read back in 16-bit colour without alpha, to halve the read-back's memory.
struct TexturesSettings {
    static engine::TextureFormat SaveLoadFormat() { return engine::TextureFormat::RGB565; }
};

// Rendered images to picture files and back: crops and resizes run through pooled temporary
// render textures, each image is read back once. Every file goes through an atomic write, so a
// failed write keeps the older picture.
class TexturesUtilities {
public:
    using RenderTexturePtr = std::shared_ptr<engine::RenderTexture>;
    using Texture2DPtr = std::shared_ptr<engine::Texture2D>;

    // The centre `cropSize` of the source, or null when the source has that size already.
    static RenderTexturePtr Crop(const RenderTexturePtr& sourceRT, TextureSize cropSize);
    // The whole source scaled to `targetSize` (left the active target), or null when it has that size.
    static RenderTexturePtr Resize(const RenderTexturePtr& sourceRT, TextureSize targetSize);
    static Texture2DPtr Resize(const engine::Texture& source, int targetX, int targetY, bool isNotReadable,
                               bool useNewInstanceInAllCases);
    static Texture2DPtr CreateTextureFromRT(const RenderTexturePtr& rt, bool isNonReadable);
    // False (logged) when the file could not be written.
    static bool ResizeAndSave(const RenderTexturePtr& rt, const std::filesystem::path& fullPath, TextureSize targetSize);
    static bool CropResizeSave(const RenderTexturePtr& rt, const std::filesystem::path& fullPath, TextureSize cropSize,
                               TextureSize targetSize);
    // Always a new texture of the given size; null (logged) when the file cannot be read or decoded.
    static Texture2DPtr LoadAndResize(const std::filesystem::path& fullPath, int textureWidth, int textureHeight,
                                      bool isNotReadable);
    // Writes the PNG of `texture` atomically; false (logged) on failure.
    static bool WritePng(const engine::Texture2D& texture, const std::filesystem::path& fullPath);
    // Whether a picture file is there (a folder of that name is not).
    static bool PictureExists(const std::filesystem::path& fullPath);
};

} // namespace GameContents::PaintBook
