// The shelf of the maker's other apps as the app shows it, against the devserver in-process
// serving the packed shelf documents (build/maker): the main menu's shelf button, the shelf
// scene's two designs with their tiles and the parental gate, the parents' shelf tab, and the
// input script of scripts/inputs/.
#include "app/cli/Launcher.h"
#include "app/cli/ScriptPlayer.h"
#include "app/cli/tests/StartLauncher.h"

#include "apptoolkit/more_apps/ShelfCanvasController.h"
#include "apptoolkit/more_apps/ShelfData.h"
#include "apptoolkit/more_apps/ShelfForParents.h"
#include "apptoolkit/more_apps/ShelfItem.h"
#include "apptoolkit/more_apps/ShelfScene.h"
#include "apptoolkit/parental_gate/ParentalGateMath.h"

#include "engine/core/Application.h"
#include "engine/testing/ServedWait.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/Localization.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/ScreenChecks.h"
#include "engine/testing/TreePaths.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tools/devserver/DevServer.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace Velmora::Cli {
namespace {

using namespace PelloMi::MoreApps;
using engine::SceneObject;

// Runs the launcher inside the test process against a local server and drives it by stepping
// frames and tapping the simulated screen. A test launches a scene, waits for the shelf's
// downloads to show in the static state of ShelfData, then taps through the menu button, the shelf
// scene and the gate. Results are read from the scene objects, the screen buffer, the log, the
// recorded Android activities and the events the server received. Because ShelfData outlives a
// launcher, it has to be reset between runs, and the server has to be up before a launch takes its
// address.
constexpr const char* kLandscapePhone = "1920x1080@160";

// An empty name stands for no active scene, so a wait that compares names just goes on while one
// scene is replaced by another.
std::string ActiveSceneName()
{
    auto* scene = engine::SceneManager::GetActiveScene();
    return scene ? scene->Name() : std::string();
}

// The helpers build on one another: OpenMenu needs the server that SetUp started, OpenShelf needs
// the button that OpenMenu waited for, and Press and Play act on whatever screen is then up. Those
// with an ASSERT return void, and a fatal failure ends just the helper, so the calling test runs
// on to its own next check.
class ShelfScreensTest : public engine::test::EngineTest {
protected:
    // Every screen a script shoots shows texts, not keys.
    TestSupport::ShownKeysCheck shownKeys;

    // The shelf's documents and pictures come from the server's own thread: a wait counts no
    // frame while a request to it is in flight (engine/testing/ServedWait.h).
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 6000)
    {
        return engine::test::StepUntilServed(*engine, done, maxFrames);
    }

