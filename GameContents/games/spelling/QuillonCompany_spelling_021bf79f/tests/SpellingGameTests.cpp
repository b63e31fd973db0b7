// The spelling game played from its packed samples with simulated touches: the lines of a word,
// the snap while held, the refused and the filled places, the hint, the repeat press and its
// lock, the one-letter words' done places and leaving letters; and the authoring of a word.
#include "GameContents/games/spelling/QuillonCompany_spelling_021bf79f/Spelling.h"
#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/lesson_template/testing/PackedLessonTest.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "engine/core/SceneObject.h"
#include "engine/input/InputSimulator.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/testing/ScreenChecks.h"

#include <cmath>

namespace GameContents::QuillonCompany_spelling_021bf79f {
void Register(engine::Registry& registry);
}

namespace GameContents::QuillonCompany_spelling_021bf79f::test {
namespace {

class SpellingGameTest : public LessonTemplate::test::PackedModuleTest<SpellingGame, &Register> {
protected:
    SpellingGameTest() : PackedModuleTest("spelling", "QuillonCompany_spelling_021bf79f") {}
    bool WaitInPlay(SpellingGame* game, int word, int frames = 1500)
    {
        return StepUntil([&] { return game->InPlay() && game->ShapesCompletedCount() == word; }, frames);
    }
    static LetterMovable* Letter(SpellingGame* game, LetterType letter)
    {
        for (const auto& lm : game->LmList())
            if (lm->GetLetterType() == letter && lm->GetSceneObject()->ActiveSelf()) return lm.Get();
        return nullptr;
    }
    static LetterStill* Place(SpellingGame* game, LetterType letter)
    {
        for (const auto& ls : game->LsList())
            if (ls->GetLetterType() == letter) return ls.Get();
        return nullptr;
    }
    void WaitVoiceOver()
    {
        auto* voice = LessonTemplate::MurrelSoundHelper::Inst();
        ASSERT_TRUE(StepUntil([&] { return !voice->IsSoundPlaying(); }, 300));
    }
};

// The game's sound manager survives the game's scene: it stays registered while the menu plays
// (its music ended with the game) and serves the game when it is opened again.
TEST_F(SpellingGameTest, TheSoundManagerOutlivesTheGameAndItsMusicEndsWithIt)
{
    ExpectSoundManagerKeptAcrossLoads([&] { return Load("spelling_all_letters") != nullptr; });
}

TEST_F(SpellingGameTest, AWordsPlacesStandInOrderAndTheHintGoesFromAFittingLetterToTheFirstOpenPlace)
{
    auto* game = Load("spelling_all_letters");
    ASSERT_TRUE(game);
    ASSERT_TRUE(WaitInPlay(game, 0));
    ASSERT_EQ(game->LsList().size(), 3u);
    const LetterType sun[] = {LetterType::S, LetterType::U, LetterType::N};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(game->LsList()[i]->GetLetterType(), sun[i]) << "the words go by their order in the scene";
        EXPECT_FALSE(game->LsList()[i]->IsCompleted());
    }
    for (const auto& lm : game->LmList()) EXPECT_TRUE(lm->InMo->Interactable());

    engine::Vector2 start, end;
    engine::SceneObject* on = nullptr;
    ASSERT_TRUE(game->GetHintPositions(start, end, on));
    const auto home = Letter(game, LetterType::S)->InMo->MyBasePosRt->Position();
    const auto first = game->LsList()[0]->GetTransform()->Position();
    EXPECT_NEAR(start.x, home.x, 1e-3);
    EXPECT_NEAR(start.y, home.y, 1e-3);
    EXPECT_NEAR(end.x, first.x, 1e-3);
    EXPECT_NEAR(end.y, first.y, 1e-3);

    // Once the word's voices are over the idle hand shows the move.
    WaitVoiceOver();
    auto* hints = LessonTemplate::HintsManager::Inst();
    EXPECT_TRUE(StepUntil([&] { return hints->IsHintBeingShown(); }, 600));

    ASSERT_TRUE(engine::SoftwareRenderer::Get().RenderFrame());
    EXPECT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                               "spelling-all-letters-word.png"));
    for (const auto& ls : game->LsList()) EXPECT_TRUE(engine::testing::Shows(*engine::RenderTexture::ScreenBuffer(), ls->GetSceneObject()));
    for (const auto& lm : game->LmList()) EXPECT_TRUE(engine::testing::Shows(*engine::RenderTexture::ScreenBuffer(), lm->GetSceneObject()));
    // A small sun above the letters says which word they spell, for a child who cannot read.
    auto* clue = game->CurrentShape()->_clue.Get();
    ASSERT_NE(clue, nullptr);
    EXPECT_TRUE(engine::testing::Shows(*engine::RenderTexture::ScreenBuffer(), clue));
    EXPECT_GT(engine::testing::ScreenRectOf(clue)->y, engine::testing::ScreenRectOf(game->LsList()[0]->GetSceneObject())->y)
        << "above the word's places";
}

