#include "tools/content-pack/StageArt.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <set>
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
    // The box round this one and `o`.
    Box With(const Box& o) const
    {
        return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right), std::max(bottom, o.bottom)};
    }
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

// The thing a shape is a part of, when it names one.
std::optional<std::string> GroupOf(const Json& shape)
{
    if (!shape.contains("group") || !shape["group"].is_string()) return std::nullopt;
    return shape["group"].get<std::string>();
}

// Shapes that name one group are one thing wherever they lie (an awning and the posts under it).
bool SameGroup(const Json& a, const Json& b)
{
    const auto group = GroupOf(a);
    return group && group == GroupOf(b);
}

// Where a shape's thing belongs, as the shape says: "ground", "surface", "sky" or "wall"; empty
// when it says nothing.
std::string StandsOn(const Json& shape)
{
    const Json& on = shape.value("on", Json());
    return on.is_string() ? on.get<std::string>() : std::string();
}

std::optional<float> GroundLineOf(const Json& art)
{
    const Json& ground = art.value("ground", Json());
    if (ground.is_number()) return ground.get<float>();
    return std::nullopt;
}

// The fill: a band from edge to edge of the width (a sky, the ground, the first rect over the
// whole picture). A board from the top to the bottom is a thing.
bool IsFill(const Box& box, float width) { return box.left <= 0 && box.right >= width; }

// The land's own shapes that run on past the bottom edge (a hill, a field): ground by nature.
bool IsLand(const Box& box, float height) { return box.bottom > height && box.top > 0; }

// A stage's things: its shapes other than the fill, those that touch one another (unless they
// say they belong in different places, a sun before a tree's crown) or name one group together.
struct StageThings {
    std::vector<std::optional<Box>> boxes; // none for the fill and what paints no box
    std::vector<size_t> owner;
    std::map<size_t, Box> box;          // each thing's box, by its first part
    std::map<size_t, std::string> on;   // where it belongs, as its parts say
    std::map<size_t, size_t> named;     // the part that says it (or its first part)
    std::map<size_t, std::string> surface; // the group a thing "on" a "surface" stands on
    std::set<size_t> land;                 // things with a part of the land (past the bottom edge)
    size_t Root(size_t i)
    {
        while (owner[i] != i) i = owner[i] = owner[owner[i]];
        return i;
    }
};

StageThings ThingsOf(const Json& shapes, float width, float height, bool grounded)
{
    StageThings t;
    t.boxes.resize(shapes.size());
    t.owner.resize(shapes.size());
    for (size_t i = 0; i < shapes.size(); ++i) {
        t.owner[i] = i;
        if (!shapes[i].is_object()) continue;
        t.boxes[i] = BoxOf(shapes[i]);
        if (t.boxes[i] && IsFill(*t.boxes[i], width)) t.boxes[i].reset();
    }
    // The land says its place by lying on past the bottom edge: the ground's, or on a stage with
    // none, the wall's (a board's lower part).
    std::vector<std::string> said(shapes.size());
    for (size_t i = 0; i < shapes.size(); ++i)
        if (t.boxes[i]) said[i] = StandsOn(shapes[i]).empty() && IsLand(*t.boxes[i], height) ? (grounded ? "ground" : "wall") : StandsOn(shapes[i]);
    for (size_t i = 0; i < shapes.size(); ++i)
        for (size_t j = i + 1; j < shapes.size(); ++j) {
            if (!t.boxes[i] || !t.boxes[j]) continue;
            const std::string &a = said[i], &b = said[j];
            if (SameGroup(shapes[i], shapes[j]) || (t.boxes[i]->Touches(*t.boxes[j]) && (a.empty() || b.empty() || a == b)))
                t.owner[t.Root(j)] = t.Root(i);
        }
    for (size_t i = 0; i < shapes.size(); ++i) {
        if (!t.boxes[i]) continue;
        const size_t root = t.Root(i);
        auto [it, fresh] = t.box.try_emplace(root, *t.boxes[i]);
        if (!fresh) it->second = it->second.With(*t.boxes[i]);
        t.named.try_emplace(root, i);
        if (IsLand(*t.boxes[i], height)) t.land.insert(root);
        if (const std::string& on = said[i]; !on.empty() && !t.on.count(root)) {
            t.on[root] = on, t.named[root] = i;
            const Json& surface = shapes[i].value("standsOn", Json());
            if (surface.is_string()) t.surface[root] = surface.get<std::string>();
        }
    }
    return t;
}

