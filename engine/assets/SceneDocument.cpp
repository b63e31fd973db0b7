/*
 * Turns scene JSON or live objects into a document model, and builds scene objects from that model
 * again. Parse and FromObjects are the two ways in, and each fills a fresh model through the
 * detail functions; Validate and Instantiate only read it, so one document can be built many
 * times. LoadScene and RegisterScene both wrap Instantiate in a builder that throws when the build
 * fails. LoadScene validates before it starts anything, while RegisterScene leaves every check to
 * the build.
 */
#include "engine/assets/SceneDocument.h"

#include "engine/core/JsonDepth.h"
#include "engine/assets/DocumentModel.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

#include <stdexcept>

namespace engine {

SceneDocument::SceneDocument() : _model(std::make_unique<detail::DocModel>()) {}
// Defined here because unique_ptr can delete a DocModel only where the type is complete, and the
// header merely declares it.
SceneDocument::~SceneDocument() = default;

std::shared_ptr<SceneDocument> SceneDocument::Parse(std::string_view text, std::string* error, std::string name)
{
    auto fail = [&](const std::string& why) -> std::shared_ptr<SceneDocument> {
        if (error) *error = (name.empty() ? std::string("scene document") : name) + ": " + why;
        return nullptr;
    };
    // Comes before the JSON parser, so a refused text is never parsed.
    if (std::string refused = DocumentRefused(text); !refused.empty()) return fail(refused);
    // With exceptions turned off, bad JSON comes back as a discarded value instead of a throw.
    auto json = detail::Json::parse(text, nullptr, false);
    if (json.is_discarded()) return fail("not valid JSON");
    std::shared_ptr<SceneDocument> doc(new SceneDocument());
    std::string why;
    if (!detail::ParseModel(json, *doc->_model, why)) return fail(why);
    // The document's own name wins: {"name": "Main"} parsed as "main.kern" gives Name() "Main",
    // while messages still say "main.kern". `fail` reads `name` by reference, so it is moved from
    // only after the last check.
    doc->_name = !doc->_model->name.empty() ? doc->_model->name : name;
    doc->_source = std::move(name);
    return doc;
}

std::shared_ptr<SceneDocument> SceneDocument::FromObjects(const std::vector<SceneObject*>& roots, std::string name)
{
    // `_source` stays empty here, so messages about a captured document use `_name`.
    std::shared_ptr<SceneDocument> doc(new SceneDocument());
    detail::CaptureModel(roots, {}, *doc->_model);
    doc->_model->name = name;
    doc->_name = std::move(name);
    return doc;
}

int SceneDocument::ObjectCount() const { return int(_model->objects.size()); }

std::string SceneDocument::ToJson(int indent) const { return detail::ModelToJson(*_model).dump(indent); }

bool SceneDocument::Validate(const Registry& registry, std::string* error) const
{
    std::string why;
    if (detail::ValidateModel(*_model, registry, why)) return true;
    const std::string& where = _source.empty() ? _name : _source;
    if (error) *error = (where.empty() ? "" : where + ": ") + why;
    return false;
}

bool SceneDocument::Instantiate(Transform* parent, IAssetResolver* resolver, std::vector<SceneObject*>* roots,
                                std::string* error) const
{
    detail::BuildOptions options;
    options.parent = parent;
    options.resolver = resolver;
    options.where = _source.empty() ? _name : _source;
    std::vector<SceneObject*> created;
    std::string why;
    if (!detail::BuildModel(*_model, options, created, why)) {
        if (error) *error = why;
        return false;
    }
    // `created` is read by the model's indices, so both must be in the same order. With parents
    // -1, 0, -1 the caller gets created[0] and created[2], appended to whatever `roots` already
    // held.
    if (roots)
        for (size_t i = 0; i < created.size(); ++i)
            if (_model->objects[i].parent < 0) roots->push_back(created[i]);
    return true;
}

std::shared_ptr<AsyncOperation> SceneDocument::LoadScene(std::shared_ptr<const SceneDocument> document,
                                                         const std::string& sceneName, LoadSceneMode mode,
                                                         std::shared_ptr<IAssetResolver> resolver, std::string* error)
{
    std::string why;
    // Each check guards the next: Validate needs a document and Engine::Current needs an engine.
    // Its result can be ignored because a failure fills `why`.
    if (!document) why = "no scene document";
    else if (!Engine::HasCurrent()) why = "no engine is running";
    else document->Validate(Engine::Current().GetRegistry(), &why);
    if (!why.empty()) {
        Log::Error("Scene '" + sceneName + "' cannot be loaded: " + why);
        if (error) *error = why;
        return nullptr;
    }
    // The builder holds shared pointers to the document and the resolver, so both last until the
    // scene is built, even when the caller has let go of them.
    return SceneManager::LoadSceneFromBuilder(
        sceneName,
        [document, resolver](Scene&) {
            std::string failure;
            // A failure leaves the scene empty: everything made so far is destroyed again.
            if (!document->Instantiate(nullptr, resolver.get(), nullptr, &failure)) throw std::runtime_error(failure);
        },
        mode);
}

int SceneDocument::RegisterScene(Registry& registry, const std::string& sceneName,
                                 std::shared_ptr<const SceneDocument> document, std::shared_ptr<IAssetResolver> resolver)
{
    // `document` must not be null: it is first used when the scene is built. The registry's copy
    // of the builder keeps it alive for repeated loads.
    return registry.RegisterScene(sceneName, [document, resolver, sceneName](Scene&) {
        std::string failure;
        if (!document->Instantiate(nullptr, resolver.get(), nullptr, &failure)) throw std::runtime_error(failure);
    });
}

} // namespace engine
