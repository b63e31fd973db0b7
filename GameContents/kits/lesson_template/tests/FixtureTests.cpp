// The kit's packed fixture, loaded by key from the packed content folder and played to its
// finish with simulated drags, a tap and the G key.
#include "GameContents/kits/lesson_template/testing/FixtureLesson.h"
#include "GameContents/kits/lesson_template/testing/PackedLessonTest.h"

#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/lesson_template/sound/SoundManager.h"
#include "GameContents/kits/lesson_template/sound/Sounds.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "engine/assets/SceneDocument.h"
#include "engine/audio/AudioSource.h"

#include <type_traits>

namespace GameContents::LessonTemplate::test {
namespace {

using namespace GameContents::LessonTemplate::testing;

constexpr const char* kFixtureKey = "Assets/GameContents/LessonTemplate/lesson_fixture/Scenes/Main.kern";

class FixtureTest : public PackedLessonTest {
protected:
    void SetUp() override
    {
        PackedLessonTest::SetUp();
        RegisterFixtureLesson(engine->GetRegistry());
    }
    FixtureJudge* Load()
    {
        if (!LoadPackedScene("lesson", "lesson_fixture", kFixtureKey)) return nullptr;
        Step();
        return engine::SceneObject::FindObjectOfType<FixtureJudge>();
    }
    static engine::Component* Named(const std::string& name)
    {
        auto* obj = engine::SceneObject::Find(name);
        return obj ? obj->GetTransform() : nullptr;
    }
    static bool MusicPlays()
    {
        for (auto* s : engine::SceneObject::FindObjectsOfType<engine::AudioSource>())
            if (s->IsPlaying() && s->Clip() && s->Clip()->Name().find("music") != std::string::npos) return true;
        return false;
    }
    void Drag(engine::Component* piece, engine::Component* onto)
    {
        PressAndMove(ScreenOf(piece), ScreenOf(onto), 8);
        Step(10);
        Release();
    }
};

TEST_F(FixtureTest, ThePackedFixturePlaysToOneFinishAndAReloadStartsFresh)
{
    auto* judge = Load();
    ASSERT_TRUE(judge);
    auto* firstSounds = Sounds::Inst();
    ASSERT_TRUE(firstSounds);
    ASSERT_TRUE(SoundManager::Inst());
    ASSERT_TRUE(HintsManager::Inst());
    ASSERT_TRUE(VoiceOver::Inst());
    EXPECT_TRUE(MusicPlays());

    // The pieces rise into their slots, then the task is asked with the megaphone up.
    ASSERT_TRUE(StepUntil([&] { return judge->PiecesArrived(); }, 120));
    auto* right = Named("PieceRight");
    auto* wrong = Named("PieceWrong");
    auto* slot0 = engine::SceneObject::Find("Row")->GetTransform()->GetChild(0);
    EXPECT_LT(engine::Vector2::Distance(right->GetTransform()->Position(), slot0->Position()), 1e-3f);
    EXPECT_EQ(hub->Count("showMegafone"), 1);
    ASSERT_TRUE(StepUntil([&] { return hub->Count("hideMegafone") == 1; }, 120));

    // The G key asks the task again.
    engine::InputSimulator::KeyPress(engine::KeyCode::G);
    Step(3);
    EXPECT_EQ(judge->Repeats(), 1);
    EXPECT_EQ(hub->Count("showMegafone"), 2);
    ASSERT_TRUE(StepUntil([&] { return hub->Count("hideMegafone") == 2; }, 120));

    // Left alone, the hand shows the right piece; a wrong drop goes home after its clip.
    ASSERT_TRUE(StepUntil([&] { return HintsManager::Inst()->IsHintBeingShown(); }, 400));
    EXPECT_EQ(HintsManager::Inst()->_objectOnHint.Get(), right->GetSceneObject());
    auto* target = Named("Target");
    auto wrongHome = wrong->GetTransform()->Position();
    Drag(wrong, target);
    ASSERT_TRUE(StepUntil([&] { return judge->WrongDrops() == 1; }, 240));
    EXPECT_LT(engine::Vector2::Distance(wrong->GetTransform()->Position(), wrongHome), 1e-3f);
    EXPECT_FALSE(judge->AnswerFound());

    // The right piece snaps onto the target; the hint goes.
    Drag(right, target);
    ASSERT_TRUE(StepUntil([&] { return judge->AnswerFound(); }, 240));
    EXPECT_FALSE(HintsManager::Inst()->IsHintBeingShown());
    Step(30);
    EXPECT_LT(engine::Vector2::Distance(right->GetTransform()->Position(), target->GetTransform()->Position()), 1e-3f);

    // A tap turns the card; the lesson blacks out, comes back and finishes once.
    EXPECT_EQ(hub->Count("finish"), 0);
    auto* card = Named("Card");
    engine::InputSimulator::TouchDown(0, ScreenOf(card));
    Step();
    engine::InputSimulator::TouchUp(0);
    ASSERT_TRUE(StepUntil([&] { return judge->CardTurned(); }, 120));
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") == 1; }, 240));
    Step(120);
    EXPECT_EQ(hub->Count("finish"), 1);
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, ""));

    // A reload starts with singletons of its own.
    // Told apart by id and live handles: the new lesson may take the old one's addresses.
    engine::Ref<Sounds> before = firstSounds;
    const int judgeId = judge->GetInstanceID();
    engine::Ref<std::remove_pointer_t<decltype(judge)>> judgeHandle = judge;
    auto* again = Load();
    ASSERT_TRUE(again);
    EXPECT_FALSE(before);
    EXPECT_FALSE(judgeHandle);
    EXPECT_TRUE(Sounds::Inst());
    EXPECT_NE(again->GetInstanceID(), judgeId);
    EXPECT_FALSE(again->PiecesArrived());

    // Nothing of the lesson outlives its scene.
    auto empty = engine::SceneDocument::Parse(R"({"name": "Empty", "objects": []})");
    ASSERT_TRUE(empty);
    engine::SceneDocument::LoadScene(empty, "Empty", engine::LoadSceneMode::Single);
    Step(3);
    EXPECT_FALSE(SoundManager::Inst());
    EXPECT_FALSE(Sounds::Inst());
    EXPECT_FALSE(HintsManager::Inst());
    EXPECT_FALSE(VoiceOver::Inst());
    EXPECT_FALSE(MusicPlays());
}

} // namespace
} // namespace GameContents::LessonTemplate::test
