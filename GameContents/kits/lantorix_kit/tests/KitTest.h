/*
 * Builds the scene that the kit's tests run in and gives them helpers for nodes, hands, silent
 * clips and frame counts. KitTest registers the engine modules and the kit before it creates the
 * canvas and event system, and its helpers then hang new objects under that canvas. ModuleTest
 * adds one more module on top, with an optional random seed. HubCounter stands beside the fixtures
 * and listens to the hub's static events for as long as it lives.
 */
#pragma once
// A canvas in screen pixels with an event system, and a skeleton hand, for the kit's tests.
#include "GameContents/kits/lantorix_kit/KitRegistration.h"
#include "GameContents/kits/lantorix_kit/PointingHand.h"

#include "engine/audio/AudioModule.h"

#include "engine/media/AnimModule.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/media/UiModule.h"
#include "engine/audio/AudioClip.h"
#include "protocol/GameEventManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace GameContents::LantorixKit::test {

// `tap` ends at scale 0.8, where `release` begins, so playing one after the other gives no jump.
// Both last 0.3 s.
inline const char* kHandSkeleton = R"({"skeleton": {"version": "3.8"}, "bones": [{"name": "root"}],
  "animations": {
    "tap": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.3, "x": 0.8, "y": 0.8}]}}},
    "release": {"bones": {"root": {"scale": [{"time": 0, "x": 0.8, "y": 0.8}, {"time": 0.3, "x": 1, "y": 1}]}}}}})";

// A silent clip of the given length.
inline engine::AudioClipPtr TestClip(const std::string& name, float seconds)
{
    // One channel at 8000 samples a second: 0.5 s becomes 4000 samples. The cast drops any
    // fraction of a sample.
    return engine::AudioClip::Create(name, int(seconds * 8000), 1, 8000);
}

class KitTest : public engine::test::EngineTest {
protected:
    // Derived fixtures call this before their own set-up, because `canvas` and `raycaster` are
    // null until it has run. Registration comes before any component is added, and the closing
    // Step lets one frame pass before a test adds its objects.
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::Screen::SetResolution(1920, 1080);
        engine::RegisterUi(engine->GetRegistry());
        engine::RegisterAnim(engine->GetRegistry());
        engine::RegisterAudio(engine->GetRegistry());
        auto module = engine->GetRegistry().ForModule("LantorixKitTest");
        RegisterKit(module);
        auto* canvasObj = engine::SceneObject::CreateWith<engine::RectTransform>("Canvas");
        canvasObj->AddComponent<engine::Canvas>();
        raycaster = canvasObj->AddComponent<engine::GraphicRaycaster>();
        canvas = canvasObj->GetTransform();
        auto* es = engine::SceneObject::Create("EventSystem");
        es->AddComponent<engine::EventSystem>();
        es->AddComponent<engine::StandaloneInputModule>();
        Step();
    }

    // Without a parent the node goes under the canvas. `at` is a world position even when a parent
    // is given, so on the 1920 by 1080 screen {960, 540, 0} is the centre.
    engine::SceneObject* Node(const std::string& name, engine::Vector3 at, engine::Transform* parent = nullptr)
    {
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent ? parent : canvas);
        obj->GetTransform()->SetPosition(at);
        return obj;
    }

    // A hand of form T under `parent`, its graphic a child with "tap" and "release".
    template <class T>
    T* Hand(engine::Transform* parent = nullptr)
    {
        auto* obj = Node("Hand", {0, 0, 0}, parent);
        // Node placed the hand at the world origin; this moves it onto its parent instead.
        obj->GetTransform()->SetLocalPosition({0, 0, 0});
        obj->AddComponent<engine::CanvasGroup>();
        auto* rig = Node("HandRig", {0, 0, 0}, obj->GetTransform());
        auto* graphic = rig->AddComponent<engine::SkeletonGraphic>();
        // The skeleton data must be set before Initialize, which builds the animation state from
        // it.
        graphic->SetSkeletonDataAsset(engine::SkeletonData::FromJson(kHandSkeleton, "hand"));
        graphic->Initialize();
        graphic->SetEnabled(false); // drawn only while a hint runs
        auto* hand = obj->AddComponent<T>();
        hand->_helpRigVisual = graphic;
        hand->_canvasGroup = obj->GetComponent<engine::CanvasGroup>();
        return hand;
    }

    // Gives the name of the animation on track 0, or an empty string when there is no state, no
    // entry or no animation, so a test can compare without null checks.
    static std::string CurrentAnimation(PointingHand* hand)
    {
        auto* state = hand->_helpRigVisual->GetAnimationState();
        auto entry = state ? state->GetCurrent(0) : nullptr;
        return entry && entry->Animation() ? entry->Animation()->Name() : "";
    }

    // Adding 0.5 rounds to the nearest frame; a quotient of 32.9999 gives 33, where the bare cast
    // would lose a frame.
    int Frames(float seconds) const { return int(seconds / kFrame + 0.5f); }

    engine::Transform* canvas = nullptr;
    engine::GraphicRaycaster* raycaster = nullptr;
};

// The kit's scene with one module registered and, given a seed, the random state seeded after it.
class ModuleTest : public KitTest {
protected:
    // Only stores the function and the seed; they are used in SetUp, once the engine's registry is
    // ready.
    explicit ModuleTest(void (*registerModule)(engine::Registry&), std::optional<uint32_t> seed = std::nullopt)
        : _registerModule(registerModule), _seed(seed)
    {
    }

    void SetUp() override
    {
        KitTest::SetUp();
        _registerModule(engine->GetRegistry());
        // Seeding comes last, so random draws made during set-up or registration cannot shift the
        // sequence a test relies on. The check is for presence, so a seed of 0 is used as well.
        if (_seed) engine::Random::InitState(*_seed);
    }

private:
    void (*_registerModule)(engine::Registry&);
    std::optional<uint32_t> _seed;
};

// Counts the hub's voice signals and finishes.
struct HubCounter {
    int finishes = 0, megaphoneShown = 0, megaphoneHidden = 0, repeatShown = 0, repeatHidden = 0;
    // Counts start at zero here and earlier signals are missed, so a test creates the counter
    // before the object whose first signals it checks.
    HubCounter()
    {
        GameEventManager::OnFinish().Add(this, &HubCounter::Finish);
        GameEventManager::OnShowIconMegafone().Add(this, &HubCounter::MegaShow);
        GameEventManager::OnHideIconMegafone().Add(this, &HubCounter::MegaHide);
        GameEventManager::OnShowButtonRepetition().Add(this, &HubCounter::RepShow);
        GameEventManager::OnHideButtonRepetition().Add(this, &HubCounter::RepHide);
    }
    // Each Add needs its matching Remove: the events are reached through static calls and would
    // otherwise keep a pointer to a counter that went out of scope with its test.
    ~HubCounter()
    {
        GameEventManager::OnFinish().Remove(this, &HubCounter::Finish);
        GameEventManager::OnShowIconMegafone().Remove(this, &HubCounter::MegaShow);
        GameEventManager::OnHideIconMegafone().Remove(this, &HubCounter::MegaHide);
        GameEventManager::OnShowButtonRepetition().Remove(this, &HubCounter::RepShow);
        GameEventManager::OnHideButtonRepetition().Remove(this, &HubCounter::RepHide);
    }
    void Finish() { ++finishes; }
    void MegaShow() { ++megaphoneShown; }
    void MegaHide() { ++megaphoneHidden; }
    void RepShow() { ++repeatShown; }
    void RepHide() { ++repeatHidden; }
};

} // namespace GameContents::LantorixKit::test
