#pragma once
// Blank pictures where a game shows something, for the samples fixture and every other program's
// shot check (ShotPlaces.cpp) alike: an image drawn with no picture and no colour of its own (the
// engine's plain white square), and a skeleton drawn with no slot to draw.
#include <string>
#include <vector>

namespace engine {
class SceneObject;
} // namespace engine

namespace velmora::content::testing {

// Among `objects`, each shown now that holds no shown picture of its own under it (a card's face,
// a panel, a rig of bones whose pictures follow them): an image with no sprite, left opaque white
// (no mask's shape), of a size a child makes out (its smaller side a thirtieth of the screen's
// height or more) on the screen, but a white curtain over it (a fade), whatever it lies on (a
// pattern left blank on a ball covers the ball); a skeleton of the interface or of the world with
// no slot to draw in its skins (HasDrawnSlot), whatever the game shows of it now, on no thing its
// parent pictures (a rig that times or moves it), where no picture (its own object's, another's
// but a backdrop) is drawn at its middle or at any of its bones (the thing a rig moves), nor, in
// the world, the interface's backdrop over it (it is not seen). Not one faded out (alpha 0.05 or
// less) or off. One line each, naming it.
std::vector<std::string> BlankPicturesAmong(const std::vector<const engine::SceneObject*>& objects);

} // namespace velmora::content::testing
