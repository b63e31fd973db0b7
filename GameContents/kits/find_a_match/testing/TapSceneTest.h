#pragma once
// A find-a-match module's tap scene: the touch-taking canvas made before each test, interface
// objects on it, and tap items bound to the scene's pointer clicks (their button sends nothing:
// the modules whose items take the scene's bindings only).
#include "GameContents/kits/toolkit/core/ModuleContext.h"
#include "GameContents/kits/toolkit/tap/BaseTapHandler.h"
#include "GameContents/kits/toolkit/tap/TapComponent.h"
#include "GameContents/kits/toolkit/tests/KitTest.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace GameContents::FindAMatch::test {

class TapSceneTest : public Toolkit::test::KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        canvas = MakeTapCanvas();
    }

    // A 100 x 100 interface object at `at` under `parent` (the canvas when none is given).
    engine::SceneObject* UiObject(const std::string& name, engine::Vector2 at, engine::Transform* parent = nullptr)
    {
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent ? parent : canvas->GetTransform());
        static_cast<engine::RectTransform*>(obj->GetTransform())
            ->SetAll({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, at, {100, 100});
        return obj;
    }

    // Gives `obj` a tap component of module `in` whose handler copies `blueprint`, bound by the
    // scene's pointer-event trigger to its Click.
    static Toolkit::TapComponent* AddBoundTap(Toolkit::ModuleContext& in, engine::SceneObject* obj,
                                              Toolkit::BaseTapHandler* blueprint)
    {
        obj->SetActive(false);
        auto* tap = in.Add<Toolkit::TapComponent>(obj);
        tap->HandlerBlueprint = blueprint;
        obj->SetActive(true);
        engine::Ref<Toolkit::TapComponent> bound(tap);
        obj->AddComponent<engine::EventTrigger>()->AddListener(engine::EventTriggerType::PointerClick,
                                                               [bound](engine::BaseEventData&) {
                                                                   if (bound) bound->Click();
                                                               });
        return tap;
    }

    engine::SceneObject* canvas = nullptr;
};

} // namespace GameContents::FindAMatch::test
