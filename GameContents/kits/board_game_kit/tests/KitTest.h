#pragma once
// A fresh engine with the board-game kit registered, and a hand whose "tap" loop lasts 0.5 s.
#include "GameContents/kits/board_game_kit/IdleTapHint.h"
#include "GameContents/kits/board_game_kit/KitRegistration.h"
#include "GameContents/kits/board_game_kit/ObjectsPool.h"

#include "engine/media/AnimModule.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioResources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/SceneParts.h"
#include "engine/ui/RectTransform.h"
#include "engine/media/UiModule.h"
#include "protocol/testing/HubRecorder.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

namespace GameContents::BoardGameKit::test {

// A skeleton of one bone, "root", with the given animations: each its name and the root bone's
// timelines (`{"scale": [...]}`).
inline std::string RootSkeleton(std::initializer_list<std::pair<const char*, const char*>> animations)
{
    std::string json = R"({"skeleton": {"version": "3.8"}, "bones": [{"name": "root"}], "slots": [], "animations": {)";
    const char* separator = "";
    for (const auto& [name, timelines] : animations) {
        json += separator;
        json += std::string("\"") + name + R"(": {"bones": {"root": )" + timelines + "}}";
        separator = ", ";
    }
    return json + "}}";
}

// The idle hand: a "tap" that lasts 0.5 s.
inline const std::string kHandSkeleton =
    RootSkeleton({{"tap", R"({"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.5, "x": 0.9, "y": 0.9}]})"}});

class BoardKitTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::RegisterUi(engine->GetRegistry());
        engine::RegisterAnim(engine->GetRegistry());
    }

    // A hand with the "tap" loop of 0.5 s (30 frames).
    static engine::SkeletonGraphic* MakeHand(const std::string& name = "Hand")
    {
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>(name);
        auto* hand = obj->AddComponent<engine::SkeletonGraphic>();
        hand->SetSkeletonDataAsset(engine::SkeletonData::FromJson(kHandSkeleton, name));
        hand->Initialize(true);
        return hand;
    }
    static engine::Transform* Target(const std::string& name, engine::Vector3 at)
    {
        auto* obj = engine::SceneObject::Create(name);
        obj->GetTransform()->SetPosition(at);
        return obj->GetTransform();
    }
    // A hint of the given form with its hand.
    IdleTapHint* MakeHint(HintTargetSource source, engine::SkeletonGraphic* hand = nullptr)
    {
        auto* hint = engine::SceneObject::Create("Hints")->AddComponent<IdleTapHint>();
        hint->targetSource = source;
        hint->handAnim = hand ? hand : MakeHand();
        return hint;
    }
    static bool Shown(const IdleTapHint* hint) { return hint->handAnim->GetSceneObject()->ActiveSelf(); }
};

// A board game's test: silent sound and the hub's events recorded.
class BoardGameTest : public BoardKitTest {
protected:
    void SetUp() override
    {
        BoardKitTest::SetUp();
        engine::AudioSystem::SetOutputAllowed(false);
        hub = std::make_unique<HubTesting::HubRecorder>();
    }
    void TearDown() override
    {
        hub.reset();
        engine::AudioResources::Clear(true);
        BoardKitTest::TearDown();
    }
    // A silent clip of `seconds` (1000 samples a second).
    static engine::AudioClipPtr Clip(const std::string& name, float seconds) { return engine::test::SilentClip(name, seconds); }

    std::unique_ptr<HubTesting::HubRecorder> hub;
};

} // namespace GameContents::BoardGameKit::test
