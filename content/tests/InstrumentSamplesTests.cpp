// The free-play instrument samples: each is played by its fixture, shot mid-play (notes rising
// from the keys, dancers dancing over their lit lamps, flashes over the keys while notes drift
// across the sky), and left by the back button (no finish of their own), by itself and down the
// menu road.
#include "content/tests/SampleFixture.h"

#include "GameContents/Gravenbolt_musical_instruments_11f0a2b7/Piano.h"
#include "GameContents/Gravenbolt_musical_instruments_8f3240d1/Game.h"
#include "GameContents/Gravenbolt_musical_instruments_aa68c882/Game.h"
#include "GameContents/Gravenbolt_musical_instruments_be5051d8/DrumSystem.h"
#include "GameContents/Gravenbolt_musical_instruments_be5051d8/WavesController.h"
#include "GameContents/Gravenbolt_musical_instruments_e877a543/Game.h"
#include "GameContents/Gravenbolt_musical_instruments_71a19ac1/Flute.h"
#include "GameContents/Gravenbolt_musical_instruments_d24ab74e/Piano.h"
#include "GameContents/Gravenbolt_musical_instruments_d31488d9/BgTunesRunner.h"
#include "GameContents/Gravenbolt_musical_instruments_d31488d9/Piano.h"
#include "GameContents/Gravenbolt_musical_instruments_f0398ff5/Saxophone.h"
#include "GameContents/board_game_kit/ObjectsPool.h"
#include "GameContents/instrument_kit/TuneFX.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonClip.h"
#include "engine/anim/TrackEntry.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Files.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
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

