#pragma once
// What a sample's pictures say of where their things belong, read from its art in the content
// folder, its stages laid as the packer lays them (by the keys' places and the record of where its
// pieces stand): the sample fixture's checks read it, and so does every other program's shot
// check (ShotPlaces.cpp).
#include "engine/core/Rect.h"
#include "engine/testing/ThingsInPlace.h"
#include "tools/content-pack/StageArt.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace velmora::content::testing {

// A stage picture's moved things, with the picture's size.
struct MovedOnPicture {
    float width = 0, height = 0;
    std::vector<velmora::tools::PlaceOnPicture> moved;
};
// A stage picture: its source and the stage model as packed (its size, its things where the packer
// laid them, the scene objects it names as grounds).
struct StagePicture {
    std::string file;
    velmora::tools::Stage stage; // as packed
};
// A picture: its source and its model as drawn, which says its place ("on"), the ground it lays
// ("ground", in its pixels from the top), whether it holds things ("holdsPieces"), its size and
// the box it paints.
struct PictureArt {
    std::string file;
    velmora::tools::Stage model; // as drawn
};
// A skeleton: the place its description gives it ("on" at its top level, as a picture's), and
// its source; whether the picture its attachments are cut from stands on a shadow, and whether
// that picture is the pointing hand (the hint that shows a child where to tap).
struct SkeletonArt {
    std::string on, file;
    bool standing = false;
    bool pointingHand = false;
};
// Each picture by its sprite's name (the stem of the picture's address), each skeleton by the name
// the engine gives it (its address's file to the first dot: "cow" for cow.skel.json).
struct SamplePictures {
    std::map<std::string, PictureArt> pictures;
    std::map<std::string, SkeletonArt> skeletons;
    std::map<std::string, StagePicture> stages;
    std::map<std::string, MovedOnPicture> moved; // the stages whose things the packer moves
    std::vector<std::string> faults;             // a stage the packer cannot lay, as it says
    std::map<std::string, std::string> unsaid;   // each raster picture that says nothing beside it, by sprite: its file
};
// A picture of a sample, whatever its format: an .art.json description, or a raster (.ppm) with
// the art's words beside it (RasterWordsFile); none for another file. Throws std::runtime_error
// naming the file when its description is no picture's.
std::optional<velmora::tools::Stage> PictureModelOf(const std::filesystem::path& dir, const std::string& file, std::string* text = nullptr);

// The sample `sampleId` of the content folder; empty when it has no game.json. `recording`: its
// things shown as packed with its record, and moved as they were packed before it had one.
SamplePictures SamplePicturesOf(const std::filesystem::path& content, const std::string& sampleId, bool recording = false);

// The grounds and the placed things a picture brings to a shot, drawn at `rect` (on the screen,
// from its bottom left) by the object `path`: a stage's ground line, its surfaces and its things
// where the packer laid them; another picture's own ground (none for a scene framed on the screen,
// Stage::framed), surface and place (PictureOwnPlace), or, `scenery` (no backdrop, nothing a
// child plays with) that says no place, the place its nature gives it (PictureNature).
void PlacesOfPicture(const SamplePictures& sample, const std::string& sprite, const std::string& path, engine::RectInt rect,
                     std::vector<engine::testing::GroundOnScreen>& grounds, std::vector<engine::testing::PlacedOnScreen>& things,
                     bool scenery);

// Where a picture drawn at `rect` (on the screen, from its bottom left) paints: the box round what
// its model paints (a stage all over), mirrored as it is drawn; `rect` itself for a picture the
// sample has no model of.
engine::RectInt PaintedOnScreen(const SamplePictures& sample, const std::string& sprite, engine::RectInt rect, bool mirroredX = false,
                                bool mirroredY = false);

// Where a picture belongs: its own "on", but on the ground, whatever it is marked, when what it
// shows stands on a shadow (Stage::standing). Empty when it says none.
std::string PictureOwnPlace(const velmora::tools::Stage& picture);

} // namespace velmora::content::testing
