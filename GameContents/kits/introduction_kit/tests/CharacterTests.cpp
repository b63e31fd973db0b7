/*
 * Drives a presenter built from a small JSON skeleton and checks its faces, body animations,
 * sounds and height frame by frame. The fixture builds canvas, sounds and presenter anew for every
 * test. A test then sets the presenter's mode, starts an action with a callback and steps a
 * counted number of frames, 60 to the second. Track 0 carries the body's animation and track 1 the
 * move to or from the corner, so the two are checked apart. The last two tests run whole lesson
 * routines and sample the presenter on each frame until the routine ends.
 */
#include "GameContents/kits/introduction_kit/character/Character.h"
#include "GameContents/kits/introduction_kit/core/LessonSteps.h"

#include "GameContents/kits/lesson_template/core/Layout.h"
#include "GameContents/kits/lesson_template/sound/SoundManager.h"
#include "GameContents/kits/lesson_template/sound/Sounds.h"
#include "GameContents/kits/lesson_template/tests/LessonTest.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonClip.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace GameContents::IntroductionKit::test {
namespace {

using LessonTemplate::Layout;
using LessonTemplate::SoundManager;
using LessonTemplate::Sounds;
using LessonTemplate::SoundsGen;

// A presenter whose flips take 0.5 s: "flip" changes the face at 0.25 s, "flip_early" has
// its mid event at exactly a tenth and a second one at 0.3 s, "flip_first" only at a tenth.
constexpr const char* kPresenter = R"({
  "skeleton": {"width": 200, "height": 300},
  "bones": [{"name": "root"}],
  "slots": [{"name": "emotions", "bone": "root", "attachment": "idle"}],
  "skins": [{"name": "default", "attachments": {"emotions": {
    "idle": {"width": 10, "height": 10}, "like": {"width": 10, "height": 10},
    "stars": {"width": 10, "height": 10}, "question": {"width": 10, "height": 10},
    "greetings": {"width": 10, "height": 10}, "hearts": {"width": 10, "height": 10},
    "emphasis": {"width": 10, "height": 10}}}}],
  "events": {"mid": {}, "other": {}},
  "animations": {
    "idle": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 2}]}}},
    "talk": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.4, "angle": 3}]}}},
    "talk2": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.4, "angle": 4}]}}},
    "flip": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.5, "x": 1, "y": 1}]}},
             "events": [{"time": 0.1, "name": "other"}, {"time": 0.25, "name": "mid"}]},
    "flip_first": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.5, "x": 1, "y": 1}]}},
             "events": [{"time": 0.05, "name": "mid"}]},
    "flip_early": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.5, "x": 1, "y": 1}]}},
             "events": [{"time": 0.05, "name": "mid"}, {"time": 0.3, "name": "mid"}]},
    "to_corner": {"bones": {"root": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.6, "x": 0, "y": 0}]}}},
    "to_middle": {"bones": {"root": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.4, "x": 0, "y": 0}]}}}
  }
})";

