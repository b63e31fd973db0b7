/*
 * Reads fields from JSON and writes them back through two visitors that mirror each other. The
 * reader looks a field up by name, checks the shape of the value and only then stores it; the
 * writer puts the value under the same name. An empty name stands for the value itself, which lets
 * array elements and map values pass through the same methods as named fields. Nested readers
 * share one context, so a failure at any depth turns the remaining lookups into nothing.
 */
#include "engine/assets/JsonFields.h"

#include "engine/assets/AssetTypes.h"
#include "engine/core/JsonDepth.h"
#include "engine/core/JsonInteger.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cfloat>
#include <cstdint>

namespace engine::detail {

// Sets the field only on success; on failure the field is untouched and `why` holds the message.
// Both a bare key and the object form are accepted.
bool ResolveAssetKey(const Json& value, AssetField& field, IAssetResolver* resolver, std::string& why)
{
    std::string key;
    if (value.is_string()) key = value.get<std::string>();
    else if (value.is_object() && value.contains("asset") && value["asset"].is_string())
        key = value["asset"].get<std::string>();
    else {
        why = "an asset must be a key or {\"asset\": \"<key>\"}";
        return false;
    }
    // A key names an entry of the game's own content; one that climbs out of it names nothing.
    for (size_t at = key.find(".."); at != std::string::npos; at = key.find("..", at + 1)) {
        // Only a whole path part of two dots is refused, with either slash as separator. In
        // "a/../b" the dots at index 2 have a slash on both sides, so the key fails; "a..b"
        // passes. The search resumes one character on, so overlapping dots are tested too.
        const bool starts = at == 0 || key[at - 1] == '/' || key[at - 1] == '\\';
        const bool ends = at + 2 == key.size() || key[at + 2] == '/' || key[at + 2] == '\\';
        if (starts && ends) {
            why = "the asset key \"" + key.substr(0, 200) + "\" climbs out of the game's content (\"..\")";
            return false;
        }
    }
    std::string reason;
    // Without a resolver no asset is found, and the key is reported like any other missing one.
    auto asset = resolver ? resolver->ResolveAsset(key, field.type, reason) : nullptr;
    if (!asset) {
        why = "asset \"" + key + "\" not found" + (reason.empty() ? "" : " (" + reason + ")");
        return false;
    }
    // This has to come before the next line, which moves `asset` away.
    AssetTypes::RememberKey(asset, key);
    field.set(field.slot, std::move(asset));
    return true;
}

namespace {
const char* const kXyzw[] = {"x", "y", "z", "w"};
const char* const kRgba[] = {"r", "g", "b", "a"};
const char* const kRect[] = {"x", "y", "width", "height"};
} // namespace

// Null means "leave the field as it is", whether the key is absent or the context has already
// failed. That is why the visitors return without an error on null, and why a document may name
// just the fields it changes.
const Json* JsonFieldReader::Lookup(const char* name)
{
    if (_context.Failed()) return nullptr;
    if (!*name) return _element;
    if (!_object->is_object()) return nullptr;
    // Noted even when the key is absent; ReportUnknownKeys compares the document's keys with this
    // list.
    _seen.emplace_back(name);
    auto it = _object->find(name);
    return it == _object->end() ? nullptr : &*it;
}

// Builds the place named in messages: field "x" under path "points[1]" gives "points[1].x", and an
// empty name gives the path itself.
std::string JsonFieldReader::PathOf(const char* name) const
{
    if (!*name) return _path;
    return _path.empty() ? std::string(name) : _path + "." + name;
}

// Call it after the fields were visited without failure: a failed context stops Lookup from noting
// names, and known fields would then be reported as unknown.
void JsonFieldReader::ReportUnknownKeys(const char* typeName)
{
    if (!_context.warnUnknown || !_object->is_object()) return;
    for (auto& [key, value] : _object->items())
        if (std::find(_seen.begin(), _seen.end(), key) == _seen.end())
            Log::Warning(_context.where + ": " + typeName + " has no field \"" + key + "\"");
}

void JsonFieldReader::Visit(const char* name, bool& value)
{
    const Json* v = Lookup(name);
    if (!v) return;
    if (!v->is_boolean()) return _context.Fail(PathOf(name), "expected true or false");
    value = v->get<bool>();
}

void JsonFieldReader::Visit(const char* name, int64_t& value)
{
    const Json* v = Lookup(name);
    if (!v) return;
    // A whole number written with a fraction part ("3.0") counts, within the range of whole numbers.
    if (auto whole = JsonInteger<int64_t>(*v, WholeFractions::Accepted)) {
        value = *whole;
        return;
    }
    // A positive integer still unconverted here does not fit the signed range, for example
    // 9223372036854775808, one above the largest int64_t. It gets its own message because it is a
    // whole number after all.
    if (v->is_number_unsigned())
        return _context.Fail(PathOf(name), "the number " + v->dump() + " is too large for a whole-number field");
    _context.Fail(PathOf(name), v->is_number() ? "expected a whole number, not " + v->dump() : "expected a whole number");
}

void JsonFieldReader::Visit(const char* name, double& value)
{
    const Json* v = Lookup(name);
    if (!v) return;
    if (!v->is_number()) return _context.Fail(PathOf(name), "expected a number");
    value = v->get<double>();
}

void JsonFieldReader::Visit(const char* name, std::string& value)
{
    const Json* v = Lookup(name);
    if (!v) return;
    if (!v->is_string()) return _context.Fail(PathOf(name), "expected a text");
    const auto& text = v->get_ref<const std::string&>();
    // The limit holds only for text read from a document; copies of live objects keep their text
    // at any length. The size is counted in bytes, not characters.
    if (_context.readsContent && text.size() > kMaxTextBytes)
        return _context.Fail(PathOf(name), "a text of " + std::to_string(text.size()) + " bytes, more than the " +
                                               std::to_string(kMaxTextBytes) + " a text field may hold");
    value = text;
}

// Callers fill `out` with the current value first. An array must have exactly `count` numbers,
// while an object may name only some parts: {"y": 5} on (1, 2, 3) gives (1, 5, 3). A failure may
// leave `out` half written, so callers pass a local array and store the value only on success.
bool JsonFieldReader::Floats(const Json& value, float* out, int count, const char* const* keys)
{
    // A part beyond the range of floats is no part of a vector either.
    auto part = [](const Json& v, float& into) {
        if (!v.is_number()) return false;
        const double d = v.get<double>();
        // Written as a negated range test so that NaN, which fails every comparison, is refused as
        // well. 1e39 is a valid double but lies beyond FLT_MAX, and converting it to float would
        // be undefined.
        if (!(d >= -double(FLT_MAX) && d <= double(FLT_MAX))) return false;
        into = float(d);
        return true;
    };
    if (value.is_array()) {
        if (int(value.size()) != count) return false;
        for (int i = 0; i < count; ++i)
            if (!part(value[size_t(i)], out[i])) return false;
        return true;
    }
    if (value.is_object()) {
        for (int i = 0; i < count; ++i) {
            auto it = value.find(keys[i]);
            if (it == value.end()) continue; // missing parts keep their value
            if (!part(*it, out[i])) return false;
        }
        return true;
    }
    return false;
}

void JsonFieldReader::Visit(const char* name, Vector2& value)
{
    const Json* v = Lookup(name);
    if (!v) return;
    float f[2] = {value.x, value.y};
    if (!Floats(*v, f, 2, kXyzw)) return _context.Fail(PathOf(name), "expected [x, y]");
    value = Vector2(f[0], f[1]);
}

void JsonFieldReader::Visit(const char* name, Vector3& value)
{
    const Json* v = Lookup(name);
    if (!v) return;
    float f[3] = {value.x, value.y, value.z};
    if (!Floats(*v, f, 3, kXyzw)) return _context.Fail(PathOf(name), "expected [x, y, z]");
    value = Vector3(f[0], f[1], f[2]);
}

void JsonFieldReader::Visit(const char* name, Vector4& value)
{
    const Json* v = Lookup(name);
    if (!v) return;
    float f[4] = {value.x, value.y, value.z, value.w};
    if (!Floats(*v, f, 4, kXyzw)) return _context.Fail(PathOf(name), "expected [x, y, z, w]");
    value = Vector4(f[0], f[1], f[2], f[3]);
}

void JsonFieldReader::Visit(const char* name, Quaternion& value)
{
    const Json* v = Lookup(name);
    if (!v) return;
    // Three numbers are Euler angles in degrees, four a quaternion.
    if (v->is_array() && v->size() == 3) {
        // Needs no starting values: the array is known to have three elements, so success fills
        // all of them.
        float e[3];
        if (!Floats(*v, e, 3, kXyzw)) return _context.Fail(PathOf(name), "expected Euler angles [x, y, z]");
        value = Quaternion::Euler(e[0], e[1], e[2]);
        return;
    }
    // Starting from the current value lets the object form change single parts.
    float f[4] = {value.x, value.y, value.z, value.w};
    if (!Floats(*v, f, 4, kXyzw)) return _context.Fail(PathOf(name), "expected [x, y, z, w]");
    value = Quaternion(f[0], f[1], f[2], f[3]);
}

void JsonFieldReader::Visit(const char* name, Color& value)
{
    const Json* v = Lookup(name);
    if (!v) return;
    if (v->is_string()) {
        Color parsed;
        if (!Color::TryParseHtml(v->get<std::string>().c_str(), parsed))
            return _context.Fail(PathOf(name), "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        value = parsed;
        return;
    }
    float f[4] = {value.r, value.g, value.b, value.a};
    if (v->is_array() && v->size() == 3) {
        if (!Floats(*v, f, 3, kRgba)) return _context.Fail(PathOf(name), "expected [r, g, b, a]");
        // Three numbers make the colour opaque instead of keeping the old alpha. The object form
        // without "a" does keep it.
        f[3] = 1;
    } else if (!Floats(*v, f, 4, kRgba)) {
        return _context.Fail(PathOf(name), "expected [r, g, b, a]");
    }
    value = Color(f[0], f[1], f[2], f[3]);
}

void JsonFieldReader::Visit(const char* name, Rect& value)
{
    const Json* v = Lookup(name);
    if (!v) return;
    float f[4] = {value.x, value.y, value.width, value.height};
    if (!Floats(*v, f, 4, kRect)) return _context.Fail(PathOf(name), "expected [x, y, width, height]");
    value = Rect(f[0], f[1], f[2], f[3]);
}

void JsonFieldReader::VisitReference(const char* name, ReferenceField& field)
{
    const Json* v = Lookup(name);
    if (!v) return;
    // An explicit null clears the reference, whereas a missing key leaves it alone.
    if (v->is_null()) {
        field.set(field.slot, nullptr);
        return;
    }
    std::string error;
    // With no resolver set, any value but null is an error, reported with the general text.
    if (!_context.resolveReference || !_context.resolveReference(*v, field, error))
        _context.Fail(PathOf(name), error.empty() ? "cannot resolve the reference" : error);
}

void JsonFieldReader::VisitAsset(const char* name, AssetField& field)
{
    const Json* v = Lookup(name);
    if (!v) return;
    if (v->is_null()) {
        field.set(field.slot, nullptr);
        return;
    }
    std::string error;
    if (!_context.resolveAsset || !_context.resolveAsset(*v, field, error))
        _context.Fail(PathOf(name), error.empty() ? "cannot resolve the asset" : error);
}

void JsonFieldReader::VisitStruct(const char* name, StructField& field)
{
    const Json* v = Lookup(name);
    if (!v) return;
    if (!v->is_object()) return _context.Fail(PathOf(name), "expected an object");
    // The inner reader shares the context and extends the path, so a failure inside the struct
    // also stops the outer visit and names the full place.
    JsonFieldReader inner(*v, _context, PathOf(name));
    field.visit(field.slot, inner);
}

void JsonFieldReader::VisitArray(const char* name, ArrayField& field)
{
    const Json* v = Lookup(name);
    if (!v) return;
    if (!v->is_array()) return _context.Fail(PathOf(name), "expected an array");
    // The array takes the document's length before its elements are read, since each is read into
    // its own place by index.
    field.resize(field.slot, v->size());
    for (size_t i = 0; i < v->size() && !_context.Failed(); ++i) {
        auto element = ForElement((*v)[i], _context, PathOf(name) + "[" + std::to_string(i) + "]");
        field.element(field.slot, i, element);
    }
}

void JsonFieldReader::VisitEnum(const char* name, EnumField& field)
{
    const Json* v = Lookup(name);
    if (!v) return;
    if (v->is_string()) {
        auto text = v->get<std::string>();
        for (auto& n : field.names)
            if (text == n.name) return field.set(field.slot, n.value);
        // Gathers all valid names, so the message shows what could have been written.
        std::string known;
        for (auto& n : field.names) known += (known.empty() ? "" : ", ") + std::string(n.name);
        return _context.Fail(PathOf(name), "unknown value \"" + text + "\" (one of " + known + ")");
    }
    // Numbers are read back as written for values without a name.
    if (v->is_number_integer()) return field.set(field.slot, v->get<int64_t>());
    _context.Fail(PathOf(name), "expected the name of a value, as a text");
}

void JsonFieldReader::VisitMap(const char* name, MapField& field)
{
    const Json* v = Lookup(name);
    if (!v) return;
    if (!v->is_object()) return _context.Fail(PathOf(name), "expected an object of keys and values");
    // A map in a document replaces the whole map.
    field.clear(field.slot);
    for (auto& [key, value] : v->items()) {
        if (_context.Failed()) return;
        auto element = ForElement(value, _context, PathOf(name) + "[\"" + key + "\"]");
        // The field itself judges whether the text of a key suits its key type. The map was
        // cleared before the loop, so after a failure it holds only what was read up to then.
        if (!field.element(field.slot, key, element))
            return _context.Fail(PathOf(name), "\"" + key + "\" is no valid key");
    }
}

// With an empty name the value becomes the whole output. `_elementSet` records this for VisitArray
// and VisitMap, which otherwise write null for the element.
void JsonFieldWriter::Put(const char* name, Json value)
{
    if (!*name) {
        _out = std::move(value);
        _elementSet = true;
        return;
    }
    _out[name] = std::move(value);
}

void JsonFieldWriter::VisitReference(const char* name, ReferenceField& field)
{
    Object* object = field.get(field.slot);
    // An empty reference, or one with no writer set, becomes null, which the reader takes as
    // clearing the field.
    Put(name, object && _context.writeReference ? _context.writeReference(object, field) : Json(nullptr));
}

void JsonFieldWriter::VisitAsset(const char* name, AssetField& field)
{
    auto asset = field.get(field.slot);
    Put(name, asset && _context.writeAsset ? _context.writeAsset(asset, field) : Json(nullptr));
}

void JsonFieldWriter::VisitStruct(const char* name, StructField& field)
{
    JsonFieldWriter inner(_context);
    field.visit(field.slot, inner);
    Put(name, std::move(inner._out));
}

void JsonFieldWriter::VisitArray(const char* name, ArrayField& field)
{
    Json array = Json::array();
    size_t n = field.size(field.slot);
    for (size_t i = 0; i < n; ++i) {
        JsonFieldWriter element(_context);
        field.element(field.slot, i, element);
        // An element that wrote nothing still takes its place as null, so later elements keep
        // their index.
        array.push_back(element._elementSet ? std::move(element._out) : Json(nullptr));
    }
    Put(name, std::move(array));
}

void JsonFieldWriter::VisitEnum(const char* name, EnumField& field)
{
    int64_t value = field.get(field.slot);
    // A value without a name (a combination of flags, say) is kept as its number.
    if (const char* n = field.NameOf(value)) Put(name, n);
    else Put(name, value);
}

void JsonFieldWriter::VisitMap(const char* name, MapField& field)
{
    Json object = Json::object();
    for (auto& key : field.keys(field.slot)) {
        JsonFieldWriter element(_context);
        field.element(field.slot, key, element);
        // The key is kept even if its value wrote nothing.
        object[key] = element._elementSet ? std::move(element._out) : Json(nullptr);
    }
    Put(name, std::move(object));
}

} // namespace engine::detail
