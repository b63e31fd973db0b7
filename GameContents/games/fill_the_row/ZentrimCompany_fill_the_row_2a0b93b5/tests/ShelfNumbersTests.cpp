// The numbers on a shelf in the frame loop: a scene made in code (a 10-unit-high view), cards
// dragged by the input simulator, the hub's events recorded.
#include "GameContents/games/fill_the_row/ZentrimCompany_fill_the_row_2a0b93b5/GameController.h"

#include "engine/media/AnimModule.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/RenderModule.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioResources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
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
#include "GameContents/kits/fill_the_row_base/testing/RowGameTest.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/media/UiModule.h"
#include "protocol/GameEventManager.h"
#include "protocol/testing/HubRecorder.h"

#include <gtest/gtest.h>

namespace GameContents::ZentrimCompany_fill_the_row_2a0b93b5::test {
namespace {

using NamedSoundTable::AudioManagerInGame;
using NamedSoundTable::Sound;
using NamedSoundTable::SoundTableForm;

// Fixture for the shelf game. MakeScene fills the controller's fields by hand, as a scene document
// would, and has to run before Start and before the helpers below, which all read the controller.
// Tests then go on in simulated frames, either to the end of the introduction with ReachPlay or to
// the first sign of the event they look for.
class ShelfNumbersTest : public FillTheRowBase::testing::RowGameTest {
protected:


    // Ten targets in a row at y = -2, their cards in the editor's order 1, 10, 5 then the rest.
    void MakeScene(int slots = 6)
    {
        MakeView();
        MakeSounds({"bgMusic", "wrongSound", "rightSound", "getSound", "cardMoveSound", "shelfSound"}, 0.2f);

        controller = MakeRoot<GameController>("Row");
        auto* shelf = engine::SceneObject::Create("Shelf");
        // The shelf begins at y = 8; the tests expect it at 3.668 during play and at 7 after the
        // finish.
        shelf->GetTransform()->SetPosition({0, 8, 0});
        controller->_shelf = shelf;
        for (int k = 0; k < slots; ++k) {
            auto* slot = engine::SceneObject::Create(std::to_string(k), shelf->GetTransform());
            // Slots spread evenly from x = -6.25 to 6.25, so six slots lie 2.5 apart. The division
            // by slots - 1 needs at least two slots.
            slot->GetTransform()->SetLocalPosition({-6.25f + 12.5f / float(slots - 1) * float(k), 0, 0});
            controller->_shelfPositions.emplace_back(slot->GetTransform());
        }
        auto* masks = engine::SceneObject::Create("Masks");
        auto* outlines = engine::SceneObject::Create("Outlines");
        for (int v = 1; v <= 10; ++v) {
            auto* target = Sprite(std::to_string(v), root->GetTransform(), {1.4f, 1.4f});
            // Number 1 lies at x = -7.2 and number 10 at 7.2. Steps of 1.6 leave 0.2 between
            // targets 1.4 wide, so a card dropped on a target's centre is clearly nearest to that
            // one.
            target->GetTransform()->SetPosition({-7.2f + 1.6f * float(v - 1), -2, 0});
            Sprite("top", target->GetTransform(), {1.2f, 1.2f});
            engine::SceneObject::Create("mark", target->GetTransform());
            target->AddComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
            // Targets, masks and outlines are added in the same order, so index v - 1 belongs to
            // number v in all three lists. Target() and the mask check in the first test count on
            // this.
            controller->_imageNumbers.emplace_back(target);
            controller->_masks.emplace_back(engine::SceneObject::Create(std::to_string(v), masks->GetTransform()));
            auto* outline = Sprite("outline" + std::to_string(v), outlines->GetTransform(), {1.5f, 1.5f});
            outline->GetTransform()->SetPosition(target->GetTransform()->Position());
            controller->_activeOutline.emplace_back(outline);
        }
        // The first three entries are the cards that fly in by themselves. The cards get no
        // collider here; the controller adds it during its set-up, and the mask test waits for
        // that.
        for (int v : {1, 10, 5, 2, 3, 4, 6, 7, 8, 9}) {
            auto* card = Sprite(std::to_string(v), root->GetTransform(), {1.3f, 1.3f});
            Sprite("outline", card->GetTransform(), {1.3f, 1.3f});
            Sprite("image", card->GetTransform(), {1.0f, 1.0f});
            card->GetTransform()->SetPosition({0, 12, 0});
            controller->_numbers.emplace_back(card);
        }
        controller->intro = Clip("intro", 0.5f);
        controller->intro2 = Clip("intro2", 4.0f);
        controller->task = Clip("task", 1.0f);
        controller->outro = Clip("outro", 1.0f);
        controller->_cursor = MakeCursor();
    }
    engine::SceneObject* Target(int v) { return controller->_imageNumbers[size_t(v - 1)].Get(); }
    // Searches by name because the cards are not listed in number order as the targets are. Gives
    // null when no card has that number.
    engine::SceneObject* Card(int v)
    {
        for (auto& c : controller->_numbers)
            if (c->Name() == std::to_string(v)) return c.Get();
        return nullptr;
    }
    void Carry(engine::SceneObject* card, engine::Vector3 to)
    {
        // The base helper drags the card and lets it go; the 0.8 s afterwards leave time for the
        // controller's snap, push or return to end before a test looks at the result.
        RowGameTest::Carry(card, to, 10);
        Step(Frames(0.8f));
    }
    // Until the three introduction cards lie on their targets and touch is on.
    bool ReachPlay()
    {
        // Waits at most 8 s for the event system to become active. The further second runs even
        // after a timeout, and the caller learns of the timeout from the result.
        const bool ok = StepUntil([&] { return events->ActiveSelf(); }, Frames(8));
        Step(Frames(1.0f));
        return ok;
    }
    // Null once the shelf is empty, which is what ends the placing loop in the first test.
    engine::SceneObject* FirstOnShelf() { return controller->_tempNumbers.empty() ? nullptr : controller->_tempNumbers[0].Get(); }

