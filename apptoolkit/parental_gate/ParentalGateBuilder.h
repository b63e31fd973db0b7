#pragma once
#include <memory>

namespace engine {
class Font;
class SceneObject;
class Sprite;
} // namespace engine

namespace ParentalGateMathUtils {

class ParentalGateMath;

// Lays out the gate the way the editor would: a canvas above every scene canvas (under the
// native dialogs), the background button, the sliding panel with its title, task line,
// answer slots, keypad ("0" to "9"), close and clear buttons. Digits and signs are drawn
// from the font.
class ParentalGateBuilder {
public:
    static constexpr const char* ObjectName = "[Parental Gate]";
    static constexpr int SortingOrder = 31000;

    // A new gate object; it becomes the gate when it wakes, unless one exists already.
    static ParentalGateMath* Build();
    // A sprite of one character drawn in white from `font` at `pixelSize`; null without the glyph.
    static std::shared_ptr<engine::Sprite> GlyphSprite(const std::shared_ptr<engine::Font>& font, char32_t codepoint,
                                                       int pixelSize);
};

} // namespace ParentalGateMathUtils
