#include "tools/content-pack/StageArt.h"

#include "tools/content-pack/GroundColour.h"
#include "tools/content-pack/PictureFoot.h"
#include "tools/content-pack/ShapeKind.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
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

// The box a sound shape of that kind paints in, from the top left.
Box BoxOf(const Json& shape, ShapeKind kind)
{
    switch (kind) {
    case ShapeKind::Emoji: {
        // Its pixels' box, not its square's: the font's pictures have see-through margins. A tint
        // or a silhouette paints over its pixels where they are.
        const float size = Number(shape.value("size", Json(64)), 64);
        const float left = Number(shape["at"][0]) - size / 2, top = Number(shape["at"][1]) - size / 2;
        const PaintedShare share = EmojiPaintedShare(shape["emoji"].get<std::string>());
        return Box{left + share.left * size, top + share.top * size, left + share.right * size, top + share.bottom * size};
    }
    case ShapeKind::Circle: {
        const float cx = Number(shape["circle"][0]), cy = Number(shape["circle"][1]), r = Number(shape["circle"][2]);
        return Box{cx - r, cy - r, cx + r, cy + r};
    }
    case ShapeKind::Rect: {
        const auto& r = shape["rect"];
        return Box{Number(r[0]), Number(r[1]), Number(r[0]) + Number(r[2]), Number(r[1]) + Number(r[3])};
    }
    case ShapeKind::Polygon: {
        Box b{1e9f, 1e9f, -1e9f, -1e9f};
        for (const auto& p : shape["polygon"])
            b = {std::min(b.left, Number(p[0])), std::min(b.top, Number(p[1])), std::max(b.right, Number(p[0])),
                 std::max(b.bottom, Number(p[1]))};
        return b;
    }
    case ShapeKind::Text: {
        const bool centred = shape.contains("centre");
        const Json& at = shape[centred ? "centre" : "at"];
        // Its letters' box: about three fifths of the size a letter, from a cap's height over the
        // baseline to a descender under it; a fitted text no wider than its fit.
        const float size = Number(shape.value("size", Json(32)), 32);
        float width = float(shape["text"].get<std::string>().size()) * size * 0.6f;
        if (const float fit = Number(shape.value("fit", Json(0))); fit > 0) width = std::min(width, fit);
        const float x = Number(at[0]), y = Number(at[1]);
        return centred ? Box{x - width / 2, y - size * 0.4f, x + width / 2, y + size * 0.4f}
                       : Box{x - width / 2, y - size * 0.75f, x + width / 2, y + size * 0.25f};
    }
    }
    return {};
}

// The thing a shape is a part of, when it names one.
std::optional<std::string> GroupOf(const Json& shape)
{
    if (!shape.contains("group") || !shape["group"].is_string()) return std::nullopt;
    return shape["group"].get<std::string>();
}

// Where a shape's thing belongs, as the shape says: "ground", "surface", "sky" or "wall"; empty
// when it says nothing.
std::string StandsOn(const Json& shape)
{
    const Json& on = shape.value("on", Json());
    return on.is_string() ? on.get<std::string>() : std::string();
}

// The fill: a band from edge to edge of the width (a sky, the ground, the first rect over the
// whole picture). A board from the top to the bottom is a thing.
bool IsFill(const Box& box, float width) { return box.left <= 0 && box.right >= width; }

// The land's own shapes that run on past the bottom edge (a hill, a field): ground by nature.
bool IsLand(const Box& box, float height) { return box.bottom > height && box.top > 0; }

Box BoxOfPart(const StageThing& p) { return {p.left, p.top, p.right, p.bottom}; }
Box BoxOfThing(const StageGroupThing& t) { return {t.left, t.top, t.right, t.bottom}; }

// Whether two shapes touch where they paint, not only by their boxes (a circle by its round, a
// polygon by its outline), within a smoothed edge's pixel.
bool PaintsTouch(const StageThing& a, const StageThing& b)
{
    constexpr float e = 1;
    return BoxOfPart(a).Touches(BoxOfPart(b)) && a.Meets(b.left - e, b.top - e, b.right + e, b.bottom + e) &&
           b.Meets(a.left - e, a.top - e, a.right + e, a.bottom + e);
}

std::string ShapeName(const Json& shape, ShapeKind kind, size_t i)
{
    std::string n = "shape " + std::to_string(i);
    if (const auto group = GroupOf(shape)) return n + " (" + *group + ")";
    if (kind == ShapeKind::Emoji) return n + " (emoji " + shape["emoji"].get<std::string>() + ")";
    if (kind == ShapeKind::Text) return n + " (text \"" + shape["text"].get<std::string>() + "\")";
    return n + " (" + KeyOf(kind) + ")";
}

