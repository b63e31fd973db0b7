// The silhouette samples, each played by its own fixture to one finish (every picture tried on
// every silhouette), with a shot mid-play asserting what it shows, and down the menu road.
#include "content/tests/SampleFixture.h"

#include "GameContents/games/sort_by_silhouette/CorvaneCompany_sort_by_silhouette_e4e80f29/SilhouettePuzzle.h"
#include "GameContents/games/sort_by_silhouette/LantorixManagement_sort_by_silhouette_46f9fe37/SortGame.h"
#include "GameContents/games/sort_by_silhouette/TaskelCompany_sort_by_silhouette_953b42d6/LetterController.h"
#include "GameContents/games/sort_by_silhouette/TaskelCompany_sort_by_silhouette_953b42d6/LetterDrag.h"
#include "GameContents/games/sort_by_silhouette/TaskelCompany_sort_by_silhouette_953b42d6/LetterSlot.h"
#include "GameContents/kits/dynamic_items_shelf/GameControllerDynamicItems.h"
#include "GameContents/kits/silhouette_shelf/CardGameController.h"
#include "GameContents/kits/silhouette_shelf/GameController.h"
#include "GameContents/kits/silhouette_shelf/GameControllerForGeography.h"
#include "GameContents/kits/silhouette_shelf/RoundGameController.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/testing/CaseNames.h"

namespace Velmora::Cli::test {
namespace {

using Shelf = GameContents::SilhouetteShelf::GameController;
using Cards = GameContents::SilhouetteShelf::CardGameController;
using Rounds = GameContents::SilhouetteShelf::RoundGameController;

// Carries what the sample tests share: exact counting of log lines, and two whole-play helpers,
// one for the shelf games and one for the card games. A helper hands PlayFixture a callback that
// waits for a chosen moment, takes its shot there, and leaves flags behind; the counts in the log
// are checked only after the play has returned.
class SilhouetteSampleTest : public SampleFixtureTest {
protected:
    int LinesOf(const std::string& text) const
    {
        int n = 0;
        // Adds the comparison's true or false as 1 or 0. The whole line must match, so "Put from
        // drag" does not count as "Put".
        for (const auto& line : log->Lines()) n += line == text;
        return n;
    }

    // Shoots the frame half a second after the first placement and checks that the placed
    // picture, the pictures still on the shelf, their silhouettes and the shelf are drawn.
    // `wrongs` below 0: any number of wrong drops.
    void PlayShelf(const std::string& id, size_t onShelf, int wrongs)
    {
        // Both live outside the callback because it runs many times during one play: `shot` limits
        // the checks to one run, and `settled` counts the runs since the awaited state was first
        // seen.
        bool shot = false;
        int settled = 0;
        PlayFixture(id, false, nullptr, 7200, [&] {
            auto* game = engine::SceneObject::FindObjectOfType<Shelf>();
            // The order of these tests matters. `++settled` comes last, so short-circuiting
            // advances it only while the round is 0 and no shot is taken. Runs 1 to 29 return and
            // the 30th goes on, which is the half second at 60 runs a second.
            if (!game || shot || game->_round != 0 || ++settled < 30) return;
            // Set before the assertions: a failed ASSERT leaves the callback at once, and with the
            // flag still clear the next run would repeat the shot and its failures.
            shot = true;
            // The frame is drawn here so that the saved file and the buffer examined below show
            // the same state as the game objects read alongside them.
            engine::SoftwareRenderer::Get().RenderFrame();
            ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                       (id + "-placed.png")));
            const auto& screen = *engine::RenderTexture::ScreenBuffer();
            EXPECT_TRUE(engine::testing::Shows(screen, game->_shelf.Get())) << "the shelf";
            // Counts the pictures at y -6 or higher, the placed one included while it is in
            // `_gameItems`. That is why three are expected even though one has already left for
            // its silhouette.
            size_t standing = 0;
            for (size_t i = 0; i < game->_gameItems.size(); ++i) {
                engine::SceneObject* item = game->_gameItems[i].Get();
                SCOPED_TRACE(item->Name());
                if (item->GetTransform()->Position().y < -6) continue; // still waiting below
                EXPECT_TRUE(engine::testing::Shows(screen, item));
                ++standing;
            }
            EXPECT_EQ(standing, onShelf);
            int silhouettes = 0;
            for (auto& s : game->_silhouettes)
                if (s->ActiveInHierarchy()) {
                    EXPECT_TRUE(engine::testing::Shows(screen, s.Get())) << s->Name();
                    ++silhouettes;
                }
            // One silhouette fewer than the list holds must be active: with three in the list,
            // two. The size is cast to int before the subtraction, so the comparison is between
            // signed values.
            EXPECT_EQ(silhouettes, int(game->_silhouettes.size()) - 1) << "the placed picture's silhouette is gone";
        });
        // A failed ASSERT inside the callback returns from the callback alone, not from this
        // method. Without this check the expectations below would add follow-on failures to the
        // real one.
        if (HasFatalFailure()) return;
        // Guards against a play that passes without having checked anything: if the awaited round
        // never lasted long enough, none of the expectations in the callback ran.
        EXPECT_TRUE(shot);
        // With a fixed order the count is exact. Otherwise only a ceiling holds: six pictures,
        // each meeting at most the five silhouettes that are not its own, give 6 * 5 = 30.
        if (wrongs >= 0) EXPECT_EQ(LinesOf("Wrong"), wrongs);
        else EXPECT_LE(LinesOf("Wrong"), 30) << "at most every other silhouette for each picture";
        ExpectNoSecondFinish();
    }

