// The follow-the-melody piano in a scene made in code: only the key with the red dot sounds,
// the staff's pictures and sprites, the repeat button, the idle hand on the next key, the
// performance's timings and the finish, and staffs and melodies that do not fit the keyboard.
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_969c0b6d/Game.h"
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_969c0b6d/Register.h"
#include "GameContents/kits/instrument_kit/tests/InstrumentSceneTest.h"

#include "engine/media/AnimModule.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioResources.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/media/UiModule.h"
#include "protocol/GameEventManager.h"
#include "protocol/testing/HubRecorder.h"

#include <gtest/gtest.h>

#include <memory>

namespace GameContents::Gravenbolt_musical_instruments_969c0b6d::test {
namespace {

// The scene steps 0.125 s a frame, exact in binary: 0.5 s is 4 frames, 8 s is 64.
class MelodyTest : public InstrumentKit::test::InstrumentModuleScene<&kTypePrefix, &Register> {
protected:
    // The name is what identifies a sprite here: SpriteName() reads it back, so a test can tell
    // "blue" from "linePink" without looking at pixels.
    static std::shared_ptr<engine::Sprite> SpriteOf(const std::string& name, int w, int h)
    {
        auto texture = std::make_shared<engine::Texture2D>(w, h);
        auto sprite = engine::Sprite::Create(texture, engine::Rect{0, 0, float(w), float(h)}, {0.5f, 0.5f}, 100.0f);
        sprite->SetName(name);
        return sprite;
    }
    static engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, engine::Vector2 at, engine::Vector2 size)
    {
        return engine::test::UiRect(name, parent, at, size);
    }

