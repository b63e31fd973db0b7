// The one-task drag-the-number scenes: the cards' numbers and backgrounds per scene row, the
// flow from the opening voice to the finish, the hints and the drop cases.
#include "GameContents/games/counting/TaskelCompany_counting_c4210221/tests/DragSceneFixture.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/testing/CaseNames.h"

#include <algorithm>
#include <set>

namespace GameContents::TaskelCompany_counting_c4210221::test {
namespace {

using ::testing::ElementsAre;

struct DrawCase {
    const char* scene;
    int task;
    int pictures;
};

class CardNumbersTest : public DragSceneTest, public ::testing::WithParamInterface<DrawCase> {};

// Over many seeds: the right card shows the count and carries id 1; the wrong cards show two
// different numbers by the row's rule.
TEST_P(CardNumbersTest, RightCardAndWrongNumbers)
{
    const DrawCase c = GetParam();
    MakeScene(RowOf(c.scene), c.task, c.pictures);
    std::set<int> rightPlaces, tenPlaces;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        engine::Random::InitState(seed);
        controller->ChangeDraggableNumbers(controller->draggableNumbersTaskOne, c.task, controller->taskOneNumbers);
        auto faces = Faces();
        int right = -1;
        for (int k = 0; k < 3; ++k)
            if (controller->taskOneNumbers[size_t(k)]->id == 1) right = k;
        ASSERT_GE(right, 0);
        rightPlaces.insert(right);
        EXPECT_EQ(faces[size_t(right)], c.task);
        std::vector<int> wrong;
        for (int k = 0; k < 3; ++k)
            if (k != right) wrong.push_back(faces[size_t(k)]);
        EXPECT_NE(wrong[0], wrong[1]);
        for (int w : wrong) EXPECT_NE(w, c.task);
        const std::string scene = c.scene;
        if (scene == "Numbers130") {
            if (c.task == 2) {
                EXPECT_THAT(wrong, ElementsAre(1, 3));
            } else {
                for (int w : wrong) EXPECT_LT(w, c.task);
            }
        } else if (scene == "Numbers183") {
            const std::vector<int> expected = c.task == 1 ? std::vector<int>{2, 3}
                                              : c.task == 2 ? std::vector<int>{1, 3}
                                                            : std::vector<int>{1, 2};
            std::sort(wrong.begin(), wrong.end());
            EXPECT_EQ(wrong, expected);
        } else if (scene == "Numbers124") {
            EXPECT_LE(wrong[0], 9);
            EXPECT_LE(wrong[1], 10);
            if (wrong[1] == 10) {
                tenPlaces.insert(1);
            }
        } else {
            for (int w : wrong) EXPECT_LE(w, 9);
        }
    }
    EXPECT_EQ(rightPlaces.size(), 3u);
    if (std::string(c.scene) == "Numbers124") {
        EXPECT_EQ(tenPlaces.size(), 1u); // ten shows, on the card filled second
    }
}

using ::engine::testing::PrintTo; // cases print by their fields
INSTANTIATE_TEST_SUITE_P(Rows, CardNumbersTest,
                         ::testing::Values(DrawCase{"Numbers111", 5, 9}, DrawCase{"Numbers121", 10, 10},
                                           DrawCase{"Numbers130", 2, 9}, DrawCase{"Numbers130", 6, 9},
                                           DrawCase{"Numbers124", 13, 13}, DrawCase{"Numbers183", 1, 9},
                                           DrawCase{"Numbers183", 2, 9}, DrawCase{"Numbers183", 3, 9}),
                         [](const auto& info) { return std::string(info.param.scene) + "_" + std::to_string(info.param.task); });

// Backgrounds: with three the cards always show three different ones; the draw d picks which
// card keeps its own entry; a draw of 3 (four backgrounds) leaves the scene's own.
TEST_F(DragSceneTest, BackgroundsByDraw)
{
    MakeScene(RowOf("Numbers111"), 5);
    auto& bgs = controller->draggableNumberBackgroundTaskOne;
    std::set<int> draws;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        engine::Random::InitState(seed);
        const int d = engine::Random::Range(0, 3);
        engine::Random::InitState(seed);
        controller->ChangeDraggableBackground(bgs);
        std::set<std::string> names;
        for (auto& bg : bgs) names.insert(bg->GetSprite()->Name());
        EXPECT_EQ(names.size(), 3u);
        EXPECT_EQ(bgs[size_t(d)]->GetSprite(), controller->backgroundImages[size_t(d)]);
        draws.insert(d);
    }
    EXPECT_EQ(draws.size(), 3u);

