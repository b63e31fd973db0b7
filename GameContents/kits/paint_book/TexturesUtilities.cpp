/*
 * Scales, crops, reads back, writes and loads the book's pictures, on the calling thread or on a
 * worker. RunWrite lists its files as pending until its job ends; background loads, PictureExists
 * and WaitWritesUnder consult that list, so a half-written picture counts as there and is waited
 * for. A job and its handle share one State, so either may go first. When a stored file cannot be
 * read, the PNG writers leave it alone and keep this run's version in memory, where later reads
 * find it. Worker code draws into render textures of its own, while the direct calls use
 * temporaries and the active target.
 */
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
#include <map>
#include <mutex>

namespace GameContents::PaintBook {

// The outcome of one background job, shared by the job and its handles. The fields are read and
// written under the mutex, and the results mean nothing until finished is true.
struct PictureWrites::State {
    mutable std::mutex mutex;
    mutable std::condition_variable done;
    bool finished = false;
    // For a write, that the job succeeded; for a load, that a picture came out of it.
    bool written = false;
    // Set by loads only: the file was not there, as opposed to there but unusable.
    bool missing = false;
    std::shared_ptr<engine::Texture2D> picture;
};

namespace {
// The files being written in the background, each with its job: they read as there, and a read
// of one waits for its end. Process-wide, as the pool's jobs outlive the book that began them.
struct Pending {
    std::mutex mutex;
    // One file may be listed more than once, with a different state for each write; a job's end
    // removes the entries of its own state only.
    std::vector<std::pair<std::string, std::shared_ptr<PictureWrites::State>>> files;
};
Pending& PendingWrites()
{
    static Pending pending;
    return pending;
}
// Makes two spellings of one path compare equal by text alone: "a/./b.png" and "a/x/../b.png" both
// give "a/b.png". Links on the disk are not followed.
std::string Key(const std::filesystem::path& file) { return file.lexically_normal().string(); }

std::vector<std::shared_ptr<PictureWrites::State>> WritesOf(const std::function<bool(const std::string&)>& match)
{
    auto& pending = PendingWrites();
    // The match runs under this lock, so it must not look at the pending list itself. The states
    // are copied out so that callers wait after the lock is released; holding it through a write
    // would stall RunWrite and other lookups.
    std::lock_guard lock(pending.mutex);
    std::vector<std::shared_ptr<PictureWrites::State>> found;
    for (const auto& [file, state] : pending.files)
        if (match(file)) found.push_back(state);
    return found;
}

// The pictures HeldPicture answers for, by Key, with what the run saved under each name.
struct Held {
    std::mutex mutex;
    // A name with no value means the file cannot be read and nothing has been saved for it in this
    // run; a value is the PNG last saved.
    std::map<std::string, std::optional<std::string>> pictures;
};
Held& HeldPictures()
{
    static Held held;
    return held;
}

void Hold(const std::filesystem::path& file, std::string png)
{
    auto& held = HeldPictures();
    std::lock_guard lock(held.mutex);
    held.pictures[Key(file)] = std::move(png);
}

void WaitFor(const std::vector<std::shared_ptr<PictureWrites::State>>& states)
{
    for (const auto& state : states) {
        std::unique_lock lock(state->mutex);
        // The test covers a job that finished before the wait began, whose notice would otherwise
        // be missed, as well as a wake-up without cause.
        state->done.wait(lock, [&] { return state->finished; });
    }
}
} // namespace

PictureWrites::PictureWrites() : _state(std::make_shared<State>()) {}

bool PictureWrites::Done() const
{
    std::lock_guard lock(_state->mutex);
    return _state->finished;
}

bool PictureWrites::Written() const
{
    std::lock_guard lock(_state->mutex);
    // False while the job still runs, so it says "failed" only together with Done.
    return _state->finished && _state->written;
}

void PictureWrites::Wait() const { WaitFor({_state}); }

std::shared_ptr<engine::Texture2D> PictureWrites::Picture() const
{
    std::lock_guard lock(_state->mutex);
    // Null has several meanings: still running, no file, or a file that gave no picture. Done and
    // Missing tell them apart.
    return _state->finished ? _state->picture : nullptr;
}

bool PictureWrites::Missing() const
{
    std::lock_guard lock(_state->mutex);
    return _state->finished && _state->missing;
}

namespace {
bool HasSize(const engine::Texture& t, TextureSize size) { return t.Width() == size.width && t.Height() == size.height; }
} // namespace

TexturesUtilities::RenderTexturePtr TexturesUtilities::Crop(const RenderTexturePtr& sourceRT, TextureSize cropSize)
{
    // Null means there is nothing to do, not a failure: callers then go on with the source. A
    // texture that is returned is a temporary, which the caller has to release.
    if (!sourceRT || HasSize(*sourceRT, cropSize)) return nullptr;
    auto target = engine::RenderTexture::GetTemporary(cropSize.width, cropSize.height, 0);
    // Keeps the middle of the source: from 2048 by 1536 to 1536 by 1536, sx is 0.75 with an offset
    // of 0.125, so columns 256 to 1792 are kept, and sy is 1 with no offset.
    const float sx = float(cropSize.width) / float(sourceRT->Width());
    const float sy = float(cropSize.height) / float(sourceRT->Height());
    engine::Graphics::Blit(sourceRT.get(), target.get(), {sx, sy}, {(1 - sx) * 0.5f, (1 - sy) * 0.5f});
    return target;
}

TexturesUtilities::RenderTexturePtr TexturesUtilities::Resize(const RenderTexturePtr& sourceRT, TextureSize targetSize)
{
    // Same contract as Crop: null when no change is needed, else a temporary for the caller to
    // release. The whole picture is stretched to the new size, so its proportions may change.
    if (!sourceRT || HasSize(*sourceRT, targetSize)) return nullptr;
    auto target = engine::RenderTexture::GetTemporary(targetSize.width, targetSize.height, 0);
    engine::RenderTexture::SetActive(target);
    engine::Graphics::Blit(sourceRT.get(), target.get());
    return target;
}

TexturesUtilities::Texture2DPtr TexturesUtilities::Resize(const engine::Texture& source, int targetX, int targetY,
                                                          bool isNotReadable, bool useNewInstanceInAllCases)
{
    // Null tells the caller that the source already fits; useNewInstanceInAllCases asks for a
    // separate copy even then.
    if (source.Width() == targetX && source.Height() == targetY && !useNewInstanceInAllCases) return nullptr;
    auto target = engine::RenderTexture::GetTemporary(targetX, targetY, 0);
    engine::RenderTexture::SetActive(target);
    engine::Graphics::Blit(&source, target.get());
    auto result = std::make_shared<engine::Texture2D>(targetX, targetY, TexturesSettings::SaveLoadFormat(), false);
    // ReadPixels takes from the active render target, so the target has to be active and drawn
    // before this line.
    result->ReadPixels(engine::Rect(0, 0, float(targetX), float(targetY)), 0, 0, false);
    result->Apply(false, isNotReadable);
    // Unset before the release, so the active target is not a texture that has gone back to the
    // pool.
    engine::RenderTexture::SetActive(nullptr);
    engine::RenderTexture::ReleaseTemporary(target);
    return result;
}

TexturesUtilities::Texture2DPtr TexturesUtilities::CreateTextureFromRT(const RenderTexturePtr& rt, bool isNonReadable)
{
    // rt must not be null, as its size is read next. The active target is cleared at the end, and
    // not put back to what it was.
    engine::RenderTexture::SetActive(rt);
    auto result = std::make_shared<engine::Texture2D>(rt->Width(), rt->Height(), TexturesSettings::SaveLoadFormat(), false);
    result->ReadPixels(engine::Rect(0, 0, float(rt->Width()), float(rt->Height())), 0, 0, false);
    result->Apply(false, isNonReadable);
    engine::RenderTexture::SetActive(nullptr);
    return result;
}

// True when the picture is answered from memory and the file must be left alone. The first call
// for an unreadable file enters it; nothing here takes an entry out again, so the answer holds for
// the rest of the run.
bool TexturesUtilities::HeldPicture(const std::filesystem::path& fullPath, std::optional<std::string>* png)
{
    auto& held = HeldPictures();
    std::lock_guard lock(held.mutex);
    auto it = held.pictures.find(Key(fullPath));
    if (it == held.pictures.end()) {
        // Asked under the same lock as the lookup, so two threads asking together make one entry
        // and one log line.
        if (!engine::Files::CannotBeRead(fullPath)) return false;
        it = held.pictures.emplace(Key(fullPath), std::nullopt).first;
        engine::Log::Error("[TexturesUtilities] cannot read " + fullPath.string() +
                           "; it is left as it is and this run's picture is kept in memory only");
    }
    // May hand back no value even though the result is true: the file is held, but this run has
    // not saved a picture for it yet.
    if (png) *png = it->second;
    return true;
}

bool TexturesUtilities::PictureExists(const std::filesystem::path& fullPath)
{
    const std::string key = Key(fullPath);
    // Asked before the disk. A job leaves the list only after its write has ended, so a file
    // finished between the two checks is still found on the disk; the other order could miss it.
    if (!WritesOf([&key](const std::string& file) { return file == key; }).empty()) return true;
    return engine::Files::Look(fullPath).IsFile();
}

void TexturesUtilities::WaitWritesUnder(const std::filesystem::path& folder)
{
    std::string prefix = Key(folder);
    // The closing slash keeps a neighbour out: "/data/cat" alone would also match
    // "/data/catalog/1.png".
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    WaitFor(WritesOf([&prefix](const std::string& file) { return file.starts_with(prefix); }));
}

bool TexturesUtilities::WritePng(const engine::Texture2D& texture, const std::filesystem::path& fullPath)
{
    const auto png = texture.EncodeToPNG();
    // A held file takes the new PNG in memory and counts as written, so the caller carries on as
    // usual. An empty encoding is not held and falls through to the error below.
    if (!png.empty() && HeldPicture(fullPath)) {
        Hold(fullPath, std::string(png.begin(), png.end()));
        return true;
    }
    if (png.empty() || !engine::Files::WriteAtomic(fullPath, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()))) {
        engine::Log::Error("[TexturesUtilities] could not write " + fullPath.string());
        return false;
    }
    return true;
}