std::string ShapeName(const Json& shapes, size_t i)
{
    std::string n = "shape " + std::to_string(i);
    const Json& shape = shapes[i];
    if (const auto group = GroupOf(shape)) return n + " (" + *group + ")";
    if (shape.contains("emoji") && shape["emoji"].is_string()) return n + " (emoji " + shape["emoji"].get<std::string>() + ")";
    if (shape.contains("text") && shape["text"].is_string()) return n + " (text \"" + shape["text"].get<std::string>() + "\")";
    for (const char* kind : {"circle", "rect", "polygon"})
        if (shape.contains(kind)) return n + " (" + kind + ")";
    return n;
}

// The box of the surface named `group` (the parts that name it as their group).
std::optional<Box> SurfaceBox(const Json& shapes, const std::string& group)
{
    std::optional<Box> box;
    for (const auto& shape : shapes)
        if (GroupOf(shape) == group)
            if (const auto b = BoxOf(shape)) box = box ? box->With(*b) : *b;
    return box;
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

void PiecesGround::Take(float left, float top, float right, float bottom)
{
    const int c0 = std::clamp(int(std::floor(left * kColumns)), 0, kColumns), c1 = std::clamp(int(std::ceil(right * kColumns)), 0, kColumns);
    const int r0 = std::clamp(int(std::floor(top * kRows)), 0, kRows), r1 = std::clamp(int(std::ceil(bottom * kRows)), 0, kRows);
    for (int r = r0; r < r1; ++r)
        for (int c = c0; c < c1; ++c) rows[size_t(r)][size_t(c)] = '#';
}

std::vector<PlaceOnPicture> PiecesGround::OnPicture(float width, float height) const
{
    // A run of taken cells along a row is one box, named on its own so none is merged.
    std::vector<KeyPlace> runs;
    const float cw = 1920.0f / kColumns, ch = 1080.0f / kRows;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns;) {
            if (!Taken(c, r)) {
                ++c;
                continue;
            }
            int end = c;
            while (end < kColumns && Taken(end, r)) ++end;
            runs.push_back({"piece" + std::to_string(runs.size()), 1920, 1080, float(c) * cw, float(r) * ch, float(end) * cw,
                            float(r + 1) * ch});
            c = end;
        }
    return PlacesOnPicture(runs, width, height);
}

std::string PiecesGround::ToText() const
{
    Json doc = {{"columns", kColumns}, {"rows", rows}};
    return doc.dump(1) + "\n";
}

PiecesGround PiecesGroundOf(std::string_view text, const std::string& where)
{
    const Json doc = Json::parse(text.begin(), text.end(), nullptr, false);
    PiecesGround ground;
    const bool fits = doc.is_object() && doc.value("columns", Json()) == PiecesGround::kColumns && doc.contains("rows") &&
                      doc["rows"].is_array() && doc["rows"].size() == size_t(PiecesGround::kRows) &&
                      std::all_of(doc["rows"].begin(), doc["rows"].end(), [](const Json& row) {
                          return row.is_string() && row.get<std::string>().size() == size_t(PiecesGround::kColumns) &&
                                 row.get<std::string>().find_first_not_of(".#") == std::string::npos;
                      });
    if (!fits)
        throw std::runtime_error(where + " is no grid of where the pieces stand (" + std::to_string(PiecesGround::kRows) + " rows of " +
                                 std::to_string(PiecesGround::kColumns) + " '.' or '#')");
    for (size_t r = 0; r < ground.rows.size(); ++r) ground.rows[r] = doc["rows"][r].get<std::string>();
    return ground;
}

std::optional<PiecesGround> PiecesGroundIn(const std::filesystem::path& gameDir)
{
    const auto path = gameDir / PiecesGround::kPiecesFile;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return PiecesGroundOf(text.str(), path.string());
}

