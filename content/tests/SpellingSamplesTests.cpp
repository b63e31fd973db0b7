// The three spelling samples, each played by its own fixture to one finish, with a shot of the
// first word in play, and down the menu road.
#include "content/tests/SampleFixture.h"

#include "GameContents/games/spelling/QuillonCompany_spelling_021bf79f/Spelling.h"
#include "GameContents/games/spelling/QuillonCompany_spelling_4054ba89/AnswerList.h"

#include "engine/core/SceneObject.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/RectTransform.h"

#include <set>
#include <string>
#include <vector>

namespace Velmora::Cli::test {
namespace {

namespace Spelling = GameContents::QuillonCompany_spelling_021bf79f;

// The objects of a word's letters (its places or its tiles), those still there.
template <class Letter> std::vector<const engine::SceneObject*> LettersOf(const std::vector<engine::Ref<Letter>>& letters)
{
    std::vector<const engine::SceneObject*> out;
    for (const auto& letter : letters)
        if (letter.Get()) out.push_back(letter->GetSceneObject());
    return out;
}

class SpellingSampleTest : public SampleFixtureTest {
protected:
    static void ExpectShows(const engine::SceneObject* object)
    {
        ASSERT_TRUE(object);
        EXPECT_TRUE(engine::testing::Shows(*engine::RenderTexture::ScreenBuffer(), object)) << object->Name();
    }
    // Plays `gameId` to its finish; shot once the first word's letters are out: its places face
    // up in a row reading left to right above the letters, each letter shown, its clue above.
    void PlayAndShoot(const std::string& gameId, std::size_t letters, int& wordsSeen, int& openPlaces)
    {
        bool shot = false;
        int last = -1;
        PlayFixture(gameId, false, nullptr, 8000, [&] {
            auto* game = Spelling::SpellingGame::Inst();
            if (!game) return;
            if (game->InPlay() && game->ShapesCompletedCount() != last) {
                last = game->ShapesCompletedCount();
                ++wordsSeen;
            }
            if (shot || !game->InPlay() || game->ShapesCompletedCount() != 0) return;
            shot = true;
            ASSERT_TRUE(engine::SoftwareRenderer::Get().RenderFrame());
            EXPECT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                       (gameId + "-word.png")));
            ASSERT_EQ(game->LsList().size(), letters);
            ASSERT_EQ(game->LmList().size(), letters);
            EXPECT_FALSE(game->CurrentShape()->GetSceneObject()->ActiveSelf()) << "the picture comes at the word's end";
            // Its small clue shows from the start, so a child who cannot read knows the word.
            ASSERT_NE(game->CurrentShape()->_clue.Get(), nullptr);
            ExpectShows(game->CurrentShape()->_clue.Get());
            float lastX = -1e9f;
            openPlaces = 0;
            for (const auto& ls : game->LsList()) {
                ExpectShows(ls->GetSceneObject());
                EXPECT_TRUE(ls->Flipper()->IsOnFront());
                const auto p = ls->GetTransform()->Position();
                EXPECT_GT(p.x, lastX) << "the word reads left to right";
                EXPECT_GT(p.y, game->LmList()[0]->GetTransform()->Position().y) << "the word stands above the letters";
                lastX = p.x;
                openPlaces += !ls->IsCompleted();
            }
            for (const auto& lm : game->LmList()) ExpectShows(lm->GetSceneObject());
        });
        EXPECT_TRUE(shot);
    }
};

TEST_F(SpellingSampleTest, TheAllLettersFixtureSpellsBothWordsToOneFinish)
{
    int words = 0, open = 0;
    PlayAndShoot("spelling_all_letters", 3, words, open);
    EXPECT_EQ(words, 2);
    EXPECT_EQ(open, 3) << "every place of the word is open";
    ExpectNoSecondFinish();
}

TEST_F(SpellingSampleTest, TheSingleLetterFixturePlacesBothTaskLettersToOneFinish)
{
    int words = 0, open = 0;
    PlayAndShoot("spelling_single_letter", 3, words, open);
    EXPECT_EQ(words, 2);
    EXPECT_EQ(open, 1) << "only the task letter's place is open";
    ExpectNoSecondFinish();
}