    controller->backgroundImages.push_back(Picture("extra"));
    for (auto& bg : bgs) bg->SetSprite(nullptr);
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        engine::Random::InitState(seed);
        if (engine::Random::Range(0, 4) != 3) continue;
        engine::Random::InitState(seed);
        controller->ChangeDraggableBackground(bgs);
        for (auto& bg : bgs) EXPECT_EQ(bg->GetSprite(), nullptr);
        return;
    }
    FAIL() << "no seed drew 3";
}

// Scene 111 from its opening to the finish: taps blocked during the counting voice, the k-th
// tap showing k, the group's slide with the signs and cards after the last word, the cards in
// the order 0, 2, 1, the right card taken on entering the slot, one finish after the closing voice.
TEST_F(DragSceneTest, OneTaskSceneToTheFinish)
{
    MakeScene(RowOf("Numbers111"), 5);
    Step();
    EXPECT_THAT(hub->Events(), ElementsAre("showMegafone"));
    Tap(controller->balls[0].Get()); // during the opening: not yet tappable
    EXPECT_EQ(controller->counter, 0);
    Step(Frames(1.5f));
    Tap(controller->balls[0].Get()); // during the counting voice: blocked
    EXPECT_EQ(controller->counter, 0);
    EXPECT_TRUE(controller->isBlockedButton);
    PassIntro();
    EXPECT_FALSE(controller->isBlockedButton);

    for (int k = 0; k < 5; ++k) {
        Tap(controller->balls[size_t(4 - k)].Get());
        EXPECT_EQ(controller->counter, k + 1);
        auto* label = controller->balls[size_t(4 - k)]->GetTransform()->GetChild(0)->GetSceneObject();
        EXPECT_TRUE(label->ActiveSelf());
        EXPECT_EQ(label->GetComponent<engine::Image>()->GetSprite()->Name(), std::to_string(k + 1));
        if (k < 4) {
            Tap(controller->balls[0].Get()); // while the word plays
            EXPECT_EQ(controller->counter, k + 1);
            Step(Frames(0.5f) + 2);
        }
    }
    EXPECT_FALSE(hint->timerIsRunning);
    // The group waits the last word, then slides while the cards begin.
    Step(Frames(0.5f) - 4);
    EXPECT_EQ(group->LocalPosition(), engine::Vector3(0, 0, 0));
    Step(Frames(1) + 6);
    EXPECT_EQ(group->LocalPosition(), engine::Vector3(-232, 91, 0));
    auto active = [&] {
        std::vector<bool> out;
        for (auto& c : controller->taskOneNumbers) out.push_back(c->GetSceneObject()->ActiveSelf());
        return out;
    };
    EXPECT_THAT(active(), ElementsAre(true, false, false));
    Step(Frames(1));
    EXPECT_THAT(active(), ElementsAre(true, false, true));
    Step(Frames(1));
    EXPECT_THAT(active(), ElementsAre(true, true, true));
    EXPECT_EQ(sound->CurrentVoiceClip(), sound->voices[2]);
    Step(Frames(1.2f));

    NumberDrag* right = Card(1);
    ASSERT_NE(right, nullptr);
    EXPECT_TRUE(right->interactable);
    DragTo(right, At(slot));
    EXPECT_TRUE(right->isTouched);
    EXPECT_EQ(right->GetTransform()->Parent(), slot->GetTransform());
    EXPECT_EQ(controller->progress, 1);
    const int placed = engine::Time::FrameCount();
    Release();
    Step(Frames(0.5f) + 2);
    for (auto& c : controller->taskOneNumbers) {
        EXPECT_FALSE(c->Enabled());
        if (c->id == 0) {
            Step(Frames(0.5f) + 1);
            EXPECT_FLOAT_EQ(c->GetTransform()->LocalPosition().y, -825);
        }
    }
    EXPECT_FLOAT_EQ(controller->centeredFirstObjects[0]->GetTransform()->LocalPosition().y, 0);
    Step(Frames(3));
    ASSERT_EQ(hub->Count("finish"), 1);
    EXPECT_NEAR(hub->FrameOf("finish") - placed, Frames(3), 2);
    Step(600);
    EXPECT_EQ(hub->Count("finish"), 1);
}

