#pragma once
// A sample game opened by itself from the packed content folder by file URL and played by its
// own fixture script through the app's player, as `velmora --game ID --input` does.
#include "app/cli/InputScript.h"
#include "app/cli/Launcher.h"
#include "app/cli/ScriptPlayer.h"

#include "engine/assets/ContentServer.h"
#include "engine/async/WorkerPool.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/ScreenChecks.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TreePaths.h"
#include "engine/ui/Image.h"
#include "protocol/GameEventManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

namespace Velmora::Cli::test {

class SampleFixtureTest : public engine::test::EngineTest {
protected:
    // A frame shot mid-play, into screenshots/<file>: the first frame in which the object
    // `shows` is active and wholly on the screen, which must be seen in it.
    struct MidPlayShot {
        std::string file;
        std::string shows;
        std::function<void()> then = {}; // checks on the frame just shot
        std::function<bool()> ready = {}; // when set, the frames count only while it holds
    };

    void SetUp() override
    {
        EngineTest::SetUp();
        FinishFrames().clear();
        GameEventManager::OnFinish().Add(&CountFinish);
    }
    void TearDown() override
    {
        launcher.reset();
        GameEventManager::OnFinish().Remove(&CountFinish);
        engine::ContentServer::SetDefaultUrl("");
        EngineTest::TearDown();
    }

    // A frame, then the file work it began finished: a loaded machine's slower disk and threads
    // never shift the game against its fixture's frame counts.
    void StepSettled()
    {
        Step();
        if (auto* pool = engine->FindService<engine::WorkerPool>()) pool->WaitIdle();
    }

    bool ShootWhenShown(const MidPlayShot& mid)
    {
        engine::SceneObject* object = engine::SceneObject::Find(mid.shows);
        if (!object || !object->ActiveInHierarchy()) return false;
        auto rect = engine::testing::ScreenRectOf(object);
        const engine::RectInt screen{0, 0, engine::Screen::Width(), engine::Screen::Height()};
        // Shown, grown to a size and wholly on the screen for half a second: past the intro's
        // fades and the pieces' slide-in.
        if (!rect || rect->width < 16 || rect->height < 16 || !engine::testing::Inside(*rect, screen) ||
            (mid.ready && !mid.ready())) {
            _shownFrames = 0;
            return false;
        }
        if (++_shownFrames < 30) return false;
        EXPECT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" / mid.file));
        EXPECT_TRUE(engine::testing::Shows(*engine::RenderTexture::ScreenBuffer(), object)) << mid.file;
        if (mid.then) mid.then();
        return true;
    }

    static bool NearColour(engine::Color32 a, engine::Color32 b)
    {
        return std::abs(a.r - b.r) <= 8 && std::abs(a.g - b.g) <= 8 && std::abs(a.b - b.b) <= 8;
    }

    // The object's picture is drawn (hiding it changes a fair part of what it covers, unless
    // `coveredByAPicture` over it) and its corner lets what lies behind it show through, where a
    // picture that lost its transparency draws a square.
    static void ExpectClearCorner(engine::SceneObject* object, const std::string& name, bool coveredByAPicture = false)
    {
        ASSERT_TRUE(object) << name;
        engine::Behaviour* drawn = nullptr;
        if (auto* image = object->GetComponent<engine::Image>()) {
            ASSERT_TRUE(image->GetSprite() && image->GetSprite()->GetTexture()) << name << " has a picture";
            drawn = image;
        } else if (auto* sprite = object->GetComponent<engine::SpriteRenderer>()) {
            ASSERT_TRUE(sprite->GetSprite() && sprite->GetSprite()->GetTexture()) << name << " has a picture";
            drawn = sprite;
        }
        ASSERT_TRUE(drawn) << name << " draws a picture";
        const auto rect = engine::testing::ScreenRectOf(object, false);
        ASSERT_TRUE(rect && rect->width >= 16 && rect->height >= 16) << name;
        auto sample = [&](const engine::RenderTexture& frame) {
            std::vector<engine::Color32> texels;
            for (int y = rect->y + 1; y < rect->y + rect->height - 1; y += 3)
                for (int x = rect->x + 1; x < rect->x + rect->width - 1; x += 3)
                    texels.push_back(frame.Texel(std::clamp(x, 0, frame.Width() - 1), std::clamp(y, 0, frame.Height() - 1)));
            return texels;
        };
        const int cx = rect->x + 3, cy = rect->y + 3;
        auto shownFrame = engine::SoftwareRenderer::Get().RenderFrame();
        ASSERT_TRUE(shownFrame);
        const engine::Color32 cornerShown = shownFrame->Texel(cx, cy);
        const auto shown = sample(*shownFrame);
        drawn->SetEnabled(false);
        auto behindFrame = engine::SoftwareRenderer::Get().RenderFrame();
        drawn->SetEnabled(true);
        ASSERT_TRUE(behindFrame);
        const engine::Color32 cornerBehind = behindFrame->Texel(cx, cy);
        const auto behind = sample(*behindFrame);
        engine::SoftwareRenderer::Get().RenderFrame(); // the screen as it was, for the checks after
        EXPECT_TRUE(NearColour(cornerShown, cornerBehind)) << "what lies behind " << name << " shows at its corner";
        if (!coveredByAPicture) {
            size_t changed = 0;
            for (size_t k = 0; k < shown.size(); ++k) changed += !NearColour(shown[k], behind[k]);
            EXPECT_GE(changed * 8, shown.size()) << name << " itself is drawn";
        }
    }
    static void ExpectClearCorner(const std::string& name) { ExpectClearCorner(engine::SceneObject::Find(name), name); }

