#pragma once
// A module on the instrument kit tested in a scene made in code: the board-game kit's engine
// (silent sound, the hub recorded, a hand for the idle hint), a 1600 x 1000 screen with a canvas
// and an event system, and the module's types made by their names under its prefix.
#include "GameContents/kits/board_game_kit/tests/KitTest.h"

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

class InstrumentModuleTest : public BoardGameKit::test::BoardGameTest {
protected:
    // `prefix` is the module's type prefix; `registerModule` its Register.
    void SetUpModule(const std::string& prefix, void (*registerModule)(engine::Registry&))
    {
        _prefix = prefix;
        registerModule(engine->GetRegistry());
        engine::Screen::SetResolution(1600, 1000);
    }
    // The root canvas (an overlay unless given a mode and camera) with the event system.
    engine::Canvas* MakeScreen(engine::RenderMode mode = engine::RenderMode::ScreenSpaceOverlay,
                               engine::Component* camera = nullptr)
    {
        auto* canvasObj = Ui("Canvas", nullptr);
        auto* canvas = canvasObj->AddComponent<engine::Canvas>();
        if (mode != engine::RenderMode::ScreenSpaceOverlay) {
            canvas->SetRenderMode(mode);
            canvas->SetWorldCamera(camera);
            canvas->SetPlaneDistance(10);
        }
        canvasObj->AddComponent<engine::GraphicRaycaster>();
        auto* es = engine::SceneObject::Create("EventSystem");
        es->AddComponent<engine::EventSystem>();
        es->AddComponent<engine::StandaloneInputModule>();
        return canvas;
    }
    template <class T>
    T* Make(const std::string& name, engine::SceneObject& obj)
    {
        return dynamic_cast<T*>(engine->GetRegistry().CreateComponent(_prefix + "." + name, obj));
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
    static std::shared_ptr<engine::Sprite> Sprite(const std::string& name)
    {
        auto sprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4), engine::Rect{0, 0, 4, 4},
                                             {0.5f, 0.5f}, 100.0f);
        sprite->SetName(name);
        return sprite;
    }
    // The module's idle hint (registered under `name`) with a hand that does not take touches.
    template <class Hint>
    Hint* MakeHint(engine::Transform* parent, const std::string& name = "HintTapController")
    {
        auto* hand = MakeHand();
        hand->SetRaycastTarget(false);
        auto* hint = Make<Hint>(name, *engine::SceneObject::Create("Hint", parent));
        hint->handAnim = hand;
        return hint;
    }

private:
    std::string _prefix;
};

} // namespace GameContents::InstrumentKit::test