std::optional<PlaceOnPicture> PaintedBox(std::string_view text)
{
    const Json art = Json::parse(text.begin(), text.end(), nullptr, false);
    if (!art.is_object() || !art.value("shapes", Json()).is_array()) return std::nullopt;
    std::optional<Box> painted;
    for (const auto& shape : art["shapes"]) {
        const auto box = BoxOf(shape);
        if (!box) continue;
        painted = painted ? painted->With(*box) : *box;
    }
    if (!painted) return std::nullopt;
    return PlaceOnPicture{"painted", painted->left, painted->top, painted->right, painted->bottom};
}

std::vector<std::string> PlaceFaults(std::string_view text, const std::string& where)
{
    const Json art = Json::parse(text.begin(), text.end(), nullptr, false);
    if (!art.is_object() || !art.value("width", Json()).is_number() || !art.value("height", Json()).is_number())
        return {where + " is no picture description"};
    std::vector<std::string> faults;
    const Json& ground = art.value("ground", Json());
    const float h = art["height"].get<float>();
    const bool groundless = ground == Json("none");
    if (!groundless && !(ground.is_number() && ground.get<float>() >= 0 && ground.get<float>() <= h))
        faults.push_back(where + " says not where its ground begins (\"ground\": its line in the picture's pixels, or \"none\" "
                                 "for a wall, a board, the sea or space)");
    const Json& shapes = art.value("shapes", Json::array());
    if (!shapes.is_array()) return faults;
    StageThings things = ThingsOf(shapes, art["width"].get<float>(), h, !groundless);
    for (size_t i = 0; i < shapes.size(); ++i) {
        if (!things.boxes[i]) continue;
        const std::string on = StandsOn(shapes[i]), thing = things.on.count(things.Root(i)) ? things.on[things.Root(i)] : "";
        if (!on.empty() && on != "ground" && on != "surface" && on != "sky" && on != "wall")
            faults.push_back(where + ": " + ShapeName(shapes, i) + " is \"on\": \"" + on + "\" (a thing is on the \"ground\", a \"surface\", in the \"sky\" or on a \"wall\")");
        else if (!on.empty() && on != thing)
            faults.push_back(where + ": " + ShapeName(shapes, i) + " is a part of " + ShapeName(shapes, things.named[things.Root(i)]) +
                             " and says it is on the " + on + ", not the " + thing + ": name their groups apart");
    }
    for (const auto& [root, box] : things.box) {
        const std::string name = ShapeName(shapes, things.named[root]);
        if (!things.on.count(root)) {
            faults.push_back(where + ": " + name + " says not where it belongs (\"on\": \"ground\", \"surface\", \"sky\" or \"wall\")");
            continue;
        }
        const std::string& on = things.on[root];
        if (on == "ground" && groundless) faults.push_back(where + ": " + name + " stands on the ground of a stage that has none");
        if (on == "surface" && (!things.surface.count(root) || !SurfaceBox(shapes, things.surface[root])))
            faults.push_back(where + ": " + name + " is on a surface and names no group of the stage as it (\"standsOn\")");
    }
    return faults;
}

std::optional<float> StageGroundLine(std::string_view text)
{
    const Json art = Json::parse(text.begin(), text.end(), nullptr, false);
    return art.is_object() ? GroundLineOf(art) : std::nullopt;
}

