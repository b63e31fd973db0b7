#pragma once
// Test support for the math lessons played from their packed samples: the kit's types
// registered and a lesson loaded by key.
#include "GameContents/kits/lesson_template/testing/PackedLessonTest.h"
#include "GameContents/kits/math_kit/core/Register.h"
#include "GameContents/kits/lesson_template/drag/InteractorMovable.h"
#include "GameContents/kits/lesson_template/sound/SoundManager.h"
#include "GameContents/kits/math_kit/numbers/NumberMovable.h"

#include "engine/audio/AudioClip.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/testing/ScreenChecks.h"

#include <memory>

#include <string>
#include <utility>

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

    // The lesson of `gameId` plays its effects on objects of their own that are children of its
    // sound manager's object (`parented`) or stand at the scene's root.
    template <class Main>
    void ExpectEffectSourcesParented(const std::string& gameId, bool parented)
    {
        using LessonTemplate::SoundManager;
        ASSERT_TRUE(LoadLesson<Main>(gameId));
        auto* manager = SoundManager::instance();
        ASSERT_TRUE(manager);
        const int before = manager->GetTransform()->ChildCount();
        manager->PlaySound(engine::AudioClip::Create("effect", 22050, 1, 22050));
        EXPECT_EQ(manager->GetTransform()->ChildCount(), before + (parented ? 1 : 0));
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

    // Frames a piece put `offset` away from its home takes to return there (-1 when it does not).
    int FramesHome(LessonTemplate::InteractorMovable* inMo, engine::Vector3 offset)
    {
        const auto home = inMo->MyBasePosRt->Position();
        inMo->GetTransform()->SetPosition(home + offset);
        inMo->MoveOnMyPosition();
        for (int frames = 1; frames <= 2000; ++frames) {
            Step();
            if (engine::Vector2::Distance(inMo->GetTransform()->Position(), home) < 1e-3f) {
                // The move ends with selection allowed again.
                StepUntil([&] { return inMo->SelectionAllowed(); }, 10);
                return frames;
            }
        }
        return -1;
    }

    // A press and release on a piece the lesson has made not interactable: true when the release
    // was ignored (the press's hold flag stays, no return home begins).
    bool ReleaseIgnoredWhileNotInteractable(LessonTemplate::InteractorMovable* inMo)
    {
        inMo->SetInteractable(false);
        auto returns = std::make_shared<int>(0);
        inMo->OnBeginMoveToInitialPosition.Add([returns] { ++*returns; });
        inMo->OnPointerDown();
        Step();
        inMo->OnPointerRelease();
        Step(3);
        const bool ignored = *returns == 0 && inMo->IsBeingHold() && inMo->SelectionAllowed();
        inMo->SetInteractable(true);
        return ignored;
    }
};

// One module's lesson over the fixture `Base`: the module's types registered after the kit's, and
// `Load` its packed sample `gameId`.
template <class Base, class Main, void (*RegisterModule)(engine::Registry&)>
class ModuleLessonTest : public Base {
protected:
    explicit ModuleLessonTest(std::string gameId) : _gameId(std::move(gameId)) {}
    void SetUp() override
    {
        Base::SetUp();
        RegisterModule(this->engine->GetRegistry());
    }
    Main* Load() { return this->template LoadLesson<Main>(_gameId); }

private:
    std::string _gameId;
};

} // namespace GameContents::MathKit::test
