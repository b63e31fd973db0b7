#pragma once
// Internal to engine/assets: reading and writing fields as JSON values.
#include "engine/core/FieldVisitor.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>

namespace engine {
class IAssetResolver;
}

namespace engine::detail {

using Json = nlohmann::json;

// Sets `field` to the asset a value names, as a key or {"asset": "<key>"}, found through
// `resolver`; false with `why` set when the value is malformed or nothing has that key.
bool ResolveAssetKey(const Json& value, AssetField& field, IAssetResolver* resolver, std::string& why);

// What a field reader cannot decide alone: references and assets. The first error stops
// further reading.
struct FieldReadContext {
    // Sets `field` from a reference value; false with `error` set when it cannot.
    std::function<bool(const Json& value, ReferenceField& field, std::string& error)> resolveReference;
    std::function<bool(const Json& value, AssetField& field, std::string& error)> resolveAsset;
    std::string error;
    bool warnUnknown = true;
    bool readsContent = true; // a document of content, not a copy of live objects
    std::string where;        // the document object and component, for messages

    bool Failed() const { return !error.empty(); }
    void Fail(const std::string& path, const std::string& message)
    {
        if (error.empty()) error = where + (path.empty() ? "" : "." + path) + ": " + message;
    }
};

// Sets fields from a JSON object (or, for array elements, from one JSON value). Absent keys
// leave the field as it is.
class JsonFieldReader : public FieldVisitor {
public:
    JsonFieldReader(const Json& object, FieldReadContext& context, std::string path = {})
        : _object(&object), _context(context), _path(std::move(path))
    {
    }
    static JsonFieldReader ForElement(const Json& element, FieldReadContext& context, std::string path)
    {
        JsonFieldReader reader(element, context, std::move(path));
        reader._element = &element;
        return reader;
    }

    void Visit(const char* name, bool& value) override;
    void Visit(const char* name, int64_t& value) override;
    void Visit(const char* name, double& value) override;
    void Visit(const char* name, std::string& value) override;
    void Visit(const char* name, Vector2& value) override;
    void Visit(const char* name, Vector3& value) override;
    void Visit(const char* name, Vector4& value) override;
    void Visit(const char* name, Quaternion& value) override;
    void Visit(const char* name, Color& value) override;
    void Visit(const char* name, Rect& value) override;
    void VisitReference(const char* name, ReferenceField& field) override;
    void VisitAsset(const char* name, AssetField& field) override;
    void VisitStruct(const char* name, StructField& field) override;
    void VisitArray(const char* name, ArrayField& field) override;
    void VisitEnum(const char* name, EnumField& field) override;
    void VisitMap(const char* name, MapField& field) override;
    void Refuse(const char* name, const std::string& why) override { _context.Fail(PathOf(name), why); }
    bool ReadsContent() const override { return _context.readsContent; }

    // Names of keys the type never asked for.
    void ReportUnknownKeys(const char* typeName);

private:
    const Json* Lookup(const char* name);
    std::string PathOf(const char* name) const;
    bool Floats(const Json& value, float* out, int count, const char* const* keys);

    const Json* _object;
    const Json* _element = nullptr;
    FieldReadContext& _context;
    std::string _path;
    std::vector<std::string> _seen;
};

struct FieldWriteContext {
    std::function<Json(Object* object, const ReferenceField& field)> writeReference;
    std::function<Json(const std::shared_ptr<void>& asset, const AssetField& field)> writeAsset;
};

// Collects fields into a JSON object (or one value for an array element).
class JsonFieldWriter : public FieldVisitor {
public:
    explicit JsonFieldWriter(FieldWriteContext& context) : _context(context), _out(Json::object()) {}

    void Visit(const char* name, bool& value) override { Put(name, value); }
    void Visit(const char* name, int64_t& value) override { Put(name, value); }
    void Visit(const char* name, double& value) override { Put(name, value); }
    void Visit(const char* name, std::string& value) override { Put(name, value); }
    void Visit(const char* name, Vector2& value) override { Put(name, Json::array({value.x, value.y})); }
    void Visit(const char* name, Vector3& value) override { Put(name, Json::array({value.x, value.y, value.z})); }
    void Visit(const char* name, Vector4& value) override
    {
        Put(name, Json::array({value.x, value.y, value.z, value.w}));
    }
    void Visit(const char* name, Quaternion& value) override
    {
        Put(name, Json::array({value.x, value.y, value.z, value.w}));
    }
    void Visit(const char* name, Color& value) override { Put(name, Json::array({value.r, value.g, value.b, value.a})); }
    void Visit(const char* name, Rect& value) override
    {
        Put(name, Json::array({value.x, value.y, value.width, value.height}));
    }
    void VisitReference(const char* name, ReferenceField& field) override;
    void VisitAsset(const char* name, AssetField& field) override;
    void VisitStruct(const char* name, StructField& field) override;
    void VisitArray(const char* name, ArrayField& field) override;
    void VisitEnum(const char* name, EnumField& field) override;
    void VisitMap(const char* name, MapField& field) override;

    Json& Result() { return _out; }

private:
    void Put(const char* name, Json value);
    FieldWriteContext& _context;
    Json _out;
    bool _elementSet = false;
};

} // namespace engine::detail