    // Draws the frame now, saves it as screenshots/<file> and returns the screen it shows.
    static const engine::RenderTexture& Shoot(const std::string& file)
    {
        engine::SoftwareRenderer::Get().RenderFrame();
        EXPECT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" / file));
        return *engine::RenderTexture::ScreenBuffer();
    }

    // Opens the sample with its fixture (or the given script) as the player's script, before the
    // first frame.
    void StartFixture(const std::string& id, std::filesystem::path fixture = {})
    {
        namespace fs = std::filesystem;
        const fs::path server = engine::testing::BinaryDir() / "content-server";
        if (fixture.empty()) fixture = engine::testing::SourceDir() / "content" / "games" / id / "play.input";
        CommandLine options =
            CommandLine::Parse({"--game", id, "--input", fixture.string(), "--cdn-url", "file://" + server.string()});
        ASSERT_EQ(options.error, "");
        launcher = std::make_unique<Launcher>(options, engine::testing::BinaryDir());
        std::string why;
        ASSERT_TRUE(launcher->Start(why)) << why;
    }

    // Plays the sample's fixture to its end (at most `maxFrames`) and checks the one finish;
    // games on the toolkit's runner also log its end once. `eachFrame` runs after every frame.
    void PlayFixture(const std::string& id, bool onTheRunner = true, const MidPlayShot* mid = nullptr,
                     int maxFrames = 2400, const std::function<void()>& eachFrame = {})
    {
        StartFixture(id);
        if (HasFatalFailure()) return;

        const int start = engine::Time::FrameCount();
        std::optional<int> status;
        bool shot = false;
        _shownFrames = 0;
        _lineAtFinish = 0;
        for (int i = 0; i < maxFrames && !status; ++i) {
            StepSettled();
            if (eachFrame) eachFrame();
            if (_lineAtFinish == 0 && !FinishFrames().empty()) _lineAtFinish = std::max(1, launcher->Player()->Line());
            status = launcher->ExitStatus();
            if (mid && !shot) shot = ShootWhenShown(*mid);
        }
        if (mid) { EXPECT_TRUE(shot) << mid->shows << " never stood wholly on the screen"; }
        ASSERT_EQ(status, 0) << "the fixture did not play to its end within " << maxFrames
                             << " frames: " << launcher->Player()->Failure() << " / " << launcher->Game()->Failure();
        EXPECT_EQ(launcher->Player()->GetState(), ScriptPlayer::State::Finished);
        ASSERT_EQ(FinishFrames().size(), 1u);
        EXPECT_LE(FinishFrames()[0] - start, maxFrames);
        EXPECT_TRUE(launcher->Game()->Finished());
        if (onTheRunner) {
            EXPECT_EQ(log->Count("GameComplete"), 1);
        }
        EXPECT_TRUE(log->Contains("Game finished: " + id));
        EXPECT_FALSE(log->Contains(engine::LogLevel::Error, ""));
        EXPECT_FALSE(log->Contains("has no atlas")) << "every skeleton of the sample is drawn";
        EXPECT_FALSE(log->Contains("has no image for region")) << "every skeleton's pictures are packed";
    }

    // Starts the sample down the menu road with its fixture, its app data in `folder`, and steps
    // until the player ends (at most `maxFrames`); `eachFrame` runs after every frame.
    std::optional<int> RunDownTheMenuRoad(const std::string& id, const std::filesystem::path& folder, int maxFrames,
                                          const std::function<void()>& eachFrame = {})
    {
        namespace fs = std::filesystem;
        const fs::path server = engine::testing::BinaryDir() / "content-server";
        const fs::path fixture = engine::testing::SourceDir() / "content" / "games" / id / "play.input";
        // A data folder of its own: tests run side by side and must not share one game cache.
        CommandLine options = CommandLine::Parse({"--play", id, "--input", fixture.string(), "--cdn-url",
                                                  "file://" + server.string(), "--data", (folder / "data").string()});
        EXPECT_EQ(options.error, "");
        launcher = std::make_unique<Launcher>(options, folder);
        std::string why;
        if (!launcher->Start(why)) {
            ADD_FAILURE() << why;
            launcher.reset();
            return std::nullopt;
        }
        std::optional<int> status;
        _lineAtFinish = 0;
        for (int i = 0; i < maxFrames && !status; ++i) {
            StepSettled();
            if (eachFrame) eachFrame();
            if (_lineAtFinish == 0 && !FinishFrames().empty()) _lineAtFinish = std::max(1, launcher->Player()->Line());
            status = launcher->ExitStatus();
        }
        return status;
    }