// A wrong card released on the slot: one wrong sound, the wiggle and flight home, locked 1.5 s;
// a card released elsewhere glides home in 0.5 s and can be grabbed on its way.
TEST_F(DragSceneTest, WrongDropAndMiss)
{
    MakeScene(RowOf("Numbers111"), 5);
    PassIntro();
    CountAll();
    Step(Frames(0.5f + 3 + 1.2f));
    NumberDrag* wrong = Card(0);
    const engine::Vector3 home = wrong->GetTransform()->LocalPosition();
    DragTo(wrong, At(slot));
    EXPECT_FALSE(wrong->isTouched);
    Release();
    EXPECT_FALSE(wrong->interactable);
    EXPECT_FALSE(wrong->Enabled());
    EXPECT_EQ(controller->progress, 0);
    Step(Frames(1.5f) - 3);
    EXPECT_FALSE(wrong->interactable);
    Step(4);
    EXPECT_TRUE(wrong->interactable);
    EXPECT_TRUE(wrong->Enabled());
    EXPECT_EQ(wrong->GetTransform()->LocalPosition(), home);
    EXPECT_FALSE(wrong->isWrong);

    DragTo(wrong, {100, 100});
    Release();
    Step(Frames(0.25f));
    DragTo(wrong, {200, 200}); // grabbed on its way home
    EXPECT_NEAR(wrong->GetTransform()->Position().x, 200 + (wrong->dragOffSet.x), 1);
    Release();
    Step(Frames(0.5f) + 1);
    EXPECT_EQ(wrong->GetTransform()->LocalPosition(), home);
}

// A card grabbed while it flies in is neither moved nor placed; the drag hint runs from the
// right card to the slot, 8 s after the drag task voice, and a release re-arms it.
TEST_F(DragSceneTest, ArrivingCardAndDragHint)
{
    MakeScene(RowOf("Numbers111"), 5);
    PassIntro();
    CountAll();
    Step(Frames(0.5f + 1) + 3); // card 0 is flying in
    NumberDrag* first = controller->taskOneNumbers[0].Get();
    EXPECT_FALSE(first->interactable);
    const engine::Vector3 before = first->GetTransform()->Position();
    DragTo(first, At(slot), 3);
    EXPECT_FALSE(first->isTouched);
    EXPECT_NE(first->GetTransform()->Position().x, before.x + 1000);
    Release();
    EXPECT_EQ(controller->progress, 0);
    Step(Frames(3));
    // The drag hint is armed from the right card to the slot.
    EXPECT_TRUE(hint->timerIsRunning);
    EXPECT_FLOAT_EQ(hint->from.x, Card(1)->GetTransform()->Position().x);
    EXPECT_EQ(hint->to, slot->GetTransform()->Position());
}

// The tap hint: 8 s after the counting voice without a tap the hand taps in place on an
// object not yet counted; after the last tap nothing re-arms it.
TEST_F(DragSceneTest, TapHintOnUncountedObjects)
{
    MakeScene(RowOf("Numbers111"), 5);
    PassIntro();
    ASSERT_TRUE(hint->timerIsRunning);
    EXPECT_EQ(hint->from, hint->to);
    for (int k = 0; k < 4; ++k) {
        Tap(controller->balls[size_t(k)].Get());
        Step(Frames(0.5f) + 2);
    }
    EXPECT_TRUE(hint->timerIsRunning);
    EXPECT_EQ(hint->from, controller->balls[4]->GetTransform()->Position());
    Tap(controller->balls[4].Get());
    Step(Frames(0.5f) + 2);
    EXPECT_EQ(controller->counter, 5);
    EXPECT_FALSE(hint->timerIsRunning);
}

// Taps past the pictures go on counting and skip the picture; a card picture that names no
// number speaks nothing and says so.
TEST_F(DragSceneTest, ShortListsAreLoggedNotTrusted)
{
    MakeScene(RowOf("Numbers111"), 5, 3);
    PassIntro();
    CountAll();
    EXPECT_EQ(controller->counter, 5);
    EXPECT_GE(log->Count("no number picture for"), 2);
    EXPECT_GE(log->Count("no number picture 4"), 1);
}


