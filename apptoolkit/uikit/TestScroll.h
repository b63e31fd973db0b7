#pragma once
#include "apptoolkit/uikit/MenuScrollview.h"

#include <memory>

namespace engine {
class Prefab;
}

namespace PelloMi {

// The carousel's demonstration: seven copies of its item template, spaced 100 apart; clicks
// are written to the log.
class TestScroll : public MenuScrollview {
public:
    static constexpr int ItemCount = 7;

    std::shared_ptr<engine::Prefab> menuItemblueprint;

    void OnItemClicked(engine::SceneObject* menuItem) override;
    void OnItemPressed(engine::SceneObject*) override {}
    void OnItemReleased(engine::SceneObject*) override {}
    void OnInnerItemClicked(engine::SceneObject* menuItem) override;
    void OnInnerItemPressed(engine::SceneObject*) override {}
    void OnInnerItemReleased(engine::SceneObject*) override {}

    const char* TypeName() const override { return "TestScroll"; }
    template <class V>
    void Fields(V& v)
    {
        MenuScrollview::Fields(v);
        v("menuItemblueprint", menuItemblueprint);
    }

protected:
    void Start() override;
};

} // namespace PelloMi
