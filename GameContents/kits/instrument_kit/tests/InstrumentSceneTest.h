#pragma once
// An instrument module's scene made in code: a 1600 x 1000 screen with a canvas and an event
// system, silent sound, the hub's events recorded, and helpers to lay out interface objects and
// touch them.
#include "GameContents/kits/board_game_kit/tests/KitTest.h"

#include "engine/core/SceneObject.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"

#include <memory>
#include <string>

namespace GameContents::InstrumentKit::test {

class InstrumentSceneTest : public BoardGameKit::test::BoardGameTest {
protected:
    static constexpr float kDt = 0.125f;

    void SetUp() override
    {
        BoardGameTest::SetUp();
        engine::Screen::SetResolution(1600, 1000);
    }
    // The canvas (with its event system), centred on the screen.
    engine::Transform* MakeCanvas()
    {
        auto* canvasObj = Ui("Canvas", nullptr);
        canvasObj->AddComponent<engine::Canvas>();
        canvasObj->AddComponent<engine::GraphicRaycaster>();
        auto* es = engine::SceneObject::Create("EventSystem");
        es->AddComponent<engine::EventSystem>();
        es->AddComponent<engine::StandaloneInputModule>();
        return canvasObj->GetTransform();
    }
    // A component made through a registered name ("<prefix>.<name>").
    template <class T>
    T* Make(const std::string& typeName, engine::SceneObject& obj)
    {
        return dynamic_cast<T*>(engine->GetRegistry().CreateComponent(typeName, obj));
    }
    static engine::SceneObject* Ui(const std::string& name, engine::Transform* parent, engine::Vector2 at = {},
                                   engine::Vector2 size = {100, 100})
    {
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent);
        auto* rect = static_cast<engine::RectTransform*>(obj->GetTransform());
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(at);
        return obj;
    }
    static std::shared_ptr<engine::Sprite> SpriteOf(const std::string& name)
    {
        auto sprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(10, 10), engine::Rect{0, 0, 10, 10},
                                             {0.5f, 0.5f}, 100.0f);
        sprite->SetName(name);
        return sprite;
    }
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

} // namespace GameContents::InstrumentKit::test
