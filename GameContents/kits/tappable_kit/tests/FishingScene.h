/*
 * Builds a small fishing scene in code and taps on it through simulated touches. MakePond creates
 * and links the parts under an inactive root, a test may then adjust them, and Wake sets them all
 * going together. MakePond has to come first, because the other helpers use the canvas and the
 * factory it stores.
 */
#pragma once
// A pond made in code on an overlay canvas: a fisher with its rod and hook at the top left, two
// fish, one spawn area, the bucket and the hint checker over the water.
#include "GameContents/kits/tappable_kit/Fishing.h"
#include "GameContents/kits/tappable_kit/tests/KitTest.h"

#include "engine/core/Random.h"
#include "engine/ui/GraphicRaycaster.h"
#include <typeindex>
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/ui/Image.h"

namespace GameContents::TappableKit::test {

// A fisher and a fish whose animations last 0.2 s.
inline constexpr const char* kPondSkeleton = R"({
 "skeleton": {"version": "3.8"},
 "bones": [{"name": "root"}],
 "slots": [],
 "animations": {
  "idle": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 1, "x": 1, "y": 1}]}}},
  "to_hook": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.2, "x": 1, "y": 1.2}]}}},
  "tap": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.2, "x": 1.1, "y": 1}]}}},
  "catch_start": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.2, "x": 1, "y": 1.1}]}}},
  "catch_roll": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.2, "x": 1, "y": 1}]}}},
  "catch_finish": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1.1}, {"time": 0.2, "x": 1, "y": 1}]}}}
 }
})";

