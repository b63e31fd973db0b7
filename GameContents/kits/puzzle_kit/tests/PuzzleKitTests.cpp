// The puzzle kit in the frame loop: the task announcement, the replay behind the repetition
// button in its forms, the fly-in offsets, the recipes' timings and the safe-area helper.
#include "GameContents/kits/puzzle_kit/AnimationTween.h"
#include "GameContents/kits/puzzle_kit/AudioPlayer.h"
#include "GameContents/kits/puzzle_kit/KitRegistration.h"
#include "GameContents/kits/puzzle_kit/RepetitionVoice.h"
#include "GameContents/kits/puzzle_kit/SafeAreaCanvasHelper.h"
#include "GameContents/kits/puzzle_kit/TaskAnnouncement.h"

#include "GameContents/kits/counting_kit/tests/KitTest.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioResources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "protocol/GameEventManager.h"
#include "protocol/testing/HubRecorder.h"

#include <gmock/gmock.h>

namespace GameContents::PuzzleKit::test {
namespace {

using ::testing::ElementsAre;

// Fixture of the kit's tests. MakeKit builds the sound parts, Press stands for the repetition
// button, and the tests compare the events in `hub` with the state of the voice channel.
class PuzzleKitTest : public CountingKit::test::CountingKitTest {
protected:
    // A player with its four channels and a task voice: intro 1 s, task 2 s, about 1 s.
    void MakeKit(PuzzleKitForm form = PuzzleKitForm::DragPuzzle)
    {
        // Player, channels and task voice share one object, so destroying it ends them all. A
        // second MakeKit only redirects the pointers, which is why the table tests destroy this
        // object after each case.
        auto* obj = engine::SceneObject::Create("Audio");
        player = obj->AddComponent<AudioPlayer>();
        player->form = form;
        player->musicSource = obj->AddComponent<engine::AudioSource>();
        player->soundSource = obj->AddComponent<engine::AudioSource>();
        player->sound2Source = obj->AddComponent<engine::AudioSource>();
        player->voiceSource = obj->AddComponent<engine::AudioSource>();
        repetition = obj->AddComponent<RepetitionVoice>();
        // Player and task voice each hold their own form, so both must be set to the same one.
        repetition->form = form;
        voice.Intro = Clip("intro", 1);
        voice.Task = Clip("task", 2);
        voice.About = Clip("about", 1);
    }
    // Listeners answer inside this call: tests read the hub right after it, before any frame is
    // stepped.
    void Press() { GameEventManager::TriggerButtonRepetitionClick(); }
    engine::AudioSource* Voice() const { return player->voiceSource.Get(); }

