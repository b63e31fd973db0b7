#include "tools/content-pack/ContentPack.h"
#include "tools/content-pack/ArtPainter.h"
#include "tools/content-pack/Catalogue.h"
#include "tools/content-pack/GameIcons.h"
#include "tools/content-pack/Parallel.h"
#include "tools/content-pack/StageArt.h"
#include "tools/content-pack/VideoArt.h"

#include "engine/core/Files.h"
#include "engine/net/AssetBundle.h"
#include "engine/net/Hash128.h"

#include <nlohmann/json.hpp>
#include <zip.h>

#include "engine/image/ImageDecoder.h"
#include "engine/image/ImageEncoder.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <unistd.h>

namespace velmora::tools {

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

// Catalog ids of bundles name the server through these values, filled in when a catalog loads.
const char* kBundlePrefix =
    "{PelloMi.FetchablesWrapper.BASE_URL}/{PelloMi.FetchablesWrapper.MECHANICS_GAME}/{PelloMi.FetchablesWrapper.GAME_ID}/";
// A fixed time stamp keeps bundles (and so their hashes) the same from build to build.
constexpr time_t kStamp = 315532800; // 1980-01-01

struct Fail {
    std::string message;
};

std::string ReadText(const fs::path& path)
{
    auto text = engine::Files::Read(path);
    if (!text) throw Fail{"cannot read " + path.string()};
    return *text;
}

Json ReadJson(const fs::path& path)
{
    auto json = Json::parse(ReadText(path), nullptr, false);
    if (json.is_discarded()) throw Fail{path.string() + " is not valid JSON"};
    return json;
}

// Whole files by a rename, never forced to the disk: the output is rebuilt from the sources.
void Write(const fs::path& path, const std::string& bytes)
{
    if (!engine::Files::WriteReplacing(path, bytes)) throw Fail{"cannot write " + path.string()};
}

// `to` made a hard link of `from` (through a temporary name and a rename, as a write goes);
// false, with nothing changed, where the file system cannot.
bool LinkCopy(const fs::path& from, const fs::path& to)
{
    std::error_code ec;
    fs::create_directories(to.parent_path(), ec);
    auto prefix = to;
    prefix += ".link" + std::to_string(::getpid()) + "-";
    int error = 0;
    const auto tmp = engine::Files::MakeUnderNewName(
        prefix, {}, [&](const fs::path& name) { return ::link(from.c_str(), name.c_str()) == 0 ? 0 : errno; }, error);
    if (!tmp) return false;
    fs::rename(*tmp, to, ec);
    // A rename onto a link of the same file leaves both names.
    std::error_code ignored;
    fs::remove(*tmp, ignored);
    return !ec;
}

std::string Field(const Json& o, const char* key, const std::string& where, bool allowEmpty = false)
{
    auto it = o.find(key);
    if (it == o.end() || !it->is_string() || (!allowEmpty && it->get<std::string>().empty()))
        throw Fail{where + ": \"" + key + "\" must be a text"};
    return it->get<std::string>();
}

// Plain-text PPM (P3) to PNG.
std::string PpmToPng(const fs::path& path)
{
    std::istringstream in(ReadText(path));
    std::string magic;
    int w = 0, h = 0, max = 0;
    auto next = [&](auto& value) {
        while (in >> std::ws && in.peek() == '#') {
            std::string comment;
            std::getline(in, comment);
        }
        return bool(in >> value);
    };
    if (!next(magic) || magic != "P3" || !next(w) || !next(h) || !next(max) || w <= 0 || h <= 0 || w > 4096 ||
        h > 4096 || max <= 0 || max > 255)
        throw Fail{path.string() + ": not a plain PPM (P3) picture"};
    engine::DecodedImage image;
    image.width = w;
    image.height = h;
    image.rgba.resize(size_t(w) * size_t(h) * 4);
    for (size_t i = 0; i < image.rgba.size(); ++i) {
        if (i % 4 == 3) {
            image.rgba[i] = 255;
            continue;
        }
        int v;
        if (!next(v) || v < 0 || v > max) throw Fail{path.string() + ": truncated or bad pixel data"};
        image.rgba[i] = uint8_t(v * 255 / max);
    }
    auto png = engine::ImageEncoder::EncodePng(image, 3);
    if (png.empty()) throw Fail{path.string() + ": PNG encoding failed"};
    return std::string(png.begin(), png.end());
}

// A described tone to a 16-bit mono WAV.
std::string ToneToWav(const fs::path& path)
{
    Json tone = ReadJson(path);
    double frequency = tone.value("frequency", 440.0);
    double seconds = tone.value("seconds", 0.2);
    double volume = tone.value("volume", 0.5);
    int rate = tone.value("sampleRate", 22050);
    if (seconds <= 0 || seconds > 30 || rate < 8000 || rate > 96000) throw Fail{path.string() + ": bad tone"};
    uint32_t samples = uint32_t(seconds * rate);
    std::string wav;
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) wav += char((v >> (8 * i)) & 0xFF); };
    auto u16 = [&](uint16_t v) { wav += char(v & 0xFF); wav += char(v >> 8); };
    wav += "RIFF";
    u32(36 + samples * 2);
    wav += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(uint32_t(rate));
    u32(uint32_t(rate) * 2);
    u16(2);
    u16(16);
    wav += "data";
    u32(samples * 2);
    for (uint32_t i = 0; i < samples; ++i) {
        double fade = std::min(1.0, std::min(i, samples - i) / (rate * 0.01)); // no clicks at the ends
        auto s = int16_t(std::lround(std::sin(2 * M_PI * frequency * i / rate) * volume * fade * 32767));
        u16(uint16_t(s));
    }
    return wav;
}

