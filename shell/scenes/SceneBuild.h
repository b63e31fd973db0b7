#pragma once
#include "engine/core/Color.h"
#include "engine/core/Vector.h"

#include <string>

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
class Transform;
} // namespace engine

namespace Velmora {

// The pieces the app's scene builders lay out as an editor would: sized rectangles, images,
// labels and buttons under a parent, and the base every such scene starts from.
struct SceneBuild {
    static engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                                       engine::Vector2 position = {0, 0});
    static engine::Image* Image(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                                engine::Color color, engine::Vector2 position = {0, 0});
    // A centred label that lets taps through.
    static engine::Text* Label(const std::string& name, engine::Transform* parent, engine::Vector2 size, int fontSize,
                               engine::Vector2 position = {0, 0});
    static engine::Button* Button(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                                  engine::Vector2 position, engine::Color color, const std::string& label);
    // A key drawn by a packed picture (kept round inside its size); a key of `color` with `label`
    // where the picture is missing.
    static engine::Button* PictureButton(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                                         engine::Vector2 position, const char* picture, engine::Color color,
                                         const std::string& label);
    // The screens' back key at the top left: a round orange picture with a white arrow, an orange
    // "<" key where the picture is missing.
    static constexpr const char* BackPicture = "UI/back";
    static engine::Button* BackButton(engine::Transform* parent);
    // The main camera every app scene has: orthographic, one world unit a pixel of the
    // 1080-pixel-high reference screen, with the listener the audio controller moves.
    static void MainCamera(engine::Color background);
    // The main camera, the event system and a 1920 × 1080 overlay canvas, returned.
    static engine::RectTransform* Base(engine::Color background);
};

} // namespace Velmora