    void SetUp() override
    {
        EngineTest::SetUp();
        // The shelf's shared state lives as long as the process: each test is a new run.
        ShelfData::ResetShared();
        velmora::devserver::DevServerOptions options;
        options.makerDir = (engine::testing::BinaryDir() / "maker").string();
        // Drops the server's log lines; what the app sent is read through Events() instead.
        options.log = [](const std::string&) {};
        server = std::make_unique<velmora::devserver::DevServer>(options);
        server->Start();
    }
    void TearDown() override
    {
        // The player and the launcher go first, while the server still answers and the engine
        // still stands; stopping the server earlier would leave a running app with requests to a
        // closed address.
        player.reset();
        launcher.reset();
        server->Stop();
        EngineTest::TearDown();
        ShelfData::ResetShared();
    }
    // `more` goes after the fixed arguments, as {"--offline"} does in the offline test. An empty
    // script leaves the launcher's input option alone. A failed start has already failed the test
    // inside StartLauncher, so the result serves to stop the caller early.
    bool Launch(const std::string& screen, const std::string& scene = "Menu", const std::string& script = {},
                std::vector<std::string> more = {})
    {
        std::vector<std::string> args{"--services-url", server->BaseUrl(), "--scene", scene, "--screen", screen};
        args.insert(args.end(), more.begin(), more.end());
        return StartLauncher(launcher, args, engine::testing::SourceDir(), script);
    }
    // The menu with the shelf button slid into view.
    bool OpenMenu(const std::string& screen = kLandscapePhone)
    {
        if (!Launch(screen)) return false;
        const bool shown = StepUntil(
            [] {
                // The instance is null until the menu has built its button, so the wait has to
                // check for it before reading isHidden.
                auto* button = ShelfCanvasController::instance.Get();
                return button && !button->isHidden;
            },
            20000);
        // The button counts as not hidden before it has reached its place; without these frames a
        // tap or a position check would meet it on its way. The answer was taken before them, so a
        // timed-out wait still returns false.
        Step(60); // the slide
        return shown;
    }
    // The shelf scene, opened by the menu's shelf button.
    ShelfScene* OpenShelf()
    {
        // The scene's name and its ShelfScene object are both waited for, since the callers need
        // the object and not just the switch. The object is looked up again after the fade and may
        // be null if the shelf never opened, so callers assert on it.
        EXPECT_TRUE(engine::InputSimulator::TapOn("ShelfButton"));
        const bool opened = StepUntil(
            [] { return ActiveSceneName() == ShelfCanvasController::ShelfSceneName && SceneObject::FindObjectOfType<ShelfScene>(); },
            600);
        EXPECT_TRUE(opened);
        Step(90); // the transition fades out
        return SceneObject::FindObjectOfType<ShelfScene>();
    }
    // Plays script lines in the frame loop, as the command line does.
    void Play(const std::string& lines)
    {
        // A script that stops on an error also ends the wait, as it is no longer playing; the
        // check for Finished tells that apart from a script that ran to its end, and prints the
        // player's failure.
        InputScript script = InputScript::Parse(lines);
        ASSERT_TRUE(script.Ok()) << script.error;
        player = std::make_unique<ScriptPlayer>(std::move(script), engine::testing::SourceDir());
        ASSERT_TRUE(StepUntil([this] { return !player->IsPlaying(); }, 2000));
        EXPECT_EQ(player->GetState(), ScriptPlayer::State::Finished) << player->Failure();
    }
    // Taps the point where the object is on the screen instead of calling its handler, so a press
    // is subject to whatever the input path does with it, such as the button's lock. The five
    // frames after it also space out repeated presses: two calls in a row tap five frames apart.
    void Press(engine::SceneObject* obj)
    {
        engine::Vector2 point;
        ASSERT_TRUE(engine::InputSimulator::ScreenPointOf(obj, point));
        engine::InputSimulator::Tap(point);
        Step(5);
    }
    // Static, so that its address can be handed to StepUntil as it is. A gate that does not exist
    // counts as not shown, so waiting for !GateShown() holds before the first gate as well as
    // after a closed one.
    static bool GateShown()
    {
        auto* gate = ParentalGateMathUtils::ParentalGateMath::instance.Get();
        return gate && gate->IsPopupShown();
    }
    // Looks at direct children only and keeps their order, skipping those without a ShelfItem. The
    // big banner is not among them, so index 0 is the second app of the shelf: with colours,
    // counting and music on it, [1] is music, whose order is 3.
    static std::vector<ShelfItem*> SmallTiles(ShelfScene* scene)
    {
        std::vector<ShelfItem*> tiles;
        for (auto* child : scene->allGames->GetTransform()->Children())
            if (auto* tile = child->GetSceneObject()->GetComponent<ShelfItem>()) tiles.push_back(tile);
        return tiles;
    }
    static ShelfItem* BigBanner(ShelfScene* scene) { return scene->bigBanner->GetComponent<ShelfItem>(); }
    static std::string Label(ShelfItem* tile) { return tile->ButtonLabel()->GetText(); }
    // Writes the screen to screenshots/<file>; `about` must be seen in it.
    void Shot(const std::string& file, const SceneObject* about)
    {
        // The file is written before the picture is checked, and neither check is fatal, so a
        // failing shot still leaves its image to look at.
        EXPECT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" / file));
        EXPECT_TRUE(engine::testing::Shows(*engine::RenderTexture::ScreenBuffer(), about)) << file;
    }
    // Asks the server and parses anew on each call, so a wait that calls it sees events that
    // arrived since the last frame.
    nlohmann::json Events() { return nlohmann::json::parse(server->Events()); }
    int OpenedStorePages() const
    {
        // A running count over the log's lines, not a state: after one store page it stays at 1.
        // Tests therefore compare it with an expected total or with a value taken beforehand.
        const auto lines = log->Lines();
        return int(std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find("Application.OpenURL: market://details?id=") != std::string::npos;
        }));
    }

    // Members are destroyed in reverse order of declaration, so the player goes before the
    // launcher and the launcher before the server, the same order TearDown uses.
    std::unique_ptr<velmora::devserver::DevServer> server;
    std::unique_ptr<Launcher> launcher;
    std::unique_ptr<ScriptPlayer> player;
};