class PondTest : public TappableKitTest {
protected:
    void SetUp() override
    {
        TappableKitTest::SetUp();
        engine::Screen::SetResolution(1600, 1000);
        // A fixed seed makes the random choices the same in each run.
        engine::Random::InitState(5);
        // Copies of a fish are made through the registered types.
        if (engine->GetRegistry().ComponentTypeNames(std::type_index(typeid(Fish))).empty()) {
            auto module = engine->GetRegistry().ForModule("Pond");
            // Skipped when the registry already knows Fish, so the types are not registered a
            // second time. The fishing form is left at its default, the pond.
            RegisterKit(module, HintTravel::None);
        }
    }
    // Without a parent the rectangle goes on the canvas, which must exist by then. The position is
    // set through SetPosition, so it is a world position even under a parent.
    engine::RectTransform* Rect(const std::string& name, engine::Vector3 at, engine::Vector2 size, engine::Transform* parent = nullptr)
    {
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent ? parent : canvas);
        auto* rt = static_cast<engine::RectTransform*>(obj->GetTransform());
        rt->SetSizeDelta(size);
        rt->SetPosition(at);
        return rt;
    }
    engine::SkeletonGraphic* Rig(engine::SceneObject* on)
    {
        auto* rig = on->AddComponent<engine::SkeletonGraphic>();
        rig->SetSkeletonDataAsset(engine::SkeletonData::FromJson(kPondSkeleton, "pond"));
        rig->Initialize(true);
        // Leaves the touches to the Image on the same object rather than to the drawn skeleton.
        rig->SetRaycastTarget(false);
        return rig;
    }
    // The fish becomes a child of the factory's object, so the factory must be made before it. A
    // turned fish faces the other way by half a turn about its vertical axis.
    Fish* MakeFish(const std::string& name, engine::Vector3 at, bool turned)
    {
        auto* rt = Rect(name, at, {120, 80}, factory->GetTransform());
        auto* obj = rt->GetSceneObject();
        obj->AddComponent<engine::Image>();
        auto* fish = obj->AddComponent<Fish>();
        fish->skeleton = Rig(obj);
        fish->anim = obj->AddComponent<engine::Animation>();
        fish->appear = AnimClip("appear", 0.2f);
        fish->disappear = AnimClip("disappear", 0.2f);
        // Rises from 0 to 1 at half time and falls back to 0 at 1.
        fish->curve = EditorCurve({{0, 0}, {0.5f, 1}, {1, 0}});
        // The point lies straight above the fish, on the axis it is turned about, so the half turn
        // below leaves it in place.
        fish->jump = Rect(name + "Jump", at + engine::Vector3{0, 40, 0}, {1, 1}, rt);
        if (turned) rt->SetLocalEulerAngles({0, 180, 0});
        return fish;
    }
    // Everything but the fish's start: created inactive, then woken together by Wake().
    void MakePond(int spawnHeight = 200)
    {
        canvas = MakeCanvas();
        // The fish turned about their vertical axis face away and must still be hit.
        canvas->GetSceneObject()->GetComponent<engine::GraphicRaycaster>()->SetIgnoreReversedGraphics(false);
        audio = MakeAudio();
        cursor = MakeCursor(HintTravel::None);
        root = engine::SceneObject::CreateWith<engine::RectTransform>("Pond", canvas);
        // Switched off before any part is added, so no component starts while its links are still
        // unset.
        root->SetActive(false);
        auto* water = Rect("Water", {800, 400, 0}, {1400, 600});
        water->SetParent(root->GetTransform(), true);
        water->GetSceneObject()->AddComponent<engine::Image>();
        checker = water->GetSceneObject()->AddComponent<HintChecker>();
        checker->cursor = cursor;
        auto* fisherRt = Rect("Fisher", {150, 850, 0}, {200, 200});
        fisherRt->SetParent(root->GetTransform(), true);
        fisherRt->GetSceneObject()->AddComponent<engine::Image>();
        fisher = fisherRt->GetSceneObject()->AddComponent<Fisher>();
        fisher->skeleton = Rig(fisherRt->GetSceneObject());
        // Rod and hook hang under the fisher and stand in one row with it, at x 150, 250 and 350
        // and height 850.
        fisher->rod = Rect("Rod", {250, 850, 0}, {100, 10}, fisherRt);
        fisher->hook = Rect("Hook", {350, 850, 0}, {20, 20}, fisherRt);
        fisher->catchSound = Clip("cast", 0.2f);
        fisher->tapSound = Clip("tap", 0.2f);
        fisher->moveDur = 0.5f;
        auto* factoryRt = Rect("Fishes", {800, 400, 0}, {1000, 600});
        factoryRt->SetParent(root->GetTransform(), true);
        factory = factoryRt->GetSceneObject()->AddComponent<FishFactory>();
        factory->rod = fisher;
        factory->hintChecker = checker;
        factory->bucket = Rect("Bucket", {1450, 850, 0}, {100, 100});
        // The height is the only size a test can choose; the width stays at 100.
        spawn = Rect("Spawn", {400, 300, 0}, {100, float(spawnHeight)});
        factory->spawns.push_back(spawn);
        right = MakeFish("FishA", {700, 300, 0}, false);
        left = MakeFish("FishB", {900, 500, 0}, true);
        // The list order is fixed: the unturned fish first, the turned one second.
        factory->fishes = {right, left};
    }
    void Wake() { root->SetActive(true); }
    void TapAt(engine::Vector3 at)
    {
        // Press and release each get a frame of their own, so the input is seen as a touch that
        // begins and then ends.
        engine::InputSimulator::TouchDown(0, {at.x, at.y});
        Step();
        engine::InputSimulator::TouchUp(0);
        Step();
    }
    // On an overlay canvas world positions are screen pixels, so the fish's position serves as the
    // touch point. It is read at the call, so a fish that has moved is tapped where it is now.
    void TapFish(Fish* fish) { TapAt(fish->GetTransform()->Position()); }

    // Plain pointers to objects that live in the scene, null until MakePond fills them; a test
    // that destroys one must not use its pointer afterwards.
    engine::Transform* canvas = nullptr;
    AudioMng* audio = nullptr;
    HintCursor* cursor = nullptr;
    engine::SceneObject* root = nullptr;
    HintChecker* checker = nullptr;
    Fisher* fisher = nullptr;
    FishFactory* factory = nullptr;
    engine::RectTransform* spawn = nullptr;
    Fish* right = nullptr;
    Fish* left = nullptr;
};

} // namespace GameContents::TappableKit::test
