#pragma once
#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <string>
#include <vector>

namespace GameContents::LantorixKit {

// Copies of scene components kept for reuse. A copy is free while its scene object is inactive:
// handing one out activates it, deactivating it gives it back. Each copy is made from a template
// drawn at even chance (one template: always that one) under the parent; the pool only grows,
// to the most copies alive at once, until Clear.
template <class T>
class Pool {
public:
    Pool(std::vector<engine::Ref<T>> templates, int count, engine::Transform* parent)
        : _blueprints(std::move(templates)), _blueprintParent(parent)
    {
        CreatePool(count);
    }
    // The one-template form.
    Pool(T* blueprint, int count, engine::Transform* parent)
        : Pool(std::vector<engine::Ref<T>>{engine::Ref<T>(blueprint)}, count, parent)
    {
    }

    const std::vector<engine::Ref<T>>& Blueprints() const { return _blueprints; }
    // The first template (the one-template form's).
    T* Blueprint() const { return _blueprints.empty() ? nullptr : _blueprints.front().Get(); }
    engine::Transform* BlueprintParent() const { return _blueprintParent.Get(); }
    // Every copy made, in order of making (destroyed ones read null).
    const std::vector<engine::Ref<T>>& PoolList() const { return _poolList; }

    void CreatePool(int count)
    {
        _poolList.clear();
        for (int i = 0; i < count; ++i) CreateObject(false);
    }

    // A new copy, active or not; null (logged) when there is no template to copy.
    T* CreateObject(bool isActive)
    {
        T* blueprint = nullptr;
        // One template is no choice: the random source is left alone, so seeded plays replay.
        if (_blueprints.size() == 1) blueprint = _blueprints.front().Get();
        else if (!_blueprints.empty()) blueprint = _blueprints[std::size_t(engine::Random::Range(0, int(_blueprints.size())))].Get();
        if (!blueprint) {
            engine::Log::Warning("[Pool] no template to copy");
            return nullptr;
        }
        T* copy = engine::Instantiate(blueprint, _blueprintParent.Get());
        if (!copy) return nullptr;
        copy->GetSceneObject()->SetActive(isActive);
        _poolList.emplace_back(copy);
        return copy;
    }

    // The first free copy, activated; false (and null) when every copy is in use.
    bool HasFreeElement(T*& element)
    {
        element = nullptr;
        for (auto& ref : _poolList) {
            T* copy = ref.Get();
            if (!copy || copy->GetSceneObject()->ActiveInHierarchy()) continue;
            copy->GetSceneObject()->SetActive(true);
            element = copy;
            return true;
        }
        return false;
    }

    // A free copy, or a new active one.
    T* GetFreeElement()
    {
        T* element = nullptr;
        if (HasFreeElement(element)) return element;
        return CreateObject(true);
    }

    // Destroys every copy's scene object and forgets them.
    void Clear()
    {
        for (auto& ref : _poolList)
            if (T* copy = ref.Get()) engine::Object::Destroy(copy->GetSceneObject());
        _poolList.clear();
    }

private:
    std::vector<engine::Ref<T>> _blueprints;
    engine::Ref<engine::Transform> _blueprintParent;
    std::vector<engine::Ref<T>> _poolList;
};

} // namespace GameContents::LantorixKit