TEST_F(ShelfScreensTest, TheMenuSlidesInTheShelfButtonWithTheFirstAppsIconOnceTheShelfIsComplete)
{
    ASSERT_TRUE(OpenMenu());
    auto* button = ShelfCanvasController::instance.Get();
    ASSERT_TRUE(button->image->GetSprite());
    EXPECT_EQ(button->badge->GetSprite(), ShelfData::badgeSprite);
    EXPECT_EQ(button->shelfButtonRectTransform->AnchoredPosition(), engine::Vector2(0, 0));
    EXPECT_NEAR(button->shelfButtonRectTransform->LocalScale().x, 0.82f, 1e-4f) << "a phone-shaped screen";
    // A copy of the id, from which the names of the stored files are built: the id followed by
    // -icon.png and by -banner.png. The width of 256 is what tells the icon's texture from the
    // banner's.
    const auto first = ShelfData::apps.front()->bundleId;
    EXPECT_EQ(button->image->GetSprite()->GetTexture()->Width(), 256) << "the icon, not the banner";
    const auto folder = engine::Application::PersistentDataPath() / "shelf";
    for (const std::string& file : std::vector<std::string>{"content.en.json", "badge.png", first + "-icon.png", first + "-banner.png"})
        EXPECT_TRUE(std::filesystem::exists(folder / file)) << file;
    // This app's own entry and the British-only one are not on the shelf.
    for (const auto& app : ShelfData::apps) {
        EXPECT_NE(app->bundleId, engine::Application::Identifier());
        EXPECT_NE(app->bundleId, "app.velmora.puzzles");
    }
    // The exact count backs up the loop above: another entry let through by mistake would make it
    // five even if its id is not one of the two named there.
    EXPECT_EQ(ShelfData::apps.size(), 4u);
    Shot("shelf-menu-button.png", button->shelfButtonRectTransform->GetSceneObject());
    // The rows' tiles are drawn inside the list's viewport, which keeps clear of the button.
    auto* viewport = SceneObject::Find("MainMenuCanvas/MainScreen/Groups/Viewport");
    ASSERT_TRUE(viewport);
    // Both rectangles are in screen space, so they can be compared although the button and the
    // list hang under different parents.
    const auto buttonRect = engine::testing::ScreenRectOf(button->shelfButtonRectTransform->GetSceneObject(), false);
    const auto listRect = engine::testing::ScreenRectOf(viewport, false);
    ASSERT_TRUE(buttonRect && listRect);
    EXPECT_FALSE(engine::testing::Overlap(*buttonRect, *listRect));
}

TEST_F(ShelfScreensTest, WithEveryAppInstalledTheShelfButtonStaysHidden)
{
    // Set before the launch, so the first check of the shelf already finds these packages. Puzzles
    // is in the list too, although the shelf leaves it out for this language.
    engine::AndroidBridge::Instance().Device().installedPackages = {"app.velmora.counting", "app.velmora.colours",
                                                                    "app.velmora.letters", "app.velmora.puzzles",
                                                                    "app.velmora.music"};
    ASSERT_TRUE(Launch(kLandscapePhone));
    // The button is hidden during the download in any case, so its being hidden proves something
    // only once the shelf is complete. The further 240 frames give a wrongly shown button time to
    // appear.
    ASSERT_TRUE(StepUntil([] { return ShelfData::isAllShelfItemsDownloaded && ShelfCanvasController::instance; }, 20000));
    Step(240);
    EXPECT_FALSE(ShelfData::canShowShelf);
    EXPECT_TRUE(ShelfCanvasController::instance->isHidden);
    EXPECT_TRUE(ShelfCanvasController::instance->IsShowRequested()) << "the check still waits";
}