std::vector<std::string> StandingFaults(std::string_view drawnText, std::string_view laidText)
{
    const Json drawn = Json::parse(drawnText.begin(), drawnText.end(), nullptr, false);
    const Json laid = Json::parse(laidText.begin(), laidText.end(), nullptr, false);
    std::vector<std::string> faults;
    if (!laid.is_object() || !laid.value("shapes", Json()).is_array()) return faults;
    const Json& shapes = laid["shapes"];
    const Json& before = drawn.is_object() ? drawn.value("shapes", Json::array()) : Json::array();
    const std::optional<float> ground = GroundLineOf(laid);
    const bool groundless = laid.value("ground", Json()) == Json("none");
    const float width = Number(laid.value("width", Json()), 0), height = Number(laid.value("height", Json()), 0);
    const auto name = [&](size_t i) { return ShapeName(shapes, i); };
    const auto number = [](float v) {
        std::ostringstream out;
        out << v;
        return out.str();
    };
    // Each part where the group's first part takes it, as drawn.
    std::map<std::string, size_t> first;
    for (size_t i = 0; i < shapes.size(); ++i)
        if (const auto group = GroupOf(shapes[i]); group && !first.count(*group)) first[*group] = i;
    for (size_t i = 0; i < shapes.size(); ++i) {
        const auto box = BoxOf(shapes[i]);
        const auto group = GroupOf(shapes[i]);
        if (!box || !group || before.size() != shapes.size()) continue;
        const size_t lead = first[*group];
        const auto was = BoxOf(before[i]), leadWas = BoxOf(before[lead]), leadIs = BoxOf(shapes[lead]);
        if (was && leadWas && leadIs &&
            (std::abs((box->left - leadIs->left) - (was->left - leadWas->left)) > 0.01f ||
             std::abs((box->top - leadIs->top) - (was->top - leadWas->top)) > 0.01f ||
             std::abs((box->right - box->left) - (was->right - was->left)) > 0.01f ||
             std::abs((box->bottom - box->top) - (was->bottom - was->top)) > 0.01f))
            faults.push_back(name(i) + " is not laid with shape " + std::to_string(lead) + " as drawn");
    }
    StageThings things = ThingsOf(shapes, width, height, !groundless);
    // What stands on the ground, shape by shape (a thing's box would take the sky above a fence).
    std::vector<std::pair<size_t, Box>> onGround;
    for (size_t i = 0; i < shapes.size(); ++i)
        if (things.boxes[i] && things.on.count(things.Root(i)) && things.on[things.Root(i)] == "ground")
            onGround.emplace_back(i, *things.boxes[i]);
    for (const auto& [root, box] : things.box) {
        if (!things.on.count(root)) continue;
        const std::string& on = things.on[root];
        const std::string thing = name(things.named[root]);
        if (!ground && !(groundless && on != "ground")) {
            faults.push_back(thing + " stands on the " + on + " of a stage that names no ground line");
            continue;
        }
        // A smoothed edge's pixel of slack.
        if (on == "ground" && box.bottom < *ground - 1)
            faults.push_back(thing + " ends at " + number(box.bottom) + ", above the ground at " + number(*ground));
        else if (on == "ground" && box.bottom > height + 1 && !things.land.count(root))
            faults.push_back(thing + " reaches past the picture's bottom");
        else if ((on == "sky" || on == "wall") && ground && box.bottom > *ground + 1)
            faults.push_back(thing + " of the " + on + " reaches down to " + number(box.bottom) + ", below the ground at " +
                             number(*ground));
        else if (on == "sky") {
            for (const auto& [j, g] : onGround)
                if (box.left < g.right && g.left < box.right && box.bottom > g.top + 1 && box.top < g.bottom)
                    if (things.Root(j) != root) faults.push_back(thing + " of the sky lies on " + name(j) + ", which stands on the ground");
        } else if (on == "surface") {
            const auto surface = things.surface.count(root) ? SurfaceBox(shapes, things.surface[root]) : std::nullopt;
            const float middle = (box.left + box.right) / 2;
            if (!surface || box.bottom < surface->top - 1 || box.bottom > surface->bottom + 1 || middle < surface->left ||
                middle > surface->right)
                faults.push_back(thing + " does not stand on its surface");
        } else if (on != "ground" && on != "wall")
            faults.push_back(thing + " stands on \"" + on + "\": a stage has its ground, its surfaces, its sky and its walls");
    }
    return faults;
}

std::string StageClearOfKeys(std::string_view text, const std::vector<KeyPlace>& places, const std::string& where)
{
    return LayStageClearOfKeys(text, places, where).art;
}

