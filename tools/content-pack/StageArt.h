#pragma once
#include "engine/core/Color.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora::tools {

// Where the in-game canvas's keys (back, repeat, megaphone) stand: each key's rect on every
// landscape screen a game is shown on (a phone's 16:9 and 20:9, a tablet's 4:3; a portrait
// device turns to landscape for a game), as the canvas template lays it, in pixels from the
// screen's top left, with a little room round the key's face.
struct KeyPlace {
    std::string key;
    int screenWidth, screenHeight;
    float left, top, right, bottom;
};
std::vector<KeyPlace> KeyPlacesOf(std::string_view canvasTemplate, const std::string& where);
// The places of the template the packer reads: resources/CanvasGames.prefab.json of the content
// (none when the content has no in-game canvas).
std::vector<KeyPlace> KeyPlacesIn(const std::filesystem::path& contentDir);

// A key's place on a stage picture of `width` x `height`, in its pixels from the top left, on
// any of the screens: the picture laid over the screen stretched to it, covering it about its
// middle (cut at two edges) as a backdrop of another shape is, or anything between.
struct PlaceOnPicture {
    std::string key;
    float left, top, right, bottom;
};
std::vector<PlaceOnPicture> PlacesOnPicture(const std::vector<KeyPlace>& places, float width, float height);

// A game's picture the stage is painted on: painted all over (a gradient, or in the screen's
// 16:9 a first rect, square to its corners, that covers it) in about a screen's shape (5:4 to
// 21:9).
bool IsStagePicture(std::string_view art);

// Where a game's pieces stand and move while its fixture plays (its cards, pieces, targets, rings,
// the hand that shows them), on the 16:9 screen the samples are played on: a grid of cells over
// the screen from its top left, a cell taken when a piece covered some of it in some frame. The
// sample tests record it (kPiecesFile in the game's folder) and hold the game to it; the packer
// lays a stage's moved things clear of it.
struct PiecesGround {
    static constexpr int kColumns = 96, kRows = 54;
    static constexpr const char* kPiecesFile = "pieces.json";
    std::vector<std::string> rows = std::vector<std::string>(kRows, std::string(kColumns, '.')); // '#' taken
    // Takes the cells a box covers, given in fractions of the screen from its top left.
    void Take(float left, float top, float right, float bottom);
    bool Taken(int column, int row) const { return rows[size_t(row)][size_t(column)] == '#'; }
    // The taken cells as boxes on a stage picture of `width` x `height`, laid over the screen
    // stretched to it or covering it (as PlacesOnPicture lays the keys).
    std::vector<PlaceOnPicture> OnPicture(float width, float height) const;
    std::string ToText() const;
};
// Throws std::runtime_error when `text` is no such grid.
PiecesGround PiecesGroundOf(std::string_view text, const std::string& where);
// The game folder's record; none when it has none.
std::optional<PiecesGround> PiecesGroundIn(const std::filesystem::path& gameDir);

// Where a stage picture's things belong, as its description says: its "ground" (the line in its
// pixels from the top where the ground begins, or "none" for a stage with no ground: a wall, a
// board, the sea, space) and each thing's "on" on one of its parts: "ground" (it stands on the
// ground), "surface" (it stands on the surface its "standsOn" names: the group of a table, a
// shelf), "sky" (above the ground line) or "wall" (on the wall or board behind, above any ground).
// A thing is a shape, or the shapes that touch (and say no different places) or name one "group".
// The fill (bands from edge to edge of the width) and the land running on past the bottom edge
// need not say. One line for each thing that does not say, naming the stage and the thing; none
// for a stage that says it all.
std::vector<std::string> PlaceFaults(std::string_view art, const std::string& where);
// The stage's ground line (picture pixels from the top); none for a stage that has no ground or
// does not say.
std::optional<float> StageGroundLine(std::string_view art);

// A stage picture's description with its things laid clear of the keys' places: a thing that
// reaches into a place is moved the nearest way out of every place (down, or in from the side),
// inside the picture and only within where it belongs (a thing on the ground or a surface along
// it, one of the sky or a wall above the ground line, the sky's clear of what stands on the
// ground), and when the game's pieces are known, onto open ground: clear of every cell they take.
// The fill stays: the gradient, and bands from edge to edge of the picture (a sky, the ground).
// Another description comes back unchanged. Throws std::runtime_error naming the stage when it
// does not say where its things belong (PlaceFaults), naming the stage and the thing when a
// thing has no room in its place outside the keys' places (and the pieces' ground), and naming
// the stage and each thing that stands wrong once laid (StandingFaults): "as drawn" for what the
// drawing itself shows so, "laid clear of the in-game keys" for what the laying made.
struct LaidStage {
    std::string art;
    std::vector<PlaceOnPicture> moved; // each moved thing's box where it now lies
};
LaidStage LayStageClearOfKeys(std::string_view art, const std::vector<KeyPlace>& places, const std::string& where,
                              const PiecesGround* pieces = nullptr);