// What a game's stage pictures are laid clear of: the in-game keys' places, and where the game's
// pieces stand (its record, when it has one).
struct StageSurround {
    const std::vector<KeyPlace>& keys;
    std::optional<PiecesGround> pieces;
    fs::path piecesFile;
};

// The bytes an entry file is packed as; a game's stage picture laid clear of `stage` when given.
std::string EntryBytes(const fs::path& file, const StageSurround* stage = nullptr)
{
    auto name = file.filename().string();
    if (name.ends_with(".ppm")) return PpmToPng(file);
    if (name.ends_with(".tone.json")) return ToneToWav(file);
    if (name.ends_with(".video.json")) {
        try {
            return PaintVideo(ReadText(file), file.string());
        } catch (const std::runtime_error& e) {
            throw Fail{e.what()};
        }
    }
    if (name.ends_with(".art.json")) {
        try {
            const std::string art = ReadText(file);
            if (const auto faults = OwnGroundFaults(art, file.string()); !faults.empty()) {
                std::string all = faults.front();
                for (size_t i = 1; i < faults.size(); ++i) all += "\n" + faults[i];
                throw Fail{all};
            }
            if (!stage) return PaintArt(art, file.string());
            const LaidStage laid = LayStageClearOfKeys(art, stage->keys, file.string(), stage->pieces ? &*stage->pieces : nullptr);
            // Without the record a moved thing could land under a card or a target.
            if (!laid.moved.empty() && !stage->pieces)
                throw Fail{file.string() + ": a thing lies under the in-game keys, and " + stage->piecesFile.string() +
                           " (where the game's pieces stand, which the sample tests write with VELMORA_RECORD_PIECES=1) "
                           "is needed to lay it on open ground"};
            return PaintArt(laid.art, file.string());
        } catch (const std::runtime_error& e) {
            throw Fail{e.what()};
        }
    }
    return ReadText(file);
}

// The name a source file is packed under: pictures become ".png", tones ".wav", clips ".mp4".
std::string PackedName(const std::string& name)
{
    auto swap = [&](const char* from, const char* to) { return name.substr(0, name.size() - std::strlen(from)) + to; };
    if (name.ends_with(".ppm")) return swap(".ppm", ".png");
    if (name.ends_with(".art.json")) return swap(".art.json", ".png");
    if (name.ends_with(".tone.json")) return swap(".tone.json", ".wav");
    if (name.ends_with(".video.json")) return swap(".video.json", ".mp4");
    return name;
}

// "" or folders ending in "/", each a plain name.
bool IsContentFolder(const std::string& cdn)
{
    if (cdn.empty()) return true;
    if (cdn.back() != '/') return false;
    size_t start = 0;
    for (size_t slash = cdn.find('/'); slash != std::string::npos; start = slash + 1, slash = cdn.find('/', start))
        if (!engine::Files::IsPlainFileName(cdn.substr(start, slash - start))) return false;
    return true;
}