// The shape as a part of the stage. Throws std::runtime_error naming the picture and the shape
// for one the painter would not paint (ShapeKindOf).
StageThing PartOf(const Json& shape, size_t i, float w, float h, const std::string& where)
{
    const ShapeKind kind = ShapeKindOf(shape, i, where);
    const Box box = BoxOf(shape, kind);
    StageThing part;
    part.shape = i;
    part.name = ShapeName(shape, kind, i);
    part.group = GroupOf(shape).value_or("");
    part.saysOn = StandsOn(shape);
    part.ground = shape.value("holdsPieces", Json(false)) == Json(true);
    switch (kind) {
    case ShapeKind::Emoji:
        part.what = "emoji " + shape["emoji"].get<std::string>();
        // A tint or a silhouette paints over what its picture shows.
        part.silhouette = shape.contains("silhouette");
        part.tinted = shape.contains("tint");
        part.standing = !part.tinted && !part.silhouette && EmojiStands(shape["emoji"].get<std::string>());
        break;
    case ShapeKind::Circle:
        part.what = "circle";
        part.cx = Number(shape["circle"][0]), part.cy = Number(shape["circle"][1]), part.radius = Number(shape["circle"][2]);
        break;
    case ShapeKind::Rect:
        part.what = "rect";
        part.corner = std::max(0.0f, Number(shape.value("radius", Json(0))));
        break;
    case ShapeKind::Polygon:
        part.what = "polygon";
        for (const auto& p : shape["polygon"]) part.outline.emplace_back(Number(p[0]), Number(p[1]));
        break;
    case ShapeKind::Text: part.what = "text \"" + shape["text"].get<std::string>() + "\""; break;
    }
    if (const Json& colour = shape.value("color", Json()); colour.is_string() && kind != ShapeKind::Emoji && kind != ShapeKind::Text) {
        engine::Color c;
        if (engine::Color::TryParseHtml(colour.get<std::string>().c_str(), c)) part.colour = c;
    }
    part.fill = IsFill(box, w);
    part.land = IsLand(box, h);
    part.left = box.left, part.top = box.top, part.right = box.right, part.bottom = box.bottom;
    return part;
}

// A picture description's own words (its size, its ground, its place), the shapes aside.
void ReadWords(const Json& art, Stage& stage)
{
    const Json& ground = art.value("ground", Json());
    if (ground.is_number()) stage.ground = ground.get<float>(), stage.groundSaid = true;
    if (ground == Json("none")) stage.groundless = true, stage.groundSaid = true;
    if (art.value("on", Json()).is_string()) stage.on = art["on"].get<std::string>();
    stage.holdsPieces = art.value("holdsPieces", Json(false)) == Json(true);
    if (art.contains("piecesStandOn") && art["piecesStandOn"].is_array())
        for (const auto& name : art["piecesStandOn"])
            if (name.is_string()) stage.sceneGrounds.push_back(name.get<std::string>());
}

bool IsStagePictureJson(const Json& art)
{
    if (!art.is_object() || !art.value("width", Json()).is_number() || !art.value("height", Json()).is_number()) return false;
    const float w = art["width"].get<float>(), h = art["height"].get<float>();
    if (!(h > 0 && w >= h * 5 / 4 - 0.01f && w <= h * 21 / 9 + 0.01f)) return false;
    if (art.contains("gradient")) return true;
    // Or, in the screen's own 16:9, its first shape covers it whole (a card or a slot of
    // another shape is painted so too).
    if (std::abs(w * 9 - h * 16) > h * 16 * 0.02f) return false;
    const Json& shapes = art.value("shapes", Json::array());
    const auto first = shapes.is_array() && !shapes.empty() && ShapeFault(shapes[0], 0).empty() && shapes[0].contains("rect")
                           ? std::optional(BoxOf(shapes[0], ShapeKind::Rect))
                           : std::nullopt;
    // Square to its corners: a rounded one is a card or a box's face.
    return first && first->left <= 0 && first->top <= 0 && first->right >= w && first->bottom >= h &&
           Number(shapes[0].value("radius", Json(0))) <= 0;
}

// The colour a picture's gradient paints at `y` (its pixels from the top); none without one.
std::optional<engine::Color> GradientAt(const Json& art, float y, float height)
{
    const Json& gradient = art.value("gradient", Json());
    if (!gradient.is_object() || !gradient.value("top", Json()).is_string() || !gradient.value("bottom", Json()).is_string())
        return std::nullopt;
    engine::Color top, bottom;
    if (!engine::Color::TryParseHtml(gradient["top"].get<std::string>().c_str(), top) ||
        !engine::Color::TryParseHtml(gradient["bottom"].get<std::string>().c_str(), bottom))
        return std::nullopt;
    return engine::Color::Lerp(top, bottom, y / height);
}

// Where a picture's fill turns from a sky above to a ground that runs on to its foot across its
// width, by their colours (GroundColour.h): the first row of the ground. None when its fill shows
// no such bands: a card's face of one colour, a strip of grass with nothing painted over it.
std::optional<float> GroundByColour(const Stage& stage, const Json& art)
{
    std::vector<const StageThing*> fills;
    for (const auto& p : stage.parts)
        if (p.fill && p.colour && p.colour->a >= 0.5f) fills.push_back(&p); // a faint band tints what shows
    const float w = stage.width, h = stage.height;
    const int rows = int(std::ceil(h));
    if (w <= 0 || rows < 2) return std::nullopt;
    constexpr int kColumns = 24;
    // 'g' for a row that shows ground in every column it paints, 's' for sky, '-' for neither.
    const auto row = [&](int y) {
        const float py = float(y) + 0.5f;
        const auto gradient = GradientAt(art, py, h);
        bool any = false, ground = true, sky = true;
        for (int k = 0; k < kColumns; ++k) {
            const float x = w * (float(k) + 0.5f) / kColumns;
            std::optional<engine::Color> shown = gradient;
            for (const StageThing* p : fills)
                if (p->Paints(x, py)) shown = *p->colour;
            if (!shown) continue; // a rounded corner's clear pixel
            any = true;
            ground = ground && IsGroundColour(*shown), sky = sky && IsSkyColour(*shown);
        }
        return !any ? '-' : ground ? 'g' : sky ? 's' : '-';
    };
    int line = rows;
    while (line > 0 && row(line - 1) == 'g') --line;
    if (line == rows || line == 0 || row(line - 1) != 's') return std::nullopt;
    return float(line);
}

