#pragma once
// A fresh engine with an overlay canvas (world units are screen pixels), an event system,
// silent clips of known lengths, a hint hand with 0.3 s animations and a hub recorder; the
// listen-and-show games' tests build their scenes on it.
#include "GameContents/kits/listen_and_show_base/BtnScript.h"
#include "GameContents/kits/listen_and_show_base/ControllerUI.h"
#include "GameContents/kits/listen_and_show_base/Cursor.h"
#include "GameContents/kits/listen_and_show_base/ObjectFromGame.h"
#include "GameContents/kits/listen_and_show_base/RootCore.h"

#include "engine/media/AnimModule.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioResources.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/SceneParts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/media/UiModule.h"
#include "protocol/testing/HubRecorder.h"

#include <gmock/gmock.h>
#include <memory>
#include <string>

namespace GameContents::ListenAndShow::test {

inline constexpr const char* kHandSkeleton = R"({"skeleton":{"version":"3.8"},"bones":[{"name":"root"}],"slots":[],
 "animations":{"tap":{"bones":{"root":{"scale":[{"time":0,"x":1,"y":1},{"time":0.3,"x":0.8,"y":0.8}]}}},
 "release":{"bones":{"root":{"scale":[{"time":0,"x":0.8,"y":0.8},{"time":0.3,"x":1,"y":1}]}}}}})";

class LsTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::test::StartQuietScene(*engine, 1600, 1000);
        hub = std::make_unique<HubTesting::HubRecorder>();
    }
    void TearDown() override
    {
        hub.reset();
        engine::AudioResources::Clear(true);
        EngineTest::TearDown();
    }

    // A silent clip of `seconds` (1000 samples a second).
    static engine::AudioClipPtr Clip(const std::string& name, float seconds) { return engine::test::SilentClipRounded(name, seconds); }
    static std::shared_ptr<engine::Sprite> Picture(const std::string& name) { return engine::test::BlankPicture(name); }
    static engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                                       engine::Vector2 size = {100, 100})
    {
        return engine::test::UiRect(name, parent, at, size);
    }
    // The canvas and the game's root, inactive until the test has laid out the scene, with the
    // kit's common parts.
    template <class R>
    R* MakeRoot(float intro)
    {
        MakeCanvas();
        auto* obj = engine::SceneObject::Create("Root");
        obj->SetActive(false);
        auto* root = obj->AddComponent<R>();
        Furnish(root, intro);
        return root;
    }
    void MakeCanvas() { canvas = engine::test::OverlayCanvasWithEvents(); }
    // The hint hand, inactive, with its tap and release of 0.3 s each.
    Cursor* MakeCursor()
    {
        auto* obj = Rect("Cursor", canvas, {0, 0}, {100, 100})->GetSceneObject();
        auto* graphic = obj->AddComponent<engine::SkeletonGraphic>();
        graphic->SetSkeletonDataAsset(engine::SkeletonData::FromJson(kHandSkeleton, "hand"));
        graphic->Initialize(true);
        graphic->SetRaycastTarget(false);
        auto* cursor = obj->AddComponent<Cursor>();
        cursor->_cursor = graphic;
        cursor->_tapAnimation = "tap";
        cursor->_tapRelease = "release";
        obj->SetActive(false);
        return cursor;
    }
    // The root's sources, clips (intro `intro` s, end 1 s, wrong 0.5 s) and hooks.
    void Furnish(RootCore* root, float intro = 2.0f)
    {
        auto* obj = root->GetSceneObject();
        root->_audioSourceSceneObjects = obj->AddComponent<engine::AudioSource>();
        root->_audioSourceBGMusic = obj->AddComponent<engine::AudioSource>();
        root->_audioSourceDictor = obj->AddComponent<engine::AudioSource>();
        root->_intro = Clip("intro", intro);
        root->_end = Clip("end", 1.0f);
        root->_gameBG = Clip("music", 30.0f);
        root->_objectWrong = Clip("wrong", 0.5f);
        root->_objectRight = Clip("right", 0.2f);
        root->_objectAppear = Clip("appear", 0.1f);
        ui = engine::SceneObject::Create("UI")->AddComponent<ControllerUI>();
        root->_controllerUI = ui;
        cursor = MakeCursor();
        root->_cursor = cursor;
    }
    // `button`'s click reaches the shell hooks as a touch on `script`.
    void HookClick(engine::Button* button, BtnScript* script)
    {
        engine::Ref<ControllerUI> hooks(ui);
        engine::Ref<BtnScript> self(script);
        button->OnClick().AddListener([hooks, self] {
            if (hooks) hooks->TouchOnGameButton(self.Get());
        });
    }
    // An answer button whose click goes through the shell hooks, with its check mark hidden.
    BtnScript* MakeButton(const std::string& name, engine::Vector2 at)
    {
        auto* rt = Rect(name, canvas, at, {160, 160});
        auto* obj = rt->GetSceneObject();
        auto* image = obj->AddComponent<engine::Image>();
        auto* button = obj->AddComponent<engine::Button>();
        auto* script = obj->AddComponent<BtnScript>();
        script->ImageObject = image;
        auto* check = Rect("Check", rt, {40, 40}, {40, 40})->GetSceneObject();
        check->AddComponent<engine::Image>()->SetRaycastTarget(false);
        check->SetActive(false);
        script->CheckImage = check;
        HookClick(button, script);
        return script;
    }
    // A picture entry whose task and item voices last `task` and `item` seconds.
    static std::shared_ptr<ObjectFromGameConfig> Entry(const std::string& name, float task = 1.0f, float item = 1.0f)
    {
        auto entry = std::make_shared<ObjectFromGameConfig>();
        entry->ObjectGame().SpriteObject = Picture(name);
        entry->ObjectGame().AudioClipTask = Clip("task_" + name, task);
        entry->ObjectGame().AudioClipItem = Clip("item_" + name, item);
        return entry;
    }
    // A touch down and up on the centre of `c`, a frame each.
    void Tap(engine::Component* c) { engine::test::TouchTap(*engine, engine::test::ScreenPointOf(c)); }
    // Steps `seconds` of game time at 60 frames a second.
    void Seconds(float seconds) { Step(int(seconds * 60.0f + 0.5f)); }
    // The hub's events since the last call.
    std::vector<std::string> FreshEvents() { return hub->EventsSince(_seenEvents); }

    std::unique_ptr<HubTesting::HubRecorder> hub;
    engine::Transform* canvas = nullptr;
    ControllerUI* ui = nullptr;
    Cursor* cursor = nullptr;

private:
    size_t _seenEvents = 0;
};

// A game's test: the kit's scene with the game's types registered.
template <void (*RegisterGame)(engine::Registry&)>
class LsGameTest : public LsTest {
protected:
    void SetUp() override
    {
        LsTest::SetUp();
        RegisterGame(engine->GetRegistry());
    }
};

} // namespace GameContents::ListenAndShow::test