// The app looks games up by lower-case id.
bool IsLowerCase(const std::string& id)
{
    return std::none_of(id.begin(), id.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// Every file of `source` and the path it is packed to under `targetDir`, at the same relative
// path, converted as bundle entries are (the app's packed resources, the maker's documents).
std::vector<std::pair<fs::path, fs::path>> FolderFiles(const fs::path& source, const fs::path& targetDir)
{
    std::vector<std::pair<fs::path, fs::path>> out;
    std::error_code ec;
    if (!fs::is_directory(source, ec)) return out;
    std::vector<fs::path> files;
    for (auto& entry : fs::recursive_directory_iterator(source, ec))
        if (entry.is_regular_file()) files.push_back(entry.path());
    if (ec) throw Fail{"cannot list " + source.string()};
    std::sort(files.begin(), files.end());
    std::set<fs::path> written;
    for (auto& file : files) {
        fs::path relative = fs::relative(file, source, ec);
        if (ec || relative.empty()) throw Fail{"cannot place " + file.string()};
        fs::path target = relative.parent_path() / PackedName(relative.filename().string());
        if (!written.insert(target).second) throw Fail{file.string() + ": a second source for " + target.string()};
        out.emplace_back(file, targetDir / target);
    }
    return out;
}

// A scratch file of its own for each bundle being zipped, as bundles are zipped side by side:
// made new under a name no one can foresee in the temporary folder every user shares.
fs::path ScratchZip()
{
    fs::path made;
    const auto opened = engine::Files::CreateUnderNewName(fs::temp_directory_path() / "content-pack-", ".zip",
                                                          engine::Files::RecordMode, made);
    if (!opened.IsOpen())
        throw Fail{"cannot create a scratch file in " + fs::temp_directory_path().string() + ": " +
                   std::strerror(opened.error ? opened.error : EEXIST)};
    engine::Files::CloseFile(opened.fd);
    return made;
}

// A bundle's bytes: the entries zipped in a scratch file of its own (ScratchZip), which is gone
// again however the zipping ends.
std::string ZipBytes(const std::vector<std::pair<std::string, std::string>>& entries)
{
    const fs::path scratch = ScratchZip();
    struct Removed {
        const fs::path& path;
        ~Removed()
        {
            std::error_code ec;
            fs::remove(path, ec);
        }
    } removed{scratch};
    int error = 0;
    zip_t* zip = zip_open(scratch.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!zip) throw Fail{"cannot create " + scratch.string()};
    for (auto& [name, bytes] : entries) {
        zip_source_t* src = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
        zip_int64_t index = src ? zip_file_add(zip, name.c_str(), src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            if (src) zip_source_free(src);
            zip_discard(zip);
            throw Fail{"cannot add " + name + " to a bundle"};
        }
        zip_file_set_mtime(zip, zip_uint64_t(index), kStamp, 0);
    }
    if (zip_close(zip) != 0) {
        zip_discard(zip);
        throw Fail{"cannot write " + scratch.string()};
    }
    return ReadText(scratch);
}

struct BuiltBundle {
    std::string name;
    std::string bytes;
    // Where these bytes were first written: every further copy (the other platforms', the
    // placeholder's under each game) is a link to it.
    mutable fs::path written;
    std::vector<std::string> dependencies;
    std::vector<Json> entries; // {"address", "type", "keys"}
};

// A picture's or a skeleton's own place against what its name says it is (a sun on the ground), and
// the words beside a raster picture (its ground and place), read as the stage model reads them.
void CheckPlaceOfEntry(const fs::path& file, const std::string& type)
{
    const std::string name = file.filename().string();
    const std::string stem = name.substr(0, name.find('.'));
    std::string on;
    if (name.ends_with(".ppm")) {
        const fs::path words = RasterWordsFile(file);
        std::error_code ec;
        if (!fs::exists(words, ec)) return;
        try {
            // The words are held to what a raster's may say; its size plays no part in its place.
            on = RasterStageOf(1, 1, ReadText(words), words.string()).on;
        } catch (const std::runtime_error& e) {
            throw Fail{e.what()};
        }
    } else if (name.ends_with(".art.json") || type == "SkeletonData") {
        on = OwnPlaceOf(ReadText(file));
    } else {
        return;
    }
    if (const auto fault = NameFault(stem, on, file.string())) throw Fail{*fault};
    // What its picture shows: a skeleton's is the picture its attachments are cut from.
    const auto picture = name.ends_with(".art.json") ? std::optional<fs::path>(file) : type == "SkeletonData" ? SkeletonPicture(file) : std::nullopt;
    if (!picture || !picture->filename().string().ends_with(".art.json")) return;
    try {
        if (const auto fault = StandingFault(StageOf(ReadText(*picture), picture->string()).standing, stem, on, file.string()))
            throw Fail{*fault};
    } catch (const std::runtime_error& e) {
        throw Fail{e.what()};
    }
}

// The bundles a source describes ({"name", "dependencies", "entries": [{"file", "address",
// "type", "keys"}]}), their entry files read from `dir`.
std::vector<BuiltBundle> BuildBundles(const Json& source, const fs::path& dir, const std::string& where,
                                      const StageSurround* stage = nullptr)
{
    std::vector<BuiltBundle> bundles;
    std::set<std::string> names, addresses;
    if (!source.contains("bundles") || !source["bundles"].is_array()) throw Fail{where + ": \"bundles\" must be an array"};
    for (auto& b : source["bundles"]) {
        BuiltBundle built;
        built.name = Field(b, "name", where);
        if (!built.name.ends_with(".bundle") || !engine::Files::IsPlainFileName(built.name) || !names.insert(built.name).second)
            throw Fail{where + ": bad or repeated bundle name \"" + built.name + "\""};
        if (b.contains("dependencies"))
            for (auto& d : b["dependencies"]) built.dependencies.push_back(d.get<std::string>());
        std::vector<std::pair<std::string, std::string>> files;
        for (auto& e : b.at("entries")) {
            std::string address = Field(e, "address", where);
            if (!addresses.insert(address).second) throw Fail{where + ": address \"" + address + "\" used twice"};
            CheckPlaceOfEntry(dir / Field(e, "file", where), Field(e, "type", where));
            files.emplace_back(address, EntryBytes(dir / Field(e, "file", where), stage));
            Json keys = e.value("keys", Json::array());
            built.entries.push_back({{"address", address}, {"type", Field(e, "type", where)}, {"keys", keys}});
        }
        built.bytes = ZipBytes(files);
        bundles.push_back(std::move(built));
    }
    for (auto& b : bundles)
        for (auto& d : b.dependencies)
            if (!names.count(d)) throw Fail{where + ": " + b.name + " depends on the unknown bundle " + d};
    return bundles;
}

// A content catalog of the bundles, each found at `bundlePrefix` + its name: bundle locations
// first, then one location per entry.
Json CatalogOf(const std::string& locatorId, const std::string& bundlePrefix, const std::vector<BuiltBundle>& bundles)
{
    Json ids = Json::array(), locations = Json::array(), keys = Json::array();
    std::vector<std::string> types{"AssetBundle", "Scene"};
    auto typeIndex = [&](const std::string& t) {
        for (size_t i = 0; i < types.size(); ++i)
            if (types[i] == t) return i;
        types.push_back(t);
        return types.size() - 1;
    };
    std::map<std::string, size_t> bundleLocation;
    for (auto& b : bundles) {
        ids.push_back(bundlePrefix + b.name);
        bundleLocation[b.name] = locations.size();
        std::vector<uint8_t> raw(b.bytes.begin(), b.bytes.end());
        locations.push_back({{"internalId", ids.size() - 1},
                             {"provider", 0},
                             {"type", 0},
                             {"primaryKey", b.name},
                             {"data",
                              {{"bundleName", b.name},
                               {"hash", engine::Hash128::Compute(b.bytes).ToString()},
                               {"crc", engine::AssetBundle::ComputeCrc(raw)},
                               {"bundleSize", b.bytes.size()}}}});
    }
    for (auto& b : bundles) {
        // A bundle's dependencies, and theirs.
        std::vector<size_t> deps{bundleLocation[b.name]};
        std::vector<std::string> stack = b.dependencies;
        std::set<std::string> seen{b.name};
        while (!stack.empty()) {
            auto d = stack.back();
            stack.pop_back();
            if (!seen.insert(d).second) continue;
            deps.push_back(bundleLocation[d]);
            for (auto& other : bundles)
                if (other.name == d) stack.insert(stack.end(), other.dependencies.begin(), other.dependencies.end());
        }
        for (auto& e : b.entries) {
            std::string address = e["address"];
            std::string type = e["type"];
            ids.push_back(address);
            size_t location = locations.size();
            locations.push_back({{"internalId", ids.size() - 1},
                                 {"provider", type == "Scene" ? 2 : 1},
                                 {"type", typeIndex(type)},
                                 {"primaryKey", address},
                                 {"dependencies", deps}});
            keys.push_back({{"key", address}, {"locations", {location}}});
            for (auto& alias : e["keys"]) keys.push_back({{"key", alias}, {"locations", {location}}});
        }
    }
    for (auto& b : bundles) keys.push_back({{"key", b.name}, {"locations", {bundleLocation[b.name]}}});
    return {{"m_LocatorId", locatorId},
            {"m_InternalIds", ids},
            {"m_ProviderIds", {"AssetBundleProvider", "BundledAssetProvider", "SceneProvider"}},
            {"m_ResourceTypes", types},
            {"m_Locations", locations},
            {"m_Keys", keys}};
}

struct ListedGame {
    std::string gameId;
    std::string mechanic;
    std::string cdn;
    bool hasIcon = false;
    // For a game with an icon of its own: its file, relative to the game's folder, and what it
    // paints (IconPicture).
    std::string iconFile;
    std::string iconPicture;
    // For a game without an icon: the pictures its own art shows most, first the most seen.
    std::vector<OwnPicture> ownEmoji;
    // Kept for the placeholder only, whose bundles other games carry; every other game's bytes
    // go once they are written, so memory stays bounded by the games being packed at a time.
    std::vector<BuiltBundle> bundles;
};

// A bundle written once is linked to from then on; `written` is set only by the thread that
// packs the bundle's own game, before any other game links to it.
void WriteBundle(const BuiltBundle& bundle, const fs::path& path)
{
    if (!bundle.written.empty()) {
        if (!LinkCopy(bundle.written, path)) Write(path, bundle.bytes);
        return;
    }
    Write(path, bundle.bytes);
    bundle.written = path;
}

// A game's catalog, its hash and its bundles in each platform folder of its server folder.
void WriteGameContent(const PackOptions& options, const fs::path& gameFolder, const std::string& gameId,
                      const std::vector<BuiltBundle>& bundles)
{
    for (auto& platform : options.platforms) {
        std::string text = CatalogOf(gameId, kBundlePrefix + platform + "/", bundles).dump(2);
        fs::path folder = gameFolder / platform;
        for (auto& b : bundles) WriteBundle(b, folder / b.name);
        Write(folder / (gameId + ".json"), text);
        Write(folder / (gameId + ".hash"), engine::Hash128::Compute(text).ToString());
    }
}

// A content folder's game.json, checked: what the games list and the menus take from it.
struct GameFolder {
    fs::path dir;
    Json game;
    std::string where, gameId, mechanic, cdn, title;
    bool endless = false;
};

GameFolder ReadGameFolder(const fs::path& gameDir)
{
    GameFolder f{gameDir, ReadJson(gameDir / "game.json"), (gameDir / "game.json").string(), {}, {}, {}, {}, false};
    f.gameId = Field(f.game, "gameId", f.where);
    f.mechanic = Field(f.game, "mechanic", f.where);
    f.cdn = Field(f.game, "cdn", f.where, true);
    for (auto& part : {f.gameId, f.mechanic})
        if (!engine::Files::IsPlainFileName(part)) throw Fail{f.where + ": \"" + part + "\" cannot be a folder name"};
    if (!IsLowerCase(f.gameId)) throw Fail{f.where + ": the game id \"" + f.gameId + "\" must be lower case"};
    if (!IsContentFolder(f.cdn)) throw Fail{f.where + ": \"" + f.cdn + "\" is no content folder (empty, or ending in \"/\")"};
    if (f.game.contains("title")) f.title = Field(f.game, "title", f.where);
    if (f.game.contains("endless")) {
        if (!f.game["endless"].is_boolean()) throw Fail{f.where + ": \"endless\" must be true or false"};
        f.endless = f.game["endless"].get<bool>();
    }
    return f;
}

// The shapes an art file paints; none for a file that is no art.
Json ArtShapes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    const Json art = Json::parse(in, nullptr, false);
    if (!art.is_object() || !art.contains("shapes") || !art["shapes"].is_array()) return Json::array();
    return art["shapes"];
}

// The emoji a game's own art files paint, the most painted (then the largest) first, each with
// the first file (in name order) that paints it: what the child plays with, for an icon of its
// own. Hints and backdrops (the pointing hand, sparkles, ticks, the sun and clouds) are left out.
std::vector<OwnPicture> OwnEmoji(const fs::path& dir)
{
    static const std::set<std::string> aside{"pointing_hand", "sparkles", "check", "cross", "speaker", "arrow_left",
                                             "arrow_right", "sun", "cloud", "glowing_star", "red_circle", "blue_circle",
                                             "green_circle", "yellow_circle", "orange_circle"};
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && it->path().filename().string().ends_with(".art.json")) files.push_back(it->path());
    std::sort(files.begin(), files.end());
    struct Seen {
        int times = 0;
        double size = 0;
        std::string file;
    };
    std::map<std::string, Seen> seen;
    for (const auto& path : files) {
        for (const auto& shape : ArtShapes(path)) {
            if (!shape.is_object() || !shape.contains("emoji") || !shape["emoji"].is_string()) continue;
            const std::string emoji = shape["emoji"].get<std::string>();
            if (aside.count(emoji)) continue;
            auto& s = seen[emoji];
            ++s.times;
            const Json& side = shape.contains("size") ? shape["size"] : Json(64);
            s.size += side.is_number() ? side.get<double>() : 64.0;
            if (s.file.empty()) s.file = fs::relative(path, dir, ec).generic_string();
        }
    }
    std::vector<std::pair<std::string, Seen>> ranked(seen.begin(), seen.end());
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
        return a.second.times != b.second.times ? a.second.times > b.second.times : a.second.size > b.second.size;
    });
    std::vector<OwnPicture> names;
    for (auto& [name, s] : ranked) names.push_back({name, s.file});
    return names;
}