TexturesUtilities::Texture2DPtr TexturesUtilities::ReadResized(const RenderTexturePtr& rt, TextureSize targetSize)
{
    auto resized = Resize(rt, targetSize);
    // Resize gives null when the size already fits, and rt itself is read then. Only the temporary
    // made here is released; rt stays the caller's.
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
    // Cropping comes first, so the scale works on the middle part alone. Once the scaled copy
    // exists the cropped one is released, which leaves at most one temporary in source.
    if (auto resized = Resize(source, targetSize)) {
        if (cropped) engine::RenderTexture::ReleaseTemporary(cropped);
        source = resized;
    }
    auto texture = CreateTextureFromRT(source, false);
    // When neither step was needed, source is still the caller's rt and must not be released.
    if (source != rt) engine::RenderTexture::ReleaseTemporary(source);
    return texture;
}

// Does everything on the calling thread, encoding and disk write included; SaveInBackground is the
// form that does not hold up a frame.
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
TexturesUtilities::Texture2DPtr ReadBack(const engine::RenderTexture& source, bool isNonReadable = false)
{
    auto result = std::make_shared<engine::Texture2D>(source.Width(), source.Height(), TexturesSettings::SaveLoadFormat(), false);
    const engine::Color32* texels = source.Data();
    // The texels are copied, so the result does not depend on the render texture afterwards. The
    // sizes are widened before they are multiplied, which keeps the product out of int range.
    result->SetPixels32(std::vector<engine::Color32>(texels, texels + size_t(source.Width()) * size_t(source.Height())));
    result->Apply(false, isNonReadable);
    return result;
}

