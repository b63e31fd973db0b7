// The spot-the-difference samples, each played by its own fixture to one finish: under the in-game
// canvas, with a shot mid-play, and down the menu road.
#include "content/tests/SampleFixture.h"

#include "GameContents/games/spot_the_difference/ZentrimCompany_spot_the_difference_2bf5f661/GameController.h"
#include "GameContents/games/spot_the_difference/dunnawaycompany_spot_the_difference_9f7a40f2/GameController.h"

#include "engine/core/Files.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

#include <cmath>

#include <gtest/gtest-spi.h>

namespace Velmora::Cli::test {
namespace {

using Differences = GameContents::ZentrimCompany_spot_the_difference_2bf5f661::GameController;

// Adds no state of its own: the log, the play helpers and the moved-scenery records used below
// come from SampleFixtureTest. Both spot-the-difference games share it, and each test keeps its
// shot flag and counter in locals captured by its callback.
class SpotTheDifferenceSampleTest : public SampleFixtureTest {};

TEST_F(SpotTheDifferenceSampleTest, ItsFixtureFindsTheThreeDifferencesToOneFinish)
{
    const std::string id = "spot_the_difference_2bf5f661";
    bool shot = false;
    // Counts callback calls, not finds. It rises only once the earlier conditions of the test
    // below let it, so calls before round 1 add nothing.
    int still = 0;
    PlayFixture(id, false, nullptr, 3600, [&] {
        auto* game = engine::SceneObject::FindObjectOfType<Differences>();
        // The order of the conditions matters: ++still stands last, so it runs only with the game
        // present, no shot yet and round equal to 1. The first 44 such calls return, the 45th goes
        // on.
        if (!game || shot || game->round != 1 || ++still < 45) return;
        // Set before the checks, because a failed ASSERT leaves only this callback; the next call
        // would otherwise run the whole block again.
        shot = true;
        engine::SoftwareRenderer::Get().RenderFrame();
        ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                   "spot_the_difference_2bf5f661-found.png"));
        const auto& screen = *engine::RenderTexture::ScreenBuffer();
        // A tick on the sun and one on the moon, at one height; the first dot filled.
        std::vector<engine::SceneObject*> ticks;
        // Both ticks carry the same clone name, so one lookup by name could not give the pair;
        // every sprite is gone through and filtered.
        for (auto* object : engine::SceneObject::FindObjectsOfType<engine::SpriteRenderer>())
            if (object->GetSceneObject()->Name() == "Tick(Clone)") ticks.push_back(object->GetSceneObject());
        ASSERT_EQ(ticks.size(), 2u);
        for (auto* tick : ticks) EXPECT_TRUE(engine::testing::Shows(screen, tick));
        EXPECT_FLOAT_EQ(ticks[0]->GetTransform()->Position().y, ticks[1]->GetTransform()->Position().y);
        // The difference is taken without its sign because nothing here fixes which tick comes
        // first. Ticks at x -4 and 4.9 pass in either order; two ticks in the same picture would
        // be far nearer than 8.9.
        EXPECT_NEAR(std::abs(ticks[0]->GetTransform()->Position().x - ticks[1]->GetTransform()->Position().x), 8.9f, 1e-3f)
            << "one in each picture";
        auto* dot = engine::SceneObject::Find("Dot(Clone)");
        ASSERT_NE(dot, nullptr);
        EXPECT_TRUE(engine::testing::Shows(screen, dot));
        EXPECT_TRUE(engine::testing::Shows(screen, engine::SceneObject::Find("LeftPicture")));
        EXPECT_TRUE(engine::testing::Shows(screen, engine::SceneObject::Find("RightPicture")));
    });
    // An ASSERT inside the callback does not end the test body, so its failure is picked up here
    // before the log is judged.
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot);
    EXPECT_TRUE(log->Contains("UP")) << "the taps on a found place and on the background find nothing";
    EXPECT_TRUE(log->Contains("2 and 2"));
    EXPECT_FALSE(log->Contains("3 and 3"));
    EXPECT_TRUE(log->Contains("You win!"));
    EXPECT_FALSE(log->Contains("not found!"));
    ExpectNoSecondFinish();
}

TEST_F(SpotTheDifferenceSampleTest, ItsFixturePlaysItDownTheMenuRoad)
{
    PlayDownTheMenuRoad("spot_the_difference_2bf5f661", 12000);
}

