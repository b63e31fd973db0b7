// The fill-the-row game in the frame loop: a scene made in code (a 10-unit-high view), pieces
// dragged by the input simulator, the hub's events recorded.
#include "GameContents/games/fill_the_row/ZentrimCompany_fill_the_row_41ae5c23/GameController.h"

#include "engine/media/AnimModule.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/RenderModule.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioResources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2DRaycaster.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "GameContents/games/fill_the_row/ZentrimCompany_fill_the_row_41ae5c23/tests/GiftRowTest.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/media/UiModule.h"
#include "protocol/GameEventManager.h"
#include "protocol/testing/HubRecorder.h"

#include <gtest/gtest.h>

namespace GameContents::ZentrimCompany_fill_the_row_41ae5c23::test {
namespace {

using NamedSoundTable::AudioManagerInGame;
using NamedSoundTable::Sound;
using NamedSoundTable::SoundTableForm;

// The index fixes each card's place in the row: MakeScene sets x to -4.5 + 3 * index, so the apple
// stands at -4.5, the pear at -1.5, the plum at 1.5 and the kiwi at 4.5. The same strings serve as
// card names and as hidden names, so both must be spelled alike.
const std::vector<std::string> kFruit = {"apple", "pear", "plum", "kiwi"};

// MakeScene fills the controller while its root is still inactive and Start sets it going, so a
// test that needs other data changes the lists between the two calls. The tests then move the
// frame loop by conditions (StepUntil) or by seconds turned into frames.
class FillTheRowTest : public GiftRowTest<GameController> {
protected:
    // Round 1 hides the pear and the kiwi, round 2 the apple, the plum and the kiwi.
    void MakeScene()
    {
        MakeController();
        auto* gift = engine::SceneObject::Create("Gift", root->GetTransform());
        // The view is 10 units high, so its lower edge lies at -5 and the box starts well out of
        // sight. ReachGift waits for it to arrive at (0, -2).
        gift->GetTransform()->SetPosition({0, -20, 0});
        gift->AddComponent<engine::SpriteRenderer>();
        gift->AddComponent<engine::BoxCollider2D>()->SetSize({2, 2});
        engine::SceneObject::Create("cover", gift->GetTransform())->AddComponent<engine::SpriteRenderer>();
        controller->_gift = gift;

        auto* templates = engine::SceneObject::Create("Templates");
        // The cards under this inactive parent are templates; what the tests look for in the scene
        // are the controller's copies of them.
        templates->SetActive(false);
        controller->_slots = {Card("slot0", templates->GetTransform()), Card("slot1", templates->GetTransform())};
        for (size_t i = 0; i < kFruit.size(); ++i) {
            AddRowCard(Card(kFruit[i], templates->GetTransform()), i, -4.5f + 3.0f * float(i));
        }
        controller->_firstRoundHiddenItemNames = {"pear", "kiwi"};
        controller->_secondRoundHiddenItemNames = {"apple", "plum", "kiwi"};
        // Three places of each kind, because round 2 hides three names. Landing places stand at x
        // -3, 0 and 3 at height -1, waiting places at x -4.5, 0 and 4.5 at height -3.
        for (int j = 0; j < 3; ++j) {
            controller->_tempPosition.emplace_back(Place("Landing" + std::to_string(j), {-3.0f + 3.0f * float(j), -1, 0}));
            controller->_dynamicItemsPositions.emplace_back(Place("Waiting" + std::to_string(j), {-4.5f + 4.5f * float(j), -3, 0}));
        }
        controller->_cursor = MakeCursor();
        for (auto* list : {&controller->_intos, &controller->_subIntros, &controller->_whatIsInside,
                           &controller->_missingItems, &controller->_roundTasks, &controller->_compliments})
            *list = {Clip("round1", 1.0f), Clip("round2", 1.0f)};
        // These two lists replace the one-second clips from the loop above. The repeat and
        // early-tap tests count on the question lasting 2 s.
        controller->_whatIsInside = {Clip("inside1", 2.0f), Clip("inside2", 2.0f)};
        controller->_roundTasks = {Clip("task1", 1.5f), Clip("task2", 1.5f)};
    }
    // In the view, at its full size, with the round's row made.
    bool ReachGift() override
    {
        // In the first round the stage flag must be up; from the second round on, place, scale and
        // a made row decide. The row has to be checked as well, since tests look up its elements
        // right after this returns.
        return StepUntil([&] {
            auto* gift = controller->_gift.Get();
            return controller->isOnGiftStage || controller->_round > 0
                       ? Near(At(gift), {0, -2, 0}) < 1e-3f && gift->GetTransform()->LocalScale().x > 0.93f &&
                             !controller->_roundStaticItemsGC.empty()
                       : false;
        });
    }
    // Presses the piece and carries it to `to` in eight moves.
    void Carry(engine::SceneObject* piece, engine::Vector3 to, bool lift = true) { RowGameTest::Carry(piece, to, 8, lift); }
    // Input stays on through the snap, as when another event system delivers the release.
    void EnableTouchEverywhere() { controller->_eventSystem = {}; }
    // The ASSERT macros leave just this helper, not the test that calls it, so a caller has to
    // check HasFatalFailure afterwards.
    void PlayRound(const std::vector<std::string>& hidden)
    {
        ASSERT_TRUE(OpenGift());
        for (const std::string& name : hidden) {
            auto* piece = Piece(name);
            ASSERT_NE(piece, nullptr) << name;
            Carry(piece, At(RowElement(name)));
            // Gives the snap time to finish and input time to come back before the next piece is
            // pressed.
            Step(Frames(0.4f));
        }
    }

};

TEST_F(FillTheRowTest, BothRoundsPlayToOneFinish)
{
    MakeScene();
    Start();
    EXPECT_NEAR(controller->_height, 10.0f, 1e-3f);
    EXPECT_NEAR(controller->_width, 16.0f, 1e-3f);
    EXPECT_TRUE(audio->musicSource->IsPlaying());
    EXPECT_EQ(audio->musicSource->Clip(), audio->ClipNamed("bgMusic"));
    // The preview: the round's hidden names are gaps.
    ASSERT_TRUE(StepUntil([&] { return controller->_stageGC.size() == 4; }));
    Step(Frames(1.0f));
    // The pear is card 1 and hidden in round 1, so the first slot's copy stands at index 1. In the
    // preview it still bears the slot's own name; the row made later gives its gap the hidden
    // name.
    EXPECT_EQ(controller->_stageGC[1]->Name(), "slot0(Clone)");
    EXPECT_EQ(controller->_stageGC[0]->Name(), "apple(Clone)");
    // The plum is card 2: -4.5 + 3 * 2 = 1.5, at the preview height of 3.
    EXPECT_LT(Near(At(controller->_stageGC[2].Get()), {1.5f, 3, 0}), 1e-3f);

    ASSERT_TRUE(ReachGift());
    ASSERT_EQ(controller->_roundStaticItemsGC.size(), 4u);
    EXPECT_EQ(controller->_roundStaticItemsGC[1]->Name(), "pear") << "a gap bears the hidden name";
    EXPECT_NEAR(controller->_roundStaticItemsGC[1]->GetTransform()->LocalScale().x, 0.8775f, 1e-4f);
    EXPECT_EQ(controller->_roundStaticItemsGC[0]->Name(), "apple(Clone)") << "a picture never matches a piece";
    Tap(At(controller->_gift.Get()));
    EXPECT_FALSE(controller->isOnGiftStage);
    EXPECT_FALSE(events->ActiveSelf()) << "input is off while the box opens";
    ASSERT_TRUE(ReachPlay());
    ASSERT_EQ(controller->_roundDynamicItemsGC.size(), 2u);
    // Two names are hidden, so the first two of the three waiting places are taken, in list order.
    for (size_t j = 0; j < 2; ++j) {
        auto* piece = controller->_roundDynamicItemsGC[j].Get();
        EXPECT_LT(Near(At(piece), At(controller->_dynamicItemsPositions[j].Get())), 1e-3f);
        EXPECT_EQ(controller->_dynamicItemsPositions[j]->Name(), piece->Name()) << "a waiting place takes its piece's name";
        EXPECT_EQ(piece->GetTransform()->Parent(), root->GetTransform());
        // A card has a sprite of its own and another on its picture child; this checks the card's
        // own.
        EXPECT_FALSE(piece->GetComponent<engine::SpriteRenderer>()->Enabled());
    }
    for (const char* name : {"pear", "kiwi"}) {
        auto* piece = Piece(name);
        auto* gap = RowElement(name);
        Carry(piece, At(gap));
        Step(Frames(0.4f));
        EXPECT_EQ(piece->GetTransform()->Parent(), gap->GetTransform()) << name << " leaves with the row";
        // A placed piece ends on layer 79, while one that has gone back to its waiting place is on
        // 69, as the drop test checks.
        EXPECT_EQ(FillTheRowBase::SecondLayer(piece), 79);
    }
    PlayRound({"apple", "plum", "kiwi"});
    if (HasFatalFailure()) return;
    ASSERT_TRUE(StepUntil([&] { return finishes > 0; }, Frames(10)));
    // The counter stays on the last round after the finish; it does not move on to 2.
    EXPECT_EQ(controller->_round, 1);
    // Three further seconds give a second finish the time to show up, which the exact counts below
    // would catch.
    Step(Frames(3));
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(hub->Count("finish"), 1);
    EXPECT_FALSE(RepeatAnswers()) << "the repeat handler went with the finish";
}

// Runs one drop per table row in a scene of its own. The view is 10 units high, so the limits of
// 0.05 and 0.15 are 0.5 and 1.5 units. The pear's gap is at height 2: an offset of 0.04 ends at
// 1.6, within the snap limit; 0.12 ends at 0.8, placed on release; 0.4 ends at -2, four units
// below the row and out of reach of its elements.
TEST_F(FillTheRowTest, DropsAnswerByDistanceAndName)
{
    struct Case {
        const char* name;
        // A gap goes by its bare hidden name and a picture by its copy's name, hence "pear" beside
        // "plum(Clone)".
        const char* target;   // the row element carried to
        float offset;         // below its centre, in shares of the view's height
        bool lift;
        bool placed;
        const char* logged;
    };
    const Case cases[] = {
        {"dragged within 0.05 of its own gap: snaps before the release", "pear", 0.04f, false, true, "Correct!"},
        {"released within 0.15 of its own gap: placed", "pear", 0.12f, true, true, "Correct!"},
        {"released within 0.15 of another element: wobbles and goes back", "plum(Clone)", 0.12f, true, false, "Wrong"},
        {"released far from the row: goes back", "pear", 0.4f, true, false, "Move Back"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeScene();
        Start();
        ASSERT_TRUE(OpenGift());
        auto* pear = Piece("pear");
        const engine::Vector3 home = At(pear);
        const engine::Vector3 to = At(RowElement(c.target)) - engine::Vector3{0, c.offset * controller->_height, 0};
        Carry(pear, to, c.lift);
        EXPECT_TRUE(log->Contains(c.logged));
        // The snap case has been judged with the finger still down. It is lifted here so that the
        // press on the kiwi below is a new touch.
        if (!c.lift) {
            engine::InputSimulator::TouchUp(0);
            Step();
        }
        // A press while the pear is busy is ignored.
        auto* kiwi = Piece("kiwi");
        engine::InputSimulator::TouchDown(0, ScreenOf(At(kiwi)));
        Step();
        EXPECT_NE(controller->_dragItem.Get(), kiwi);
        engine::InputSimulator::TouchUp(0);
        // Long enough for the longest answer, a wobble followed by the way back.
        Step(Frames(1.5f));
        // Piece searches the waiting pieces, so a placed pear is no longer found there. The object
        // itself lives on, and the pointer taken earlier stays good for the checks below: the
        // kiwi's gap is still open, so the round has not ended.
        EXPECT_EQ(Piece("pear") == nullptr, c.placed);
        if (c.placed) {
            EXPECT_LT(Near(At(pear), At(RowElement("pear"))), 1e-3f);
            // With its collider off, a placed piece can't be picked up again.
            EXPECT_FALSE(pear->GetComponent<engine::BoxCollider2D>()->Enabled());
        } else {
            EXPECT_LT(Near(At(pear), home), 1e-3f);
            EXPECT_NEAR(pear->GetTransform()->EulerAngles().z, 0.0f, 0.5f);
            EXPECT_EQ(FillTheRowBase::SecondLayer(pear), 69);
        }
        EXPECT_FALSE(controller->isMove);
        EXPECT_TRUE(events->ActiveSelf());
        // Clears the whole scene so that the next case's lookups and events don't meet this one's
        // objects; the step after it lets the destruction take effect.
        for (auto* object : engine::SceneManager::GetActiveScene()->GetRootSceneObjects()) engine::Object::Destroy(object);
        Step();
    }
}

TEST_F(FillTheRowTest, AFingerLiftedWhileItsPieceSnapsPlacesItOnce)
{
    MakeScene();
    // With a single hidden name the pear's placement also ends the round, so a placement counted
    // twice would show as a second EndRound. The list has to change before Start.
    controller->_firstRoundHiddenItemNames = {"pear"};
    Start();
    ASSERT_TRUE(OpenGift());
    // Carried onto its gap, the last piece snaps; the finger lifts in the next frame, during the snap.
    EnableTouchEverywhere();
    Carry(Piece("pear"), At(RowElement("pear")));
    Step(Frames(3));
    EXPECT_EQ(log->Count("Correct!"), 1);
    EXPECT_EQ(log->Count("EndRound"), 1) << "one round end, not two";
}

TEST_F(FillTheRowTest, AFarDropTravelsBackAtTenUnitsASecond)
{
    MakeScene();
    Start();
    ASSERT_TRUE(OpenGift());
    auto* pear = Piece("pear");
    const engine::Vector3 home = At(pear);
    // Five units sideways stays at the waiting height of -3, five units below the row and so
    // beyond the 1.5 within which a drop is judged against an element. The pear waits at x -4.5 or
    // 0, so the point is still inside the 16-unit-wide view.
    const engine::Vector3 far = home + engine::Vector3{5, 0, 0};
    Carry(pear, far, false);
    engine::InputSimulator::TouchUp(0);
    // At ten units a second the five units take 0.5 s. After 0.4 s the piece must still be on its
    // way; after 0.6 s in all it must be home.
    Step(Frames(0.4f));
    EXPECT_GT(Near(At(pear), home), 0.05f) << "five units take half a second";
    Step(Frames(0.2f));
    EXPECT_LT(Near(At(pear), home), 1e-3f);
}

TEST_F(FillTheRowTest, TheBoxHintRepeatsEveryEightSecondsUntilTheTap)
{
    MakeScene();
    Start();
    ASSERT_TRUE(ReachGift());
    const double risen = engine::Time::TimeSinceStart();
    // The wait allows more than the 8 s period because the timer may be set again after the box
    // has risen.
    ASSERT_TRUE(StepUntil([&] { return cursor->ActiveSelf(); }, Frames(12)));
    EXPECT_GE(engine::Time::TimeSinceStart() - controller->timer, 0.0);
    EXPECT_LT(Near(At(cursor), At(controller->_gift.Get())), 1e-3f);
    EXPECT_GT(engine::Time::TimeSinceStart() - risen, 4.0);
    ASSERT_TRUE(StepUntil([&] { return !cursor->ActiveSelf(); }, Frames(2)));
    // Nine seconds cover one more period of 8 s, counted from the first hint and not from the
    // moment the hand went away.
    ASSERT_TRUE(StepUntil([&] { return cursor->ActiveSelf(); }, Frames(9)));
    EXPECT_GE(log->Count("gift hint"), 2);
    Tap(At(controller->_gift.Get()));
    EXPECT_FALSE(cursor->ActiveSelf()) << "a press hides the hand";
    ASSERT_TRUE(ReachPlay());
    // Opening the box belongs to the same round; the counter does not advance.
    EXPECT_EQ(controller->_round, 0);
}

TEST_F(FillTheRowTest, ThePieceHintShowsTheFirstRowElementsPiece)
{
    MakeScene();
    Start();
    ASSERT_TRUE(OpenGift());
    // Counted relative to this moment, so a hint logged earlier can't satisfy the wait.
    const int before = log->Count("piece hint");
    ASSERT_TRUE(StepUntil([&] { return log->Count("piece hint") > before; }, Frames(9)));
    Step(2);
    // The pear's gap comes first in the row.
    EXPECT_LT(Near(At(cursor), At(Piece("pear"))), 0.05f);
    EXPECT_TRUE(cursor->ActiveSelf());
    // The hand rests on the piece before it sets off, then needs the travel time between piece and
    // gap. A default-made controller is enough to work that time out.
    Step(Frames(0.6f) + Frames(GameController{}.GetAnimationTime(At(Piece("pear")), At(RowElement("pear")))));
    EXPECT_LT(Near(At(cursor), At(RowElement("pear"))), 0.05f);
}

TEST_F(FillTheRowTest, TheRepeatButtonReplaysTheQuestionOrTaskAndComesBackAfterItsWait)
{
    MakeScene();
    Start();
    ASSERT_TRUE(ReachGift());
    // The button appears when the question has ended, so the replay below starts with the voice
    // channel's own playback over.
    ASSERT_TRUE(StepUntil([&] { return hub->Count("showRepeat") > 0; }, Frames(4)));
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_FALSE(RepeatAnswers()) << "further presses do nothing";
    auto ui = engine::SoundManager::GetUISoundAudio(controller->_whatIsInside[0]);
    ASSERT_TRUE(ui) << "the question replays as an interface sound";
    EXPECT_EQ(audio->voiceSource->Clip(), controller->_whatIsInside[0]) << "the voice channel is left alone";
    const int shown = hub->Count("showRepeat");
    // The clip lasts 2 s and the wait adds 1, so the button is due at 3 s: still absent after 2.9
    // s, back after 3.1 s.
    Step(Frames(2.9f));
    EXPECT_EQ(hub->Count("showRepeat"), shown);
    Step(Frames(0.2f));
    EXPECT_EQ(hub->Count("showRepeat"), shown + 1) << "back after the clip's 2 s plus 1";
    EXPECT_TRUE(RepeatAnswers());

    // A wait that outlives the controller re-subscribes nothing.
    engine::Object::Destroy(root);
    // Four seconds outlast the 3 s wait, so a step that survived its controller would have run by
    // now.
    Step(Frames(4));
    EXPECT_EQ(hub->Count("showRepeat"), shown + 1);
    EXPECT_FALSE(RepeatAnswers());
}

TEST_F(FillTheRowTest, TappingTheBoxEarlyCancelsThePendingMegaphoneStep)
{
    MakeScene();
    Start();
    ASSERT_TRUE(ReachGift());
    const int hides = hub->Count("hideMegafone");
    ASSERT_EQ(hub->Count("showRepeat"), 0);
    Tap(At(controller->_gift.Get()));
    // The question lasts 2 s, so its end step would have fired within these 2.5 s had the tap not
    // cancelled it.
    Step(Frames(2.5f));
    EXPECT_EQ(hub->Count("showRepeat"), 0) << "the question's end step was cancelled";
    EXPECT_EQ(hub->Count("hideMegafone"), hides);
    ASSERT_TRUE(ReachPlay());
    // The next hide comes from the round's task, whose own end step also shows the repeat button,
    // for the first time in this test.
    ASSERT_TRUE(StepUntil([&] { return hub->Count("hideMegafone") > hides; }, Frames(2)));
    EXPECT_EQ(hub->Count("showRepeat"), 1);
}

TEST_F(FillTheRowTest, MissingRoundDataIsLoggedNotACrash)
{
    MakeScene();
    controller->_intos.clear();
    // Round 1 brings out two pieces and one landing place is left, so piece 1, the second, finds
    // none.
    controller->_tempPosition.resize(1);
    Start();
    ASSERT_TRUE(ReachGift());
    EXPECT_TRUE(log->Contains("no round introduction clip for round 0"));
    Tap(At(controller->_gift.Get()));
    // Steps by time instead of calling ReachPlay, since the opening has no landing place for one
    // of its pieces and play is not what is tested here.
    Step(Frames(6));
    EXPECT_TRUE(log->Contains("no landing place for piece 1"));
}

} // namespace
} // namespace GameContents::ZentrimCompany_fill_the_row_41ae5c23::test
