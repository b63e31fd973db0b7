#pragma once
// The letters and digits the packer paints into a game's pictures (a key's letter, a card's
// number), found again in a shot: each picture the game draws now is matched to the art it was
// painted from, and each of that art's texts is measured where the shot shows it, on what is
// drawn under it there.
#include "engine/core/Rect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
class SceneObject;
class Texture;
} // namespace engine

namespace Velmora::Cli::test {

struct PictureTextMeasure {
    const engine::SceneObject* object = nullptr; // the object that draws it
    std::string picture;                         // the same, its path from its root
    std::string art;     // the art it was painted from, in content/games/
    std::string text;
    engine::RectInt box; // its letters on the screen
    int pixels = 0;      // their size on the screen
    float points = 0;    // the same at the screen's density
    float figure = 0;    // what they must reach
    float contrast = 1;  // what their ink reaches from its ground in the frame
};

// Every text painted into the pictures of game `gameId` drawn now (near opaque, not mirrored,
// wholly on the frame, not behind a layer that takes touches), but guides: 3:1 for large letters, 4.5:1
// for the rest, by their size on the screen.
std::vector<PictureTextMeasure> MeasurePictureTexts(const engine::Texture& frame, const std::string& gameId);
::testing::AssertionResult PictureTextsRead(const std::vector<PictureTextMeasure>& measures, const std::string& shot);

} // namespace Velmora::Cli::test
