/*
 * Builds object templates from JSON text or from a live object, and makes new object trees from
 * them. Parse and FromObject both fill the same document model, and the remaining methods read
 * that model without changing it. Instantiate hands it to the model builder, while
 * ReadRootFieldsInto replays the fields of one root component through a JSON reader and makes no
 * object. Both depend on _root being the index of the root in the model's object list.
 */
#include "engine/assets/Prefab.h"

#include "engine/assets/DocumentModel.h"
#include "engine/core/Engine.h"
#include "engine/core/JsonDepth.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"


namespace engine {

// The model is made here, so the methods can dereference _model without a null check.
Prefab::Prefab() : _model(std::make_unique<detail::DocModel>()) {}
// Defined here because the header only forward-declares DocModel, and unique_ptr needs the
// complete type to delete it.
Prefab::~Prefab() = default;

std::shared_ptr<Prefab> Prefab::Parse(std::string_view text, std::string* error, std::string name)
{
    auto fail = [&](const std::string& why) -> std::shared_ptr<Prefab> {
        if (error) *error = (name.empty() ? std::string("prefab") : name) + ": " + why;
        return nullptr;
    };
    if (std::string refused = DocumentRefused(text); !refused.empty()) return fail(refused);
    auto json = detail::Json::parse(text, nullptr, false);
    if (json.is_discarded()) return fail("not valid JSON");
    std::shared_ptr<Prefab> prefab(new Prefab());
    std::string why;
    if (!detail::ParseModel(json, *prefab->_model, why)) return fail(why);
    // An object with a negative parent is a root. Parents -1, 0, -1 count two roots and are
    // refused, as is a document with no objects, so _root is used only when exactly one object set
    // it.
    int roots = 0;
    for (size_t i = 0; i < prefab->_model->objects.size(); ++i)
        if (prefab->_model->objects[i].parent < 0) {
            prefab->_root = int(i);
            ++roots;
        }
    if (roots != 1) return fail("a prefab needs exactly one root object, not " + std::to_string(roots));
    // A name inside the document wins over the one the caller passed, which still labels the error
    // messages.
    prefab->_name = !prefab->_model->name.empty() ? prefab->_model->name : name;
    prefab->_content = true;
    return prefab;
}

// Leaves _root at 0, so the captured object is taken to be the model's first. _content stays
// false, which tells the builder that this is a copy of live objects.
std::shared_ptr<Prefab> Prefab::FromObject(SceneObject* original)
{
    if (!original) return nullptr;
    std::shared_ptr<Prefab> prefab(new Prefab());
    detail::CaptureModel({original}, {}, *prefab->_model);
    prefab->_name = original->Name();
    prefab->_model->name = prefab->_name;
    return prefab;
}

SceneObject* Prefab::Instantiate(Transform* parent, IAssetResolver* resolver, std::string* error) const
{
    detail::BuildOptions options;
    options.parent = parent;
    options.resolver = resolver;
    options.where = "prefab \"" + _name + "\"";
    options.content = _content;
    std::vector<SceneObject*> created;
    std::string why;
    if (!detail::BuildModel(*_model, options, created, why)) {
        Log::Error(why);
        if (error) *error = why;
        return nullptr;
    }
    // The created list is indexed like the model's objects, so _root finds the new root in it.
    SceneObject* root = created[size_t(_root)];
    // Only the instance is renamed: a root "Door" becomes "Door(Clone)", and the next instance
    // starts from "Door" again.
    root->SetName(root->Name() + "(Clone)");
    return root;
}

// Passes neither resolver nor error, so a failure shows as null and a log line. The pose replaces
// the one the document gave the root.
SceneObject* Prefab::Instantiate(Vector3 position, Quaternion rotation, Transform* parent) const
{
    SceneObject* root = Instantiate(parent);
    if (root) {
        root->GetTransform()->SetPosition(position);
        root->GetTransform()->SetRotation(rotation);
    }
    return root;
}

std::string Prefab::ToJson() const { return detail::ModelToJson(*_model).dump(2); }

std::vector<std::string> Prefab::AssetKeys() const { return detail::AssetKeysOf(*_model); }

bool Prefab::RootHasComponent(const std::string& componentType) const
{
    for (auto& c : _model->objects[size_t(_root)].components)
        if (c.type == componentType) return true;
    return false;
}

bool Prefab::ReadRootFieldsInto(const std::string& componentType, FieldsOf fields, void* target, std::string* error,
                                IAssetResolver* resolver) const
{
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    const detail::DocComponent* found = nullptr;
    // The first component of the type is the one read; a second of the same type on the root is
    // ignored.
    for (auto& c : _model->objects[size_t(_root)].components)
        if (c.type == componentType) {
            found = &c;
            break;
        }
    if (!found) return fail("prefab \"" + _name + "\": its root has no " + componentType);
    IAssetResolver* assets = resolver ? resolver : DefaultAssetResolver();
    detail::FieldReadContext context;
    context.warnUnknown = false; // the target may read only some of the fields
    context.where = "prefab \"" + _name + "\" " + componentType;
    // Nothing is made, so references have nothing to point at.
    context.resolveReference = [](const detail::Json&, ReferenceField& field, std::string&) {
        field.set(field.slot, nullptr);
        return true;
    };
    context.resolveAsset = [assets](const detail::Json& value, AssetField& field, std::string& why) {
        return detail::ResolveAssetKey(value, field, assets, why);
    };
    detail::JsonFieldReader reader(found->fields, context);
    // Values go straight into the target and errors collect in the context, so the check comes
    // after the call. Fields set before an error keep their new values.
    fields(target, reader);
    if (context.Failed()) return fail(context.error);
    return true;
}

bool Prefab::ReadRootFieldsInto(std::type_index type, FieldsOf fields, void* target, std::string* error,
                                IAssetResolver* resolver) const
{
    std::vector<std::string> names;
    if (Engine::HasCurrent()) names = Engine::Current().GetRegistry().ComponentTypeNames(type);
    // The first registered name found on the root decides the result: if its fields fail to read,
    // later names are not tried. Without a current engine the list is empty and the message says
    // "(unregistered)".
    for (auto& name : names)
        if (RootHasComponent(name)) return ReadRootFieldsInto(name, fields, target, error, resolver);
    if (error)
        *error = "prefab \"" + _name + "\": its root has no component of the type " +
                 (names.empty() ? std::string("(unregistered)") : names.front());
    return false;
}

} // namespace engine
