#pragma once
#include "engine/core/Color.h"
#include "engine/core/Vector.h"

#include <string>

namespace engine {
class Image;
class Text;
class RectTransform;
class SceneObject;
} // namespace engine

namespace PelloMi::UiNodes {

// The pieces of interfaces laid out in code, the way the editor would place them.
engine::RectTransform* RectOf(engine::SceneObject* obj);
// A rect-transform object of `size` at `position` under `parent` (the scene root when null).
engine::SceneObject* Node(const std::string& name, engine::SceneObject* parent, engine::Vector2 size, engine::Vector2 position);
// A flat image in `color` that takes touches only when `raycast`.
engine::Image* Fill(engine::SceneObject* obj, engine::Color color, bool raycast = false);
// A centred text on `obj` that lets touches through.
engine::Text* Caption(engine::SceneObject* obj, const std::string& text, int size, engine::Color color);
// The round close key's picture the shell's screens share.
inline constexpr const char* ClosePicture = "UI/close";
// Draws `image` with the packed picture `path`, white and kept in its shape; false, the image
// untouched and no error line, where the picture is missing.
bool SetPicture(engine::Image* image, const char* path);

} // namespace PelloMi::UiNodes
