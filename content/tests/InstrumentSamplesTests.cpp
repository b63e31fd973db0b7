// The free-play instrument samples: each is played by its fixture, shot mid-play (notes rising from
// the keys, dancers dancing over their lit lamps, flashes over the keys while notes drift across
// the sky), and left by the back button (no finish of their own), under the in-game canvas and down
// the menu road. The free-play samples of the music modules (the instruments, the cut-scene book
// and the dancing toy): each is played by its fixture, shot mid-play, and left by the back button
// (no finish of its own), under the in-game canvas and down the menu road.
#include "content/tests/SampleFixture.h"

#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_11f0a2b7/Piano.h"
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_8f3240d1/Game.h"
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_aa68c882/Game.h"
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_be5051d8/DrumSystem.h"
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_be5051d8/WavesController.h"
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_e877a543/Game.h"
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_71a19ac1/Flute.h"
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_d24ab74e/Piano.h"
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_d31488d9/BgTunesRunner.h"
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_d31488d9/Piano.h"
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_f0398ff5/Saxophone.h"
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_8b9c9ec5/DJPanel.h"
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_8b9c9ec5/DiskController.h"
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_8b9c9ec5/MusicController.h"
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_dbb1eab7/MusicPlayer.h"
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_38729540/TunePlayer.h"
#include "GameContents/games/cut_scene/Gravenbolt_cut_scene_9a84f134/Book.h"
#include "GameContents/games/dancing/LantorixManagement_dancing_5193d6dd/PopElements.h"
#include "GameContents/kits/board_game_kit/ObjectsPool.h"
#include "GameContents/kits/instrument_kit/TuneFX.h"
#include "GameContents/kits/instrument_kit/TuneKey.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonClip.h"
#include "engine/anim/TrackEntry.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Files.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonClip.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Image.h"

#include <cmath>
#include <filesystem>
#include <set>