// Whether a picture's fill paints above its ground line (a sky, a wall): a scene of its own, not
// a strip of land.
bool FillsAbove(const Stage& stage, const Json& art, float line)
{
    if (GradientAt(art, 0, stage.height)) return line > 1;
    return std::any_of(stage.parts.begin(), stage.parts.end(), [&](const StageThing& p) {
        return p.fill && p.colour && p.colour->a > 0 && p.top < line - 1 && p.bottom > 0;
    });
}

Stage StageOfJson(const Json& art, const std::string& where)
{
    if (!art.is_object() || !art.value("width", Json()).is_number() || !art.value("height", Json()).is_number())
        throw std::runtime_error(where + " is no picture description");
    Stage stage;
    stage.where = where;
    stage.width = art["width"].get<float>(), stage.height = art["height"].get<float>();
    ReadWords(art, stage);
    stage.stagePicture = IsStagePictureJson(art);
    const Json& shapes = art.value("shapes", Json::array());
    if (!shapes.is_array()) return stage;
    for (size_t i = 0; i < shapes.size(); ++i) stage.parts.push_back(PartOf(shapes[i], i, stage.width, stage.height, where));
    // A gradient paints the whole picture under its shapes.
    std::optional<Box> painted;
    if (art.contains("gradient")) painted = Box{0, 0, stage.width, stage.height};
    for (const auto& p : stage.parts) painted = painted ? painted->With(BoxOfPart(p)) : BoxOfPart(p);
    // Nothing is painted past the picture's edges (an emoji cut at its top).
    if (painted)
        stage.painted = PlaceOnPicture{"painted", std::max(0.0f, painted->left), std::max(0.0f, painted->top),
                                       std::min(stage.width, painted->right), std::min(stage.height, painted->bottom)};
    // The land says its place by lying on past the bottom edge: the ground's, or on a stage with
    // none, the wall's (a board's lower part).
    const size_t n = stage.parts.size();
    std::vector<std::string> said(n);
    for (size_t i = 0; i < n; ++i) {
        const StageThing& p = stage.parts[i];
        said[i] = p.saysOn.empty() && p.land ? (stage.groundless ? "wall" : "ground") : p.saysOn;
    }
    // Shapes that touch where they paint are one thing (unless they say they belong in different
    // places, a sun before a tree's crown), and so are shapes that name one group wherever they lie
    // (an awning and the posts under it). Boxes that meet where nothing is painted join nothing.
    std::vector<size_t> owner(n);
    for (size_t i = 0; i < n; ++i) owner[i] = i;
    const auto root = [&](size_t i) {
        while (owner[i] != i) i = owner[i] = owner[owner[i]];
        return i;
    };
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j) {
            const StageThing &a = stage.parts[i], &b = stage.parts[j];
            if (a.fill || b.fill) continue;
            const bool group = !a.group.empty() && a.group == b.group;
            const std::string &x = said[i], &y = said[j];
            if (group || (PaintsTouch(a, b) && (x.empty() || y.empty() || x == y))) {
                const size_t ri = root(i), rj = root(j);
                owner[std::max(ri, rj)] = std::min(ri, rj); // a thing goes by its first part
            }
        }
    std::map<size_t, size_t> thingOf; // by root
    for (size_t i = 0; i < n; ++i) {
        StageThing& part = stage.parts[i];
        if (part.fill) {
            part.partOf = part.shape;
            continue;
        }
        auto [at, fresh] = thingOf.try_emplace(root(i), stage.things.size());
        if (fresh) {
            StageGroupThing thing;
            thing.named = i;
            thing.left = part.left, thing.top = part.top, thing.right = part.right, thing.bottom = part.bottom;
            stage.things.push_back(thing);
        }
        StageGroupThing& thing = stage.things[at->second];
        if (!fresh) {
            const Box round = BoxOfThing(thing).With(BoxOfPart(part));
            thing.left = round.left, thing.top = round.top, thing.right = round.right, thing.bottom = round.bottom;
        }
        thing.parts.push_back(i);
        thing.land = thing.land || part.land;
        if (!said[i].empty() && thing.on.empty()) {
            thing.on = said[i], thing.named = i;
            const Json& surface = shapes[part.shape].value("standsOn", Json());
            if (surface.is_string()) thing.standsOn = surface.get<std::string>();
        }
        part.thing = at->second;
    }
    for (auto& thing : stage.things) {
        // What its name says it is: its group's name before its pictures'.
        for (const bool byGroup : {true, false})
            for (size_t i : thing.parts) {
                if (!thing.kind.empty()) break;
                const StageThing& p = stage.parts[i];
                thing.kind = PlaceByName(byGroup ? p.group : p.what.starts_with("emoji ") ? p.what.substr(6) : "");
            }
        for (size_t i : thing.parts) {
            stage.parts[i].on = thing.on;
            stage.parts[i].partOf = stage.parts[thing.parts.front()].shape;
        }
    }
    for (auto& thing : stage.things)
        for (size_t i : thing.parts)
            // Its foot is the thing's foot.
            if (stage.parts[i].standing && stage.parts[i].bottom >= thing.bottom - 2) thing.standing = true;
    if (stage.painted)
        for (const auto& part : stage.parts)
            if (part.standing && part.bottom >= stage.painted->bottom - 2) stage.standing = true;
    for (const auto& thing : stage.things) {
        if (thing.standsOn.empty()) continue;
        for (auto& other : stage.things)
            if (std::any_of(other.parts.begin(), other.parts.end(), [&](size_t i) { return stage.parts[i].group == thing.standsOn; }))
                other.surface = true;
    }
    // A stage says its ground (PlaceFaults); another picture may show it by its colours.
    if (!stage.stagePicture && !stage.groundSaid)
        if (const auto line = GroundByColour(stage, art)) stage.ground = line, stage.groundByColour = true;
    if (!stage.stagePicture && stage.ground) stage.framed = FillsAbove(stage, art, *stage.ground);
    return stage;
}