// "cup" in play after its split: its places in a row above its letters, each shown, and its clue.
TEST_F(SpellingSampleTest, TheAnswersFixtureRebuildsBothWordsToOneFinish)
{
    namespace Answers = GameContents::QuillonCompany_spelling_4054ba89;
    bool shot = false;
    int answersSeen = 0, last = -1;
    // Each word is shot while it stands whole a while before it splits, its clue under it and its
    // letters at rest: the fixture's checks of every shot hold them clear of the clue.
    std::set<std::string> wordsShot;
    int restingFrames = 0;
    std::vector<engine::RectInt> wholeRects;
    PlayFixture("spelling_answers", false, nullptr, 8000, [&] {
        auto* game = Answers::LetterGame::Inst();
        if (!game) return;
        if (const auto* answer = game->CurrentAnswer();
            answer && !game->InPlay() && log->Count("Split") == game->CurrentAnswerIndex() && !wordsShot.count(answer->MyWord())) {
            std::vector<engine::RectInt> rects;
            for (const auto* letter : LettersOf(game->LmList()))
                if (const auto rect = engine::testing::ScreenRectOf(letter, false)) rects.push_back(*rect);
            const bool clueShown = answer->_clue.Get() && answer->_clue->ActiveInHierarchy();
            restingFrames = clueShown && !rects.empty() && rects == wholeRects ? restingFrames + 1 : 0;
            wholeRects = std::move(rects);
            if (restingFrames >= 15) {
                wordsShot.insert(answer->MyWord());
                Shoot("spelling_answers-" + answer->MyWord() + ".png");
                // The clue laid as it once was, larger and 70 under the word: its middle letter at
                // rest over it is told.
                if (auto* clue = dynamic_cast<engine::RectTransform*>(answer->_clue->GetTransform()); clue && wordsShot.size() == 1) {
                    const engine::Vector2 place = clue->AnchoredPosition(), size = clue->SizeDelta();
                    ExpectToldWhenPutBack(
                        [&](bool back) {
                            clue->SetAnchoredPosition(back ? engine::Vector2(place.x, place.y + 80) : place);
                            clue->SetSizeDelta(back ? engine::Vector2(170, 170) : size);
                        },
                        "the clue under the word", "of the picture " + PathOfObject(answer->_clue.Get()));
                }
            }
        }
        if (game->InPlay() && game->CurrentAnswerIndex() != last) {
            last = game->CurrentAnswerIndex();
            ++answersSeen;
        }
        if (shot || !game->InPlay() || game->CurrentAnswerIndex() != 0) return;
        shot = true;
        ASSERT_TRUE(engine::SoftwareRenderer::Get().RenderFrame());
        EXPECT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                   "spelling_answers-split.png"));
        ASSERT_EQ(game->LsList().size(), 3u);
        ASSERT_EQ(game->LmList().size(), 3u);
        EXPECT_FALSE(game->CurrentAnswer()->GetSceneObject()->ActiveSelf()) << "the picture comes at the word's end";
        // A small cup between the places and the letters says which word to rebuild.
        ASSERT_NE(game->CurrentAnswer()->_clue.Get(), nullptr);
        ExpectShows(game->CurrentAnswer()->_clue.Get());
        float lastX = -1e9f;
        for (const auto& ls : game->LsList()) {
            ExpectShows(ls->GetSceneObject());
            const auto p = ls->GetTransform()->Position();
            EXPECT_GT(p.x, lastX) << "the word reads left to right";
            EXPECT_GT(p.y, game->LmList()[0]->GetTransform()->Position().y) << "the places stand above the letters";
            lastX = p.x;
        }
        for (const auto& lm : game->LmList()) ExpectShows(lm->GetSceneObject());
    });
    EXPECT_TRUE(shot);
    EXPECT_EQ(wordsShot, (std::set<std::string>{"cup", "bus"}));
    EXPECT_EQ(answersSeen, 2);
    EXPECT_EQ(log->Count("Here game should finish"), 1);
    ExpectNoSecondFinish();
}

TEST_F(SpellingSampleTest, TheAnswersSampleIsPlayedDownTheMenuRoad)
{
    PlayDownTheMenuRoad("spelling_answers", 8000);
}

TEST_F(SpellingSampleTest, TheAllLettersSampleIsPlayedDownTheMenuRoad)
{
    PlayDownTheMenuRoad("spelling_all_letters", 8000);
}

TEST_F(SpellingSampleTest, TheSingleLetterSampleIsPlayedDownTheMenuRoad)
{
    PlayDownTheMenuRoad("spelling_single_letter", 8000);
}

} // namespace
} // namespace Velmora::Cli::test