TEST_F(SpellingGameTest, ALetterSnapsWhileHeldAWrongPlaceShakesItHomeAndAFilledPlaceIsNoPlace)
{
    auto* game = Load("spelling_all_letters");
    ASSERT_TRUE(game);
    ASSERT_TRUE(WaitInPlay(game, 0));
    auto* s = Letter(game, LetterType::S);
    auto* u = Letter(game, LetterType::U);
    auto* placeS = Place(game, LetterType::S);
    ASSERT_TRUE(s && u && placeS);

    // Wrong: released over the s, the u shakes (not selectable) and goes home.
    DragWorld(u->GetTransform()->Position(), placeS->GetTransform()->Position());
    Step(2);
    EXPECT_FALSE(u->InMo->SelectionAllowed());
    EXPECT_TRUE(HearsWithin("wrong", 5));
    ASSERT_TRUE(BackHome(u));
    EXPECT_FALSE(placeS->IsCompleted());

    // Right: held over its place, the s snaps before any release.
    LessonTemplate::testing::PressAndMove(LessonTemplate::testing::ScreenOf(s), LessonTemplate::testing::ScreenOf(placeS), 8);
    ASSERT_TRUE(StepUntil([&] { return placeS->IsCompleted(); }, 60)) << "snapped while still held";
    EXPECT_FALSE(s->GetSceneObject()->ActiveSelf()) << "the place's own picture stands for the letter";
    EXPECT_EQ(s->GetTransform()->Parent(), placeS->GetTransform());
    LessonTemplate::testing::Release();
    Step(2);
    EXPECT_EQ(game->CurrentAnswerCount(), 1);

    // The filled place's colliders are off: the u dropped there goes home with no sound.
    DragWorld(u->GetTransform()->Position(), placeS->GetTransform()->Position());
    Step(2);
    EXPECT_FALSE(HearsWithin("wrong", 10));
    ASSERT_TRUE(BackHome(u));
    EXPECT_EQ(game->CurrentAnswerCount(), 1);
}

TEST_F(SpellingGameTest, TheRepeatPressReplaysTheTaskOnceAndNothingOnceTheWordIsComplete)
{
    auto* game = Load("spelling_all_letters");
    ASSERT_TRUE(game);
    ASSERT_TRUE(WaitInPlay(game, 0));
    WaitVoiceOver();
    auto* voice = LessonTemplate::MurrelSoundHelper::Inst();
    const int shows = hub->Count("showMegafone");
    engine::InputSimulator::KeyPress(engine::KeyCode::G);
    Step(2);
    EXPECT_TRUE(voice->RepetitionButtonDoesNothing);
    EXPECT_TRUE(HearsWithin("task_sun", 5));
    engine::InputSimulator::KeyPress(engine::KeyCode::G);
    Step(2);
    ASSERT_TRUE(StepUntil([&] { return !voice->RepetitionButtonDoesNothing; }, 300));
    EXPECT_EQ(hub->Count("showMegafone"), shows + 1) << "the second press during the replay did nothing";

    for (auto letter : {LetterType::S, LetterType::U, LetterType::N}) {
        auto* lm = Letter(game, letter);
        ASSERT_TRUE(lm);
        DragWorld(lm->GetTransform()->Position(), Place(game, letter)->GetTransform()->Position());
        Step(20);
    }
    ASSERT_TRUE(StepUntil([&] { return game->LockRepetitionButton; }, 60));
    EXPECT_GE(hub->Count("hideRepeat"), 1);
    engine::InputSimulator::KeyPress(engine::KeyCode::G);
    Step(2);
    EXPECT_FALSE(voice->RepetitionButtonDoesNothing);
    // The picture zooms in while the word is spoken, in place of its small clue, then the next
    // word follows with its own clue.
    auto* sun = game->CurrentShape();
    EXPECT_TRUE(StepUntil([&] { return sun->GetSceneObject()->ActiveSelf(); }, 300));
    EXPECT_FALSE(sun->_clue->ActiveSelf()) << "the big picture takes the clue's place";
    EXPECT_TRUE(HearsWithin("word_sun", 60));
    ASSERT_TRUE(WaitInPlay(game, 1, 1500));
    EXPECT_FALSE(game->LockRepetitionButton);
    ASSERT_NE(game->CurrentShape()->_clue.Get(), nullptr);
    EXPECT_TRUE(game->CurrentShape()->_clue->ActiveSelf()) << "the cat's clue with its word";
}

