#pragma once
// Where the things of a drawn frame lie against the places they belong to: a ground thing on the
// ground or a surface, a sky thing above the ground line, a control inside the panel that holds it.
// The sample fixture reads the grounds and the placed things from the games' art; the panels are
// read from the scene alone, so every shot any test writes is checked for them (ShotsChecked).
#include "engine/core/Rect.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class SceneObject;
} // namespace engine

namespace engine::testing {

// How far a thing moved on the screen from the frame before the last to the last frame drawn, in
// pixels: a thing or a ground that moves otherwise than another is passing it in the frame.
struct ScreenMotion {
    int dx = 0, dy = 0;
};
// Moving otherwise than each other, by more than a rounded pixel.
bool MoveApart(ScreenMotion a, ScreenMotion b);

// A thing the art gives a place ("on" in its description): standing on the ground (on it, or on a
// surface that holds it), or in the sky, above the ground. Its rect is what it paints, on the screen.
// A thing of the scenery whose description gives it no place (`said` false) belongs nowhere the
// check can hold it to: drawn over a ground, it is told for that.
// A thing held by what it is (`byWhatItIs`: its picture or its name, not its words) where no ground
// or surface lies under it is a picture of the thing on a wall or a board, not told.
struct PlacedOnScreen {
    std::string name;
    RectInt rect;
    bool sky = false;
    bool said = true;
    bool byWhatItIs = false;
    ScreenMotion moved = {};
};
// Where a ground begins on the screen (y from the bottom) over the width it runs: the ground line a
// stage picture names, or the top of a scene's ground strip or road. A surface (a table, a shelf, a
// cloth) holds what stands on it from its line down to its bottom.
struct GroundOnScreen {
    std::string name;
    int left = 0, right = 0;
    int line = 0;
    bool surface = false;
    int bottom = 0; // a surface's
    // The picture of the land that lays it (a strip of grass), where it is drawn: the ground
    // goes on under the screen's bottom and past its sides, or lies on another ground, or it is
    // an island with sky under it.
    std::optional<RectInt> land = {};
    ScreenMotion moved = {};
};
// A panel the game draws (an image holding buttons, toggles or pictures) and what it holds.
struct PanelOnScreen {
    std::string name;
    RectInt rect;
    std::vector<std::pair<std::string, RectInt>> controls;
};
// "(x,y wxh)": a screen rect as the checks' lines name it.
std::string RectText(RectInt r);

// What lies out of its place in a shot: a ground of the land floating in the sky (sky under it or
// beside it: it neither lies on another ground nor reaches the screen's bottom and sides), a
// ground thing with sky under it (or no ground under it at all, on a stage without one) (its foot above every
// ground and surface under it), a sky thing reaching below the ground line, a thing that says no
// place drawn over a ground, a control reaching out of the panel that holds it. One line each, naming the shot, the thing and what is wrong.
// What the frame shows in passing is held to no place in it: a ground of the land that moves, a
// thing that moves otherwise than a ground under it (or moves with none under it), and a thing
// passing over a ground that moves (a stage sliding in under a cloud of the backdrop).
std::vector<std::string> ThingsOutOfPlace(const std::string& shot, const std::vector<GroundOnScreen>& grounds,
                                          const std::vector<PlacedOnScreen>& things, const std::vector<PanelOnScreen>& panels);

// The panels among `objects` (active ones): a drawn image, smaller than a backdrop (a quarter of
// the screen), that holds an active control (a selectable) among its children, with its drawn
// children (controls and pictures) and their rects. A list's viewport cuts its own cells at its
// edge: neither it nor a clipped child is told.
std::vector<PanelOnScreen> PanelsAmong(const std::vector<const SceneObject*>& objects);
// Every active object of the scene now.
std::vector<const SceneObject*> ActiveObjectsNow();

} // namespace engine::testing