TEST_F(ShelfScreensTest, OfflineAtStartTheButtonWaitsAndShowsOnceTheShelfCompletesOnline)
{
    ASSERT_TRUE(Launch(kLandscapePhone, "Menu", {}, {"--offline"}));
    // Waits just for the button object, as the shelf cannot complete offline; the 600 frames after
    // it are the time in which the button must not show itself.
    ASSERT_TRUE(StepUntil([] { return ShelfCanvasController::instance != nullptr; }, 20000));
    Step(600);
    EXPECT_TRUE(ShelfCanvasController::instance->isHidden);
    EXPECT_FALSE(ShelfData::isAllShelfItemsDownloaded);
    // Nothing but the reachability changes here, and TryShowShelf is not called again, so the
    // button can appear only through the request still pending from the start.
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_TRUE(StepUntil([] { return !ShelfCanvasController::instance->isHidden; }, 20000)) << "the waiting check shows it";
}

TEST_F(ShelfScreensTest, ANewLanguageFetchesTheShelfAgainAndShowsItsTexts)
{
    ASSERT_TRUE(OpenMenu());
    auto& localization = engine::Localization::Instance();
    // The table has no texts: it only makes the language known under its name and code. The
    // Chinese texts checked below come from the served shelf documents.
    localization.AddTable("Chinese (Traditional)", "zh-TW", {});
    ASSERT_TRUE(localization.SetCurrentLanguage("Chinese (Traditional)"));
    // Emptied so that the search for the metadata file below finds a line of this second fetch and
    // not of the first.
    log->Clear();
    ShelfCanvasController::instance->TryShowShelf();
    // The language code is waited for first because the downloaded flag can still be true from the
    // English shelf; a wait on the flag alone could end at once and the title would be read from
    // the old documents.
    ASSERT_TRUE(StepUntil([] { return ShelfData::_instance->ShelfLanguageCode() == "zh-TW"; }, 600));
    ASSERT_TRUE(StepUntil([] { return ShelfData::isAllShelfItemsDownloaded && !ShelfCanvasController::instance->IsShowRequested(); },
                          20000));
    // The app's code zh-TW and the document's zh-Hant differ, so this line also pins the mapping
    // from the one to the other.
    EXPECT_TRUE(log->Contains("metadata.zh-Hant.json"));
    EXPECT_EQ(ShelfData::GetBundleIdInfo("app.velmora.counting")->title, "數數花園");
    EXPECT_FALSE(ShelfCanvasController::instance->isHidden);
    Step(60); // the slide
    auto* scene = OpenShelf();
    ASSERT_TRUE(scene);
    EXPECT_EQ(Label(BigBanner(scene)), "立即取得");
    EXPECT_EQ(BigBanner(scene)->featuredText->GetText(), "精選");
}