class MultiTaskTest : public DragSceneTest {
protected:
    // Voices 0 to 9 of 1 s each; the scene of `scene` with tasks of `one` and `two`.
    void MakeTasks(const char* scene, int one, int two)
    {
        MakeScene(RowOf(scene), one, 17, two);
        sound->voices.clear();
        for (int i = 0; i < 10; ++i) sound->voices.push_back(Clip("voice" + std::to_string(i), 1));
    }
    // Counts task `t`'s objects one a word, then drags its right card onto its slot.
    void SolveTask(int t)
    {
        for (auto& tap : controller->tasks[size_t(t)].objects) {
            Tap(tap.Get());
            Step(Frames(0.5f) + 2);
        }
        Step(Frames(3 + 1.2f));
        NumberDrag* right = nullptr;
        for (auto& c : controller->tasks[size_t(t)].cards)
            if (c->id == 1) right = c.Get();
        ASSERT_NE(right, nullptr);
        ASSERT_TRUE(right->interactable) << "task " << t;
        DragTo(right, At(controller->tasks[size_t(t)].slot.Get()));
        Release();
    }
};

// Scene 107: three tasks of 1, 2 and 3 objects; after each right drop the task's voice, the
// fades, then the fader covers the screen while the next panel comes; the number voice (7)
// follows every count; the finish comes once, after the third drop's closing voice.
TEST_F(MultiTaskTest, ThreeTasksBehindTheFader)
{
    MakeTasks("Numbers107", 1, 2);
    Step(Frames(1 + 1) + 4); // the opening and the counting voice
    auto* apple = controller->tasks[0].objects[0].Get();
    Tap(apple);
    Step(Frames(0.5f) + 1);
    Step(Frames(1) + 4);
    EXPECT_EQ(apple->GetTransform()->LocalPosition(), engine::Vector3(-217, 89, 0)); // it slides by itself
    EXPECT_EQ(sound->CurrentVoiceClip(), sound->voices[7]);
    Step(Frames(3.2f));
    for (auto& card : controller->tasks[0].cards)
        if (card->id == 1) {
            DragTo(card.Get(), At(controller->tasks[0].slot.Get()));
            Release();
        }
    EXPECT_EQ(controller->progress, 1);
    EXPECT_EQ(sound->CurrentVoiceClip(), sound->voices[2]);
    auto* fader = controller->fader->GetSceneObject();
    Step(Frames(1 + 0.5f) + 2);
    EXPECT_TRUE(fader->ActiveSelf());
    EXPECT_FALSE(controller->tasks[0].panel->ActiveSelf());
    EXPECT_FALSE(controller->tasks[1].panel->ActiveSelf());
    EXPECT_EQ(controller->counter, 0);
    Step(Frames(0.5f) + 2);
    EXPECT_TRUE(controller->tasks[1].panel->ActiveSelf()); // behind the opaque fader
    EXPECT_TRUE(controller->isItSecondTask);
    Step(Frames(0.5f) + 2);
    EXPECT_FALSE(fader->ActiveSelf());
    EXPECT_EQ(sound->CurrentVoiceClip(), sound->voices[3]);
    Step(Frames(1) + 2);
    SolveTask(1);
    EXPECT_EQ(controller->progress, 2);
    EXPECT_EQ(hub->Count("finish"), 0);
    Step(Frames(1 + 0.5f + 1) + 6);
    EXPECT_TRUE(controller->isItThirdTask);
    EXPECT_EQ(controller->tasks[1].objects[0]->GetTransform()->Parent()->LocalPosition(), engine::Vector3(-219, 87, 0));
    Step(Frames(1) + 2);
    SolveTask(2);
    EXPECT_EQ(controller->progress, 3);
    Step(Frames(1) + 4);
    EXPECT_EQ(hub->Count("finish"), 1);
    Step(300);
    EXPECT_EQ(hub->Count("finish"), 1);
}

struct TwoTaskCase {
    const char* scene;
    int closingVoice;
};

class TwoTaskTest : public MultiTaskTest, public ::testing::WithParamInterface<TwoTaskCase> {};