// A file read as every stored file is (never past a picture's cap, without waiting on what
// stands there) and decoded (and, for Resized, scaled as Resize does, on a render texture of its
// own), on whichever thread calls it; null (logged) when it cannot be read or decoded. A file
// refused by the read is kept aside under `owner`, or left where it is without one; `refused`
// says so.
TexturesUtilities::Texture2DPtr ReadPicture(const std::filesystem::path& fullPath, PictureFit fit, int width, int height,
                                            bool isNotReadable, engine::TextureFormat format,
                                            const std::string& owner = {}, bool* refused = nullptr)
{
    std::optional<std::string> held;
    // Memory is asked first, and a held picture is answered without reading the disk.
    const bool inMemory = TexturesUtilities::HeldPicture(fullPath, &held);
    engine::Files::StoredText read;
    if (!inMemory)
        read = engine::Files::ReadStored(
            fullPath, engine::Files::StoredPictureCap, owner.empty() ? std::string("[TexturesUtilities]") : owner,
            owner.empty() ? engine::Files::Refusal::Leave : engine::Files::Refusal::KeepAside);
    if (refused) *refused = read.outcome == engine::Files::StoredText::Outcome::Refused;
    // A held name without a value ends here as no picture, with no second warning, since
    // HeldPicture logged it when it made the entry.
    if (inMemory ? !held : !read.IsRead()) {
        if (!inMemory && read.outcome != engine::Files::StoredText::Outcome::Refused)
            engine::Log::Warning("[TexturesUtilities] could not read " + fullPath.string());
        return nullptr;
    }
    const std::string* bytes = inMemory ? &*held : &read.text;
    // Here width and height are not used; the picture keeps the size it was stored with, in the
    // format the caller asked for.
    if (fit == PictureFit::AsStored) {
        auto stored = std::make_shared<engine::Texture2D>(1, 1, format, false);
        if (stored->LoadImage(bytes->data(), bytes->size(), isNotReadable)) return stored;
        engine::Log::Warning("[TexturesUtilities] " + fullPath.string() + " is no picture");
        return nullptr;
    }
    // Only drawn from once, so it need not stay readable. The caller's format is not used on this
    // path: ReadBack returns the scaled picture in the save format.
    engine::Texture2D decoded(2, 2, engine::TextureFormat::RGB24, false);
    if (!decoded.LoadImage(bytes->data(), bytes->size(), true)) {
        engine::Log::Warning("[TexturesUtilities] " + fullPath.string() + " is no picture");
        return nullptr;
    }
    // The render texture BlitInto returns lives until the end of this statement, which is long
    // enough for ReadBack to copy its texels.
    return ReadBack(*BlitInto(decoded, {width, height}, {1, 1}, {0, 0}), isNotReadable);
}
} // namespace