// Whether a thing of the sky at `sky` lies on one standing on the ground at `standing`: over it,
// its foot below the other's top.
bool SkyOver(const Box& sky, const Box& standing)
{
    return sky.left < standing.right && standing.left < sky.right && sky.bottom > standing.top + 1 && sky.top < standing.bottom;
}

std::string NumberText(float v)
{
    std::ostringstream out;
    out << v;
    return out.str();
}

// What is wrong with where a thing stands when its box is `box`, as its place says: one on the
// ground ends on the line (or runs on past the bottom as the land does), one of the sky or a wall
// ends above it, one on a surface has its foot on the surface and its middle between its ends.
// Empty when it stands right; the sky over what stands on the ground is told apart (SkyOver).
std::string OutOfItsPlace(const Stage& stage, const StageGroupThing& thing, const Box& box)
{
    const std::string& on = thing.on;
    const std::optional<float>& ground = stage.ground;
    if (!ground && !(stage.groundless && on != "ground")) return "stands on the " + on + " of a stage that names no ground line";
    // A smoothed edge's pixel of slack.
    if (on == "ground" && box.bottom < *ground - 1) return "ends at " + NumberText(box.bottom) + ", above the ground at " + NumberText(*ground);
    if (on == "ground" && box.bottom > stage.height + 1 && !thing.land) return "reaches past the picture's bottom";
    if ((on == "sky" || on == "wall") && ground && box.bottom > *ground + 1)
        return "of the " + on + " reaches down to " + NumberText(box.bottom) + ", below the ground at " + NumberText(*ground);
    if (on == "surface") {
        const auto surface = thing.standsOn.empty() ? std::nullopt : stage.SurfaceBox(thing.standsOn);
        const float middle = (box.left + box.right) / 2;
        if (!surface || box.bottom < surface->top - 1 || box.bottom > surface->bottom + 1 || middle < surface->left ||
            middle > surface->right)
            return "does not stand on its surface";
    }
    if (on != "ground" && on != "wall" && on != "sky" && on != "surface")
        return "stands on \"" + on + "\": a stage has its ground, its surfaces, its sky and its walls";
    return {};
}

// A point under a stage's ground line, from the line to its foot and across its width, that no
// shape paints as ground (a band from its line down, the land, a thing on the ground or a
// surface): the gradient is its sky. None for a stage that paints its ground, or has none, or is
// no stage picture (a raster's pixels are not read here).
std::optional<std::pair<float, float>> UnpaintedGround(const Stage& stage)
{
    if (!stage.stagePicture || !stage.ground || stage.raster) return std::nullopt;
    const float line = *stage.ground, w = stage.width, h = stage.height;
    if (line >= h - 1) return std::nullopt;
    const auto ground = [&](const StageThing& p) {
        // A band that runs below the line (the ground, a counter's lip over it); the backdrop from
        // the picture's top is its sky or wall.
        if (p.fill) return (p.top > 0 || p.top >= line - 2) && p.bottom > line + 1;
        const StageGroupThing* thing = stage.ThingOf(p);
        return p.land || (thing && (thing->on == "ground" || thing->on == "surface"));
    };
    constexpr int kColumns = 24;
    for (const float y : {line + 1.5f, (line + h) / 2, h - 0.5f})
        for (int k = -1; k <= kColumns; ++k) {
            const float x = k < 0 ? 0.5f : k == kColumns ? w - 0.5f : w * (float(k) + 0.5f) / kColumns;
            // The last shape painted there is what shows.
            const auto shown = std::find_if(stage.parts.rbegin(), stage.parts.rend(), [&](const StageThing& p) { return p.Paints(x, y); });
            if (shown == stage.parts.rend() || !ground(*shown)) return std::pair{x, y};
        }
    return std::nullopt;
}

// Moves a sound shape of that kind.
void Move(Json& shape, ShapeKind kind, float dx, float dy)
{
    auto shift = [&](Json& p) { p = Json::array({Number(p[0]) + dx, Number(p[1]) + dy}); };
    switch (kind) {
    case ShapeKind::Emoji: shift(shape["at"]); break;
    case ShapeKind::Circle: shape["circle"] = {Number(shape["circle"][0]) + dx, Number(shape["circle"][1]) + dy, shape["circle"][2]}; break;
    case ShapeKind::Rect: shape["rect"] = {Number(shape["rect"][0]) + dx, Number(shape["rect"][1]) + dy, shape["rect"][2], shape["rect"][3]}; break;
    case ShapeKind::Polygon:
        for (auto& p : shape["polygon"]) shift(p);
        break;
    case ShapeKind::Text: shift(shape[shape.contains("centre") ? "centre" : "at"]); break;
    }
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
    return IsStagePictureJson(Json::parse(text.begin(), text.end(), nullptr, false));
}