LaidStage LayStageClearOfKeys(std::string_view text, const std::vector<KeyPlace>& places, const std::string& where,
                              const PiecesGround* pieces)
{
    if (!IsStagePicture(text)) return {std::string(text), {}};
    // A thing is moved only within where it belongs: the stage says where that is.
    if (const auto faults = PlaceFaults(text, where); !faults.empty()) {
        std::string all = faults.front();
        for (size_t i = 1; i < faults.size(); ++i) all += "\n" + faults[i];
        throw std::runtime_error(all);
    }
    Json art = Json::parse(text.begin(), text.end());
    const float w = art["width"].get<float>(), h = art["height"].get<float>();
    if (!art.contains("shapes") || !art["shapes"].is_array()) return {std::string(text), {}};
    std::vector<Box> keys, taken;
    for (const auto& p : PlacesOnPicture(places, w, h)) keys.push_back({p.left, p.top, p.right, p.bottom});
    if (pieces)
        for (const auto& p : pieces->OnPicture(w, h)) taken.push_back({p.left, p.top, p.right, p.bottom});
    Json& shapes = art["shapes"];
    StageThings things = ThingsOf(shapes, w, h, art.value("ground", Json()) != Json("none"));
    const std::optional<float> ground = GroundLineOf(art);
    // Where each thing lies now: a thing of the sky keeps off what stands on the ground, and one
    // on the ground from under the sky's, wherever the other was moved to.
    std::vector<std::optional<Box>> now = things.boxes;
    const auto overlaps = [&](const Box& sky, const Box& standing) {
        return sky.left < standing.right && standing.left < sky.right && sky.bottom > standing.top + 1 && sky.top < standing.bottom;
    };
    const auto meetsAny = [](const std::vector<Box>& places, const Box& b) {
        return std::any_of(places.begin(), places.end(), [&](const Box& k) { return k.Meets(b); });
    };
    LaidStage laid;
    for (const auto& [thing, thingBox] : things.box) {
        const Box box = thingBox; // a binding of its own for the lambdas below
        if (!meetsAny(keys, box)) continue;
        // A thing on the ground, or on a surface, moves along it; one of the sky, or on a
        // wall, stays above the ground; the sky's keep off what stands on it.
        const std::string on = things.on[thing];
        const std::optional<Box> surface = on == "surface" ? SurfaceBox(shapes, things.surface[thing]) : std::nullopt;
        const auto standsRight = [&](float dy, const Box& moved) {
            if (on == "ground") return dy == 0;
            if (on == "surface") {
                const float middle = (moved.left + moved.right) / 2;
                return dy == 0 && surface && middle >= surface->left && middle <= surface->right;
            }
            if (ground && moved.bottom > *ground) return false;
            return true;
        };
        const auto keepsOff = [&, thing = thing](const Box& moved) {
            if (on != "sky" && on != "ground") return true;
            for (size_t j = 0; j < now.size(); ++j) {
                if (!now[j] || things.Root(j) == thing) continue;
                const std::string& theirs = things.on[things.Root(j)];
                if (on == "sky" ? theirs == "ground" && overlaps(moved, *now[j]) : theirs == "sky" && overlaps(*now[j], moved))
                    return false;
            }
            return true;
        };
        // The nearest way out: below a place, or beside it towards the middle, exactly; else
        // anywhere in its place in the picture, in steps of two pixels. Kept inside the picture
        // as far as the thing was.
        std::vector<std::pair<float, float>> ways;
        // A pixel beyond the place: a shape's smoothed edge reaches that far.
        for (const Box& k : keys) {
            ways.emplace_back(0.0f, k.bottom + 1 - box.top);
            ways.emplace_back(k.right + 1 - box.left, 0.0f);
            ways.emplace_back(k.left - 1 - box.right, 0.0f);
        }
        const Box inside{std::min(box.left, 0.0f), std::min(box.top, 0.0f), std::max(box.right, w), std::max(box.bottom, h)};
        const auto across = [&](float dy) {
            for (float dx = std::ceil(inside.left - box.left); box.right + dx <= inside.right; dx += 2) ways.emplace_back(dx, dy);
        };
        if (on == "ground" || on == "surface") across(0);
        else
            for (float dy = std::ceil(inside.top - box.top); box.bottom + dy <= inside.bottom; dy += 2) across(dy);
        std::stable_sort(ways.begin(), ways.end(), [](const auto& a, const auto& b) {
            return std::abs(a.first) + std::abs(a.second) < std::abs(b.first) + std::abs(b.second);
        });
        std::optional<std::pair<float, float>> way;
        for (const auto& [dx, dy] : ways) {
            const Box moved{box.left + dx, box.top + dy, box.right + dx, box.bottom + dy};
            const Box edge{moved.left - 1, moved.top - 1, moved.right + 1, moved.bottom + 1};
            if (moved.left >= inside.left && moved.right <= inside.right && moved.top >= inside.top && moved.bottom <= inside.bottom &&
                standsRight(dy, moved) && !meetsAny(keys, edge) && keepsOff(moved) && !meetsAny(taken, edge)) {
                // Whole pixels, rounded away from the place.
                way = {dx < 0 ? std::floor(dx) : std::ceil(dx), dy < 0 ? std::floor(dy) : std::ceil(dy)};
                if (!standsRight(way->second, {box.left + way->first, box.top + way->second, box.right + way->first,
                                               box.bottom + way->second}))
                    way = {dx, dy};
                break;
            }
        }
        const std::string within = on == "ground" ? "along the ground" : on == "surface" ? "along its surface"
                                   : on == "sky"  ? "in the sky"
                                                  : "on its wall";
        if (!way)
            throw std::runtime_error(where + ": " + ShapeName(shapes, things.named[thing]) + " at (" + std::to_string(int(box.left)) + "," +
                                     std::to_string(int(box.top)) + ") lies under the in-game keys and has no room " + within +
                                     " beside them" + (pieces ? " clear of where the game's pieces stand" : "") +
                                     ": lay it out by hand");
        for (size_t i = 0; i < shapes.size(); ++i)
            if (things.boxes[i] && things.Root(i) == thing) Move(shapes[i], way->first, way->second);
        for (size_t i = 0; i < now.size(); ++i)
            if (now[i] && things.Root(i) == thing)
                now[i] = Box{now[i]->left + way->first, now[i]->top + way->second, now[i]->right + way->first, now[i]->bottom + way->second};
        laid.moved.push_back({"thing", box.left + way->first, box.top + way->second, box.right + way->first, box.bottom + way->second});
    }
    laid.art = art.dump();
    return laid;
}