TEST_F(ShelfScreensTest, EachScreenGetsItsDesignBannerAndGrid)
{
    struct Case {
        const char* name;
        const char* screen;
        const char* canvas;
        const char* banner;
        int columns;
        engine::Vector2 cell;
        float closeSize;
        bool landscape;
    };
    // The landscape tablet is expected on the portrait canvas, so holding a device sideways does
    // not by itself pick the landscape phone's design. Its two columns put the three tiles in two
    // rows, where the phones' single column makes three.
    for (const Case& c : {Case{"landscape-phone", kLandscapePhone, ShelfScene::IphoneCanvasName, "BigBannerIphone", 1, {660, 210}, 110, true},
                          Case{"landscape-tablet", "2048x1536@264", ShelfScene::PortraitCanvasName, "BigBannerIpad", 2, {507, 210}, 110, true},
                          Case{"portrait-phone", "1080x1920@160", ShelfScene::PortraitCanvasName, "BigBannerIphone", 1, {920, 338}, 220, false}}) {
        SCOPED_TRACE(c.name);
        // The old launcher must be gone before the engine it runs on is restarted, and assigning a
        // new one would be too late: StartLauncher builds the new launcher before the pointer lets
        // go of the old.
        launcher.reset();
        // A fresh data folder keeps the shelf files of the case before from being found, and
        // ResetShared clears the statics that a restarted engine does not touch. Together they
        // make each case download its shelf anew; the server stays up throughout.
        dataDir = engine::test::MakeTempDir("velmora-shelf-screens");
        RestartEngine();
        ShelfData::ResetShared();
        ASSERT_TRUE(OpenMenu(c.screen));
        // The menu keeps to landscape; the shelf scene takes the screen as the device is held.
        if (!c.landscape) {
            // Turned by hand before the shelf button is tapped, so the shelf scene starts on a
            // portrait screen and picks its design from that. The ten frames let the menu settle
            // in the new size so that the tap finds the button.
            engine::Screen::SetResolution(1080, 1920);
            Step(10);
        }
        auto* scene = OpenShelf();
        ASSERT_TRUE(scene);
        EXPECT_EQ(scene->GetTransform()->Parent()->GetSceneObject()->Name(), c.canvas);
        EXPECT_EQ(scene->bigBanner->Name(), c.banner);
        EXPECT_TRUE(scene->bigBanner->ActiveInHierarchy());
        auto* grid = scene->allGames->GetComponent<engine::GridLayoutGroup>();
        EXPECT_EQ(grid->ConstraintCount(), c.columns);
        EXPECT_EQ(grid->CellSize(), c.cell);
        EXPECT_EQ(scene->closeBtn->GetSceneObject()->GetComponent<engine::RectTransform>()->SizeDelta().x, c.closeSize);
        // Four apps on the shelf: the first as the big banner, the other three as tiles.
        EXPECT_EQ(scene->counter, 4);
        EXPECT_EQ(SmallTiles(scene).size(), 3u);
        EXPECT_EQ(BigBanner(scene)->bundleId, ShelfData::apps.front()->bundleId);
        EXPECT_TRUE(BigBanner(scene)->icon->GetSprite());
        Shot(std::string("shelf-scene-") + c.name + ".png", scene->bigBanner.Get());
        // The close button keeps clear of the featured card.
        const auto closeRect = engine::testing::ScreenRectOf(scene->closeBtn->GetSceneObject(), false);
        const auto bannerRect = engine::testing::ScreenRectOf(scene->bigBanner.Get(), false);
        // Both are optional and are dereferenced below, so a missing rectangle has to end the test
        // here.
        ASSERT_TRUE(closeRect && bannerRect);
        EXPECT_FALSE(engine::testing::Overlap(*closeRect, *bannerRect));
        const engine::RectInt screenRect{0, 0, engine::Screen::Width(), engine::Screen::Height()};
        EXPECT_TRUE(engine::testing::Inside(*closeRect, screenRect, "the close button"));
        // The close button is a round red key with a white cross at its middle.
        {
            const auto& frame = *engine::RenderTexture::ScreenBuffer();
            // A pixel counts as red when its red exceeds both green and blue by more than 80:
            // (200, 60, 60) passes, as 200 > 140, while white fails, as 255 is not above 335. The
            // cross therefore does not count as part of the red key and gets its own check below.
            EXPECT_TRUE(engine::testing::ShowsRoundKey(
                frame, scene->closeBtn->GetSceneObject(),
                [](engine::Color32 p) { return int(p.r) > int(p.g) + 80 && int(p.r) > int(p.b) + 80; }, "the close button"));
            const auto middle = frame.Texel(closeRect->x + closeRect->width / 2, closeRect->y + closeRect->height / 2);
            EXPECT_TRUE(middle.r > 235 && middle.g > 235 && middle.b > 235) << "the cross at the middle";
        }
        // The banner's picture takes its frame's shape, so it covers the frame from side to side
        // whatever the design's frame is.
        const auto frameRect = engine::testing::ScreenRectOf(BigBanner(scene)->icon->GetSceneObject(), false);
        ASSERT_TRUE(frameRect);
        const auto picture = BigBanner(scene)->icon->GetSprite()->GetRect();
        // Compares shapes, not sizes, as the picture is scaled to the frame: for a frame of 600 by
        // 300 the ratio is 2.0, and a picture between 1.97 and 2.03 passes. The casts keep whole
        // pixel sizes from being divided as integers.
        EXPECT_NEAR(picture.width / picture.height, float(frameRect->width) / float(frameRect->height), 0.03f);
    }
}