class CharacterTest : public LessonTemplate::test::LessonTest {
protected:
    // The base SetUp comes first, because the camera and the Make, MakeAsleep, Wake and Clip
    // helpers are inherited from it. The names and the flip event are filled in before the closing
    // Step, so the first frame the presenter is stepped through already sees them.
    void SetUp() override
    {
        LessonTest::SetUp();
        engine::Screen::SetResolution(1000, 800);
        // Half the view's height is 5, so the view is 10 world units high. The canvas below is
        // 1000 units high, which makes one canvas unit 0.01 world units: the corner's -300 becomes
        // y = -3.
        camera->SetOrthographicSize(5);
        auto* canvas = engine::SceneObject::CreateWith<engine::RectTransform>("Canvas");
        auto* canvasRt = static_cast<engine::RectTransform*>(canvas->GetTransform());
        canvasRt->SetSizeDelta({1250, 1000});
        layout = Make<Layout>("Layout");
        layout->CanvasRt = canvasRt;
        gen = std::make_shared<SoundsGen>();
        // The clip lasts 0.2 s, 12 frames, so the sound of one flip has run out well before a test
        // that steps past the whole flip starts another.
        gen->_changeEmotion = Clip("flip_sound", 0.2f);
        // Sounds is made asleep so that both of its parts, G and S, are in place before it wakes.
        auto* sounds = MakeAsleep<Sounds>("Sounds");
        sounds->G = gen;
        sounds->S = std::make_shared<LessonTemplate::SoundsSpec>();
        Wake(sounds);
        Make<SoundManager>("SoundManager");

        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>("Presenter");
        obj->GetTransform()->SetParent(canvas->GetTransform(), false);
        obj->SetActive(false);
        auto* skeleton = obj->AddComponent<engine::SkeletonGraphic>();
        skeleton->SetSkeletonDataAsset(engine::SkeletonData::FromJson(kPresenter, "presenter"));
        character = obj->AddComponent<Character>();
        obj->SetActive(true);
        character->_skeletonG = skeleton;
        character->_flipAn = "flip";
        character->_idleAN = "idle";
        character->_talkANList = {"talk", "talk2"};
        character->_toCornerAN = "to_corner";
        character->_toMiddleAN = "to_middle";
        character->_lineAtn = "like";
        character->_starsAtn = "stars";
        character->_questionAtn = "question";
        character->_greetingsAtn = "greetings";
        character->_heartsAtn = "hearts";
        character->_emphasisAtn = "emphasis";
        character->_firstFilpEmotion = Emotion::Greetings;
        character->_flipMidEvent = "mid";
        // 1000 canvas units are 10 world units here.
        character->_goDownYAlignmentCanvas = -300;
        Step();
    }
    // Gives the name of the animation now on a track, or an empty string when the track has no
    // entry or the entry has no animation. A comparison with a name then fails cleanly instead of
    // following a null entry.
    std::string Track(int track) const
    {
        auto entry = character->_skeletonG->GetAnimationState()->GetCurrent(track);
        return entry && entry->Animation() ? entry->Animation()->Name() : std::string();
    }
    // Counts the audio sources that are playing this fixture's flip clip, told apart by the clip
    // itself and not by its name. Other sounds don't count, and two flips sounding at once would
    // give 2.
    int FlipSoundsPlaying() const
    {
        int n = 0;
        for (auto* s : engine::SceneObject::FindObjectsOfType<engine::AudioSource>())
            if (s->IsPlaying() && s->Clip() == gen->_changeEmotion) ++n;
        return n;
    }
    float Y() const { return character->GetTransform()->Position().y; }

    Layout* layout = nullptr;
    Character* character = nullptr;
    std::shared_ptr<SoundsGen> gen;
};