    // Plays the sample's fixture down the menu road (as `velmora --play ID --input` does): its
    // load is logged once and the in-game canvas sees its one finish.
    void PlayDownTheMenuRoad(const std::string& id, int maxFrames)
    {
        namespace fs = std::filesystem;
        const fs::path folder = engine::test::MakeTempDir("velmora-" + id);
        const auto status = RunDownTheMenuRoad(id, folder, maxFrames);
        std::error_code ec;
        if (!launcher) {
            fs::remove_all(folder, ec);
            return;
        }
        EXPECT_EQ(status, 0) << launcher->Player()->Failure();
        // The end panel says its line once it has faded in, a second after the finish: a
        // fixture may end within that second.
        for (int i = 0; i < 90 && FinishFrames().size() == 1 && log->Count("UICanvasGame.OnFinish:") == 0; ++i) StepSettled();
        EXPECT_EQ(log->Count("[LoadConfigGameDatabase] start loading: " + id), 1);
        EXPECT_EQ(log->Count("UICanvasGame.OnFinish:"), 1);
        EXPECT_EQ(FinishFrames().size(), 1u);
        launcher.reset();
        fs::remove_all(folder, ec);
    }

    // An endless sample's fixture without the lines that press the shell's back button (by itself
    // there is no shell canvas to leave by), in a temporary folder of its own.
    std::filesystem::path FixtureWithoutBack(const std::string& id)
    {
        namespace fs = std::filesystem;
        const fs::path source = engine::testing::SourceDir() / "content" / "games" / id / "play.input";
        const fs::path fixture = engine::test::MakeTempDir("velmora-" + id + "-alone") / "play.input";
        std::ifstream in(source);
        std::ofstream out(fixture);
        for (std::string line; std::getline(in, line);)
            if (line.find("BackButton") == std::string::npos) out << line << "\n";
        return fixture;
    }

    // Plays an endless sample's fixture down the menu road: its load is logged once, the back
    // button leaves it once, and nothing finishes.
    void LeaveByBackDownTheMenuRoad(const std::string& id, int maxFrames)
    {
        namespace fs = std::filesystem;
        BackPresses() = 0;
        GameEventManager::OnButtonBackClick().Add(&CountBackPress);
        const fs::path folder = engine::test::MakeTempDir("velmora-" + id);
        const auto status = RunDownTheMenuRoad(id, folder, maxFrames);
        GameEventManager::OnButtonBackClick().Remove(&CountBackPress);
        EXPECT_EQ(status, 0) << (launcher ? launcher->Player()->Failure() : "");
        EXPECT_EQ(log->Count("[LoadConfigGameDatabase] start loading: " + id), 1);
        EXPECT_EQ(log->Count("[UICanvasGame] OnButtonBackClick"), 1);
        EXPECT_EQ(log->Count("UICanvasGame.OnFinish:"), 0);
        EXPECT_TRUE(FinishFrames().empty());
        EXPECT_EQ(BackPresses(), 1);
        launcher.reset();
        std::error_code ec;
        fs::remove_all(folder, ec);
    }

    // The fixture of the last PlayFixture touched nothing after the finish: from the line it was
    // playing then on, it only waits.
    void ExpectNoInputAfterTheFinish(const std::string& id)
    {
        ASSERT_GT(_lineAtFinish, 0) << "the game finished";
        std::string why;
        auto script = InputScript::Load(engine::testing::SourceDir() / "content" / "games" / id / "play.input", why);
        ASSERT_TRUE(script) << why;
        int after = 0;
        for (const auto& command : script->commands)
            if (command.line > _lineAtFinish && command.kind != ScriptCommand::Kind::Wait &&
                command.kind != ScriptCommand::Kind::Until)
                ++after;
        EXPECT_EQ(after, 0) << "commands after line " << _lineAtFinish << ", where the game had finished";
    }

    // Nothing more comes after the end.
    void ExpectNoSecondFinish()
    {
        Step(120);
        EXPECT_EQ(FinishFrames().size(), 1u);
    }

    int _shownFrames = 0;
    int _lineAtFinish = 0; // the fixture's line being played when the game finished

    static std::vector<int>& FinishFrames()
    {
        static std::vector<int> frames;
        return frames;
    }

    std::unique_ptr<Launcher> launcher;

private:
    static void CountFinish() { FinishFrames().push_back(engine::Time::FrameCount()); }
    static int& BackPresses()
    {
        static int n = 0;
        return n;
    }
    static void CountBackPress() { ++BackPresses(); }
};

} // namespace Velmora::Cli::test