Stage StageOf(std::string_view text, const std::string& where)
{
    return StageOfJson(Json::parse(text.begin(), text.end(), nullptr, false), where);
}

std::string OwnPlaceOf(std::string_view text)
{
    const Json said = Json::parse(text.begin(), text.end(), nullptr, false);
    if (!said.is_object()) return {};
    Stage stage;
    ReadWords(said, stage);
    return stage.on;
}

Stage RasterStageOf(float width, float height, std::string_view words, const std::string& where)
{
    Stage stage;
    stage.where = where;
    stage.width = width, stage.height = height;
    stage.raster = true;
    if (words.empty()) return stage;
    const Json said = Json::parse(words.begin(), words.end(), nullptr, false);
    if (!said.is_object()) throw std::runtime_error(where + " is no description of its picture's ground and place");
    ReadWords(said, stage);
    // A backdrop says its ground; a picture a scene lays says its own place.
    stage.stagePicture = stage.groundSaid && stage.on.empty();
    stage.painted = PlaceOnPicture{"painted", 0, 0, width, height};
    return stage;
}

std::filesystem::path RasterWordsFile(const std::filesystem::path& raster)
{
    return std::filesystem::path(raster).replace_extension(".place.json");
}

std::optional<std::pair<float, float>> RasterSize(std::string_view ppm)
{
    std::istringstream in{std::string(ppm.substr(0, 256))};
    std::string magic;
    float w = 0, h = 0;
    in >> magic;
    // Comments may stand between the magic and the size.
    while (in >> std::ws && in.peek() == '#') in.ignore(256, '\n');
    if (magic != "P3" && magic != "P6") return std::nullopt;
    if (!(in >> w >> h) || w <= 0 || h <= 0) return std::nullopt;
    return std::pair{w, h};
}

std::string PlaceByName(std::string_view name)
{
    static const std::set<std::string, std::less<>> sky = {"sun", "moon", "cloud", "rainbow", "balloon", "star", "bird", "airplane"};
    static const std::set<std::string, std::less<>> ground = {"tree", "fir", "house", "fence", "flower", "cow", "pig", "horse", "sheep"};
    // Word by word ("cloud_small", "big-tree", "Clouds"): a sunflower is no sun.
    std::string word;
    std::string found;
    const auto take = [&] {
        if (word.size() > 1 && word.back() == 's' && (sky.count(word.substr(0, word.size() - 1)) || ground.count(word.substr(0, word.size() - 1))))
            word.pop_back();
        if (found.empty() && sky.count(word)) found = "sky";
        if (found.empty() && ground.count(word)) found = "ground";
        word.clear();
    };
    for (const char c : name) {
        if (std::isalpha(static_cast<unsigned char>(c))) word += char(std::tolower(static_cast<unsigned char>(c)));
        else take();
    }
    take();
    return found;
}

std::string PictureNature(const Stage& picture, std::string_view file)
{
    if (picture.ground) return {};
    const auto emoji = [](const StageThing& part) { return part.what.starts_with("emoji "); };
    if (picture.parts.size() == 1 && emoji(picture.parts[0])) {
        const StageThing& only = picture.parts[0];
        return only.silhouette || only.tinted ? std::string() : PlaceByName(only.what.substr(6));
    }
    if (std::any_of(picture.parts.begin(), picture.parts.end(), [&](const StageThing& part) { return emoji(part) || part.what.starts_with("text "); }))
        return {};
    // "Textures/sun.art.json": "sun".
    std::string stem = std::filesystem::path(file).filename().string();
    return PlaceByName(stem.substr(0, stem.find('.')));
}

bool NatureForbids(const std::string& nature, const std::string& on)
{
    return nature == "sky" ? on == "ground" || on == "surface" : nature == "ground" && on == "sky";
}

std::optional<std::string> NameFault(std::string_view name, const std::string& on, const std::string& where)
{
    const std::string nature = PlaceByName(name);
    if (!NatureForbids(nature, on)) return std::nullopt;
    if (nature == "sky")
        return where + ": " + std::string(name) + " says it stands on the " + on + ", but a " + std::string(name) +
               " belongs in the sky: lay it there and say \"on\": \"sky\"";
    return where + ": " + std::string(name) + " says it is in the sky, but a " + std::string(name) +
           " stands on the ground: lay it there and say \"on\": \"ground\"";
}

std::optional<std::string> StandingFault(bool standing, std::string_view name, const std::string& on, const std::string& where)
{
    if (!standing) return std::nullopt;
    if (on == "sky" || on == "wall")
        return where + ": " + std::string(name) + " is drawn standing on its shadow, but says it is " + (on == "sky" ? "in the sky" : "on the wall") +
               ": stand it on the ground or a surface and say so";
    if (PlaceByName(name) == "sky")
        return where + ": a " + std::string(name) + " belongs in the sky, but its picture stands on a shadow: draw it without one";
    return std::nullopt;
}

