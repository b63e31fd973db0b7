// The animal-figures game on a scene made in code: the figures asked in list order, the
// opening's pause and hub events by time, the show after a right tap with the other figures out
// of sight, the wrong lock, the two repetitions, the hint above the figure, one finish however
// the last figure is tapped, and the back listener gone with the scene.
#include "GameContents/games/listen_and_show/JorvStellmark_listen_and_show_9f34a1fe/AnimalFigures.h"
#include "GameContents/games/listen_and_show/JorvStellmark_listen_and_show_9f34a1fe/Register.h"

#include "GameContents/kits/listen_and_show_base/tests/LsTest.h"

namespace GameContents::JorvStellmark_listen_and_show_9f34a1fe::test {
namespace {

// An animal skeleton with a 1 s action and a looping idle.
constexpr const char* kAnimal = R"({"skeleton":{"version":"3.8"},"bones":[{"name":"root"}],"slots":[],
 "animations":{"action":{"bones":{"root":{"rotate":[{"time":0,"angle":0},{"time":1.0,"angle":10}]}}},
 "idle":{"bones":{"root":{"scale":[{"time":0,"x":1,"y":1},{"time":0.5,"x":1,"y":1}]}}}}})";

class FiguresTest : public ListenAndShow::test::LsGameTest<&Register> {
protected:
    // Intro 1 s, tasks 1 s, animal sounds 0.5 s, praise 0.5 s, show animations 1 s; figures at
    // x = -400, 0, 400 and a repetition button of the scene's own.
    void MakeGame()
    {
        root = MakeRoot<Root>(1.0f);
        auto* obj = root->GetSceneObject();
        root->_wrong = Clip("wrong", 0.3f);
        root->_appear = Clip("appear", 0.1f);
        root->_disappear = Clip("disappear", 0.1f);
        for (size_t k = 0; k < 3; ++k) {
            root->_task[k] = Clip("task" + std::to_string(k), 1.0f);
            root->_emotion[k] = Clip("praise" + std::to_string(k), 0.5f);
            root->_animal_sound[k] = Clip("animal" + std::to_string(k), 0.5f);
            root->_animationObject[k] = "action";
            root->_dataAssets.push_back(engine::SkeletonData::FromJson(kAnimal, "animal" + std::to_string(k)));
        }
        for (int i = 0; i < 3; ++i) {
            auto* rt = Rect("Figure" + std::to_string(i), canvas, {float(-400 + 400 * i), -100}, {200, 200});
            auto* o = rt->GetSceneObject();
            o->AddComponent<engine::Image>();
            auto* button = o->AddComponent<engine::Button>();
            auto* script = o->AddComponent<BtnScript>();
            auto* rig = Rect("Rig", rt, {0, 0}, {200, 200})->GetSceneObject()->AddComponent<engine::SkeletonGraphic>();
            rig->SetRaycastTarget(false);
            script->_graphic = rig;
            script->_actionAnimation = "action";
            script->_idleAnimation = "idle";
            HookClick(button, script);
            o->SetActive(false);
            root->_buttons.push_back(button);
        }
        own = Rect("OwnRepetition", canvas, {700, 400}, {100, 100})->GetSceneObject();
        ui->_btnRepetition = own;
        obj->SetActive(true);
        Step();
    }
    BtnScript* Figure(int i) const { return root->_buttons[size_t(i)]->GetSceneObject()->GetComponent<BtnScript>(); }
    // Until iteration k's repetition buttons are back (nothing plays, taps accepted).
    void UntilChoosing(int k)
    {
        ASSERT_TRUE(StepUntil([&] { return root->CurrentIteration() == k && !root->IsPause() && own->ActiveSelf(); }, 900));
    }
    float VoiceLength() const
    {
        auto& source = root->_audioSourceDictor;
        return source->IsPlaying() && source->Clip() ? source->Clip()->Length() : 0.0f;
    }

    Root* root = nullptr;
    engine::SceneObject* own = nullptr;
};

