#pragma once
// The directions lessons' test scene: the kit's teacher and sound player, the module registered,
// pictures as images on the canvas, the idle hint's hand template, touches simulated.
#include "GameContents/games/introduction/LantorixManagement_introduction_2fbe2833/Register.h"
#include "GameContents/kits/counting_kit/HintControllers.h"
#include "GameContents/kits/counting_kit/HintHand.h"
#include "GameContents/kits/presented_lesson_kit/tests/TeacherTest.h"

#include "engine/core/Time.h"
#include "engine/input/InputSimulator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <functional>

namespace GameContents::LantorixManagement_introduction_2fbe2833::test {

class DirectionsTest : public PresentedLessonKit::test::TeacherTest {
protected:
    void SetUp() override
    {
        TeacherTest::SetUp();
        LantorixManagement_introduction_2fbe2833::Register(engine->GetRegistry());
        sfx = MakeSfx();
        sfx->wrongAudio = LantorixKit::test::TestClip("wrong", 0.2f);
        sfx->nailAudio = LantorixKit::test::TestClip("nail", 0.2f);
    }

    // A picture of `size` at `at` that takes touches.
    engine::SceneObject* Picture(const std::string& name, engine::Vector3 at, engine::Vector2 size,
                                 engine::Transform* parent = nullptr, bool hit = true)
    {
        auto* obj = Node(name, at, parent);
        static_cast<engine::RectTransform*>(obj->GetTransform())->SetSizeDelta(size);
        auto* image = obj->AddComponent<engine::Image>();
        image->SetRaycastTarget(hit);
        return obj;
    }

    // The idle hint: the counting kit's drag timer with a hand template of "tap" and "release".
    CountingKit::HintDragController* HintController()
    {
        auto* obj = Node("HintController", {0, 0, 0});
        auto* controller = obj->AddComponent<CountingKit::HintDragController>();
        auto* blueprint = Node("HintHand", {0, 0, 0}, obj->GetTransform());
        auto* rig = blueprint->AddComponent<engine::SkeletonGraphic>();
        rig->SetSkeletonDataAsset(engine::SkeletonData::FromJson(LantorixKit::test::kHandSkeleton, "hand"));
        rig->Initialize();
        rig->SetRaycastTarget(false);
        auto* hand = blueprint->AddComponent<CountingKit::HintDrag>();
        hand->rigVisual = rig;
        hand->tapAnimation = "tap";
        hand->releaseAnimation = "release";
        blueprint->SetActive(false);
        controller->hintBlueprints = blueprint;
        return controller;
    }

    // Hint hands on screen now.
    int LiveHints() const
    {
        int n = 0;
        for (auto* hand : engine::SceneObject::FindObjectsOfType<CountingKit::HintDrag>())
            if (hand->GetSceneObject()->ActiveInHierarchy()) ++n;
        return n;
    }

    // Steps until `done` holds, at most `seconds`; whether it held.
    bool StepUntil(const std::function<bool()>& done, float seconds)
    {
        for (int i = 0; i < Frames(seconds); ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }

    static engine::Vector2 ScreenAt(engine::SceneObject* obj)
    {
        const auto p = obj->GetTransform()->Position();
        return {p.x, p.y};
    }

    // A press, moves through `points` one a frame, and the release, then `settle` frames.
    void DragThrough(std::vector<engine::Vector2> points, int settle = 2)
    {
        engine::InputSimulator::TouchDown(0, points.front());
        engine::InputSimulator::NextFrame();
        for (std::size_t i = 1; i < points.size(); ++i) {
            engine::InputSimulator::TouchMove(0, points[i]);
            engine::InputSimulator::NextFrame();
        }
        engine::InputSimulator::TouchUp(0);
        engine::InputSimulator::NextFrame();
        Step(int(points.size()) + 2 + settle);
    }

    // A drag of `item` from where it stands to `at` through the halfway point.
    void DropOn(engine::SceneObject* item, engine::Vector2 at, int settle = 2)
    {
        const auto from = ScreenAt(item);
        DragThrough({from, from + (at - from) * 0.5f, at}, settle);
    }

    PresentedLessonKit::DirectionSfxPlayer* sfx = nullptr;
};

} // namespace GameContents::LantorixManagement_introduction_2fbe2833::test