std::optional<std::filesystem::path> SkeletonPicture(const std::filesystem::path& skeleton)
{
    namespace fs = std::filesystem;
    const std::string name = skeleton.filename().string();
    const fs::path atlas = skeleton.parent_path() / (name.substr(0, name.find('.')) + ".atlas.json");
    std::ifstream in(atlas, std::ios::binary);
    if (!in) return std::nullopt;
    const Json said = Json::parse(in, nullptr, false);
    if (!said.is_object() || !said.value("texture", Json()).is_string()) return std::nullopt;
    // "/game/Textures/owl.png": the game's own Textures/owl.art.json (or .ppm).
    const fs::path texture = fs::path(said["texture"].get<std::string>()).relative_path();
    if (texture.empty()) return std::nullopt;
    fs::path inGame;
    for (auto step = std::next(texture.begin()); step != texture.end(); ++step) inGame /= *step;
    // The game's folder: the skeleton's nearest folder of the game's name.
    fs::path game = skeleton.parent_path();
    while (!game.empty() && game.filename() != *texture.begin() && game != game.parent_path()) game = game.parent_path();
    if (game.filename() != *texture.begin()) return std::nullopt;
    const std::string stem = inGame.stem().string();
    for (const char* source : {".art.json", ".ppm"}) {
        const fs::path file = game / inGame.parent_path() / (stem + source);
        std::error_code ec;
        if (fs::exists(file, ec)) return file;
    }
    return std::nullopt;
}

