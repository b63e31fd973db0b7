// The number-ordering game in the frame loop: slots, a card panel and their places on a camera
// canvas, cards dragged by simulated touches, the hub recorded.
#include "GameContents/games/sequencing/dunnawaycompany_sequencing_f9727a5a/GameController.h"
#include "GameContents/games/sequencing/dunnawaycompany_sequencing_f9727a5a/Register.h"

#include "GameContents/kits/drag_place_kit/tests/PlacingSceneTest.h"

#include "engine/media/AnimModule.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/assets/Prefab.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/CaseNames.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/media/UiModule.h"
#include "protocol/GameEventManager.h"
#include "protocol/testing/HubRecorder.h"

#include <gtest/gtest.h>
#include <map>

namespace GameContents::dunnawaycompany_sequencing_f9727a5a::test {
namespace {

using DragPlaceKit::NumberSet;

class NumberOrderingTest : public DragPlaceKit::test::PlacingSceneTest {
protected:
    void SetUp() override
    {
        PlacingSceneTest::SetUp();
        dunnawaycompany_sequencing_f9727a5a::Register(engine->GetRegistry());
    }
    // The scene with three slots and three card places, asleep until Begin().
    void Build(std::vector<std::vector<int>> rounds)
    {
        auto* root = canvas->GetTransform();
        settings = std::make_shared<GameSettings>();
        settings->_commonSettings = std::make_shared<DragPlaceKit::CommonSettings>();
        auto& common = *settings->_commonSettings;
        common._take = Clip("take", 0.1f);
        common._wrongSfx = Clip("wrong", 0.3f);
        common._compliments = {Clip("great", 0.3f)};
        auto texture = std::make_shared<engine::Texture2D>(8, 16);
        for (int n = 0; n < 10; ++n) {
            common._numbersSounds.push_back(Clip("number" + std::to_string(n), 0.2f));
            common._numbersSprites.push_back(engine::Sprite::Create(texture, {0, 0, 8, 16}));
            common._slotsNumbersSprites.push_back(engine::Sprite::Create(texture, {0, 0, 8, 16}));
        }
        settings->_intro = Clip("intro", 0.5f);
        settings->_tasks = {Clip("task", 0.4f)};
        settings->_outro = Clip("outro", 0.6f);
        settings->_hintRepeatTime = 3;
        for (const auto& numbers : rounds) {
            DragPlaceKit::Round round;
            for (int n : numbers) round.roundSet.push_back(NumberSet{n, 1});
            settings->_rounds.push_back(round);
        }
        // The card template: a picture that takes the press, its digit row and the digit.
        auto* card = Rect("Card", root, {0, 0}, {100, 100});
        card->GetSceneObject()->AddComponent<engine::Image>();
        auto* item = card->GetSceneObject()->AddComponent<DraggableItem>();
        item->_elementsParent = Rect("Digits", card, {0, 0}, {100, 100});
        auto* digit = Rect("Digit", card, {0, 0}, {20, 40});
        item->_numberBlueprint = digit->GetSceneObject()->AddComponent<engine::Image>();
        item->_numberBlueprint->SetRaycastTarget(false);
        digit->GetSceneObject()->SetActive(false);
        settings->_panelItemBlueprint = engine::Prefab::FromObject(card->GetSceneObject());
        engine::Object::Destroy(card->GetSceneObject());
        common._cursor = HandTemplate();
        Step();

        game = MakeController<GameController>({1000, 400}, {1000, 200});
        game->_settings = settings;
        auto* content = game->_sceneContent.Get();
        auto* panel = game->_panel.Get();
        for (int i = 0; i < 3; ++i) {
            auto* slotRt = Rect("Slot" + std::to_string(i), content, {-300.0f + 300.0f * float(i), 0}, {150, 150});
            auto* slot = slotRt->GetSceneObject()->AddComponent<Slot>();
            slot->_elementsParent = Rect("SlotDigits", slotRt, {0, 0}, {150, 150});
            auto* slotDigit = Rect("SlotDigit", slotRt, {0, 0}, {20, 40});
            slot->_numberBlueprint = slotDigit->GetSceneObject()->AddComponent<engine::Image>();
            slotDigit->GetSceneObject()->SetActive(false);
            game->_slots.emplace_back(slot);
            game->_itemPositions.emplace_back(Rect("Place" + std::to_string(i), panel, {-300.0f + 300.0f * float(i), 0}));
        }
    }
    void Begin()
    {
        game->GetSceneObject()->SetActive(true);
        Step();
    }
    // Steps until the round's cards can be taken.
    void UntilPlayable(int frames = 400)
    {
        ASSERT_TRUE(StepUntil([&] { return !game->PanelItems().empty() && game->PanelItems()[0]->IsInteractable(); },
                              frames));
    }
    DraggableItem* CardOf(int number, int nth = 0) const
    {
        for (const auto& card : game->PanelItems())
            if (card && card->Number() == number && !card->IsLocked() && nth-- == 0) return card.Get();
        return nullptr;
    }
    Slot* SlotAt(int i) const { return game->_slots[std::size_t(i)].Get(); }
    std::shared_ptr<GameSettings> settings;
    GameController* game = nullptr;
};

// Two rounds: a wrong drop wobbles home, right drops lock, the last card's number and then the
// roll call and the compliment; the second round with a doubled number; the closing voice, one
// finish and no repetition button after it.
TEST_F(NumberOrderingTest, TwoRoundsWithAWrongDropAndADoubledNumberPlayToOneFinish)
{
    Build({{1, 2, 3}, {5, 5, 7}});
    Begin();
    EXPECT_EQ(game->PanelItems().size(), 0u) << "filled two frames in";
    Step(3);
    ASSERT_EQ(game->PanelItems().size(), 3u);
    EXPECT_FALSE(game->PanelItems()[0]->IsInteractable()) << "not while it slides in and speaks";
    EXPECT_EQ(SlotAt(1)->Number(), 2);
    UntilPlayable();
    Step(100); // the slide takes longer than the intro
    EXPECT_NEAR(game->_sceneContent->Position().y, game->_showScenePosition->Position().y, 1e-3f) << "slid in";

    auto* one = CardOf(1);
    ASSERT_TRUE(one);
    const auto home = one->GetTransform()->LocalPosition();
    DragTo(one, SlotAt(2));
    EXPECT_FALSE(one->IsInteractable()) << "wobbling";
    EXPECT_TRUE(CardOf(2)->IsInteractable()) << "the others can be taken meanwhile";
    Step(31);
    Step(31);
    EXPECT_NEAR((one->GetTransform()->LocalPosition() - home).Magnitude(), 0.0f, 1e-3f) << "back on the panel";
    EXPECT_TRUE(one->IsInteractable());
    EXPECT_FALSE(one->IsLocked());

    DragTo(one, SlotAt(0));
    EXPECT_TRUE(one->IsLocked());
    EXPECT_EQ(one->GetTransform()->Parent(), SlotAt(0)->GetTransform());
    DragTo(CardOf(3), SlotAt(2));
    Step(40);
    // The roll call: the last card's number, then every number in slot order, then the
    // compliment; then the slide out. Each start of a number's voice is noted.
    std::vector<int> spoken;
    std::vector<bool> was(10, false);
    bool complimented = false;
    auto listen = [&] {
        const auto& voices = settings->_commonSettings->_numbersSounds;
        for (int n = 0; n < 10; ++n) {
            auto audio = engine::SoundManager::GetSoundAudio(voices[std::size_t(n)]);
            const bool now = audio && audio->IsPlaying();
            if (now && !was[std::size_t(n)]) spoken.push_back(n);
            was[std::size_t(n)] = now;
        }
        auto compliment = engine::SoundManager::GetSoundAudio(settings->_commonSettings->_compliments[0]);
        complimented = complimented || (compliment && compliment->IsPlaying());
    };
    DragTo(CardOf(2), SlotAt(1));
    listen();
    EXPECT_FALSE(game->IsWinAnimated()) << "the last card's number first";
    ASSERT_TRUE(StepUntil([&] {
        listen();
        return game->IsWinAnimated();
    }, 20));
    EXPECT_EQ(hub->Events().back(), "hideRepeat");
    ASSERT_TRUE(StepUntil([&] {
        listen();
        return game->Round() == 1;
    }, 300));
    EXPECT_EQ(spoken, (std::vector<int>{2, 1, 2, 3}));
    EXPECT_TRUE(complimented);
    const int rollCallFrames = engine::Time::FrameCount();
    (void)rollCallFrames;
    UntilPlayable();
    Step(100);
    EXPECT_EQ(SlotAt(0)->Number(), 5);
    EXPECT_EQ(SlotAt(1)->Number(), 5);
    EXPECT_EQ(game->PanelItems().size(), 3u) << "the first round's cards are gone";

    // Either five fits either slot of five.
    DragTo(CardOf(5, 0), SlotAt(1));
    EXPECT_TRUE(game->PanelItems().size() == 3 && SlotAt(1)->GetTransform()->ChildCount() == 3);
    DragTo(CardOf(5), SlotAt(0));
    DragTo(CardOf(7), SlotAt(2));
    const int beforeFinish = hub->Count("showRepeat");
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") > 0; }, 600));
    Step(120);
    EXPECT_EQ(hub->Count("finish"), 1);
    EXPECT_EQ(hub->Count("showRepeat"), beforeFinish) << "the repetition button does not come back";
}

// The repetition button in the first round replays the task voice, not the intro; while a voice
// speaks the game does not listen to it.
TEST_F(NumberOrderingTest, TheRepeatReplaysTheTaskVoiceAndIsDeafWhileAVoiceSpeaks)
{
    Build({{1, 2}});
    Begin();
    Step(5);
    const int megaphones = hub->Count("showMegafone");
    EXPECT_EQ(megaphones, 1) << "the intro";
    GameEventManager::TriggerButtonRepetitionClick();
    Step();
    EXPECT_EQ(hub->Count("showMegafone"), 1) << "not listening while the intro speaks";
    UntilPlayable();
    Step(2);
    EXPECT_EQ(hub->Events().back(), "showRepeat");
    GameEventManager::TriggerButtonRepetitionClick();
    Step();
    EXPECT_EQ(hub->Count("showMegafone"), 2);
    const int start = engine::Time::FrameCount();
    ASSERT_TRUE(StepUntil([&] { return hub->Count("hideMegafone") >= 2; }, 120));
    EXPECT_NEAR(float(engine::Time::FrameCount() - start) * kFrame, 0.4f, 0.05f) << "the task voice's length";
}

// The music plays looping and outlives scene changes, but it ends with the game's own scene,
// so that it does not go on under the menu's melody once the child leaves.
TEST_F(NumberOrderingTest, TheLoopingMusicEndsWhenTheGameIsDestroyed)
{
    Build({{1, 2}});
    settings->_commonSettings->_bgMusic = Clip("music", 5.0f);
    Begin();
    const int music = game->MusicId();
    ASSERT_GE(music, 0);
    EXPECT_TRUE(engine::SoundManager::IsPlaying(music));
    engine::Object::Destroy(game->GetSceneObject());
    EXPECT_TRUE(StepUntil([&] { return !engine::SoundManager::IsPlaying(music); }, 90)) << "faded out within a second";
}

// The hand never comes before the task voice has ended; after the idle time it taps a card and
// glides to its slot (the first of two with its number), and comes again after as long.
TEST_F(NumberOrderingTest, TheIdleHandPointsFromACardToItsFirstSlotAndRepeats)
{
    Build({{4, 4, 6}});
    Begin();
    UntilPlayable();
    auto* hint = game->HintHand();
    ASSERT_TRUE(hint && hint->Cursor());
    // The copy made from the template in code keeps no skeleton: it is given its animations.
    hint->Cursor()->SetSkeletonDataAsset(handData);
    hint->Cursor()->Initialize(true);
    EXPECT_FALSE(hint->IsShown());
    Step(170);
    EXPECT_FALSE(hint->IsShown());
    ASSERT_TRUE(StepUntil([&] { return hint->IsShown(); }, 30));
    const auto start = engine::Vector2(hint->Cursor()->GetTransform()->Position());
    bool onACard = false;
    for (const auto& card : game->PanelItems())
        onACard = onACard || (engine::Vector2(card->GetTransform()->Position()) - start).Magnitude() < 1e-3f;
    EXPECT_TRUE(onACard);
    Step(92);
    const auto end = engine::Vector2(hint->Cursor()->GetTransform()->Position());
    const bool toFirstFour = (end - engine::Vector2(SlotAt(0)->GetTransform()->Position())).Magnitude() < 1e-3f;
    const bool toSix = (end - engine::Vector2(SlotAt(2)->GetTransform()->Position())).Magnitude() < 1e-3f;
    EXPECT_TRUE(toFirstFour || toSix) << "never to the second four";
    ASSERT_TRUE(StepUntil([&] { return !hint->IsShown(); }, 60));
    ASSERT_TRUE(StepUntil([&] { return hint->IsShown(); }, 200)) << "again after the idle time";

    // A touch stops the timer; a drop outside every slot sends the card home without a sound.
    auto* six = CardOf(6);
    const auto home = six->GetTransform()->LocalPosition();
    DragTo(six, engine::Vector2{900, 700});
    EXPECT_EQ(engine::SoundManager::AudioCount(), 0) << "no sound for a drop outside every slot";
    Step(31);
    EXPECT_NEAR((six->GetTransform()->LocalPosition() - home).Magnitude(), 0.0f, 1e-3f);
}

using ::engine::testing::PrintTo; // cases print by their fields

// A round may hold the number 0 (its card shows the digit 0): it plays as any other, with its
// hint and music; only a number below 0, which no card can show, is refused as damaged.
struct NumbersCase {
    std::string name;
    std::vector<int> numbers;
    bool plays;
};

class NumbersOfARoundTest : public NumberOrderingTest, public ::testing::WithParamInterface<NumbersCase> {};

TEST_P(NumbersOfARoundTest, ZeroPlaysAndOnlyANumberBelowZeroIsRefused)
{
    const NumbersCase& c = GetParam();
    Build({c.numbers});
    settings->_commonSettings->_bgMusic = Clip("music", 5.0f);
    Begin();
    const bool refused = log->Contains("is below 0: no card can show it");
    EXPECT_EQ(refused, !c.plays);
    EXPECT_EQ(game->HintHand() != nullptr, c.plays) << "the hint is made when the round plays";
    EXPECT_EQ(game->MusicId() >= 0, c.plays) << "the music starts when the round plays";
    if (!c.plays) return;
    UntilPlayable();
    for (int number : c.numbers) EXPECT_TRUE(CardOf(number)) << "a card for " << number;
}

INSTANTIATE_TEST_SUITE_P(Rounds, NumbersOfARoundTest,
                         ::testing::Values(NumbersCase{"zero_first", {0, 1, 2}, true}, NumbersCase{"zero_last", {5, 0}, true},
                                           NumbersCase{"below_zero", {2, -1}, false}),
                         engine::testing::NamedBy(&NumbersCase::name));

} // namespace
} // namespace GameContents::dunnawaycompany_sequencing_f9727a5a::test
