#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <string>

namespace velmora::tools {

// What a shape of a picture description is (ArtPainter.h lists their forms), by the one key that
// says it.
enum class ShapeKind { Emoji, Circle, Rect, Polygon, Text };

// The key that says the kind: "emoji", "circle", "rect", "polygon", "text".
const char* KeyOf(ShapeKind kind);

// Why a shape is no shape the painter paints, or empty when it is one: it is no object, it says
// no kind or more than one, or it holds its kind's key in another form than the kind's ("emoji"
// a name and "at" two numbers; "circle" three numbers, "rect" four, "polygon" three points of two
// at least; "text" a string "at" a baseline or about a "centre", two numbers, not both). Names
// the shape by its `index` in "shapes".
std::string ShapeFault(const nlohmann::json& shape, size_t index);

// The kind of a sound shape, read once for the painter and the stage model alike. Throws
// std::runtime_error naming `where` and the shape (ShapeFault) for any other.
ShapeKind ShapeKindOf(const nlohmann::json& shape, size_t index, const std::string& where);

} // namespace velmora::tools
