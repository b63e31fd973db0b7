#pragma once
// A find-a-match module's tap scene: the touch-taking canvas made before each test, interface
// objects on it, and tap items bound to the scene's pointer clicks (their button sends nothing:
// the modules whose items take the scene's bindings only).
#include "GameContents/kits/find_a_match/FindMatch3Logic.h"
#include "GameContents/kits/toolkit/core/ModuleContext.h"
#include "GameContents/kits/toolkit/tap/BaseTapHandler.h"
#include "GameContents/kits/toolkit/tap/TapComponent.h"
#include "GameContents/kits/toolkit/tests/KitTest.h"

#include "engine/core/SceneObject.h"
#include "engine/input/InputSimulator.h"
#include "engine/ui/Image.h"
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

    // Makes `frame` and its child `picture` the cloud step's cloud, hidden until it grows: neither
    // takes taps, both start scaled to nothing, its animation lasts 0.2 s, with its three clips.
    void MakeHiddenCloud(FindMatch3Logic* step, engine::SceneObject* frame, engine::SceneObject* picture)
    {
        frame->AddComponent<engine::Image>()->SetRaycastTarget(false);
        frame->GetTransform()->SetLocalScale(engine::Vector3::Zero());
        step->cloudTransform = frame->GetTransform();
        step->cloudImage = picture->AddComponent<engine::Image>();
        step->cloudImage->SetRaycastTarget(false);
        picture->GetTransform()->SetLocalScale(engine::Vector3::Zero());
        step->cloudAnimationDuration = 0.2f;
        step->clip = Clip("clip", 0.05f);
        step->clipAppear = Clip("appear", 0.05f);
        step->clipDisappear = Clip("disappear", 0.05f);
    }

    // Starts a runner over `templ` in module `in` (the test's own when none is given) and answers
    // the running copy of it.
    template <class T>
    T* PlayStep(T* templ, Toolkit::ModuleContext* in = nullptr)
    {
        auto* runner = Runner({templ}, 0, 1, in);
        Start(runner);
        Step(2);
        auto* copy = runner->holder->GetChild(0)->GetSceneObject()->template GetComponent<T>();
        EXPECT_NE(copy, nullptr);
        return copy;
    }

    // A tap is down, a break and up on `item`'s place: it is clicked in its third frame.
    void TapOn(engine::Component* item, int frames = 4)
    {
        engine::Vector2 point;
        ASSERT_TRUE(engine::InputSimulator::ScreenPointOf(item->GetSceneObject(), point));
        engine::InputSimulator::Tap(point);
        Step(frames);
    }

    // Steps through the door game's opening (the items appear in 0.6 s, 3 s, the doors close in
    // 0.6 s) and answers in how many of its frames the hints of `in` were free to show a hand.
    int FramesWithFreeHintsThroughTheDoorsOpening(Toolkit::ModuleContext& in)
    {
        int free = 0;
        for (int f = 0; f < 36 + 180 + 36 - 4; ++f) {
            if (!in.hints.IsWaiting()) ++free;
            Step(1);
        }
        return free;
    }

    engine::SceneObject* canvas = nullptr;
};

} // namespace GameContents::FindAMatch::test
