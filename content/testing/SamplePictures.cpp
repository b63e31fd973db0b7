#include "content/testing/SamplePictures.h"

#include "engine/core/Files.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace velmora::content::testing {

using engine::testing::GroundOnScreen;
using engine::testing::PlacedOnScreen;
using Json = nlohmann::json;

std::optional<velmora::tools::Stage> PictureModelOf(const std::filesystem::path& dir, const std::string& file, std::string* text)
{
    const auto read = [](const std::filesystem::path& path) { return engine::Files::Read(path).value_or(""); };
    if (file.ends_with(".art.json")) {
        const std::string art = read(dir / file);
        if (text) *text = art;
        return velmora::tools::StageOf(art, file);
    }
    if (!file.ends_with(".ppm")) return std::nullopt;
    const auto size = velmora::tools::RasterSize(read(dir / file));
    if (!size) return std::nullopt;
    const auto wordsFile = velmora::tools::RasterWordsFile(file);
    std::error_code ec;
    const std::string words = std::filesystem::exists(dir / wordsFile, ec) ? read(dir / wordsFile) : std::string();
    if (text) *text = words;
    return velmora::tools::RasterStageOf(size->first, size->second, words, wordsFile.string());
}

SamplePictures SamplePicturesOf(const std::filesystem::path& content, const std::string& sampleId, bool recording)
{
    namespace fs = std::filesystem;
    SamplePictures sample;
    const fs::path dir = content / "games" / sampleId;
    std::ifstream in(dir / "game.json");
    const auto game = Json::parse(in, nullptr, false);
    if (!game.is_object()) return sample;
    const auto keys = velmora::tools::KeyPlacesIn(content);
    const auto pieces = velmora::tools::PiecesGroundIn(dir);
    for (const auto& bundle : game.value("bundles", Json::array()))
        for (const auto& entry : bundle.value("entries", Json::array())) {
            const std::string file = entry.value("file", "");
            if (entry.value("type", "") == "SkeletonData") {
                const std::string name = fs::path(entry.value("address", file)).filename().string();
                SkeletonArt& art = sample.skeletons[name.substr(0, name.find('.'))];
                art = {velmora::tools::OwnPlaceOf(engine::Files::Read(dir / file).value_or("")), file};
                // What it shows is what the picture its attachments are cut from shows.
                if (const auto picture = velmora::tools::SkeletonPicture(dir / file)) try {
                        const auto model = PictureModelOf(picture->parent_path(), picture->filename().string());
                        art.standing = model && model->standing;
                        art.pointingHand = model && !model->parts.empty() &&
                                           std::all_of(model->parts.begin(), model->parts.end(), [](const velmora::tools::StageThing& part) {
                                               return part.what == "emoji pointing_hand";
                                           });
                    } catch (const std::runtime_error&) {
                    }
                continue;
            }
            const std::string sprite = fs::path(entry.value("address", "")).stem().string();
            std::string text;
            std::optional<velmora::tools::Stage> model;
            try {
                model = PictureModelOf(dir, file, &text);
            } catch (const std::runtime_error& e) {
                if (file.ends_with(".ppm")) sample.faults.push_back(e.what()); // words beside it that say nothing
                continue;
            }
            if (!model) continue;
            if (file.ends_with(".ppm") && text.empty()) sample.unsaid[sprite] = file;
            sample.pictures[sprite] = {file, *model};
            if (!model->stagePicture) continue;
            if (file.ends_with(".ppm")) {
                // A raster stage is laid as drawn: it has no things the packer moves.
                sample.stages[sprite] = {file, *model};
                continue;
            }
            velmora::tools::LaidStage laid;
            try {
                // Recording, as packed before there was a record.
                laid = velmora::tools::LayStageClearOfKeys(text, keys, file, pieces && !recording ? &*pieces : nullptr);
                // What the stage shows is what was packed, with the record.
                const auto packed = recording && pieces ? velmora::tools::LayStageClearOfKeys(text, keys, file, &*pieces) : laid;
                sample.stages[sprite] = {file, velmora::tools::StageOf(packed.art, file)};
            } catch (const std::runtime_error& e) {
                sample.faults.push_back(e.what());
                continue;
            }
            if (!laid.moved.empty()) sample.moved[sprite] = {model->width, model->height, laid.moved};
        }
    return sample;
}