    // Shoots the frame half a second after the first placement: the shelf, the cards in view
    // and, where they are drawn at rest, the silhouettes still open. With `lastInRow`, once all
    // cards but one are placed, the last one rests in the cards' row, clear of the shelf.
    void PlayCards(const std::string& id, bool silhouettesDrawn, int wrongs, int puts, bool lastInRow = false)
    {
        bool shot = false, lastShot = false;
        int settled = 0, resting = 0;
        PlayFixture(id, false, nullptr, 7200, [&] {
            auto* game = engine::SceneObject::FindObjectOfType<Cards>();
            if (!game) return;
            // This has to stand before the early return below, which leaves as soon as `shot` is
            // set. The 45 runs with a single card left give it time to glide to its place; if it
            // is placed sooner, `lastShot` stays false and the check after the play fails.
            if (lastInRow && shot && !lastShot && game->_figures.size() == 1 && ++resting >= 45) {
                lastShot = true;
                ExpectLastCardInTheRow(*game, id + "-last.png");
            }
            // Here the first placement shows as round 1, whereas the shelf game above is awaited
            // at round 0. The two helpers' conditions are therefore not interchangeable.
            if (shot || game->_round != 1 || ++settled < 30) return;
            shot = true;
            engine::SoftwareRenderer::Get().RenderFrame();
            ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                       (id + "-placed.png")));
            const auto& screen = *engine::RenderTexture::ScreenBuffer();
            EXPECT_TRUE(engine::testing::Shows(screen, engine::SceneObject::Find("Shelf"))) << "the shelf";
            int inView = 0;
            // `_figures` holds the cards not yet placed, so the placed card is not examined here.
            // Of three cards two remain, which is the least that `inView` may come to.
            for (auto& card : game->_figures) {
                if (card->GetTransform()->Position().y < -4.5f) continue; // waiting below
                EXPECT_TRUE(engine::testing::Shows(screen, card.Get())) << card->Name();
                ++inView;
                // A masked card shows its picture through its frame, not a blank face.
                auto* t = card->GetTransform();
                // Only the first child is looked at, and the child count is tested first so that a
                // card without children is passed over. Cards whose first child is not named
                // "mask" skip the corner check.
                if (t->ChildCount() > 0 && t->GetChild(0)->GetSceneObject()->Name() == "mask") {
                    auto* mask = t->GetChild(0);
                    for (int k = 0; k < mask->ChildCount(); ++k) {
                        auto* part = mask->GetChild(k)->GetSceneObject();
                        if (part->Name() == "main-item") ExpectClearCorner(part, card->Name() + "'s picture");
                    }
                }
            }
            EXPECT_GE(inView, 2);
            // Where the silhouettes are not drawn at rest, looking for them on the screen would
            // fail, so the caller switches this loop off. Inactive ones are skipped because their
            // card has been placed.
            if (silhouettesDrawn)
                for (auto& silhouette : game->_silhouettes)
                    if (silhouette->ActiveInHierarchy()) { EXPECT_TRUE(engine::testing::Shows(screen, silhouette.Get())); }
        });
        if (HasFatalFailure()) return;
        EXPECT_TRUE(shot);
        // Compares with the request instead of expecting true: a sample that asked for the
        // last-card shot must have got it, and one that did not ask leaves the flag false.
        EXPECT_EQ(lastShot, lastInRow) << "the last card was seen at rest";
        EXPECT_EQ(LinesOf("Wrong"), wrongs);
        // A placement may be logged under either text. LinesOf matches whole lines, so adding the
        // two counts no placement twice.
        EXPECT_EQ(LinesOf("Put") + LinesOf("Put from drag"), puts);
        ExpectNoSecondFinish();
    }

    // The one card left has glided to the row's first place: at the height of the row the cards
    // came in on, drawn whole and off the shelf.
    static void ExpectLastCardInTheRow(const Cards& game, const std::string& file)
    {
        engine::SoftwareRenderer::Get().RenderFrame();
        ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" / file));
        const auto& screen = *engine::RenderTexture::ScreenBuffer();
        // These two assertions protect the index 0 reads that follow; an EXPECT would record the
        // failure and then read past the end of an empty list.
        ASSERT_EQ(game._figures.size(), 1u);
        ASSERT_FALSE(game._positions.empty());
        engine::SceneObject* card = game._figures[0].Get();
        const engine::Vector3 at = card->GetTransform()->Position();
        const engine::Vector3 first = game._positions[0]->Position();
        SCOPED_TRACE(card->Name());
        // The x is compared with the first place alone, but the y with every place in the row, so
        // the check also fails if the places themselves are not level with each other.
        EXPECT_NEAR(at.x, first.x, 1e-3) << "under the row's first place";
        for (const auto& slot : game._positions) EXPECT_NEAR(at.y, slot->Position().y, 1e-3) << "in the cards' row";
        EXPECT_TRUE(engine::testing::Shows(screen, card));
        auto cardRect = engine::testing::ScreenRectOf(card);
        auto shelfRect = engine::testing::ScreenRectOf(engine::SceneObject::Find("Shelf"));
        // Either rectangle may be absent, and both are dereferenced below, so the test has to stop
        // here when one is missing.
        ASSERT_TRUE(cardRect && shelfRect);
        EXPECT_FALSE(engine::testing::Overlap(*cardRect, *shelfRect)) << "the card is clear of the shelf";
        EXPECT_TRUE(engine::testing::Inside(*cardRect, {0, 0, engine::Screen::Width(), engine::Screen::Height()}, "the card"));
    }
};