bool StageThing::Meets(float boxLeft, float boxTop, float boxRight, float boxBottom) const
{
    if (!(boxLeft < right && left < boxRight && boxTop < bottom && top < boxBottom)) return false;
    if (radius > 0) {
        const float nx = std::clamp(cx, boxLeft, boxRight) - cx, ny = std::clamp(cy, boxTop, boxBottom) - cy;
        return nx * nx + ny * ny < radius * radius;
    }
    if (outline.size() < 3) return true;
    // The outline clipped to the box: what is left of it is painted there.
    std::vector<std::pair<float, float>> clipped = outline;
    const auto clip = [&](auto inside, auto cross) {
        std::vector<std::pair<float, float>> out;
        for (size_t i = 0; i < clipped.size(); ++i) {
            const auto& a = clipped[i];
            const auto& b = clipped[(i + 1) % clipped.size()];
            if (inside(a)) out.push_back(a);
            if (inside(a) != inside(b)) out.push_back(cross(a, b));
        }
        clipped = std::move(out);
    };
    using P = std::pair<float, float>;
    const auto atX = [](const P& a, const P& b, float x) {
        return P{x, a.second + (b.second - a.second) * (x - a.first) / (b.first - a.first)};
    };
    const auto atY = [](const P& a, const P& b, float y) {
        return P{a.first + (b.first - a.first) * (y - a.second) / (b.second - a.second), y};
    };
    clip([&](const P& p) { return p.first >= boxLeft; }, [&](const P& a, const P& b) { return atX(a, b, boxLeft); });
    clip([&](const P& p) { return p.first <= boxRight; }, [&](const P& a, const P& b) { return atX(a, b, boxRight); });
    clip([&](const P& p) { return p.second >= boxTop; }, [&](const P& a, const P& b) { return atY(a, b, boxTop); });
    clip([&](const P& p) { return p.second <= boxBottom; }, [&](const P& a, const P& b) { return atY(a, b, boxBottom); });
    float area = 0;
    for (size_t i = 0; i < clipped.size(); ++i) {
        const auto& a = clipped[i];
        const auto& b = clipped[(i + 1) % clipped.size()];
        area += a.first * b.second - b.first * a.second;
    }
    return std::abs(area) / 2 > 0.5f;
}

