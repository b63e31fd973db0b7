#include "tools/content-pack/StageArt.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace velmora::tools {

namespace {

using Json = nlohmann::json;

// The landscape screens a game is shown on.
constexpr int kScreens[][2] = {{1920, 1080}, {2400, 1080}, {2048, 1536}};
// Room round a key's face: its shadow and a finger's slack.
constexpr float kMargin = 0.01f; // of the screen's width

struct Box {
    float left, top, right, bottom;
    bool Meets(const Box& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
    bool Touches(const Box& o) const { return left <= o.right && o.left <= right && top <= o.bottom && o.top <= bottom; }
};

float Number(const Json& value, float fallback = 0)
{
    return value.is_number() ? value.get<float>() : fallback;
}

// The box a shape paints in, from the top left; none for a shape it cannot tell.
std::optional<Box> BoxOf(const Json& shape)
{
    auto pair = [](const Json& v) { return v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number(); };
    if (shape.contains("emoji") && pair(shape.value("at", Json()))) {
        const float cx = Number(shape["at"][0]), cy = Number(shape["at"][1]), r = Number(shape.value("size", Json(64)), 64) / 2;
        return Box{cx - r, cy - r, cx + r, cy + r};
    }
    if (shape.contains("circle") && shape["circle"].is_array() && shape["circle"].size() == 3) {
        const float cx = Number(shape["circle"][0]), cy = Number(shape["circle"][1]), r = Number(shape["circle"][2]);
        return Box{cx - r, cy - r, cx + r, cy + r};
    }
    if (shape.contains("rect") && shape["rect"].is_array() && shape["rect"].size() == 4) {
        const auto& r = shape["rect"];
        return Box{Number(r[0]), Number(r[1]), Number(r[0]) + Number(r[2]), Number(r[1]) + Number(r[3])};
    }
    if (shape.contains("polygon") && shape["polygon"].is_array() && !shape["polygon"].empty()) {
        Box b{1e9f, 1e9f, -1e9f, -1e9f};
        for (const auto& p : shape["polygon"]) {
            if (!pair(p)) return std::nullopt;
            b = {std::min(b.left, Number(p[0])), std::min(b.top, Number(p[1])), std::max(b.right, Number(p[0])),
                 std::max(b.bottom, Number(p[1]))};
        }
        return b;
    }
    if (shape.contains("text") && shape["text"].is_string()) {
        const bool centred = shape.contains("centre");
        const Json& at = shape.value(centred ? "centre" : "at", Json());
        if (!pair(at)) return std::nullopt;
        // Wide enough for any of the font's letters; a fitted text no wider than its fit.
        const float size = Number(shape.value("size", Json(32)), 32);
        float width = float(shape["text"].get<std::string>().size()) * size;
        if (const float fit = Number(shape.value("fit", Json(0))); fit > 0) width = std::min(width, fit);
        const float cx = Number(at[0]), y = Number(at[1]);
        return centred ? Box{cx - width / 2, y - size, cx + width / 2, y + size}
                       : Box{cx - width / 2, y - size, cx + width / 2, y + size / 3};
    }
    return std::nullopt;
}

void Move(Json& shape, float dx, float dy)
{
    auto shift = [&](Json& p) { p = Json::array({Number(p[0]) + dx, Number(p[1]) + dy}); };
    if (shape.contains("emoji")) shift(shape["at"]);
    else if (shape.contains("circle")) shape["circle"] = {Number(shape["circle"][0]) + dx, Number(shape["circle"][1]) + dy, shape["circle"][2]};
    else if (shape.contains("rect")) shape["rect"] = {Number(shape["rect"][0]) + dx, Number(shape["rect"][1]) + dy, shape["rect"][2], shape["rect"][3]};
    else if (shape.contains("polygon")) for (auto& p : shape["polygon"]) shift(p);
    else if (shape.contains("text")) shift(shape[shape.contains("centre") ? "centre" : "at"]);
}

} // namespace

std::vector<KeyPlace> KeyPlacesOf(std::string_view canvasTemplate, const std::string& where)
{
    const Json document = Json::parse(canvasTemplate.begin(), canvasTemplate.end(), nullptr, false);
    if (document.is_discarded() || !document.contains("objects")) throw std::runtime_error(where + " is no canvas template");
    Json scaler;
    for (const auto& object : document["objects"])
        for (const auto& component : object.value("components", Json::array()))
            if (component.value("type", "") == "CanvasScaler") scaler = component.value("fields", Json::object());
    const Json& reference = scaler.value("_referenceResolution", Json::array({1920, 1080}));
    const float match = Number(scaler.value("_match", Json(0.5)), 0.5f);
    std::vector<KeyPlace> places;
    int keys = 0;
    for (const auto& object : document["objects"]) {
        const std::string id = object.value("id", "");
        if (id != "back" && id != "repeat" && id != "megafon") continue;
        ++keys;
        const Json& f = object["transform"]["fields"];
        for (const auto& [w, h] : kScreens) {
            const float scale = std::pow(float(w) / Number(reference[0], 1920), 1 - match) *
                                std::pow(float(h) / Number(reference[1], 1080), match);
            const float cx = Number(f["_anchorMin"][0]) * float(w) + Number(f["_anchoredPosition"][0]) * scale;
            const float cy = Number(f["_anchorMin"][1]) * float(h) + Number(f["_anchoredPosition"][1]) * scale;
            const float hw = Number(f["_sizeDelta"][0]) * scale / 2, hh = Number(f["_sizeDelta"][1]) * scale / 2;
            const float room = kMargin * float(w);
            // From the screen's top left (the canvas counts from the bottom).
            places.push_back({object.value("name", id), w, h, std::max(0.0f, cx - hw - room),
                              std::max(0.0f, float(h) - cy - hh - room), std::min(float(w), cx + hw + room),
                              std::min(float(h), float(h) - cy + hh + room)});
        }
    }
    if (keys != 3) throw std::runtime_error(where + " does not hold the back, repeat and megaphone keys");
    return places;
}

std::vector<PlaceOnPicture> PlacesOnPicture(const std::vector<KeyPlace>& places, float width, float height)
{
    std::vector<PlaceOnPicture> out;
    const auto take = [&](const std::string& key, float left, float top, float right, float bottom) {
        auto it = std::find_if(out.begin(), out.end(), [&](const PlaceOnPicture& p) { return p.key == key; });
        if (it == out.end()) {
            out.push_back({key, left, top, right, bottom});
            return;
        }
        it->left = std::min(it->left, left), it->top = std::min(it->top, top);
        it->right = std::max(it->right, right), it->bottom = std::max(it->bottom, bottom);
    };
    for (const auto& p : places) {
        const float W = float(p.screenWidth), H = float(p.screenHeight);
        take(p.key, p.left * width / W, p.top * height / H, p.right * width / W, p.bottom * height / H);
        // Covering: scaled to the larger share, the overflow cut evenly at both sides.
        const float scale = std::max(W / width, H / height);
        const float offX = (width * scale - W) / 2, offY = (height * scale - H) / 2;
        take(p.key, (p.left + offX) / scale, (p.top + offY) / scale, (p.right + offX) / scale, (p.bottom + offY) / scale);
    }
    return out;
}

std::vector<KeyPlace> KeyPlacesIn(const std::filesystem::path& contentDir)
{
    const auto path = contentDir / "resources" / "CanvasGames.prefab.json";
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return {}; // content without the in-game canvas
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return KeyPlacesOf(text.str(), path.string());
}

bool IsStagePicture(std::string_view text)
{
    const Json art = Json::parse(text.begin(), text.end(), nullptr, false);
    if (!art.is_object() || !art.value("width", Json()).is_number() || !art.value("height", Json()).is_number()) return false;
    const float w = art["width"].get<float>(), h = art["height"].get<float>();
    if (!(h > 0 && w >= h * 5 / 4 - 0.01f && w <= h * 21 / 9 + 0.01f)) return false;
    if (art.contains("gradient")) return true;
    // Or, in the screen's own 16:9, its first shape covers it whole (a card or a slot of
    // another shape is painted so too).
    if (std::abs(w * 9 - h * 16) > h * 16 * 0.02f) return false;
    const Json& shapes = art.value("shapes", Json::array());
    const auto first = shapes.is_array() && !shapes.empty() && shapes[0].contains("rect") ? BoxOf(shapes[0]) : std::nullopt;
    // Square to its corners: a rounded one is a card or a box's face.
    return first && first->left <= 0 && first->top <= 0 && first->right >= w && first->bottom >= h &&
           Number(shapes[0].value("radius", Json(0))) <= 0;
}

std::string StageClearOfKeys(std::string_view text, const std::vector<KeyPlace>& places, const std::string& where)
{
    if (!IsStagePicture(text)) return std::string(text);
    Json art = Json::parse(text.begin(), text.end());
    const float w = art["width"].get<float>(), h = art["height"].get<float>();
    if (!art.contains("shapes") || !art["shapes"].is_array()) return std::string(text);
    std::vector<Box> keys;
    for (const auto& p : PlacesOnPicture(places, w, h)) keys.push_back({p.left, p.top, p.right, p.bottom});
    Json& shapes = art["shapes"];
    // The things: shapes other than the fill, those that touch one another together.
    std::vector<size_t> owner(shapes.size());
    std::vector<std::optional<Box>> boxes(shapes.size());
    for (size_t i = 0; i < shapes.size(); ++i) {
        owner[i] = i;
        boxes[i] = BoxOf(shapes[i]);
        if (boxes[i] && boxes[i]->left <= 0 && boxes[i]->right >= w) boxes[i].reset(); // a band across
        else if (boxes[i] && boxes[i]->top <= 0 && boxes[i]->bottom >= h) boxes[i].reset(); // one from top to bottom
    }
    auto root = [&](size_t i) {
        while (owner[i] != i) i = owner[i] = owner[owner[i]];
        return i;
    };
    for (size_t i = 0; i < shapes.size(); ++i)
        for (size_t j = i + 1; j < shapes.size(); ++j)
            if (boxes[i] && boxes[j] && boxes[i]->Touches(*boxes[j])) owner[root(j)] = root(i);
    std::map<size_t, Box> things;
    for (size_t i = 0; i < shapes.size(); ++i) {
        if (!boxes[i]) continue;
        auto [it, fresh] = things.try_emplace(root(i), *boxes[i]);
        if (!fresh) it->second = {std::min(it->second.left, boxes[i]->left), std::min(it->second.top, boxes[i]->top),
                                  std::max(it->second.right, boxes[i]->right), std::max(it->second.bottom, boxes[i]->bottom)};
    }
    const auto clear = [&](const Box& b) {
        return std::none_of(keys.begin(), keys.end(), [&](const Box& k) { return k.Meets(b); });
    };
    for (const auto& [thing, box] : things) {
        if (clear(box)) continue;
        // The shortest way out: below a place, or beside it towards the middle; kept inside the
        // picture as far as the thing was.
        std::vector<std::pair<float, float>> ways;
        // A pixel beyond the place: a shape's smoothed edge reaches that far.
        for (const Box& k : keys) {
            ways.emplace_back(0.0f, k.bottom + 1 - box.top);
            ways.emplace_back(k.right + 1 - box.left, 0.0f);
            ways.emplace_back(k.left - 1 - box.right, 0.0f);
        }
        std::sort(ways.begin(), ways.end(), [](const auto& a, const auto& b) {
            return std::abs(a.first) + std::abs(a.second) < std::abs(b.first) + std::abs(b.second);
        });
        const Box inside{std::min(box.left, 0.0f), std::min(box.top, 0.0f), std::max(box.right, w), std::max(box.bottom, h)};
        std::optional<std::pair<float, float>> way;
        for (const auto& [dx, dy] : ways) {
            const Box moved{box.left + dx, box.top + dy, box.right + dx, box.bottom + dy};
            if (clear(moved) && moved.left >= inside.left && moved.right <= inside.right && moved.top >= inside.top &&
                moved.bottom <= inside.bottom) {
                // Whole pixels, rounded away from the place.
                way = {dx < 0 ? std::floor(dx) : std::ceil(dx), dy < 0 ? std::floor(dy) : std::ceil(dy)};
                break;
            }
        }
        if (!way) throw std::runtime_error(where + ": a thing at (" + std::to_string(int(box.left)) + "," + std::to_string(int(box.top)) +
                                           ") lies under the in-game keys and has no room beside them");
        for (size_t i = 0; i < shapes.size(); ++i)
            if (boxes[i] && root(i) == thing) Move(shapes[i], way->first, way->second);
    }
    return art.dump();
}

} // namespace velmora::tools