TEST_F(SilhouetteSampleTest, TheShelfPlaysEveryPictureOnEverySilhouetteToOneFinish)
{
    // Three pictures, each dropped on the two silhouettes that are not its own before the right
    // one: 3 * 2 = 6 wrong drops and 3 placements.
    PlayShelf("sort_by_silhouette_shelf", 3, 6);
    EXPECT_EQ(LinesOf("Put"), 3);
}

TEST_F(SilhouetteSampleTest, TheTwoBatchesPlayEveryPictureOnEverySilhouetteToOneFinish)
{
    // The batches are shuffled: how many silhouettes a picture meets before its own varies.
    PlayShelf("sort_by_silhouette_two_batches", 3, -1);
    // The number of placements does not depend on the shuffle, so it stays exact although the
    // wrong drops are only bounded.
    EXPECT_EQ(LinesOf("Put"), 6);
}

TEST_F(SilhouetteSampleTest, TheMaskedCardsPlayEveryCardOnEverySilhouetteToOneFinish)
{
    // The same sum as for the shelf: three cards with two wrong silhouettes each make 6. This is
    // the sample that also asks for the shot of the last card in its row.
    PlayCards("sort_by_silhouette_cards", true, 6, 3, true);
}

TEST_F(SilhouetteSampleTest, ThePlainCardsPlayEveryCardOnEverySilhouetteToOneFinish)
{
    // Six cards with five wrong silhouettes each make 30. The silhouettes are not drawn at rest
    // here, so the shot leaves them out.
    PlayCards("sort_by_silhouette_cards_fd4a474b", false, 30, 6);
}

