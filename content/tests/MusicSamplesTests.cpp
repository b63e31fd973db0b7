// The music samples, each played by its own fixture to its one finish, under the in-game canvas
// with a shot mid-play and down the menu road: the melody piano with the red dot on the next key
// and the staff's notes, the karaoke song with its lit words and the character, and the falling
// notes with the catcher under a falling note, and the swipe book turned by hand, by swipes and by
// itself.
#include "content/tests/SampleFixture.h"

#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_969c0b6d/Game.h"
#include "GameContents/games/songs/CorvaneCompany_songs_40685126/FallingNotes.h"
#include "GameContents/games/books/OblasterCompany_books_bf6fbae1/Book.h"
#include "GameContents/games/songs/Telmar-Company_songs_ccc92a60/Song.h"

#include "engine/audio/SoundManager.h"

#include "engine/core/SceneObject.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace Velmora::Cli::test {
namespace {

namespace Melody = GameContents::Gravenbolt_musical_instruments_969c0b6d;
namespace Karaoke = GameContents::Telmar_Company_songs_ccc92a60;

// Drives four samples through PlayFixture and inspects the rendered screen while they run. Each
// canvas test passes a callback that is called again and again; it looks up the live game object,
// decides whether the wanted moment has come and hands that verdict to ShootOnce. The flag and any
// counters live in the test body and are captured by reference, so they outlast a single call.
// Once the play returns, the test checks that the shot really happened, since a moment that never
// came would otherwise skip every screen check unnoticed, and then reads the log or the game's
// final state.
class MusicSampleTest : public SampleFixtureTest {
protected:
    // Shoots the frame once `ready` holds and hands the screen to `check`.
    void ShootOnce(bool& shot, const std::string& file, bool ready, const std::function<void(const engine::RenderTexture&)>& check)
    {
        // The flag is set before rendering, so a failed save or check is reported once instead of
        // on every later call.
        if (shot || !ready) return;
        shot = true;
        // Rendering comes first because both the saved picture and the buffer given to the check
        // must hold the current frame.
        engine::SoftwareRenderer::Get().RenderFrame();
        EXPECT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" / file));
        check(*engine::RenderTexture::ScreenBuffer());
    }
};

TEST_F(MusicSampleTest, TheMelodyPianoPlaysToOneFinishWithTheNextKeyShot)
{
    bool shot = false;
    // Counts the calls on which the wanted state held. It is not reset when the state lapses, so
    // the calls need not follow one another.
    int pinkShown = 0;
    PlayFixture("musical_instruments_melody", false, nullptr, 6000, [&] {
        auto* game = engine::SceneObject::FindObjectOfType<Melody::Game>();
        // Until the scene has built its game there is nothing to look at. The size test also
        // guards the index into the keys below.
        if (!game || game->keys.size() != 14) return;
        // In the second phrase, one note already played.
        auto* dot = game->keys[Melody::E3]->redDot.Get();
        // The first image's sprite is tested for null before the comparison, because two null
        // sprites would compare equal and pass for pink. The fourth image must still be inactive.
        const bool ready = dot && dot->GetSceneObject()->ActiveInHierarchy() && game->tunesImages[0]->GetSprite() &&
                           game->tunesImages[0]->GetSprite() == game->tuneSpritePink && !game->tunesImages[3]->GetSceneObject()->ActiveSelf();
        if (ready) ++pinkShown;
        // The count grows only on a ready call, so it first exceeds 20 on the 21st one and the
        // frame shot is itself a ready one.
        ShootOnce(shot, "musical_instruments_melody-keys.png", pinkShown > 20, [&](const engine::RenderTexture& screen) {
            EXPECT_TRUE(engine::testing::Shows(screen, "Staff"));
            EXPECT_TRUE(engine::testing::Shows(screen, "Note0")) << "the played note";
            EXPECT_TRUE(engine::testing::Shows(screen, "Note1")) << "the note to play";
            EXPECT_TRUE(engine::testing::Shows(screen, "RedDot2")) << "the red dot on the next key";
            for (const char* key : {"Key0", "Key4", "Key7"}) EXPECT_TRUE(engine::testing::Shows(screen, key)) << key;
            EXPECT_TRUE(engine::testing::Shows(screen, "Key8")) << "a black key";
            // A piano's layout: every black key stands over the gap between two white keys.
            std::vector<engine::RectInt> whites;
            for (const char* key : {"Key0", "Key1", "Key2", "Key3", "Key4", "Key5", "Key6", "Key7", "TopWhiteKey"}) {
                auto rect = engine::testing::ScreenRectOf(engine::SceneObject::Find(key));
                // A failed ASSERT leaves just this lambda, before the empty rectangle is
                // dereferenced on the next line; the play itself goes on.
                ASSERT_TRUE(rect) << key;
                EXPECT_TRUE(engine::testing::Shows(screen, *rect, key));
                whites.push_back(*rect);
            }
            for (const char* key : {"Key8", "Key9", "Key10", "Key11", "Key12", "Key13"}) {
                auto black = engine::testing::ScreenRectOf(engine::SceneObject::Find(key));
                ASSERT_TRUE(black) << key;
                // Overlapping exactly two white keys rules out a black key lying inside one white
                // key or spread across three. It says nothing about centring, which the next check
                // covers.
                const auto under = std::count_if(whites.begin(), whites.end(), [&](const engine::RectInt& white) {
                    return engine::testing::Overlap(*black, white);
                });
                EXPECT_EQ(under, 2) << key << " stands between two white keys";
                const int middle = black->x + black->width / 2;
                // The right edge of some white key must lie less than a third of the black key's
                // width from its middle. A black key at x 100 and 30 wide has its middle at 115,
                // so a white key ending anywhere from 106 to 124 passes.
                const bool overGap = std::any_of(whites.begin(), whites.end(), [&](const engine::RectInt& white) {
                    return std::abs(white.x + white.width - middle) < black->width / 3;
                });
                EXPECT_TRUE(overGap) << key << " sits over the gap between its white keys";
            }
        });
    });
    EXPECT_TRUE(shot) << "the second phrase never stood half played";
    EXPECT_EQ(log->Count("X: "), 4) << "the staff's four notes spread once";
}

// The same sample again without a callback, so the layout is checked in the canvas test alone.
TEST_F(MusicSampleTest, TheMelodyPianoFinishesDownTheMenuRoad) { PlayDownTheMenuRoad("musical_instruments_melody", 6000); }

TEST_F(MusicSampleTest, TheKaraokeSongLightsItsWordsAndFinishesWhenTheMusicEnds)
{
    bool shot = false;
    PlayFixture("songs_karaoke", false, nullptr, 6000, [&] {
        // The trailing space belongs to the name looked up here, as it does for "Little " and
        // "floats ".
        auto* cloud = engine::SceneObject::Find("cloud ");
        auto* little = engine::SceneObject::Find("Little ");
        auto* label = cloud ? cloud->GetComponent<engine::Text>() : nullptr;
        // Lit means opaque, strong in blue and weak in red: (0.2, 0.5, 0.9) passes, while white
        // fails on its red. The word before it needs only to be opaque, whatever its colour.
        const bool ready = label && label->Color().a > 0.99f && label->Color().b > 0.7f && label->Color().r < 0.4f && little &&
                           little->GetComponent<engine::Text>()->Color().a > 0.99f;
        ShootOnce(shot, "songs_karaoke-words.png", ready, [&](const engine::RenderTexture& screen) {
            EXPECT_TRUE(engine::testing::Shows(screen, cloud)) << "the lit word";
            EXPECT_TRUE(engine::testing::Shows(screen, "Little ")) << "the word before it";
            EXPECT_TRUE(engine::testing::Shows(screen, "Character"));
            EXPECT_TRUE(engine::testing::Shows(screen, "floats ")) << "the next line";
            auto a = engine::testing::ScreenRectOf(little);
            auto b = engine::testing::ScreenRectOf(cloud);
            ASSERT_TRUE(a && b);
            // The extra pixel lets the words touch but not overlap. If "Little" ends at 150,
            // "cloud" may start at 150 (150 < 151) but not at 149 (150 < 150 fails).
            EXPECT_LT(a->x + a->width, b->x + 1) << "the words of a line side by side";
            // The count-in ball came to rest over the first word, clear above its letters.
            auto* marker = engine::SceneObject::Find("CountIn");
            // A missing marker gives a null picture too, so the one ASSERT below catches both
            // cases.
            auto* picture = marker ? marker->GetComponentInChildren<engine::Image>() : nullptr;
            ASSERT_NE(picture, nullptr);
            auto ball = engine::testing::ScreenRectOf(picture->GetSceneObject(), false);
            ASSERT_TRUE(ball);
            EXPECT_TRUE(engine::testing::Shows(screen, *ball, "the ball"));
            // Screen y grows upward, so this compares the ball's lower edge with the top edge of
            // the word.
            EXPECT_GE(ball->y, a->y + a->height) << "the ball lies on the letters of \"Little\"";
            const int middle = ball->x + ball->width / 2;
            EXPECT_TRUE(middle > a->x && middle < a->x + a->width) << "the ball stands over \"Little\"";
        });
    });
    EXPECT_TRUE(shot) << "the second word never lit";
    // Read after the play has returned, when the song is already over.
    EXPECT_FALSE(Karaoke::GameController::EnableTimer) << "the clock stops with the finish";
}

TEST_F(MusicSampleTest, TheKaraokeSongFinishesDownTheMenuRoad) { PlayDownTheMenuRoad("songs_karaoke", 6000); }

TEST_F(MusicSampleTest, TheFallingNotesPlayToOneFinishWithTheMusicVolumeAtOne)
{
    bool shot = false;
    int falling = 0;
    PlayFixture("songs_falling_notes", false, nullptr, 6000, [&] {
        auto items = engine::SceneObject::FindObjectsOfType<GameContents::CorvaneCompany_songs_40685126::Item>();
        // Counts calls in a row with at least one note alive; a single call without notes starts
        // it again from zero. The shot therefore comes on the 31st such call running, by which
        // time a note has had time to move into view.
        falling = items.empty() ? 0 : falling + 1;
        ShootOnce(shot, "songs_falling_notes-notes.png", falling > 30, [&](const engine::RenderTexture& screen) {
            EXPECT_TRUE(engine::testing::Shows(screen, "Catcher"));
            int shown = 0;
            // The notes are looked up afresh, and one drawn note is enough, since others may exist
            // without being on screen.
            for (auto* item : engine::SceneObject::FindObjectsOfType<GameContents::CorvaneCompany_songs_40685126::Item>())
                shown += engine::testing::Shows(screen, item->GetSceneObject());
            EXPECT_GE(shown, 1) << "a falling note drawn";
        });
    });
    EXPECT_TRUE(shot) << "no note ever fell for half a second";
    EXPECT_NEAR(engine::SoundManager::GlobalMusicVolume(), 1.0f, 0.01f);
}

TEST_F(MusicSampleTest, TheFallingNotesFinishDownTheMenuRoad) { PlayDownTheMenuRoad("songs_falling_notes", 6000); }

TEST_F(MusicSampleTest, TheSwipeBookTurnsToItsLastNarrationAndFinishesOnce)
{
    bool shot = false;
    PlayFixture("books_swipe", false, nullptr, 6000, [&] {
        auto* book = engine::SceneObject::FindObjectOfType<GameContents::OblasterCompany_books_bf6fbae1::GameController>();
        // Index 0 already stands for the turned cover, as the checks below find Leaf0 on the left
        // and Leaf1 on the right. Waiting for inProgress to clear keeps a leaf in mid-turn out of
        // the shot.
        const bool ready = book && book->_currentPageIndex == 0 && !book->inProgress && book->bookVoicesAudio &&
                           book->bookVoicesAudio->IsPlaying();
        ShootOnce(shot, "books_swipe-leaf.png", ready, [&](const engine::RenderTexture& screen) {
            EXPECT_TRUE(engine::testing::Shows(screen, "Leaf1")) << "the page under the turned cover";
            EXPECT_TRUE(engine::testing::Shows(screen, "Leaf0")) << "the cover turned over to the left";
            EXPECT_TRUE(engine::testing::Shows(screen, "LeftArrow"));
            EXPECT_TRUE(engine::testing::Shows(screen, "RightArrow"));
            auto cover = engine::testing::ScreenRectOf(engine::SceneObject::Find("Leaf0"));
            auto page = engine::testing::ScreenRectOf(engine::SceneObject::Find("Leaf1"));
            ASSERT_TRUE(cover && page);
            // Only the left edges are compared, so the two leaves may still meet or overlap at the
            // spine.
            EXPECT_LT(cover->x, page->x) << "the turned leaf lies left of the spine";
        });
    });
    EXPECT_TRUE(shot) << "the first leaf never lay turned while its narration played";
    // Both swipe directions must appear in the log, in whatever order, as well as the page with
    // index 2.
    EXPECT_TRUE(log->Contains("Swipe RIGHT"));
    EXPECT_TRUE(log->Contains("Swipe LEFT"));
    EXPECT_TRUE(log->Contains("pageIndex: 2"));
}

TEST_F(MusicSampleTest, TheSwipeBookFinishesDownTheMenuRoad) { PlayDownTheMenuRoad("books_swipe", 6000); }

} // namespace
} // namespace Velmora::Cli::test
