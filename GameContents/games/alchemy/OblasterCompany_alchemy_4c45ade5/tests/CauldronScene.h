#pragma once
// The cauldron's scene built by hand on an overlay canvas (world units are screen pixels):
// "CanvasAlchemyType1" with "Back" holding the background, the engine (its two slot markers and
// its smoke) and the shelf with six item images; the engine's skeleton is each test's own.
#include "engine/media/AnimModule.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "GameContents/kits/tap_kit/tests/DesignScreen.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/SceneParts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/media/UiModule.h"

#include <string>
#include <vector>

namespace GameContents::OblasterCompany_alchemy_4c45ade5::test {

inline const std::string kScale = R"({"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 1, "x": 1.1, "y": 1.1}]}}})";

// A skeleton of one bone with the engine's three events and the given animations.
inline std::string Skeleton(const std::string& animations)
{
    return R"({"skeleton": {"version": "3.8"}, "bones": [{"name": "root"}], "events": {"item_in": {}, "item_out": {}, "smoke_out": {}},
      "animations": {)" + animations + "}}";
}

class CauldronSceneTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        TapKit::test::UseDesignScreen(engine->GetRegistry());
        auto* canvas = engine::test::OverlayCanvasWithEvents("CanvasAlchemyType1");
        back = Rect("Back", canvas, {960, 540, 0}, 10)->GetTransform();
        Rect("Background", back, {960, 540, 0}, 2000)->AddComponent<engine::Image>();
        engineView = Rect("Engine", back, {500, 600, 0}, 300);
        Rect("LeftSlot", engineView->GetTransform(), {400, 560, 0}, 4);
        Rect("RightSlot", engineView->GetTransform(), {600, 560, 0}, 4);
        Animate(Rect("Smoke", engineView->GetTransform(), {500, 760, 0}, 4), Skeleton(R"("animation": )" + kScale));
        shelf = Rect("Shelf", back, {960, 160, 0}, 100);
        const float xs[] = {100, 250, 1100, 1300, 1500, 1700};
        for (int i = 0; i < 6; ++i) {
            views.push_back(Rect("Item" + std::to_string(i), shelf->GetTransform(), {xs[i], 160, 0}, 120));
            views.back()->AddComponent<engine::Image>();
        }
    }

    static engine::SceneObject* Rect(const std::string& name, engine::Transform* parent, engine::Vector3 at, float side)
    {
        auto* object = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent);
        static_cast<engine::RectTransform*>(object->GetTransform())->SetSizeDelta({side, side});
        object->GetTransform()->SetPosition(at);
        return object;
    }
    // A skeleton graphic from `json` on `object`, not hit by presses.
    static void Animate(engine::SceneObject* object, const std::string& json)
    {
        auto* graphic = object->AddComponent<engine::SkeletonGraphic>();
        graphic->SetRaycastTarget(false);
        graphic->SetSkeletonDataAsset(engine::SkeletonData::FromJson(json, object->Name()));
        graphic->Initialize(true);
    }

    engine::Transform* back = nullptr;
    engine::SceneObject* engineView = nullptr;
    engine::SceneObject* shelf = nullptr;
    std::vector<engine::SceneObject*> views;
};

} // namespace GameContents::OblasterCompany_alchemy_4c45ade5::test