struct RoundSample {
    const char* id;
    const char* secondTarget; // the silhouette of the second round
};
// Inherits LinesOf from the shared fixture and GetParam from the interface, so one test body
// serves several samples.
class SilhouetteRoundSampleTest : public SilhouetteSampleTest, public ::testing::WithParamInterface<RoundSample> {};

TEST_P(SilhouetteRoundSampleTest, ItPlaysEveryPictureOnEverySilhouetteToOneFinish)
{
    const std::string id = GetParam().id;
    bool shot = false;
    int settled = 0;
    // A picture of the round grown in at its own slot.
    auto inItsSlot = [](const Rounds& game, size_t i) {
        const auto items = game.RoundItems();
        auto* t = items[i]->GetTransform();
        const auto at = t->Position(), slot = game._positions[i]->Position();
        return std::abs(at.x - slot.x) < 1e-3f && std::abs(at.y - slot.y) < 1e-3f && t->LocalScale().x > 0.749f;
    };
    PlayFixture(id, false, nullptr, 7200, [&] {
        auto* game = engine::SceneObject::FindObjectOfType<Rounds>();
        // The second round as it starts: its silhouette up and its pictures grown into their
        // slots, before the child moves one.
        if (!game || shot || game->_round != 1 || !game->MainItem() || game->MainItem()->GetTransform()->LocalScale().x < 0.76f)
            return;
        const auto pictures = game->RoundItems();
        for (size_t i = 0; i < pictures.size(); ++i)
            if (!inItsSlot(*game, i)) return;
        // Reached only on runs where the silhouette and all the pictures are in place, so
        // `settled` counts just those. The fifth such run takes the shot, early enough to come
        // before a picture is moved.
        if (++settled < 5) return;
        shot = true;
        engine::SoftwareRenderer::Get().RenderFrame();
        ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                   (id + "-round.png")));
        const auto& screen = *engine::RenderTexture::ScreenBuffer();
        EXPECT_TRUE(engine::testing::Shows(screen, game->MainItem())) << "the round's silhouette";
        // Rounds count from 0, so round 1 is the second one and its silhouette must bear the name
        // given with the sample.
        EXPECT_EQ(game->MainItem()->Name(), GetParam().secondTarget);
        const auto silhouette = engine::testing::ScreenRectOf(game->MainItem());
        ASSERT_TRUE(silhouette);
        for (auto& picture : pictures) {
            EXPECT_TRUE(engine::testing::Shows(screen, picture.Get())) << picture->Name();
            const auto rect = engine::testing::ScreenRectOf(picture.Get());
            ASSERT_TRUE(rect) << picture->Name();
            EXPECT_FALSE(engine::testing::Overlap(*rect, *silhouette)) << picture->Name() << " lies on the silhouette";
        }
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot);
    // The total covers the whole play, not just the round that was shot, and is the same for each
    // of the three samples.
    EXPECT_EQ(LinesOf("Wrong"), 6);
    ExpectNoSecondFinish();
}

using ::engine::testing::PrintTo; // cases print by their fields
// The last argument names each case by its id, giving for example
// Samples/SilhouetteRoundSampleTest.ItPlaysEveryPictureOnEverySilhouetteToOneFinish/sort_by_silhouette_rounds.
// GoogleTest accepts only letters, digits and underscores in such names and needs them to be
// unique, so a new id must keep to both.
INSTANTIATE_TEST_SUITE_P(Samples, SilhouetteRoundSampleTest,
                         ::testing::Values(RoundSample{"sort_by_silhouette_rounds", "penguin_shape"},
                                           RoundSample{"sort_by_silhouette_fun_games", "tiger_shape"},
                                           RoundSample{"sort_by_silhouette_last_game", "snail_shape"}),
                         [](const auto& info) { return std::string(info.param.id); });

