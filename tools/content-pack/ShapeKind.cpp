/*
 * Finds which kind a JSON shape is and explains in words why one is unsound. ShapeKindOf runs
 * ShapeFault first, which gathers the kind keys present, insists on exactly one and has FormFault
 * check the values under it. Faults travel as strings, empty meaning sound, and ShapeKindOf turns
 * one into an exception.
 */
#include "tools/content-pack/ShapeKind.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <vector>

namespace velmora::tools {

namespace {

// SaidKinds looks for these kinds alone, so a new one must be added here as well as to KeyOf and
// FormFault. The order is also that in which a fault lists several kinds.
constexpr ShapeKind kKinds[] = {ShapeKind::Emoji, ShapeKind::Circle, ShapeKind::Rect, ShapeKind::Polygon, ShapeKind::Text};

// The kinds a shape says, by their keys.
std::vector<ShapeKind> SaidKinds(const nlohmann::json& shape)
{
    std::vector<ShapeKind> said;
    for (const ShapeKind kind : kKinds)
        if (shape.contains(KeyOf(kind))) said.push_back(kind);
    return said;
}

// Null, the default the callers pass for a missing key, is no array and so fails like a malformed
// value.
bool AreNumbers(const nlohmann::json& value, size_t count)
{
    if (!value.is_array() || value.size() != count) return false;
    for (const auto& n : value)
        if (!n.is_number()) return false;
    return true;
}

// Why the shape's one kind is not in its form; empty when it is.
std::string FormFault(const nlohmann::json& shape, ShapeKind kind)
{
    // Reading a missing key from a const object is undefined in this library, so `kind` must be
    // one SaidKinds found in this shape.
    const nlohmann::json& said = shape[KeyOf(kind)];
    const auto numbers = [&](size_t count) {
        if (AreNumbers(said, count)) return std::string();
        return "\"" + std::string(KeyOf(kind)) + "\" needs " + std::to_string(count) + " numbers, not " + said.dump();
    };
    switch (kind) {
    case ShapeKind::Emoji:
        if (!said.is_string()) return "\"emoji\" must be a name such as \"apple\", not " + said.dump();
        if (!AreNumbers(shape.value("at", nlohmann::json()), 2)) return "an emoji is placed \"at\" its centre, two numbers";
        return {};
    case ShapeKind::Circle: return numbers(3);
    case ShapeKind::Rect: return numbers(4);
    case ShapeKind::Polygon:
        if (!said.is_array() || said.size() < 3) return "\"polygon\" needs three points at least";
        for (const auto& point : said)
            if (!AreNumbers(point, 2)) return "each point of a \"polygon\" is two numbers, not " + point.dump();
        return {};
    case ShapeKind::Text: {
        if (!said.is_string()) return "\"text\" must be a string, not " + said.dump();
        const bool centred = shape.contains("centre");
        if (centred && shape.contains("at")) return "a text is placed \"at\" a baseline or about a \"centre\", not both";
        // With neither key present this looks up "at", gets null and reports the fault.
        if (!AreNumbers(shape.value(centred ? "centre" : "at", nlohmann::json()), 2))
            return "a text is placed \"at\" a baseline or about a \"centre\", two numbers";
        return {};
    }
    }
    // Each case above returns, so this serves only a value outside the enum.
    return {};
}

} // namespace

const char* KeyOf(ShapeKind kind)
{
    switch (kind) {
    case ShapeKind::Emoji: return "emoji";
    case ShapeKind::Circle: return "circle";
    case ShapeKind::Rect: return "rect";
    case ShapeKind::Polygon: return "polygon";
    case ShapeKind::Text: return "text";
    }
    return "";
}

std::string ShapeFault(const nlohmann::json& shape, size_t index)
{
    const std::string name = "shape " + std::to_string(index);
    // Checked before the kinds, since a non-object contains no key and would be reported as having
    // no kind.
    if (!shape.is_object()) return name + " is no object: " + shape.dump();
    const std::vector<ShapeKind> said = SaidKinds(shape);
    if (said.empty()) return name + " is no circle, rect, polygon, text or emoji: " + shape.dump();
    if (said.size() > 1) {
        const auto a = [](ShapeKind kind) { return std::string(kind == ShapeKind::Emoji ? "an " : "a ") + KeyOf(kind); };
        std::string kinds = a(said[0]);
        // The last kind is joined by "and", those before it by commas: "an emoji, a circle and a
        // text".
        for (size_t k = 1; k < said.size(); ++k) kinds += (k + 1 < said.size() ? ", " : " and ") + a(said[k]);
        return name + " says it is " + kinds + ": a shape is one of them";
    }
    if (std::string fault = FormFault(shape, said[0]); !fault.empty()) return name + ": " + fault;
    return {};
}

ShapeKind ShapeKindOf(const nlohmann::json& shape, size_t index, const std::string& where)
{
    if (const std::string fault = ShapeFault(shape, index); !fault.empty()) throw std::runtime_error(where + ": " + fault);
    // The list holds exactly one kind here, as ShapeFault would have given a fault for none or
    // several.
    return SaidKinds(shape).front();
}

} // namespace velmora::tools
