#pragma once
#include <functional>

namespace engine {
class Button;
class Transform;
} // namespace engine

namespace GameContents::DragPlaceKit {

// Development aids of the sorting games and the screen-shape test of the boxes game.
namespace Snippets {
// Where the test button stands: near the right edge, or in the middle of the screen.
enum class TestButtonPlace { RightEdge, Centre };
// A 120 x 40 button named "Test_next_rnd" under `canvas` that runs `callback`; no game flow
// makes one.
engine::Button* CreateNextRoundTestButton(engine::Transform* canvas, std::function<void()> callback,
                                          TestButtonPlace place = TestButtonPlace::RightEdge);
// A screen of about 4:3, either way round.
bool IsIpadScreenRatio();
bool ApproximatelySimilar(float a, float b, float tolerance);
} // namespace Snippets

} // namespace GameContents::DragPlaceKit
