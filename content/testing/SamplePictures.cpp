#include "content/testing/SamplePictures.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>

namespace velmora::content::testing {

using engine::testing::GroundOnScreen;
using engine::testing::PlacedOnScreen;
using Json = nlohmann::json;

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
                std::ifstream source(dir / file);
                const auto doc = Json::parse(source, nullptr, false);
                const std::string name = fs::path(entry.value("address", file)).filename().string();
                SkeletonArt& skeleton = sample.skeletons[name.substr(0, name.find('.'))];
                skeleton.file = file;
                if (doc.is_object() && doc.value("on", Json()).is_string()) skeleton.on = doc["on"].get<std::string>();
                continue;
            }
            if (!file.ends_with(".art.json")) continue;
            std::ifstream source(dir / file, std::ios::binary);
            const std::string art((std::istreambuf_iterator<char>(source)), std::istreambuf_iterator<char>());
            const std::string sprite = fs::path(entry.value("address", "")).stem().string();
            const auto doc = Json::parse(art, nullptr, false);
            if (!doc.is_object()) continue;
            PictureArt& place = sample.pictures[sprite];
            if (doc.value("on", Json()).is_string()) place.on = doc["on"].get<std::string>();
            if (doc.value("ground", Json()).is_number()) place.ground = doc["ground"].get<float>();
            place.holds = doc.value("holdsPieces", false) == true;
            place.width = doc.value("width", 0.0f), place.height = doc.value("height", 0.0f);
            place.painted = velmora::tools::PaintedBox(art);
            place.file = file;
            place.text = art;
            if (!velmora::tools::IsStagePicture(art)) continue;
            velmora::tools::LaidStage laid;
            try {
                // Recording, as packed before there was a record.
                laid = velmora::tools::LayStageClearOfKeys(art, keys, file, pieces && !recording ? &*pieces : nullptr);
                // What the stage shows is what was packed, with the record.
                const auto packed = recording && pieces ? velmora::tools::LayStageClearOfKeys(art, keys, file, &*pieces) : laid;
                sample.stages[sprite] = {file, doc["width"].get<float>(), doc["height"].get<float>(),
                                         velmora::tools::StageThingsOf(packed.art, file), velmora::tools::SceneGroundsOf(art),
                                         packed.art};
            } catch (const std::runtime_error& e) {
                sample.faults.push_back(e.what());
                continue;
            }
            if (!laid.moved.empty()) sample.moved[sprite] = {doc["width"].get<float>(), doc["height"].get<float>(), laid.moved};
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

// A stage picture: its ground line, its surfaces and its things where the packer laid them.
void PlacesOfStage(const StagePicture& stage, const std::string& path, engine::RectInt r, std::vector<GroundOnScreen>& grounds,
                   std::vector<PlacedOnScreen>& things)
{
    const Json art = Json::parse(stage.art, nullptr, false);
    if (!art.is_object() || !art.value("shapes", Json()).is_array()) return;
    const float w = stage.width, h = stage.height;
    if (art.value("ground", Json()).is_number()) {
        const float y = art["ground"].get<float>();
        grounds.push_back({"the stage " + path + " (" + stage.file + ")", r.x, r.x + r.width,
                           int(std::lround(float(r.y + r.height) - y * float(r.height) / h))});
    }
    struct Part {
        std::string name, on;
        std::optional<velmora::tools::PlaceOnPicture> box;
        std::set<std::string> groups;
    };
    std::map<std::string, Part> parts; // by thing, as the packer tells them apart
    // Shapes that touch or name one group are one thing, as the packer lays them: a book on its
    // bookcase stands with the bookcase.
    std::map<size_t, size_t> thingOf;
    for (const auto& thing : stage.things) thingOf[thing.shape] = thing.partOf;
    std::set<std::string> surfaces; // the groups things stand on ("standsOn")
    const Json& shapes = art["shapes"];
    for (size_t i = 0; i < shapes.size(); ++i) {
        const Json& shape = shapes[i];
        if (!shape.is_object()) continue;
        const auto box = velmora::tools::PaintedBox(Json{{"shapes", Json::array({shape})}}.dump());
        if (!box) continue;
        const std::string name = "the stage's shape " + std::to_string(i) + " of " + stage.file;
        const auto text = [&](const char* key) { return shape.value(key, Json()).is_string() ? shape[key].get<std::string>() : std::string(); };
        if (!text("standsOn").empty()) surfaces.insert(text("standsOn"));
        if (shape.value("holdsPieces", false) == true)
            grounds.push_back(SurfaceOf(name, ToScreen(r, w, h, box->left, box->top, box->right, box->bottom)));
        const std::string group = text("group"), on = text("on");
        const auto thing = thingOf.find(i);
        Part& part = parts[thing != thingOf.end() ? "#" + std::to_string(thing->second)
                           : group.empty()        ? "#" + std::to_string(i)
                                                  : group];
        if (part.name.empty()) part.name = group.empty() ? name : name + " (" + group + ")";
        if (!group.empty()) part.groups.insert(group);
        // A thing standing on the ground or a surface answers as one; the sky's and a wall's stay above the line.
        if (on == "ground" || on == "surface" || ((on == "sky" || on == "wall") && part.on.empty())) part.on = on;
        if (!part.box) part.box = box;
        else
            part.box = velmora::tools::PlaceOnPicture{"", std::min(part.box->left, box->left), std::min(part.box->top, box->top),
                                                      std::max(part.box->right, box->right), std::max(part.box->bottom, box->bottom)};
    }
    for (const auto& [key, part] : parts) {
        const engine::RectInt drawn = ToScreen(r, w, h, part.box->left, part.box->top, part.box->right, part.box->bottom);
        if (std::any_of(part.groups.begin(), part.groups.end(), [&](const std::string& g) { return surfaces.count(g) > 0; }))
            grounds.push_back(SurfaceOf(part.name, drawn));
        if (!part.on.empty()) things.push_back({part.name, drawn, part.on == "sky" || part.on == "wall"});
    }
}

} // namespace

void PlacesOfPicture(const SamplePictures& sample, const std::string& sprite, const std::string& path, engine::RectInt r,
                     std::vector<GroundOnScreen>& grounds, std::vector<PlacedOnScreen>& things)
{
    if (const auto stage = sample.stages.find(sprite); stage != sample.stages.end()) {
        PlacesOfStage(stage->second, path, r, grounds, things);
        return;
    }
    const auto found = sample.pictures.find(sprite);
    if (found == sample.pictures.end() || found->second.width <= 0 || found->second.height <= 0) return;
    const PictureArt& art = found->second;
    // What the picture paints, not its see-through margins.
    const engine::RectInt painted =
        art.painted ? ToScreen(r, art.width, art.height, art.painted->left, art.painted->top, art.painted->right, art.painted->bottom) : r;
    if (art.ground)
        grounds.push_back({"the ground " + path, r.x, r.x + r.width,
                           int(std::lround(float(r.y + r.height) - *art.ground * float(r.height) / art.height))});
    if (art.holds) grounds.push_back(SurfaceOf(path, painted));
    if (!art.on.empty()) things.push_back({path, painted, art.on == "sky" || art.on == "wall"});
}

} // namespace velmora::content::testing