// Each case runs one flip of 0.5 s, 30 frames. After 12 frames (0.2 s) the late events at 0.25 s
// and 0.3 s are still ahead; after 32 frames the flip is over. In the plain "flip" the event named
// "other" fires at 0.1 s, so the idle face at 0.2 s also shows that the event's name matters. The
// event at 0.05 s lies at exactly 0.05 / 0.5 = a tenth of the flip and must not change the face.
TEST_F(CharacterTest, AFlipChangesTheFaceAtItsMidEventThenCallsBackWithTheSound)
{
    struct Case {
        const char* name;
        std::string flipAn;
        Emotion emotion;
        bool first;
        std::string faceBeforeLate; // after 0.2 s
        std::string faceAtEnd;
    };
    const Case cases[] = {
        {"a later mid event changes the face", "flip", Emotion::Like, false, "idle", "like"},
        {"the first flip shows its own emotion", "flip", Emotion::Like, true, "idle", "greetings"},
        {"an event at a tenth is ignored, a later one is not", "flip_early", Emotion::Stars, false, "idle", "stars"},
        {"only an event at a tenth: no change", "flip_first", Emotion::Question, false, "idle", "idle"},
    };
    for (const auto& c : cases) {
        // The cases share one presenter, so each begins from the idle face. Otherwise the last
        // case, which expects no change, would still see the "stars" left by the one before it.
        character->MakeIdleEmotion();
        character->SetIdle();
        character->_flipAn = c.flipAn;
        // A counter rather than a flag: the 30 extra frames at the end would reveal a second call
        // as 2.
        int done = 0;
        character->Flip([&] { ++done; }, c.emotion, c.first);
        EXPECT_EQ(Track(0), c.flipAn) << c.name;
        EXPECT_EQ(FlipSoundsPlaying(), 1) << c.name << ": the sound starts with the flip";
        Step(12);
        EXPECT_EQ(character->CurrentFace(), c.faceBeforeLate) << c.name;
        EXPECT_EQ(done, 0) << c.name;
        Step(20);
        EXPECT_EQ(done, 1) << c.name;
        EXPECT_EQ(character->CurrentFace(), c.faceAtEnd) << c.name;
        Step(30);
        EXPECT_EQ(done, 1) << c.name << ": called back once";
    }
}

TEST_F(CharacterTest, EmotionNamesFallBackToTheIdleAnimationsName)
{
    struct Case {
        Emotion e;
        std::string name;
    };
    character->_bigJoyAtn = "";
    character->_holupAtn = "";
    // Emotion(42) is none of the emotions named here and must still give the idle animation's
    // name, so a caller gets a usable face name even for a value outside the list.
    for (auto c : {Case{Emotion::Emphasis, "emphasis"}, Case{Emotion::Greetings, "greetings"},
                   Case{Emotion::HolUp, "idle"}, Case{Emotion::Hearts, "hearts"}, Case{Emotion::Idle, "idle"},
                   Case{Emotion::Like, "like"}, Case{Emotion::Question, "question"}, Case{Emotion::Stars, "stars"},
                   Case{Emotion::BigJoy, "idle"}, Case{Emotion(42), "idle"}})
        EXPECT_EQ(character->EmotionToString(c.e), c.name) << int(c.e);
    character->MakeQuestion();
    EXPECT_EQ(character->CurrentFace(), "question");
    character->MakeJoy();
    EXPECT_EQ(character->CurrentFace(), "stars");
    character->MakeEmphasis();
    EXPECT_EQ(character->CurrentFace(), "emphasis");
    // The face stands at "emphasis" here, which is neither of the two names, so a change made by
    // either call would show in the check below.
    character->MakeLike();
    character->MakeHearts();
    EXPECT_EQ(character->CurrentFace(), "emphasis") << "like and hearts leave the face";
    // The talk list holds two names, so 3 is past its end as an index; entry 0 is expected all the
    // same.
    character->Talk(3);
    EXPECT_EQ(Track(0), "talk") << "the first talk animation, whatever the index";
}

