#pragma once
// Test support for the math lessons played from their packed samples: the kit's types
// registered and a lesson loaded by key.
#include "GameContents/lesson_template/testing/PackedLessonTest.h"
#include "GameContents/math_kit/core/Register.h"
#include "GameContents/math_kit/numbers/NumberMovable.h"

#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/testing/ScreenChecks.h"

#include <string>

namespace GameContents::MathKit::test {

class MathLessonTest : public LessonTemplate::test::PackedLessonTest {
protected:
    void SetUp() override
    {
        PackedLessonTest::SetUp();
        MathKit::Register(engine->GetRegistry());
    }

    // The lesson of the game `gameId` ("math_<8 hex>"), its scene loaded and one frame stepped.
    template <class Main>
    Main* LoadLesson(const std::string& gameId)
    {
        const std::string key =
            "Assets/GameContents/QuillonCompany_" + gameId + "/Scenes/Main.kern";
        if (!LoadPackedScene("math", gameId, key)) return nullptr;
        Step();
        return Main::Inst();
    }

    // Writes what the screen shows to screenshots/<name>.png; `about` (what the level shows)
    // must be seen in it.
    void Screenshot(const std::string& name, const engine::Component* about)
    {
        EXPECT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                   (name + ".png")));
        ASSERT_TRUE(about) << name;
        EXPECT_TRUE(engine::testing::Shows(*engine::RenderTexture::ScreenBuffer(), about->GetSceneObject())) << name;
    }

    bool ComesHome(const engine::Component* piece, engine::Vector3 home)
    {
        return StepUntil([&] { return engine::Vector2::Distance(piece->GetTransform()->Position(), home) < 1e-3f; }, 240);
    }
};

} // namespace GameContents::MathKit::test
