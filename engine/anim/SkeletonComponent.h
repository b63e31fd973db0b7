#pragma once
#include "engine/anim/SkeletonDriver.h"
#include "engine/core/Behaviour.h"

#include <string>

namespace engine {

// A skeleton in the world, stepped in Update. The renderer draws its attachments (skeleton
// units are the object's local units) among the sprites, by its sorting layer and order.
class SkeletonComponent : public Behaviour, public SkeletonDriver {
public:
    ~SkeletonComponent() override;

    // The colour the whole skeleton is tinted with (the skeleton's own).
    virtual engine::Color Color() const;
    virtual void SetColor(engine::Color color);

    const std::string& SortingLayerName() const { return _sortingLayerName; }
    // An empty name is the default layer.
    void SetSortingLayerName(const std::string& name) { _sortingLayerName = name.empty() ? "Default" : name; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    template <class V>
    void Fields(V& v)
    {
        SkeletonDriver::Fields(v);
        v("sortingLayerName", _sortingLayerName)("sortingOrder", _sortingOrder);
    }

protected:
    void Awake() override { AwakeSkeleton(); }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { UpdateSkeleton(); }
    std::string OwnerName() const override { return Name(); }

private:
    std::string _sortingLayerName = "Default";
    int _sortingOrder = 0;
};

} // namespace engine
