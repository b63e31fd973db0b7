// The tappable kit's samples, each played by its own fixture: the apple count, the candies, the
// eggs, the dress-up and the pizza to their one finish, by themselves (with a shot mid-way) and down the menu road; the
// endless apples, pills and fishing down the menu road until the back button, with a shot of each.
#include "content/tests/SampleFixture.h"

#include "GameContents/games/tap/Mirelune_tap_0d7ef856/AppleCountGameMng.h"
#include "GameContents/games/tap/Mirelune_tap_0d7ef856/AppleFactory.h"
#include "GameContents/games/tap/Mirelune_tap_0d7ef856/Candies.h"
#include "GameContents/games/tap/Mirelune_tap_0d7ef856/Pills.h"
#include "GameContents/games/tap/Mirelune_tap_2a455942/DressUp.h"
#include "GameContents/games/tap/Mirelune_tap_cfcca457/Eggs.h"
#include "GameContents/games/tap/MireluneCompany_tap_c1f3fae7/GameMng.h"
#include "GameContents/kits/tappable_kit/Fishing.h"

#include "engine/assets/AssetDelivery.h"
#include "shell/catalogue/FetchablesWrapper.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"

#include <set>

namespace Velmora::Cli::test {
namespace {

using GameContents::Mirelune_tap_0d7ef856::TapType12_57::Pill;
using GameContents::Mirelune_tap_0d7ef856::TapType12_57::PillsFactory;
using GameContents::Mirelune_tap_0d7ef856::TapType12_6::Apple;
using GameContents::Mirelune_tap_0d7ef856::TapType12_6::AppleFactory;
using AppleCount = GameContents::Mirelune_tap_0d7ef856::TapType12_223::GameMng;
using CandiesGame = GameContents::Mirelune_tap_0d7ef856::TapType12_30::GameMng;
using GameContents::Mirelune_tap_0d7ef856::TapType12_30::CandysFactory;
using GameContents::Mirelune_tap_0d7ef856::TapType12_30::Pumpkin;
using EggsGame = GameContents::Mirelune_tap_cfcca457::TapType11::GameMng;
using DressUpGame = GameContents::Mirelune_tap_2a455942::TapType14::GameMng;
using PizzaGame = GameContents::MireluneCompany_tap_c1f3fae7::TapType10::GameMng;
using GameContents::TappableKit::Fish;
using GameContents::TappableKit::Fisher;

// A shot into screenshots/<file>: not one colour, and every object of `shows` drawn so it
// stands out.
void TakeShot(const std::string& file, const std::vector<engine::SceneObject*>& shows)
{
    // The frame is rendered here, so the picture checked below is the one the scene gives at this
    // moment of the callback. The tests that look at the screen buffer after a shot rely on this
    // call having filled it.
    auto screen = engine::SoftwareRenderer::Get().RenderFrame();
    // A failed save is a fatal failure, but it leaves this helper only: the callback that asked
    // for the shot carries on. That is why the tests ask HasFatalFailure again when the run is
    // over.
    ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" / file));
    std::set<uint32_t> colours;
    // One pixel in every 16 each way is enough to tell a picture from a flat sheet. A screen 1080
    // wide gives 68 columns, from x 0 to x 1072.
    for (int y = 0; y < screen->Height(); y += 16)
        for (int x = 0; x < screen->Width(); x += 16) {
            const auto c = screen->Texel(x, y);
            // Red, green and blue are packed into one number, so the set counts distinct colours;
            // alpha is left out. Pure red becomes 0xFF0000.
            colours.insert(uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
        }
    EXPECT_GT(colours.size(), 12u) << file << ": a picture, not one colour";
    // The entries must be live objects, since a failing check reads the name through the pointer.
    for (auto* object : shows) EXPECT_TRUE(engine::testing::Shows(*screen, object)) << file << ": " << object->Name();
}

// Apples waiting on the field, fully grown and on the screen.
std::vector<engine::SceneObject*> ApplesOnTheField(AppleFactory* factory)
{
    // These are plain pointers into the running scene, good for the frame they were gathered in.
    // The callers gather them anew each time and don't keep them for a later frame.
    std::vector<engine::SceneObject*> out;
    for (auto& ref : factory->activeApples) {
        auto* apple = ref.Get();
        // An apple still growing has a scale below one. The limit is 0.99 and not 1 so that
        // rounding at the end of the growth doesn't hide a finished apple.
        if (!apple || !apple->isActive || apple->GetTransform()->LocalScale().x < 0.99f) continue;
        // An apple in the middle of an animation may be drawn smaller, moved or half gone, so it
        // is left for a later frame. One without an animation counts as resting.
        if (apple->anim && apple->anim->IsPlaying()) continue;
        out.push_back(apple->GetSceneObject());
    }
    return out;
}

// Adds the endless samples' way of playing to the shared fixture. The launcher and the log it
// reads belong to the base class, and the menu road run must have filled them before the checks
// start.
class TappableSampleTest : public SampleFixtureTest {
protected:
    // Plays an endless sample's fixture down the menu road: loaded once, left by the back
    // button once, never finished.
    void PlayToTheBackButton(const std::string& id, int maxFrames, const std::function<void()>& eachFrame)
    {
        namespace fs = std::filesystem;
        const fs::path folder = engine::test::MakeTempDir("velmora-" + id);
        const auto status = RunDownTheMenuRoad(id, folder, maxFrames, eachFrame);
        // With an error code, remove_all reports a folder it can't delete instead of throwing, so
        // the cleaning up doesn't decide the test's result.
        std::error_code ec;
        // Without a launcher there is no player to ask for its failure, so the folder is removed
        // and the checks are passed over.
        if (!launcher) {
            fs::remove_all(folder, ec);
            return;
        }
        EXPECT_EQ(status, 0) << launcher->Player()->Failure();
        EXPECT_EQ(log->Count("[LoadConfigGameDatabase] start loading: " + id), 1);
        EXPECT_EQ(log->Count("[UICanvasGame] OnButtonBackClick"), 1);
        // An endless sample has no finish, and this is checked twice: in the canvas's log line and
        // in the recorded finish frames.
        EXPECT_EQ(log->Count("UICanvasGame.OnFinish:"), 0);
        EXPECT_TRUE(FinishFrames().empty());
        // The launcher goes after the last check that reads its player and before the folder it
        // was run with is deleted.
        launcher.reset();
        fs::remove_all(folder, ec);
    }
};

// Ten apples popped: the bar half full, an apple waiting on the meadow.
TEST_F(TappableSampleTest, TheAppleCountFixturePopsTwentyApplesToOneFinish)
{
    bool shot = false;
    // Minus one means that no finish has been seen yet; the callback replaces it once, with the
    // first recorded finish frame.
    int finishedAt = -1;
    AppleCount* game = nullptr;
    PlayFixture("tap_apple_count", false, nullptr, 6000, [&] {
        // The lookup is repeated on each frame because the callback also runs while no such game
        // is in the scene; those frames are skipped.
        game = engine::SceneObject::FindObjectOfType<AppleCount>();
        if (!game) return;
        // This stands before the early return for the shot. Placed after it, the finish would go
        // unseen, since the callback leaves early on every frame after the shot is taken.
        if (finishedAt < 0 && !FinishFrames().empty()) {
            finishedAt = FinishFrames()[0];
            EXPECT_EQ(game->currentApple, 20);
            EXPECT_TRUE(game->blockingPanel->ActiveSelf()) << "input blocked at the finish";
        }
        // The shot waits for ten apples or more, not exactly ten. If nothing rests on the field at
        // ten, the next frames try again and the count may be 11 by then, so the checks below use
        // the live count.
        if (shot || game->currentApple < 10) return;
        auto apples = ApplesOnTheField(game->factory.Get());
        if (apples.empty()) return;
        shot = true;
        // The bar joins the list after the test for emptiness, so it can't stand in for a missing
        // apple.
        apples.push_back(game->progress->GetSceneObject());
        TakeShot("tap_apple_count-midway.png", apples);
        // The bar's value is counted in apples, not as a share of the whole: at ten apples it
        // reads 10, not 0.5.
        EXPECT_FLOAT_EQ(game->progress->Value(), float(game->currentApple));
        auto* fill = engine::SceneObject::Find("Canvas/ProgressBar/Fill");
        ASSERT_TRUE(fill);
        auto rect = engine::testing::ScreenRectOf(fill);
        auto bar = engine::testing::ScreenRectOf(game->progress->GetSceneObject());
        ASSERT_TRUE(rect && bar);
        // At ten of twenty the fill should take half of the bar, and 0.44 to 0.56 passes. One
        // apple is worth 0.05, so the margin is a little wider than a single apple.
        EXPECT_NEAR(float(rect->width) / float(bar->width), float(game->currentApple) / 20.0f, 0.06f) << "the fill shows the count";
    });
    // A fatal check inside the callback ends that one call, not the test. Without this stop the
    // checks below would run on a broken play and bury the first failure.
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot) << "the fixture reached ten apples with apples on the field";
    EXPECT_GT(finishedAt, 0);
    ExpectNoSecondFinish();
}

TEST_F(TappableSampleTest, TheAppleCountFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad("tap_apple_count", 12000); }

TEST_F(TappableSampleTest, TheApplesSampleRunsAndAnswersUntilTheBackButton)
{
    bool shot = false;
    int popped = 0;
    // Apples are parked and used again, so the set remembers those already counted: an apple
    // parked three times adds one to the count.
    std::set<const Apple*> seen;
    PlayToTheBackButton("tap_apples", 12000, [&] {
        auto* factory = engine::SceneObject::FindObjectOfType<AppleFactory>();
        if (!factory) return;
        // The parked list is read on every frame, before the return for the shot, so apples popped
        // after the picture still count.
        for (auto& free : factory->freeApples)
            if (free && seen.insert(free.Get()).second) ++popped;
        if (shot) return;
        auto apples = ApplesOnTheField(factory);
        // Three resting apples at once are needed, so that the picture shows a field and not one
        // lone apple. Until then each frame tries again.
        if (apples.size() < 3) return;
        shot = true;
        TakeShot("tap_apples-midway.png", apples);
    });
    EXPECT_TRUE(shot);
    EXPECT_GT(popped, 0) << "apples were done and parked for reuse";
    EXPECT_GE(log->Count("Input script line"), 10);
}

TEST_F(TappableSampleTest, ThePillsSampleDropsTappedPillsIntoTheirJarsUntilTheBackButton)
{
    bool shot = false;
    // Holds each pill once, however many frames it lies in its jar, so a size of two means two
    // different pills.
    std::set<const Pill*> inJars;
    PlayToTheBackButton("tap_pills", 12000, [&] {
        auto* factory = engine::SceneObject::FindObjectOfType<PillsFactory>();
        if (!factory) return;
        for (auto& ref : factory->freePills) {
            auto* pill = ref.Get();
            if (!pill) continue;
            const auto p = pill->GetTransform()->Position();
            // Being in the free list isn't enough: the pill must also lie within half a unit of
            // its own jar's place. Only x and y are compared, so its depth doesn't matter.
            if ((engine::Vector2{p.x, p.y} - pill->jarPos).Magnitude() < 0.5f) inJars.insert(pill);
        }
        // Two pills must have landed first, so the shot comes from a game that has already
        // answered taps.
        if (shot || inJars.size() < 2) return;
        std::vector<engine::SceneObject*> shows;
        for (auto& ref : factory->Made()) {
            auto* pill = ref.Get();
            if (!pill || !pill->isActive || pill->GetTransform()->LocalScale().x < 0.99f) continue;
            auto rect = engine::testing::ScreenRectOf(pill->GetSceneObject());
            // Only pills whose lower edge lies between 300 and 1000 pixels are asked to show;
            // those nearer the top or the bottom of the screen are left out of the list.
            if (rect && rect->y > 300 && rect->y < 1000) shows.push_back(pill->GetSceneObject());
        }
        if (shows.empty()) return;
        shot = true;
        // The jars are added last: with them in the list earlier, it would never be empty and a
        // shot without a falling pill could pass.
        for (const char* jar : {"Canvas/RoundJar", "Canvas/LongJar"}) shows.push_back(engine::SceneObject::Find(jar));
        TakeShot("tap_pills-midway.png", shows);
    });
    EXPECT_TRUE(shot);
    EXPECT_GE(inJars.size(), 2u) << "tapped pills landed in their jars";
}

// Half the candies eaten: the grown pumpkin, candies waiting on their places.
TEST_F(TappableSampleTest, TheCandiesFixtureFeedsSixteenCandiesToOneBurstAndOneFinish)
{
    bool shot = false;
    PlayFixture("tap_candies", false, nullptr, 6000, [&] {
        auto* game = engine::SceneObject::FindObjectOfType<CandiesGame>();
        if (!game || shot) return;
        auto* pumpkin = game->pumpkinFactory ? game->pumpkinFactory->GetPumpkin() : nullptr;
        // Eight of the sixteen candies is half way. A busy pumpkin is passed over, so the picture
        // waits for a frame in which it is at rest.
        if (!pumpkin || pumpkin->currentCandys < 8 || pumpkin->busy) return;
        std::vector<engine::SceneObject*> shows{pumpkin->GetSceneObject()};
        for (auto& candy : game->candysFactory->screenCandys)
            if (candy && candy->isActive && candy->GetTransform()->LocalScale().x > 0.99f) shows.push_back(candy->GetSceneObject());
        // The pumpkin is already in the list, so three entries mean at least two fully grown
        // candies beside it.
        if (shows.size() < 3) return;
        shot = true;
        EXPECT_EQ(pumpkin->currentState, 1) << "grown at the fifth";
        TakeShot("tap_candies-midway.png", shows);
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot);
    // The scene is still loaded after this kind of run, so the game can be looked up again and its
    // final counts read.
    auto* game = engine::SceneObject::FindObjectOfType<CandiesGame>();
    ASSERT_TRUE(game);
    EXPECT_EQ(game->currPumpkin, 1);
    EXPECT_EQ(game->candysFactory->usedCandys.size(), 16u) << "every template eaten once";
    ExpectNoSecondFinish();
}

TEST_F(TappableSampleTest, TheCandiesFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad("tap_candies", 12000); }

// The egg in the nest, cracked once.
TEST_F(TappableSampleTest, TheEggsFixtureHatchesItsOneEggToOneFinish)
{
    bool shot = false;
    PlayFixture("tap_eggs", false, nullptr, 6000, [&] {
        auto* game = engine::SceneObject::FindObjectOfType<EggsGame>();
        if (!game || shot || !game->currentEgg) return;
        auto* egg = game->currentEgg.Get();
        // The positions must match exactly, so an egg still on its way to the nest, or already
        // leaving it, doesn't trigger the shot. The state must be at least one, which leaves out
        // the uncracked egg.
        if (egg->currState < 1 || !egg->isActive || egg->GetTransform()->Position() != game->factory->nest->Position()) return;
        shot = true;
        TakeShot("tap_eggs-midway.png", {egg->GetSceneObject(), engine::SceneObject::Find("Canvas/NestPicture")});
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot);
    auto* game = engine::SceneObject::FindObjectOfType<EggsGame>();
    ASSERT_TRUE(game);
    EXPECT_EQ(game->currEggNum, 1);
    // The egg is still there to be asked after the finish; it has only been moved from the nest to
    // the backstage place.
    EXPECT_EQ(game->currentEgg->GetTransform()->Position(), game->factory->backstage->Position()) << "it left before the end";
    ExpectNoSecondFinish();
}

TEST_F(TappableSampleTest, TheEggsFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad("tap_eggs", 12000); }

// A game opened by itself gives the catalogs' addresses back when it closes: the game opened
// after it down the menu road, in the same run, loads its own content and finishes once.
TEST_F(TappableSampleTest, AGameOpenedByItselfLeavesTheNextGameItsOwnAddresses)
{
    // The flag is set for the first game only and must be cleared before the second, which takes
    // the menu road.
    byItself = true;
    PlayFixture("tap_eggs", false, nullptr, 6000);
    if (HasFatalFailure()) return;
    // Letting the launcher go closes the first game. The address check below only means something
    // after this, and the second run needs a launcher of its own.
    launcher.reset();
    byItself = false;
    // The placeholder must again give the app's own game id. If the first game's value were still
    // in place, the next game would look for its content under the wrong address.
    EXPECT_EQ(engine::AssetDelivery::EvaluateString(PelloMi::FetchablesWrapper::Placeholder("GAME_ID")),
              PelloMi::FetchablesWrapper::GAME_ID);
    // The finish frames of both runs add up in one list, so the count before the second run is
    // kept: with one finish from the eggs, the end must show two.
    const size_t finishes = FinishFrames().size();
    namespace fs = std::filesystem;
    const fs::path folder = engine::test::MakeTempDir("velmora-tap_candies");
    const auto status = RunDownTheMenuRoad("tap_candies", folder, 12000);
    std::error_code ec;
    ASSERT_TRUE(launcher);
    EXPECT_EQ(status, 0) << launcher->Player()->Failure();
    EXPECT_EQ(log->Count("[LoadConfigGameDatabase] start loading: tap_candies"), 1);
    EXPECT_EQ(log->Count("UICanvasGame.OnFinish:"), 1);
    EXPECT_EQ(FinishFrames().size(), finishes + 1);
    launcher.reset();
    fs::remove_all(folder, ec);
}

// The line out to a hooked fish, the other fish swimming.
TEST_F(TappableSampleTest, TheFishingSampleCatchesTappedFishUntilTheBackButton)
{
    bool shot = false;
    size_t caught = 0;
    PlayToTheBackButton("tap_fishing", 12000, [&] {
        auto* factory = engine::SceneObject::FindObjectOfType<GameContents::TappableKit::FishFactory>();
        auto* fisher = engine::SceneObject::FindObjectOfType<Fisher>();
        if (!factory || !fisher) return;
        // The largest size seen is kept, because the factory is gone with its scene when the run
        // ends and can't be asked then.
        caught = std::max(caught, factory->freefishes.size());
        // The line counts as out when the fisher is busy and the rod is at least 300 units long; a
        // line just cast or nearly drawn in doesn't give a shot.
        if (shot || !fisher->busy || fisher->rod->SizeDelta().x < 300) return;
        std::vector<engine::SceneObject*> shows{fisher->GetSceneObject(), fisher->rod->GetSceneObject()};
        for (auto* fish : engine::SceneObject::FindObjectsOfType<Fish>())
            if (fish->moving) shows.push_back(fish->GetSceneObject());
        // Set before the checks, so a failing one is reported once and not again on each later
        // frame.
        shot = true;
        TakeShot("tap_fishing-midway.png", shows);
        // The caught fish fly into the bucket: it stays clear of the in-game canvas's buttons.
        auto bucket = engine::testing::ScreenRectOf(engine::SceneObject::Find("Bucket"));
        ASSERT_TRUE(bucket);
        // The buffer still holds the frame that TakeShot has just rendered, so this check needs no
        // second rendering.
        EXPECT_TRUE(engine::testing::Shows(*engine::RenderTexture::ScreenBuffer(), *bucket, "the bucket"));
        for (const auto& [button, place] : CanvasButtons())
            EXPECT_FALSE(engine::testing::Overlap(*bucket, place)) << "the bucket lies under the canvas's " << button;
    });
    EXPECT_TRUE(shot) << "a line was seen out";
    EXPECT_EQ(caught, 1u) << "one caught fish waits in the bucket";
    EXPECT_EQ(engine::SceneObject::FindObjectsOfType<Fish>().size(), 0u) << "the scene is gone";
}

// Stage 3: the hat and the hair worn on the doll, the three tops in the wardrobe.
TEST_F(TappableSampleTest, TheDressUpFixtureDressesItsOneDollInFiveStagesToOneFinish)
{
    bool shot = false;
    PlayFixture("tap_dress_up", false, nullptr, 6000, [&] {
        auto* game = engine::SceneObject::FindObjectOfType<DressUpGame>();
        if (!game || shot || !game->doll) return;
        auto* doll = game->doll.Get();
        // No piece may be in hand: while one is being moved, the doll and the wardrobe are between
        // two states.
        if (doll->currentIteration != 3 || doll->activeDressItem) return;
        std::vector<engine::SceneObject*> shows{doll->GetSceneObject()};
        // The three tops are pieces 6 to 8. They go into the list right after the doll, as entries
        // 1 to 3, and the strip checks below find them again as i - 5; changing this order would
        // break them.
        for (int i = 6; i < 9; ++i) {
            auto* piece = doll->wardrobe->dressItems[size_t(i)].Get();
            if (!piece->IsActive() || piece->GetTransform()->LocalScale().x < 0.99f) return;
            shows.push_back(piece->GetSceneObject());
        }
        for (int place : {1, 4}) {
            auto* picture = doll->dollItems[size_t(place)]->GetTransform()->GetChild(0);
            // The picture under the doll's place must have grown to full size before it counts as
            // worn. Otherwise the whole list is dropped and built again on the next frame.
            if (picture->LocalScale().x < 0.99f) return;
            shows.push_back(picture->GetSceneObject());
        }
        shot = true;
        EXPECT_FALSE(doll->basicHair->Enabled()) << "the worn hair covers the doll's own";
        TakeShot("tap_dress_up-midway.png", shows);
        const auto& frame = *engine::RenderTexture::ScreenBuffer();
        // The worn hat and crown sit on the head: the doll's two eyes (dark dots 20 units
        // across, 140 of its 760 units from its top) still show under them.
        const auto body = engine::testing::ScreenRectOf(doll->GetSceneObject(), false);
        ASSERT_TRUE(body);
        // The band is given in shares of the doll's height. The eyes' centre is at 140 / 760 =
        // 0.184; the band from 0.165 to 0.205 covers about 125 to 156 units, which holds the whole
        // of an eye from 130 to 150.
        const int eyes = PixelsNear(frame, PartOf(*body, 0.35f, 0.165f, 0.65f, 0.205f), {0x3E, 0x27, 0x23, 255}, 16);
        EXPECT_GT(eyes, 400) << "the doll's eyes show under what it wears";
        // Each of the three tops stands on the wardrobe's panel: its colour shows in a strip
        // just above the piece and just below it.
        for (int i = 6; i < 9; ++i) {
            const auto piece = engine::testing::ScreenRectOf(shows[size_t(i - 5)], false);
            ASSERT_TRUE(piece);
            // Each strip is 12 pixels high and keeps 8 pixels away from the piece: one starts 8
            // above its top, the other starts 20 below its bottom edge and ends 8 below it.
            for (const int y : {piece->y + piece->height + 8, piece->y - 20}) {
                const engine::RectInt strip{piece->x + piece->width / 4, y, piece->width / 2, 12};
                // More than nine tenths of the strip must have the panel's colour, reckoned in
                // whole numbers. For a piece 200 wide the strip is 100 by 12, or 1200 pixels, and
                // more than 1080 must match.
                EXPECT_GT(10 * PixelsNear(frame, strip, {0xA1, 0x88, 0x7F, 255}), 9 * strip.width * strip.height)
                    << shows[size_t(i - 5)]->Name() << " runs past the wardrobe's panel at y " << y;
            }
        }
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot);
    auto* game = engine::SceneObject::FindObjectOfType<DressUpGame>();
    ASSERT_TRUE(game);
    EXPECT_EQ(game->currDoll, 1);
    // The third stage had the number 3, so 6 means that the fifth is done as well.
    EXPECT_EQ(game->doll->currentIteration, 6);
    ExpectNoSecondFinish();
}

TEST_F(TappableSampleTest, TheDressUpFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad("tap_dress_up", 12000); }

// The rolled dough with its five cheese pieces, the empty plate beside it, before the curtain.
TEST_F(TappableSampleTest, ThePizzaFixtureRollsTopsBakesAndEatsItsPizzaToOneFinish)
{
    bool shot = false;
    int rolledAt = -1;
    PlayFixture("tap_pizza", false, nullptr, 6000, [&] {
        auto* game = engine::SceneObject::FindObjectOfType<PizzaGame>();
        if (!game || !game->pizza) return;
        // Keeps the first frame on which the dough is seen at stage 2. It comes before the returns
        // for the shot, so it doesn't depend on the picture being ready.
        if (rolledAt < 0 && game->pizza->stage == 2) rolledAt = engine::Time::FrameCount();
        if (shot || game->currTask != 1 || !game->cookingArea->ActiveSelf()) return;
        auto* dough = game->pizza->GetSceneObject();
        if (dough->GetTransform()->LocalScale().x < 0.99f) return;
        std::vector<engine::SceneObject*> shows{dough, engine::SceneObject::Find("Canvas/CookingArea/Spawner")};
        for (int i = 0; i < 5; ++i) {
            auto* piece = engine::SceneObject::Find("Canvas/CookingArea/Dough/CheesePiece" + std::to_string(i));
            // One missing or growing piece puts the shot off. The list is local to the call, so
            // the next frame starts again from the dough and adds nothing twice.
            if (!piece || piece->GetTransform()->LocalScale().x < 0.99f) return;
            shows.push_back(piece);
        }
        shot = true;
        EXPECT_FALSE(game->rollingProcess->rollingPin->IsActive()) << "the pin went after its eighth pass";
        TakeShot("tap_pizza-midway.png", shows);
    });
    if (HasFatalFailure()) return;
    EXPECT_GT(rolledAt, 0) << "the dough was rolled to its full size";
    EXPECT_TRUE(shot);
    auto* game = engine::SceneObject::FindObjectOfType<PizzaGame>();
    ASSERT_TRUE(game);
    EXPECT_EQ(game->currTask, 3);
    // The pin's count is read after the finish as well, so a ninth pass during the later steps
    // would show here.
    EXPECT_EQ(game->rollingProcess->currHit, 8);
    EXPECT_TRUE(game->eatingAnimator->played);
    EXPECT_FALSE(game->cookingArea->ActiveSelf());
    ExpectNoSecondFinish();
}

TEST_F(TappableSampleTest, ThePizzaFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad("tap_pizza", 12000); }

} // namespace
} // namespace Velmora::Cli::test