// What a game's own painted icon shows, to tell it from the other tiles of its page: its emoji
// and texts in the order painted, each once ("dragon+apple", "apple+\"+\""); empty for a PNG
// or an icon of shapes alone.
std::string IconPicture(const fs::path& file)
{
    if (!file.filename().string().ends_with(".art.json")) return {};
    std::vector<std::string> parts;
    for (const auto& shape : ArtShapes(file)) {
        if (!shape.is_object()) continue;
        std::string part;
        if (shape.contains("emoji") && shape["emoji"].is_string()) part = shape["emoji"].get<std::string>();
        else if (shape.contains("text") && shape["text"].is_string()) part = Json(shape["text"]).dump();
        if (!part.empty() && std::find(parts.begin(), parts.end(), part) == parts.end()) parts.push_back(part);
    }
    std::string picture;
    for (const auto& part : parts) picture += (picture.empty() ? "" : "+") + part;
    return picture;
}

// A game's own icon as the tile shows it: square, a picture of another shape letterboxed into
// it (centred, the rest clear) so that the tile does not stretch it.
std::string SquareIcon(const std::string& png, const std::string& where)
{
    engine::DecodedImage image;
    if (!engine::ImageDecoder::Decode(png.data(), png.size(), image)) throw Fail{where + ": the icon is no picture"};
    if (image.width == image.height) return png;
    const int side = std::max(image.width, image.height);
    const int left = (side - image.width) / 2, top = (side - image.height) / 2;
    engine::DecodedImage square;
    square.width = square.height = side;
    square.hasAlpha = true;
    square.rgba.assign(size_t(side) * size_t(side) * 4, 0);
    for (int y = 0; y < image.height; ++y)
        std::memcpy(&square.rgba[(size_t(top + y) * size_t(side) + size_t(left)) * 4], &image.rgba[size_t(y) * size_t(image.width) * 4],
                    size_t(image.width) * 4);
    auto bytes = engine::ImageEncoder::EncodePng(square, 4);
    if (bytes.empty()) throw Fail{where + ": PNG encoding failed"};
    return std::string(bytes.begin(), bytes.end());
}

