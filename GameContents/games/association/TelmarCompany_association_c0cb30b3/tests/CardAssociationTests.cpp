// The card association game in the frame loop: the whole-second unlock, the two swap patterns in
// turn, a tap during the round change ignored, and four right cards to one finish.
#include "GameContents/games/association/TelmarCompany_association_c0cb30b3/CardAssociation.h"
#include "GameContents/kits/lantorix_kit/tests/KitTest.h"

#include "engine/anim/SkeletonData.h"

namespace GameContents::TelmarCompany_association_c0cb30b3::test {
namespace {

using LantorixKit::test::HubCounter;
using LantorixKit::test::TestClip;

// Builds a one-bone skeleton with an animation for each name the controller plays. Every one holds
// scale 1 for 0.5 s, so it has a length without changing how the character looks.
std::string CharacterSkeleton()
{
    std::string anims;
    for (const char* name : {"curtain-appear", "curtain-idle", "items-appear", "items-idle", "character-appear",
                             "character-idle", "curtain-hide", "character-fun", "character-disappear", "items-disappear"}) {
        if (!anims.empty()) anims += ",";
        anims += std::string("\"") + name +
                 "\": {\"bones\": {\"root\": {\"scale\": [{\"time\": 0, \"x\": 1, \"y\": 1}, {\"time\": 0.5, \"x\": 1, \"y\": 1}]}}}";
    }
    return R"({"skeleton": {"version": "3.8"}, "bones": [{"name": "root"}], "animations": {)" + anims + "}}";
}

class CardAssociationTest : public LantorixKit::test::KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        auto* obj = engine::SceneObject::Create("Game");
        // Kept inactive so that the game does not start before its fields are filled; each test
        // activates it.
        obj->SetActive(false);
        game = obj->AddComponent<GameController>();
        auto* voiceObj = engine::SceneObject::Create("Voice");
        game->repetitionVoice = voiceObj->AddComponent<RepetitionVoice>();
        // Set by hand because AddComponent bypasses the module's registration, which otherwise
        // supplies the form.
        game->repetitionVoice->form = PuzzleKit::PuzzleKitForm::CardAssociation;
        // A fractional length makes the rounding visible: the unlock is expected after 2 s, not
        // 2.9 s.
        game->round1TaskSound = TestClip("t1", 2.9f);
        game->round2TaskSound = TestClip("t2", 1.5f);
        game->round3TaskSound = TestClip("t3", 1.5f);
        game->round4TaskSound = TestClip("t4", 1.5f);
        game->outroSound = TestClip("outro", 1.2f);
        const auto data = engine::SkeletonData::FromJson(CharacterSkeleton(), "character");
        for (int i = 0; i < 4; ++i) {
            auto* character = engine::SceneObject::Create("Character" + std::to_string(i));
            auto* anim = character->AddComponent<engine::SkeletonAnimation>();
            anim->SetSkeletonDataAsset(data);
            anim->Initialize();
            character->AddComponent<PlayerController>()->playerCounter = i + 1;
            game->skeleton.emplace_back(anim);
            auto* cardObj = engine::SceneObject::Create("Card" + std::to_string(i));
            cardObj->GetTransform()->SetPosition({float(i) * 3 - 4.5f, -3, 0});
            auto* sprite = cardObj->AddComponent<engine::SpriteRenderer>();
            auto* card = cardObj->AddComponent<CardController>();
            // Runs opposite to the characters' 1 to 4, so card 0 belongs to character 3 and a
            // match cannot come from equal indices.
            card->cardCounter = 4 - i;
            card->gameController = game;
            game->cards.emplace_back(sprite);
        }
    }
    CardController* Card(int i) { return game->cards[std::size_t(i)]->GetComponent<CardController>(); }
    // Searches by mark because the characters are shuffled at the start, so the right card differs
    // from run to run. Null until Showing has marked one.
    CardController* RightCard()
    {
        for (int i = 0; i < 4; ++i)
            if (Card(i)->isVictorious) return Card(i);
        return nullptr;
    }
    CardController* AWrongCard()
    {
        for (int i = 0; i < 4; ++i)
            if (!Card(i)->isVictorious) return Card(i);
        return nullptr;
    }
    GameController* game = nullptr;
};

TEST_F(CardAssociationTest, TheCardsUnlockAfterTheTaskVoicesWholeSecondsWhileItStillPlays)
{
    game->GetSceneObject()->SetActive(true);
    Step();
    EXPECT_TRUE(game->taskSoundIsPlaying);
    // The unlock is due at 3 + 2 = 5 s; this stops at about 4.9 s, and the next 0.2 s cross it.
    Step(Frames(3.0f) + Frames(1.9f));
    EXPECT_TRUE(game->taskSoundIsPlaying);
    Step(Frames(0.2f));
    EXPECT_FALSE(game->taskSoundIsPlaying) << "2 s into the 2.9 s task";
    ASSERT_NE(RightCard(), nullptr) << "one card matches the first character";
    EXPECT_EQ(RightCard()->cardCounter, game->CurrentMatch());
}

