#pragma once
#include "engine/render/Texture.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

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

// Picture files being encoded and written on a worker, in order, each after the one before has
// been written (a later one is not written when an earlier one fails). Read from the frame
// thread without waiting: a routine that needs the files waits for Done() frame by frame.
class PictureWrites {
public:
    PictureWrites();
    bool Done() const;
    // Every picture written (false while not Done()).
    bool Written() const;
    // Blocks until Done(): only for teardown, when no later frame would see the end.
    void Wait() const;

private:
    friend class TexturesUtilities;
    struct State;
    std::shared_ptr<State> _state;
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
    // The read-back of ResizeAndSave and CropResizeSave without the write: what they would write.
    static Texture2DPtr ReadResized(const RenderTexturePtr& rt, TextureSize targetSize);
    static Texture2DPtr ReadCropResized(const RenderTexturePtr& rt, TextureSize cropSize, TextureSize targetSize);
    // The PNGs of the textures (which nothing may change meanwhile) encoded and written
    // atomically on the engine's worker pool, one after the other, so the frame thread waits
    // neither for the encoder nor for the disk; a failure is logged as WritePng logs it.
    static PictureWrites WritePngsInBackground(std::vector<std::pair<Texture2DPtr, std::filesystem::path>> pictures);
    // What ResizeAndSave and then CropResizeSave of `rendered` write (the icon only when the
    // picture is written), done wholly on the worker pool: the crops, scales and read-backs on
    // render textures of the job's own, the same arithmetic on the same pixels. Nothing may draw
    // into `rendered` until the writes are done.
    static PictureWrites SaveInBackground(RenderTexturePtr rendered, std::filesystem::path picture, TextureSize pictureSize,
                                          std::filesystem::path icon, TextureSize cropSize, TextureSize iconSize);
    // Whether a picture file is there (a folder of that name is not).
    static bool PictureExists(const std::filesystem::path& fullPath);

private:
    // Runs `write` on the worker pool (at once without an engine); the writes hear its outcome.
    static PictureWrites RunWrite(std::function<bool()> write);
};

} // namespace GameContents::PaintBook
