/*
 * Runs the app in-process against two local servers and checks it from outside. SetUp starts both
 * servers before Launch, which puts their URLs into the app's arguments. Input goes through a
 * ScriptPlayer: Play and PlayFile each replace the current one and step frames until it stops, and
 * TapOn turns an object into a one-line script for Play. Results are read back from rendered
 * frames, the content server's request counts and the devserver's database file.
 */
#include "tests/MainRoadRun.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/testing/ScreenChecks.h"
#include "engine/testing/ThingsInPlace.h"
#include "engine/testing/TreePaths.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <set>

namespace Velmora::MainRoad {

void MainRoadRun::SetUp()
{
    EngineTest::SetUp();
    folder = engine::test::MakeTempDir("velmora-road");
    StartContentServer();
    velmora::devserver::DevServerOptions options;
    options.dbPath = (dataDir / "devserver.db").string();
    options.seedPath = (engine::testing::SourceDir() / "tools/devserver/sample-seed.json").string();
    // TearDown searches the log for this same literal, so the two must change together.
    options.api.fixedCode = "123456";
    options.api.passwordIterations = 1000;
    options.makerDir = (engine::testing::BinaryDir() / "maker").string();
    options.log = [](const std::string&) {};
    devserver = std::make_unique<velmora::devserver::DevServer>(options);
    devserver->Start();
}

void MainRoadRun::TearDown()
{
    if (HasFailure()) {
        std::ofstream out(engine::testing::BinaryDir() / "main-road" / "failed-run.log");
        for (const auto& line : log->Lines()) out << line << "\n";
    }
    // The player and launcher go before the log is searched, so lines logged during their
    // destruction are searched too, and before the servers they talk to stop.
    player.reset();
    launcher.reset();
    for (const auto& line : log->Lines())
        for (const char* secret : {kPassword, "123456", kEmail})
            EXPECT_EQ(line.find(secret), std::string::npos) << "in the log: " << line;
    devserver->Stop();
    StopContentServer();
    EngineTest::TearDown();
    // With an error code, a folder that can't be removed neither throws nor fails the test.
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

void MainRoadRun::StartContentServer()
{
    content = std::make_unique<engine::test::TestServer>();
    content->server.set_mount_point("/content", (engine::testing::BinaryDir() / "content-server").string());
    // The logger runs on the server's threads while the test reads the counts, hence the mutex. It
    // ignores the response, so a request counts whatever its status.
    content->server.set_logger([this](const httplib::Request& req, const httplib::Response&) {
        std::lock_guard lock(_hitsMutex);
        ++_hits[req.path];
    });
    content->Start();
}

void MainRoadRun::StopContentServer()
{
    if (content) content->Stop();
}

void MainRoadRun::Launch(std::vector<std::string> more)
{
    std::vector<std::string> args{"--data", dataDir.string(), "--cdn-url", content->Url("/content"), "--api-url",
                                  devserver->BaseUrl(), "--services-url", devserver->BaseUrl()};
    args.insert(args.end(), more.begin(), more.end());
    Cli::CommandLine options = Cli::CommandLine::Parse(args);
    ASSERT_EQ(options.error, "");
    std::string why;
    ASSERT_TRUE(Cli::Launcher::PrepareDevice(options, folder, why)) << why;
    launcher = std::make_unique<Cli::Launcher>(options, folder);
    ASSERT_TRUE(launcher->Start(why)) << why;
}

// The servers, their data and the request counts carry on across the restart. Extra arguments
// given to an earlier Launch are not repeated.
void MainRoadRun::Restart()
{
    player.reset();
    launcher.reset();
    RestartEngine();
    Launch();
}

void MainRoadRun::Play(const std::string& lines, int maxFrames)
{
    player = std::make_unique<Cli::ScriptPlayer>(Cli::InputScript::Parse(lines), folder);
    player->SetThroughWindow(pointerThroughWindow);
    // The result can be ignored: a script that fails or runs out of frames is caught by the state
    // check below.
    StepUntil([&] { return !player->IsPlaying(); }, maxFrames);
    ASSERT_EQ(player->GetState(), Cli::ScriptPlayer::State::Finished)
        << "line " << player->Line() << ": " << player->Failure() << " (scene " << ActiveScene() << ")";
}

void MainRoadRun::PlayFile(const std::filesystem::path& script, int maxFrames, bool tapsChecked)
{
    std::string why;
    auto loaded = Cli::InputScript::Load(script, why);
    ASSERT_TRUE(loaded) << why;
    player = std::make_unique<Cli::ScriptPlayer>(std::move(*loaded), folder);
    player->SetThroughWindow(pointerThroughWindow);
    player->SetTapsChecked(tapsChecked);
    StepUntil([&] { return !player->IsPlaying(); }, maxFrames);
    ASSERT_EQ(player->GetState(), Cli::ScriptPlayer::State::Finished)
        << script.filename() << " line " << player->Line() << ": " << player->Failure();
}

void MainRoadRun::TapOn(engine::SceneObject* object)
{
    ASSERT_TRUE(object);
    auto* rect = dynamic_cast<engine::RectTransform*>(object->GetTransform());
    ASSERT_TRUE(rect) << object->Name();
    // Corners 0 and 2 are opposite, so their mean is the centre. Screen points (100,40) and
    // (301,81) give (200.5,60.5), cut to "tap 200,60".
    const auto corners = rect->WorldCorners();
    const engine::Vector2 low = engine::RectTransformUtility::WorldToScreenPoint(nullptr, corners[0]);
    const engine::Vector2 high = engine::RectTransformUtility::WorldToScreenPoint(nullptr, corners[2]);
    const engine::Vector2 centre = (low + high) * 0.5f;
    Play("tap " + std::to_string(int(centre.x)) + "," + std::to_string(int(centre.y)) + "\n");
}

int MainRoadRun::Shot(const std::string& name, const std::string& about)
{
    return Shot(name, engine::SceneObject::Find(about));
}

int MainRoadRun::Shot(const std::string& name, const engine::SceneObject* about)
{
    const auto file = engine::testing::BinaryDir() / "main-road" / (name + ".png");
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    shownKeys.Check(name);
    auto frame = engine::SoftwareRenderer::Get().RenderFrame();
    EXPECT_TRUE(frame);
    // ASSERT macros can't be used in a function that returns a value, so a missing frame is noted
    // and leaves here with 0 colours.
    if (!frame) return 0;
    EXPECT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(file)) << file;
    EXPECT_TRUE(engine::testing::Shows(*frame, about)) << file;
    // Every control of the shell's panels and of the game open now inside its panel.
    for (const auto& fault : engine::testing::ThingsOutOfPlace(name, {}, {}, engine::testing::PanelsAmong(engine::testing::ActiveObjectsNow())))
        ADD_FAILURE() << fault;
    std::set<uint32_t> colours;
    // The +1 keeps the step above zero on tiny frames and the grid at 24 by 24 points or fewer: a
    // height of 1080 gives a step of 46 and 24 rows.
    for (int y = 0; y < frame->Height(); y += frame->Height() / 24 + 1)
        for (int x = 0; x < frame->Width(); x += frame->Width() / 24 + 1) {
            const auto c = frame->Texel(x, y);
            colours.insert(uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
        }
    return int(colours.size());
}

std::string MainRoadRun::ActiveScene() const
{
    auto* scene = engine::SceneManager::GetActiveScene();
    return scene ? scene->Name() : std::string();
}

int MainRoadRun::ContentHits(const std::string& suffix)
{
    std::lock_guard lock(_hitsMutex);
    int total = 0;
    for (auto& [path, count] : _hits)
        if (path.ends_with(suffix)) total += count;
    return total;
}

// Returns 0 when the game has no rows, through COALESCE, and -1 when the database can't be opened
// or queried, so a failure can't pass for "none stored".
int MainRoadRun::StoredCompletions(const std::string& gameId) const
{
    sqlite3* db = nullptr;
    const auto path = (dataDir / "devserver.db").string();
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and it must still be closed.
        sqlite3_close(db);
        return -1;
    }
    // The devserver may be writing on its own thread: wait for its lock rather than fail.
    sqlite3_busy_timeout(db, 10000);
    sqlite3_stmt* query = nullptr;
    int total = 0;
    if (sqlite3_prepare_v2(db, "SELECT COALESCE(SUM(count), 0) FROM stats WHERE game_id = ?", -1, &query, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(query, 1, gameId.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(query) == SQLITE_ROW) total = sqlite3_column_int(query, 0);
        else total = -1;
    } else {
        total = -1;
    }
    // The statement goes first: sqlite3_close refuses a connection with unfinalized statements.
    // Finalizing null, after a failed prepare, does nothing.
    sqlite3_finalize(query);
    sqlite3_close(db);
    return total;
}

} // namespace Velmora::MainRoad