PictureWrites TexturesUtilities::RunWrite(std::function<bool()> write, std::vector<std::filesystem::path> files)
{
    PictureWrites writes;
    {
        auto& pending = PendingWrites();
        std::lock_guard lock(pending.mutex);
        // Listed before the job can start. A read asked for right after this call then finds the
        // write, and a quick job cannot try to remove its entries before they exist.
        for (const auto& file : files) pending.files.emplace_back(Key(file), writes._state);
    }
    // The job holds the state itself, so the caller may drop the returned handle at once.
    auto job = [state = writes._state, write = std::move(write)] {
        // The work has to return and not throw: the lines after it mark the job finished, and
        // whoever waits on this state depends on that.
        const bool written = write();
        {
            // This lock ends before the list's lock is taken, so the two are not held together. In
            // between, the list still names a finished job, and a wait on it returns at once.
            std::lock_guard lock(state->mutex);
            state->written = written;
            state->finished = true;
            state->done.notify_all();
        }
        auto& pending = PendingWrites();
        std::lock_guard lock(pending.mutex);
        // Matched by state and not by file name: with two writes of "a.png" pending, the end of
        // the first leaves the second listed.
        std::erase_if(pending.files, [&state](const auto& entry) { return entry.second == state; });
    };
    // Without an engine there is no pool, so the job runs here and the handle is already done when
    // it is returned.
    if (engine::Engine::HasCurrent()) engine::Engine::Current().Service<engine::WorkerPool>().Enqueue(std::move(job));
    else job();
    return writes;
}