TEST_F(ShelfScreensTest, AnInstalledFirstAppOpensAndTheOthersAreGotWithTheirOrders)
{
    ASSERT_TRUE(OpenMenu());
    // A shelf of three, the first installed: as the rotation of the last visit left it.
    engine::AndroidBridge::Instance().Device().installedPackages = {"app.velmora.colours"};
    // Fixes the order the test counts on, which must be in place before the shelf scene builds its
    // tiles from it: colours is the banner with order 1, counting the first tile with order 2,
    // music the second with order 3.
    ShelfData::apps = {ShelfData::GetBundleIdInfo("app.velmora.colours"), ShelfData::GetBundleIdInfo("app.velmora.counting"),
                       ShelfData::GetBundleIdInfo("app.velmora.music")};
    auto* scene = OpenShelf();
    ASSERT_TRUE(scene);
    ASSERT_EQ(SmallTiles(scene).size(), 2u);
    EXPECT_EQ(Label(BigBanner(scene)), "Open");
    for (auto* tile : SmallTiles(scene)) EXPECT_EQ(Label(tile), "Get now");
    EXPECT_EQ(BigBanner(scene)->featuredText->GetText(), "Featured");

    std::vector<std::pair<std::string, int>> presses;
    // Records the id and the order of a press and ignores the third argument. It writes to a local
    // vector by reference, so it must not stay subscribed once the test has returned.
    auto listener = engine::Delegate<const std::string&, int, bool>(
        [&](const std::string& bundleId, int order, bool) { presses.emplace_back(bundleId, order); });
    ShelfItem::OnGetNowButtonClicked.Add(listener);
    // The event is static and outlives the test, and a failing ASSERT returns early, so the
    // removal sits in a destructor that runs on each way out. Being declared after `presses`, this
    // object is destroyed before the vector is.
    struct Unsubscribe {
        engine::Delegate<const std::string&, int, bool> listener;
        ~Unsubscribe() { ShelfItem::OnGetNowButtonClicked.Remove(listener); }
    } unsubscribe{listener};
    // The first tap asks for the gate; closing it opens nothing.
    Press(SmallTiles(scene)[1]->getNowButton.Get());
    ASSERT_TRUE(StepUntil(&GateShown, 120));
    Step(60);
    Press(ParentalGateMathUtils::ParentalGateMath::instance->closeButton->GetSceneObject());
    Step(60);
    EXPECT_TRUE(log->Contains("ShelfScene OnParentalGateFailed"));
    EXPECT_EQ(OpenedStorePages(), 0);
    // A gate closed without an answer does not use up the first click, so the next press must ask
    // again.
    EXPECT_TRUE(scene->IsFirstClick());

    // Asked again, then passed: the store page of the package.
    Step(60); // the button's lock
    Press(SmallTiles(scene)[1]->getNowButton.Get());
    ASSERT_TRUE(StepUntil(&GateShown, 120));
    Play("solve-gate 600");
    // Waits for the gate to be gone as well as for the page, so that the next press reaches the
    // banner and not a popup still over it.
    ASSERT_TRUE(StepUntil([this] { return OpenedStorePages() == 1 && !GateShown(); }, 300));
    EXPECT_TRUE(log->Contains("Application.OpenURL: market://details?id=app.velmora.music"));
    EXPECT_FALSE(scene->IsFirstClick());

    // Later taps open at once: the installed app is launched.
    engine::AndroidBridge::Instance().ClearRecord();
    Press(BigBanner(scene)->getNowButton.Get());
    Step(10);
    EXPECT_FALSE(GateShown());
    const auto& started = engine::AndroidBridge::Instance().StartedActivities();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].package, "app.velmora.colours");
    // Music is listed twice although its page opened once: the event tells of a press, whether or
    // not the gate then lets it through. The orders 3, 3 and 1 are the places on the shelf set
    // above.
    EXPECT_EQ(presses, (std::vector<std::pair<std::string, int>>{
                           {"app.velmora.music", 3}, {"app.velmora.music", 3}, {"app.velmora.colours", 1}}));

    // A second press within the lock never reaches the button.
    Step(90);
    // The two presses land five frames apart, inside the lock, so just the first may open a page.
    // Counting is not installed, so that press goes to the store and raises the count by exactly
    // one.
    const int before = OpenedStorePages();
    Press(SmallTiles(scene)[0]->getNowButton.Get());
    Press(SmallTiles(scene)[0]->getNowButton.Get());
    Step(10);
    EXPECT_EQ(OpenedStorePages(), before + 1);
}