// The hide plays "to_corner" on track 1 for 0.6 s (36 frames) while the body flips on track 0 for
// 0.5 s. At 18 frames the figure is halfway through the time and must be strictly between the
// centre and the corner. At 40 frames both animations are over and the callback has run.
TEST_F(CharacterTest, TheCornerMovesTakeTheirAnimationsTimeAndLeaveTheFigureIdleAtTheCorner)
{
    const float corner = -3.0f;
    EXPECT_NEAR(character->CornerHeight(), corner, 1e-4);
    character->MakeJoy();
    character->Talk();
    bool hidden = false;
    character->HideFromCenterToCorner([&] { hidden = true; });
    EXPECT_EQ(Track(1), "to_corner");
    EXPECT_EQ(Track(0), "flip");
    EXPECT_EQ(FlipSoundsPlaying(), 1);
    Step(18);
    EXPECT_FALSE(hidden);
    EXPECT_LT(Y(), 0.0f);
    EXPECT_GT(Y(), corner);
    Step(22);
    EXPECT_TRUE(hidden);
    EXPECT_NEAR(Y(), corner, 1e-3);
    EXPECT_EQ(Track(0), "idle");
    EXPECT_EQ(character->CurrentFace(), "idle") << "the flip of the hide changes no face, the end sets idle";

    // Wherever it stands, the move to the centre starts at the corner height.
    auto p = character->GetTransform()->Position();
    // The height of 2 is neither the corner's -3 nor the centre's 0, so finding the figure at -3
    // right after the call, before any step, shows that the move itself placed it there. The 26
    // frames that follow outlast the 0.4 s (24 frames) of "to_middle".
    character->GetTransform()->SetPosition({p.x, 2.0f, p.z});
    character->Talk();
    bool centred = false;
    character->MoveToCenter([&] { centred = true; });
    EXPECT_NEAR(Y(), corner, 1e-3);
    EXPECT_EQ(Track(1), "to_middle");
    EXPECT_EQ(Track(0), "talk") << "the body keeps its animation";
    Step(26);
    EXPECT_TRUE(centred);
    EXPECT_NEAR(Y(), 0.0f, 1e-3);
    EXPECT_NEAR(p.x, character->GetTransform()->Position().x, 1e-4);
}

TEST_F(CharacterTest, TheLetterLessonsFormSetsItsStartFaceAndMovesToTheCentreByAnimationOnly)
{
    auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>("Presenter2");
    // The object stays inactive until its fields are filled, because the start emotion is applied
    // when the presenter starts. Set after that, the two start fields would come too late for the
    // face checked below.
    obj->SetActive(false);
    auto* skeleton = obj->AddComponent<engine::SkeletonGraphic>();
    skeleton->SetSkeletonDataAsset(engine::SkeletonData::FromJson(kPresenter, "presenter"));
    auto* other = obj->AddComponent<Character>();
    other->_skeletonG = skeleton;
    other->_idleAN = "idle";
    other->_heartsAtn = "hearts";
    other->_toMiddleAN = "to_middle";
    other->_startEmotion = Emotion::Hearts;
    other->_startEmotionOnStart = true;
    other->_moveToCenterMoves = false;
    obj->SetActive(true);
    Step();
    EXPECT_EQ(other->CurrentFace(), "hearts");
    auto p = other->GetTransform()->Position();
    // The height of 1.5 differs from the corner and the centre, so any movement in either
    // direction would be noticed at the end. The callback must still come once the 0.4 s animation
    // has played.
    other->GetTransform()->SetPosition({p.x, 1.5f, p.z});
    bool done = false;
    other->MoveToCenter([&] { done = true; });
    Step(26);
    EXPECT_TRUE(done);
    EXPECT_NEAR(other->GetTransform()->Position().y, 1.5f, 1e-4) << "not moved";
    EXPECT_EQ(character->CurrentFace(), "idle") << "the reference presenter keeps its scene's face";
}

// Both the flip and the move to the centre are run with the sound turned off. During the move the
// flip on track 0 changes the face at 0.25 s: at 12 frames (0.2 s) it is still "stars", at 18
// frames (0.3 s) it is "like". The move's own animation runs 24 frames, so the face turns before
// the callback is awaited.
TEST_F(CharacterTest, TheBoxesLessonsFormFlipsInSilenceAndFlipsToItsLikingFaceOnTheWayToTheCentre)
{
    character->_flipPlaysSound = false;
    character->_moveToCenterMoves = false;
    character->_moveToCenterFlipsToLike = true;
    character->MakeIdleEmotion();
    bool flipped = false;
    character->Flip([&] { flipped = true; }, Emotion::Stars, false);
    EXPECT_EQ(FlipSoundsPlaying(), 0);
    ASSERT_TRUE(StepUntil([&] { return flipped; }, 60));
    EXPECT_EQ(character->CurrentFace(), "stars");
    // The height is read before the move and compared after it, so the check holds wherever the
    // figure happens to stand.
    const float y = Y();
    bool centred = false;
    character->MoveToCenter([&] { centred = true; });
    EXPECT_EQ(Track(0), "flip");
    EXPECT_EQ(Track(1), "to_middle");
    EXPECT_EQ(FlipSoundsPlaying(), 0);
    Step(12); // 0.2 s: before the flip's mid event
    EXPECT_EQ(character->CurrentFace(), "stars");
    Step(6);
    EXPECT_EQ(character->CurrentFace(), "like");
    ASSERT_TRUE(StepUntil([&] { return centred; }, 60));
    EXPECT_NEAR(Y(), y, 1e-4) << "the figure stays where it stands";
}