TEST_F(SilhouetteSampleTest, TheGeographyPlaysBothStagesToOneFinish)
{
    const std::string id = "sort_by_silhouette_geography";
    using Geography = GameContents::SilhouetteShelf::GameControllerForGeography;
    bool shot = false;
    int settled = 0;
    PlayFixture(id, false, nullptr, 7200, [&] {
        auto* game = engine::SceneObject::FindObjectOfType<Geography>();
        // The second stage, its three pictures on the shelf.
        if (!game || shot || game->_round != 3 || ++settled < 200) return;
        shot = true;
        engine::SoftwareRenderer::Get().RenderFrame();
        ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                   (id + "-stage.png")));
        const auto& screen = *engine::RenderTexture::ScreenBuffer();
        EXPECT_TRUE(engine::testing::Shows(screen, engine::SceneObject::Find("Map2"))) << "the second map";
        for (auto& gone : game->_staticItemsRound1)
            EXPECT_FALSE(gone->ActiveSelf()) << "the first map and its pictures have gone";
        // Must stop the callback on a wrong count: checking whatever pictures happened to be
        // listed would not show that the stage is complete.
        ASSERT_EQ(game->_secondStageItems.size(), 3u);
        for (auto& picture : game->_secondStageItems) EXPECT_TRUE(engine::testing::Shows(screen, picture.Get())) << picture->Name();
        // The first four silhouettes belong to the first stage, whose map has gone by now; the
        // second stage's start at index 4.
        for (size_t i = 4; i < game->_silhouettes.size(); ++i)
            EXPECT_TRUE(engine::testing::Shows(screen, game->_silhouettes[i].Get())) << game->_silhouettes[i]->Name();
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot);
    // Four pictures in the first stage and three in the second. If each meets every other
    // silhouette of its own stage, the wrong drops come to 4 * 3 + 3 * 2 = 18, the ceiling checked
    // next.
    EXPECT_EQ(LinesOf("Put"), 7);
    EXPECT_LE(LinesOf("Wrong"), 18);
    ExpectNoSecondFinish();
}

TEST_F(SilhouetteSampleTest, TheDynamicListPlaysTwelveFruitFromTheShelfToOneFinish)
{
    const std::string id = "sort_by_silhouette_dynamic_list";
    using DynamicList = GameContents::DynamicItemsShelf::GameControllerDynamicItems;
    bool shot = false;
    int settled = 0;
    // Filled once, on the first run that finds the game's list with items in it. Items() no longer
    // has a fruit after its placement, so this copy is what lets the shot find the placed one. The
    // pointers are not owned and the objects must outlive the shot.
    std::vector<engine::SceneObject*> fruit;
    PlayFixture(id, false, nullptr, 7200, [&] {
        auto* game = engine::SceneObject::FindObjectOfType<DynamicList>();
        if (!game) return;
        if (fruit.empty())
            for (auto& item : game->_gameItems) fruit.push_back(item.Get());
        // A second after the first placement: the shelf full again.
        if (shot || game->_iteracion != 0 || ++settled < 60) return;
        shot = true;
        engine::SoftwareRenderer::Get().RenderFrame();
        ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                   (id + "-placed.png")));
        const auto& screen = *engine::RenderTexture::ScreenBuffer();
        EXPECT_TRUE(engine::testing::Shows(screen, engine::SceneObject::Find("Shelf"))) << "the shelf";
        // Twelve fruit less the placed one. Being an ASSERT, it also keeps the three index reads
        // below within the list.
        ASSERT_EQ(game->Items().size(), 11u);
        // The front three entries are the ones standing on the shelf; the others are still waiting
        // and are not expected on the screen.
        for (size_t i = 0; i < 3; ++i) {
            auto* item = game->Items()[i].item.Get();
            EXPECT_TRUE(engine::testing::Shows(screen, item)) << item->Name() << " on the shelf";
        }
        // A placed fruit is recognised by its collider being switched off. Each fruit must have a
        // Collider2D, as the result of GetComponent is used without a null check.
        int placed = 0;
        for (auto* item : fruit)
            if (!item->GetComponent<engine::Collider2D>()->Enabled()) {
                EXPECT_TRUE(engine::testing::Shows(screen, item)) << item->Name() << " on its silhouette";
                ++placed;
            }
        EXPECT_EQ(placed, 1);
        int open = 0;
        for (auto& s : game->_silhouettes)
            if (s->ActiveInHierarchy()) {
                EXPECT_TRUE(engine::testing::Shows(screen, s.Get())) << s->Name();
                ++open;
            }
        EXPECT_EQ(open, 11) << "the placed fruit's silhouette is gone";
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot);
    EXPECT_EQ(LinesOf("Put"), 12);
    // Twelve fruit with eleven foreign silhouettes each allow at most 132 wrong drops.
    EXPECT_LE(LinesOf("Wrong"), 12 * 11) << "at most every other silhouette for each fruit";
    EXPECT_EQ(FinishFrames().size(), 1u);
    ExpectNoSecondFinish();
}

