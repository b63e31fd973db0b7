#pragma once
// Things drawn by skeletons as a shot shows them: what their attachments paint on the screen, and
// where a sample's description puts them (its "on"), for the samples fixture and every other
// program's shot check (ShotPlaces.cpp).
#include "content/testing/SamplePictures.h"

#include "engine/anim/SkeletonDriver.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Rect.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora::content::testing {

// A skeleton character drawn now: one the interface draws in its canvas, or one in the world
// through the main camera, with the way from its own coordinates to the screen's pixels.
struct DrawnSkeleton {
    const engine::SkeletonDriver* skeleton;
    engine::Behaviour* drawn;
    std::function<engine::Vector2(engine::Vector2)> toScreen;
};
std::optional<DrawnSkeleton> DrawnSkeletonOf(const engine::SceneObject* object);

// The screen pixels a skeleton's attachments are drawn over (each region's rectangle placed by
// its bone, as the renderer lays it), whatever the rect its object has: a character's head or
// wing reaches out of it. With `painted`, only the part of each region its texels paint, not its
// see-through margins. Empty when it draws nothing.
std::optional<engine::RectInt> DrawnRectOf(const engine::SkeletonDriver& skeleton,
                                           const std::function<engine::Vector2(engine::Vector2)>& toScreen, bool painted = false);

// What each of its drawn slots paints on the screen (DrawnRectOf's `painted` reach of each), in the
// order they are drawn; a slot that paints nothing is left out.
std::vector<engine::RectInt> DrawnPartsOf(const engine::SkeletonDriver& skeleton,
                                          const std::function<engine::Vector2(engine::Vector2)>& toScreen);

// Whether it has a slot to draw: a slot with a picture among its skins' attachments whose region
// its atlas holds, shown now or not (the game may hide a slot, or show it later). A skeleton
// without one draws nothing however it is shown.
bool HasDrawnSlot(const engine::SkeletonDriver& skeleton);

// The drawn skeleton as a thing of the shot, named by `path` and its file: where its description
// puts it, or unsaid (`said` false) when the sample says nothing of it; on the ground, whatever it
// is marked, when the picture its attachments are cut from stands on a shadow (SkeletonArt::standing). A ground thing its own
// animation lifts (a jump, a hop: less than a third of its height) rests where its setup pose's
// foot is; one held higher is judged where it is drawn. Empty when it paints nothing.
std::optional<engine::testing::PlacedOnScreen> PlacedSkeleton(const SamplePictures& sample, const DrawnSkeleton& skeleton,
                                                              const std::string& path);

} // namespace velmora::content::testing
