// The free-play instrument samples: each is played by its fixture, shot while notes rise from
// the keys, and left by the back button (no finish of their own), by itself and down the menu
// road.
#include "content/tests/SampleFixture.h"

#include "GameContents/Gravenbolt_musical_instruments_11f0a2b7/Piano.h"
#include "GameContents/board_game_kit/ObjectsPool.h"

#include "engine/core/Files.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"

#include <filesystem>

namespace Velmora::Cli::test {
namespace {

namespace fs = std::filesystem;
namespace FreePiano = GameContents::Gravenbolt_musical_instruments_11f0a2b7;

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

} // namespace
} // namespace Velmora::Cli::test