TEST_F(CardAssociationTest, WrongTapsSwapTheCardsInTwoPatternsInTurn)
{
    game->GetSceneObject()->SetActive(true);
    // Just past the unlock at 5 s, so the first tap is accepted.
    Step(Frames(5.2f));
    // Per wrong tap: the place old card 0 takes (and the card that comes first in its stead),
    // another card and the place it takes, and the pattern the next tap uses.
    struct Swap {
        const char* pattern;
        std::size_t zeroTo, other, otherTo;
        bool firstPatternNext;
    };
    // The rows follow the controller's two patterns in order. In the first, card 0 goes to place 2
    // and card 3 to place 1, and the next tap must use the second.
    const Swap swaps[] = {{"0 <-> 2, 1 <-> 3", 2, 3, 1, false}, {"0 <-> 3, 1 <-> 2", 3, 1, 2, true}};
    for (const Swap& swap : swaps) {
        SCOPED_TRACE(swap.pattern);
        // Transforms are remembered by pointer because the shuffle reorders game->cards itself;
        // they are taken again for each tap.
        std::vector<engine::Transform*> before;
        std::vector<engine::Vector3> at;
        for (auto& c : game->cards) {
            before.push_back(c->GetTransform());
            at.push_back(c->GetTransform()->Position());
        }
        AWrongCard()->OnMouseDown();
        // Covers the 0.8 s wobble and the 1 s shuffle wait, each with 0.05 s to spare, so the next
        // tap does not meet a shuffle still running.
        Step(Frames(0.85f) + Frames(1.05f));
        EXPECT_EQ(game->_isFirstShuffle, swap.firstPatternNext);
        EXPECT_NEAR(before[0]->Position().x, at[swap.zeroTo].x, 0.01f);
        EXPECT_NEAR(before[swap.other]->Position().x, at[swap.otherTo].x, 0.01f);
        // The list has to follow the screen: the card that came from place zeroTo is now first.
        EXPECT_EQ(game->cards[0]->GetTransform(), before[swap.zeroTo]);
    }
}

TEST_F(CardAssociationTest, FourRightCardsEndTheGameOnceAndATapDuringTheChangeIsIgnored)
{
    HubCounter hub;
    game->GetSceneObject()->SetActive(true);
    Step(Frames(5.2f));
    for (int round = 0; round < 4; ++round) {
        ASSERT_FALSE(game->taskSoundIsPlaying) << round;
        auto* right = RightCard();
        ASSERT_NE(right, nullptr);
        right->OnMouseDown();
        Step();
        // The last round is left out because its change takes the lock only with the closing
        // voice, 4.5 s later.
        if (round < 3) {
            EXPECT_TRUE(game->taskSoundIsPlaying);
            auto* other = AWrongCard();
            other->OnMouseDown();
            Step();
            EXPECT_FALSE(other->_isBusy) << "ignored while the round changes";
            // 6 s until the next round, 3 s until its task and 1 whole second of the 1.5 s clip,
            // with 0.1 s to spare. The next tap then comes right after the unlock.
            Step(Frames(6.0f) + Frames(3.0f) + Frames(1.1f));
            EXPECT_EQ(game->_stage, round + 1);
        }
    }
    // The finish is due 4.5 s after the last pick plus 1 whole second of the 1.2 s closing clip.
    Step(Frames(4.5f) + Frames(1.1f));
    EXPECT_EQ(hub.finishes, 1);
    // Runs on to show that no second finish follows.
    Step(Frames(3));
    EXPECT_EQ(hub.finishes, 1);
}

TEST_F(CardAssociationTest, ARepeatPressDuringAVoicePhaseIsIgnoredAndTheButtonStillWorksLater)
{
    HubCounter hub;
    game->GetSceneObject()->SetActive(true);
    Step(Frames(1));
    // Taken as a baseline, since the opening may already have raised the count; only changes
    // caused by the presses matter.
    const int shown = hub.megaphoneShown;
    GameEventManager::TriggerButtonRepetitionClick();
    Step();
    EXPECT_EQ(hub.megaphoneShown, shown);
    EXPECT_TRUE(game->repetitionVoice->Listening());
    // About 6.2 s in, past the unlock at 5 s, so the guard now lets the press through.
    Step(Frames(5.2f));
    GameEventManager::TriggerButtonRepetitionClick();
    Step();
    EXPECT_EQ(hub.megaphoneShown, shown + 1);
    // Outlasts the 2.9 s task clip, so the check comes after the replay has ended.
    Step(Frames(3.0f));
    EXPECT_TRUE(game->repetitionVoice->Listening());
}

} // namespace
} // namespace GameContents::TelmarCompany_association_c0cb30b3::test