PictureWrites TexturesUtilities::SaveInBackground(RenderTexturePtr rendered, std::filesystem::path picture,
                                                  TextureSize pictureSize, std::filesystem::path icon, TextureSize cropSize,
                                                  TextureSize iconSize)
{
    // The closure keeps the render texture alive, but its texels are read only when the job runs;
    // drawing into it before then changes what is saved.
    auto write = [rendered, picture, pictureSize, icon, cropSize, iconSize] {
        const engine::RenderTexture& source = *rendered;
        // As Resize, Crop and Resize again do it, each only when the size differs.
        auto resized = HasSize(source, pictureSize) ? nullptr : BlitInto(source, pictureSize, {1, 1}, {0, 0});
        bool written = WritePng(*ReadBack(resized ? *resized : source), picture);
        // The icon is made only after the picture is written, so a failed save does not leave a
        // new icon beside an old picture.
        if (written) {
            std::shared_ptr<engine::RenderTexture> cropped;
            if (!HasSize(source, cropSize)) {
                // The icon comes from the full source and not from the resized picture: 1024 by
                // 768 with a 768 square crop gives sx 0.75 and an offset of 0.125, and the square
                // is then scaled to the icon's size.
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
    // Both files share one state, so a reader of the icon waits for the whole job, and a failure
    // of either shows as not written.
    return RunWrite(std::move(write), {picture, icon});
}

PictureWrites TexturesUtilities::WritePngsInBackground(std::vector<std::pair<Texture2DPtr, std::filesystem::path>> pictures)
{
    std::vector<std::filesystem::path> files;
    // The paths are gathered first, as the next statement moves the pictures into the job.
    for (const auto& picture : pictures) files.push_back(picture.second);
    auto write = [pictures = std::move(pictures)] {
        // Stops at the first picture that is null or fails; those before it stay written and those
        // after it are not tried.
        for (const auto& [texture, path] : pictures)
            if (!texture || !WritePng(*texture, path)) return false;
        return true;
    };
    return RunWrite(std::move(write), std::move(files));
}

PictureWrites TexturesUtilities::AdoptInBackground(std::vector<Adoption> adoptions)
{
    if (adoptions.empty()) {
        // Nothing to take in: done at once, nothing handed to the pool.
        PictureWrites none;
        // Set without the lock, as no other thread has seen this state yet.
        none._state->finished = none._state->written = true;
        return none;
    }
    std::vector<std::filesystem::path> files;
    std::vector<std::shared_ptr<PictureWrites::State>> earlier;
    for (const auto& adoption : adoptions) {
        files.push_back(adoption.to);
        const std::string key = Key(adoption.to);
        // Gathered before RunWrite lists this job. Looked up from inside the job, the list would
        // include the job's own state, and it would wait for itself without end.
        for (auto& state : WritesOf([&key](const std::string& file) { return file == key; })) earlier.push_back(state);
    }
    auto write = [adoptions = std::move(adoptions), earlier = std::move(earlier)] {
        // Begun before, on the pool's first-come order: never waits for one begun after.
        WaitFor(earlier);
        for (const auto& adoption : adoptions) {
            // Looked at after the wait, so a file that an earlier write has just made wins over
            // the older one. Of two adoptions with one target, the second finds the first one's
            // file and leaves it.
            if (!engine::Files::Look(adoption.to).IsFile() && adoption.adopt) adoption.adopt(adoption.from, adoption.to);
            if (!adoption.done.empty()) engine::Log::Info(adoption.done);
        }
        // Written therefore reports that the job ran through, not that each file was taken in.
        return true;
    };
    return RunWrite(std::move(write), std::move(files));
}

void TexturesUtilities::CopyOlderFile(const std::filesystem::path& from, const std::filesystem::path& to,
                                      const std::string& owner)
{
    // The older file stays where it is, whatever it holds.
    const auto bytes = engine::Files::ReadStored(from, engine::Files::StoredPictureCap, "[" + owner + "]",
                                                 engine::Files::Refusal::Leave);
    // A target that cannot be read is not replaced on the disk; the older picture becomes this
    // run's version in memory.
    if (bytes.IsRead() && HeldPicture(to)) {
        Hold(to, bytes.text);
        return;
    }
    if (!bytes.IsRead() || !engine::Files::WriteAtomic(to, bytes.text))
        engine::Log::Error("[" + owner + "] could not copy " + from.string());
}

PictureRead TexturesUtilities::LoadInBackground(std::filesystem::path fullPath, PictureFit fit, int textureWidth,
                                                int textureHeight, bool isNotReadable, std::string owner,
                                                engine::TextureFormat format)
{
    PictureRead read;
    auto job = [state = read._state, fullPath = std::move(fullPath), fit, textureWidth, textureHeight, isNotReadable,
                owner = std::move(owner), format] {
        // A picture still being written is read once it is on the disk.
        const std::string key = Key(fullPath);
        WaitFor(WritesOf([&key](const std::string& file) { return file == key; }));
        // Checked after the wait; before it, a first save still under way would look like a
        // missing file.
        const bool missing = !engine::Files::Look(fullPath).IsFile();
        bool refused = false; // and then kept aside already, or left
        auto picture = missing ? nullptr
                               : ReadPicture(fullPath, fit, textureWidth, textureHeight, isNotReadable, format, owner, &refused);
        // Sets aside a file that was read but is no picture, so it is not met again. Not done for
        // one the read refused, which ReadPicture has dealt with, for a call without an owner, or
        // for a held file, which stays where it is.
        if (!missing && !picture && !refused && !owner.empty() && !HeldPicture(fullPath))
            engine::Files::KeepAside(fullPath, owner, "not a picture");
        // Taken only once the picture is decoded, so a frame that polls Done is not blocked during
        // the slow part.
        std::lock_guard lock(state->mutex);
        state->picture = std::move(picture);
        state->missing = missing;
        state->written = state->picture != nullptr;
        state->finished = true;
        state->done.notify_all();
    };
    // As in RunWrite, without an engine the load happens here and the result is ready on return.
    if (engine::Engine::HasCurrent()) engine::Engine::Current().Service<engine::WorkerPool>().Enqueue(std::move(job));
    else job();
    return read;
}

TexturesUtilities::Texture2DPtr TexturesUtilities::LoadAndResize(const std::filesystem::path& fullPath, int textureWidth,
                                                                 int textureHeight, bool isNotReadable)
{
    // Reads at once on the calling thread and does not wait for a pending write of the file. With
    // no owner given, a refused file is left in place.
    return ReadPicture(fullPath, PictureFit::Resized, textureWidth, textureHeight, isNotReadable,
                       engine::TextureFormat::RGB24);
}

TexturesUtilities::Texture2DPtr TexturesUtilities::LoadPicture(const std::filesystem::path& fullPath, PictureFit fit,
                                                               int textureWidth, int textureHeight, bool isNotReadable,
                                                               engine::TextureFormat format)
{
    // Like LoadAndResize this does not wait for pending writes; it leaves the choice of fit and
    // format to the caller.
    return ReadPicture(fullPath, fit, textureWidth, textureHeight, isNotReadable, format);
}

} // namespace GameContents::PaintBook
