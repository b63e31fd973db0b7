#pragma once
// An instrument module's scene made in code: a 1600 x 1000 screen with a canvas and an event
// system, silent sound, the hub's events recorded, and helpers to lay out interface objects and
// touch them.
#include "GameContents/kits/board_game_kit/tests/KitTest.h"
#include "GameContents/kits/instrument_kit/Toggle.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/testing/SceneParts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <memory>
#include <string>
#include <string_view>

namespace GameContents::InstrumentKit::test {

// The scene's pieces, for tests that keep their own frame time.
class InstrumentSceneParts : public BoardGameKit::test::BoardGameTest {
protected:
    void SetUp() override
    {
        BoardGameTest::SetUp();
        engine::Screen::SetResolution(1600, 1000);
    }
    // The canvas (with its event system), centred on the screen.
    static engine::Transform* MakeCanvas() { return engine::test::OverlayCanvasWithEvents(); }
    // A component made through a registered name ("<prefix>.<name>").
    template <class T>
    T* Make(const std::string& typeName, engine::SceneObject& obj)
    {
        return dynamic_cast<T*>(engine->GetRegistry().CreateComponent(typeName, obj));
    }
    // A module's test: its types registered, and made by their names under its prefix.
    void SetUpModule(const std::string& prefix, void (*registerModule)(engine::Registry&))
    {
        _prefix = prefix;
        registerModule(engine->GetRegistry());
    }
    template <class T>
    T* Made(const std::string& name, engine::SceneObject& obj)
    {
        return Make<T>(_prefix + "." + name, obj);
    }
    // The module's toggle group on `obj` with `count` buttons (a picture and a button each), named
    // `name`0, `name`1, ... in a row under it: the first at x = `firstX`, the others `spacing` apart.
    ToggleGroup* ToggleRow(engine::SceneObject& obj, const std::string& name, int count, float firstX, float spacing)
    {
        auto* group = Made<ToggleGroup>("ToggleGroup", obj);
        for (int i = 0; i < count; ++i) {
            auto* b = Ui(name + std::to_string(i), obj.GetTransform(), {firstX + spacing * float(i), 0});
            b->AddComponent<engine::Image>();
            b->AddComponent<engine::Button>();
            group->buttons.emplace_back(Made<ToggleButton>("ToggleButton", *b));
        }
        return group;
    }
    // The module's idle hint (registered under `name`) with a hand that does not take touches.
    template <class Hint>
    Hint* MakeHint(engine::Transform* parent, const std::string& name = "HintTapController")
    {
        auto* hand = MakeHand();
        hand->SetRaycastTarget(false);
        auto* hint = Made<Hint>(name, *engine::SceneObject::Create("Hint", parent));
        hint->handAnim = hand;
        return hint;
    }
    // An interface object of `size` at `at` under `parent`.
    static engine::SceneObject* Ui(const std::string& name, engine::Transform* parent, engine::Vector2 at = {},
                                   engine::Vector2 size = {100, 100})
    {
        return engine::test::UiRect(name, parent, at, size)->GetSceneObject();
    }
    // The scene's root under `canvas`, asleep until the test has laid it out; with `withSound`,
    // the source its sounds play through.
    static engine::SceneObject* SleepingRoot(engine::Transform* canvas, bool withSound = false)
    {
        auto* root = Ui("Root", canvas);
        root->SetActive(false);
        if (withSound) root->AddComponent<engine::AudioSource>();
        return root;
    }
    static std::shared_ptr<engine::Sprite> SpriteOf(const std::string& name) { return engine::test::BlankPicture(name); }
    // A skeleton on `obj` from `json` (by default one "tap" of 0.5 s), set up and started.
    static engine::SkeletonGraphic* AddSkeleton(engine::SceneObject* obj, std::string_view json = BoardGameKit::test::kHandSkeleton)
    {
        auto* skeleton = obj->AddComponent<engine::SkeletonGraphic>();
        skeleton->SetSkeletonDataAsset(engine::SkeletonData::FromJson(json, obj->Name()));
        skeleton->Initialize(true);
        return skeleton;
    }

private:
    std::string _prefix;
};

// A module's fixture on `Base`: the module registered at set-up under its prefix.
template <class Base, const std::string* Prefix, void (*RegisterModule)(engine::Registry&)>
class ModuleFixture : public Base {
protected:
    void SetUp() override
    {
        Base::SetUp();
        this->SetUpModule(*Prefix, RegisterModule);
    }
};

// The scene stepped at 8 frames a second.
class InstrumentSceneTest : public InstrumentSceneParts {
protected:
    static constexpr float kDt = 0.125f;

    // The screen point of a place on the canvas (its anchored position from the centre).
    static engine::Vector2 OnScreen(engine::Vector2 anchored) { return {800 + anchored.x, 500 + anchored.y}; }
    void Tap(engine::Vector2 at, int finger = 1)
    {
        engine::InputSimulator::TouchDown(finger, at);
        Step(1, kDt);
        engine::InputSimulator::TouchUp(finger);
        Step(1, kDt);
    }
    void Frames(int n) { Step(n, kDt); }
};

template <const std::string* Prefix, void (*RegisterModule)(engine::Registry&)>
using InstrumentModuleScene = ModuleFixture<InstrumentSceneTest, Prefix, RegisterModule>;

} // namespace GameContents::InstrumentKit::test
