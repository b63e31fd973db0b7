#pragma once
#include "apptoolkit/uikit/MenuScrollview.h"

#include "engine/anim/AnimationCurve.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/di/IInjectable.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class CanvasGroup;
}

namespace Velmora {

class ILocalStorageService;

// The section an item of the planet carousel opens.
class UIItemMainMenuScrollView : public engine::Behaviour {
public:
    int index = 0;

    template <class V>
    void Fields(V& v)
    {
        v("index", index);
    }
};

// The planet menu's carousel: the centred item is largest, upright and titled; items further
// out shrink, tilt and lose their titles. A tap on the centred item opens its section.
class MainMenuScrollView : public PelloMi::MenuScrollview, public engine::di::IInjectable {
public:
    static constexpr const char* LastSelectKey = "LastSelectPlanetMainMenu";
    static constexpr const char* ContentPath = "ScrollView_main/ScrollView_rect";

    engine::Event<engine::SceneObject*> onClickItem;
    std::vector<engine::Ref<engine::RectTransform>> items;
    std::vector<engine::Ref<engine::CanvasGroup>> titleItems;
    float spacing = 48;
    int startingItem = 1;
    engine::Vector2 minMaxAnimationPosition{-800, 800};
    engine::AudioClipPtr clickSound;

    void Inject(engine::di::Container& container) override;

    engine::Vector2 DisplacementFromCenter(int index) const;
    void OnTransitionEffects();
    float GetValueScale(float displacement) const { return _functionScale.Evaluate(displacement); }
    float GetValueRotate(float displacement) const { return _functionRotate.Evaluate(displacement); }
    float GetValueFadeTitle(float displacement) const { return _functionFadeTitle.Evaluate(displacement); }
    // The effect curves from the displacement range.
    void BuildCurves();
    bool IsReady() const { return _scrollViewRect.Get() != nullptr; }

    void OnItemClicked(engine::SceneObject* menuItem) override;
    void OnItemPressed(engine::SceneObject*) override {}
    void OnItemReleased(engine::SceneObject*) override {}
    void OnInnerItemClicked(engine::SceneObject* touched) override;
    void OnInnerItemPressed(engine::SceneObject*) override {}
    void OnInnerItemReleased(engine::SceneObject*) override {}

    template <class V>
    void Fields(V& v)
    {
        PelloMi::MenuScrollview::Fields(v);
        v("items", items)("titleItems", titleItems)("spacing", spacing)("startingItem", startingItem)(
            "minMaxAnimationPosition", minMaxAnimationPosition);
    }

protected:
    void Start() override;
    // Only the effects: the items stay in one row, without the base's wrap-around.
    void Update() override;

private:
    engine::Routine StartCarousel();
    engine::Routine UpdateMask();

    engine::AnimationCurve _functionFadeTitle;
    engine::AnimationCurve _functionScale;
    engine::AnimationCurve _functionRotate;
    engine::Ref<engine::RectTransform> _scrollViewRect;
    std::shared_ptr<ILocalStorageService> _localStorageService;
    engine::Task<int> _storedItem;
};

} // namespace Velmora
