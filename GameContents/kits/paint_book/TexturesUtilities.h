#pragma once
#include "engine/render/Texture.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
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
// been written (a later one is not written when an earlier one fails), or one picture file being
// read, decoded and scaled there. Read from the frame thread without waiting: a routine that
// needs the files, or the picture, waits for Done() frame by frame.
class PictureWrites {
public:
    PictureWrites();
    bool Done() const;
    // Every picture written, or the picture read (false while not Done()).
    bool Written() const;
    // Blocks until Done(): only for teardown, when no later frame would see the end.
    void Wait() const;
    // A read's picture once Done(); null when the file was missing or was no picture.
    std::shared_ptr<engine::Texture2D> Picture() const;
    // A read found no file (nor a write of it under way).
    bool Missing() const;

    struct State; // shared with the job

private:
    friend class TexturesUtilities;
    std::shared_ptr<State> _state;
};

// A picture file read on the worker pool: the same handle as a write's.
using PictureRead = PictureWrites;

// How a picture read in the background is sized.
enum class PictureFit {
    Resized, // as LoadAndResize: always a new texture of the asked size in the save format
    AsStored // the file's own size, decoded into the asked format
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
    // The read, decoding and sizing LoadInBackground does, here and now; null (logged) on failure.
    static Texture2DPtr LoadPicture(const std::filesystem::path& fullPath, PictureFit fit, int textureWidth,
                                    int textureHeight, bool isNotReadable,
                                    engine::TextureFormat format = engine::TextureFormat::RGB24);
    // Reads, decodes and sizes a picture file on the worker pool, once every write of that file
    // begun before has ended. A file that is there but is no picture is kept aside (under
    // `owner`) and read as missing; a missing one is Missing(). For Resized, width and height are
    // the texture's; for AsStored, the texture is made in `format`.
    static PictureRead LoadInBackground(std::filesystem::path fullPath, PictureFit fit, int textureWidth,
                                        int textureHeight, bool isNotReadable, std::string owner,
                                        engine::TextureFormat format = engine::TextureFormat::RGB24);
    // An older release's file to take into its new place: `adopt` reads `from` and writes `to`
    // (on a worker), and `done` is logged once the file is seen to, taken or not.
    struct Adoption {
        std::filesystem::path from;
        std::filesystem::path to;
        std::function<void(const std::filesystem::path& from, const std::filesystem::path& to)> adopt;
        std::string done;
    };
    // The older release's files taken in, in order, on the worker pool: each only where its
    // target is not on the disk once every write of it begun before has ended, so a newer picture
    // is never replaced. The targets read as there meanwhile, and a read of one waits for the end.
    static PictureWrites AdoptInBackground(std::vector<Adoption> adoptions);
    // A byte copy of an older release's file into its new place (the older file stays); a copy
    // that fails is logged under `owner`.
    static void CopyOlderFile(const std::filesystem::path& from, const std::filesystem::path& to,
                              const std::string& owner);
    // Whether a picture file is there (a folder of that name is not), or is being written.
    static bool PictureExists(const std::filesystem::path& fullPath);
    // Whether `fullPath` is a picture this run may not read (permissions), said once: it is left
    // as it is and never written over; what the run saves under its name is kept in memory and
    // read back from there. `png` gets that (none before the run saved one).
    static bool HeldPicture(const std::filesystem::path& fullPath, std::optional<std::string>* png = nullptr);
    // Blocks until no write begun here is under way for a file in `folder`: for teardown only.
    static void WaitWritesUnder(const std::filesystem::path& folder);

private:
    // Runs `write` on the worker pool (at once without an engine); the writes hear its outcome.
    // The files it writes read as there meanwhile, and a read of one waits for it.
    static PictureWrites RunWrite(std::function<bool()> write, std::vector<std::filesystem::path> files);
};

} // namespace GameContents::PaintBook