std::optional<PlaceOnPicture> Stage::SurfaceBox(const std::string& group) const
{
    std::optional<Box> box;
    for (const auto& part : parts)
        if (part.group == group) box = box ? box->With(BoxOfPart(part)) : BoxOfPart(part);
    if (!box) return std::nullopt;
    return PlaceOnPicture{group, box->left, box->top, box->right, box->bottom};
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

std::vector<std::string> PlaceFaults(const Stage& stage)
{
    std::vector<std::string> faults;
    const std::string& where = stage.where;
    if (!stage.groundless && !(stage.ground && *stage.ground >= 0 && *stage.ground <= stage.height))
        faults.push_back(where + " says not where its ground begins (\"ground\": its line in the picture's pixels, or \"none\" "
                                 "for a wall, a board, the sea or space)");
    if (const auto unpainted = UnpaintedGround(stage))
        faults.push_back(where + " says its ground begins at " + NumberText(*stage.ground) + ", but paints no ground at (" +
                         NumberText(unpainted->first) + "," + NumberText(unpainted->second) +
                         "): paint its ground from that line to its foot across its width");
    for (const auto& part : stage.parts) {
        const StageGroupThing* thing = stage.ThingOf(part);
        if (!thing) continue;
        const std::string& on = part.saysOn;
        if (!on.empty() && on != "ground" && on != "surface" && on != "sky" && on != "wall")
            faults.push_back(where + ": " + part.name + " is \"on\": \"" + on + "\" (a thing is on the \"ground\", a \"surface\", in the \"sky\" or on a \"wall\")");
        else if (!on.empty() && on != thing->on)
            faults.push_back(where + ": " + part.name + " is a part of " + stage.NameOf(*thing) + " and says it is on the " + on +
                             ", not the " + thing->on + ": name their groups apart");
    }
    for (const auto& thing : stage.things) {
        const std::string& name = stage.NameOf(thing);
        if (thing.on.empty()) {
            faults.push_back(where + ": " + name + " says not where it belongs (\"on\": \"ground\", \"surface\", \"sky\" or \"wall\")");
            continue;
        }
        if (thing.on == "ground" && stage.groundless) faults.push_back(where + ": " + name + " stands on the ground of a stage that has none");
        if (thing.on == "surface" && thing.standsOn.empty())
            faults.push_back(where + ": " + name + " is on a surface and names no group of the stage as it (\"standsOn\")");
        else if (thing.on == "surface" && !stage.SurfaceBox(thing.standsOn))
            faults.push_back(where + ": " + name + " stands on \"" + thing.standsOn + "\", a group the stage does not have");
        // What its picture shows says where it may be: what stands on a shadow stands on something.
        if (thing.standing && (thing.on == "sky" || thing.on == "wall"))
            faults.push_back(where + ": " + name + " is drawn standing on its shadow, but says it is " + (thing.on == "sky" ? "in the sky" : "on the wall") +
                             ": stand it on the ground or a surface and say so");
        if (thing.standing && thing.kind == "sky")
            faults.push_back(where + ": " + name + " is a thing of the sky, but its picture stands on a shadow: draw it without one");
        // What it is says where it may be: a sun is never on the ground, a tree never in the sky.
        if (!NatureForbids(thing.kind, thing.on)) continue;
        if (thing.kind == "sky")
            faults.push_back(where + ": " + name + " says it stands on the " + thing.on + ", but it is a thing of the sky: lay it above the ground line and say \"on\": \"sky\"");
        else
            faults.push_back(where + ": " + name + " says it is in the sky, but it stands on the ground: lay it there and say \"on\": \"ground\"");
    }
    return faults;
}

std::vector<std::string> PlaceFaults(std::string_view text, const std::string& where)
{
    try {
        return PlaceFaults(StageOf(text, where));
    } catch (const std::runtime_error& e) {
        return {e.what()};
    }
}

std::vector<std::string> OwnGroundFaults(std::string_view text, const std::string& where)
{
    Stage picture;
    try {
        picture = StageOf(text, where);
    } catch (const std::runtime_error&) {
        return {};
    }
    if (picture.stagePicture || !picture.ground) return {};
    const float line = *picture.ground;
    // A line it does not say is named by where it is seen.
    const std::string seen = picture.groundByColour ? "where its sky's colour meets its ground's" : "";
    std::vector<std::string> faults;
    for (const auto& thing : picture.things) {
        const std::string& is = !thing.kind.empty() ? thing.kind : thing.on;
        const std::string& name = picture.NameOf(thing);
        if (is == "sky" && thing.bottom > line + 1)
            faults.push_back(where + ": " + name + " is a thing of the sky, but ends at y " + NumberText(thing.bottom) +
                             ", on the picture's ground (its line at " + NumberText(line) + (seen.empty() ? "" : ", " + seen) +
                             "): lay it in its sky");
        else if (is == "ground" && thing.bottom < line - 1)
            faults.push_back(where + ": " + name + " stands on the ground, but ends at y " + NumberText(thing.bottom) +
                             ", above the picture's ground line at " + NumberText(line) + (seen.empty() ? "" : " (" + seen + ")") +
                             ": stand it on its ground");
    }
    return faults;
}

std::optional<float> StageGroundLine(std::string_view text)
{
    try {
        return StageOf(text, "stage").ground;
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

std::vector<std::string> StandingFaults(std::string_view drawnText, std::string_view laidText)
{
    std::vector<std::string> faults;
    Stage laid, drawn;
    try {
        laid = StageOf(laidText, "laid");
    } catch (const std::runtime_error&) {
        return faults;
    }
    try {
        drawn = StageOf(drawnText, "drawn");
    } catch (const std::runtime_error&) {
    }
    // Each part where the group's first part takes it, as drawn.
    if (drawn.parts.size() == laid.parts.size()) {
        std::map<std::string, size_t> first;
        for (size_t i = 0; i < laid.parts.size(); ++i)
            if (!laid.parts[i].group.empty()) first.try_emplace(laid.parts[i].group, i);
        for (size_t i = 0; i < laid.parts.size(); ++i) {
            const StageThing& part = laid.parts[i];
            if (part.group.empty() || drawn.parts[i].shape != part.shape) continue;
            const size_t lead = first[part.group];
            const StageThing &was = drawn.parts[i], &leadWas = drawn.parts[lead], &leadIs = laid.parts[lead];
            if (std::abs((part.left - leadIs.left) - (was.left - leadWas.left)) > 0.01f ||
                std::abs((part.top - leadIs.top) - (was.top - leadWas.top)) > 0.01f ||
                std::abs((part.right - part.left) - (was.right - was.left)) > 0.01f ||
                std::abs((part.bottom - part.top) - (was.bottom - was.top)) > 0.01f)
                faults.push_back(part.name + " is not laid with shape " + std::to_string(leadIs.shape) + " as drawn");
        }
    }
    for (const auto& thing : laid.things) {
        if (thing.on.empty()) continue;
        const std::string& name = laid.NameOf(thing);
        if (const std::string wrong = OutOfItsPlace(laid, thing, BoxOfThing(thing)); !wrong.empty()) {
            faults.push_back(name + " " + wrong);
            continue;
        }
        if (thing.on != "sky") continue;
        // What stands on the ground, part by part (a thing's box would take the sky above a fence).
        for (const auto& part : laid.parts) {
            const StageGroupThing* other = laid.ThingOf(part);
            if (other && other != &thing && other->on == "ground" && SkyOver(BoxOfThing(thing), BoxOfPart(part)))
                faults.push_back(name + " of the sky lies on " + part.name + ", which stands on the ground");
        }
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
    Json art = Json::parse(text.begin(), text.end(), nullptr, false);
    if (!IsStagePictureJson(art)) return {std::string(text), {}};
    const Stage stage = StageOfJson(art, where);
    // A thing is moved only within where it belongs: the stage says where that is.
    if (const auto faults = PlaceFaults(stage); !faults.empty()) {
        std::string all = faults.front();
        for (size_t i = 1; i < faults.size(); ++i) all += "\n" + faults[i];
        throw std::runtime_error(all);
    }
    const float w = stage.width, h = stage.height;
    if (!art.contains("shapes") || !art["shapes"].is_array()) return {std::string(text), {}};
    std::vector<Box> keys, taken;
    for (const auto& p : PlacesOnPicture(places, w, h)) keys.push_back({p.left, p.top, p.right, p.bottom});
    if (pieces)
        for (const auto& p : pieces->OnPicture(w, h)) taken.push_back({p.left, p.top, p.right, p.bottom});
    Json& shapes = art["shapes"];
    // The stage as laid so far: a thing of the sky keeps off what stands on the ground, one on the
    // ground from under the sky's, and one on a surface on it, wherever the other was moved to.
    Stage now = stage;
    const auto meetsAny = [](const std::vector<Box>& places, const Box& b) {
        return std::any_of(places.begin(), places.end(), [&](const Box& k) { return k.Meets(b); });
    };
    // A thing and what stands on it (a shelf and its plant), and on that, all moved as one.
    const auto carried = [&](size_t t) {
        std::vector<size_t> unit{t};
        for (size_t k = 0; k < unit.size(); ++k) {
            const StageGroupThing& under = now.things[unit[k]];
            for (size_t u = 0; u < now.things.size(); ++u) {
                const std::string& on = now.things[u].standsOn;
                if (on.empty() || std::find(unit.begin(), unit.end(), u) != unit.end()) continue;
                if (std::any_of(under.parts.begin(), under.parts.end(), [&](size_t i) { return now.parts[i].group == on; }))
                    unit.push_back(u);
            }
        }
        return unit;
    };
    LaidStage laid;
    for (size_t t = 0; t < stage.things.size(); ++t) {
        const StageGroupThing& thing = now.things[t];
        const std::vector<size_t> unit = carried(t);
        // Moved when it meets a key itself; what stands on it goes where it goes, clear of the keys too.
        const Box own = BoxOfThing(thing);
        if (!meetsAny(keys, own)) continue;
        Box box = own;
        for (size_t u : unit) box = box.With(BoxOfThing(now.things[u]));
        const auto inUnit = [&](size_t part) { return std::find(unit.begin(), unit.end(), now.parts[part].thing) != unit.end(); };
        // A thing on the ground, or on a surface, moves along it, its foot where it was; one of
        // the sky, or on a wall, stays above the ground; the sky's keep off what stands on it.
        const std::string& on = thing.on;
        const bool along = on == "ground" || on == "surface";
        const auto keepsOff = [&](const Box& moved) {
            if (on != "sky" && on != "ground") return true;
            for (size_t j = 0; j < now.parts.size(); ++j) {
                if (inUnit(j) || now.parts[j].fill) continue;
                const std::string& theirs = now.parts[j].on;
                if (on == "sky" ? theirs == "ground" && SkyOver(moved, BoxOfPart(now.parts[j]))
                                : theirs == "sky" && SkyOver(BoxOfPart(now.parts[j]), moved))
                    return false;
            }
            return true;
        };
        const auto standsRight = [&](float dx, float dy) {
            const Box moved{own.left + dx, own.top + dy, own.right + dx, own.bottom + dy};
            return (!along || dy == 0) && OutOfItsPlace(now, thing, moved).empty();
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
        if (along) across(0);
        else
            for (float dy = std::ceil(inside.top - box.top); box.bottom + dy <= inside.bottom; dy += 2) across(dy);
        std::stable_sort(ways.begin(), ways.end(), [](const auto& a, const auto& b) {
            return std::abs(a.first) + std::abs(a.second) < std::abs(b.first) + std::abs(b.second);
        });
        const auto shifted = [&](float dx, float dy) { return Box{box.left + dx, box.top + dy, box.right + dx, box.bottom + dy}; };
        std::optional<std::pair<float, float>> way;
        for (const auto& [dx, dy] : ways) {
            const Box moved = shifted(dx, dy);
            const Box edge{moved.left - 1, moved.top - 1, moved.right + 1, moved.bottom + 1};
            if (moved.left >= inside.left && moved.right <= inside.right && moved.top >= inside.top && moved.bottom <= inside.bottom &&
                standsRight(dx, dy) && !meetsAny(keys, edge) && keepsOff(moved) && !meetsAny(taken, edge)) {
                // Whole pixels, rounded away from the place.
                way = {dx < 0 ? std::floor(dx) : std::ceil(dx), dy < 0 ? std::floor(dy) : std::ceil(dy)};
                if (!standsRight(way->first, way->second)) way = {dx, dy};
                break;
            }
        }
        const std::string within = on == "ground" ? "along the ground" : on == "surface" ? "along its surface"
                                   : on == "sky"  ? "in the sky"
                                                  : "on its wall";
        if (!way)
            throw std::runtime_error(where + ": " + stage.NameOf(thing) + " at (" + std::to_string(int(own.left)) + "," +
                                     std::to_string(int(own.top)) + ") lies under the in-game keys and has no room " + within +
                                     " beside them" + (pieces ? " clear of where the game's pieces stand" : "") +
                                     ": lay it out by hand");
        const auto [dx, dy] = *way;
        for (size_t u : unit) {
            StageGroupThing& moving = now.things[u];
            for (size_t i : moving.parts) {
                Json& shape = shapes[now.parts[i].shape];
                Move(shape, ShapeKindOf(shape, now.parts[i].shape, where), dx, dy);
                StageThing& part = now.parts[i];
                part.left += dx, part.right += dx, part.top += dy, part.bottom += dy;
                part.cx += dx, part.cy += dy;
                for (auto& [x, y] : part.outline) x += dx, y += dy;
            }
            moving.left += dx, moving.right += dx, moving.top += dy, moving.bottom += dy;
        }
        const Box moved = shifted(dx, dy);
        laid.moved.push_back({"thing", moved.left, moved.top, moved.right, moved.bottom});
    }
    laid.art = art.dump();
    // What the packer lays is held to the stage's own check of where its things stand. A fault the
    // drawing shows itself, in the same words, is the drawing's: the laying did not make it.
    if (const auto faults = StandingFaults(text, laid.art); !faults.empty()) {
        const auto drawn = StandingFaults(text, text);
        std::string all;
        for (const auto& fault : faults) {
            const bool own = std::find(drawn.begin(), drawn.end(), fault) != drawn.end();
            all += (all.empty() ? "" : "\n") + where + (own ? ": as drawn, " : ": laid clear of the in-game keys, ") + fault;
        }
        throw std::runtime_error(all);
    }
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
    if (corner > 0) {
        // A rounded rect's corners are cut by their quarter circles.
        const float r = std::min({corner, (right - left) / 2, (bottom - top) / 2});
        const float nx = std::clamp(x, left + r, right - r), ny = std::clamp(y, top + r, bottom - r);
        return (x - nx) * (x - nx) + (y - ny) * (y - ny) <= r * r;
    }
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

std::vector<StageThing> SeenParts(const Stage& stage)
{
    std::vector<StageThing> seen;
    for (const auto& part : stage.parts)
        if (part.Seen()) seen.push_back(part);
    return seen;
}

std::vector<StageThing> StageThingsOf(std::string_view text, const std::string& where)
{
    return SeenParts(StageOf(text, where));
}

} // namespace velmora::tools