// The professions: five rounds, each tried with the wrong picture first; shot in the second
// round once its scene and panel have slid in, with its scene picture, its own picture on the
// scene, its place and both cards drawn.
TEST_F(SpotTheDifferenceSampleTest, TheProfessionsFixtureTriesEveryPictureToOneFinish)
{
    using Professions = GameContents::dunnawaycompany_spot_the_difference_9f7a40f2::GameController;
    const std::string id = "spot_the_difference_9f7a40f2";
    bool shot = false;
    int still = 0;
    PlayFixture(id, false, nullptr, 9000, [&] {
        auto* game = engine::SceneObject::FindObjectOfType<Professions>();
        // The size is tested before the first item is indexed, so an empty panel returns early.
        // Round() counts from 0, making 1 the second round, and the 130 calls are counted only
        // while that first item can be used.
        if (!game || shot || game->Round() != 1 || game->PanelItems().size() != 2 ||
            !game->PanelItems()[0]->IsInteractable() || ++still < 130)
            return;
        shot = true;
        engine::SoftwareRenderer::Get().RenderFrame();
        ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                   (id + "-second-round.png")));
        const auto& screen = *engine::RenderTexture::ScreenBuffer();
        for (const char* name : {"RoundPicture", "OnScene1", "Slot1", "ItemCorrect", "ItemWrong"})
            EXPECT_TRUE(engine::testing::Shows(screen, name)) << name;
        EXPECT_EQ(engine::SceneObject::Find("OnScene0"), nullptr) << "the first round's picture is hidden";
        // Gives an empty string when the object has no Image or the Image no sprite, so the
        // comparison fails with a readable message.
        auto sprite = [](const char* name) {
            auto* image = engine::SceneObject::Find(name)->GetComponent<engine::Image>();
            return image && image->GetSprite() ? image->GetSprite()->Name() : std::string();
        };
        EXPECT_EQ(sprite("RoundPicture"), "scene_firefighter");
        EXPECT_EQ(sprite("ItemCorrect"), "firefighter_right");
        EXPECT_EQ(sprite("ItemWrong"), "firefighter_wrong");
        // The stage laid by the record as it was, of the first round's frames only (its top
        // fourteen rows open): its clouds land where this round's scene is drawn, and are told.
        {
            auto record = velmora::tools::PiecesGroundIn(engine::testing::SourceDir() / "content" / "games" / id);
            ASSERT_TRUE(record);
            // Each of rows 0 to 13 is replaced by a full-width line of dots, keeping the row
            // length at kColumns; lower rows stay as recorded. Only the record in memory changes.
            for (int r = 0; r < 14; ++r) record->rows[size_t(r)] = std::string(size_t(record->kColumns), '.');
            const auto art = engine::Files::Read(engine::testing::SourceDir() / "content" / "games" / id / "Textures" / "background.art.json");
            ASSERT_TRUE(art);
            const auto laid = velmora::tools::LayStageClearOfKeys(
                *art, velmora::tools::KeyPlacesIn(engine::testing::SourceDir() / "content"), "background.art.json", &*record);
            // With nothing moved, the failure expected below would have no cause.
            ASSERT_FALSE(laid.moved.empty());
            // The result is dropped; the call has to come before _movedBySprite is dereferenced.
            MovedScenery();
            // A copy, not a reference: the entry is overwritten next and written back from this
            // copy after the expected failure.
            const auto packed = _movedBySprite->at("background");
            (*_movedBySprite)["background"].moved = laid.moved;
            // Passes only if the check inside raises exactly one non-fatal failure containing this
            // text; that failure is swallowed and does not fail the test.
            EXPECT_NONFATAL_FAILURE(ExpectMovedSceneryClearOfPieces("put back"),
                                    "put back: the packer moved a thing of the scenery Canvas/Background to");
            (*_movedBySprite)["background"] = packed;
            // Emptied so that what was told in the put-back run cannot silence the second run,
            // which must pass with the real entry restored.
            _movedToldOnce.clear();
            ExpectMovedSceneryClearOfPieces("laid by its record");
        }
        auto right = engine::testing::ScreenRectOf(engine::SceneObject::Find("ItemCorrect"));
        auto place = engine::testing::ScreenRectOf(engine::SceneObject::Find("Slot1"));
        ASSERT_TRUE(right && place);
        // Screen y grows upwards, so y plus height is the card's top edge. A card at y 40 and 100
        // high needs the slot to start above 140.
        EXPECT_LT(right->y + right->height, place->y) << "the panel below the scene";
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot);
    EXPECT_EQ(log->Count("GameController: "), 0) << "the sample holds all five rounds";
    ExpectNoSecondFinish();
}

TEST_F(SpotTheDifferenceSampleTest, TheProfessionsFixturePlaysDownTheMenuRoad)
{
    PlayDownTheMenuRoad("spot_the_difference_9f7a40f2", 12000);
}

} // namespace
} // namespace Velmora::Cli::test