TEST_F(SilhouetteSampleTest, ThePuzzleCarriesEveryAnimalByFingerOntoItsSilhouetteToOneFinish)
{
    const std::string id = "sort_by_silhouette_puzzle";
    namespace Puzzle = GameContents::CorvaneCompany_sort_by_silhouette_e4e80f29;
    // Two separate moments are shot in one play, so each has its own flag and its own counter. The
    // callback does not return after the first block, which leaves the second one free to run.
    bool placedShot = false, finalShot = false;
    int settled = 0, pictured = 0;
    PlayFixture(id, false, nullptr, 7200, [&] {
        auto* game = engine::SceneObject::FindObjectOfType<Puzzle::GameController>();
        if (!game) return;
        // A second after the first placement: the panel dealt again around the gap.
        if (!placedShot && game->countItem == 4 && ++settled >= 60) {
            placedShot = true;
            engine::SoftwareRenderer::Get().RenderFrame();
            ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                       (id + "-placed.png")));
            const auto& screen = *engine::RenderTexture::ScreenBuffer();
            EXPECT_TRUE(engine::testing::Shows(screen, engine::SceneObject::Find("Shelf"))) << "the panel";
            // Of the four animals left, the panel offers three at a time.
            EXPECT_EQ(game->itemList.size(), 3u);
            for (auto& piece : game->itemList)
                EXPECT_TRUE(engine::testing::Shows(screen, piece->GetSceneObject())) << piece->GetSceneObject()->Name();
            int inSlots = 0;
            // The placed piece is looked up among all pieces in the scene, because `itemList`
            // covers only those on the panel.
            for (auto* piece : engine::SceneObject::FindObjectsOfType<Puzzle::ItemDrag>())
                if (piece->inSlot) {
                    EXPECT_TRUE(engine::testing::Shows(screen, piece->GetSceneObject())) << "placed on its silhouette";
                    ++inSlots;
                }
            EXPECT_EQ(inSlots, 1);
            for (auto& slot : game->BlueprintsItemSlotList)
                EXPECT_TRUE(engine::testing::Shows(screen, slot.Get())) << slot->Name();
        }
        // The finished picture faded in and home, the silhouettes gone.
        auto* picture = game->finalImage.Get();
        // The opacity is tested first, so `pictured` starts counting only once the fade is
        // practically complete; the 100 runs then give the picture time to reach its final place.
        if (!finalShot && picture && picture->Color().a > 0.999f && ++pictured >= 100) {
            finalShot = true;
            engine::SoftwareRenderer::Get().RenderFrame();
            ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                       (id + "-finished.png")));
            EXPECT_TRUE(engine::testing::Shows(*engine::RenderTexture::ScreenBuffer(), picture->GetSceneObject()));
            // The silhouettes vanish by their group's opacity, so it is the alpha that is checked
            // here, not whether the objects are active.
            EXPECT_NEAR(game->slotsGroup->Alpha(), 0.0f, 1e-3f);
        }
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(placedShot);
    EXPECT_TRUE(finalShot);
    EXPECT_EQ(log->Count("set on slot"), 5);
    EXPECT_EQ(LinesOf("Finis!"), 1);
    ExpectNoSecondFinish();
}

