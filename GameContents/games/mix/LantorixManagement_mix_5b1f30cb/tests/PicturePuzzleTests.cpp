// The picture-puzzle mix in the frame loop: a piece dropped on its place lands and the next
// piece enters, one dropped on another place shakes and glides back, the completed picture, and
// the level runner's fade to the end scene, which finishes the game once.
#include "GameContents/games/mix/LantorixManagement_mix_5b1f30cb/PicturePuzzle.h"
#include "GameContents/games/mix/LantorixManagement_mix_5b1f30cb/Register.h"
#include "GameContents/kits/lantorix_kit/tests/KitTest.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"

namespace GameContents::LantorixManagement_mix_5b1f30cb::test {
namespace {

using LantorixKit::test::HubCounter;
using LantorixKit::test::TestClip;

// Builds a complete two-piece game in code: a runner with one stage, the level with its places,
// slots and pieces, and an end scene. The tests then only drag pieces and let frames pass.
class PicturePuzzleTest : public LantorixKit::test::KitTest {
protected:
    void SetUp() override
    {
        // Must come first, because the engine whose registry is used on the next line is set up by
        // the base fixture.
        KitTest::SetUp();
        Register(engine->GetRegistry());
        auto sprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(8, 8), engine::Rect(0, 0, 8, 8));
        auto* blackObj = Node("Black", {0, 0, 0});
        auto* black = blackObj->AddComponent<engine::CanvasGroup>();
        black->SetAlpha(0);
        runner = Node("Runner", {0, 0, 0})->AddComponent<MainMixTypeScenario>();
        runner->blackScreen = black;
        auto* levelObj = Node("Level", {0, 0, 0});
        // The level stays off while its parts are added, so nothing below it becomes active in the
        // hierarchy half wired.
        levelObj->SetActive(false);
        levelObj->AddComponent<engine::AudioSource>();
        level = levelObj->AddComponent<PuzzleLevelOne>();
        level->_mainMixTypeScenario = runner;
        level->_graphicRaycaster = raycaster;
        // Half-second clips keep the voices real but short enough for the fixed waits in the
        // tests.
        level->taskAudio = TestClip("task", 0.5f);
        level->outroAudio = TestClip("outro", 0.5f);
        level->needDelay = 0.1f;
        level->lastDelay = 0.2f;
        level->puzzleImage = Node("Picture", {1200, 600, 0}, levelObj->GetTransform());
        auto* done = Node("Done", {1200, 600, 0}, levelObj->GetTransform());
        // Starts hidden at the same spot as the picture; completing the puzzle swaps the two,
        // which the second test checks.
        done->SetActive(false);
        level->lastImage = done;
        for (int i = 0; i < 2; ++i) {
            // Places stand at x 1000 and 1400 and are 200 wide, which leaves a gap of 200, so a
            // drop at the centre of one cannot touch the other.
            auto* placeObj = Node("Place" + std::to_string(i), {1000.0f + 400.0f * float(i), 600, 0}, levelObj->GetTransform());
            placeObj->AddComponent<engine::Image>()->SetSprite(sprite);
            static_cast<engine::RectTransform*>(placeObj->GetTransform())->SetSizeDelta({200, 200});
            auto* place = placeObj->AddComponent<PuzzlePlaceElmnt>();
            place->id = i;
            place->_canvasGroup = placeObj->AddComponent<engine::CanvasGroup>();
            // An unfilled place is transparent; the first test takes an alpha of 1 as proof that
            // it was filled.
            place->_canvasGroup->SetAlpha(0);
            level->_puzzlePlaceElmnts.emplace_back(place);
            auto* slot = Node("Slot" + std::to_string(i), {200, 300.0f + 300.0f * float(i), 0}, levelObj->GetTransform());
            auto* pieceObj = Node("Piece" + std::to_string(i), {200, 300.0f + 300.0f * float(i), 0}, levelObj->GetTransform());
            // PuzzleElmnt overrides OnEnable, so the piece is kept off until its level, slot and
            // hand are set.
            pieceObj->SetActive(false);
            auto* piece = pieceObj->AddComponent<PuzzleElmnt>();
            piece->id = i;
            piece->_puzzleLevelOne = level;
            piece->defaultPos = slot->GetTransform();
            piece->_helper = Hand<MixType2Helper>(pieceObj->GetTransform());
            level->_puzzleElmnts.emplace_back(piece);
            // Slot 1 starts off together with its piece, which has not yet entered the bar.
            if (i == 1) slot->SetActive(false);
        }
        // Piece 0 is switched on by hand just below, so the next one to enter has index 1.
        level->activeId = 1;
        Piece(0)->GetSceneObject()->SetActive(true);
        // With a single stage in the list, finishing it takes the runner straight to the end
        // scene.
        runner->stagesList = {engine::Ref<engine::Behaviour>(level)};
        auto* endObj = Node("End", {0, 0, 0});
        endObj->SetActive(false);
        endObj->AddComponent<engine::AudioSource>();
        end = endObj->AddComponent<PuzzleLevelTwo>();
        end->_audioSource = endObj->GetComponent<engine::AudioSource>();
        end->introAudio = TestClip("end", 0.5f);
        runner->endLevel = endObj;
    }
    PuzzleElmnt* Piece(int i) { return level->_puzzleElmnts[std::size_t(i)].Get(); }
    engine::PointerEventData At(engine::Vector3 p)
    {
        // No event system is passed and only the position is filled in; the z of the point is
        // dropped.
        engine::PointerEventData e(nullptr);
        e.position = {p.x, p.y};
        return e;
    }
    // Calls the piece's handlers directly, so the drag works whether or not the raycaster is
    // enabled. That is why the first test checks the raycaster separately.
    void Drag(int i, engine::Vector3 to)
    {
        auto* p = Piece(i);
        // Pressing exactly at the piece's position leaves no gap between pointer and piece, so
        // later pointer positions are also piece positions.
        auto down = At(p->GetTransform()->Position());
        p->OnPointerDown(down);
        for (int s = 1; s <= 5; ++s) {
            auto from = p->GetTransform()->Position();
            // The fractions 1/5, 1/4, 1/3, 1/2 and 1 of the remaining way make five equal steps.
            // From x 200 to 1400 the pointer goes through 440, 680, 920, 1160 and 1400.
            auto move = At(from + (to - from) * (1.0f / float(6 - s)));
            p->OnDrag(move);
            Step();
        }
        auto up = At(to);
        p->OnPointerUp(up);
        Step();
    }
    MainMixTypeScenario* runner = nullptr;
    PuzzleLevelOne* level = nullptr;
    PuzzleLevelTwo* end = nullptr;
};

TEST_F(PicturePuzzleTest, APieceOnItsOwnPlaceLandsAndTheNextEntersOnAnotherItGlidesBack)
{
    Step(Frames(1.2f));
    EXPECT_TRUE(raycaster->Enabled()) << "play after the task voice";
    // Taken before the first drag, since the piece has moved by the time it is compared.
    const auto home = Piece(0)->GetTransform()->Position();
    Drag(0, level->_puzzlePlaceElmnts[1]->GetTransform()->Position());
    EXPECT_FALSE(Piece(0)->isOnPlace);
    Step(Frames(1.4f));
    EXPECT_NEAR(Piece(0)->GetTransform()->Position().x, home.x, 1) << "shaken and back at its slot";
    Drag(0, level->_puzzlePlaceElmnts[0]->GetTransform()->Position());
    EXPECT_TRUE(Piece(0)->isOnPlace);
    Step(Frames(0.6f));
    EXPECT_FALSE(Piece(0)->GetSceneObject()->ActiveSelf());
    EXPECT_NEAR(level->_puzzlePlaceElmnts[0]->_canvasGroup->Alpha(), 1.0f, 0.01f) << "the place is filled";
    EXPECT_EQ(level->doneElmntsCount, 1);
    EXPECT_TRUE(Piece(1)->GetSceneObject()->ActiveSelf()) << "the next piece enters";
    // Equal to the number of pieces, so no further piece is waiting to enter.
    EXPECT_EQ(level->activeId, 2);
}

TEST_F(PicturePuzzleTest, TheCompletedPictureThenTheEndSceneFinishesOnce)
{
    // Created before any frame runs, so that a finish at any moment of the game is counted.
    HubCounter hub;
    Step(Frames(1.2f));
    Drag(0, level->_puzzlePlaceElmnts[0]->GetTransform()->Position());
    // Gives piece 1 time to enter the bar; it is inactive until piece 0 has landed.
    Step(Frames(1.2f));
    Drag(1, level->_puzzlePlaceElmnts[1]->GetTransform()->Position());
    Step(Frames(0.6f));
    EXPECT_TRUE(level->lastImage->ActiveSelf());
    EXPECT_FALSE(level->puzzleImage->ActiveSelf());
    Step(Frames(0.6f) + Frames(0.3f) + Frames(0.75f));
    EXPECT_FALSE(level->GetSceneObject()->ActiveSelf()) << "hidden behind the black";
    EXPECT_TRUE(end->GetSceneObject()->ActiveSelf());
    // The end scene is showing but its half-second voice still has to play, so the finish must not
    // have come yet.
    EXPECT_EQ(hub.finishes, 0);
    Step(Frames(1.4f));
    EXPECT_EQ(hub.finishes, 1);
    // A further second with nothing to do shows that the finish is not sent again.
    Step(Frames(1));
    EXPECT_EQ(hub.finishes, 1);
}

} // namespace
} // namespace GameContents::LantorixManagement_mix_5b1f30cb::test
