#include "engine/assets/Prefab.h"

#include "engine/assets/DocumentModel.h"
#include "engine/core/JsonDepth.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

Prefab::Prefab() : _model(std::make_unique<detail::DocModel>()) {}
Prefab::~Prefab() = default;

std::shared_ptr<Prefab> Prefab::Parse(std::string_view text, std::string* error, std::string name)
{
    auto fail = [&](const std::string& why) -> std::shared_ptr<Prefab> {
        if (error) *error = (name.empty() ? std::string("prefab") : name) + ": " + why;
        return nullptr;
    };
    if (!JsonDepthWithin(text)) return fail("nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
    auto json = detail::Json::parse(text, nullptr, false);
    if (json.is_discarded()) return fail("not valid JSON");
    std::shared_ptr<Prefab> prefab(new Prefab());
    std::string why;
    if (!detail::ParseModel(json, *prefab->_model, why)) return fail(why);
    int roots = 0;
    for (size_t i = 0; i < prefab->_model->objects.size(); ++i)
        if (prefab->_model->objects[i].parent < 0) {
            prefab->_root = int(i);
            ++roots;
        }
    if (roots != 1) return fail("a prefab needs exactly one root object, not " + std::to_string(roots));
    prefab->_name = !prefab->_model->name.empty() ? prefab->_model->name : name;
    return prefab;
}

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
    std::vector<SceneObject*> created;
    std::string why;
    if (!detail::BuildModel(*_model, options, created, why)) {
        Log::Error(why);
        if (error) *error = why;
        return nullptr;
    }
    SceneObject* root = created[size_t(_root)];
    root->SetName(root->Name() + "(Clone)");
    return root;
}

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

} // namespace engine