bool StageThing::Paints(float x, float y) const
{
    if (x < left || x >= right || y < top || y >= bottom) return false;
    if (radius > 0) return (x - cx) * (x - cx) + (y - cy) * (y - cy) < radius * radius;
    if (outline.size() < 3) return true;
    bool inside = false;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const auto& a = outline[i];
        const auto& b = outline[j];
        if ((a.second > y) != (b.second > y) && x < (b.first - a.first) * (y - a.second) / (b.second - a.second) + a.first)
            inside = !inside;
    }
    return inside;
}

std::vector<StageThing> StageThingsOf(std::string_view text, const std::string& where)
{
    const Json art = Json::parse(text.begin(), text.end(), nullptr, false);
    if (!art.is_object() || !art.value("width", Json()).is_number() || !art.value("height", Json()).is_number())
        throw std::runtime_error(where + " is no picture description");
    const float w = art["width"].get<float>(), h = art["height"].get<float>();
    const Json& shapes = art.value("shapes", Json::array());
    std::vector<StageThing> things;
    if (!shapes.is_array()) return things;
    StageThings placed = ThingsOf(shapes, w, h, art.value("ground", Json()) != Json("none"));
    for (size_t i = 0; i < shapes.size(); ++i) {
        const Json& shape = shapes[i];
        if (!shape.is_object()) continue;
        auto box = BoxOf(shape);
        if (!box) continue;
        const bool ground = shape.value("holdsPieces", Json(false)) == Json(true);
        // The fill: a band across (a sky, the ground), the first shape over the whole picture,
        // and the land's own shapes that run on past its bottom edge (a hill, a field).
        if (!ground && box->left <= 0 && box->right >= w) continue;
        if (!ground && box->bottom > h && box->top > 0) continue;
        StageThing thing;
        thing.shape = i;
        thing.ground = ground;
        thing.partOf = placed.boxes[i] ? placed.Root(i) : i;
        if (placed.boxes[i] && placed.on.count(placed.Root(i))) thing.on = placed.on[placed.Root(i)];
        if (shape.contains("emoji")) {
            thing.what = "emoji " + shape["emoji"].get<std::string>();
        } else if (shape.contains("circle")) {
            thing.what = "circle";
            thing.cx = Number(shape["circle"][0]), thing.cy = Number(shape["circle"][1]), thing.radius = Number(shape["circle"][2]);
        } else if (shape.contains("rect")) {
            thing.what = "rect";
        } else if (shape.contains("polygon")) {
            thing.what = "polygon";
            for (const auto& p : shape["polygon"]) thing.outline.emplace_back(Number(p[0]), Number(p[1]));
        } else if (shape.contains("text")) {
            thing.what = "text \"" + shape["text"].get<std::string>() + "\"";
            // The letters' box, not the packer's room for any letter: about three fifths of the
            // size a letter, from a cap's height over the baseline to a descender under it.
            const float size = Number(shape.value("size", Json(32)), 32);
            float width = float(shape["text"].get<std::string>().size()) * size * 0.6f;
            if (const float fit = Number(shape.value("fit", Json(0))); fit > 0) width = std::min(width, fit);
            const bool centred = shape.contains("centre");
            const Json& at = shape[centred ? "centre" : "at"];
            const float x = Number(at[0]), y = Number(at[1]);
            box = centred ? Box{x - width / 2, y - size * 0.4f, x + width / 2, y + size * 0.4f}
                          : Box{x - width / 2, y - size * 0.75f, x + width / 2, y + size * 0.25f};
        }
        thing.left = box->left, thing.top = box->top, thing.right = box->right, thing.bottom = box->bottom;
        things.push_back(std::move(thing));
    }
    return things;
}

std::vector<std::string> SceneGroundsOf(std::string_view text)
{
    const Json art = Json::parse(text.begin(), text.end(), nullptr, false);
    std::vector<std::string> names;
    if (!art.is_object() || !art.contains("piecesStandOn") || !art["piecesStandOn"].is_array()) return names;
    for (const auto& name : art["piecesStandOn"])
        if (name.is_string()) names.push_back(name.get<std::string>());
    return names;
}

} // namespace velmora::tools
