// The body game and the face game on scenes made in code: the four steps in their fixed order
// driven by the character's animations, the tap gate while a voice plays (a delayed one
// included) or the character moves, wrong taps, the repetition, the hint on the asked part, the
// hub's events by time and one finish with taps refused after the last step.
#include "GameContents/games/listen_and_show/JorvStellmark_listen_and_show_17c596fa/BodyParts.h"
#include "GameContents/games/listen_and_show/JorvStellmark_listen_and_show_17c596fa/Register.h"

#include "GameContents/kits/listen_and_show_base/tests/LsTest.h"

#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

namespace GameContents::JorvStellmark_listen_and_show_17c596fa::test {
namespace {

// A skeleton whose every animation lasts `seconds`.
std::string Character(const std::vector<std::string>& names, float seconds)
{
    std::string json = R"({"skeleton":{"version":"3.8"},"bones":[{"name":"root"}],"slots":[],"animations":{)";
    for (size_t i = 0; i < names.size(); ++i) {
        if (i) json += ",";
        json += "\"" + names[i] + R"(":{"bones":{"root":{"scale":[{"time":0,"x":1,"y":1},{"time":)" +
                std::to_string(seconds) + R"(,"x":1,"y":1}]}}})";
    }
    return json + "}}";
}

// A field visitor that sets each text field "_x" to "x" when `animations` holds "x", as the
// scene's documents name the character's animations.
struct BodyAnimationNames {
    const std::vector<std::string>& animations;

    template <class T>
    BodyAnimationNames& operator()(const char* key, T& field)
    {
        if constexpr (std::is_same_v<T, std::string>) {
            const std::string name = std::string(key).substr(1);
            if (std::find(animations.begin(), animations.end(), name) != animations.end()) field = name;
        }
        return *this;
    }
};

class PartsTest : public ListenAndShow::test::LsGameTest<&Register> {
protected:
    // The shared set-up: intro 1 s, tasks 1 s, reactions 0.5 s, end 1 s, wrong 0.3 s; every
    // animation 0.5 s; four part buttons (the face game's fifth, the left eye, last).
    template <class R>
    R* MakeRoot(const std::vector<std::string>& animations, int buttons)
    {
        MakeCanvas();
        auto* obj = engine::SceneObject::Create("Root");
        obj->SetActive(false);
        auto* root = obj->AddComponent<R>();
        root->_audioDictor = obj->AddComponent<engine::AudioSource>();
        root->_audioSceneObjects = obj->AddComponent<engine::AudioSource>();
        root->_audioBG = obj->AddComponent<engine::AudioSource>();
        root->_bgMusic = Clip("music", 30.0f);
        root->_intro = Clip("intro", 1.0f);
        root->_end = Clip("end", 1.0f);
        root->_wrong = Clip("wrong", 0.3f);
        for (size_t k = 0; k < 4; ++k) {
            root->_task[k] = Clip("task" + std::to_string(k), 1.0f);
            root->_emotion[k] = Clip("emotion" + std::to_string(k), 0.5f);
        }
        auto* rig = Rect("Girl", canvas, {0, 0}, {400, 600})->GetSceneObject()->AddComponent<engine::SkeletonGraphic>();
        rig->SetSkeletonDataAsset(engine::SkeletonData::FromJson(Character(animations, 0.5f), "girl"));
        rig->Initialize(true);
        rig->SetRaycastTarget(false);
        root->_girl = rig;
        ui = engine::SceneObject::Create("UI")->AddComponent<ListenAndShow::ControllerUI>();
        ui->_repetitionAsTouch = true;
        root->_controllerUI = ui;
        cursor = MakeCursor();
        root->_cursor = cursor;
        for (int i = 0; i < buttons; ++i) {
            auto* o = Rect("Part" + std::to_string(i), canvas, {float(-300 + 150 * i), float(-200 + 100 * i)}, {100, 100})
                          ->GetSceneObject();
            o->AddComponent<engine::Image>();
            parts.push_back(o->AddComponent<engine::Button>());
        }
        // Every animation-name field "_x" of the root names its animation "x".
        BodyAnimationNames names{animations};
        root->Fields(names);
        return root;
    }
    Root* MakeBody()
    {
        auto* root = MakeRoot<Root>({"note_appear", "note_hide", "idle", "note_idle", "note_hand", "note_head",
                                     "note_torse", "note_foot", "tap_hand", "tap_head", "tap_torse", "tap_foot"},
                                    4);
        // Buttons in part order: arm, leg, chest, head.
        root->_btnArm = parts[0];
        root->_btnLeg = parts[1];
        root->_btnChest = parts[2];
        root->_btnHead = parts[3];
        root->GetSceneObject()->SetActive(true);
        body = root;
        return root;
    }
    Root_b_8* MakeFace()
    {
        auto* root = MakeRoot<Root_b_8>({"idle", "greeting", "fun", "eye", "nose", "mouth", "ear", "eye_element",
                                         "nose_element", "mouth_element", "ear_element"},
                                        5);
        root->_btnRightEye = parts[0];
        root->_btnNose = parts[1];
        root->_btnMouth = parts[2];
        root->_btnEar = parts[3];
        root->_btnLeftEye = parts[4];
        root->GetSceneObject()->SetActive(true);
        face = root;
        return root;
    }
    // A part tap as the scene's buttons send it.
    void TapPart(int value) { ui->TouchOnPart(value); }
    float Now(int start) const { return float(engine::Time::FrameCount() - start) / 60.0f; }
    bool Silent(PartsRoot* root) const { return !root->_audioDictor->IsPlaying(); }

    std::vector<engine::Button*> parts;
    Root* body = nullptr;
    Root_b_8* face = nullptr;
};

// The body game: the opening's events by time, then leg, arm, chest, head in order; each right
// tap hides the repetition, the next task comes after the reaction framed by the megaphone;
// after the head nothing reacts and one finish comes N + E + 0.5 after the second animation.
TEST_F(PartsTest, BodyStepsInOrderAndOneFinish)
{
    auto* root = MakeBody();
    const int start = engine::Time::FrameCount();
    Step();
    EXPECT_EQ(root->ActualButton(), Buttons::Leg);
    EXPECT_TRUE(root->IsClickable());
    // The appear animation (0.5 s), then intro and the first task; the megaphone with the intro.
    ASSERT_TRUE(StepUntil([&] { return hub->Count("showMegafone") == 1; }, 60));
    EXPECT_NEAR(Now(start), 0.5f, 0.05f);
    ASSERT_TRUE(StepUntil([&] { return hub->Count("showRepeat") == 1; }, 300));
    EXPECT_NEAR(Now(start), 0.5f + 1.0f + 1.0f + 0.5f, 0.05f);
    EXPECT_TRUE(root->GetCursorController()->TimerIsRunning());
    const Buttons order[] = {Buttons::Leg, Buttons::Arm, Buttons::Chest, Buttons::Head};
    for (int step = 0; step < 4; ++step) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(StepUntil([&] { return root->IsClickable() && Silent(root); }, 600));
        EXPECT_EQ(root->ActualButton(), order[step]);
        FreshEvents();
        TapPart(int(order[step]));
        EXPECT_FALSE(root->IsClickable());
        EXPECT_EQ(root->IsLastTask(), step == 3);
        EXPECT_EQ(FreshEvents(), (std::vector<std::string>{"hideRepeat"}));
        // F + S + E + N + 8 with N the next task's or the end's length.
        if (step < 3) { EXPECT_NEAR(root->GetCursorController()->TimeRemaining(), 0.5f + 0.5f + 0.5f + 1.0f + 8.0f, 0.05f); }
        TapPart(int(order[(step + 1) % 4]));
        EXPECT_FALSE(root->_audioSceneObjects->IsPlaying()) << "taps refused while the character moves";
        const int tapped = engine::Time::FrameCount();
        if (step < 3) {
            ASSERT_TRUE(StepUntil([&] { return hub->Count("showMegafone") == step + 2; }, 120));
            EXPECT_NEAR(Now(tapped), 1.0f, 0.05f) << "both animations of the step";
            EXPECT_TRUE(root->IsClickable());
            EXPECT_TRUE(root->_audioDictor->IsPlaying()) << "the next task waits out the reaction: it counts as playing";
            TapPart(int(order[step + 1]));
            EXPECT_TRUE(root->IsClickable()) << "ignored while the delayed voice waits";
            ASSERT_TRUE(StepUntil([&] { return hub->Count("showRepeat") == step + 2; }, 120));
            EXPECT_NEAR(Now(tapped), 1.0f + 1.0f + 0.5f, 0.05f);
        } else {
            EXPECT_FALSE(root->GetCursorController()->TimerIsRunning());
            ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") == 1; }, 300));
            EXPECT_NEAR(Now(tapped), 1.0f + 1.0f + 0.5f + 0.5f, 0.05f);
        }
    }
    EXPECT_EQ(hub->Count("showMegafone"), 4) << "no megaphone for the end";
    EXPECT_FALSE(ui->Listening());
    for (int v = 0; v < 5; ++v) TapPart(v);
    GameEventManager::TriggerButtonRepetitionClick();
    Seconds(3.0f);
    EXPECT_EQ(hub->Count("finish"), 1);
    EXPECT_FALSE(root->_audioSceneObjects->IsPlaying());
}

// A wrong part sounds unless the wrong sound still plays, and the hint then waits its length +
// 8 s; the step goes on. The repetition replays the asked part's task through the same gate.
TEST_F(PartsTest, WrongTapsAndRepetition)
{
    auto* root = MakeBody();
    ASSERT_TRUE(StepUntil([&] { return hub->Count("showRepeat") == 1; }, 300));
    TapPart(int(Buttons::Head));
    EXPECT_TRUE(root->_audioSceneObjects->IsPlaying());
    EXPECT_NEAR(root->GetCursorController()->TimeRemaining(), 0.3f + 8.0f, 0.05f);
    Seconds(0.1f);
    root->GetCursorController()->SetTimeRemaining(100.0f);
    TapPart(int(Buttons::Arm));
    EXPECT_NEAR(root->GetCursorController()->TimeRemaining(), 100.0f, 0.05f) << "the wrong sound still plays";
    EXPECT_EQ(root->ActualButton(), Buttons::Leg);
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_TRUE(root->_audioDictor->IsPlaying());
    EXPECT_NEAR(root->GetCursorController()->TimeRemaining(), 1.0f + 8.0f, 0.05f);
    TapPart(int(Buttons::Leg));
    EXPECT_TRUE(root->IsClickable()) << "the task plays: the tap is refused";
    Seconds(1.05f);
    TapPart(int(Buttons::Leg));
    EXPECT_FALSE(root->IsClickable());
}

// The hint hand taps on the asked part's button 8 s after the first task ends.
TEST_F(PartsTest, HintOnTheAskedPart)
{
    auto* root = MakeBody();
    Step();
    EXPECT_FALSE(root->GetCursorController()->TimerIsRunning()) << "not before the first task ends";
    ASSERT_TRUE(StepUntil([&] { return root->GetCursorController()->TimerIsRunning(); }, 300));
    Seconds(7.9f);
    EXPECT_FALSE(cursor->GetSceneObject()->ActiveSelf());
    Seconds(0.2f);
    ASSERT_TRUE(cursor->GetSceneObject()->ActiveSelf());
    EXPECT_NEAR(cursor->GetTransform()->Position().x, root->_btnLeg->GetTransform()->Position().x, 0.5f);
    EXPECT_NEAR(cursor->GetTransform()->Position().y, root->_btnLeg->GetTransform()->Position().y, 0.5f);
}

// The face game: the voices start at once with the greeting; eye, nose, mouth, ear in order;
// the hint goes to the right eye in the eye step; after the ear the fun animation, the hub left
// and one finish N + E + 0.5 after the track-2 animation.
TEST_F(PartsTest, FaceStepsInOrderAndOneFinish)
{
    auto* root = MakeFace();
    const int start = engine::Time::FrameCount();
    Step();
    EXPECT_EQ(hub->Count("showMegafone"), 1) << "at once, without waiting for the greeting";
    EXPECT_EQ(root->ActualButton(), Buttons_b_8::Eye);
    ASSERT_TRUE(StepUntil([&] { return hub->Count("showRepeat") == 1; }, 300));
    EXPECT_NEAR(Now(start), 1.0f + 1.0f + 0.5f, 0.05f);
    root->GetCursorController()->SetTimeRemaining(0.0f);
    Step(2);
    ASSERT_TRUE(cursor->GetSceneObject()->ActiveSelf());
    EXPECT_NEAR(cursor->GetTransform()->Position().x, root->_btnRightEye->GetTransform()->Position().x, 0.5f);
    for (int step = 0; step < 4; ++step) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(StepUntil([&] { return root->IsClickable() && Silent(root); }, 600));
        EXPECT_EQ(int(root->ActualButton()), step);
        TapPart((step + 1) % 4);
        EXPECT_TRUE(root->_audioSceneObjects->IsPlaying()) << "a wrong part";
        TapPart(step);
        EXPECT_FALSE(root->IsClickable());
        EXPECT_TRUE(root->_audioDictor->IsPlaying()) << "the reaction at once";
        const int tapped = engine::Time::FrameCount();
        if (step < 3) {
            ASSERT_TRUE(StepUntil([&] { return root->IsClickable(); }, 120));
            EXPECT_NEAR(Now(tapped), 0.5f, 0.05f);
        } else {
            Seconds(0.45f);
            EXPECT_TRUE(ui->Listening());
            Seconds(0.1f);
            EXPECT_FALSE(ui->Listening()) << "the hub is left when the track-2 animation ends";
            ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") == 1; }, 300));
            EXPECT_NEAR(Now(tapped), 0.5f + 1.0f + 0.5f + 0.5f, 0.05f);
        }
    }
    for (int v = 0; v < 5; ++v) TapPart(v);
    Seconds(3.0f);
    EXPECT_EQ(hub->Count("finish"), 1);
}

} // namespace
} // namespace GameContents::JorvStellmark_listen_and_show_17c596fa::test