// One content folder packed; its bundles kept in the answer only when `keepBundles`.
// `keyPlaces`: where the in-game canvas's keys stand, the same for every game of the pack.
ListedGame PackGame(const PackOptions& options, const GameFolder& folder, const std::string& keepBundles,
                    const std::vector<KeyPlace>& keyPlaces)
{
    const Json& game = folder.game;
    const std::string& where = folder.where;
    const std::string& gameId = folder.gameId;
    fs::path gameFolder = options.serverDir / (folder.cdn + folder.mechanic) / gameId;

    const bool hasIcon = game.contains("icon");
    const std::string iconFile = hasIcon ? Field(game, "icon", where) : std::string();
    if (hasIcon) Write(gameFolder / (gameId + ".png"), SquareIcon(EntryBytes(folder.dir / iconFile), where + ": \"icon\""));

    // A game plays under the in-game canvas: its stage keeps the keys' corners clear.
    StageSurround stage{keyPlaces, std::nullopt, folder.dir / PiecesGround::kPiecesFile};
    try {
        stage.pieces = PiecesGroundIn(folder.dir);
    } catch (const std::runtime_error& e) {
        throw Fail{e.what()};
    }
    auto bundles = BuildBundles(game, folder.dir, where, &stage);
    WriteGameContent(options, gameFolder, gameId, bundles);
    ListedGame packed{gameId, folder.mechanic, folder.cdn, hasIcon, iconFile,
                      hasIcon ? IconPicture(folder.dir / iconFile) : std::string(),
                      hasIcon ? std::vector<OwnPicture>() : OwnEmoji(folder.dir), {}};
    if (gameId == keepBundles) packed.bundles = std::move(bundles);
    return packed;
}

// Every game id that a data asset of the resources names ("gameId" at any depth), with where.
void NamedGames(const Json& json, const std::string& where, std::vector<std::pair<std::string, std::string>>& out)
{
    if (json.is_object()) {
        for (auto& [key, value] : json.items()) {
            if (key == "gameId" && value.is_string()) out.emplace_back(value.get<std::string>(), where);
            else NamedGames(value, where, out);
        }
    } else if (json.is_array()) {
        for (auto& value : json) NamedGames(value, where, out);
    }
}

