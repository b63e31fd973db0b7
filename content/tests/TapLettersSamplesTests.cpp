// The letters game, played by its own fixture (under the in-game canvas, with a shot mid-play whose
// letters and hand are asserted where they stand, and down the menu road).
#include "content/tests/SampleFixture.h"

#include "GameContents/games/tap/LantorixManagement_tap_25e97719/Letters.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Button.h"

namespace Velmora::Cli::test {
namespace {

namespace Letters = GameContents::LantorixManagement_tap_25e97719;

// The light disc each tile's picture is painted on.
constexpr engine::Color32 kDisc{0xFF, 0xF8, 0xE1, 0xFF};

class TapLettersSampleTest : public SampleFixtureTest {
protected:
    static Letters::LetterElmnt* Letter(const std::string& name)
    {
        auto* obj = engine::SceneObject::Find(name);
        return obj ? obj->GetComponent<Letters::LetterElmnt>() : nullptr;
    }
};

TEST_F(TapLettersSampleTest, TheFixtureShufflesOnAWrongLetterFindsAllThreeAndFinishesOnce)
{
    bool shuffled = false, shot = false;
    PlayFixture("tap_letters", false, nullptr, 2400, [&] {
        auto* game = engine::SceneObject::FindObjectOfType<Letters::LetterGameScenario>();
        if (!game) return;
        if (game->IsMowe() && !shuffled) {
            shuffled = true;
            EXPECT_EQ(game->currentStep, 0) << "the later letter C counted as wrong in the first step";
        }
        auto* handObj = engine::SceneObject::Find("HandPictureB");
        auto* hand = handObj ? handObj->GetComponent<engine::SkeletonGraphic>() : nullptr;
        if (shot || game->currentStep != 1 || !hand || !hand->Enabled() || hand->Color().a < 0.95f) return;
        shot = true;
        const auto& screen = Shoot("tap_letters-hand.png");
        EXPECT_TRUE(engine::testing::Shows(screen, "LetterB")) << "the letter asked for";
        EXPECT_TRUE(engine::testing::Shows(screen, "LetterC")) << "the letter still to come";
        EXPECT_TRUE(engine::testing::Shows(screen, "HandPictureB")) << "the idle hand over B";
        EXPECT_FALSE(Letter("LetterA")->GetComponent<engine::Button>()->Interactable()) << "A was found";
        for (const char* name : {"LetterB", "LetterC"}) {
            auto rect = engine::testing::ScreenRectOf(engine::SceneObject::Find(name), false);
            ASSERT_TRUE(rect);
            EXPECT_TRUE(engine::testing::Inside(*rect, {0, 0, engine::Screen::Width(), engine::Screen::Height()}))
                << name << " stands on a place on the screen";
            // Under its letter, on a light disc, the tile shows a picture of a word it begins (a
            // bear, a cat) as large as the letter, for a child who cannot read it.
            EXPECT_TRUE(ShowsPictureOnDisc(screen, PartOf(*rect, 0.29f, 0.49f, 0.71f, 0.91f), kDisc, name));
        }
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shuffled);
    EXPECT_TRUE(shot);
    auto* game = engine::SceneObject::FindObjectOfType<Letters::LetterGameScenario>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->currentStep, 3);
    EXPECT_EQ(game->lastAudioClip, nullptr);
    for (const char* name : {"LetterA", "LetterB", "LetterC"})
        EXPECT_FALSE(Letter(name)->GetComponent<engine::Button>()->Interactable()) << name << " was found";
    EXPECT_FALSE(log->Contains("[LetterGameScenario]")) << "the scene's lists are whole";
    ExpectNoSecondFinish();
}

TEST_F(TapLettersSampleTest, TheFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad("tap_letters", 6000); }

} // namespace
} // namespace Velmora::Cli::test
