/*
 * Reads scene documents from JSON into an in-memory model, builds live objects from such a model,
 * and captures live objects back into a model that can be written as JSON. Parsing turns parent
 * ids into indices and checks references once all ids are known, and building relies on those
 * indices. Building goes in a fixed order (objects, hierarchy and placement, components, field
 * values, active states) and destroys what it made if a step fails. Capturing numbers the objects
 * and components before it writes a field, so a reference can point forward as well as back.
 */
#include "engine/assets/DocumentModel.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/JsonInteger.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <optional>
#include <set>

namespace engine::detail {

namespace {

// The index must be within the model. An object 3 named Door reads as: object 3 ("Door").
std::string Describe(const DocModel& model, size_t index)
{
    const auto& o = model.objects[index];
    std::string text = "object " + std::to_string(index);
    if (o.name) text += " (\"" + *o.name + "\")";
    return text;
}

// Reads exactly `count` numbers. On failure `out` may already hold the first few, so callers use
// it only after a true result.
bool ReadVector(const Json& value, float* out, int count)
{
    if (!value.is_array() || int(value.size()) != count) return false;
    for (int i = 0; i < count; ++i) {
        if (!value[size_t(i)].is_number()) return false;
        const double d = value[size_t(i)].get<double>();
        // Written as a negated range check so that a NaN, which fails both comparisons, is refused
        // too. A value such as 1e39 is a valid double but lies above the largest float (about
        // 3.4e38), so it is stopped before the cast below.
        if (!(d >= -double(FLT_MAX) && d <= double(FLT_MAX))) return false;
        out[i] = float(d);
    }
    return true;
}

// How far from the origin a scene's objects may be placed, and how large they may be, in
// units or pixels: scenes span a few thousand (the largest sample 11,340); at a billion a float
// is 64 units coarse and nothing there can be seen, reached or moved, so a number beyond this
// is damage, not design.
constexpr double kMaxPlacement = 1e6;

// The first number of a transform's value (a vector, or the parts of one in its fields) beyond
// the bound; none when all are within it.
std::optional<double> OutOfPlace(const Json& value)
{
    if (value.is_number()) {
        const double d = value.get<double>();
        // Only a strictly larger magnitude counts: 1000000 and -1000000 pass, 1000000.5 does not.
        return std::fabs(d) > kMaxPlacement ? std::optional<double>(d) : std::nullopt;
    }
    // Returns at the first number out of bounds: [0, 2e6, 3e6] reports 2e6. Elements that are not
    // numbers are passed over here; for position and scale ReadVector refuses them later.
    if (value.is_array())
        for (const auto& part : value)
            if (part.is_number())
                if (auto far = OutOfPlace(part)) return far;
    return std::nullopt;
}

std::string PlacementRefusal(const std::string& where, const std::string& field, double value)
{
    // Ten significant digits need at most 17 characters (sign, digits, point and an exponent such
    // as e+308), so 32 leaves room.
    char number[32];
    std::snprintf(number, sizeof number, "%.10g", value);
    // The cast to int makes the bound print as 1000000; std::to_string on the double would add six
    // decimals.
    return where + ": transform: " + field + ": " + number + " lies beyond the " + std::to_string(int(kMaxPlacement)) +
           " units a scene may reach";
}

// Every {"ref": ...} in a field value must name something of the document.
bool CheckReferences(const Json& value, const DocModel& model, std::string& error)
{
    // Walks nested objects and arrays to any depth and stops at the first bad reference. `model`
    // must already hold all the ids, which is why ParseModel calls this only after its main loop.
    if (value.is_object()) {
        if (auto ref = value.find("ref"); ref != value.end()) {
            if (!ref->is_string()) {
                error = "a \"ref\" must be a text";
                return false;
            }
            auto id = ref->get<std::string>();
            if (!model.objectIds.count(id) && !model.componentIds.count(id)) {
                error = "reference to the unknown id \"" + id + "\"";
                return false;
            }
            // An object with a "ref" counts as one whole reference, so its other keys are not
            // searched. A "component" beside the "ref" is looked up in BuildModel, where the live
            // components exist.
            return true;
        }
        for (auto& [k, v] : value.items())
            if (!CheckReferences(v, model, error)) return false;
    } else if (value.is_array()) {
        for (auto& v : value)
            if (!CheckReferences(v, model, error)) return false;
    }
    return true;
}

// Reads a key that may be left out. Missing and null both succeed and leave `out` empty, so later
// code can tell "not given" from a given default. `check` is the Json type test to pass first,
// such as &Json::is_string; without it a wrong type would make get() throw instead of giving a
// message.
template <class T>
bool Optional(const Json& object, const char* key, std::optional<T>& out, bool (Json::*check)() const noexcept,
              std::string& error, const std::string& where)
{
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return true;
    if (!((*it).*check)()) {
        error = where + ": \"" + key + "\" has the wrong type";
        return false;
    }
    out = it->get<T>();
    return true;
}

} // namespace

// Fills `model` in one pass over the objects, then resolves parents, looks for parent cycles and
// checks references. The model should come in empty, because indices count from 0 and ids already
// in it count as used. Field objects are moved out of `document`, so it is not whole afterwards.
// On failure the model may be partly filled and should be dropped.
bool ParseModel(Json& document, DocModel& model, std::string& error)
{
    if (!document.is_object()) {
        error = "a document must be a JSON object";
        return false;
    }
    if (auto name = document.find("name"); name != document.end()) {
        if (!name->is_string()) {
            error = "\"name\" must be a text";
            return false;
        }
        model.name = name->get<std::string>();
    }
    auto objects = document.find("objects");
    if (objects == document.end() || !objects->is_array()) {
        error = "a document needs an \"objects\" array";
        return false;
    }
    // One entry per object, "" for no parent. The texts wait here because a parent may stand later
    // in the array than its child.
    std::vector<std::string> parentIds;
    model.objects.reserve(objects->size());
    for (size_t i = 0; i < objects->size(); ++i) {
        Json& o = (*objects)[i];
        std::string where = "object " + std::to_string(i);
        if (!o.is_object()) {
            error = where + " is not a JSON object";
            return false;
        }
        DocObject obj;
        // The name is read before the other keys so that their error messages can include it.
        if (!Optional(o, "name", obj.name, &Json::is_string, error, where)) return false;
        if (obj.name) where += " (\"" + *obj.name + "\")";
        std::optional<std::string> id, parent, prefab;
        if (!Optional(o, "id", id, &Json::is_string, error, where) ||
            !Optional(o, "tag", obj.tag, &Json::is_string, error, where) ||
            !Optional(o, "active", obj.active, &Json::is_boolean, error, where) ||
            !Optional(o, "parent", parent, &Json::is_string, error, where) ||
            !Optional(o, "prefab", prefab, &Json::is_string, error, where))
            return false;
        // A layer is one of the 32 a layer mask holds (masks shift by it).
        if (auto layer = o.find("layer"); layer != o.end() && !layer->is_null()) {
            auto number = JsonInteger<int>(*layer);
            if (!number || *number < 0 || *number > 31) {
                error = where + ": \"layer\" must be a whole number from 0 to 31, not " + layer->dump();
                return false;
            }
            obj.layer = *number;
        }
        // An object without an id is named by its position: the third becomes "#2". Objects and
        // components share one set of ids, since a "ref" does not say which of the two it means.
        // An earlier object that spells out "#2" therefore clashes with an unnamed third one, and
        // the document is refused.
        obj.id = id ? *id : "#" + std::to_string(i);
        if (obj.id.empty() || model.objectIds.count(obj.id) || model.componentIds.count(obj.id)) {
            error = where + ": the id \"" + obj.id + "\" is empty or used twice";
            return false;
        }
        model.objectIds[obj.id] = int(i);
        parentIds.push_back(parent.value_or(""));
        obj.prefab = prefab.value_or("");

        if (auto t = o.find("transform"); t != o.end() && !t->is_null()) {
            if (!t->is_object()) {
                error = where + ": \"transform\" must be an object";
                return false;
            }
            std::optional<std::string> type;
            if (!Optional(*t, "type", type, &Json::is_string, error, where + " transform")) return false;
            obj.transformType = type.value_or("");
            // Naming the plain type means the same as naming none. Clearing it lets later code
            // take an empty text as "plain transform" with no registry lookup.
            if (obj.transformType == "Transform") obj.transformType.clear();
            // The bound is tested before the shape, so a huge number is reported with its value.
            // Rotation is not held to the bound in this step.
            for (const char* field : {"position", "scale"})
                if (auto value = t->find(field); value != t->end())
                    if (auto far = OutOfPlace(*value)) {
                        error = PlacementRefusal(where, field, *far);
                        return false;
                    }
            // A "fields" value that is not an object is passed over here and refused further down,
            // where the fields are taken.
            if (auto f = t->find("fields"); f != t->end() && f->is_object())
                for (auto& [field, value] : f->items())
                    if (auto far = OutOfPlace(value)) {
                        error = PlacementRefusal(where, field, *far);
                        return false;
                    }
            float v[4];
            if (auto p = t->find("position"); p != t->end()) {
                if (!ReadVector(*p, v, 3)) {
                    error = where + ": \"position\" must be [x, y, z]";
                    return false;
                }
                obj.position = Vector3(v[0], v[1], v[2]);
            }
            if (auto r = t->find("rotation"); r != t->end()) {
                // The number of elements decides the meaning: three are Euler angles, four are
                // quaternion parts in the order x, y, z, w. ModelToJson writes four.
                if (ReadVector(*r, v, 3)) obj.rotation = Quaternion::Euler(v[0], v[1], v[2]);
                else if (ReadVector(*r, v, 4)) obj.rotation = Quaternion(v[0], v[1], v[2], v[3]);
                else {
                    error = where + ": \"rotation\" must be Euler angles [x, y, z] or a quaternion [x, y, z, w]";
                    return false;
                }
            }
            if (auto s = t->find("scale"); s != t->end()) {
                if (!ReadVector(*s, v, 3)) {
                    error = where + ": \"scale\" must be [x, y, z]";
                    return false;
                }
                obj.scale = Vector3(v[0], v[1], v[2]);
            }
            if (auto f = t->find("fields"); f != t->end()) {
                if (!f->is_object()) {
                    error = where + ": transform \"fields\" must be an object";
                    return false;
                }
                // Moved to avoid copying a possibly large tree. The bound check above has to come
                // first, as it still reads these values from the document.
                obj.transformFields = std::move(*f);
            }
        }
        if (auto cs = o.find("components"); cs != o.end() && !cs->is_null()) {
            if (!cs->is_array()) {
                error = where + ": \"components\" must be an array";
                return false;
            }
            for (size_t k = 0; k < cs->size(); ++k) {
                Json& c = (*cs)[k];
                std::string cwhere = where + " component " + std::to_string(k);
                if (!c.is_object()) {
                    error = cwhere + " is not a JSON object";
                    return false;
                }
                DocComponent comp;
                auto type = c.find("type");
                if (type == c.end() || !type->is_string() || type->get<std::string>().empty()) {
                    error = cwhere + " needs a \"type\"";
                    return false;
                }
                comp.type = type->get<std::string>();
                std::optional<std::string> cid;
                if (!Optional(c, "id", cid, &Json::is_string, error, cwhere) ||
                    !Optional(c, "enabled", comp.enabled, &Json::is_boolean, error, cwhere))
                    return false;
                // A component id is optional and none is made up. A component without one can
                // still be reached by a "ref" to its object together with a "component" type name.
                if (cid) {
                    if (cid->empty() || model.objectIds.count(*cid) || model.componentIds.count(*cid)) {
                        error = cwhere + ": the id \"" + *cid + "\" is empty or used twice";
                        return false;
                    }
                    comp.id = *cid;
                    // Stores the object index and the component index. Object i is not in the
                    // model yet, but it will land at that index: each earlier round added exactly
                    // one object or returned with an error.
                    model.componentIds[*cid] = {int(i), int(k)};
                }
                if (auto f = c.find("fields"); f != c.end() && !f->is_null()) {
                    if (!f->is_object()) {
                        error = cwhere + ": \"fields\" must be an object";
                        return false;
                    }
                    comp.fields = std::move(*f);
                }
                obj.components.push_back(std::move(comp));
            }
        }
        // Added only once the object is read completely, so model.objects and parentIds have the
        // same length when the loop ends.
        model.objects.push_back(std::move(obj));
    }
    // Ids may be used before they are defined, so parents and references are checked last.
    for (size_t i = 0; i < model.objects.size(); ++i) {
        if (parentIds[i].empty()) continue;
        auto it = model.objectIds.find(parentIds[i]);
        if (it == model.objectIds.end()) {
            error = Describe(model, i) + ": unknown parent \"" + parentIds[i] + "\"";
            return false;
        }
        // From here on the parent is an index into model.objects. Objects without a parent keep
        // the field's default, which the loops below treat as negative.
        model.objects[i].parent = it->second;
    }
    for (size_t i = 0; i < model.objects.size(); ++i) {
        // A chain without a cycle takes fewer steps than there are objects, so exceeding that
        // count proves a loop. Two objects that are each other's parent reach step 3 with a count
        // of 2 and fail. BuildModel depends on this check, since it sets the parents without
        // looking for cycles.
        int steps = 0;
        for (int p = model.objects[i].parent; p >= 0; p = model.objects[size_t(p)].parent)
            if (++steps > int(model.objects.size())) {
                error = Describe(model, i) + ": its parents form a cycle";
                return false;
            }
    }
    for (size_t i = 0; i < model.objects.size(); ++i) {
        auto& obj = model.objects[i];
        std::string refError;
        if (!CheckReferences(obj.transformFields, model, refError)) {
            error = Describe(model, i) + " transform: " + refError;
            return false;
        }
        for (size_t k = 0; k < obj.components.size(); ++k)
            if (!CheckReferences(obj.components[k].fields, model, refError)) {
                error = Describe(model, i) + " component " + obj.components[k].type + ": " + refError;
                return false;
            }
    }
    return true;
}

// Writes a document that ParseModel can read. Defaults are left out (the tag "Untagged", layer 0,
// active, enabled, empty fields) to keep it short, so a value that was given as its default comes
// back as not given.
Json ModelToJson(const DocModel& model)
{
    Json objects = Json::array();
    for (auto& obj : model.objects) {
        Json o = Json::object();
        o["id"] = obj.id;
        if (obj.name) o["name"] = *obj.name;
        if (obj.tag && *obj.tag != "Untagged") o["tag"] = *obj.tag;
        if (obj.layer && *obj.layer != 0) o["layer"] = *obj.layer;
        if (obj.active && !*obj.active) o["active"] = false;
        // Written as an id, not an index, because ParseModel looks parents up by id.
        if (obj.parent >= 0) o["parent"] = model.objects[size_t(obj.parent)].id;
        if (!obj.prefab.empty()) o["prefab"] = obj.prefab;
        Json t = Json::object();
        if (!obj.transformType.empty()) t["type"] = obj.transformType;
        if (obj.position) t["position"] = {obj.position->x, obj.position->y, obj.position->z};
        // Four numbers make ParseModel take the quaternion branch, so the rotation does not pass
        // through Euler angles.
        if (obj.rotation) t["rotation"] = {obj.rotation->x, obj.rotation->y, obj.rotation->z, obj.rotation->w};
        if (obj.scale) t["scale"] = {obj.scale->x, obj.scale->y, obj.scale->z};
        // empty() is true for a null value as well as for {}, so fields that were never set are
        // left out too.
        if (!obj.transformFields.empty()) t["fields"] = obj.transformFields;
        if (!t.empty()) o["transform"] = std::move(t);
        if (!obj.components.empty()) {
            Json cs = Json::array();
            for (auto& c : obj.components) {
                // The double braces make an object with one key; the JSON library reads a list of
                // text-and-value pairs as an object, not as an array.
                Json j = {{"type", c.type}};
                if (!c.id.empty()) j["id"] = c.id;
                if (c.enabled && !*c.enabled) j["enabled"] = false;
                if (!c.fields.empty()) j["fields"] = c.fields;
                cs.push_back(std::move(j));
            }
            o["components"] = std::move(cs);
        }
        objects.push_back(std::move(o));
    }
    Json doc = Json::object();
    if (!model.name.empty()) doc["name"] = model.name;
    doc["objects"] = std::move(objects);
    return doc;
}

namespace {
// Adds each key once, in the order first met. The linear search keeps that order without a second
// container.
void CollectAssetKeys(const Json& value, std::vector<std::string>& keys)
{
    if (value.is_object()) {
        // Only an object whose single key is "asset" counts as an asset value. With more keys it
        // is treated as ordinary data, and its inner values are searched.
        if (auto asset = value.find("asset"); asset != value.end() && asset->is_string() && value.size() == 1) {
            auto key = asset->get<std::string>();
            if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(std::move(key));
            return;
        }
        for (auto& [name, inner] : value.items()) CollectAssetKeys(inner, keys);
    } else if (value.is_array()) {
        for (auto& inner : value) CollectAssetKeys(inner, keys);
    }
}
} // namespace

// Gathers keys from transform fields and component fields, object by object. The prefab an object
// names is not part of the result.
std::vector<std::string> AssetKeysOf(const DocModel& model)
{
    std::vector<std::string> keys;
    for (auto& object : model.objects) {
        CollectAssetKeys(object.transformFields, keys);
        for (auto& component : object.components) CollectAssetKeys(component.fields, keys);
    }
    return keys;
}

// Checks type names only, not fields. BuildModel calls it before making anything, so an unknown
// type fails with nothing to undo, and later steps may use the looked-up transform type without
// testing it for null.
bool ValidateModel(const DocModel& model, const Registry& registry, std::string& error)
{
    for (size_t i = 0; i < model.objects.size(); ++i) {
        auto& obj = model.objects[i];
        if (!obj.transformType.empty() && !registry.FindTransform(obj.transformType)) {
            error = Describe(model, i) + ": unknown transform type \"" + obj.transformType + "\"";
            return false;
        }
        for (auto& c : obj.components)
            if (!registry.FindComponent(c.type)) {
                error = Describe(model, i) + ": unknown component type \"" + c.type + "\"";
                return false;
            }
    }
    return true;
}

namespace {

// Puts `target` (an object or one of its parts) into a reference field: the object itself, its
// transform or the first of its components that fits.
bool SetReference(ReferenceField& field, Object* target)
{
    // `set` both tries and stores: it returns false when the object does not fit the field's type.
    // The order matters, because the first fit wins: the target itself, then the components of a
    // scene object in their order.
    if (field.set(field.slot, target)) return true;
    if (auto* sceneObj = dynamic_cast<SceneObject*>(target)) {
        for (auto& c : sceneObj->Components())
            if (field.set(field.slot, c.get())) return true;
        return false;
    }
    // The other way round: a component given to a field that wants its scene object.
    if (auto* c = dynamic_cast<Component*>(target)) return field.set(field.slot, c->GetSceneObject());
    return false;
}

} // namespace

// On success `created` holds one object per model object, at the same index. Failures before the
// activation batch begins return at once; after that point they must go through `undo` or `fail`,
// which destroy what was made and end the batch.
bool BuildModel(const DocModel& model, const BuildOptions& options, std::vector<SceneObject*>& created, std::string& error)
{
    if (!Engine::HasCurrent()) {
        error = "no engine is running";
        return false;
    }
    // Each nested prefab builds one level deeper, so a prefab that contains itself stops here once
    // the depth passes 16 instead of recursing until the stack runs out.
    if (options.depth > 16) {
        error = options.where + ": prefabs nested too deep (a prefab that contains itself?)";
        return false;
    }
    Engine& engine = Engine::Current();
    Registry& registry = engine.GetRegistry();
    if (!ValidateModel(model, registry, error)) {
        error = options.where.empty() ? error : options.where + ": " + error;
        return false;
    }
    IAssetResolver* resolver = options.resolver ? options.resolver : DefaultAssetResolver();

    size_t n = model.objects.size();
    // `objects[i]` and `components[i][k]` mirror the indices of the model. The reference lookup
    // and the field loop below rely on this match.
    std::vector<SceneObject*> objects(n, nullptr);
    std::vector<std::vector<Component*>> components(n);
    std::vector<Ref<SceneObject>> made; // everything, for the way back
    made.reserve(n);
    // Every way out from here has to end the batch once: `undo` does it on failure, the last lines
    // on success. A nested prefab build begins and ends its own batch inside this one.
    engine.BeginActivationBatch();
    // Everything made is taken away again; `located` says where the document went wrong.
    auto undo = [&](std::string located) {
        error = std::move(located);
        // Newest first, and each handle is tested before use in case its object is already gone.
        for (auto it = made.rbegin(); it != made.rend(); ++it)
            if (*it) Object::DestroyImmediate(it->Get());
        engine.EndActivationBatch();
        created.clear();
        return false;
    };
    // Puts the document's place in front of the message. `undo` is called directly only where the
    // message already holds it.
    auto fail = [&](std::string message) {
        return undo(options.where.empty() ? std::move(message) : options.where + ": " + message);
    };

    // Objects.
    for (size_t i = 0; i < n; ++i) {
        auto& obj = model.objects[i];
        SceneObject* sceneObj = nullptr;
        if (!obj.prefab.empty()) {
            std::string why;
            // The cast is unchecked: it relies on the resolver giving a Prefab when asked for that
            // type. Without a resolver the result is null and the build fails as "not found".
            auto prefab = std::static_pointer_cast<Prefab>(resolver ? resolver->ResolveAsset(obj.prefab, typeid(Prefab), why)
                                                                    : nullptr);
            if (!prefab) return fail(Describe(model, i) + ": prefab \"" + obj.prefab + "\" not found" +
                                     (why.empty() ? "" : " (" + why + ")"));
            // The prefab gets only the resolver, a place for messages and the depth. Parent,
            // external objects and shared assets belong to the outer model; its own indices would
            // mean nothing inside the prefab.
            BuildOptions inner;
            inner.resolver = options.resolver;
            inner.where = "prefab \"" + obj.prefab + "\"";
            inner.depth = options.depth + 1;
            std::vector<SceneObject*> innerMade;
            // A failed inner build has already destroyed its own objects, so only those made
            // earlier in this loop are left for `fail` to take away.
            if (!BuildModel(prefab->Model(), inner, innerMade, why)) return fail(why);
            // Only the prefab's root stands for this model object. References and placement in the
            // outer model apply to that root.
            sceneObj = innerMade[size_t(prefab->RootIndex())];
            made.emplace_back(sceneObj);
        } else if (obj.transformType.empty()) {
            sceneObj = SceneObject::Create(obj.name.value_or("SceneObject"));
            made.emplace_back(sceneObj);
        } else {
            // The lookup cannot give null here, as ValidateModel has already found each transform
            // type.
            sceneObj = registry.FindTransform(obj.transformType)->factory(obj.name.value_or("SceneObject"));
            made.emplace_back(sceneObj);
        }
        // Applied only when given, so a prefab instance keeps the prefab's own name, tag and layer
        // unless the document overrides them.
        if (obj.name) sceneObj->SetName(*obj.name);
        if (obj.tag) sceneObj->SetTag(*obj.tag);
        if (obj.layer) sceneObj->SetLayer(*obj.layer);
        objects[i] = sceneObj;
    }
    // Hierarchy and placement.
    for (size_t i = 0; i < n; ++i) {
        auto& obj = model.objects[i];
        Transform* t = objects[i]->GetTransform();
        // All objects exist by now, so a child may come before its parent in the document. The
        // parent is set before the local position, rotation and scale, so those are applied last
        // and stand. `options.parent` takes only the objects that have no parent in the model.
        if (obj.parent >= 0) t->SetParent(objects[size_t(obj.parent)]->GetTransform(), false);
        else if (options.parent) t->SetParent(options.parent, false);
        if (obj.position) t->SetLocalPosition(*obj.position);
        if (obj.rotation) t->SetLocalRotation(*obj.rotation);
        if (obj.scale) t->SetLocalScale(*obj.scale);
    }
    // Components, all of them before any field is set so references can point anywhere.
    for (size_t i = 0; i < n; ++i)
        for (auto& c : model.objects[i].components) {
            Component* made = registry.CreateComponent(c.type, *objects[i]);
            if (!made) return fail(Describe(model, i) + ": component \"" + c.type + "\" could not be added");
            // Added in the order of the model, which keeps `components[i][k]` paired with entry k
            // of the object's component list.
            components[i].push_back(made);
        }

    FieldReadContext context;
    context.readsContent = options.content;
    // Accepts two forms: {"ext": k}, an index into the caller's list of outside objects, and
    // {"ref": id}, optionally with a "component". The first counts only when the caller gave a
    // list.
    context.resolveReference = [&](const Json& value, ReferenceField& field, std::string& why) {
        Object* target = nullptr;
        if (auto ext = value.find("ext"); ext != value.end() && ext->is_number_unsigned() && options.externals) {
            size_t k = ext->get<size_t>();
            if (k >= options.externals->size()) return false;
            target = (*options.externals)[k];
            // A null entry in the list is a valid outcome and clears the field; it is not reported
            // as an unknown reference.
            if (!target) return field.set(field.slot, nullptr);
        } else if (auto ref = value.find("ref"); ref != value.end() && ref->is_string()) {
            auto id = ref->get<std::string>();
            if (auto o = model.objectIds.find(id); o != model.objectIds.end()) target = objects[size_t(o->second)];
            else if (auto c = model.componentIds.find(id); c != model.componentIds.end())
                target = components[size_t(c->second.first)][size_t(c->second.second)];
            // Narrows the reference to one component. With {"ref": "#2", "component": "Door"} the
            // name is tried first as a component id, then as a type among the components that
            // object "#2" lists, and last among the live components if "#2" is a prefab instance.
            if (auto part = value.find("component"); target && part != value.end() && part->is_string()) {
                auto name = part->get<std::string>();
                auto* sceneObj = dynamic_cast<SceneObject*>(target);
                Object* found = nullptr;
                if (auto c = model.componentIds.find(name); c != model.componentIds.end())
                    found = components[size_t(c->second.first)][size_t(c->second.second)];
                else if (sceneObj) {
                    // Reached only when the target is a scene object, which means `id` was found
                    // among the object ids, so at() does not throw.
                    int index = model.objectIds.at(id);
                    auto& comps = model.objects[size_t(index)].components;
                    for (size_t k = 0; k < comps.size(); ++k)
                        if (comps[k].type == name) {
                            // With several components of one type the first in document order is
                            // taken; an id is needed to name another.
                            found = components[size_t(index)][k];
                            break;
                        }
                    // A prefab instance brings its components from the prefab, not from here.
                    if (!found && !model.objects[size_t(index)].prefab.empty())
                        for (auto* c : sceneObj->GetComponents<Component>())
                            if (c->RegisteredTypeName() == name || name == c->TypeName()) {
                                found = c;
                                break;
                            }
                }
                if (!found) {
                    why = "\"" + id + "\" has no component \"" + name + "\"";
                    return false;
                }
                target = found;
            }
            if (!target) {
                why = "reference to the unknown id \"" + id + "\"";
                return false;
            }
        } else {
            why = "a reference must be null or {\"ref\": \"<id>\"}";
            return false;
        }
        if (!SetReference(field, target)) {
            why = std::string("the reference does not fit a field of type ") + field.type->name();
            return false;
        }
        return true;
    };
    context.resolveAsset = [&](const Json& value, AssetField& field, std::string& why) {
        // {"shared": k} puts the very pointer from the caller's list into the field, so no key is
        // needed and nothing is resolved. Without a list the value is read as an asset key.
        if (auto s = value.find("shared"); value.is_object() && s != value.end() && options.shared) {
            if (!s->is_number_unsigned() || s->get<size_t>() >= options.shared->size()) return false;
            field.set(field.slot, (*options.shared)[s->get<size_t>()]);
            return true;
        }
        return ResolveAssetKey(value, field, resolver, why);
    };

    // Both loops stop at the first failure, so the error that is reported belongs to the object
    // named in `context.where`.
    for (size_t i = 0; i < n && !context.Failed(); ++i) {
        auto& obj = model.objects[i];
        context.where = (options.where.empty() ? "" : options.where + " ") + Describe(model, i);
        if (!obj.transformFields.empty()) {
            const auto& transform = *objects[i]->GetTransform();
            // Looked up by the live transform's actual type, not by the type in the model: a
            // prefab instance gets its transform from the prefab, and the model may name none.
            auto* type = registry.FindTransform(std::type_index(typeid(transform)));
            if (type && type->fields) {
                JsonFieldReader reader(obj.transformFields, context);
                type->fields(*objects[i]->GetTransform(), reader);
                reader.ReportUnknownKeys(type->name.c_str());
            } else {
                Log::Warning(context.where + ": the transform has no fields; its \"fields\" are ignored");
            }
        }
        for (size_t k = 0; k < obj.components.size() && !context.Failed(); ++k) {
            auto& c = obj.components[k];
            Component* comp = components[i][k];
            if (!c.fields.empty()) {
                auto accessor = registry.FindComponentFields(c.type);
                if (!accessor) {
                    Log::Warning(context.where + ": " + c.type + " has no fields; its \"fields\" are ignored");
                } else {
                    // The component's type is added to the place for messages while its fields are
                    // read, then taken off again; otherwise the next component's messages would
                    // carry this one's name as well.
                    std::string outer = context.where;
                    context.where = outer + " " + c.type;
                    JsonFieldReader reader(c.fields, context);
                    accessor(*comp, reader);
                    if (!context.Failed()) reader.ReportUnknownKeys(c.type.c_str());
                    context.where = outer;
                }
            }
            // Set after the fields have been read. Only a Behaviour can be switched, so for other
            // components the value has no effect.
            if (c.enabled)
                if (auto* b = dynamic_cast<Behaviour*>(comp)) b->SetEnabled(*c.enabled);
        }
    }
    if (context.Failed()) return undo(context.error); // it names the document, object and component
    // Objects are switched off last, when all references and fields are in place, and while the
    // activation batch is still open.
    for (size_t i = 0; i < n; ++i)
        if (model.objects[i].active && !*model.objects[i].active) objects[i]->SetActive(false);
    created = objects;
    engine.EndActivationBatch();
    return true;
}

// The reverse of BuildModel: lists the objects under the roots, gives ids to objects and
// components, then writes their fields. Null roots are skipped. `model` should come in empty. When
// the options hold lists for outside objects or shared assets, these are appended to, and
// BuildModel needs the same lists to resolve the indices.
void CaptureModel(const std::vector<SceneObject*>& roots, const CaptureOptions& options, DocModel& model)
{
    // Without an engine there is no registry; each component other than a transform is then left
    // out with a warning.
    Registry* registry = Engine::HasCurrent() ? &Engine::Current().GetRegistry() : nullptr;
    std::vector<SceneObject*> all;
    for (auto* root : roots)
        if (root) root->CollectHierarchy(all, true);
    // The position in `all` is an object's number throughout: its index in the model and the
    // number in its id "#i".
    std::map<const SceneObject*, int> index;
    for (size_t i = 0; i < all.size(); ++i) index.emplace(all[i], int(i));

    // Ids of every component first: fields may point at components further on.
    std::map<const Component*, std::string> componentIds;
    // For each object, the components that will be written with their type names. The writing loop
    // goes by this list, so a component that was skipped is also missing from the ids.
    std::vector<std::vector<std::pair<Component*, std::string>>> kept(all.size());
    for (size_t i = 0; i < all.size(); ++i) {
        int k = 0;
        for (auto& c : all[i]->Components()) {
            // The transform is written as the object's own placement, not as a component.
            if (dynamic_cast<Transform*>(c.get())) continue;
            const std::string* name = registry ? registry->ComponentTypeName(*c) : nullptr;
            std::string typeName = name ? *name : std::string(c->TypeName());
            if (typeName.empty() || !registry || !registry->FindComponent(typeName)) {
                // typeid on a reference to a polymorphic object gives its actual class, so the
                // warning names the real type and not the base.
                const Component& unregistered = *c;
                Log::Warning("\"" + all[i]->Name() + "\": a component of an unregistered type is not copied (" +
                             typeid(unregistered).name() + ")");
                continue;
            }
            // Numbers only the components that are kept: if the second of three is skipped, object
            // 2 gets "#2:0" and "#2:1". The number thus equals the component's index in the model.
            // The colon keeps these ids apart from object ids such as "#2".
            std::string id = "#" + std::to_string(i) + ":" + std::to_string(k++);
            componentIds[c.get()] = id;
            kept[i].emplace_back(c.get(), typeName);
        }
    }
    FieldWriteContext context;
    // Tries to name the target by an id within the capture, then by a place in the outside list,
    // and only then drops it with a warning.
    context.writeReference = [&](Object* object, const ReferenceField&) -> Json {
        if (auto* sceneObj = dynamic_cast<SceneObject*>(object)) {
            if (auto it = index.find(sceneObj); it != index.end()) return {{"ref", "#" + std::to_string(it->second)}};
        } else if (auto* t = dynamic_cast<Transform*>(object)) {
            // A transform has no id of its own, so its object is named instead. On building,
            // SetReference tries the object first and then its components, and so gets back to the
            // transform.
            if (auto it = index.find(t->GetSceneObject()); it != index.end())
                return {{"ref", "#" + std::to_string(it->second)}};
        } else if (auto* c = dynamic_cast<Component*>(object)) {
            // A component that was not kept has no id and falls through to the outside list below.
            if (auto it = componentIds.find(c); it != componentIds.end()) return {{"ref", it->second}};
        }
        if (options.externals) {
            // Appended for each reference without looking for an earlier entry, so an object
            // referred to twice takes two places. The first entry gives {"ext": 0}.
            options.externals->push_back(object);
            return {{"ext", options.externals->size() - 1}};
        }
        Log::Warning("a reference to \"" + object->Name() + "\" outside the written objects is dropped");
        return nullptr;
    };
    context.writeAsset = [&](const std::shared_ptr<void>& asset, const AssetField&) -> Json {
        if (options.shared) {
            // The list holds the pointer itself, so assets without a key can be carried over to
            // BuildModel too.
            options.shared->push_back(asset);
            return {{"shared", options.shared->size() - 1}};
        }
        auto key = AssetTypes::KeyOf(asset.get());
        if (key.empty()) {
            Log::Warning("an asset loaded without a key cannot be written; the field is left empty");
            return nullptr;
        }
        return {{"asset", key}};
    };

    // Sized once before the loop, so the reference to the current object stays valid while it is
    // filled.
    model.objects.resize(all.size());
    for (size_t i = 0; i < all.size(); ++i) {
        SceneObject* sceneObj = all[i];
        DocObject& obj = model.objects[i];
        obj.id = "#" + std::to_string(i);
        model.objectIds[obj.id] = int(i);
        obj.name = sceneObj->Name();
        obj.tag = sceneObj->Tag();
        obj.layer = sceneObj->Layer();
        obj.active = sceneObj->ActiveSelf();
        Transform* t = sceneObj->GetTransform();
        // A parent outside the captured objects is not recorded, which makes the child a root of
        // the model. BuildModel can then place it under `options.parent`.
        if (auto p = t->Parent(); p && index.count(p->GetSceneObject())) obj.parent = index.at(p->GetSceneObject());
        obj.position = t->LocalPosition();
        obj.rotation = t->LocalRotation();
        obj.scale = t->LocalScale();
        // Compares the exact type, so only a transform of a derived class records a type name and
        // fields.
        if (typeid(*t) != typeid(Transform)) {
            if (auto* type = registry ? registry->FindTransform(std::type_index(typeid(*t))) : nullptr) {
                obj.transformType = type->name;
                if (type->fields) {
                    JsonFieldWriter writer(context);
                    type->fields(*t, writer);
                    obj.transformFields = std::move(writer.Result());
                }
            } else {
                Log::Warning("\"" + sceneObj->Name() + "\": its transform type is not registered; a plain transform is used");
            }
        }
        for (auto& [c, typeName] : kept[i]) {
            DocComponent comp;
            comp.type = typeName;
            comp.id = componentIds[c];
            // Taken before the component is added, so the current size is the index it will get.
            model.componentIds[comp.id] = {int(i), int(obj.components.size())};
            if (auto* b = dynamic_cast<Behaviour*>(c)) comp.enabled = b->Enabled();
            // The registry is not null here: without one nothing was kept and this loop has no
            // rounds.
            if (auto accessor = registry->FindComponentFields(typeName)) {
                JsonFieldWriter writer(context);
                accessor(*c, writer);
                comp.fields = std::move(writer.Result());
            }
            obj.components.push_back(std::move(comp));
        }
    }
}

} // namespace engine::detail