    // The keyboard of 14 keys, a staff of `pictures` pictures and the idle hand; not started.
    Game* MakeScene(std::vector<TunesSet> melody, std::vector<float> timings = {}, int pictures = 4)
    {
        canvas = MakeCanvas();

        root = engine::SceneObject::CreateWith<engine::RectTransform>("Piano", canvas);
        // The root stays inactive while it is filled, so that Game does not start on empty lists.
        // Start() activates it once the melody, the keys and the hand are in place.
        root->SetActive(false);
        auto* game = root->AddComponent<Game>();
        for (int i = 0; i < 14; ++i) {
            // Keys 0 to 7 stand 100 apart in the lower row. Keys 8 to 13 are narrower and shifted
            // by half a step: key 8 is at -420 + 50 = -370, midway between key 0 at -420 and key 1
            // at -320.
            const bool black = i >= 8;
            auto* rect = Rect("Key" + std::to_string(i), root->GetTransform(),
                              black ? engine::Vector2{-420.0f + 100.0f * float(i - 8) + 50, -150} : engine::Vector2{-420.0f + 100.0f * float(i), -300},
                              black ? engine::Vector2{60, 150} : engine::Vector2{90, 250});
            rect->GetSceneObject()->AddComponent<engine::Image>();
            rect->GetSceneObject()->AddComponent<engine::AudioSource>();
            auto* key = rect->GetSceneObject()->AddComponent<PianoKey>();
            auto* dot = Rect("Dot" + std::to_string(i), rect, {0, -80}, {20, 20});
            // The dot lies on its key, so it is kept out of raycasts and a tap there reaches the
            // key.
            dot->GetSceneObject()->AddComponent<engine::Image>()->SetRaycastTarget(false);
            dot->GetSceneObject()->SetActive(false);
            key->redDot = dot;
            // One index joins a key, its clip and the note number in a melody, so both lists must
            // grow together.
            game->keys.push_back(key);
            game->keysSounds.push_back(Clip("note" + std::to_string(i), 0.3f));
        }
        for (int i = 0; i < pictures; ++i) {
            // Only the ends get a real place: the first at -300, the last at 300, and those
            // between are piled up at 0 for the game to spread. A single picture counts as the
            // first.
            auto* rect = Rect("Note" + std::to_string(i), root->GetTransform(),
                              {i == 0 ? -300.0f : i == pictures - 1 ? 300.0f : 0.0f, 200}, {40, 60});
            game->tunesImages.push_back(rect->GetSceneObject()->AddComponent<engine::Image>());
        }
        // The heights differ by ten, so a y value tells which entry was used: the tests expect
        // 120, the third, for E3 and 100, the first, for C4.
        game->tunesPositions = {100, 110, 120, 130, 140, 150, 160};
        game->tuneSpriteBlue = SpriteOf("blue", 20, 40);
        game->tuneSpritePink = SpriteOf("pink", 20, 40);
        game->tuneSpriteLineBlue = SpriteOf("lineBlue", 30, 40);
        game->tuneSpriteLinePink = SpriteOf("linePink", 30, 40);
        // The voices last whole frames: 1 s is 8 frames, and the tests step 9 to be past the end
        // of one.
        game->introVoice = Clip("intro", 1.0f);
        game->roundVoice = Clip("round", 1.0f);
        game->outroVoice = Clip("outro", 1.0f);
        game->fanfarsSound = Clip("fanfare", 0.5f);
        game->tunesSets = std::move(melody);
        game->timings = std::move(timings);

        auto* hand = AddSkeleton(Ui("Hand", canvas));
        // The hand is shown over a key, so it must not catch the touch meant for that key.
        hand->SetRaycastTarget(false);
        hint = engine::SceneObject::Create("Hint")->AddComponent<BoardGameKit::IdleTapHint>();
        hint->handAnim = hand;
        game->hintController = hint;
        return game;
    }
    // Activates the scene, runs one frame so that the components start, and then listens to the
    // keys. Each note is stored with its frame number, so that the tests can compare gaps in whole
    // frames.
    void Start(Game* game)
    {
        root->SetActive(true);
        Step(1, kDt);
        for (auto& key : game->keys) key->OnTunePlayed.Add([this](PianoKey* k) { played.push_back({engine::Time::FrameCount(), k->KeyIndex}); });
    }
    // The three frames are 0.375 s, less than the half second before a next phrase, so a test can
    // still observe that pause after a tap. A failed assertion here ends the helper and not the
    // calling test.
    void Tap(int key)
    {
        ASSERT_TRUE(engine::InputSimulator::TapOn("Key" + std::to_string(key)));
        Frames(3);
    }
    // The dot's own active flag tells whether the key is the one to play next.
    static bool Dot(Game* game, int key) { return game->keys[size_t(key)]->redDot->GetSceneObject()->ActiveSelf(); }
    static std::string SpriteName(Game* game, int picture)
    {
        auto sprite = game->tunesImages[size_t(picture)]->GetSprite();
        // A picture without a sprite gives an empty name, so the comparison fails instead of a
        // null pointer being read.
        return sprite ? sprite->Name() : "";
    }