TEST_F(SpellingGameTest, AOneLetterWordOpensOnlyTheTaskPlaceRefusesDonePlacesAndSendsTheOtherLettersAway)
{
    auto* game = Load("spelling_single_letter");
    ASSERT_TRUE(game);
    ASSERT_TRUE(WaitInPlay(game, 0));
    ASSERT_EQ(game->LsList().size(), 3u);
    for (const auto& ls : game->LsList())
        EXPECT_EQ(ls->IsCompleted(), ls->GetLetterType() != LetterType::P) << int(ls->GetLetterType());
    int matching = 0;
    for (const auto& lm : game->LmList()) matching += lm->GetLetterType() == LetterType::P;
    EXPECT_EQ(matching, 1) << "the letters of pot hold one letter of pig";

    // A done place takes nothing: the o shakes and goes home.
    auto* o = Letter(game, LetterType::O);
    DragWorld(o->GetTransform()->Position(), Place(game, LetterType::I)->GetTransform()->Position());
    Step(2);
    EXPECT_TRUE(HearsWithin("wrong", 5));
    ASSERT_TRUE(BackHome(o));

    auto* p = Letter(game, LetterType::P);
    DragWorld(p->GetTransform()->Position(), Place(game, LetterType::P)->GetTransform()->Position());
    ASSERT_TRUE(StepUntil([&] { return Place(game, LetterType::P)->IsCompleted(); }, 60));
    // The letters not needed fall below the screen.
    const float bottom = game->_layout->BottomOutScreen->Position().y;
    EXPECT_TRUE(StepUntil([&] {
        for (const auto& lm : game->LmList())
            if (lm->GetLetterType() != LetterType::P && std::abs(lm->GetTransform()->Position().y - bottom) > 1e-3) return false;
        return true;
    }, 300));
    ASSERT_TRUE(WaitInPlay(game, 1, 2000));
    DragWorld(Letter(game, LetterType::F)->GetTransform()->Position(), Place(game, LetterType::F)->GetTransform()->Position());
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") == 1; }, 2000));
    Step(120);
    EXPECT_EQ(hub->Count("finish"), 1);
}

// Authoring a one-letter word: the checks in their order, and nothing changed when one fails.
TEST_F(SpellingGameTest, AuthoringAWordWithAMessWordChecksLengthsTaskLetterAndOneMatch)
{
    struct Case {
        const char* main;
        const char* mess;
        const char* task;
        const char* error; // null when accepted
    };
    const Case cases[] = {
        {"pig", "pot", "p", nullptr},
        {"pig", "pots", "p", "Word lengths do not match. Aborting"},
        {"pig", "hat", "p", "Mess word does not contain task letter. Aborting"},
        {"pig", "pip", "p", "Mess word contains more then one matching letter. Aborting"},
        {"pig", "pit", "p", "Mess word contains more then one matching letter. Aborting"},
    };
    for (const auto& c : cases) {
        auto* shape = Make<FinalShape>("Word");
        shape->SetOneWordEd("cat");
        const bool ok = shape->SetWordsEd(c.main, c.mess, c.task);
        EXPECT_EQ(ok, c.error == nullptr) << c.mess;
        if (c.error) {
            EXPECT_TRUE(log->Contains(c.error)) << c.mess;
            EXPECT_EQ(shape->LetterTypes(), (std::vector<LetterType>{LetterType::C, LetterType::A, LetterType::T})) << c.mess;
        } else {
            EXPECT_EQ(shape->LetterTypes(), (std::vector<LetterType>{LetterType::P, LetterType::I, LetterType::G}));
            EXPECT_EQ(shape->ActionLetterTypes, (std::vector<LetterType>{LetterType::P, LetterType::O, LetterType::T}));
            EXPECT_EQ(shape->TaskLetterType(), LetterType::P);
            EXPECT_EQ(shape->TaskLetterIndex(), 0);
        }
        engine::Object::Destroy(shape->GetSceneObject());
    }
    // Characters other than letters read as A.
    auto* shape = Make<FinalShape>("Word");
    shape->SetOneWordEd("b-2");
    EXPECT_EQ(shape->LetterTypes(), (std::vector<LetterType>{LetterType::B, LetterType::A, LetterType::A}));
}

} // namespace
} // namespace GameContents::QuillonCompany_spelling_021bf79f::test