// The game each play object of a room scene opens ("eventName" of its UIObjectLearningPath;
// "cut_scene" opens the room's list, empty nothing).
std::vector<std::string> PlayObjectGames(const Json& scene)
{
    std::vector<std::string> out;
    std::vector<const Json*> stack{&scene};
    while (!stack.empty()) {
        const Json* j = stack.back();
        stack.pop_back();
        if (j->is_object()) {
            if (j->value("type", "") == "UIObjectLearningPath") {
                const Json fields = j->value("fields", Json::object());
                const std::string name = fields.value("eventName", "");
                if (!name.empty() && name != "cut_scene") out.push_back(name);
            }
            for (auto& [key, value] : j->items()) stack.push_back(&value);
        } else if (j->is_array()) {
            for (auto& value : *j) stack.push_back(&value);
        }
    }
    return out;
}

// The app's main content catalog (main/catalog.json: a content folder and its bundles): the
// bundles go to the content server under that folder, for the first platform; the catalog,
// whose bundle ids name the server through the base placeholder, to the streaming assets.
void PackMainCatalog(const PackOptions& options)
{
    const fs::path source = options.contentDir / "main" / "catalog.json";
    std::error_code ec;
    if (!fs::exists(source, ec) || options.platforms.empty()) return;
    const std::string where = source.string();
    Json description = ReadJson(source);
    std::string folder = Field(description, "folder", where);
    if (!engine::Files::IsPlainFileName(folder)) throw Fail{where + ": \"" + folder + "\" cannot be a folder name"};
    auto bundles = BuildBundles(description, source.parent_path(), where);
    const std::string& platform = options.platforms.front();
    for (auto& b : bundles) Write(options.serverDir / folder / platform / b.name, b.bytes);
    const std::string prefix = "{PelloMi.FetchablesWrapper.BASE_URL}/" + folder + "/" + platform + "/";
    fs::path streaming = options.streamingDir.empty() ? options.resourcesDir.parent_path() / "content" : options.streamingDir;
    Write(streaming / "aa" / "catalog.json", CatalogOf("AssetDeliveryMainContentCatalog", prefix, bundles).dump(2));
}

// Every game a hand-made data asset of the resources or a room scene's play object names must be
// one the menus show, and a play object's one of its room's mechanics: a tile must never open a
// game that is not there. (What the table makes is so by its making.)
void CheckNamedGames(const PackOptions& options, const Json& list, const std::vector<CatalogueGame>& games,
                     const std::vector<std::pair<fs::path, fs::path>>& resourceFiles)
{
    std::set<std::string> shown;
    std::map<std::string, std::string> mechanicOf;
    for (auto& g : games) {
        if (g.shown) shown.insert(g.gameId);
        mechanicOf[g.gameId] = g.mechanic;
    }
    std::vector<std::pair<std::string, std::string>> named;
    for (auto& [source, target] : resourceFiles)
        if (source.extension() == ".asset") NamedGames(ReadJson(source), source.string(), named);
    for (auto& [id, where] : named)
        if (!shown.count(id)) throw Fail{where + ": names the game \"" + id + "\", which no menu shows"};

    if (!list.contains("menu")) return;
    const fs::path mainCatalog = options.contentDir / "main" / "catalog.json";
    std::error_code ec;
    if (!fs::exists(mainCatalog, ec)) return;
    std::map<std::string, fs::path> sceneFiles;
    for (auto& b : ReadJson(mainCatalog).value("bundles", Json::array()))
        for (auto& e : b.value("entries", Json::array()))
            if (e.value("type", "") == "Scene") sceneFiles[e.value("address", "")] = mainCatalog.parent_path() / e.value("file", "");
    for (auto& r : list["menu"].value("rooms", Json::array())) {
        auto scene = sceneFiles.find("LearningPath/Rooms/Room_" + std::to_string(r.value("room", 0)) + ".kern");
        if (scene == sceneFiles.end()) continue;
        const auto mechanics = r.value("mechanics", std::vector<std::string>{});
        const auto opened = PlayObjectGames(ReadJson(scene->second));
        for (auto& id : opened)
            if (!shown.count(id) || std::find(mechanics.begin(), mechanics.end(), mechanicOf[id]) == mechanics.end())
                throw Fail{scene->second.string() + ": a play object opens \"" + id +
                           "\", which is no shown game of the room's mechanics"};
        // Each reward between the room's segments is a play object that opens a game: the
        // room's list names its rewards only as markers, which open nothing.
        const size_t rewards = r.value("segments", Json::array()).size();
        if (opened.size() != rewards)
            throw Fail{scene->second.string() + ": " + std::to_string(opened.size()) + " play objects open a game, for the room's " +
                       std::to_string(rewards) + " rewards"};
    }
}

} // namespace