TEST_F(ShelfScreensTest, LeavingTheShelfGoesBackToTheMenuAndTheNextVisitAsksForTheGateAgain)
{
    ASSERT_TRUE(OpenMenu());
    // Kept from before the shelf opens, so that the return is checked against the scene the visit
    // really started from.
    const auto menu = ActiveSceneName();
    auto* scene = OpenShelf();
    ASSERT_TRUE(scene);
    Press(BigBanner(scene)->getNowButton.Get());
    ASSERT_TRUE(StepUntil(&GateShown, 120));
    Play("solve-gate 600");
    ASSERT_TRUE(StepUntil([this] { return OpenedStorePages() == 1 && !GateShown(); }, 300));

    ASSERT_TRUE(engine::InputSimulator::TapOn("CloseButton"));
    ASSERT_TRUE(StepUntil([&] { return ActiveSceneName() == menu; }, 600));
    // The scene's name changes before its button is ready, and the instance can be null in
    // between, so the button gets a wait of its own.
    ASSERT_TRUE(StepUntil([] { return ShelfCanvasController::instance && !ShelfCanvasController::instance->isHidden; }, 6000));
    Step(60);
    // Looked up afresh, as the earlier pointer belonged to the scene that was left.
    scene = OpenShelf();
    ASSERT_TRUE(scene);
    EXPECT_TRUE(scene->IsFirstClick());
    Press(BigBanner(scene)->getNowButton.Get());
    EXPECT_TRUE(StepUntil(&GateShown, 120)) << "a new visit asks again";
    // Still the one page of the first visit: this press brought up the gate and opened nothing.
    EXPECT_EQ(OpenedStorePages(), 1);
}