namespace {

// A box of a picture (its pixels from the top left) on its rect on the screen (from the bottom left).
engine::RectInt ToScreen(engine::RectInt r, float w, float h, float left, float top, float right, float bottom)
{
    const float sx = float(r.width) / w, sy = float(r.height) / h;
    const int x0 = int(std::lround(float(r.x) + left * sx)), x1 = int(std::lround(float(r.x) + right * sx));
    const int y0 = int(std::lround(float(r.y + r.height) - bottom * sy)), y1 = int(std::lround(float(r.y + r.height) - top * sy));
    return engine::RectInt{x0, y0, x1 - x0, y1 - y0};
}

GroundOnScreen SurfaceOf(std::string name, engine::RectInt r)
{
    return GroundOnScreen{std::move(name), r.x, r.x + r.width, r.y + r.height, true, r.y};
}

// A stage picture: its ground line, its surfaces and its things where the packer laid them, as
// the stage model has them.
void PlacesOfStage(const StagePicture& picture, const std::string& path, engine::RectInt r, std::vector<GroundOnScreen>& grounds,
                   std::vector<PlacedOnScreen>& things)
{
    const velmora::tools::Stage& stage = picture.stage;
    const float w = stage.width, h = stage.height;
    if (w <= 0 || h <= 0) return;
    if (stage.ground)
        grounds.push_back({"the stage " + path + " (" + picture.file + ")", r.x, r.x + r.width,
                           int(std::lround(float(r.y + r.height) - *stage.ground * float(r.height) / h))});
    const auto nameOf = [&](const velmora::tools::StageThing& part) {
        return "the stage's shape " + std::to_string(part.shape) + " of " + picture.file;
    };
    // A ground the stage names for its pieces (a table, a shelf, a road).
    for (const auto& part : stage.parts)
        if (part.ground) grounds.push_back(SurfaceOf(nameOf(part), ToScreen(r, w, h, part.left, part.top, part.right, part.bottom)));
    for (const auto& thing : stage.things) {
        const velmora::tools::StageThing& first = stage.parts[thing.parts.front()];
        std::string group;
        for (size_t i : thing.parts)
            if (group.empty()) group = stage.parts[i].group;
        const std::string name = group.empty() ? nameOf(first) : nameOf(first) + " (" + group + ")";
        const engine::RectInt drawn = ToScreen(r, w, h, thing.left, thing.top, thing.right, thing.bottom);
        // A thing others stand on (a shelf, a table) holds them from its top down.
        if (thing.surface) grounds.push_back(SurfaceOf(name, drawn));
        if (!thing.on.empty()) things.push_back({name, drawn, thing.on == "sky" || thing.on == "wall"});
    }
}

} // namespace

engine::RectInt PaintedOnScreen(const SamplePictures& sample, const std::string& sprite, engine::RectInt r, bool mirroredX, bool mirroredY)
{
    if (sample.stages.count(sprite)) return r;
    const auto found = sample.pictures.find(sprite);
    if (found == sample.pictures.end()) return r;
    const velmora::tools::Stage& art = found->second.model;
    if (!art.painted || art.width <= 0 || art.height <= 0) return r;
    const auto& p = *art.painted;
    const float left = mirroredX ? art.width - p.right : p.left, right = mirroredX ? art.width - p.left : p.right;
    const float top = mirroredY ? art.height - p.bottom : p.top, bottom = mirroredY ? art.height - p.top : p.bottom;
    return ToScreen(r, art.width, art.height, left, top, right, bottom);
}

std::string PictureOwnPlace(const velmora::tools::Stage& picture)
{
    // What it shows before what it is marked: a thing on its shadow stands. Unmarked, it may be a
    // card or a piece the game lays where it lays it.
    if (picture.standing && !picture.on.empty()) return "ground";
    return picture.on;
}

void PlacesOfPicture(const SamplePictures& sample, const std::string& sprite, const std::string& path, engine::RectInt r,
                     std::vector<GroundOnScreen>& grounds, std::vector<PlacedOnScreen>& things, bool scenery)
{
    if (const auto stage = sample.stages.find(sprite); stage != sample.stages.end()) {
        PlacesOfStage(stage->second, path, r, grounds, things);
        return;
    }
    const auto found = sample.pictures.find(sprite);
    if (found == sample.pictures.end() || found->second.model.width <= 0 || found->second.model.height <= 0) return;
    const velmora::tools::Stage& art = found->second.model;
    // What the picture paints, not its see-through margins.
    const engine::RectInt painted = PaintedOnScreen(sample, sprite, r);
    // A scene framed on the screen holds its own things on its own ground (the packer holds them).
    if (art.ground && !art.framed) {
        // The land it paints, from its line down to its foot.
        const int line = int(std::lround(float(r.y + r.height) - *art.ground * float(r.height) / art.height));
        grounds.push_back({"the ground " + path, r.x, r.x + r.width, line, false, 0,
                           engine::RectInt{painted.x, painted.y, painted.width, line - painted.y}});
    }
    if (art.holdsPieces) grounds.push_back(SurfaceOf(path, painted));
    const std::string on = PictureOwnPlace(art);
    if (on.empty()) {
        // Scenery that says no place is held where its nature puts it (a sun in the sky).
        const std::string nature = scenery ? velmora::tools::PictureNature(art, found->second.file) : "";
        if (!nature.empty())
            things.push_back({path + " (" + found->second.file + ", which is a thing of the " + nature + " by what it is)", painted,
                              nature == "sky", true, true});
        return;
    }
    // Named by why it is held there when its mark does not say so.
    things.push_back({on == art.on || art.on == "surface" ? path : path + " (" + found->second.file + ", which shows it standing on its shadow)",
                      painted, on == "sky" || on == "wall"});
}

} // namespace velmora::content::testing
