#pragma once
// The one walk over a drawn frame that says where a sample's things belong on it: each picture's
// grounds and places (its stage model) and each skeleton's, for the samples fixture and every
// other program's shot check (ShotPlaces.cpp) alike.
#include "content/testing/SamplePictures.h"

#include "engine/core/Rect.h"
#include "engine/testing/ThingsInPlace.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class SceneObject;
class Sprite;
} // namespace engine

namespace velmora::content::testing {

// A thing the frame draws: a picture (the sprite it draws over `rect`, on the screen from its
// bottom left), or, with no sprite, what a skeleton draws.
struct DrawnInFrame {
    const engine::SceneObject* object = nullptr;
    const engine::Sprite* sprite = nullptr;
    engine::RectInt rect;
    std::string path; // how a line names it
};

// What the frame's things bring to its check: the grounds and surfaces its pictures lay, the
// things their descriptions place, each skeleton where its description puts it; a skeleton that
// says no place (but the hint hand, a backdrop and what a child plays with, `played`, which
// stands where the game moves it) as unsaid, to be told when it is drawn over a ground; a picture
// that says no place, but the same three, where its nature puts it (PictureNature). A skeleton
// or a marked picture whose picture stands on its shadow stands, whatever it is marked. A raster
// backdrop that says nothing beside it of its ground is told in `faults`, and so are the parts of
// one thing drawn apart (PartsApart) and what is laid on a thing off it (LaidOffWhatTheyLieOn).
// Each ground and thing moves as the object that draws it moved between the last two frames
// (FrameMotion), so what the frame shows in passing is told from what stands where it is.
void PlacesOfFrame(const SamplePictures& sample, const std::vector<DrawnInFrame>& drawn,
                   const std::function<bool(const engine::SceneObject*)>& played, std::vector<engine::testing::GroundOnScreen>& grounds,
                   std::vector<engine::testing::PlacedOnScreen>& things, std::vector<std::string>* faults = nullptr);

// Parts of one thing apart: a picture drawn under another drawn picture in the scene (its nearest
// drawn ancestor, whatever undrawn objects lie between) whose box meets that picture's box on the
// screen is a part of it (a branch of its trunk, a picture on its card), and what the two paint
// (each picture's painted model, PaintedOnScreen) meets too, within a smoothed edge's slack, or
// meets what another of its parts paints that meets it so (a hat resting on the crown on a head).
// One line each part apart, naming it, its thing and the gap in pixels to what the thing paints.
std::vector<std::string> PartsApart(const SamplePictures& sample, const std::vector<DrawnInFrame>& drawn);

// Pictures laid on a thing (a mud spot, a soap patch, a sticker, a label) off what the thing paints:
// a picture drawn over one of another kind (not ladder4 on ladder8) sixteen times its size or more
// that holds it through its groups or lies beside one of them (up to three holders up: a dot in a
// shape's group of dots on the shape's outline), within the box that one is drawn over and its
// middle inside what that one paints, lies on the pixels that one paints (or encloses: a frame's,
// an outline's inside), within a smoothed edge's slack, however far off it stands in that box;
// half over its edge is on it, and so is one whose parts (a lever's rod) meet it, or one on
// another such picture under it (a figure under the fill of its traced part). Read from the
// pictures' own pixels as they are drawn. One line each, naming the last drawn such picture and
// the gap in pixels.
std::vector<std::string> LaidOffWhatTheyLieOn(const SamplePictures& sample, const std::vector<DrawnInFrame>& drawn);

// A backdrop: a picture over a quarter of the screen or more (`rect` on the screen).
bool IsBackdrop(engine::RectInt rect);

// Whether the object is the hint hand, whatever the game calls it: drawn by the hand's rig
// (Skeletons/hand.json), or by a rig whose picture is the pointing hand (a "finger").
bool IsHintHand(const SamplePictures& sample, const engine::SceneObject* object);

} // namespace velmora::content::testing
