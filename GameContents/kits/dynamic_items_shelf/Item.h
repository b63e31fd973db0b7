#pragma once
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <vector>

namespace GameContents::DynamicItemsShelf {

// One item of a stage: its object (a sprite with a box collider, an "outline" child and a
// first child where the hint points), its current place on the shelf, and the indexes of the
// stage's silhouettes it may fill.
struct Item {
    engine::Ref<engine::SceneObject> item;
    engine::Ref<engine::Transform> startTransform;
    std::vector<int> _gameItemsIndexes;

    template <class V>
    void Fields(V& v)
    {
        v("item", item)("startTransform", startTransform)("_gameItemsIndexes", _gameItemsIndexes);
    }
};

} // namespace GameContents::DynamicItemsShelf
