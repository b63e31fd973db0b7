/*
 * Copies a live object tree by capturing it into a document model and building that model anew, so
 * copies and documents share one way of creating objects. The placement overload goes through the
 * first function. A copy of a component copies its whole object, then finds the matching component
 * by position in the two trees.
 */
#include "engine/assets/Instantiate.h"

#include "engine/assets/DocumentModel.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

SceneObject* Instantiate(SceneObject* original, Transform* parent, bool instantiateInWorldSpace)
{
    if (!original) return nullptr;
    detail::DocModel model;
    std::vector<Object*> externals;
    std::vector<std::shared_ptr<void>> shared;
    detail::CaptureOptions capture;
    capture.externals = &externals;
    capture.shared = &shared;
    detail::CaptureModel({original}, capture, model);
    // The original is the only root captured, so entry 0 is its model, and entry 0 of `created` is
    // its copy.
    model.objects[0].name = original->Name() + "(Clone)";
    // The copy keeps the original's place unless it goes under a parent in local terms.
    Transform* from = original->GetTransform();
    // Local values mean nothing without the original's parent, so they are dropped here and the
    // world position and rotation are set after the build.
    if (instantiateInWorldSpace || !parent) {
        model.objects[0].position.reset();
        model.objects[0].rotation.reset();
        model.objects[0].scale.reset();
    }

    detail::BuildOptions options;
    options.externals = &externals;
    options.shared = &shared;
    options.where = "Instantiate \"" + original->Name() + "\"";
    options.content = false; // the values are the original's, whatever they are
    std::vector<SceneObject*> created;
    std::string error;
    if (!detail::BuildModel(model, options, created, error)) {
        Log::Error(error);
        return nullptr;
    }
    SceneObject* root = created[0];
    Transform* t = root->GetTransform();
    if (instantiateInWorldSpace || !parent) {
        t->SetPosition(from->Position());
        t->SetRotation(from->Rotation());
        t->SetLocalScale(from->LocalScale());
        if (parent) t->SetParent(parent, true);
    } else {
        t->SetParent(parent, false);
    }
    return root;
}

SceneObject* Instantiate(SceneObject* original, Vector3 position, Quaternion rotation, Transform* parent)
{
    SceneObject* copy = Instantiate(original, parent, true);
    if (copy) {
        copy->GetTransform()->SetPosition(position);
        copy->GetTransform()->SetRotation(rotation);
    }
    return copy;
}

// Pairs objects by their index in both hierarchies, then takes the component with the same rank
// among those of its exact type. Counting per type keeps the match right when components of other
// types were not copied. Null if there is no counterpart.
Component* detail::CopiedCounterpart(SceneObject* original, Component* component, SceneObject* copy)
{
    std::vector<SceneObject*> from, to;
    original->CollectHierarchy(from, true);
    copy->CollectHierarchy(to, true);
    for (size_t i = 0; i < from.size() && i < to.size(); ++i) {
        if (from[i] != component->GetSceneObject()) continue;
        const std::type_info& type = typeid(*component);
        auto sameType = [&type](const Component& c) { return typeid(c) == type; };
        int nth = 0;
        for (auto& c : from[i]->Components()) {
            if (c.get() == component) break;
            if (sameType(*c)) ++nth;
        }
        // `nth` drops only on a type match: for the second of two equal components it starts at 1,
        // the first match lowers it to 0, and the second is returned.
        for (auto& c : to[i]->Components())
            if (sameType(*c) && nth-- == 0) return c.get();
    }
    return nullptr;
}

} // namespace engine