TEST_F(CharacterTest, AMissingAnimationIsLoggedAndCompletesOnTheNextFrame)
{
    // An unknown name must not leave a caller waiting for a callback: one frame is enough for it
    // to arrive, and the log names the animation that was asked for.
    character->_toMiddleAN = "nowhere";
    bool centred = false;
    character->MoveToCenter([&] { centred = true; });
    Step();
    EXPECT_TRUE(centred);
    EXPECT_TRUE(log->Contains("animation not found: nowhere"));
    // Indexed by the emotion's number, so every emotion drawn must lie between 0 and 8. Each of
    // the two functions is drawn 200 times, 400 draws in all. Emphasis and Stars together must
    // make exactly 200, as they do when one function gives just these two and the other gives
    // neither.
    int emotions[9] = {};
    for (int i = 0; i < 200; ++i) {
        ++emotions[int(Character::RandomPreFinishEmotion())];
        ++emotions[int(Character::RandomFinishEmotion())];
    }
    EXPECT_GT(emotions[int(Emotion::Emphasis)], 0);
    EXPECT_GT(emotions[int(Emotion::Stars)], 0);
    EXPECT_GT(emotions[int(Emotion::Like)], 0);
    EXPECT_GT(emotions[int(Emotion::Greetings)], 0);
    EXPECT_EQ(emotions[int(Emotion::Emphasis)] + emotions[int(Emotion::Stars)], 200);
}

// The letter lessons' opening: without voices (the first one's lack logged), the greeting's
// flips, then the presenter in its corner by either move, and 0.3 s more.
TEST_F(CharacterTest, TheLetterLessonsOpeningLeavesThePresenterInItsCornerByEitherMove)
{
    // Wraps a routine so that its end can be seen from outside: the flag is raised after the
    // awaited routine has finished. Being a static function it has no captures to outlive; the
    // routine and the pointer are parameters and are kept in the coroutine's own frame while it is
    // suspended.
    struct Then {
        static engine::Routine Done(engine::Routine opening, bool* done)
        {
            co_await std::move(opening);
            *done = true;
        }
    };
    for (auto move : {Steps::CornerMove::Move, Steps::CornerMove::HideFromCenter}) {
        SCOPED_TRACE(int(move));
        const auto p = character->GetTransform()->Position();
        // The pass before may have left the presenter in the corner, so each move starts again
        // from the centre's height, with x and z kept.
        character->GetTransform()->SetPosition({p.x, 0.0f, p.z});
        bool done = false;
        character->StartRoutine(
            Then::Done(Steps::IntroToCorner(character, nullptr, nullptr, nullptr, Emotion::Hearts, Emotion::Question, move), &done));
        // Holds the first frame on which the corner animation is seen on track 1; -1 means not
        // seen yet. The predicate is called while stepping, so it can note this frame and still
        // report whether the routine is done, within 600 frames (10 s).
        int started = -1;
        ASSERT_TRUE(StepUntil(
            [&] {
                if (started < 0 && Track(1) == "to_corner") started = engine::Time::FrameCount();
                return done;
            },
            600));
        // With -1 left in it, the length measured below would come out too long and pass for the
        // wrong reason. The expected 0.9 s are 54 frames; the allowance of one and a half frames
        // lets 53 pass and 52 fail.
        ASSERT_GE(started, 0) << "the corner move was played";
        // At least the 0.6 s corner animation, then 0.3 s.
        EXPECT_GE(float(engine::Time::FrameCount() - started) / 60.0f, 0.9f - 1.5f / 60.0f);
        // The exact corner height is checked for the hide alone; for the other move the test asks
        // for the animation and its time.
        if (move == Steps::CornerMove::HideFromCenter) {
            EXPECT_NEAR(Y(), character->CornerHeight(), 1e-3f);
        }
        EXPECT_TRUE(log->Contains("no first intro voice"));
    }
}