namespace Velmora::Cli::test {
namespace {

namespace fs = std::filesystem;
namespace FreePiano = GameContents::Gravenbolt_musical_instruments_11f0a2b7;
namespace Strings = GameContents::Gravenbolt_musical_instruments_e877a543;
namespace Guitar = GameContents::Gravenbolt_musical_instruments_8f3240d1;
namespace Drums = GameContents::Gravenbolt_musical_instruments_be5051d8;
namespace Bells = GameContents::Gravenbolt_musical_instruments_aa68c882;
namespace DancingPiano = GameContents::Gravenbolt_musical_instruments_d24ab74e;
namespace NotesPiano = GameContents::Gravenbolt_musical_instruments_d31488d9;
namespace Saxophone = GameContents::Gravenbolt_musical_instruments_f0398ff5;
namespace Flute = GameContents::Gravenbolt_musical_instruments_71a19ac1;
namespace DiscJockey = GameContents::Gravenbolt_musical_instruments_8b9c9ec5;
namespace MusicPlayer = GameContents::Gravenbolt_musical_instruments_dbb1eab7;
namespace TunePlayer = GameContents::Gravenbolt_musical_instruments_38729540;
namespace CutScene = GameContents::Gravenbolt_cut_scene_9a84f134;
namespace Dancing = GameContents::LantorixManagement_dancing_5193d6dd;

// Base of the sample tests below. A test hands PlayByItself an observer that runs after each step,
// reads the live scene objects, latches what it sees into locals of the test body and calls
// ShootOnce on the first frame that meets its condition. The EXPECTs after the run then judge the
// latched values. Something that lasts a single frame is therefore still known at the end, and a
// moment that never came shows as a false flag.
class InstrumentSampleTest : public SampleFixtureTest {
protected:
    // Renders the current frame, saves it under the name given and lets `check` look at the screen
    // buffer, at most once per test. Observers may call it on every frame that fits their
    // condition; calls after the first return at once.
    void ShootOnce(const std::string& file, const std::function<void(const engine::RenderTexture&)>& check)
    {
        if (shot) return;
        // Set before the picture is taken and checked, so an ASSERT that leaves `check` early
        // cannot cause a second shot. A true `shot` thus says that the moment came, not that its
        // checks passed.
        shot = true;
        // The observer has just decided on the state of the scene, so the frame is rendered here,
        // and the file and the buffer handed to `check` show that same state.
        engine::SoftwareRenderer::Get().RenderFrame();
        EXPECT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" / file));
        check(*engine::RenderTexture::ScreenBuffer());
    }
    // Plays the fixture without its back press: the instrument stays open and never finishes.
    void PlayByItself(const std::string& id, int frames, const std::function<void()>& eachFrame)
    {
        // The shortened script goes to a temporary folder, so the sample's own play.input in the
        // source tree stays as it is.
        const fs::path folder = engine::test::MakeTempDir("velmora-" + id);
        auto text = engine::Files::Read(engine::testing::SourceDir() / "content" / "games" / id / "play.input");
        ASSERT_TRUE(text);
        // The script is cut at the first back press, and whatever follows it goes too: "wait 90",
        // then the tap on the back button, then more lines leaves just "wait 90" with its line
        // break. The assert matters because substr(0, npos) would copy the whole text, and a
        // script without that exact tap would be played uncut without a word.
        const auto back = text->find("tap CanvasGames/BackButton");
        ASSERT_NE(back, std::string::npos);
        const fs::path script = folder / "play.input";
        engine::Files::WriteAtomic(script, text->substr(0, back));
        StartFixture(id, script);
        // A fatal failure inside StartFixture returns from that method alone, so it has to be
        // asked for here before the loop uses the launcher. In the same way an ASSERT in this
        // method returns to the test, which still goes on to its own EXPECTs.
        if (HasFatalFailure()) return;
        std::optional<int> status;
        // Only steps that StepCounted reports as counted use up the `frames` budget, while the
        // observer runs on every pass. An observer that counts its own calls therefore counts
        // passes, which can be more than the counted frames.
        for (int counted = 0; counted < frames && !status;) {
            if (StepCounted()) ++counted;
            eachFrame();
            // Read after the observer, so the pass in which the player exits is still observed
            // before the loop ends.
            status = launcher->ExitStatus();
        }
        // Expects a real exit with code 0. If the budget ran out first, `status` is still empty,
        // and an empty optional does not equal 0, so a run that hangs fails here along with one
        // that exits with another code.
        ASSERT_EQ(status, 0) << launcher->Player()->Failure() << " / " << GameFailure();
        EXPECT_TRUE(FinishFrames().empty()) << "an instrument never finishes";
        ExpectNoErrorLogged();
        EXPECT_FALSE(log->Contains("has no atlas"));
        EXPECT_FALSE(log->Contains("has no image for region"));
        // The launcher goes before the folder that holds its script. The removal takes an
        // error_code, so a folder that cannot be deleted neither throws nor fails the test.
        launcher.reset();
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    // Runs the sample down the menu road and judges it by its log: one load of this id, one click
    // on back and no finish. Exact counts are used so that a back press which is lost, or handled
    // twice, fails just as a finish does. The observer is optional, and the tests in this file
    // leave it out.
    void LeaveByBackDownTheMenuRoad(const std::string& id, int frames, const std::function<void()>& eachFrame = {})
    {
        const fs::path folder = engine::test::MakeTempDir("velmora-" + id);
        const auto status = RunDownTheMenuRoad(id, folder, frames, eachFrame);
        // The launcher may be null at this point, so the failure text asks for it first.
        EXPECT_EQ(status, 0) << (launcher ? launcher->Player()->Failure() : "");
        EXPECT_EQ(log->Count("[LoadConfigGameDatabase] start loading: " + id), 1);
        EXPECT_EQ(log->Count("[UICanvasGame] OnButtonBackClick"), 1);
        EXPECT_EQ(log->Count("UICanvasGame.OnFinish:"), 0);
        EXPECT_TRUE(FinishFrames().empty());
        launcher.reset();
        std::error_code ec;
        fs::remove_all(folder, ec);
    }

    // Written by ShootOnce and read by the tests after the run. GoogleTest builds a new fixture
    // object for each test, so it starts out false every time.
    bool shot = false;
};

// Compares red, green and blue within 0.01 and leaves alpha out: 0.500 and 0.505 are the same,
// 0.50 and 0.52 are not, and a colour that differs in its alpha alone counts as unchanged.
bool SameColour(engine::Color a, engine::Color b)
{
    return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f;
}

// Notes rising from the keys the finger slid over, at most the pool's six at once.
int RisingNotes()
{
    // The pool may not exist yet while the scene is coming up, which counts as no notes. Its list
    // also keeps the notes at rest, so the active ones are counted instead of taking the list's
    // size.
    auto* pool = GameContents::BoardGameKit::ObjectsPool::SharedInstance;
    if (!pool) return 0;
    int n = 0;
    for (auto& obj : pool->pooledObjects)
        if (obj && obj->ActiveSelf()) ++n;
    return n;
}

// A rising note that stands wholly above the top of the key `key`, or none.
engine::SceneObject* NoteAbove(const std::string& key)
{
    // Needs both the pool and the key's rectangle. While either is missing the answer is none,
    // which the observer treats as "not yet".
    auto* pool = GameContents::BoardGameKit::ObjectsPool::SharedInstance;
    auto keyRect = engine::testing::ScreenRectOf(engine::SceneObject::Find(key), false);
    if (!pool || !keyRect) return nullptr;
    for (auto& obj : pool->pooledObjects) {
        if (!obj || !obj->ActiveSelf()) continue;
        auto note = engine::testing::ScreenRectOf(obj.Get(), false);
        // Screen y grows upwards, so a rectangle's y is its bottom edge and y + height its top.
        // With a key at y 100 and height 200, a note whose bottom is at 301 stands above it, and
        // one at 300 still touches its top edge and does not count.
        if (note && note->y > keyRect->y + keyRect->height) return obj.Get();
    }
    return nullptr;
}

// The shot needs three notes up at once and one of them clear of the first key, so a note still
// drawn over the keyboard cannot pass for a risen one. `most` and `handShown` are updated before
// the early return, so they cover the whole run, the frames after the shot included.
TEST_F(InstrumentSampleTest, TheFreePianoSendsNotesUpAsTheFingerSlides)
{
    int most = 0;
    bool handShown = false;
    PlayByItself("musical_instruments_piano", 6000, [&] {
        if (!engine::SceneObject::FindObjectOfType<FreePiano::Piano>()) return;
        const int rising = RisingNotes();
        most = std::max(most, rising);
        if (auto* hint = engine::SceneObject::FindObjectOfType<FreePiano::HintShowController>())
            handShown = handShown || hint->isHintActive;
        // Three world units up: the note leaves the keyboard below it.
        auto* risen = NoteAbove("Key0");
        if (rising < 3 || !risen) return;
        ShootOnce("musical_instruments_piano-notes.png", [&](const engine::RenderTexture& screen) {
            for (const char* key : {"Key0", "Key3", "Key7"}) EXPECT_TRUE(engine::testing::Shows(screen, key)) << key;
            EXPECT_TRUE(engine::testing::Shows(screen, "Melody0"));
            EXPECT_TRUE(engine::testing::Shows(screen, "Melody1"));
            EXPECT_TRUE(engine::testing::Shows(screen, risen)) << "a note risen above the keys";
        });
    });
    EXPECT_TRUE(shot) << "the slide never had three notes rising, one of them above the keys";
    EXPECT_LE(most, 6) << "no more notes than the pool holds";
    EXPECT_TRUE(handShown) << "the idle hand came after 8 s without play";
}

// Leaving by back has a test of its own because PlayByItself cuts the back press out of its
// script. The checks are the ones LeaveByBackDownTheMenuRoad makes, and the other instruments
// follow the same pair of tests.
TEST_F(InstrumentSampleTest, TheFreePianoIsLeftByBackDownTheMenuRoad)
{
    LeaveByBackDownTheMenuRoad("musical_instruments_piano", 6000);
}

// Strings whose glow is lit now.
int Glowing(const Strings::Game& game)
{
    // A glow counts as lit while its alpha is above 0.3, so one that has nearly faded out no
    // longer does: alphas of 1.0, 0.5, 0.2 and 0 give two lit strings.
    int n = 0;
    for (auto& st : game.strings)
        if (st && st->playingImage && st->playingImage->Color().a > 0.3f) ++n;
    return n;
}

// `bankSwapped` is a latch and stays true once the switch has been seen on, while `knobAcross` and
// the count of lit strings are read anew each frame. Together they put the shot on a strum after
// the switch, with the knob at rest at its far end and not halfway along its slide.
TEST_F(InstrumentSampleTest, TheStringsGlowAsTheFingerStrumsAndTheSwitchSwapsTheBank)
{
    bool bankSwapped = false, chordInForce = false, handShown = false;
    PlayByItself("musical_instruments_strings", 6000, [&] {
        auto* game = engine::SceneObject::FindObjectOfType<Strings::Game>();
        if (!game) return;
        if (game->switcher && game->switcher->IsTurnedOn()) bankSwapped = true;
        // Wants the chord index and the button's look in the same frame: a chord is in force and
        // the first chord button shows itself selected.
        if (game->currentChordIndex >= 0 && game->toggleGroup && game->toggleGroup->buttons[0]->isSelected)
            chordInForce = true;
        if (auto* hint = game->hintController.Get()) handShown = handShown || hint->isHintActive;
        // A strum after the switch: its knob has slid all the way across.
        const bool knobAcross = game->switcher && game->switcher->switcher &&
                                game->switcher->switcher->AnchoredPosition().x >= game->switcher->onAnchoredX;
        if (!bankSwapped || !knobAcross || Glowing(*game) < 3) return;
        ShootOnce("musical_instruments_strings-strum.png", [&](const engine::RenderTexture& screen) {
            for (const char* name : {"String0", "String1", "String2", "String3", "Chord0", "Chord1", "Switch"})
                EXPECT_TRUE(engine::testing::Shows(screen, name)) << name;
            EXPECT_EQ(game->strings[0]->currentAudioClip, game->chordSounds_ON[0].chordSounds[0])
                << "the on bank's first chord is on the strings";
            // The strings lie on a guitar: its dark sound hole between the middle strings, the neck
            // above the body with the page showing beside it (no flat board), and every lit
            // string's glow, stretched as it rings, inside the screen.
            const auto at = [&](int x, int yFromTop) { return screen.Texel(x, screen.Height() - 1 - yFromTop); };
            // The points are given from the top of the picture, and `at` turns them into the
            // buffer's rows, which count from the bottom: in a buffer 1080 high, 584 from the top
            // is row 495. They are fixed pixels, so moving the guitar or changing the size of the
            // view means changing them as well.
            EXPECT_TRUE(NearColour(at(960, 584), engine::Color32(0x4A, 0x2A, 0x12, 255))) << "the sound hole";
            EXPECT_TRUE(NearColour(at(960, 272), engine::Color32(0x8A, 0x5A, 0x33, 255))) << "the neck";
            // Two points at the same height as the neck's, 400 pixels to either side of it. A flat
            // board drawn across the page would cover them and show its own colour there.
            for (int x : {560, 1360}) {
                EXPECT_TRUE(NearColour(at(x, 272), engine::Color32(0xFF, 0xF3, 0xE0, 255))) << "the page beside the neck at " << x;
            }
            const engine::RectInt whole{0, 0, screen.Width(), screen.Height()};
            for (const char* name : {"Glow0", "Glow1", "Glow2", "Glow3"}) {
                const auto glow = engine::testing::ScreenRectOf(engine::SceneObject::Find(name));
                // The rectangle is dereferenced on the next line, so a missing one has to stop
                // here. The assert leaves the check lambda alone, and the run goes on.
                ASSERT_TRUE(glow) << name;
                EXPECT_TRUE(engine::testing::Inside(*glow, whole, name));
            }
        });
    });
    EXPECT_TRUE(chordInForce);
    EXPECT_TRUE(shot) << "no strum lit three strings after the switch";
    EXPECT_TRUE(handShown) << "the idle hand came after 8 s without a string";
}

TEST_F(InstrumentSampleTest, TheStringsAreLeftByBackDownTheMenuRoad)
{
    LeaveByBackDownTheMenuRoad("musical_instruments_strings", 6000);
}

// A tune is counted as started when the source plays a clip other than the one remembered from the
// frame before. The shot falls on the first frame of the second tune, which is why the clip is
// expected to be the one at index 2 right then.
TEST_F(InstrumentSampleTest, TheGuitarPlaysOneTuneAtATime)
{
    int tunesStarted = 0;
    engine::AudioClipPtr playing;
    bool handWhilePlaying = false, handShown = false;
    PlayByItself("musical_instruments_guitar", 6000, [&] {
        auto* game = engine::SceneObject::FindObjectOfType<Guitar::Game>();
        if (!game || !game->audio) return;
        const bool plays = game->audio->IsPlaying();
        // Compared before `playing` is overwritten on the next line; the other way round no start
        // would ever be seen.
        if (plays && game->audio->Clip() != playing) ++tunesStarted;
        // Silence is remembered as null, so the same tune played again after a pause counts as a
        // new start. Frames that play A, A, B, nothing, B give three starts.
        playing = plays ? game->audio->Clip() : nullptr;
        if (auto* hint = game->hintController.Get()) {
            handShown = handShown || hint->isHintActive;
            // Both conditions are taken from the same frame. Two separate latches could not tell a
            // hand shown during a tune from one shown after it.
            handWhilePlaying = handWhilePlaying || (plays && hint->isHintActive);
        }
        if (!plays || tunesStarted < 2) return;
        ShootOnce("musical_instruments_guitar-tune.png", [&](const engine::RenderTexture& screen) {
            for (const char* name : {"Button0", "Button1", "Button2", "Button3"})
                EXPECT_TRUE(engine::testing::Shows(screen, name)) << name;
            EXPECT_EQ(game->audio->Clip(), game->musics[2]) << "the second press cut the first tune";
        });
    });
    EXPECT_TRUE(shot);
    EXPECT_GE(tunesStarted, 4);
    EXPECT_TRUE(handShown) << "the idle hand came after the tunes";
    EXPECT_FALSE(handWhilePlaying) << "no hand while a tune plays";
}

TEST_F(InstrumentSampleTest, TheGuitarIsLeftByBackDownTheMenuRoad)
{
    LeaveByBackDownTheMenuRoad("musical_instruments_guitar", 6000);
}

// The pads' sounds overlap as the finger rolls across them, so the number that ring in one frame
// shows the roll. The shot is taken as soon as three ring, while `most` follows the whole run and
// must come to exactly four.
TEST_F(InstrumentSampleTest, TheDrumsRollAcrossThePadsWhileTheWavesJump)
{
    int most = 0;
    bool handShown = false;
    PlayByItself("musical_instruments_drums", 6000, [&] {
        auto* drums = engine::SceneObject::FindObjectOfType<Drums::DrumSystem>();
        auto* waves = engine::SceneObject::FindObjectOfType<Drums::WavesController>();
        if (!drums || !waves) return;
        // Counted afresh on every frame; `most` keeps the highest count.
        int ringing = 0;
        for (auto& pad : drums->tuneButtons)
            if (pad && pad->audioSource && pad->audioSource->IsPlaying()) ++ringing;
        most = std::max(most, ringing);
        if (auto* hint = drums->hintTapController.Get()) handShown = handShown || hint->isHintActive;
        if (ringing < 3) return;
        ShootOnce("musical_instruments_drums-roll.png", [&](const engine::RenderTexture& screen) {
            for (const char* name : {"Pad0", "Pad1", "Pad2", "Pad3", "Wave0"})
                EXPECT_TRUE(engine::testing::Shows(screen, name)) << name;
            // The waves jump about the air only: one come down among the pads, onto the floor, is told.
            ExpectToldWhenPutBack("Wave0", {404, -438, 0}, "Canvas/WaveArea/Wave0 (the skeleton Skeletons/wave.json) at ");
        });
    });
    EXPECT_TRUE(shot) << "the roll never had three pads ringing together";
    EXPECT_EQ(most, 4) << "a roll across all four pads rings them together";
    EXPECT_TRUE(handShown);
}

TEST_F(InstrumentSampleTest, TheDrumsAreLeftByBackDownTheMenuRoad)
{
    LeaveByBackDownTheMenuRoad("musical_instruments_drums", 6000);
}

// A world box through the main camera, in screen pixels.
engine::RectInt WorldArea(const engine::Bounds& box)
{
    // Projects two opposite corners and takes the smaller coordinate and the absolute difference
    // on each axis, so it does not matter which corner lands left or lower on the screen. Corners
    // at (310.7, 200.2) and (250.1, 260.9) give x 250, y 200, width 60 and height 60, the
    // fractions being cut off. A main camera has to exist, as it is used without a check.
    auto* camera = engine::Camera::Main();
    const auto a = camera->WorldToScreenPoint(box.Min());
    const auto b = camera->WorldToScreenPoint(box.Max());
    return {int(std::min(a.x, b.x)), int(std::min(a.y, b.y)), int(std::abs(b.x - a.x)), int(std::abs(b.y - a.y))};
}

// `rings` is a running total fed by the bells' own event, while the sound count is what the sound
// manager reports in the current frame. The shot needs both: ten rings so far, and at least five
// sounds at that moment, which shows that a new ring does not cut off the earlier ones.
TEST_F(InstrumentSampleTest, TheBellsRingOverOneAnother)
{
    int rings = 0;
    bool subscribed = false, handShown = false;
    PlayByItself("musical_instruments_bells", 6000, [&] {
        auto* game = engine::SceneObject::FindObjectOfType<Bells::Game>();
        if (!game) return;
        // The handlers are added on the first frame that has the game. Without the flag each later
        // frame would add one more to each bell, and a single ring would be counted many times
        // over.
        if (!subscribed)
            for (auto& bell : game->buttons)
                if (bell) bell->OnTunePlayed.Add([&rings](Bells::BellButton*) { ++rings; });
        subscribed = true;
        if (auto* hint = game->hintController.Get()) {
            // Reads `handShown` before it is latched below, so the hand object is looked at when
            // the hint first comes up and not on every frame it stays.
            if (hint->isHintActive && !handShown && hint->worldHandAnim) {
                EXPECT_TRUE(hint->worldHandAnim->GetSceneObject()->ActiveSelf());
            }
            handShown = handShown || hint->isHintActive;
        }
        if (rings < 10 || engine::SoundManager::AudioCount() < 5) return;
        ShootOnce("musical_instruments_bells-rings.png", [&](const engine::RenderTexture& screen) {
            for (auto& bell : game->buttons) {
                // The bells are skeletons in the world: their touch areas on the screen.
                auto* area = bell->GetComponent<engine::Collider2D>();
                // A bell without a collider has no touch area to project, so the check stops there
                // instead of using a null pointer.
                ASSERT_NE(area, nullptr);
                EXPECT_TRUE(engine::testing::Shows(screen, WorldArea(area->GetBounds()), bell->GetSceneObject()->Name()));
            }
        });
    });
    EXPECT_TRUE(shot) << "never five rings at once";
    EXPECT_GE(rings, 14) << "a press on a bell rings it twice, a slide once a bell";
    EXPECT_TRUE(handShown);
}

TEST_F(InstrumentSampleTest, TheBellsAreLeftByBackDownTheMenuRoad)
{
    LeaveByBackDownTheMenuRoad("musical_instruments_bells", 6000);
}

// The animation a skeleton plays on its first track, or "".
std::string Playing(const engine::SkeletonGraphic* skeleton)
{
    // Each link of the chain may be missing: the skeleton, its state, a current entry, the entry's
    // animation. Any gap gives the empty string, so callers can compare names without null checks
    // of their own.
    auto* state = skeleton ? skeleton->GetAnimationState() : nullptr;
    auto entry = state ? state->GetCurrent(0) : nullptr;
    return entry && entry->Animation() ? entry->Animation()->Name() : "";
}

// A search from the end that may begin no later than position 0 can match only at the very start,
// which makes this a "starts with" test: "move03" passes and "remove03" does not.
bool IsMove(const std::string& animation) { return animation.rfind("move0", 0) == 0; }

// Dances are gathered from whichever set is on the stage, before the test for the second set, so
// both sets add to the eight. The picture is stricter: it waits for a dancer of the second set
// whose own lamp also plays a move.
TEST_F(InstrumentSampleTest, TheDancingPianoMakesThePressedKeysDancersDanceUnderTheirLamps)
{
    std::set<std::string> dances;
    bool otherSet = false, handShown = false;
    PlayByItself("musical_instruments_piano_dance", 6000, [&] {
        auto* piano = engine::SceneObject::FindObjectOfType<DancingPiano::Piano>();
        // Waits until both sets are there, as the second is used by its index just below.
        if (!piano || piano->characterControllers.size() != 2) return;
        auto* current = piano->currentController.Get();
        if (!current) return;
        const bool second = current == piano->characterControllers[1].Get();
        otherSet = otherSet || second;
        if (piano->hintController) handShown = handShown || piano->hintController->isHintActive;
        // Character i belongs to podium i. The loop runs over the characters and uses the same
        // index for the podiums, so there must be a podium for each character.
        for (size_t i = 0; i < current->characters.size(); ++i) {
            const auto dance = Playing(current->characters[i]->GetComponent<engine::SkeletonGraphic>());
            if (!IsMove(dance)) continue;
            // A set, so a dance that is seen on many frames, or from several characters, is held
            // once and the final size is the number of different dances.
            dances.insert(dance);
            if (!second || !IsMove(Playing(piano->podiums[i]->lampAnim.Get()))) continue;
            auto* dancer = current->characters[i]->GetSceneObject();
            auto* lamp = piano->podiums[i]->GetSceneObject();
            ShootOnce("musical_instruments_piano_dance-dancers.png", [&](const engine::RenderTexture& screen) {
                EXPECT_TRUE(engine::testing::Shows(screen, dancer)) << "the dancing character of the second set";
                EXPECT_TRUE(engine::testing::Shows(screen, lamp)) << "its lit lamp";
                for (const char* piece : {"Key0", "Key5", "SetButton0", "SetButton1", "Character10", "Character15"})
                    EXPECT_TRUE(engine::testing::Shows(screen, piece)) << piece;
            });
        }
    });
    EXPECT_TRUE(shot) << "no dancer of the second set ever danced over its lit lamp";
    EXPECT_TRUE(otherSet) << "the second set was chosen";
    EXPECT_EQ(dances.size(), 8u) << "every one of the eight dances came in turn";
    EXPECT_TRUE(handShown) << "the idle hand came after 8 s without play";
}

TEST_F(InstrumentSampleTest, TheDancingPianoIsLeftByBackDownTheMenuRoad)
{
    LeaveByBackDownTheMenuRoad("musical_instruments_piano_dance", 6000);
}

// The shot needs a flash and a drifting note in the same frame, and the two must not overlap on
// the screen, or the flash's pixels could pass for the note's. Flashed keys are kept by index in a
// set, so a flash that lasts many frames counts as one key.
TEST_F(InstrumentSampleTest, TheNotesPianoFlashesOverTheKeysWhileNotesDriftAcrossTheSky)
{
    std::set<size_t> flashed;
    int drifting = 0;
    PlayByItself("musical_instruments_piano_notes", 6000, [&] {
        auto* piano = engine::SceneObject::FindObjectOfType<NotesPiano::Piano>();
        auto* runner = engine::SceneObject::FindObjectOfType<NotesPiano::BgTunesRunner>();
        if (!piano || !runner) return;
        engine::SceneObject* flash = nullptr;
        for (size_t i = 0; i < piano->visualFX.size(); ++i)
            if (Playing(piano->visualFX[i].Get()) == "tap") {
                // Several keys may flash in one frame. All their indices are kept, while `flash`
                // ends up as the last one found, and that is the one the picture is checked for.
                flashed.insert(i);
                flash = piano->visualFX[i]->GetSceneObject();
            }
        // A note on its way, wholly on the screen, past the first quarter of its crossing and
        // clear of the flash.
        engine::SceneObject* note = nullptr;
        const engine::RectInt screen{0, 0, engine::Screen::Width(), engine::Screen::Height()};
        // With no flash there is no rectangle, and the loop below then picks no note.
        auto flashRect = flash ? engine::testing::ScreenRectOf(flash) : std::nullopt;
        for (auto& tune : runner->bgTunes) {
            auto rect = engine::testing::ScreenRectOf(tune->GetSceneObject(), false);
            // The left edge must have come below three quarters of the width, so in a view 1920
            // wide a note at x 1439 will do and one at 1440 is still too near the start of its
            // way.
            if (rect && engine::testing::Inside(*rect, screen) && rect->x < screen.width * 3 / 4 && flashRect &&
                !engine::testing::Overlap(*rect, *flashRect))
                note = tune->GetSceneObject();
        }
        // Tunes out of the queue are the ones under way: five tunes with three queued means two
        // drifting. The sizes are unsigned and subtracted before the cast, so this relies on the
        // queue holding no more than the full list.
        drifting = std::max(drifting, int(runner->bgTunes.size() - runner->queue.size()));
        if (!flash || !note) return;
        ShootOnce("musical_instruments_piano_notes-flash.png", [&](const engine::RenderTexture& frame) {
            EXPECT_TRUE(engine::testing::Shows(frame, flash)) << "the flash over the pressed key";
            EXPECT_TRUE(engine::testing::Shows(frame, note)) << "a drifting note";
            for (const char* key : {"Key0", "Key4", "Key7"}) EXPECT_TRUE(engine::testing::Shows(frame, key)) << key;
        });
    });
    EXPECT_TRUE(shot) << "no flash ever played while a note crossed the sky";
    EXPECT_EQ(flashed.size(), 8u) << "the slide flashed every key";
    EXPECT_GE(drifting, 2) << "notes drift one after another";
}

TEST_F(InstrumentSampleTest, TheNotesPianoIsLeftByBackDownTheMenuRoad)
{
    LeaveByBackDownTheMenuRoad("musical_instruments_piano_notes", 6000);
}

// Notes sent up by a wind instrument, and one of them on its way: fading, but still clear.
int WindNotes(engine::SceneObject** onItsWay)
{
    // Returns how many notes are active and writes `onItsWay` only when one fits, so the caller
    // must set that pointer to null beforehand. Where several fit, the last in the pool's order is
    // kept.
    auto* pool = GameContents::BoardGameKit::ObjectsPool::SharedInstance;
    if (!pool) return 0;
    int n = 0;
    for (auto& obj : pool->pooledObjects) {
        if (!obj || !obj->ActiveSelf()) continue;
        ++n;
        auto* fx = obj->GetComponent<GameContents::InstrumentKit::TuneFX>();
        // A note without the effect or its image gets alpha 0. It is still counted, but cannot be
        // chosen as the one on its way.
        const float alpha = fx && fx->tuneImage ? fx->tuneImage->Color().a : 0;
        // The window picks a note partway through its fade: at 0.97 it has hardly set out, at 0.8
        // it is chosen, and at 0.5 it is too faint to be looked for in the picture.
        if (alpha > 0.6f && alpha < 0.95f) *onItsWay = obj.Get();
    }
    return n;
}

// Three active notes alone are not enough for the shot; one must also be partly faded, which shows
// a note under way and not one that has just appeared.
TEST_F(InstrumentSampleTest, TheSaxophoneSendsNotesUpFromItsBellAsTheFingerSlides)
{
    int most = 0;
    bool handShown = false;
    PlayByItself("musical_instruments_saxophone", 6000, [&] {
        auto* sax = engine::SceneObject::FindObjectOfType<Saxophone::Saxophone>();
        if (!sax) return;
        if (sax->hintTapController) handShown = handShown || sax->hintTapController->isHintActive;
        engine::SceneObject* onItsWay = nullptr;
        const int notes = WindNotes(&onItsWay);
        most = std::max(most, notes);
        if (notes < 3 || !onItsWay) return;
        ShootOnce("musical_instruments_saxophone-notes.png", [&](const engine::RenderTexture& screen) {
            EXPECT_TRUE(engine::testing::Shows(screen, "Saxophone"));
            EXPECT_TRUE(engine::testing::Shows(screen, onItsWay)) << "a note on its way up";
            for (const char* key : {"Key0", "Key3", "Key5"}) EXPECT_TRUE(engine::testing::Shows(screen, key)) << key;
        });
    });
    EXPECT_TRUE(shot) << "the slide never had three notes rising";
    EXPECT_LE(most, 6) << "no more notes than the pool holds";
    EXPECT_TRUE(handShown) << "the idle hand came after 8 s without play";
}

TEST_F(InstrumentSampleTest, TheSaxophoneIsLeftByBackDownTheMenuRoad)
{
    LeaveByBackDownTheMenuRoad("musical_instruments_saxophone", 6000);
}

// Watches the hint just as the saxophone's test does, but expects the opposite. As the latch is
// fed on every frame that has the flute, one frame with an active hint anywhere in the run fails
// the test.
TEST_F(InstrumentSampleTest, TheFluteSendsNotesUpAndNeverShowsAHand)
{
    int most = 0;
    bool handShown = false;
    PlayByItself("musical_instruments_flute", 6000, [&] {
        auto* flute = engine::SceneObject::FindObjectOfType<Flute::Flute>();
        if (!flute) return;
        if (flute->hintTapController) handShown = handShown || flute->hintTapController->isHintActive;
        engine::SceneObject* onItsWay = nullptr;
        const int notes = WindNotes(&onItsWay);
        most = std::max(most, notes);
        if (notes < 3 || !onItsWay) return;
        ShootOnce("musical_instruments_flute-notes.png", [&](const engine::RenderTexture& screen) {
            EXPECT_TRUE(engine::testing::Shows(screen, "Flute"));
            EXPECT_TRUE(engine::testing::Shows(screen, onItsWay)) << "a note on its way up";
            for (const char* key : {"Key0", "Key3", "Key5"}) EXPECT_TRUE(engine::testing::Shows(screen, key)) << key;
        });
    });
    EXPECT_TRUE(shot) << "the slide never had three notes rising";
    EXPECT_LE(most, 6) << "no more notes than the pool holds";
    EXPECT_FALSE(handShown) << "the flute's hint has nothing to point at";
}

TEST_F(InstrumentSampleTest, TheFluteIsLeftByBackDownTheMenuRoad)
{
    LeaveByBackDownTheMenuRoad("musical_instruments_flute", 6000);
}

// Most of what is watched here lasts for a while, so each thing is reduced to what matters:
// touches on the disk to their first frame, loops to their names, pads to the highest number lit
// at once. The picture is taken at six lit pads, and the count after the run must still reach
// eight.
TEST_F(InstrumentSampleTest, TheDiscJockeyPanelFlashesPlaysItsDiskLoopsAndBells)
{
    std::vector<int> sectors;
    bool rocking = false, handShown = false, bellRang = false;
    std::set<std::string> loops;
    int mostLit = 0;
    PlayByItself("musical_instruments_dj", 6000, [&] {
        auto* panel = engine::SceneObject::FindObjectOfType<DiscJockey::DJPanel>();
        auto* disk = engine::SceneObject::FindObjectOfType<DiscJockey::DiskController>();
        if (!panel || !disk) return;
        // Acts on the first frame of a touch, when the disk is touched now and was not on the
        // frame before. A touch held for 50 frames adds its sector once, and the clip is turned
        // into a sector by its place in the disk's own list.
        if (disk->isTouching && !rocking) {
            const auto& clip = disk->audioSource->Clip();
            for (size_t i = 0; i < disk->sounds.size(); ++i)
                if (disk->sounds[i] == clip) sectors.push_back(int(i));
        }
        // Must come after the test above, which needs the value of the previous frame.
        rocking = disk->isTouching;
        if (auto* music = engine::SceneObject::FindObjectOfType<DiscJockey::MusicController>())
            if (music->audio && music->audio->IsPlaying()) loops.insert(music->audio->Clip()->Name());
        // Any one bell that sounds is enough, and the loop keeps an earlier yes.
        for (auto* bell : engine::SceneObject::FindObjectsOfType<GameContents::InstrumentKit::TuneKey>())
            bellRang = bellRang || (bell->audioSource && bell->audioSource->IsPlaying());
        if (auto* hint = engine::SceneObject::FindObjectOfType<DiscJockey::HintTapController>())
            handShown = handShown || hint->isHintActive;
        // A pad is lit when its colour differs from the default kept under the same index.
        // SameColour leaves alpha out, so a pad that merely fades is not counted.
        int lit = 0;
        for (size_t k = 0; k < panel->buttons.size(); ++k)
            if (!SameColour(panel->buttons[k]->image->Color(), panel->defaultColors[k])) ++lit;
        mostLit = std::max(mostLit, lit);
        if (lit < 6) return;
        ShootOnce("musical_instruments_dj-wave.png", [&](const engine::RenderTexture& screen) {
            for (const char* shown : {"Pad0", "Pad4", "Pad8", "DiskArea", "Loop0"})
                EXPECT_TRUE(engine::testing::Shows(screen, shown)) << shown;
            // The bells stand in the world, beside the panel.
            auto* bell = engine::SceneObject::Find("Bell0");
            ASSERT_NE(bell, nullptr);
            // The bell has only a world position here, so a square of 120 pixels is laid around
            // the projected point: a bell at (500, 300) is looked for from (440, 240) to (560,
            // 360).
            const auto at = engine::Camera::Main()->WorldToScreenPoint(bell->GetTransform()->Position());
            EXPECT_TRUE(engine::testing::Shows(screen, engine::RectInt{int(at.x) - 60, int(at.y) - 60, 120, 120}, "Bell0"));
        });
    });
    EXPECT_TRUE(shot) << "no wave lit six pads at once";
    EXPECT_GE(mostLit, 8) << "a wave reaches every other pad";
    // A vector and not a set, so the order counts and a third touch, had it been taken, would show
    // as an extra entry.
    EXPECT_EQ(sectors, (std::vector<int>{0, 2})) << "lower left, then upper right; the press while rocking is ignored";
    EXPECT_EQ(loops.size(), 2u) << "both chosen loops played";
    EXPECT_TRUE(bellRang);
    EXPECT_TRUE(handShown) << "the idle hand came after 8 s without play";
}

TEST_F(InstrumentSampleTest, TheDiscJockeyPanelIsLeftByBackDownTheMenuRoad)
{
    LeaveByBackDownTheMenuRoad("musical_instruments_dj", 6000);
}

// Pitch, pause and volume are sampled on every frame and judged after the run, so the test does
// not depend on the frame at which the script presses a button.
TEST_F(InstrumentSampleTest, TheMusicPlayerPlaysPausesAndChangesSpeedAndVolume)
{
    std::set<float> pitches;
    // Started at the wrong ends on purpose: the first sample of a volume between 0 and 1 replaces
    // both, and from then on they hold the true extremes.
    float quietest = 1, loudest = 0;
    bool paused = false, handOnAPiece = false;
    PlayByItself("musical_instruments_music_player", 6000, [&] {
        auto* game = engine::SceneObject::FindObjectOfType<MusicPlayer::Game>();
        if (!game || !game->audioSource) return;
        auto* source = game->audioSource.Get();
        // Sampled only while the source plays, so a pitch that is set and changed again in silence
        // leaves no trace.
        if (source->IsPlaying()) pitches.insert(source->Pitch());
        paused = paused || source->IsPaused();
        quietest = std::min(quietest, source->Volume());
        loudest = std::max(loudest, source->Volume());
        // The hand points at a piece when its position lies less than one unit from that of a
        // button. One such frame during the run is enough.
        if (auto* hint = game->hintController.Get(); hint && hint->isHintActive) {
            const auto hand = hint->handAnim->GetTransform()->Position();
            for (auto& b : game->buttonsGroup->buttons)
                if ((b->GetTransform()->Position() - hand).Magnitude() < 1) handOnAPiece = true;
        }
        // Waits until the clip is at least one second in and the tunes' animation is switched on,
        // so the picture shows the player well under way and not at the press itself.
        if (!source->IsPlaying() || !game->tunesAnim->GetSceneObject()->ActiveSelf() || source->Time() < 1) return;
        ShootOnce("musical_instruments_music_player-playing.png", [&](const engine::RenderTexture& screen) {
            for (const char* shown : {"Piece0", "Speaker", "Tunes", "Equalizer", "Play", "Pause", "VolumeBar"})
                EXPECT_TRUE(engine::testing::Shows(screen, shown)) << shown;
        });
    });
    EXPECT_TRUE(shot) << "the piece never played with its animations";
    EXPECT_TRUE(paused);
    // The floats are compared exactly and as a whole set, so a speed that is missing fails, and so
    // does any value in between, such as a pitch that slides from one speed to the next.
    EXPECT_EQ(pitches, (std::set<float>{1.0f, MusicPlayer::Game::SLOW_PITCH, MusicPlayer::Game::FAST_PITCH}));
    EXPECT_LT(quietest, 0.1f) << "the volume was slid down";
    EXPECT_GT(loudest, 0.9f);
    EXPECT_TRUE(handOnAPiece) << "with no music the idle hand points at a piece";
}

TEST_F(InstrumentSampleTest, TheMusicPlayerIsLeftByBackDownTheMenuRoad)
{
    LeaveByBackDownTheMenuRoad("musical_instruments_music_player", 6000);
}

// A dance is told by its track entry and not by its name, because the third tune is pressed twice
// in a row and must be listed twice. The buttons, the sound and the hand are read in the same
// frame, so each "while playing" flag speaks of one moment.
TEST_F(InstrumentSampleTest, TheTunePlayerDancesEachTuneOnce)
{
    std::vector<std::string> dances;
    engine::TrackEntryPtr lastEntry; // held, so a new entry cannot take its address
    bool plainWhilePlaying = false, handWhilePlaying = false, handShown = false;
    PlayByItself("musical_instruments_tune_player", 6000, [&] {
        auto* game = engine::SceneObject::FindObjectOfType<TunePlayer::Game>();
        if (!game || !game->audio || !game->anim) return;
        auto entry = game->anim->GetAnimationState()->GetCurrent(0);
        const std::string dance = entry && entry->Animation() ? entry->Animation()->Name() : "";
        // Every press sets a new entry on the performer's track.
        if (entry && entry != lastEntry && !dance.empty()) dances.push_back(dance);
        // Remembered on every pass, even when there is no entry, so each entry is listed once, on
        // the first frame it is seen.
        lastEntry = entry;
        bool anySelected = false;
        for (auto& b : game->buttonsGroup->buttons) anySelected = anySelected || b->isSelected;
        const bool playing = game->audio->IsPlaying();
        // Latches a frame in which the tune sounds and no button is selected, which shows that the
        // selection ends with the dance and not with the sound.
        plainWhilePlaying = plainWhilePlaying || (playing && !anySelected);
        auto* hint = game->hintController.Get();
        handWhilePlaying = handWhilePlaying || (playing && hint->isHintActive);
        handShown = handShown || hint->isHintActive;
        // The name is tested first: it is "tune-3" only when there is an entry, so the track time
        // can be read without another check. Buttons count from 0, so index 2 belongs to the third
        // tune. The 0.4 s let the dance get under way before the picture.
        if (dance != "tune-3" || !game->buttonsGroup->buttons[2]->isSelected || entry->TrackTime() < 0.4f) return;
        ShootOnce("musical_instruments_tune_player-dance.png", [&](const engine::RenderTexture& screen) {
            for (const char* shown : {"Performer", "Tune0", "Tune2", "Tune3"})
                EXPECT_TRUE(engine::testing::Shows(screen, shown)) << shown;
            // She stands on the hill that holds her: put back where she hovered over its top, she is told.
            ExpectToldWhenPutBack("Performer", {0, 140, 0}, "Canvas/Performer (the skeleton Skeletons/performer.json) at ");
        });
    });
    EXPECT_TRUE(shot) << "the third tune's dance never played";
    EXPECT_EQ(dances, (std::vector<std::string>{"tune-1", "tune-3", "tune-3"})) << "each press dances its tune once";
    EXPECT_TRUE(plainWhilePlaying) << "the buttons look plain once the dance ends, while the tune plays on";
    EXPECT_FALSE(handWhilePlaying) << "no hand while a tune plays";
    EXPECT_TRUE(handShown);
}

TEST_F(InstrumentSampleTest, TheTunePlayerIsLeftByBackDownTheMenuRoad)
{
    LeaveByBackDownTheMenuRoad("musical_instruments_tune_player", 6000);
}

// The shell's back button as the cut-scene book asks for it.
struct BackButtonRequests {
    // Subscribes for as long as the object lives. The events are given this object's address, so
    // it must stay where it was built until the destructor has run.
    BackButtonRequests()
    {
        GameEventManager::OnShowButtonBack().Add(this, &BackButtonRequests::Show);
        GameEventManager::OnHideButtonBack().Add(this, &BackButtonRequests::Hide);
    }
    // Takes off the same pairs of object and method that the constructor added. Without this the
    // events would go on calling into a local of a test that has ended.
    ~BackButtonRequests()
    {
        GameEventManager::OnShowButtonBack().Remove(this, &BackButtonRequests::Show);
        GameEventManager::OnHideButtonBack().Remove(this, &BackButtonRequests::Hide);
    }
    // The float that comes with the event plays no part; only the number of requests counts.
    void Show(float) { ++shown; }
    void Hide(float) { ++hidden; }
    int shown = 0;
    int hidden = 0;
};

// The pieces are gathered by name over the whole run, while the picture waits for one piece of the
// first chapter's second page. The counter is built before the sample starts, so no request made
// by the book is missed.
TEST_F(InstrumentSampleTest, TheCutSceneBookPlaysItsChaptersAndComesBack)
{
    BackButtonRequests back;
    std::set<std::string> pieces;
    bool skipShown = false, handOnAnIcon = false;
    int pageOneFrames = 0;
    PlayByItself("cut_scene_book", 6000, [&] {
        auto* book = engine::SceneObject::FindObjectOfType<CutScene::Book>(true);
        if (!book) return;
        // Goes through the pieces of every page, hidden ones too, and keeps the names of those
        // active together with all their parents. A piece that is switched on inside a hidden page
        // is not taken as seen.
        for (auto& chapter : book->pageViewers)
            for (auto& page : chapter->pages)
                for (auto& piece : page->narratives)
                    if (piece->ActiveInHierarchy()) pieces.insert(piece->Name());
        skipShown = skipShown || book->skipButton->ActiveInHierarchy();
        if (auto* hint = book->hintController.Get(); hint && hint->isHintActive) {
            const auto hand = hint->handAnim->GetTransform()->Position();
            for (auto& icon : book->chapterIcons)
                if ((icon->Position() - hand).Magnitude() < 1) handOnAnIcon = true;
        }
        auto* piece = engine::SceneObject::Find("Ch0Page1Piece0");
        // Counts passes in a row: nine with the piece shown and then one without it start again
        // from 0. The picture is thus taken on a page that has stood for ten passes and not on one
        // that is flicked past.
        pageOneFrames = piece && piece->ActiveInHierarchy() ? pageOneFrames + 1 : 0;
        if (pageOneFrames < 10) return;
        ShootOnce("cut_scene_book-page.png", [&](const engine::RenderTexture& screen) {
            for (const char* shown : {"Ch0Page1Piece0", "PageDot0", "PageDot1", "PageDot2", "Skip", "ChapterBack"})
                EXPECT_TRUE(engine::testing::Shows(screen, shown)) << shown;
        });
    });
    EXPECT_TRUE(shot) << "the skip never reached the second page";
    EXPECT_TRUE(skipShown) << "a touch brings skip in";
    // One request for each of the two chapters played. An exact count also catches a button that
    // is hidden again when a page turns.
    EXPECT_EQ(back.hidden, 2) << "the shell's back button hides for each chapter";
    EXPECT_EQ(back.shown, 2) << "and shows when the book screen returns";
    for (const char* seen : {"Ch0Page0Piece0", "Ch0Page1Piece0", "Ch0Page2Piece0", "Ch1Page0Piece0", "Ch1Page0Piece1",
                             "Ch1Page1Piece0", "Ch1Page1Piece1"})
        EXPECT_TRUE(pieces.count(seen)) << seen;
    EXPECT_TRUE(handOnAnIcon) << "on the book screen the idle hand points at a chapter";
}

TEST_F(InstrumentSampleTest, TheCutSceneBookIsLeftByBackDownTheMenuRoad)
{
    LeaveByBackDownTheMenuRoad("cut_scene_book", 6000);
}

// Lists a dance each time a new entry other than "idle" comes onto the dancer's first track. The
// same dance popped twice therefore counts twice, and the return to idle between dances is left
// out.
TEST_F(InstrumentSampleTest, TheDancerDancesThePoppedBubblesDance)
{
    std::vector<std::string> dances;
    engine::TrackEntryPtr lastEntry; // held, so a new entry cannot take its address
    size_t most = 0;
    PlayByItself("dancing_pop", 6000, [&] {
        auto* spawner = engine::SceneObject::FindObjectOfType<Dancing::PopElmntsSpawner>();
        if (!spawner) return;
        auto entry = spawner->characterRigVisual->GetAnimationState()->GetCurrent(0);
        if (entry && entry != lastEntry && entry->Animation() && entry->Animation()->Name() != "idle")
            dances.push_back(entry->Animation()->Name());
        // Updated for idle entries as well, so each entry is compared with the one directly before
        // it.
        lastEntry = entry;
        const auto drifting = engine::SceneObject::FindObjectsOfType<Dancing::PopElmnt>();
        most = std::max(most, drifting.size());
        if (dances.empty() || drifting.size() < 6) return;
        // `drifting` holds plain pointers found in this very frame. They are good inside the check
        // because ShootOnce runs it at once and does not keep it for later.
        ShootOnce("dancing_pop-dance.png", [&](const engine::RenderTexture& screen) {
            EXPECT_TRUE(engine::testing::Shows(screen, "Dancer"));
            EXPECT_TRUE(engine::testing::Shows(screen, "Stage"));
            // Elements that reach over the edge of the screen are passed over, and one that does
            // not show simply adds nothing to the count. Three visible ones are enough, as others
            // may be hidden behind the dancer or one another.
            int seen = 0;
            for (auto* element : drifting)
                if (auto rect = engine::testing::ScreenRectOf(element->GetSceneObject());
                    rect && engine::testing::Inside(*rect, {0, 0, engine::Screen::Width(), engine::Screen::Height()}))
                    seen += engine::testing::Shows(screen, element->GetSceneObject()) ? 1 : 0;
            EXPECT_GE(seen, 3) << "bubbles drift across the stage";
            // Mid-spin she is held by her foot on the floor: put back where she hovered over it, she is told.
            ExpectToldWhenPutBack("Dancer", {0, -60, 0}, "Canvas/Dancer (the skeleton Skeletons/dancer.json) at ");
        });
    });
    EXPECT_TRUE(shot) << "no dance with six bubbles out";
    EXPECT_EQ(dances.size(), 4u) << "each of the four pops starts its dance";
    // Position 0 means that the name starts with "dance-", so an entry of any other kind that
    // slipped into the list fails by its name even when the count of four is right.
    for (const auto& dance : dances) EXPECT_EQ(dance.rfind("dance-", 0), 0u) << dance;
    EXPECT_LE(most, 44u);
}

TEST_F(InstrumentSampleTest, TheDancingToyIsLeftByBackDownTheMenuRoad)
{
    LeaveByBackDownTheMenuRoad("dancing_pop", 6000);
}

} // namespace
} // namespace Velmora::Cli::test