class InstrumentSampleTest : public SampleFixtureTest {
protected:
    void ShootOnce(const std::string& file, const std::function<void(const engine::RenderTexture&)>& check)
    {
        if (shot) return;
        shot = true;
        engine::SoftwareRenderer::Get().RenderFrame();
        EXPECT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" / file));
        check(*engine::RenderTexture::ScreenBuffer());
    }
    // Plays the fixture without its back press: the instrument stays open and never finishes.
    void PlayByItself(const std::string& id, int frames, const std::function<void()>& eachFrame)
    {
        const fs::path folder = engine::test::MakeTempDir("velmora-" + id);
        auto text = engine::Files::Read(engine::testing::SourceDir() / "content" / "games" / id / "play.input");
        ASSERT_TRUE(text);
        const auto back = text->find("tap CanvasGames/BackButton");
        ASSERT_NE(back, std::string::npos);
        const fs::path script = folder / "play.input";
        engine::Files::WriteAtomic(script, text->substr(0, back));
        StartFixture(id, script);
        if (HasFatalFailure()) return;
        std::optional<int> status;
        for (int i = 0; i < frames && !status; ++i) {
            Step();
            eachFrame();
            status = launcher->ExitStatus();
        }
        ASSERT_EQ(status, 0) << launcher->Player()->Failure() << " / " << launcher->Game()->Failure();
        EXPECT_TRUE(FinishFrames().empty()) << "an instrument never finishes";
        EXPECT_FALSE(log->Contains(engine::LogLevel::Error, ""));
        EXPECT_FALSE(log->Contains("has no atlas"));
        EXPECT_FALSE(log->Contains("has no image for region"));
        launcher.reset();
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    void LeaveByBackDownTheMenuRoad(const std::string& id, int frames, const std::function<void()>& eachFrame = {})
    {
        const fs::path folder = engine::test::MakeTempDir("velmora-" + id);
        const auto status = RunDownTheMenuRoad(id, folder, frames, eachFrame);
        EXPECT_EQ(status, 0) << (launcher ? launcher->Player()->Failure() : "");
        EXPECT_EQ(log->Count("[LoadConfigGameDatabase] start loading: " + id), 1);
        EXPECT_EQ(log->Count("[UICanvasGame] OnButtonBackClick"), 1);
        EXPECT_EQ(log->Count("UICanvasGame.OnFinish:"), 0);
        EXPECT_TRUE(FinishFrames().empty());
        launcher.reset();
        std::error_code ec;
        fs::remove_all(folder, ec);
    }

    bool shot = false;
};

// Notes rising from the keys the finger slid over, at most the pool's six at once.
int RisingNotes()
{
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
    auto* pool = GameContents::BoardGameKit::ObjectsPool::SharedInstance;
    auto keyRect = engine::testing::ScreenRectOf(engine::SceneObject::Find(key), false);
    if (!pool || !keyRect) return nullptr;
    for (auto& obj : pool->pooledObjects) {
        if (!obj || !obj->ActiveSelf()) continue;
        auto note = engine::testing::ScreenRectOf(obj.Get(), false);
        if (note && note->y > keyRect->y + keyRect->height) return obj.Get();
    }
    return nullptr;
}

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

TEST_F(InstrumentSampleTest, TheFreePianoIsLeftByBackDownTheMenuRoad)
{
    LeaveByBackDownTheMenuRoad("musical_instruments_piano", 6000);
}

// Strings whose glow is lit now.
int Glowing(const Strings::Game& game)
{
    int n = 0;
    for (auto& st : game.strings)
        if (st && st->playingImage && st->playingImage->Color().a > 0.3f) ++n;
    return n;
}

TEST_F(InstrumentSampleTest, TheStringsGlowAsTheFingerStrumsAndTheSwitchSwapsTheBank)
{
    bool bankSwapped = false, chordInForce = false, handShown = false;
    PlayByItself("musical_instruments_strings", 6000, [&] {
        auto* game = engine::SceneObject::FindObjectOfType<Strings::Game>();
        if (!game) return;
        if (game->switcher && game->switcher->IsTurnedOn()) bankSwapped = true;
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

TEST_F(InstrumentSampleTest, TheGuitarPlaysOneTuneAtATime)
{
    int tunesStarted = 0;
    engine::AudioClipPtr playing;
    bool handWhilePlaying = false, handShown = false;
    PlayByItself("musical_instruments_guitar", 6000, [&] {
        auto* game = engine::SceneObject::FindObjectOfType<Guitar::Game>();
        if (!game || !game->audio) return;
        const bool plays = game->audio->IsPlaying();
        if (plays && game->audio->Clip() != playing) ++tunesStarted;
        playing = plays ? game->audio->Clip() : nullptr;
        if (auto* hint = game->hintController.Get()) {
            handShown = handShown || hint->isHintActive;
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

TEST_F(InstrumentSampleTest, TheDrumsRollAcrossThePadsWhileTheWavesJump)
{
    int most = 0;
    bool handShown = false;
    PlayByItself("musical_instruments_drums", 6000, [&] {
        auto* drums = engine::SceneObject::FindObjectOfType<Drums::DrumSystem>();
        auto* waves = engine::SceneObject::FindObjectOfType<Drums::WavesController>();
        if (!drums || !waves) return;
        int ringing = 0;
        for (auto& pad : drums->tuneButtons)
            if (pad && pad->audioSource && pad->audioSource->IsPlaying()) ++ringing;
        most = std::max(most, ringing);
        if (auto* hint = drums->hintTapController.Get()) handShown = handShown || hint->isHintActive;
        if (ringing < 3) return;
        ShootOnce("musical_instruments_drums-roll.png", [&](const engine::RenderTexture& screen) {
            for (const char* name : {"Pad0", "Pad1", "Pad2", "Pad3", "Wave0"})
                EXPECT_TRUE(engine::testing::Shows(screen, name)) << name;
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
    auto* camera = engine::Camera::Main();
    const auto a = camera->WorldToScreenPoint(box.Min());
    const auto b = camera->WorldToScreenPoint(box.Max());
    return {int(std::min(a.x, b.x)), int(std::min(a.y, b.y)), int(std::abs(b.x - a.x)), int(std::abs(b.y - a.y))};
}

TEST_F(InstrumentSampleTest, TheBellsRingOverOneAnother)
{
    int rings = 0;
    bool subscribed = false, handShown = false;
    PlayByItself("musical_instruments_bells", 6000, [&] {
        auto* game = engine::SceneObject::FindObjectOfType<Bells::Game>();
        if (!game) return;
        if (!subscribed)
            for (auto& bell : game->buttons)
                if (bell) bell->OnTunePlayed.Add([&rings](Bells::BellButton*) { ++rings; });
        subscribed = true;
        if (auto* hint = game->hintController.Get()) {
            if (hint->isHintActive && !handShown && hint->worldHandAnim)
                EXPECT_TRUE(hint->worldHandAnim->GetSceneObject()->ActiveSelf());
            handShown = handShown || hint->isHintActive;
        }
        if (rings < 10 || engine::SoundManager::AudioCount() < 5) return;
        ShootOnce("musical_instruments_bells-rings.png", [&](const engine::RenderTexture& screen) {
            for (auto& bell : game->buttons) {
                // The bells are skeletons in the world: their touch areas on the screen.
                auto* area = bell->GetComponent<engine::Collider2D>();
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
    auto* state = skeleton ? skeleton->GetAnimationState() : nullptr;
    auto entry = state ? state->GetCurrent(0) : nullptr;
    return entry && entry->Animation() ? entry->Animation()->Name() : "";
}

bool IsMove(const std::string& animation) { return animation.rfind("move0", 0) == 0; }

TEST_F(InstrumentSampleTest, TheDancingPianoMakesThePressedKeysDancersDanceUnderTheirLamps)
{
    std::set<std::string> dances;
    bool otherSet = false, handShown = false;
    PlayByItself("musical_instruments_piano_dance", 6000, [&] {
        auto* piano = engine::SceneObject::FindObjectOfType<DancingPiano::Piano>();
        if (!piano || piano->characterControllers.size() != 2) return;
        auto* current = piano->currentController.Get();
        if (!current) return;
        const bool second = current == piano->characterControllers[1].Get();
        otherSet = otherSet || second;
        if (piano->hintController) handShown = handShown || piano->hintController->isHintActive;
        for (size_t i = 0; i < current->characters.size(); ++i) {
            const auto dance = Playing(current->characters[i]->GetComponent<engine::SkeletonGraphic>());
            if (!IsMove(dance)) continue;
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
                flashed.insert(i);
                flash = piano->visualFX[i]->GetSceneObject();
            }
        // A note on its way, wholly on the screen, past the first quarter of its crossing and
        // clear of the flash.
        engine::SceneObject* note = nullptr;
        const engine::RectInt screen{0, 0, engine::Screen::Width(), engine::Screen::Height()};
        auto flashRect = flash ? engine::testing::ScreenRectOf(flash) : std::nullopt;
        for (auto& tune : runner->bgTunes) {
            auto rect = engine::testing::ScreenRectOf(tune->GetSceneObject(), false);
            if (rect && engine::testing::Inside(*rect, screen) && rect->x < screen.width * 3 / 4 && flashRect &&
                !engine::testing::Overlap(*rect, *flashRect))
                note = tune->GetSceneObject();
        }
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
    auto* pool = GameContents::BoardGameKit::ObjectsPool::SharedInstance;
    if (!pool) return 0;
    int n = 0;
    for (auto& obj : pool->pooledObjects) {
        if (!obj || !obj->ActiveSelf()) continue;
        ++n;
        auto* fx = obj->GetComponent<GameContents::InstrumentKit::TuneFX>();
        const float alpha = fx && fx->tuneImage ? fx->tuneImage->Color().a : 0;
        if (alpha > 0.6f && alpha < 0.95f) *onItsWay = obj.Get();
    }
    return n;
}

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

} // namespace
} // namespace Velmora::Cli::test