// The opening: taps ignored until I + 0.5; the figures come up from below to their places; the
// megaphone and the hidden repetitions last to T1 + I + A1 + 1.0 s; a tap during the first task
// voice counts.
TEST_F(FiguresTest, OpeningTimesAndAnEarlyRightTap)
{
    MakeGame();
    const int start = engine::Time::FrameCount();
    EXPECT_EQ(FreshEvents(), (std::vector<std::string>{"showMegafone", "hideRepeat"}));
    EXPECT_FALSE(own->ActiveSelf());
    EXPECT_TRUE(root->IsPause());
    Seconds(1.4f);
    EXPECT_TRUE(root->IsPause()) << "the intro's pause";
    Tap(Figure(0));
    EXPECT_EQ(root->CurrentIteration(), 1);
    Seconds(0.2f);
    EXPECT_FALSE(root->IsPause());
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Figure(i)->GetSceneObject()->ActiveSelf());
        EXPECT_NEAR(Figure(i)->GetTransform()->LocalPosition().y, -100.0f, 0.5f) << i;
        EXPECT_EQ(Figure(i)->isRight, i == 0);
        EXPECT_TRUE(Figure(i)->Graphic()->IsValid()) << "the figure got its skeleton";
    }
    ASSERT_TRUE(StepUntil([&] { return hub->Count("showRepeat") == 1; }, 400));
    // T1 + I + A1 + 1.0 s: the duration T1 + 0.5 + I + A1, and 0.5 s after it.
    EXPECT_NEAR(float(engine::Time::FrameCount() - start) / 60.0f, 3.5f, 0.05f);
    EXPECT_EQ(FreshEvents(), (std::vector<std::string>{"hideMegafone", "showRepeat"}));
    EXPECT_TRUE(own->ActiveSelf());
    // The task voice is over; a right tap now runs the first show.
    Tap(Figure(0));
    EXPECT_TRUE(root->IsPause());
    EXPECT_EQ(FreshEvents(), (std::vector<std::string>{"hideRepeat", "hideMegafone"}));
    EXPECT_FALSE(own->ActiveSelf());
}

// Each right tap: the figure to the screen's middle, the others out of sight, taps ignored for
// D = K + E + 0.6, the figure back at its place, then the next figure asked; after the third the
// end voice, the figures drop and one finish however often the last figure is tapped.
TEST_F(FiguresTest, ShowsInOrderAndOneFinish)
{
    MakeGame();
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        UntilChoosing(k);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Figure(i)->isRight, i == k - 1);
        const auto place = Figure(k - 1)->GetTransform()->LocalPosition();
        const float otherY = Figure(k % 3)->GetTransform()->LocalPosition().y;
        Tap(Figure(k - 1));
        Seconds(0.4f);
        const auto centre = root->HintStartPosition();
        EXPECT_NEAR(Figure(k - 1)->GetTransform()->Position().x, centre.x, 1.0f);
        EXPECT_NEAR(Figure(k - 1)->GetTransform()->Position().y, centre.y, 1.0f);
        EXPECT_LT(Figure(k % 3)->GetTransform()->LocalPosition().y, otherY - 900.0f) << "the others are out of sight";
        EXPECT_TRUE(root->IsPause());
        Tap(Figure(k - 1));
        // D = 1 + 0.5 + 0.6 = 2.1 s from the tap (about 0.43 s have gone).
        Seconds(1.6f);
        EXPECT_TRUE(root->IsPause());
        Seconds(0.15f);
        if (k < 3) {
            EXPECT_FALSE(root->IsPause());
            EXPECT_NEAR(Figure(k - 1)->GetTransform()->LocalPosition().x, place.x, 1.0f) << "back at its place";
        }
    }
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") == 1; }, 300));
    for (int i = 0; i < 3; ++i)
        EXPECT_LT(Figure(i)->GetTransform()->LocalPosition().y, -900.0f) << "the figures dropped out at the end";
    for (int i = 0; i < 3; ++i) Tap(Figure(i));
    Seconds(4.0f);
    EXPECT_EQ(hub->Count("finish"), 1);
}