// The lessons' goodbye: the presenter to the centre, then each closing voice given with its flip,
// one after the other (a flip and its voice both ended before the next), idle after the second
// and the third.
TEST_F(CharacterTest, TheGoodbyeFlipsToEachClosingVoicesFaceInTurnFromTheCentre)
{
    struct Then {
        static engine::Routine Done(engine::Routine goodbye, bool* done)
        {
            co_await std::move(goodbye);
            *done = true;
        }
    };
    struct Case {
        const char* name;
        bool second, third;
        std::vector<std::string> faces;
        std::string trackAtEnd;
    };
    // The faces follow the voices that are present: without the second voice its "hearts" flip is
    // skipped as well, and the third still comes. With the first voice alone the body is left on
    // "talk", since the return to idle belongs to the second and third.
    const Case cases[] = {
        {"three voices", true, true, {"stars", "hearts", "greetings"}, "idle"},
        {"the first only", false, false, {"stars"}, "talk"},
        {"no second", false, true, {"stars", "greetings"}, "idle"},
    };
    Make<LessonTemplate::VoiceOver>("VoiceOver");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The sampling below skips the idle face, so the presenter must start with it. A
        // "greetings" left from the case before would be recorded as the first face of the next.
        character->MakeIdleEmotion();
        character->SetIdle();
        auto spec = std::make_shared<LessonTemplate::SoundsSpec>();
        spec->finishClip1 = Clip("finish1", 0.8f);
        if (c.second) spec->finishClip2 = Clip("finish2", 0.8f);
        if (c.third) spec->finishClip3 = Clip("finish3", 0.8f);
        bool done = false;
        const int start = engine::Time::FrameCount();
        character->StartRoutine(
            Then::Done(Steps::GoodbyeInCenter(character, spec, Emotion::Stars, Emotion::Hearts, Emotion::Greetings), &done));
        std::vector<std::string> faces;
        ASSERT_TRUE(StepUntil(
            [&] {
                const auto face = character->CurrentFace();
                // Records a face when it differs from the last one recorded, so one held for many
                // frames counts once. It would also merge two equal faces in a row, which is why
                // neighbouring voices are given different emotions here.
                if (face != "idle" && (faces.empty() || faces.back() != face)) faces.push_back(face);
                return done;
            },
            600));
        EXPECT_EQ(faces, c.faces);
        // The 0.4 s move to the centre, then each 0.8 s voice in turn.
        const float took = float(engine::Time::FrameCount() - start) / 60.0f;
        // A voice of 0.8 s outlasts its flip of 0.5 s, so the voices set the pace. Three voices
        // need at least 0.4 + 3 * 0.8 = 2.8 s, or 168 frames less the two allowed; one voice needs
        // 1.2 s. Voices that overlapped would finish sooner and fail.
        EXPECT_GE(took, 0.4f + 0.8f * float(c.faces.size()) - 2.0f / 60.0f);
        EXPECT_EQ(Track(0), c.trackAtEnd);
        // One more second, longer than a flip or a voice, lets anything still running end before
        // the next case reuses the presenter.
        Step(60);
    }
}

} // namespace
} // namespace GameContents::IntroductionKit::test