TEST_F(SilhouetteSampleTest, TheLettersFillEveryGapOfTheFourWordsToOneFinish)
{
    const std::string id = "sort_by_silhouette_letters";
    namespace Letters = GameContents::TaskelCompany_sort_by_silhouette_953b42d6;
    bool shot = false;
    int settled = 0, lastProgress = 0;
    PlayFixture(id, false, nullptr, 8000, [&] {
        auto* game = engine::SceneObject::FindObjectOfType<Letters::LetterController>();
        if (!game) return;
        // Recorded on each run that finds the game, ahead of the early returns below. Placed after
        // them it would stop at the second word and never reach the 4 expected after the play.
        lastProgress = game->progress;
        // The second word shown, its cards risen onto the ledge.
        if (shot || game->progress != 1) return;
        // Waits until every card of the second word is enabled. The 30 runs counted below start
        // only then, so they do not include the time the cards take to rise.
        for (auto& card : game->secondWords)
            if (!card->Enabled()) return;
        if (++settled < 30) return;
        shot = true;
        engine::SoftwareRenderer::Get().RenderFrame();
        ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                   (id + "-second-word.png")));
        const auto& screen = *engine::RenderTexture::ScreenBuffer();
        EXPECT_TRUE(engine::testing::Shows(screen, engine::SceneObject::Find("Ledge"))) << "the ledge";
        for (auto& part : game->secondTargetLine) {
            auto* object = part->GetSceneObject();
            // The gap is a thin mark: its letters are what must be seen.
            if (object->GetComponent<Letters::LetterSlot>()) continue;
            EXPECT_TRUE(engine::testing::Shows(screen, object)) << object->Name();
        }
        for (auto& card : game->secondWords)
            EXPECT_TRUE(engine::testing::Shows(screen, card->GetSceneObject())) << card->GetSceneObject()->Name();
        for (auto& part : game->firstTargetTextLine) EXPECT_FALSE(part->GetSceneObject()->ActiveSelf()) << "the first word has gone";
        // Beside the word, before its first letter, a picture of it: a child who cannot read
        // yet sees the dog whose word lacks its letter.
        ASSERT_EQ(game->linePictures.size(), 4u);
        auto* dog = game->linePictures[1].Get();
        ASSERT_NE(dog, nullptr);
        EXPECT_EQ(dog->GetSceneObject()->Name(), "DogPicture");
        EXPECT_TRUE(engine::testing::Shows(screen, dog->GetSceneObject()));
        const auto picture = engine::testing::ScreenRectOf(dog->GetSceneObject());
        const auto first = engine::testing::ScreenRectOf(game->secondTargetLine[0]->GetSceneObject(), false);
        ASSERT_TRUE(picture && first);
        // The picture's right edge may touch the first letter's left edge but not pass it.
        EXPECT_LE(picture->x + picture->width, first->x) << "the picture stands before the word";
        // The second rectangle spans the full screen width at the first letter's height, so the
        // overlap tests only the vertical position; the horizontal one was settled just before.
        EXPECT_TRUE(engine::testing::Overlap(*picture, {0, first->y, engine::Screen::Width(), first->height}))
            << "at the word's height";
        // Nine tenths of the letter's height is enough, written as products to avoid a division:
        // beside a letter 100 high, a picture 90 high passes and one 89 high does not.
        EXPECT_GE(picture->height * 10, first->height * 9) << "as large as a letter";
        EXPECT_FALSE(game->linePictures[0]->GetSceneObject()->ActiveSelf()) << "the cat went with its word";
        EXPECT_FALSE(game->linePictures[2]->GetSceneObject()->ActiveSelf()) << "the sun waits for its word";
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot);
    EXPECT_EQ(lastProgress, 4);
    ExpectNoSecondFinish();
}