bool PackContent(const PackOptions& options, std::string& error)
{
    try {
        std::vector<fs::path> gameDirs;
        std::error_code ec;
        for (auto& entry : fs::directory_iterator(options.contentDir / "games", ec))
            if (entry.is_directory() && fs::exists(entry.path() / "game.json")) gameDirs.push_back(entry.path());
        if (ec) throw Fail{"cannot list " + (options.contentDir / "games").string()};
        std::sort(gameDirs.begin(), gameDirs.end());
        // Folders are packed side by side into folders named by their ids: two with one id
        // would write over each other.
        std::vector<GameFolder> folders;
        std::map<std::string, const GameFolder*> folderOf;
        for (auto& dir : gameDirs) folders.push_back(ReadGameFolder(dir));
        for (auto& folder : folders) {
            auto [at, fresh] = folderOf.emplace(folder.gameId, &folder);
            if (!fresh) throw Fail{folder.where + ": the game id \"" + folder.gameId + "\" is also " + at->second->where + "'s"};
        }

        // games.json: the games listed beyond the content folders ("games", each checked
        // against its folder when it has one), the folders left out of the list ("notListed")
        // and those listed but shown in no menu ("notShown"), the placeholder whose content a
        // listed game without any carries, and the menus' table ("menu").
        Json list = ReadJson(options.contentDir / "games.json");
        if (!list.is_object()) throw Fail{"games.json is no JSON object"};
        if (list.contains("games") && !list["games"].is_array()) throw Fail{"games.json: \"games\" must be an array"};
        const std::string placeholderId =
            list.contains("placeholderContent") ? Field(list, "placeholderContent", "games.json") : std::string();
        auto idSet = [&](const char* key) {
            std::set<std::string> ids;
            for (auto& id : list.value(key, Json::array())) {
                if (!id.is_string()) throw Fail{std::string("games.json: \"") + key + "\" must be a list of game ids"};
                if (!folderOf.count(id.get<std::string>()))
                    throw Fail{std::string("games.json: \"") + key + "\" names " + id.dump() + ", which has no content folder"};
                ids.insert(id.get<std::string>());
            }
            return ids;
        };
        const std::set<std::string> notListed = idSet("notListed"), notShown = idSet("notShown");

        // The games list, read by the app: the listed games, then every other content folder.
        Json packedList = Json::array();
        std::vector<CatalogueGame> catalogueGames;
        std::set<std::string> listed;
        for (auto& g : list.value("games", Json::array())) {
            const std::string where = "games.json: " + g.dump();
            std::string gameId = Field(g, "gameId", where);
            std::string mechanic = Field(g, "mechanic", where);
            std::string cdn = Field(g, "cdn", where, true);
            if (!IsLowerCase(gameId)) throw Fail{where + ": the game id must be lower case"};
            if (!engine::Files::IsPlainFileName(gameId) || !engine::Files::IsPlainFileName(mechanic))
                throw Fail{where + ": the id and the mechanic must be plain folder names"};
            if (!IsContentFolder(cdn)) throw Fail{where + ": \"cdn\" must be empty or end in \"/\""};
            if (!listed.insert(gameId).second) throw Fail{where + ": the id is listed twice"};
            auto folder = folderOf.find(gameId);
            if (folder != folderOf.end() && (folder->second->mechanic != mechanic || folder->second->cdn != cdn))
                throw Fail{where + ": its content folder says mechanic \"" + folder->second->mechanic + "\" and cdn \"" +
                           folder->second->cdn + "\""};
            packedList.push_back({{"gameId", gameId}, {"mechanic", mechanic}, {"cdn", cdn}});
            // A game without content carries the placeholder's: it is no game to show.
            const bool content = folder != folderOf.end();
            catalogueGames.push_back({gameId, mechanic, cdn, content ? folder->second->title : "",
                                      content && folder->second->endless, content && !notShown.count(gameId)});
        }
        for (auto& folder : folders) {
            if (notListed.count(folder.gameId) || listed.count(folder.gameId)) continue;
            listed.insert(folder.gameId);
            packedList.push_back({{"gameId", folder.gameId}, {"mechanic", folder.mechanic}, {"cdn", folder.cdn}});
            catalogueGames.push_back(
                {folder.gameId, folder.mechanic, folder.cdn, folder.title, folder.endless, !notShown.count(folder.gameId)});
        }

        const auto resourceFiles = FolderFiles(options.contentDir / "resources", options.resourcesDir);
        // The menus' catalogue, made from the listed games: checked before anything is packed.
        std::map<std::string, std::string> catalogue;
        if (list.contains("menu")) {
            std::set<fs::path> packedResources;
            for (auto& [source, target] : resourceFiles) packedResources.insert(target);
            auto hasPicture = [&](const std::string& path) {
                return packedResources.count(options.resourcesDir / (path + ".png")) > 0;
            };
            try {
                catalogue = MakeCatalogue(list["menu"], catalogueGames, hasPicture, "games.json: \"menu\"");
            } catch (const std::runtime_error& e) {
                throw Fail{e.what()};
            }
            for (auto& [path, text] : catalogue)
                if (packedResources.count(options.resourcesDir / path))
                    throw Fail{"resources/" + path + ": a second source for what games.json's \"menu\" makes"};
        }
        CheckNamedGames(options, list, catalogueGames, resourceFiles);

        // The games, the main catalog, the app's resources and the maker's documents need
        // nothing of each other: one pass over all of them on every core. Pictures (PNG
        // encoding) are most of the work.
        const auto makerFiles =
            FolderFiles(options.contentDir / "maker",
                        options.makerDir.empty() ? options.serverDir.parent_path() / "maker" : options.makerDir);
        std::vector<ListedGame> packedGamesList(folders.size());
        const auto keyPlaces = KeyPlacesIn(options.contentDir);
        const size_t mainCatalog = folders.size(), firstFile = mainCatalog + 1;
        ParallelFor(firstFile + resourceFiles.size() + makerFiles.size(), options.threads, [&](size_t i) {
            if (i < mainCatalog) {
                packedGamesList[i] = PackGame(options, folders[i], placeholderId, keyPlaces);
            } else if (i == mainCatalog) {
                PackMainCatalog(options);
            } else {
                const size_t f = i - firstFile;
                const auto& [source, target] = f < resourceFiles.size() ? resourceFiles[f] : makerFiles[f - resourceFiles.size()];
                Write(target, EntryBytes(source));
            }
        });
        std::map<std::string, const ListedGame*> packedGames;
        for (auto& game : packedGamesList) packedGames[game.gameId] = &game;
        for (auto& [path, text] : catalogue) Write(options.resourcesDir / path, text);

        // A listed game without content still gets an icon, so the menus show every game of
        // the list; with a placeholder named, it also carries the placeholder's bundles under
        // its own id and folder, so that it opens. The icons are chosen one after another (a
        // tile colour another icon of the same emoji has is passed over), then painted side by side.
        const ListedGame* placeholder = nullptr;
        if (!placeholderId.empty()) {
            auto found = packedGames.find(placeholderId);
            if (found == packedGames.end())
                throw Fail{"games.json: the placeholder \"" + placeholderId + "\" has no content folder under games/"};
            placeholder = found->second;
        }
        GameIcons icons;
        const fs::path iconTable = options.contentDir / "game-icons.json";
        if (fs::exists(iconTable, ec)) {
            try {
                icons = GameIcons(ReadJson(iconTable), iconTable.string());
            } catch (const std::runtime_error& e) {
                throw Fail{e.what()};
            }
        }
        struct ListedWork {
            std::string gameId;
            fs::path folder;
            bool placeholderContent = false;
            std::string iconArt; // empty: the game brings its own icon
        };
        // Each icon shows what its game's title names: the title the menus show it under.
        Json shownTitles = Json::object();
        if (auto found = catalogue.find("Localization/games.en.json"); found != catalogue.end())
            shownTitles = Json::parse(found->second).value("strings", Json::object());
        // The page each shown game's tile stands on, and the games in the order the pages show
        // them, then the rest: on a page, a later tile gives way to an earlier one's picture.
        std::map<std::string, std::string> pageOf;
        std::vector<size_t> order;
        if (auto found = catalogue.find("GamesBarDatabase.asset"); found != catalogue.end()) {
            std::map<std::string, size_t> indexOf;
            for (size_t i = 0; i < packedList.size(); ++i) indexOf[packedList[i]["gameId"].get<std::string>()] = i;
            const Json bars = Json::parse(found->second);
            for (const auto& bar : bars["fields"]["_categoryBars"])
                for (const auto& page : bar["Pages"])
                    for (const auto& entry : page["GameDatas"]) {
                        const std::string gameId = entry["gameId"].get<std::string>();
                        if (pageOf.emplace(gameId, page["SubCategory"].get<std::string>()).second) order.push_back(indexOf.at(gameId));
                    }
        }
        for (size_t i = 0; i < packedList.size(); ++i)
            if (!pageOf.count(packedList[i]["gameId"].get<std::string>())) order.push_back(i);
        auto pageOfGame = [&](const std::string& gameId) {
            auto found = pageOf.find(gameId);
            return found == pageOf.end() ? std::string() : found->second;
        };
        // A game's own icon is its page's before any icon is chosen.
        for (const auto& game : packedGamesList)
            if (game.hasIcon) icons.Shown(pageOfGame(game.gameId), game.iconPicture);
        std::vector<ListedWork> work;
        Json record = Json::object();
        int withoutContent = 0;
        for (size_t i : order) {
            const Json& g = packedList[i];
            const std::string gameId = g["gameId"], mechanic = g["mechanic"], cdn = g["cdn"];
            const std::string title = shownTitles.value("game." + gameId, GameTitle(catalogueGames[i], ""));
            const std::string page = pageOfGame(gameId);
            auto packed = packedGames.find(gameId);
            ListedWork job{gameId, options.serverDir / (cdn + mechanic) / gameId, false, {}};
            if (packed == packedGames.end() && placeholder) job.placeholderContent = true;
            else if (packed == packedGames.end()) ++withoutContent;
            Json& entry = record[gameId] = {{"title", title}};
            if (!page.empty()) entry["page"] = page;
            if (packed == packedGames.end() || !packed->second->hasIcon) {
                auto choice = icons.Choose(gameId, mechanic, title,
                                           packed == packedGames.end() ? std::vector<OwnPicture>() : packed->second->ownEmoji, page);
                job.iconArt = std::move(choice.art);
                entry["picture"] = choice.picture;
                entry["reason"] = choice.reason;
                if (!choice.fallback.empty()) entry["fallback"] = choice.fallback;
                if (!choice.passedOver.empty()) entry["passedOver"] = choice.passedOver;
            } else {
                entry["picture"] = packed->second->iconPicture;
                entry["reason"] = "icon: " + packed->second->iconFile;
            }
            if (job.placeholderContent || !job.iconArt.empty()) work.push_back(std::move(job));
        }
        Write(options.iconRecord.empty() ? options.serverDir.parent_path() / "icon-choices.json" : options.iconRecord,
              Json{{"icons", record}}.dump(1));
        ParallelFor(work.size(), options.threads, [&](size_t i) {
            const ListedWork& job = work[i];
            if (job.placeholderContent) WriteGameContent(options, job.folder, job.gameId, placeholder->bundles);
            if (!job.iconArt.empty()) Write(job.folder / (job.gameId + ".png"), PaintArt(job.iconArt, job.gameId + "'s icon"));
        });
        if (withoutContent > 0)
            std::fprintf(stderr, "content-pack: warning: %d games of games.json have no content (generated icons only)\n",
                         withoutContent);
        Write(options.resourcesDir / "games.json", Json{{"games", packedList}}.dump(2));
        return true;
    } catch (const Fail& f) {
        error = f.message;
    } catch (const std::exception& e) {
        error = e.what();
    }
    return false;
}

} // namespace velmora::tools