    struct Played {
        int frame;
        int key;
    };
    std::vector<Played> played;
    engine::Transform* canvas = nullptr;
    engine::SceneObject* root = nullptr;
    BoardGameKit::IdleTapHint* hint = nullptr;
};

TEST_F(MelodyTest, OnlyTheKeyWithTheRedDotSoundsAndThePicturesTurnPink)
{
    // Two phrases: the repeated E3 checks that a key can follow itself, C3 needs the ledger-line
    // sprites, and C4 stands alone to show the change of phrase.
    auto* game = MakeScene({{{E3, E3, C3}}, {{C4}}});
    Start(game);
    Frames(9); // the opening voice
    ASSERT_TRUE(Dot(game, E3));
    EXPECT_EQ(SpriteName(game, 0), "blue");
    EXPECT_EQ(SpriteName(game, 2), "lineBlue") << "the lowest C has the ledger line";
    EXPECT_FALSE(game->tunesImages[3]->GetSceneObject()->ActiveSelf()) << "pictures beyond the phrase stay hidden";
    EXPECT_FLOAT_EQ(static_cast<engine::RectTransform*>(game->tunesImages[0]->GetTransform())->AnchoredPosition().y, 120);

    Tap(D3);
    EXPECT_TRUE(played.empty()) << "a key without the red dot takes no touch";
    EXPECT_FALSE(game->keys[D3]->audioSource->IsPlaying());
    EXPECT_TRUE(Dot(game, E3));

    Tap(E3);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_TRUE(game->keys[E3]->audioSource->IsPlaying());
    EXPECT_EQ(SpriteName(game, 0), "pink");
    EXPECT_TRUE(Dot(game, E3)) << "the same note again enables the same key right away";
    Tap(E3);
    EXPECT_EQ(SpriteName(game, 1), "pink");
    EXPECT_TRUE(Dot(game, C3));
    EXPECT_FALSE(Dot(game, E3));
    Tap(C3);
    EXPECT_EQ(SpriteName(game, 2), "linePink");
    EXPECT_FALSE(Dot(game, C4)) << "the next phrase waits half a second";
    // Together with the three frames inside Tap() this makes 7 frames, past the 4 that the pause
    // lasts.
    Frames(4);
    EXPECT_TRUE(Dot(game, C4));
    EXPECT_EQ(SpriteName(game, 0), "blue") << "a C4 is drawn plain while the child plays";
    EXPECT_FLOAT_EQ(static_cast<engine::RectTransform*>(game->tunesImages[0]->GetTransform())->AnchoredPosition().y, 100);
    EXPECT_EQ(hub->Count("finish"), 0);
}

// The performance after the closing voice: each note holds its timing (the last one repeats),
// an empty list holds 0.5 s and pauses 0.5 s after each phrase; the finish comes 0.4 s after
// the last note has ended, with the fanfare.
TEST_F(MelodyTest, ThePerformanceFollowsTheTimings)
{
    struct Case {
        std::vector<float> timings;
        std::vector<int> gaps; // frames between the notes of the performance, then to the finish (0.4 s is four frames)
    };
    // With {1.0, 0.5} the notes hold 8 and 4 frames, and the third repeats 0.5 s: 4 frames, then 4
    // more to the finish, as 0.4 s is 3.2 frames rounded up. With no timings every note holds 4;
    // the second closes a phrase, so 4 + 4 = 8 follow it, and the last has 4 + 4 + 4.
    const Case cases[] = {
        {{1.0f, 0.5f}, {8, 4, 4 + 4}},
        {{}, {4, 8, 4 + 4 + 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.timings.size());
        auto* game = MakeScene({{{C3, D3}}, {{E3}}}, c.timings);
        Start(game);
        Frames(9);
        Tap(C3);
        Tap(D3);
        // The first phrase is done; E3 takes no touch until the pause before the second has
        // passed.
        Frames(4);
        Tap(E3);
        // Drops the notes of the taps, so that only the performance is measured. It cannot have
        // begun yet: the 1 s closing voice comes first and the last tap took three frames.
        played.clear();
        // The recorder keeps its counts from one case to the next, so the finish is looked for as
        // a rise and not as a fixed number.
        const int before = hub->Count("finish");
        int finishFrame = -1;
        // One frame at a time, so that the frame of the finish is exact. The limit of 200 frames,
        // 25 s, ends the loop if no finish comes, and the assertion on finishFrame then fails.
        for (int i = 0; i < 200 && finishFrame < 0; ++i) {
            Frames(1);
            if (hub->Count("finish") > before) finishFrame = engine::Time::FrameCount();
        }
        ASSERT_EQ(played.size(), 3u);
        ASSERT_GT(finishFrame, 0);
        EXPECT_EQ(played[1].frame - played[0].frame, c.gaps[0]);
        EXPECT_EQ(played[2].frame - played[1].frame, c.gaps[1]);
        EXPECT_EQ(finishFrame - played[2].frame, c.gaps[2]);
        EXPECT_EQ(played[2].key, E3);
        EXPECT_EQ(hub->Count("finish"), before + 1);
        // The next case builds objects with the same names and TapOn() finds keys by name, so the
        // old ones must go first; the extra frame lets the destruction take effect.
        engine::SceneObject::Destroy(root);
        engine::SceneObject::Destroy(canvas->GetSceneObject());
        Frames(1);
    }
}

TEST_F(MelodyTest, TheRepeatButtonReplaysTheTaskVoiceOnce)
{
    auto* game = MakeScene({{{C3}}});
    Start(game);
    Frames(9 + 9); // opening and task voices
    ASSERT_EQ(hub->Count("showRepeat"), 2);
    // The opening voices have already added to this count, so the clicks are measured against it.
    const int megafones = hub->Count("showMegafone");
    GameEventManager::TriggerButtonRepetitionClick();
    GameEventManager::TriggerButtonRepetitionClick(); // while it speaks: the handler is away
    Frames(1);
    EXPECT_EQ(hub->Count("showMegafone"), megafones + 1);
    EXPECT_EQ(hub->Count("showRepeat"), 2) << "hidden while the voice plays";
    // With the frame above this makes 9, past the 8 frames of the voice, so the button is back and
    // the next click counts again.
    Frames(8);
    EXPECT_EQ(hub->Count("showRepeat"), 3);
    GameEventManager::TriggerButtonRepetitionClick();
    Frames(1);
    EXPECT_EQ(hub->Count("showMegafone"), megafones + 2);
    (void)game;
}

TEST_F(MelodyTest, TheIdleHandTapsTheNextKeyAndAPressHidesIt)
{
    auto* game = MakeScene({{{G3, A3}}});
    Start(game);
    Frames(9);
    auto* hand = hint->handAnim->GetSceneObject();
    // 60 frames are 7.5 s and the 8 below bring them to 8.5 s, so the two checks lie on either
    // side of the 8 s limit.
    Frames(60);
    EXPECT_FALSE(hand->ActiveSelf());
    Frames(8);
    ASSERT_TRUE(hand->ActiveSelf()) << "8 s without a press";
    EXPECT_EQ(hint->handAnim->GetTransform()->Position(), game->keys[G3]->GetTransform()->Position());
    Tap(G3);
    EXPECT_FALSE(hand->ActiveSelf()) << "a press hides the hand at once";
    // The idle time starts again at the press, so a full 64 frames must pass before the hand
    // returns, now on the second note.
    Frames(64 + 2);
    ASSERT_TRUE(hand->ActiveSelf());
    EXPECT_EQ(hint->handAnim->GetTransform()->Position(), game->keys[A3]->GetTransform()->Position());
}

// A staff of one picture is left unspread (logged); a note past the keyboard is skipped
// (logged) and the melody still ends.
TEST_F(MelodyTest, AShortStaffAndAnUnknownNoteAreLoggedAndSkipped)
{
    // Note 20 is past the last key, 13, and three notes outnumber the single picture; neither may
    // stop the melody.
    auto* game = MakeScene({{{C3, 20, D3}}}, {}, 1);
    Start(game);
    EXPECT_TRUE(log->Contains("fewer than two staff pictures"));
    // A line with "X: " is logged for a picture that gets spread, so there must be none here.
    EXPECT_FALSE(log->Contains("X: "));
    Frames(9);
    Tap(C3);
    EXPECT_TRUE(log->Contains("no key for note 20"));
    // The dot is on D3 without a tap for note 20: the skip moves straight on to the next playable
    // note.
    ASSERT_TRUE(Dot(game, D3));
    Tap(D3);
    // The closing voice and the performance still have to run before the finish, hence the
    // generous limit.
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") == 1; }, 400, kDt));
}

TEST_F(MelodyTest, ThePicturesAreSpreadBetweenTheFirstAndTheLast)
{
    // From -300 to 300 there are three gaps of 600 / 3 = 200, which puts the inner pictures at
    // -100 and 100.
    Start(MakeScene({{{C3}}}, {}, 4));
    EXPECT_TRUE(log->Contains("X: -100.000000"));
    EXPECT_TRUE(log->Contains("X: 100.000000"));
}

} // namespace
} // namespace GameContents::Gravenbolt_musical_instruments_969c0b6d::test
