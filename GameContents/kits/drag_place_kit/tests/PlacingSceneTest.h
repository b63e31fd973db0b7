#pragma once
// The placing games' test scene: a camera canvas with an event system on a 1000 x 800 screen,
// the kit registered, the hub recorded, and cards dragged by simulated touches.
#include "GameContents/kits/drag_place_kit/CommonSettings.h"
#include "GameContents/kits/drag_place_kit/Register.h"
#include "GameContents/kits/drag_place_kit/RoundGameBase.h"

#include "engine/media/AnimModule.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/assets/Prefab.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/SceneParts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/media/UiModule.h"
#include "protocol/GameEventManager.h"
#include "protocol/testing/HubRecorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace GameContents::DragPlaceKit::test {

class PlacingSceneTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::test::StartQuietScene(*engine); // the hand is copied from its template
        DragPlaceKit::Register(engine->GetRegistry());
        engine::Screen::SetResolution(1000, 800);
        auto* cameraObj = engine::SceneObject::Create("Main Camera");
        cameraObj->SetTag("MainCamera");
        camera = cameraObj->AddComponent<engine::Camera>();
        camera->GetTransform()->SetPosition({0, 0, -10});
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5);
        canvas = engine::SceneObject::CreateWith<engine::RectTransform>("Canvas");
        auto* c = canvas->AddComponent<engine::Canvas>();
        c->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
        c->SetWorldCamera(camera);
        c->SetPlaneDistance(10);
        canvas->AddComponent<engine::GraphicRaycaster>();
        auto* es = engine::SceneObject::Create("EventSystem");
        es->AddComponent<engine::EventSystem>();
        es->AddComponent<engine::StandaloneInputModule>();
        hub = std::make_unique<HubTesting::HubRecorder>();
    }
    void TearDown() override
    {
        hub.reset();
        engine::SoundManager::StopAll();
        EngineTest::TearDown();
    }
    static engine::AudioClipPtr Clip(const std::string& name, float seconds)
    {
        return engine::AudioClip::Create(name, int(seconds * 1000), 1, 1000);
    }
    engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                                engine::Vector2 size = {10, 10})
    {
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent ? parent : canvas->GetTransform());
        auto* rt = static_cast<engine::RectTransform*>(obj->GetTransform());
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(at);
        return rt;
    }
    static engine::Vector2 ScreenOf(const engine::Component* c)
    {
        auto p = engine::Camera::Main()->WorldToScreenPoint(c->GetTransform()->Position());
        return {p.x, p.y};
    }
    // Drags the card onto `to` (a screen point) in eight moves and lets go there.
    void DragTo(const engine::Component* card, engine::Vector2 to)
    {
        const auto from = ScreenOf(card);
        engine::InputSimulator::TouchDown(0, from);
        Step();
        for (int i = 1; i <= 8; ++i) {
            engine::InputSimulator::TouchMove(0, from + (to - from) * (float(i) / 8));
            Step();
        }
        engine::InputSimulator::TouchUp(0);
        Step();
    }
    void DragTo(const engine::Component* card, const engine::Component* target) { DragTo(card, ScreenOf(target)); }
    // A hand's skeleton with its "tap" and "release".
    static engine::SkeletonDataPtr HandData()
    {
        return engine::SkeletonData::FromJson(R"({"skeleton": {"width": 10, "height": 10},
            "bones": [{"name": "root"}],
            "animations": {"tap": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 1.6, "x": 0.9, "y": 0.9}]}}},
                           "release": {"bones": {"root": {"scale": [{"time": 0, "x": 0.9, "y": 0.9}, {"time": 0.2, "x": 1, "y": 1}]}}}}})");
    }

    // The hand's template: an animated graphic with `handData`. Its copies made in code keep
    // no skeleton; a test gives a copy its animations again.
    std::shared_ptr<engine::Prefab> HandTemplate()
    {
        if (!handData) handData = HandData();
        auto* hand = Rect("Hand", nullptr, {0, 0}, {40, 40});
        hand->GetSceneObject()->AddComponent<engine::SkeletonGraphic>()->SetSkeletonDataAsset(handData);
        auto prefab = engine::Prefab::FromObject(hand->GetSceneObject());
        engine::Object::Destroy(hand->GetSceneObject());
        return prefab;
    }

    // The common sounds every round game's test gives, of known lengths: the take, the wrong
    // drop, the panel's coming and going, the applause and one compliment.
    std::shared_ptr<CommonSettings> BasicClips()
    {
        auto common = std::make_shared<CommonSettings>();
        common->_take = Clip("take", 0.1f);
        common->_wrongSfx = Clip("wrong", 0.3f);
        common->_appearPanel = Clip("appear", 0.2f);
        common->_disappearPanel = Clip("disappear", 0.2f);
        common->_applause = Clip("applause", 0.5f);
        common->_compliments = {Clip("great", 0.3f)};
        return common;
    }
    // Those with the right drop's and an item's coming and the hand's template, as the sorting
    // games' tests give them.
    std::shared_ptr<CommonSettings> CommonClips()
    {
        auto common = BasicClips();
        common->_rightSfx = Clip("right", 0.3f);
        common->_appearItem = Clip("appearItem", 0.05f);
        common->_cursor = HandTemplate();
        return common;
    }

    // The game's hand, given its animations again (its copy made in code keeps no skeleton).
    Hint* ArmedHand(const RoundGameBase* game)
    {
        auto* hint = game ? game->HintHand() : nullptr;
        if (!hint || !hint->Cursor()) return nullptr;
        if (!handData) handData = HandData();
        hint->Cursor()->SetSkeletonDataAsset(handData);
        hint->Cursor()->Initialize(true);
        return hint;
    }

    // Whether every card of the round can be taken.
    static bool Playable(const RoundGameBase* game)
    {
        const auto& items = game->PanelItems();
        if (items.empty()) return false;
        for (const auto& item : items)
            if (!item || !item->IsInteractable()) return false;
        return true;
    }
    // The first unplaced card of `colour`, or none.
    static DraggableItem* UnplacedOf(const RoundGameBase* game, int colour)
    {
        for (const auto& item : game->PanelItems())
            if (item && item->ColorType() == colour && !item->IsLocked()) return item.Get();
        return nullptr;
    }
    // No "showRepeat" raised on the hub since its event `from`.
    void ExpectNoRepeatButtonSince(int from, const char* why)
    {
        for (int i = from; i < int(hub->Events().size()); ++i)
            EXPECT_NE(hub->Events()[std::size_t(i)], "showRepeat") << why;
    }
    // `first` and `second` let go in one frame, each over its `target`.
    void LetGoTogether(DraggableItem* first, const engine::Component* firstTarget, DraggableItem* second,
                       const engine::Component* secondTarget)
    {
        first->GetTransform()->SetPosition(firstTarget->GetTransform()->Position());
        second->GetTransform()->SetPosition(secondTarget->GetTransform()->Position());
        first->OnEndTouch.Raise(first);
        second->OnEndTouch.Raise(second);
        Step();
    }
    // The game's finish is raised within `frames`, and 200 frames later it is still the one.
    void ExpectOneFinish(int frames)
    {
        ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") > 0; }, frames));
        Step(200);
        EXPECT_EQ(hub->Count("finish"), 1);
    }
    // The repetition button pressed with every sound stopped, and a frame for its voice.
    void PressRepeatInSilence()
    {
        engine::SoundManager::StopAllSounds();
        GameEventManager::TriggerButtonRepetitionClick();
        Step();
    }
    // The name of the animation `rig` plays on `track`, empty when none.
    static std::string PlayingOn(engine::SkeletonGraphic* rig, int track = 0)
    {
        auto* state = rig ? rig->GetAnimationState() : nullptr;
        auto entry = state ? state->GetCurrent(track) : nullptr;
        return entry && entry->Animation() ? entry->Animation()->Name() : "";
    }
    static bool SoundPlaying(const engine::AudioClipPtr& clip)
    {
        auto audio = engine::SoundManager::GetSoundAudio(clip);
        return audio && audio->IsPlaying();
    }
    static std::shared_ptr<engine::Sprite> Picture(const std::string& name)
    {
        auto sprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(8, 8), {0, 0, 8, 8});
        sprite->SetName(name);
        return sprite;
    }

    // A round game's controller `C`, asleep on its object "Game", with the common frame: the
    // scene group, the panel (also the cards' parent) and the six markers they slide between.
    template <class C>
    C* MakeController(engine::Vector2 sceneSize, engine::Vector2 panelSize)
    {
        auto* root = canvas->GetTransform();
        auto* controllerObj = engine::SceneObject::Create("Game");
        controllerObj->SetActive(false);
        auto* game = controllerObj->AddComponent<C>();
        RoundGameBase& frame = *game;
        frame._canvas = root;
        frame._sceneContent = Rect("SceneContent", root, {0, 0}, sceneSize);
        frame._appearScenePosition = Rect("AppearScene", root, {0, 700});
        frame._showScenePosition = Rect("ShowScene", root, {0, 150});
        frame._hideScenePosition = Rect("HideScene", root, {0, -900});
        auto* panel = Rect("Panel", root, {0, 0}, panelSize);
        frame._panel = panel;
        frame._itemsParent = panel;
        frame._appearPanelPosition = Rect("AppearPanel", root, {0, -900});
        frame._showPanelPosition = Rect("ShowPanel", root, {0, -250});
        frame._hidePanelPosition = Rect("HidePanel", root, {0, -1200});
        return game;
    }

    engine::Camera* camera = nullptr;
    engine::SceneObject* canvas = nullptr;
    std::unique_ptr<HubTesting::HubRecorder> hub;
    engine::SkeletonDataPtr handData;
};

} // namespace GameContents::DragPlaceKit::test
