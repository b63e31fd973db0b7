// The word-family sample played by its own fixture to one finish, with a shot of the row in
// play, and down the menu road.
#include "content/tests/SampleFixture.h"

#include "GameContents/games/word_family/QuillonCompany_word_family_32afbb72/WordFamily.h"

#include "engine/core/SceneObject.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"

namespace Velmora::Cli::test {
namespace {

namespace WordFamily = GameContents::QuillonCompany_word_family_32afbb72;

class WordFamilySampleTest : public SampleFixtureTest {};

// The -at family in play: the ending right of the middle, both beginnings in their slots below.
TEST_F(WordFamilySampleTest, TheFixtureJoinsBothBeginningsToOneFinish)
{
    bool shot = false;
    PlayFixture("word_family_puzzle", false, nullptr, 8000, [&] {
        auto* game = WordFamily::GameMain::Inst();
        if (shot || !game || !game->InPlay() || game->AnswersCount() != 0) return;
        shot = true;
        ASSERT_TRUE(engine::SoftwareRenderer::Get().RenderFrame());
        EXPECT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                   "word_family_puzzle-row.png"));
        const auto& buffer = *engine::RenderTexture::ScreenBuffer();
        EXPECT_TRUE(engine::testing::Shows(buffer, game->Right()->GetSceneObject()));
        ASSERT_EQ(game->PuzzleLeftList().size(), 2u);
        float lastX = -1e9f;
        for (const auto& pl : game->PuzzleLeftList()) {
            EXPECT_TRUE(engine::testing::Shows(buffer, pl->GetSceneObject()));
            const auto p = pl->GetTransform()->Position();
            EXPECT_LT(p.y, game->Right()->GetTransform()->Position().y) << "the beginnings wait below the ending";
            EXPECT_GT(p.x, lastX);
            lastX = p.x;
        }
        // Each beginning carries a picture of the word it makes, for a child who cannot read it.
        for (const char* name : {"CatPicture", "HatPicture"}) {
            auto* picture = engine::SceneObject::Find(name);
            ASSERT_NE(picture, nullptr) << name;
            EXPECT_TRUE(engine::testing::Shows(buffer, picture)) << name;
            const auto r = engine::testing::ScreenRectOf(picture);
            const auto piece = engine::testing::ScreenRectOf(picture->GetTransform()->Parent()->GetSceneObject(), false);
            ASSERT_TRUE(r && piece);
            EXPECT_TRUE(engine::testing::Inside(*r, *piece)) << name << " on its own piece";
        }
    });
    EXPECT_TRUE(shot);
    ExpectNoSecondFinish();
}

TEST_F(WordFamilySampleTest, TheSampleIsPlayedDownTheMenuRoad)
{
    PlayDownTheMenuRoad("word_family_puzzle", 8000);
}

} // namespace
} // namespace Velmora::Cli::test