// What a laid stage gets wrong about where its things stand, as its description says (see
// PlaceFaults): a group whose parts lie apart otherwise than `drawn` lays them, a thing on the
// ground ending above the line or below the picture, one of the sky or a wall reaching below the
// line, one of the sky into a thing that stands on the ground, one on a surface not standing on
// it. One line each, naming the thing by its part that says where it belongs; none for a
// description that says none of this.
std::vector<std::string> StandingFaults(std::string_view drawn, std::string_view laid);
std::string StageClearOfKeys(std::string_view art, const std::vector<KeyPlace>& places, const std::string& where);

// One shape of a stage picture, as the stage model reads it: what it is, its box (picture pixels
// from the top left; a text's its letters' box, an emoji's its pixels', its see-through margins
// left out), whether it is the fill (the gradient's band, a
// first shape over the whole picture, a band from edge to edge of its width: a sky, the ground) or
// the land that runs on past the bottom edge (a hill, a field), and the thing it is a part of. A
// shape marked `"holdsPieces": true` is a surface the stage lays for the game's pieces to stand on
// (a table, a shelf, a road, a cloth, a board that holds the cards): pieces may stand on it, a key
// may not (a ground band too).
struct StageThing {
    size_t shape = 0;  // its index in "shapes"
    std::string what;  // "emoji sun", "circle", "rect", "polygon", "text \"7\""
    std::string name;  // "shape 3 (emoji sun)", "shape 4 (tree)": how a line names it
    std::string group; // the "group" it names; empty when none
    bool ground = false; // it holds pieces
    bool fill = false, land = false;
    std::string on; // where its thing belongs: "ground", "surface", "sky", "wall"; empty when unsaid
    std::string saysOn; // what the shape itself says ("on"), empty when it says nothing
    size_t partOf = 0; // its thing's first part: shapes that touch or name one group are one thing
    size_t thing = SIZE_MAX; // its thing in Stage::things; none for the fill
    float left = 0, top = 0, right = 0, bottom = 0; // its box, picture pixels from the top left
    // Whether it paints inside the box (picture pixels from the top left): a circle by its round,
    // a polygon by its outline, a text by its letters' box, an emoji by its pixels' box.
    bool Meets(float boxLeft, float boxTop, float boxRight, float boxBottom) const;
    // Whether it paints at the point (picture pixels from the top left), as Meets tells its shape.
    bool Paints(float x, float y) const;
    float cx = 0, cy = 0, radius = 0; // a circle's
    float corner = 0;                 // a rounded rect's corners' radius
    bool standing = false;            // its picture stands on a shadow at its foot (an emoji's, PictureFoot.h)
    bool silhouette = false;          // an emoji painted as its shape only: a place to fill, not the thing
    bool tinted = false;              // an emoji painted in another hue ("tint"): a shape to fill, as like as not
    std::vector<std::pair<float, float>> outline; // a polygon's
    std::optional<engine::Color> colour;          // what it paints in ("color"); none for an emoji or a text
    // What a child reads as something: neither the fill nor the land, but a surface for the pieces.
    bool Seen() const { return ground || (!fill && !land); }
};
// A thing of a stage: its parts (shapes that touch, unless they say they belong in different
// places, or name one group), where it belongs as its parts say, and its box round them.
struct StageGroupThing {
    std::vector<size_t> parts; // indices in Stage::parts
    size_t named = 0;          // the part that says where it belongs (or its first part)
    std::string on;            // "ground", "surface", "sky", "wall"; empty when none says; the land's "ground"
    std::string standsOn;      // the group a thing on a surface stands on
    bool land = false;         // a part of it runs on past the bottom edge
    bool surface = false;      // some thing stands on it (its group is named by a "standsOn")
    std::string kind;          // where its name says such a thing belongs ("sky", "ground"); empty when unknown
    bool standing = false;     // its picture shows it standing: a part at its foot stands on its shadow
    float left = 0, top = 0, right = 0, bottom = 0;
};
// A stage: its size, its ground, its things with their parts, places and boxes, read once from its
// description (an .art.json picture, or a raster's words beside it), for the packer's laying and
// refusal and every check of a shot alike.
struct Stage {
    std::string where;
    float width = 0, height = 0;
    std::optional<float> ground; // its ground line, picture pixels from the top
    bool groundless = false;     // "ground": "none"
    bool groundSaid = false;     // a line or "none"
    bool stagePicture = false;   // a stage: painted all over in a screen's shape (IsStagePicture), or a raster backdrop that says its ground
    bool raster = false;         // a raster picture, its words said beside it
    bool standing = false;       // what it paints at its foot stands on a shadow: it stands on something
    // No stage, a picture that says no ground line but paints a sky over a ground (by their colours,
    // GroundColour.h) has its line where they meet all the same; a line it says wins.
    bool groundByColour = false;
    // No stage, a picture whose fill paints its own sky (or a wall) above its ground line: a scene
    // framed on the screen (a finished picture), whose ground holds its own things (OwnGroundFaults)
    // and is no ground on the screen. A strip of land paints nothing of its own above its line.
    bool framed = false;
    std::string on;              // the picture's own place when a scene lays it
    bool holdsPieces = false;    // the picture's own
    std::vector<StageThing> parts;       // every shape, in order
    std::vector<StageGroupThing> things; // its things, the fill aside
    std::vector<std::string> sceneGrounds; // the scene's scenery it names as grounds for its pieces ("piecesStandOn": a road)
    std::optional<PlaceOnPicture> painted; // the box round all it paints
    const StageGroupThing* ThingOf(const StageThing& part) const { return part.thing < things.size() ? &things[part.thing] : nullptr; }
    const std::string& NameOf(const StageGroupThing& thing) const { return parts[thing.named].name; }
    // The box of the surface named `group` (the parts that name it as their group).
    std::optional<PlaceOnPicture> SurfaceBox(const std::string& group) const;
};
// Throws std::runtime_error naming `where` when `art` is no picture description, and naming the
// shape too when one is no shape the painter paints (ShapeKindOf: of no kind or of two, or not in
// its kind's form).
Stage StageOf(std::string_view art, const std::string& where);
// What the stage does not say of where its things belong, or says against what they are (a sun
// on the ground): one line each, naming the stage and the thing (PlaceFaults of its description).
std::vector<std::string> PlaceFaults(const Stage& stage);
// What a picture that is no stage but lays a ground of its own (its "ground" line, or the line
// its colours show: a finished picture, a strip of grass) gets wrong by the stage's rule: a thing
// of the sky (by its name or its mark) ending below the line, one of the ground ending above it.
// One line each, naming the picture and the thing; none for a stage (PlaceFaults holds it) or a
// picture with no ground.
std::vector<std::string> OwnGroundFaults(std::string_view art, const std::string& where);
// A description's own place (its top-level "on", as the stage model reads it): a picture's, a
// skeleton's, the words beside a raster's. Empty when it says none or is no description.
std::string OwnPlaceOf(std::string_view description);
// A raster picture's stage: its size (read from the picture) and the art's words said beside it
// (`words`: the top-level keys of a description, "ground", "on", "holdsPieces"; empty when none).
// Throws std::runtime_error naming `where` when the words are no description.
Stage RasterStageOf(float width, float height, std::string_view words, const std::string& where);
// The file beside a raster picture that says its words ("Textures/background.ppm" has
// "Textures/background.place.json").
std::filesystem::path RasterWordsFile(const std::filesystem::path& raster);
// The size a plain-text PPM picture says; none when it is no such picture.
std::optional<std::pair<float, float>> RasterSize(std::string_view ppm);
// Where a picture or a thing named so belongs by its nature, as the packer knows its pictures: a
// sun, moon, cloud, rainbow, balloon, star, bird or airplane "sky" (never on the ground); a tree,
// fir, house, fence, flower, cow, pig, horse or sheep "ground" (never in the sky); empty for a
// name it does not know.
std::string PlaceByName(std::string_view name);
// Where a picture that says no place belongs by what it is (PlaceByName): the one emoji it paints
// when it paints just that, as itself (a silhouette or a tint is a place to fill); the name of its
// file ("Textures/sun.art.json") when it is drawn of shapes alone. Empty for anything else: a card
// (a face with a picture or a word on it), a picture with a ground of its own (a scene, a strip of
// land), a name it does not know.
std::string PictureNature(const Stage& picture, std::string_view file);
// Whether a thing of that nature (PlaceByName) may not be `on` there: one of the sky never stands
// on the ground or a surface, one of the ground is never in the sky.
bool NatureForbids(const std::string& nature, const std::string& on);
// A picture's own place against its name (a sun.art.json that says "on": "ground"), as
// NatureForbids tells it: one line, or none.
std::optional<std::string> NameFault(std::string_view name, const std::string& on, const std::string& where);

// A picture's or a skeleton's own place against what its picture shows (`standing`: it stands on a
// shadow, Stage::standing): what stands is on the ground or a surface, never in the sky or on a
// wall, and a thing of the sky by its name (PlaceByName) is drawn without a shadow. One line, or none.
std::optional<std::string> StandingFault(bool standing, std::string_view name, const std::string& on, const std::string& where);
// The picture a skeleton's attachments are cut from, in the game's folder: the source of the
// texture its atlas beside it names ("owl.json" has "owl.atlas.json", whose "/game/Textures/owl.png"
// is painted from Textures/owl.art.json or Textures/owl.ppm); none when it has no such source.
std::optional<std::filesystem::path> SkeletonPicture(const std::filesystem::path& skeleton);

// What a stage paints that a child reads as something, shape by shape: the stage model's parts
// but the fill and the land (StageThing::Seen).
std::vector<StageThing> SeenParts(const Stage& stage);
// The seen parts of a stage picture (of the picture as laid, after the packer moved its things).
// Throws std::runtime_error when `art` is no picture description.
std::vector<StageThing> StageThingsOf(std::string_view art, const std::string& where);

} // namespace velmora::tools
