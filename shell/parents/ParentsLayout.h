#pragma once
#include "engine/core/Color.h"
#include "engine/core/Vector.h"

#include <string>

namespace engine {
class Button;
class Image;
class InputField;
class RectTransform;
class SceneObject;
class Text;
class Toggle;
} // namespace engine

namespace Velmora::Parents {

// The parents' scene's controls, laid out the way the editor would: rectangles anchored at
// their parent's centre (sizes and positions in canvas units).
struct ParentsLayout {
    static constexpr engine::Color Ink{0.18f, 0.24f, 0.36f, 1.0f};
    static constexpr engine::Color Accent{0.19f, 0.45f, 0.73f, 1.0f};
    static constexpr engine::Color Panel{1.0f, 1.0f, 1.0f, 1.0f};
    // Keys under white captions, dark enough for them to read: a quiet one (back, edit, sign
    // out) and one that deletes.
    static constexpr engine::Color Quiet{0.36f, 0.4f, 0.52f, 1.0f};
    static constexpr engine::Color Warning{0.75f, 0.2f, 0.2f, 1.0f};

    // The scene's camera (clearing to `background`) and, unless one runs, its event system.
    static void CameraAndEvents(engine::Color background);
    static engine::RectTransform* Rect(engine::SceneObject* obj);
    static engine::SceneObject* Node(const std::string& name, engine::SceneObject* parent, engine::Vector2 size,
                                     engine::Vector2 position);
    static engine::SceneObject* Stretched(const std::string& name, engine::SceneObject* parent);
    static engine::Image* Fill(engine::SceneObject* obj, engine::Color color, bool raycast = false);
    static engine::Text* Label(engine::SceneObject* parent, const std::string& name, const std::string& text, int size,
                               engine::Vector2 boxSize, engine::Vector2 position, engine::Color color = Ink);
    static engine::Button* Button(const std::string& name, engine::SceneObject* parent, const std::string& caption,
                                  engine::Vector2 size, engine::Vector2 position, engine::Color color = Accent);
    // A switch row: caption on the left, the toggle (with its checkmark) on the right.
    static engine::Toggle* ToggleRow(const std::string& name, engine::SceneObject* parent, const std::string& caption,
                                     engine::Vector2 position);
    static engine::InputField* Field(const std::string& name, engine::SceneObject* parent, const std::string& placeholder,
                                     engine::Vector2 position, bool password = false);
};

} // namespace Velmora::Parents