    GameController* controller = nullptr;
};

// Plays a whole game: the introduction has to leave three placed cards and seven on the shelf,
// then the front card is carried home again and again until none is left, and exactly one finish
// must come.
TEST_F(ShelfNumbersTest, TheIntroductionFliesThreeCardsAndTheChildPlacesTheRestToOneFinish)
{
    MakeScene();
    Start();
    ASSERT_TRUE(ReachPlay());
    EXPECT_FALSE(controller->_isIntro);
    EXPECT_EQ(controller->PlacedCount(), 3);
    for (int v : {1, 10, 5}) {
        EXPECT_TRUE(GameController::IsPlaced(Target(v))) << v;
        EXPECT_LT(Near(Card(v)->GetTransform()->Position(), Target(v)->GetTransform()->Position()), 1e-3f);
        // A placed card has its collider off, so a press can no longer pick it.
        EXPECT_FALSE(Card(v)->GetComponent<engine::BoxCollider2D>()->Enabled());
    }
    EXPECT_EQ(controller->_tempNumbers.size(), 7u);
    EXPECT_NEAR(controller->_shelf->GetTransform()->Position().y, 3.668f, 1e-3f);
    // Seven on the shelf of six slots: the sixth and seventh share the last slot.
    EXPECT_LT(Near(controller->_tempNumbers[6]->GetTransform()->Position(), controller->_shelfPositions[5]->Position()), 1e-3f);
    EXPECT_LT(Near(controller->_tempNumbers[5]->GetTransform()->Position(), controller->_shelfPositions[5]->Position()), 1e-3f);
    EXPECT_EQ(log->Count("Correct!"), 3);
    // Each placed card leaves _tempNumbers, so the front changes on every pass. The ASSERT on
    // IsPlaced also stops the loop if a card does not stay; without it the same card could be
    // carried for ever.
    while (auto* card = FirstOnShelf()) {
        const int v = std::stoi(card->Name());
        Carry(card, Target(v)->GetTransform()->Position());
        ASSERT_TRUE(GameController::IsPlaced(Target(v))) << v;
        EXPECT_EQ(card->GetTransform()->Parent(), Target(v)->GetTransform());
        EXPECT_FALSE(controller->_masks[size_t(v - 1)]->ActiveSelf()) << "its mask goes";
    }
    ASSERT_TRUE(StepUntil([&] { return finishes > 0; }, Frames(4)));
    EXPECT_TRUE(log->Contains("EndGame!"));
    EXPECT_NEAR(controller->_shelf->GetTransform()->Position().y, 7.0f, 1e-3f);
    // Two more seconds would bring out a second finish if the end of the game were checked again.
    Step(Frames(2));
    EXPECT_EQ(finishes, 1);
}

// The cards past the last slot wait on it; a shelf of seven slots or more gives each of the seven
// the child places its own, before and after a pick.
struct ShelfSlots {
    int slots;
    int sharingLast; // cards on the last slot once the introduction is over
};

class ShelfSlotsTest : public ShelfNumbersTest, public ::testing::WithParamInterface<ShelfSlots> {};

TEST_P(ShelfSlotsTest, CardsPastTheLastSlotWaitOnItAndTheRestStandEachOnItsOwn)
{
    const ShelfSlots c = GetParam();
    MakeScene(c.slots);
    Start();
    ASSERT_TRUE(ReachPlay());
    // Counts the cards lying within 0.001 of a slot. Each comparison adds 0 or 1 to n.
    auto onSlot = [&](size_t slot) {
        int n = 0;
        for (auto& card : controller->_tempNumbers)
            n += Near(card->GetTransform()->Position(), controller->_shelfPositions[slot]->Position()) < 1e-3f;
        return n;
    };
    ASSERT_EQ(controller->_tempNumbers.size(), 7u);
    const size_t last = size_t(c.slots - 1);
    EXPECT_EQ(onSlot(last), c.sharingLast);
    // Covers the slots before the last, but no more than the seven cards can fill: slots 0 to 4 of
    // six, and slots 0 to 6 of nine.
    for (size_t k = 0; k < std::min<size_t>(last, 7); ++k) EXPECT_EQ(onSlot(k), 1) << k;
    // A card carried off and dropped far goes back; the rest close up and make room again.
    Carry(controller->_tempNumbers[1].Get(), {0, 0, 0});
    // Adds to the 0.8 s already spent in Carry, so both the returning card and the neighbours that
    // make room for it have come to rest.
    Step(Frames(1.5f));
    EXPECT_EQ(controller->_tempNumbers.size(), 7u);
    for (size_t k = 0; k < std::min<size_t>(last, 7); ++k) EXPECT_EQ(onSlot(k), 1) << k;
    EXPECT_EQ(onSlot(last), c.sharingLast);
}

// Seven cards remain after the introduction. Six slots put two on the last, seven put one there,
// and with nine the cards end at index 6, so the last slot stays empty.
INSTANTIATE_TEST_SUITE_P(Shelves, ShelfSlotsTest, ::testing::Values(ShelfSlots{6, 2}, ShelfSlots{7, 1}, ShelfSlots{9, 0}),
                         [](const auto& info) { return std::to_string(info.param.slots) + "Slots"; });

// Drops a card on a foreign target, then brings that target's own card. The first has to stay red
// and pickable until it is pushed off, then lead the shelf in its normal colour and at shelf
// scale.
TEST_F(ShelfNumbersTest, AWrongCardStaysRedUntilAnotherPushesItBackToTheShelfsFront)
{
    MakeScene();
    Start();
    ASSERT_TRUE(ReachPlay());
    auto* first = FirstOnShelf();
    const int v = std::stoi(first->Name());
    // Any open target that is not the card's own will do. Numbers 1, 5 and 10 are already placed,
    // so 2 serves, or 3 when the card itself is number 2.
    const int other = v == 2 ? 3 : 2;
    Carry(first, Target(other)->GetTransform()->Position());
    EXPECT_TRUE(log->Contains("Wrong!"));
    EXPECT_EQ(first->GetTransform()->Parent(), Target(other)->GetTransform());
    EXPECT_FALSE(GameController::IsPlaced(Target(other)));
    EXPECT_TRUE(first->GetComponent<engine::BoxCollider2D>()->Enabled()) << "a red card can be taken again";
    // Green tells the two states apart: it is 0 on a red card and 1 on one with its normal colour.
    EXPECT_EQ(first->GetComponent<engine::SpriteRenderer>()->GetColor().g, 0.0f) << "red";
    // The right card on that target sends the red one to the front of the shelf.
    Carry(Card(other), Target(other)->GetTransform()->Position());
    EXPECT_TRUE(log->Contains("Placed1"));
    EXPECT_TRUE(GameController::IsPlaced(Target(other)));
    ASSERT_FALSE(controller->_tempNumbers.empty());
    EXPECT_EQ(controller->_tempNumbers[0].Get(), first);
    EXPECT_NEAR(first->GetTransform()->LocalScale().x, 1.25f, 1e-3f);
    EXPECT_EQ(first->GetComponent<engine::SpriteRenderer>()->GetColor().g, 1.0f) << "normal colours again";
    // The list order is checked at once, but the position only after one more frame.
    Step(Frames(1));
    EXPECT_LT(Near(first->GetTransform()->Position(), controller->_shelfPositions[0]->Position()), 1e-3f);
}

TEST_F(ShelfNumbersTest, AFarDropGoesBackToItsSlotAndAPressWithoutADragEndsThePick)
{
    MakeScene();
    Start();
    ASSERT_TRUE(ReachPlay());
    auto* second = controller->_tempNumbers[1].Get();
    // The drop point at y = 0.5 is 2.5 above the row of targets at y = -2, too far from each of
    // them to count as a placement.
    Carry(second, {0, 0.5f, 0});
    EXPECT_TRUE(log->Contains("Move Back"));
    Step(Frames(1));
    ASSERT_EQ(controller->_tempNumbers[1].Get(), second) << "back at the index of its slot";
    EXPECT_LT(Near(second->GetTransform()->Position(), controller->_shelfPositions[1]->Position()), 1e-3f);
    EXPECT_NEAR(second->GetTransform()->LocalScale().x, 1.25f, 1e-3f);
    // A press lifted without a drag step: the pick ends, so the next card can be taken.
    engine::InputSimulator::TouchDown(0, ScreenOf(second->GetTransform()->Position()));
    Step();
    engine::InputSimulator::TouchUp(0);
    Step();
    EXPECT_FALSE(controller->_dragItem);
    EXPECT_FALSE(controller->onAction);
    auto* first = FirstOnShelf();
    Carry(first, Target(std::stoi(first->Name()))->GetTransform()->Position());
    EXPECT_TRUE(GameController::IsPlaced(Target(std::stoi(first->Name()))));
}

TEST_F(ShelfNumbersTest, TheShuffleKeepsTheIntroductionCardsFirst)
{
    MakeScene();
    for (uint32_t seed : {1u, 2u, 3u}) {
        // Fixed seeds make a failure repeatable. A plain shuffle of eight would keep the first
        // three in place once in 336 times, so three seeds passing by luck is very unlikely.
        engine::Random::InitState(seed);
        GameController::Objects list;
        for (int i = 0; i < 8; ++i) list.emplace_back(engine::SceneObject::Create(std::to_string(i)));
        const GameController::Objects before = list;
        controller->Shuffle(list);
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(list[i], before[i]);
    }
}

// Follows one idle hint from start to end: the hand appears on the front card, travels to that
// card's target and hides.
TEST_F(ShelfNumbersTest, TheIdleHandPointsFromTheFirstShelfCardToItsTarget)
{
    MakeScene();
    Start();
    ASSERT_TRUE(StepUntil([&] { return controller->HintRunning(); }, Frames(8)));
    ASSERT_TRUE(StepUntil([&] { return cursor->ActiveSelf(); }, Frames(6)));
    auto* first = FirstOnShelf();
    EXPECT_LT(Near(cursor->GetTransform()->Position(), first->GetTransform()->Position()), 1e-3f);
    ASSERT_TRUE(StepUntil([&] { return log->Contains("hint"); }, Frames(1)));
    // The expected travel time comes from the controller's own rule, so the test holds for
    // whichever card the shuffle put first. Two spare frames are added below.
    const float travel = controller->GetAnimationTime(first->GetTransform()->Position(),
                                                      Target(std::stoi(first->Name()))->GetTransform()->Position());
    Step(Frames(travel) + 2);
    EXPECT_LT(Near(cursor->GetTransform()->Position(), Target(std::stoi(first->Name()))->GetTransform()->Position()), 1e-2f);
    // Slightly more than the 0.5 s that the hand rests on the target before it hides.
    Step(Frames(0.6f));
    EXPECT_FALSE(cursor->ActiveSelf());
}

TEST_F(ShelfNumbersTest, TheRepeatButtonReplaysTheTaskAndItsTimerEndsWithTheGame)
{
    MakeScene();
    Start();
    ASSERT_TRUE(StepUntil([&] { return hub->Count("showRepeat") > 0; }, Frames(8)));
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_EQ(hub->Count("hideRepeat"), 1);
    // The replay sounds through the UI channel, so the clip is looked for there.
    ASSERT_TRUE(engine::SoundManager::GetUISoundAudio(controller->task));
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_EQ(hub->Count("hideRepeat"), 1) << "unsubscribed while it plays";
    // The task clip was made with a length of 1.0, so 1.1 s is just past its end and the button
    // has to be offered again.
    Step(Frames(1.1f));
    EXPECT_EQ(hub->Count("showRepeat"), 2);
    GameEventManager::TriggerButtonRepetitionClick();
    // Destroys the controller while the timer of the latest replay is still pending.
    engine::Object::Destroy(root);
    Step(Frames(2));
    EXPECT_EQ(hub->Count("showRepeat"), 2) << "the timer died with the controller";
}

// The number masks hide a card only while it is not being carried: after the set-up a card's
// own sprite and its "outline" and "image" show outside masks, a picked card ignores them, and
// a card back on the shelf or on a target shows outside them again.
TEST_F(ShelfNumbersTest, CardsShowOutsideTheMasksExceptWhileCarried)
{
    using engine::SpriteMaskInteraction;
    MakeScene();
    Start();
    // Collects the mask setting of a card's sprites, inactive children included, so a hidden
    // outline is checked as well.
    auto masksOf = [](engine::SceneObject* card) {
        std::vector<SpriteMaskInteraction> masks;
        for (auto* sprite : card->GetComponentsInChildren<engine::SpriteRenderer>(true)) masks.push_back(sprite->MaskInteraction());
        return masks;
    };
    // Three entries stand for the card's own sprite and its two children; a missing or extra
    // sprite would fail the comparison too.
    const std::vector<SpriteMaskInteraction> outside(3, SpriteMaskInteraction::VisibleOutsideMask);
    const std::vector<SpriteMaskInteraction> none(3, SpriteMaskInteraction::None);
    // MakeScene gives the cards no collider, so one on card 9 shows that the controller's set-up
    // has reached it.
    ASSERT_TRUE(StepUntil([&] { return Card(9)->GetComponent<engine::BoxCollider2D>() != nullptr; }, Frames(2)));
    for (auto& card : controller->_numbers) EXPECT_EQ(masksOf(card.Get()), outside) << "set up: " << card->Name();
    ASSERT_TRUE(ReachPlay());
    for (int v : {1, 10, 5}) EXPECT_EQ(masksOf(Card(v)), outside) << "flown to its target: " << v;
    auto* second = controller->_tempNumbers[1].Get();
    // The last argument keeps the finger down, so the card can be looked at while it is still
    // being carried; the TouchUp below then lets it go.
    RowGameTest::Carry(second, {0, 0.5f, 0}, 10, false);
    EXPECT_EQ(masksOf(second), none) << "picked";
    engine::InputSimulator::TouchUp(0);
    Step(Frames(0.8f));
    ASSERT_TRUE(log->Contains("Move Back"));
    EXPECT_EQ(masksOf(second), outside) << "back on the shelf";
    auto* first = FirstOnShelf();
    const int v = std::stoi(first->Name());
    Carry(first, Target(v)->GetTransform()->Position());
    ASSERT_TRUE(GameController::IsPlaced(Target(v)));
    EXPECT_EQ(masksOf(first), outside) << "on its target";
}

// The idle hand's release lasts its own animation when the hand arrives before it ends; the
// hand hides 0.5 s after it.
TEST_F(ShelfNumbersTest, TheIdleHandsReleaseLastsItsAnimationWhenTheHandArrivesSooner)
{
    MakeScene();
    auto* skeleton = cursor->AddComponent<engine::SkeletonAnimation>();
    // A minimal hand whose tap lasts 0.3 s and whose release lasts 2.5 s, longer than the hand's
    // travel to the target.
    skeleton->SetSkeletonDataAsset(engine::SkeletonData::FromJson(
        R"({"skeleton":{"version":"3.8"},"bones":[{"name":"root"}],"slots":[],
 "animations":{"tap":{"bones":{"root":{"scale":[{"time":0,"x":1,"y":1},{"time":0.3,"x":0.8,"y":0.8}]}}},
 "release":{"bones":{"root":{"scale":[{"time":0,"x":0.8,"y":0.8},{"time":2.5,"x":1,"y":1}]}}}}})",
        "hand"));
    skeleton->Initialize(true);
    Start();
    ASSERT_TRUE(StepUntil([&] { return controller->HintRunning(); }, Frames(8)));
    ASSERT_TRUE(StepUntil([&] { return cursor->ActiveSelf(); }, Frames(6)));
    auto* first = FirstOnShelf();
    ASSERT_TRUE(StepUntil([&] { return log->Contains("hint"); }, Frames(1)));
    const float travel = controller->GetAnimationTime(first->GetTransform()->Position(),
                                                      Target(std::stoi(first->Name()))->GetTransform()->Position());
    // The case only means something if the hand arrives well before the 2.5 s release ends.
    ASSERT_LT(travel, 1.5f);
    // The hand should hide at 2.5 + 0.5 = 3.0 s. The checks lie on both sides of that: still
    // visible at 2.85 s, gone at 3.15 s.
    Step(Frames(2.5f + 0.5f - 0.15f));
    EXPECT_TRUE(cursor->ActiveSelf()) << "the release runs its 2.5 s, then 0.5 s";
    Step(Frames(0.3f));
    EXPECT_FALSE(cursor->ActiveSelf());
}

} // namespace
} // namespace GameContents::ZentrimCompany_fill_the_row_2a0b93b5::test
