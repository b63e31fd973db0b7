#pragma once
#include "GameContents/kits/dynamic_items_shelf/Item.h"

#include "engine/core/Behaviour.h"

namespace GameContents::DynamicItemsShelf {

// One stage: its background, its items and the silhouettes they fill.
class Number : public engine::Behaviour {
public:
    static constexpr float SHOW_DURATION = 0.5f;

    engine::Ref<engine::Transform> scaleBG;
    engine::Ref<engine::Transform> scaleItems;
    std::vector<Item> _gameItems;
    std::vector<engine::Ref<engine::SceneObject>> _silhouettes;

    template <class V>
    void Fields(V& v)
    {
        v("scaleBG", scaleBG)("scaleItems", scaleItems)("_gameItems", _gameItems)("_silhouettes", _silhouettes);
    }

    // The background grows in.
    void Show();
    // The stage shrinks away.
    void Hide();

protected:
    void Start() override { Show(); }
};

} // namespace GameContents::DynamicItemsShelf