TEST_F(SilhouetteSampleTest, TheSortingGameBringsInEveryAnimalAndPlaysToOneFinish)
{
    const std::string id = "sort_by_silhouette_sorting";
    using Sorting = GameContents::LantorixManagement_sort_by_silhouette_46f9fe37::SortGameScenario;
    bool shot = false;
    int settled = 0;
    size_t placedAtEnd = 0;
    PlayFixture(id, false, nullptr, 7200, [&] {
        auto* game = engine::SceneObject::FindObjectOfType<Sorting>();
        // Waits for all four elements to be listed, which also makes the fixed indices 0 to 3 used
        // below valid.
        if (!game || game->_puzzleElmnts.size() != 4) return;
        // Counted afresh on each run and before the early return, so after the play it holds the
        // number of placed animals at the last run, not a sum over all runs.
        placedAtEnd = 0;
        for (auto& e : game->_puzzleElmnts) placedAtEnd += e->isOnPlace;
        // The cat placed and the rabbit brought in to the cat's spot.
        if (shot || !game->_puzzleElmnts[0]->isOnPlace || !game->_puzzleElmnts[2]->GetSceneObject()->ActiveSelf() ||
            ++settled < 60)
            return;
        shot = true;
        engine::SoftwareRenderer::Get().RenderFrame();
        ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                   (id + "-brought-in.png")));
        const auto& screen = *engine::RenderTexture::ScreenBuffer();
        EXPECT_TRUE(engine::testing::Shows(screen, game->helicopter.Get())) << "the board";
        EXPECT_TRUE(engine::testing::Shows(screen, engine::SceneObject::Find("Bar"))) << "the bar slid in";
        EXPECT_FALSE(engine::SceneObject::Find("Truck")) << "the fallen truck has gone";
        // The element itself is switched off once placed, and the matching silhouette at full
        // opacity stands in for it. Both halves are checked, since either one alone could leave
        // the cat shown twice or not at all.
        EXPECT_FALSE(game->_puzzleElmnts[0]->GetSceneObject()->ActiveSelf()) << "the placed cat is hidden";
        EXPECT_FLOAT_EQ(game->_puzzleFadeElmnts[0]->canvasGroup->Alpha(), 1.0f) << "its silhouette shows it";
        EXPECT_TRUE(engine::testing::Shows(screen, game->_puzzleFadeElmnts[0]->GetSceneObject()));
        // Element 1 has been there from before and element 2 has just taken the cat's spot, so
        // these two must be visible while element 3 is still held back.
        for (int i : {1, 2}) {
            auto* element = game->_puzzleElmnts[size_t(i)]->GetSceneObject();
            EXPECT_TRUE(engine::testing::Shows(screen, element)) << element->Name();
        }
        EXPECT_FALSE(game->_puzzleElmnts[3]->GetSceneObject()->ActiveSelf()) << "the duck waits for the next place";
        for (const char* silhouette : {"SilhouetteDog", "SilhouetteRabbit", "SilhouetteDuck"})
            EXPECT_TRUE(engine::testing::Shows(screen, engine::SceneObject::Find(silhouette))) << silhouette;
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot);
    EXPECT_EQ(placedAtEnd, 4u);
    ExpectNoSecondFinish();
}

struct RoadCase {
    const char* id;
};
// Builds directly on the common sample fixture, because the road test needs none of the log
// counting or shot helpers above.
class SilhouetteRoadTest : public SampleFixtureTest, public ::testing::WithParamInterface<RoadCase> {};

TEST_P(SilhouetteRoadTest, ItsFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad(GetParam().id, 12000); }

// Lists the same twelve ids that the tests above play directly. A new sample needs an entry here
// as well as its own test, or its way through the menu is not exercised by this suite.
INSTANTIATE_TEST_SUITE_P(Samples, SilhouetteRoadTest,
                         ::testing::Values(RoadCase{"sort_by_silhouette_shelf"}, RoadCase{"sort_by_silhouette_two_batches"},
                                           RoadCase{"sort_by_silhouette_cards"},
                                           RoadCase{"sort_by_silhouette_cards_fd4a474b"},
                                           RoadCase{"sort_by_silhouette_rounds"},
                                           RoadCase{"sort_by_silhouette_fun_games"},
                                           RoadCase{"sort_by_silhouette_last_game"},
                                           RoadCase{"sort_by_silhouette_geography"},
                                           RoadCase{"sort_by_silhouette_sorting"},
                                           RoadCase{"sort_by_silhouette_dynamic_list"},
                                           RoadCase{"sort_by_silhouette_puzzle"},
                                           RoadCase{"sort_by_silhouette_letters"}),
                         [](const auto& info) { return std::string(info.param.id); });

} // namespace
} // namespace Velmora::Cli::test