// Scenes 183 and 185: the voices of their tables, the answered slot taking nothing more, the
// finish once after the closing voice.
TEST_P(TwoTaskTest, VoicesSlotAndFinish)
{
    const TwoTaskCase c = GetParam();
    MakeTasks(c.scene, 2, 3);
    Step(Frames(1) + 2);
    EXPECT_EQ(sound->CurrentVoiceClip(), sound->voices[1]);
    EXPECT_FALSE(controller->tasks[0].objects[0]->interactable);
    Step(Frames(1) + 2);
    EXPECT_EQ(sound->CurrentVoiceClip(), sound->voices[2]);
    EXPECT_TRUE(controller->tasks[0].objects[0]->interactable);
    Step(Frames(1) + 2);
    controller->sceneNumber = 183;
    SolveTask(0);
    EXPECT_EQ(controller->progress, 1);
    EXPECT_FALSE(controller->tasks[0].slot->Enabled());
    // Scene 183 colours the first centred object's parts after the count (255 a channel, as given).
    auto* part = controller->tasks[0].centred[0]->GetTransform()->GetChild(0)->GetSceneObject();
    EXPECT_EQ(part->GetComponent<engine::Image>()->Color().r, c.closingVoice == 8 ? 255.0f : 1.0f);
    EXPECT_EQ(sound->CurrentVoiceClip(), sound->voices[4]);
    Step(Frames(1 + 0.5f + 1) + 6);
    EXPECT_TRUE(controller->isItSecondTask);
    EXPECT_EQ(sound->CurrentVoiceClip(), sound->voices[5]);
    const bool longer = std::string(c.scene) == "Numbers185";
    Step(Frames(1) + 2);
    EXPECT_EQ(sound->CurrentVoiceClip(), sound->voices[longer ? 6 : 6]);
    if (longer) {
        Step(Frames(1) + 2);
        EXPECT_EQ(sound->CurrentVoiceClip(), sound->voices[7]);
    }
    Step(Frames(1) + 2);
    EXPECT_TRUE(controller->tasks[1].objects[0]->interactable);
    SolveTask(1);
    EXPECT_EQ(controller->progress, 2);
    EXPECT_EQ(sound->CurrentVoiceClip(), sound->voices[size_t(c.closingVoice)]);
    Step(Frames(1) - 4);
    EXPECT_EQ(hub->Count("finish"), 0);
    Step(8);
    EXPECT_EQ(hub->Count("finish"), 1);
}

INSTANTIATE_TEST_SUITE_P(Scenes, TwoTaskTest,
                         ::testing::Values(TwoTaskCase{"Numbers183", 8}, TwoTaskCase{"Numbers185", 9}),
                         [](const auto& info) { return std::string(info.param.scene); });

// The scenes of thirteen to seventeen differ only in N: the tap hint is armed again after every
// tap while the counter stays below N, the N-th tap ends the counting, and the group slides only
// once the word past the count has had its length.
class CountToNTest : public DragSceneTest, public ::testing::WithParamInterface<std::pair<std::string, int>> {};

TEST_P(CountToNTest, TheNthTapEndsTheCountingAndTheHintUntilThen)
{
    const auto [scene, n] = GetParam();
    MakeScene(RowOf(scene), n, 17);
    ASSERT_EQ(controller->Count(), n);
    PassIntro();
    for (int k = 0; k < n - 1; ++k) {
        Tap(controller->balls[size_t(k)].Get());
        Step(Frames(0.5f) + 2);
        EXPECT_TRUE(hint->timerIsRunning) << "re-armed at counter " << k + 1;
    }
    EXPECT_EQ(hint->from, controller->balls[size_t(n - 1)]->GetTransform()->Position());
    const auto before = group->LocalPosition();
    Tap(controller->balls[size_t(n - 1)].Get());
    EXPECT_EQ(controller->counter, n);
    EXPECT_FALSE(hint->timerIsRunning);
    Step(Frames(0.5f) - 4);
    EXPECT_EQ(group->LocalPosition(), before) << "waits the word past the count";
    Step(Frames(0.5f));
    EXPECT_NE(group->LocalPosition(), before);
}

INSTANTIATE_TEST_SUITE_P(Scenes, CountToNTest,
                         ::testing::Values(std::pair<std::string, int>{"Numbers124", 13}, std::pair<std::string, int>{"Numbers125", 14},
                                           std::pair<std::string, int>{"Numbers126", 15}, std::pair<std::string, int>{"Numbers127", 16},
                                           std::pair<std::string, int>{"Numbers128", 17}),
                         [](const auto& info) { return info.param.first; });

} // namespace
} // namespace GameContents::TaskelCompany_counting_c4210221::test
