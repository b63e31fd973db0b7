#pragma once
// The sort-by-amount kit's games on scenes made in code on an overlay canvas (world units are
// screen pixels), on the kit's fresh engine: silent clips of known lengths, rectangles placed at
// screen points and touches by the input simulator.
#include "GameContents/kits/sort_by_amount_kit/GameController.h"
#include "GameContents/kits/sort_by_amount_kit/tests/AmountEngineTest.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputSimulator.h"
#include "engine/testing/SceneParts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"

#include <string>

namespace GameContents::SortByAmountKit::test {

class AmountTest : public AmountEngineTest {
protected:
    explicit AmountTest(uint32_t seed) : AmountEngineTest(seed) {}

    static engine::AudioClipPtr Clip(const std::string& name, float seconds)
    {
        return engine::AudioClip::Create(name, int(seconds * 1000), 1, 1000);
    }
    // A rectangle of `size` at the screen point `at`.
    static engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                                       engine::Vector2 size = {100, 100})
    {
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent);
        auto* rt = static_cast<engine::RectTransform*>(obj->GetTransform());
        rt->SetSizeDelta(size);
        rt->SetPosition({at.x, at.y, 0});
        return rt;
    }
    // An overlay canvas named `name` with an event system and a full-screen background.
    static engine::Transform* MakeCanvas(const std::string& name)
    {
        auto* canvasObj = engine::SceneObject::CreateWith<engine::RectTransform>(name);
        canvasObj->AddComponent<engine::Canvas>();
        canvasObj->AddComponent<engine::GraphicRaycaster>();
        auto* es = engine::SceneObject::Create("EventSystem");
        es->AddComponent<engine::EventSystem>();
        es->AddComponent<engine::StandaloneInputModule>();
        auto* canvas = canvasObj->GetTransform();
        Rect("Background", canvas, {960, 540}, {1920, 1080})->GetSceneObject()->AddComponent<engine::Image>();
        return canvas;
    }
    // Down on `from`, a move a frame to `to` in `steps`, and (when `release`) up.
    void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 8, bool release = true)
    {
        engine::test::TouchCarry(*engine, from, to, steps);
        if (!release) return;
        engine::test::TouchLift(*engine);
    }
    // The first box of the game's row with `type`; null when none has it.
    Box* BoxOfType(int type) const
    {
        for (Box* box : controller->Boxes())
            if (box->Type() == type) return box;
        return nullptr;
    }
    static int Frames(float seconds) { return int(seconds * 60.0f + 0.5f); }

    GameController* controller = nullptr;
};

} // namespace GameContents::SortByAmountKit::test
