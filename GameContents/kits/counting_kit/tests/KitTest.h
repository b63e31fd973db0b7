#pragma once
// A fresh engine with the counting kit on one object: the voice player with its two audio
// players and the megaphone handler, silent clips of known lengths, and a hub recorder.
#include "GameContents/kits/counting_kit/CanvasDragItem.h"
#include "GameContents/kits/counting_kit/HintControllers.h"
#include "GameContents/kits/counting_kit/KitRegistration.h"
#include "GameContents/kits/counting_kit/HintHand.h"
#include "GameContents/kits/counting_kit/MegaPhoneController.h"
#include "GameContents/kits/counting_kit/SoundController.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioResources.h"
#include "engine/audio/AudioSource.h"
#include "engine/media/AnimModule.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/SceneParts.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/media/UiModule.h"
#include "protocol/GameEventManager.h"
#include "protocol/testing/HubRecorder.h"

#include <gmock/gmock.h>
#include <memory>
#include <string>

namespace GameContents::CountingKit::test {

class CountingKitTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // Hands are copies of their template, made through the registered types.
        engine::test::StartQuietScene(*engine);
        auto module = engine->GetRegistry().ForModule("Kit");
        RegisterKit(module, KitForm::DragNumber);
        hub = std::make_unique<HubTesting::HubRecorder>();
    }
    void TearDown() override
    {
        if (_countingFinishes) GameEventManager::OnFinish().Remove(this, &CountingKitTest::CountFinish);
        _countingFinishes = false;
        hub.reset();
        engine::AudioResources::Clear(true);
        EngineTest::TearDown();
    }

    // From now on until the test ends, `finishes` counts the finishes raised, from 0.
    void CountFinishes()
    {
        finishes = 0;
        if (!_countingFinishes) GameEventManager::OnFinish().Add(this, &CountingKitTest::CountFinish);
        _countingFinishes = true;
    }
    int finishes = 0;

    // A silent clip of `seconds` (1000 samples a second).
    static engine::AudioClipPtr Clip(const std::string& name, float seconds) { return engine::test::SilentClip(name, seconds); }
    static ClipList Clips(const std::string& prefix, std::initializer_list<float> lengths)
    {
        ClipList list;
        int i = 0;
        for (float s : lengths) list.push_back(Clip(prefix + std::to_string(i++), s));
        return list;
    }

    // The kit in `form`, with voices of 1, 2, 3 and 4 s, number words of 0.5 s and sounds of 0.25 s.
    void MakeKit(KitForm form)
    {
        auto* obj = engine::SceneObject::Create("Kit");
        sound = obj->AddComponent<SoundController>();
        megaphone = obj->AddComponent<MegaPhoneController>();
        sound->form = megaphone->form = form;
        sound->voiceSource = obj->AddComponent<engine::AudioSource>();
        sound->audioSource = engine::SceneObject::Create("Effects")->AddComponent<engine::AudioSource>();
        sound->voices = Clips("voice", {1, 2, 3, 4});
        sound->numbers = Clips("number", {0.5f, 0.5f, 0.5f});
        sound->sounds = Clips("sound", {0.25f, 0.25f, 0.25f});
        sound->megaPhoneController = megaphone;
        megaphone->soundController = sound;
    }

    // A picture named `name` (a number picture is named by its digits).
    static std::shared_ptr<engine::Sprite> Picture(const std::string& name) { return engine::test::BlankPicture(name); }
    // An interface rectangle of `size` at local point `at` of `parent`.
    static engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                                       engine::Vector2 size = {100, 100})
    {
        return engine::test::UiRect(name, parent, at, size);
    }
    // An overlay canvas (world units are screen pixels) with an event system; sets `canvas`.
    void MakeCanvas() { canvas = engine::test::OverlayCanvasWithEvents(); }
    // A hint timer `T` on `holder` with a hand template carrying `H`: an inactive skeleton
    // graphic without animations (the press and release pass at once, the move and the fade
    // take their time).
    template <class T, class H>
    static T* HintWithHand(engine::SceneObject* holder)
    {
        auto* timer = holder->AddComponent<T>();
        auto* blueprint = engine::SceneObject::CreateWith<engine::RectTransform>("Hand");
        blueprint->AddComponent<engine::SkeletonGraphic>();
        blueprint->AddComponent<H>()->rigVisual = blueprint->GetComponent<engine::SkeletonGraphic>();
        blueprint->SetActive(false);
        timer->hintBlueprints = blueprint;
        return timer;
    }
    // The drag hint's controller on "Hints" under the canvas.
    HintDragController* MakeDragHint()
    {
        return HintWithHand<HintDragController, HintDrag>(Rect("Hints", canvas, {0, 0})->GetSceneObject());
    }
    // A hand template `H` on the canvas (60 x 60, inactive), its rig taking no touches and
    // without animations: the press and release pass at once, the fade takes 0.2 s.
    template <class H>
    engine::SceneObject* HandTemplate(const std::string& name)
    {
        auto* hand = Rect(name, canvas, {0, 0}, {60, 60})->GetSceneObject();
        auto* rig = hand->AddComponent<engine::SkeletonGraphic>();
        rig->SetRaycastTarget(false);
        hand->AddComponent<H>()->rigVisual = rig;
        hand->SetActive(false);
        return hand;
    }
    // A hint controller `C` on a 10 x 10 rectangle `name` under the canvas, a canvas hand `H`
    // named `handName` its template.
    template <class C, class H>
    C* MakeCanvasHint(const std::string& name, const std::string& handName = "Hand")
    {
        auto* controller = Rect(name, canvas, {0, 0}, {10, 10})->GetSceneObject()->AddComponent<C>();
        controller->hintBlueprints = HandTemplate<H>(handName);
        return controller;
    }
    // A touch down and up on the centre of `c`, a frame each.
    void Tap(engine::Component* c) { engine::test::TouchTap(*engine, engine::test::ScreenPointOf(c)); }

    // The screen point of `c`'s centre.
    static engine::Vector2 At(engine::Component* c) { return engine::test::ScreenPointOf(c); }
    // A touch down on `from`, moved to `to` in `steps` frames; the finger stays down.
    void Carry(engine::Vector2 from, engine::Vector2 to, int steps = 10) { engine::test::TouchCarry(*engine, from, to, steps); }
    void Lift() { engine::test::TouchLift(*engine); }
    // The hub's events since the last call.
    std::vector<std::string> FreshEvents() { return hub->EventsSince(_seenEvents); }

    // Frames of `seconds` at 60 a second.
    static int Frames(float seconds) { return int(seconds * 60.0f + 0.5f); }

    // Stepped through the rest after a refused drop, let go just now: the piece wiggles (past
    // 10° a quarter second in), is still locked 1.45 s after the drop, and by 1.5 s takes the
    // finger again, switched on, its refusal cleared.
    void ExpectWiggleAndRest(CanvasDragItem* piece)
    {
        Step(Frames(0.25f));
        EXPECT_GT(piece->GetTransform()->LocalEulerAngles().z, 10.0f);
        Step(Frames(1.2f));
        EXPECT_FALSE(piece->Interactable()) << "locked until 1.5 s after the drop";
        Step(Frames(0.1f) + 2);
        EXPECT_TRUE(piece->Interactable());
        EXPECT_TRUE(piece->Enabled());
        EXPECT_FALSE(piece->IsWrong());
    }

    std::unique_ptr<HubTesting::HubRecorder> hub;
    engine::Transform* canvas = nullptr;
    SoundController* sound = nullptr;
    MegaPhoneController* megaphone = nullptr;

private:
    void CountFinish() { ++finishes; }
    bool _countingFinishes = false;
    size_t _seenEvents = 0;
};

// The kit's scene on a screen of the module's size, with the module registered.
class ModuleTest : public CountingKitTest {
protected:
    ModuleTest(void (*registerModule)(engine::Registry&), int width, int height)
        : _registerModule(registerModule), _width(width), _height(height)
    {
    }
    void SetUp() override
    {
        CountingKitTest::SetUp();
        engine::Screen::SetResolution(_width, _height);
        _registerModule(engine->GetRegistry());
    }

private:
    void (*_registerModule)(engine::Registry&);
    int _width, _height;
};

} // namespace GameContents::CountingKit::test