TEST_F(ShelfScreensTest, TheParentsShelfTabShowsEveryAppAndItsTilesOnlyReport)
{
    // One app is marked as installed to show the contrast with the menu's shelf: here it keeps its
    // tile, and only its label changes to "Open".
    engine::AndroidBridge::Instance().Device().installedPackages = {"app.velmora.letters"};
    ASSERT_TRUE(Launch(kLandscapePhone, "ForParents"));
    ASSERT_TRUE(StepUntil([] { return ShelfData::isAllShelfItemsDownloaded && ShelfData::badgeSprite; }, 20000));
    ASSERT_TRUE(StepUntil([] { return SceneObject::Find("SideMenuShelf") != nullptr; }, 2000));
    Step(90);
    ASSERT_TRUE(engine::InputSimulator::TapOn("SideMenuShelf"));
    ASSERT_TRUE(StepUntil([] { return SceneObject::FindObjectOfType<ShelfForParents>() != nullptr; }, 120));
    Step(60);
    auto* view = SceneObject::FindObjectOfType<ShelfForParents>();
    ASSERT_TRUE(view);
    // Installed or not, every app; the first as the page's banner.
    ASSERT_EQ(view->shelfItems.size(), 4u);
    EXPECT_EQ(view->counter, 4);
    auto* banner = view->bigBannerBlueprint->GetComponent<ShelfItem>();
    EXPECT_EQ(banner->bundleId, view->shelfItems.front()->bundleId);
    EXPECT_TRUE(banner->icon->GetSprite());
    int tiles = 0;
    ShelfItem* installed = nullptr;
    // Counts the tiles and picks out the installed app in one pass. Three tiles and the banner
    // make up the four items.
    for (auto* child : view->allGames->GetTransform()->Children())
        if (auto* tile = child->GetSceneObject()->GetComponent<ShelfItem>()) {
            ++tiles;
            if (tile->bundleId == "app.velmora.letters") installed = tile;
        }
    EXPECT_EQ(tiles, 3);
    ASSERT_TRUE(installed);
    EXPECT_EQ(Label(installed), "Open");
    // Every description is set whole inside its box: smaller where it is long, never cut.
    for (auto* item : SceneObject::FindObjectsOfType<ShelfItem>()) {
        auto* text = item->description.Get();
        if (!text || text->GetText().empty()) continue;
        const auto layout = text->Layout();
        // Half a unit of slack takes up rounding in the layout: in a box 60 high, a text of 60.4
        // passes and one of 60.6 fails.
        EXPECT_LE(layout.size.y, text->GetRectTransform()->GetRect().height + 0.5f) << text->GetText();
        EXPECT_LE(layout.size.x, text->GetRectTransform()->GetRect().width + 0.5f) << text->GetText();
    }
    Shot("shelf-parents.png", banner->GetSceneObject());

    // The tiles under the first row need a scroll; the first one is in view.
    auto* first = view->allGames->GetTransform()->Children().front()->GetSceneObject()->GetComponent<ShelfItem>();
    Press(first->getNowButton.Get());
    Step(30);
    EXPECT_FALSE(GateShown());
    EXPECT_TRUE(engine::AndroidBridge::Instance().StartedActivities().empty()) << "the parents' tiles open nothing";
    // The measurement sender hears the press.
    const std::string bundleId = first->bundleId;
    EXPECT_TRUE(StepUntil(
        [&] {
            // Searches the whole event as text, so the id is found whichever field carries it. The
            // type is checked too, as another kind of event could name the same app.
            for (const auto& event : Events())
                if (event["event_type"] == "shelf-click" && event.dump().find(bundleId) != std::string::npos) return true;
            return false;
        },
        600));
}

TEST_F(ShelfScreensTest, TheInputScriptOpensTheStorePageAndReportsTheClick)
{
    // These pictures land under the source folder, since Launch starts the launcher from there,
    // and not in the binary folder that Shot writes to.
    const auto shots = engine::testing::SourceDir() / "build/screenshots";
    const char* files[] = {"shelf-menu-1-button.png", "shelf-menu-2-scene.png", "shelf-menu-3-opened.png"};
    // Files from an earlier run would satisfy the check for existence below, so they are removed
    // first; a file that is not there is no error.
    for (const char* file : files) std::filesystem::remove(shots / file);
    // Set up before the launch, so that the first picture the script takes is already watched.
    // Each file is paired with the object that must be seen in it.
    engine::testing::ShotWatch watch;
    watch.Watch("shelf-menu-1-button.png", "ShelfButton");
    watch.Watch("shelf-menu-2-scene.png", "BigBannerGetNow");
    watch.Watch("shelf-menu-3-opened.png", "BigBannerGetNow");
    ASSERT_TRUE(Launch(kLandscapePhone, "Menu", "scripts/inputs/shelf-menu.input"));
    std::optional<int> status;
    // The result of this wait needs no check of its own: if the script never ends, the status
    // stays empty, and an empty optional does not equal 0.
    StepUntil([&] { return (status = launcher->ExitStatus()).has_value(); }, 20000);
    EXPECT_EQ(status, 0) << launcher->Player()->Failure();
    EXPECT_TRUE(log->Contains("Application.OpenURL: market://details?id=" + ShelfData::apps.front()->bundleId));
    for (const char* file : files) EXPECT_TRUE(std::filesystem::exists(shots / file)) << file;
    watch.ExpectAllShown();
    watch.ExpectAllTextsRead();
    // The click is sent separately from the script's end and may reach the server after it, so the
    // frames go on until the event turns up.
    ASSERT_TRUE(StepUntil(
        [this] {
            for (const auto& event : Events())
                if (event["event_type"] == "shelf-click") return true;
            return false;
        },
        6000));
}

} // namespace
} // namespace Velmora::Cli