    // Both pointers are null until MakeKit, and they dangle once a test has destroyed the "Audio"
    // object.
    AudioPlayer* player = nullptr;
    RepetitionVoice* repetition = nullptr;
    ObjectVoice voice;
};

TEST_F(PuzzleKitTest, TheAnnouncementSpeaksIntroThenTaskUnderTheMegaphoneThenArmsTheHint)
{
    struct Case {
        const char* name;
        bool intro;
        float seconds; // until the button comes back
    };
    // The times are sums of clip lengths: intro 1 s + task 2 s = 3 s, or the task's 2 s alone.
    for (const Case& c : {Case{"intro and task", true, 3.0f}, Case{"task only", false, 2.0f}}) {
        SCOPED_TRACE(c.name);
        MakeKit();
        if (!c.intro) voice.Intro = nullptr;
        // Drops the events of the case before, since the lists below are compared whole.
        hub->entries.clear();
        int armed = 0;
        const int start = engine::Time::FrameCount();
        // The routine runs up to its first wait within this call, so the megaphone events are
        // expected before the first Step.
        player->StartRoutine(TaskAnnouncement(player, voice, [&] { ++armed; }));
        EXPECT_THAT(hub->Events(), ElementsAre("showMegafone", "hideRepeat"));
        Step();
        EXPECT_EQ(Voice()->Clip(), c.intro ? voice.Intro : voice.Task);
        // Brackets the end at 60 frames a second: for 3 s, or 180 frames, 1 + 177 = 178 steps fall
        // just short, and the 4 steps below reach 182.
        Step(Frames(c.seconds) - 3);
        EXPECT_EQ(armed, 0);
        EXPECT_EQ(hub->Count("showRepeat"), 0);
        Step(4);
        EXPECT_EQ(armed, 1);
        EXPECT_EQ(Voice()->Clip(), voice.Task);
        EXPECT_THAT(hub->Events(), ElementsAre("showMegafone", "hideRepeat", "hideMegafone", "showRepeat"));
        // The end is allowed to be two and a half frames off the clips' total.
        EXPECT_NEAR(float(hub->FrameOf("showRepeat") - start) / 60.0f, c.seconds, 2.5f / 60.0f);
        engine::Object::Destroy(player->GetSceneObject());
        Step();
    }
}

TEST_F(PuzzleKitTest, TheAnnouncementEndsWithItsOwnerAndArmsNothing)
{
    MakeKit();
    // Any component can own a routine; this one sits on an object apart from the player, so
    // destroying it leaves the player alive and ends only the announcement.
    auto* owner = engine::SceneObject::Create("Controller")->AddComponent<RepetitionVoice>();
    int armed = 0;
    owner->StartRoutine(TaskAnnouncement(player, voice, [&] { ++armed; }));
    // Half a second, so the owner goes in the middle of the 1 s intro.
    Step(30);
    engine::Object::Destroy(owner->GetSceneObject());
    // Four seconds outlast the whole 3 s announcement, so a routine still running would have armed
    // the hint by then.
    Step(Frames(4));
    EXPECT_EQ(armed, 0);
    EXPECT_EQ(hub->Count("showRepeat"), 0);
}

TEST_F(PuzzleKitTest, APressDuringTheReplayDoesNothingAndTheButtonComesBackAfterTheClip)
{
    MakeKit();
    repetition->Init(player, voice);
    Press();
    EXPECT_THAT(hub->Events(), ElementsAre("hideRepeat", "showMegafone"));
    EXPECT_EQ(Voice()->Clip(), voice.Task);
    EXPECT_TRUE(Voice()->IsPlaying());
    // One second into the 2 s task, so the second press falls inside the replay.
    Step(60);
    Press();
    EXPECT_EQ(hub->entries.size(), 2u) << "the replay withdrew its subscription while it plays";
    // 60 + 62 = 122 frames, just past the 120 of the clip.
    Step(62);
    EXPECT_THAT(hub->Events(), ElementsAre("hideRepeat", "showMegafone", "hideMegafone", "showRepeat"));
    // The subscription withdrawn for the replay is back exactly once; a second one would make the
    // next press replay twice.
    EXPECT_EQ(repetition->Subscriptions(), 1);
    Press();
    EXPECT_EQ(hub->Count("showMegafone"), 2) << "subscribed again: a press replays once more";
}

TEST_F(PuzzleKitTest, TwoInitsAndOnePressReplayTheTaskOnceAndBringTheButtonBackAtItsEnd)
{
    MakeKit();
    repetition->Init(player, voice);
    // Init adds a subscription each time and does not replace the earlier one, so a single press
    // now starts two replays.
    repetition->Init(player, voice);
    EXPECT_EQ(repetition->Subscriptions(), 2);
    Press();
    EXPECT_EQ(Voice()->Clip(), voice.Task);
    EXPECT_NEAR(Voice()->Time(), 0.0f, 1e-6f) << "both replays start the one clip in the same frame";
    // 118 of the clip's 120 frames, the button still away; the 4 frames below go past the end.
    Step(Frames(2) - 2);
    EXPECT_EQ(hub->Count("showRepeat"), 0);
    Step(4);
    // Two replays end here and each may raise the button, so only a minimum count and the last
    // event are fixed.
    EXPECT_GE(hub->Count("showRepeat"), 1);
    EXPECT_EQ(hub->entries.back().event, "showRepeat");
    // Each replay takes its own subscription back, so the count is again what the two Init calls
    // made.
    EXPECT_EQ(repetition->Subscriptions(), 2);
}

TEST_F(PuzzleKitTest, TheFormsReplayAsTheirRowSays)
{
    struct Case {
        PuzzleKitForm form;
        int showsOnSecondPress; // megaphone raises after a second press during the replay
    };
    // A count of 1 means the second press was ignored; MixCreature's 2 means that it started
    // another replay over the first.
    for (const Case& c : {Case{PuzzleKitForm::DragPuzzle, 1}, Case{PuzzleKitForm::BoardPuzzle, 1},
                          Case{PuzzleKitForm::MixCreature, 2}}) {
        SCOPED_TRACE(int(c.form));
        MakeKit(c.form);
        hub->entries.clear();
        repetition->Init(player, voice);
        Press();
        // Half a second into the 2 s task, so the first replay is still running at the second
        // press.
        Step(30);
        Press();
        EXPECT_EQ(hub->Count("showMegafone"), c.showsOnSecondPress);
        engine::Object::Destroy(player->GetSceneObject());
        Step();
        GameEventManager::TriggerButtonBackClick(); // drops the replays left subscribed
    }
}

// The card association's form: heard once its game gives the guard, a press taken only when
// the guard allows; the voices go through the game's calls, the megaphone goes a clip's length
// after the replay has played, and the press is heard again a moment after the replay.
TEST_F(PuzzleKitTest, TheCardAssociationsVoiceReplaysOnlyWhenItsGameAllows)
{
    MakeKit(PuzzleKitForm::CardAssociation);
    std::vector<std::string> played;
    // Both calls record the clip's name in place of playing it. The second also returns a wait of
    // the clip's length, so the replay keeps its real timing without a sound channel.
    repetition->UseSoundCalls([&played](const engine::AudioClipPtr& clip, float) { played.push_back(clip->Name()); },
                              [&played](engine::AudioClipPtr clip, float) {
                                  played.push_back(clip->Name());
                                  return WaitSeconds(LengthOf(clip));
                              });
    hub->entries.clear();
    Press();
    EXPECT_FALSE(repetition->Listening()) << "not heard before the game's guard";
    bool allowed = false;
    // The guard captures `allowed` by reference, so changing the variable later changes its answer
    // without setting it again.
    repetition->SetReplayGuard([&allowed] { return allowed; });
    EXPECT_TRUE(repetition->Listening());
    repetition->SetVoice(voice);
    // The intro takes the button away and raises the megaphone, but leaves the press subscribed;
    // the guard alone refuses the press that follows.
    repetition->PlayIntro();
    EXPECT_THAT(hub->Events(), ElementsAre("hideRepeat", "showMegafone"));
    EXPECT_THAT(played, ElementsAre("intro"));
    Press();
    Step();
    EXPECT_THAT(played, ElementsAre("intro")) << "refused while the game's voice plays";
    EXPECT_TRUE(repetition->Listening());

    allowed = true;
    hub->entries.clear();
    Press();
    // An accepted press withdraws the subscription for the length of the replay, unlike a refused
    // one, which leaves it in place.
    EXPECT_FALSE(repetition->Listening());
    EXPECT_THAT(hub->Events(), ElementsAre("hideRepeat", "showMegafone"));
    EXPECT_THAT(played, ElementsAre("intro", "task"));
    Press();
    EXPECT_THAT(played, ElementsAre("intro", "task")) << "not heard during the replay";
    // The wait is limited to 125 frames: the task's 120 and a few for the moment before the press
    // is heard again.
    ASSERT_TRUE(StepUntil([&] { return repetition->Listening(); }, Frames(2) + 5));
    EXPECT_EQ(hub->Count("hideMegafone"), 0);
    // Counting starts when the press is heard again; the megaphone stays up for about another 2 s,
    // the task's length, with a tolerance of three frames.
    const int heard = engine::Time::FrameCount();
    ASSERT_TRUE(StepUntil([&] { return hub->Count("showRepeat") == 1; }, Frames(2) + 5));
    EXPECT_NEAR(float(engine::Time::FrameCount() - heard) / 60.0f, 2.0f, 3.0f / 60.0f);
    EXPECT_THAT(hub->Events(), ElementsAre("hideRepeat", "showMegafone", "hideMegafone", "showRepeat"));

    // The round's task: its voice, the button back after its length; the press stays heard.
    hub->entries.clear();
    // PlayTask raises no event at its start, so after 122 frames the list holds only the two that
    // end the task.
    repetition->PlayTask();
    EXPECT_THAT(played, ElementsAre("intro", "task", "task"));
    Step(Frames(2) + 2);
    EXPECT_THAT(hub->Events(), ElementsAre("hideMegafone", "showRepeat"));
    EXPECT_TRUE(repetition->Listening());
    // Deactivating the object drops the subscription and activating it restores it, with no need
    // to set the guard again.
    repetition->GetSceneObject()->SetActive(false);
    EXPECT_FALSE(repetition->Listening());
    repetition->GetSceneObject()->SetActive(true);
    EXPECT_TRUE(repetition->Listening());
}

TEST_F(PuzzleKitTest, TheGuardedReplayTakesNoSecondClickWhileItsClipLasts)
{
    MakeKit(PuzzleKitForm::BoardPuzzle);
    repetition->Init(player, voice);
    // Calls the click handler directly, past the button event, so the refusal tested here comes
    // from `interactable` and not from a withdrawn subscription.
    repetition->RepetitionClick();
    EXPECT_FALSE(repetition->interactable);
    EXPECT_EQ(Voice()->Clip(), voice.Task);
    // The voice is silenced by hand so that a second start would show; otherwise the first replay,
    // still playing, would hide it.
    Voice()->Stop();
    repetition->RepetitionClick();
    EXPECT_FALSE(Voice()->IsPlaying()) << "the second click was refused";
    // 122 frames cover the 2 s task: `interactable` returns by the clip's length although the
    // voice was stopped early.
    Step(Frames(2) + 2);
    EXPECT_TRUE(repetition->interactable);
}

TEST_F(PuzzleKitTest, ADestroyedTaskVoiceHearsNoMorePresses)
{
    MakeKit();
    // Three subscriptions, so the test also notices if destruction removes only one of them.
    repetition->Init(player, voice);
    repetition->Init(player, voice);
    repetition->Init(player, voice);
    engine::Object::Destroy(player->GetSceneObject());
    // One frame for the destruction to take effect before the press.
    Step();
    Press();
    Step(Frames(3));
    // The hub is not cleared in this test, so the Init calls and the destruction must raise no
    // event either.
    EXPECT_TRUE(hub->entries.empty());
}

TEST_F(PuzzleKitTest, TheReplayWaitEndsWithItsOwner)
{
    MakeKit();
    repetition->Init(player, voice);
    Press();
    Step(30);
    // Here the object goes during the replay, a quarter of the way through the 2 s clip, so a wait
    // already running has to end with it.
    engine::Object::Destroy(player->GetSceneObject());
    Step(Frames(3));
    EXPECT_EQ(hub->Count("showRepeat"), 0);
}

TEST_F(PuzzleKitTest, TheAudioPlayerSkipsMissingClipsAndWaitsAClipsLengthWhateverTheVoiceDoes)
{
    MakeKit();
    Music music{Clip("music", 5), 0.5f};
    player->PlayMusic(music);
    EXPECT_TRUE(player->musicSource->IsPlaying());
    EXPECT_TRUE(player->musicSource->Loop());
    EXPECT_FLOAT_EQ(player->musicSource->Volume(), 0.5f);
    // A Music without a clip returns early, so the channel keeps the clip it had.
    player->PlayMusic(Music{});
    EXPECT_EQ(player->musicSource->Clip(), music.clip) << "a missing clip plays nothing";
    // In this form piece clips use the first sound channel; the board form sends them to the
    // second.
    player->PlayClip(Clip("piece", 0.25f), 0.8f);
    EXPECT_TRUE(player->soundSource->IsPlaying());
    EXPECT_FALSE(player->sound2Source->IsPlaying());

    bool done = false;
    // The coroutine reads its captures through this lambda object, so the lambda is a named local
    // that outlives the routine; a temporary would leave the references dangling after the first
    // wait.
    auto wait = [&]() -> engine::Routine {
        co_await player->PlayVoiceAsync(nullptr, 1);
        EXPECT_FALSE(done) << "a missing clip waits nothing";
        co_await player->PlayVoiceAsync(voice.Task, 1);
        done = true;
    };
    player->StartRoutine(wait());
    Step(2);
    Voice()->Stop();
    // 2 + 116 = 118 frames of the task's 120, so the wait is still open; 4 more end it.
    Step(Frames(2) - 4);
    EXPECT_FALSE(done) << "stopping the voice does not shorten the wait";
    Step(4);
    EXPECT_TRUE(done);
}

TEST_F(PuzzleKitTest, TheDrawingBooksMusicLoopsAsItsSceneSetsTheSource)
{
    MakeKit(PuzzleKitForm::DrawingBook);
    player->PlayMusic(Music{Clip("music", 5), 0.5f});
    EXPECT_TRUE(player->musicSource->IsPlaying());
    EXPECT_FLOAT_EQ(player->musicSource->Volume(), 0.5f);
    // MakeKit sets no loop on the source, so the value is the source's own; in the drag form the
    // same PlayMusic call turns looping on.
    EXPECT_FALSE(player->musicSource->Loop()) << "a source the scene left unlooped plays once";
}

TEST_F(PuzzleKitTest, TheBoardFormPlaysItsPieceClipsOnTheSecondSoundChannel)
{
    MakeKit(PuzzleKitForm::BoardPuzzle);
    // Both clips last 1 s and start in the same frame, so each channel must still hold its own
    // clip when it is read.
    player->PlaySoundEffect(SoundEffect{Clip("deal", 1), 1});
    player->PlayClip(Clip("piece", 1), 1);
    EXPECT_EQ(player->soundSource->Clip()->Name(), "deal");
    EXPECT_EQ(player->sound2Source->Clip()->Name(), "piece");
}

TEST_F(PuzzleKitTest, FlyInOffsetsOnAFullHdScreenTakeXFromTheHeightAndYFromTheWidth)
{
    engine::Screen::SetResolution(1920, 1080);
    struct Case {
        int index;
        bool twoPlaces;
        std::optional<engine::Vector3> offset;
    };
    // Of four places, each flies in from a corner: x is half the height, 1080 / 2 = 540, and y
    // half the width, 1920 / 2 = 960. Of two places, the offset is the full width to either side.
    // Indices beyond the places have no flight.
    const Case cases[] = {
        {0, false, engine::Vector3(-540, 960, 0)}, {1, false, engine::Vector3(540, 960, 0)},
        {2, false, engine::Vector3(-540, -960, 0)}, {3, false, engine::Vector3(540, -960, 0)},
        {4, false, std::nullopt},                  {0, true, engine::Vector3(-1920, 0, 0)},
        {1, true, engine::Vector3(1920, 0, 0)},    {2, true, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + (c.twoPlaces ? " of two" : " of four"));
        auto* piece = engine::SceneObject::Create("Piece")->GetTransform();
        // A start away from the origin tells an offset added to the piece's position from an
        // absolute one.
        piece->SetPosition({100, 200, 0});
        auto flight = AnimationTween::StartAnimations(piece, c.index, c.twoPlaces);
        EXPECT_EQ(flight.IsValid(), c.offset.has_value());
        // StartAnimations moves the piece to its start at once, before any step: index 0 of four
        // gives (100 - 540, 200 + 960) = (-440, 1160). Without a flight the offset is zero and the
        // piece stays put.
        const engine::Vector3 expected = engine::Vector3(100, 200, 0) + c.offset.value_or(engine::Vector3());
        EXPECT_NEAR(piece->Position().x, expected.x, 1e-3f);
        EXPECT_NEAR(piece->Position().y, expected.y, 1e-3f);
        Step(Frames(1.0f) + 1);
        EXPECT_NEAR(piece->Position().x, 100, 1e-3f) << "back where it stands after 1 s";
        EXPECT_NEAR(piece->Position().y, 200, 1e-3f);
    }
}

TEST_F(PuzzleKitTest, RecipesKeepTheirTimesAndScales)
{
    // The second argument is a percentage added to the scale: 1 + 5 / 100 = 1.05.
    EXPECT_FLOAT_EQ(AnimationTween::CalculatScale(1, 5), 1.05f);
    EXPECT_FLOAT_EQ(AnimationTween::CalculatScale(1, 7), 1.07f);
    auto* t = engine::SceneObject::Create("Piece")->GetTransform();
    AnimationTween::RotationBackTransform(t);
    Step(6);
    EXPECT_NEAR(t->LocalEulerAngles().z, 20, 0.5f);
    Step(6);
    // The swing passes from 20 to -20 degrees in these 6 frames; the angle is read as 360 - 20 =
    // 340.
    EXPECT_NEAR(t->LocalEulerAngles().z, 340, 0.5f);
    // Displaced while the recipe is running: after 6 more frames and 0.7 s it must have brought
    // the piece back to local x 0.
    t->SetLocalPosition({50, 0, 0});
    Step(6 + Frames(0.7f) + 1);
    EXPECT_NEAR(t->LocalPosition().x, 0, 1e-3f);

    AnimationTween::ItemUpDown(t);
    // Grows by 7 percent in the first 0.3 s and shrinks back in the next 0.3 s.
    Step(Frames(0.3f));
    EXPECT_NEAR(t->LocalScale().x, 1.07f, 1e-3f);
    Step(Frames(0.3f) + 1);
    EXPECT_NEAR(t->LocalScale().x, 1.0f, 1e-3f);
}

TEST_F(PuzzleKitTest, TheSafeAreaHelperFollowsTheSafeAreaAndSetsItsChildrensAnchorsToK)
{
    engine::Screen::SetResolution(2000, 1000);
    // Two values of K show that the children's anchors follow the field and not a constant.
    for (float k : {0.5f, 0.4f}) {
        SCOPED_TRACE(k);
        // The safe area is global screen state, so the one set in the previous round must go
        // before the full-screen checks.
        engine::Screen::ClearSafeArea();
        auto* canvasObj = engine::SceneObject::CreateWith<engine::RectTransform>("Canvas");
        canvasObj->AddComponent<engine::Canvas>();
        auto* panel = engine::SceneObject::CreateWith<engine::RectTransform>("Panel", canvasObj->GetTransform());
        auto* child = engine::SceneObject::CreateWith<engine::RectTransform>("Child", panel->GetTransform());
        auto* childRect = static_cast<engine::RectTransform*>(child->GetTransform());
        // Four different anchor values, so a change to x and an untouched y can be told apart.
        childRect->SetAnchorMin({0.1f, 0.2f});
        childRect->SetAnchorMax({0.9f, 0.8f});
        auto* helper = panel->AddComponent<SafeAreaCanvasHelper>();
        helper->K = k;
        Step();
        auto* panelRect = static_cast<engine::RectTransform*>(panel->GetTransform());
        EXPECT_NEAR(panelRect->AnchorMin().x, 1.0f, 1e-4f) << "a full screen: the safe area's right edge";
        EXPECT_NEAR(childRect->AnchorMin().x, 0.1f, 1e-4f) << "a full-width safe area leaves the children";
        // The right edge is 100 + 1800 = 1900 of 2000, hence the panel's 0.95.
        engine::Screen::SetSafeArea(engine::Rect(100, 0, 1800, 1000));
        Step();
        EXPECT_NEAR(panelRect->AnchorMin().x, 0.95f, 1e-4f);
        // Both x anchors of the child collapse onto K, while its y anchors stay as they were set.
        EXPECT_NEAR(childRect->AnchorMin().x, k, 1e-4f);
        EXPECT_NEAR(childRect->AnchorMax().x, k, 1e-4f);
        EXPECT_NEAR(childRect->AnchorMin().y, 0.2f, 1e-4f);
        EXPECT_NEAR(childRect->AnchorMax().y, 0.8f, 1e-4f);
        engine::Object::Destroy(canvasObj);
        Step();
    }
    engine::Screen::ClearSafeArea();
}

TEST_F(PuzzleKitTest, ThePanelFromTheLeftDropsItsOwnCanvasPadsItsListAndLogsTheArea)
{
    engine::Screen::SetResolution(2000, 1000);
    engine::Screen::ClearSafeArea();
    auto* canvasObj = engine::SceneObject::CreateWith<engine::RectTransform>("Canvas");
    auto* outer = canvasObj->AddComponent<engine::Canvas>();
    auto* panel = engine::SceneObject::CreateWith<engine::RectTransform>("Panel", canvasObj->GetTransform());
    // Inactive while it is being built, so the helper first runs with panelFromLeft already set
    // and the other components in place.
    panel->SetActive(false);
    panel->AddComponent<engine::Canvas>();
    auto* picture = panel->AddComponent<engine::Image>();
    // Turned on here so that the helper turning it off can be seen.
    picture->SetPreserveAspect(true);
    auto* list = panel->AddComponent<engine::VerticalLayoutGroup>();
    auto* helper = panel->AddComponent<SafeAreaCanvasHelper>();
    helper->panelFromLeft = true;
    panel->SetActive(true);
    Step();
    EXPECT_EQ(panel->GetComponent<engine::Canvas>(), nullptr) << "its own canvas goes";
    // With the panel's own canvas gone, the helper refers to the one on the parent.
    EXPECT_EQ(helper->canvas.Get(), outer);
    EXPECT_EQ(list->Padding().left, 50);
    EXPECT_EQ(list->ChildAlignment(), engine::TextAnchor::MiddleLeft);
    EXPECT_FALSE(picture->PreserveAspect());
    engine::Screen::SetSafeArea(engine::Rect(0, 0, 1800, 1000));
    Step();
    auto* panelRect = static_cast<engine::RectTransform*>(panel->GetTransform());
    EXPECT_NEAR(panelRect->AnchorMin().x, 0.9f, 1e-4f) << "the safe area's right edge at 1800 of 2000";
    // The log gives the safe area's corners as shares of the screen: 1800 / 2000 = 0.90 and 1000 /
    // 1000 = 1.00.
    EXPECT_TRUE(log->Contains("(0.00, 0.00)   (0.90, 1.00)"));
    // Screen state outlives the scene, so it is reset for the tests that follow.
    engine::Screen::ClearSafeArea();
}

// The own-anchor form: only the element's minimum anchor x follows the safe area's right edge
// (as a share of the canvas' pixel width); its other anchors and its children stay.
TEST_F(PuzzleKitTest, TheOwnAnchorFormMovesOnlyTheMinimumAnchorX)
{
    engine::Screen::SetResolution(2000, 1000);
    engine::Screen::ClearSafeArea();
    auto* canvasObj = engine::SceneObject::CreateWith<engine::RectTransform>("Canvas");
    canvasObj->AddComponent<engine::Canvas>();
    auto* row = engine::SceneObject::CreateWith<engine::RectTransform>("Row", canvasObj->GetTransform());
    auto* rowRect = static_cast<engine::RectTransform*>(row->GetTransform());
    rowRect->SetAnchorMin({0.2f, 0.1f});
    rowRect->SetAnchorMax({0.8f, 0.3f});
    auto* child = engine::SceneObject::CreateWith<engine::RectTransform>("Place", row->GetTransform());
    auto* childRect = static_cast<engine::RectTransform*>(child->GetTransform());
    childRect->SetAnchorMin({0.25f, 0.5f});
    childRect->SetAnchorMax({0.25f, 0.5f});
    row->SetActive(false);
    // The flag is set before the object is activated, so the helper's first run already leaves the
    // children alone.
    row->AddComponent<SafeAreaCanvasHelper>()->anchorChildren = false;
    row->SetActive(true);
    engine::Screen::SetSafeArea(engine::Rect(50, 0, 1700, 1000));
    Step();
    Step();
    EXPECT_NEAR(rowRect->AnchorMin().x, 0.875f, 1e-4f) << "(50 + 1700) / 2000";
    EXPECT_NEAR(rowRect->AnchorMin().y, 0.1f, 1e-4f);
    // The maximum keeps its 0.8 even though the minimum has moved past it to 0.875; the helper
    // does not keep the two in order.
    EXPECT_NEAR(rowRect->AnchorMax().x, 0.8f, 1e-4f);
    EXPECT_NEAR(rowRect->AnchorMax().y, 0.3f, 1e-4f);
    EXPECT_NEAR(childRect->AnchorMin().x, 0.25f, 1e-4f) << "the children keep their anchors";
    // A second area, with its right edge at 1900 / 2000 = 0.95, shows that the anchor is computed
    // anew and not only once at the start.
    engine::Screen::SetSafeArea(engine::Rect(0, 0, 1900, 1000));
    Step();
    EXPECT_NEAR(rowRect->AnchorMin().x, 0.95f, 1e-4f) << "applied again when the safe area changes";
    engine::Screen::ClearSafeArea();
}

TEST_F(PuzzleKitTest, TheRegisteredSafeAreaHelperTakesItsModulesK)
{
    auto module = engine->GetRegistry().ForModule("Shelf");
    // The last argument becomes the K of helpers created through this module, so each module can
    // have its own value.
    RegisterKit(module, PuzzleKitForm::BoardPuzzle, 0.4f);
    auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>("Panel");
    // The component is looked up under the module's name, a dot and the class name, on an object
    // that needs a RectTransform.
    auto* made = engine->GetRegistry().CreateComponent("Shelf.SafeAreaCanvasHelper", *obj);
    auto* helper = dynamic_cast<SafeAreaCanvasHelper*>(made);
    // The cast gives null both for a failed creation and for another type, so the test stops here
    // before K is read.
    ASSERT_NE(helper, nullptr);
    EXPECT_FLOAT_EQ(helper->K, 0.4f);
}

} // namespace
} // namespace GameContents::PuzzleKit::test