// A wrong tap wobbles that figure with the wrong sound and locks for 0.65 s; the hint then waits
// 8 s again; a figure right in an earlier iteration counts as wrong.
TEST_F(FiguresTest, WrongTapsLockAndWobble)
{
    MakeGame();
    UntilChoosing(1);
    auto* t = Figure(2)->GetTransform();
    Tap(Figure(2));
    EXPECT_TRUE(root->IsWrongPlay());
    EXPECT_TRUE(root->_audioSourceSceneObjects->IsPlaying());
    Seconds(0.15f);
    EXPECT_GT(t->Rotation().z, 0.02f) << "tilted";
    Tap(Figure(1));
    EXPECT_NEAR(Figure(1)->GetTransform()->Rotation().z, 0.0f, 1e-4f) << "locked: no second wobble";
    Seconds(0.45f);
    EXPECT_TRUE(root->IsWrongPlay());
    Seconds(0.1f);
    EXPECT_FALSE(root->IsWrongPlay());
    EXPECT_NEAR(root->GetCursorController()->TimeRemaining(), 8.0f, 0.1f);
    Seconds(0.3f);
    EXPECT_NEAR(t->Rotation().z, 0.0f, 1e-3f) << "back upright";
    Tap(Figure(0));
    UntilChoosing(2);
    Tap(Figure(0));
    EXPECT_TRUE(root->IsWrongPlay()) << "found before: wrong now";
}

// The big repetition replays the task and 0.1 s after it the animal's sound; the small one the
// animal's sound alone; neither while a voice plays or during the pause.
TEST_F(FiguresTest, TwoRepetitions)
{
    MakeGame();
    Seconds(0.8f);
    ui->PlaySmallBtnRepetition();
    ui->PlayBtnRepetition();
    EXPECT_EQ(root->_audioSourceDictor->Clip(), nullptr) << "the pause of the intro";
    UntilChoosing(1);
    Seconds(0.2f);
    ui->PlayBtnRepetition();
    EXPECT_EQ(root->_audioSourceDictor->Clip(), root->_task[0]);
    EXPECT_NEAR(root->GetCursorController()->TimeRemaining(), 1.0f + 0.5f + 8.0f, 0.05f);
    ui->PlaySmallBtnRepetition();
    EXPECT_EQ(root->_audioSourceDictor->Clip(), root->_task[0]) << "a voice plays: nothing";
    Seconds(1.05f);
    EXPECT_FALSE(root->_audioSourceDictor->IsPlaying());
    Seconds(0.1f);
    EXPECT_TRUE(root->_audioSourceDictor->IsPlaying()) << "the animal's sound after the task";
    Seconds(0.6f);
    root->Touch(Buttons::BtnSmallRepetition);
    EXPECT_EQ(root->_audioSourceDictor->Clip(), root->_animal_sound[0]);
    EXPECT_NEAR(VoiceLength(), 0.5f, 0.01f);
    EXPECT_NEAR(root->GetCursorController()->TimeRemaining(), 0.5f + 8.0f, 0.05f);
}

// The hint hand taps 110 above the asked figure; after the end nothing is asked.
TEST_F(FiguresTest, HintAboveTheFigure)
{
    MakeGame();
    UntilChoosing(1);
    root->GetCursorController()->SetTimeRemaining(0.0f);
    Step(2);
    ASSERT_TRUE(cursor->GetSceneObject()->ActiveSelf());
    const auto figure = Figure(0)->GetTransform()->Position();
    EXPECT_NEAR(cursor->GetTransform()->Position().x, figure.x, 0.5f);
    EXPECT_NEAR(cursor->GetTransform()->Position().y, figure.y + 110.0f, 0.5f);
}

// The listeners stay after the end, and go with the scene: a back click after it reaches no
// component that is gone.
TEST_F(FiguresTest, ListenersGoWithTheScene)
{
    MakeGame();
    for (int k = 1; k <= 3; ++k) {
        UntilChoosing(k);
        Tap(Figure(k - 1));
    }
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") == 1; }, 600));
    EXPECT_TRUE(ui->Listening());
    engine::SceneObject::Destroy(ui->GetSceneObject());
    Step();
    GameEventManager::TriggerButtonBackClick();
    GameEventManager::TriggerButtonRepetitionClick();
    Step();
}

} // namespace
} // namespace GameContents::JorvStellmark_listen_and_show_9f34a1fe::test
