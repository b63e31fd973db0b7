/*
 * Saves and loads JSON texts and PNG pictures in one folder per section, building a path only for
 * names that pass IsSafeFileName. Saves end in WriteSectionFile; loads ask HeldInMemory first and
 * then read the file under a size cap. A path found unreadable is entered in one shared map behind
 * a mutex, and from then on its saves and loads use the map instead of the disk. The CDN domain is
 * a separate process-wide value that saving and loading do not consult.
 */
#include "apptoolkit/storage/AppStorage.h"

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/JsonDepth.h"
#include "engine/core/Log.h"
#include "engine/net/Hash128.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>

namespace PelloMi {
namespace {
std::optional<std::string> g_cdnDomain;

// The parents' pages' data documents and pictures the toolkit keeps; a picture file past the
// cap would decode past what any screen shows.
constexpr std::size_t JsonFileCap = std::size_t(16) << 20;
constexpr std::size_t PictureFileCap = engine::Files::StoredPictureCap;

std::string Lower(std::string s)
{
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // bytes above 127 become where char is signed.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// Files this run may not read (permissions): left as they are, never written over; what the run
// saves under their names is kept here until it ends, and read back from here.
struct HeldFiles {
    std::mutex mutex;
    // An entry holding nullopt marks an unreadable file with nothing saved under its name in this
    // run; an entry with text holds the latest save.
    std::map<std::string, std::optional<std::string>> contents;
};
HeldFiles& Held()
{
    static HeldFiles held;
    return held;
}

// True (with one line, the first time) when `path` is such a file; `bytes` gets what this run
// saved under its name, if anything.
bool HeldInMemory(const std::string& path, std::optional<std::string>* bytes = nullptr)
{
    auto& held = Held();
    std::lock_guard lock(held.mutex);
    auto it = held.contents.find(path);
    if (it == held.contents.end()) {
        if (!engine::Files::CannotBeRead(path)) return false;
        // Entries are never removed, so the answer for this path stays true for the rest of the
        // run, even if its permissions change.
        it = held.contents.emplace(path, std::nullopt).first;
        engine::Log::Error("AppStorage: cannot read " + path +
                           "; it is left as it is and this run's copy is kept in memory only");
    }
    if (bytes) *bytes = it->second;
    return true;
}

void HoldInMemory(const std::string& path, const std::string& bytes)
{
    auto& held = Held();
    // The lock is taken here, so a caller must not already hold it: std::mutex is not recursive.
    std::lock_guard lock(held.mutex);
    held.contents[path] = bytes;
}
} // namespace

bool AppStorage::IsSafeFileName(std::string_view fileName)
{
    // Refusing a leading dot rules out "." and ".." too, and the character test below excludes
    // both kinds of slash.
    if (fileName.empty() || fileName.size() > MaxFileNameLength || fileName.front() == '.') return false;
    return std::all_of(fileName.begin(), fileName.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '.' || c == '_' || c == '-';
    });
}

std::string AppStorage::FileNameForAddress(const std::string& address)
{
    auto slash = address.find_last_of('/');
    std::string segment = slash == std::string::npos ? address : address.substr(slash + 1);
    // "a/b/pic.png" gives "pic.png". "a/b/" leaves an empty segment and "a/pic.png?v=2" contains
    // "?", so both take the hash, which covers the whole address and not just the segment.
    if (IsSafeFileName(segment)) return segment;
    return engine::Hash128::Compute(address).ToString();
}

std::string AppStorage::GetPath(AppSection section, const std::string& fileName, const std::string& extension)
{
    if (!IsSafeFileName(fileName)) return "";
    // Section Gameplay with "Level1" and ".json" ends in "/gameplay/level1.json". Names differing
    // only in case therefore share one file, on case-sensitive file systems too.
    return engine::Application::PersistentDataPath().string() + "/" + Lower(ToString(section)) + "/" + Lower(fileName) +
           extension;
}

static bool WriteSectionFile(AppSection section, const std::string& fileName, const std::string& extension,
                             const std::string& bytes, const char* createdLine)
{
    std::string path = AppStorage::GetPath(section, fileName, extension);
    if (path.empty()) {
        engine::Log::Error("AppStorage: refused file name: " + fileName);
        return false;
    }
    // A held path counts as saved: the caller gets true although nothing reaches the disk.
    if (HeldInMemory(path)) {
        HoldInMemory(path, bytes);
        return true;
    }
    if (!engine::Files::WriteAtomic(path, bytes)) {
        engine::Log::Error("AppStorage: could not write " + path);
        return false;
    }
    engine::Log::Info(createdLine + path);
    return true;
}

bool AppStorage::SaveJSON(AppSection section, const std::string& fileName, const std::string& json)
{
    return WriteSectionFile(section, fileName, ".json", json, "Json file created at: ");
}

std::optional<std::string> AppStorage::LoadJSON(AppSection section, const std::string& fileName)
{
    std::string path = GetPath(section, fileName, ".json");
    if (path.empty()) {
        engine::Log::Error("AppStorage: refused file name: " + fileName);
        return std::nullopt;
    }
    // For a held path the disk is not touched, and nullopt comes back if this run has saved
    // nothing under the name.
    if (std::optional<std::string> held; HeldInMemory(path, &held)) return held;
    // A save killed between its temporary file and the rename: a whole JSON text is taken.
    engine::Files::TakeNewerTemporary(path, JsonFileCap, [](std::string_view text) {
        // The depth and NUL checks run before the parser sees the text. A half-written text fails
        // accept, which returns false instead of throwing.
        return engine::JsonDepthWithin(text) && !engine::HasNulByte(text) &&
               nlohmann::json::accept(text.begin(), text.end());
    }, "AppStorage");
    auto stored = engine::Files::ReadStored(path, JsonFileCap, "AppStorage");
    if (stored.outcome == engine::Files::StoredText::Outcome::Refused) return std::nullopt; // kept aside, said
    if (!stored.IsRead()) {
        engine::Log::Error("NO such a file: " + path);
        return std::nullopt;
    }
    return std::move(stored.text);
}

bool AppStorage::SaveTexture2D(AppSection section, const std::string& fileName, const engine::Texture2D& texture)
{
    auto png = texture.EncodeToPNG();
    // Stopping here keeps an empty result from replacing a picture stored earlier.
    if (png.empty()) {
        engine::Log::Error("AppStorage: texture " + fileName + " has no readable pixels to save");
        return false;
    }
    return WriteSectionFile(section, fileName, ".png", std::string(png.begin(), png.end()), "PNG file created at: ");
}

std::shared_ptr<engine::Texture2D> AppStorage::LoadTexture2D(AppSection section, const std::string& fileName)
{
    std::string path = GetPath(section, fileName, ".png");
    if (path.empty()) {
        engine::Log::Error("AppStorage: refused file name: " + fileName);
        return nullptr;
    }
    std::optional<std::string> held;
    const bool inMemory = HeldInMemory(path, &held);
    // After this line a held path is sure to have bytes, which the dereference of held below
    // relies on.
    if (inMemory && !held) return nullptr;
    engine::Files::StoredText stored;
    if (!inMemory) {
        // Unlike LoadJSON, this does not try to recover a picture from a leftover temporary.
        engine::Files::RemoveTemporaries(path);
        stored = engine::Files::ReadStored(path, PictureFileCap, "AppStorage");
        // These two outcomes return without a further line here; other failed reads are logged
        // below.
        if (stored.outcome == engine::Files::StoredText::Outcome::Missing ||
            stored.outcome == engine::Files::StoredText::Outcome::Refused)
            return nullptr;
        if (!stored.IsRead()) {
            engine::Log::Error("AppStorage: could not read " + path);
            return nullptr;
        }
    }
    const std::string& bytes = inMemory ? *held : stored.text;
    auto texture = std::make_shared<engine::Texture2D>(2, 2);
    // A damaged or foreign file is treated as nothing stored, so the caller downloads it again.
    if (!texture->LoadImage(bytes.data(), bytes.size())) {
        engine::Log::Error("AppStorage: " + path + " holds no picture that can be read");
        return nullptr;
    }
    texture->SetName(fileName);
    return texture;
}

void AppStorage::SetDomain(const std::string& domain) { g_cdnDomain = domain; }
// This returns a reference to the shared value, so a later SetDomain or SetCdnDomain shows through
// it. It is nullopt until one of them is called with a domain.
const std::optional<std::string>& AppStorage::CdnDomain() { return g_cdnDomain; }
void AppStorage::SetCdnDomain(std::optional<std::string> domain) { g_cdnDomain = std::move(domain); }

} // namespace PelloMi
