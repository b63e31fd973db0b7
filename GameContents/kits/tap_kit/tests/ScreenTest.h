#pragma once
// An engine on the kit's 1920 x 1080 design screen with the interface and skeleton types
// registered, for the kit's and its games' scenes made in code.
#include "engine/input/Screen.h"
#include "engine/media/AnimModule.h"
#include "engine/media/UiModule.h"
#include "engine/testing/EngineTest.h"

namespace GameContents::TapKit::test {

class ScreenTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::Screen::SetResolution(1920, 1080);
        engine::RegisterUi(engine->GetRegistry());
        engine::RegisterAnim(engine->GetRegistry());
    }
};

} // namespace GameContents::TapKit::test
