// The content-fed parents' pages as `velmora --services-url URL --scene ForParentsPages
// --screen S` opens them, against the devserver in-process serving the packed maker documents
// (build/maker): the home page on the four kinds of screen, the cache on a second opening, the
// downloads page deleting a download, and the input script of scripts/inputs/.
#include "app/cli/Launcher.h"
#include "app/cli/ScriptPlayer.h"
#include "app/cli/ScreenObjects.h"
#include "app/cli/tests/StartLauncher.h"

#include "shell/accounts/LocalStorageService.h"
#include "shell/catalogue/DownloadsGamesData.h"

#include "apptoolkit/for_parents/ForParentsController.h"
#include "apptoolkit/for_parents/pages/HomeFiller.h"
#include "apptoolkit/for_parents/pages/MenuAdjuster.h"
#include "apptoolkit/for_parents/pages/MenuItemAdjuster.h"
#include "apptoolkit/for_parents/pages/ProductsContent.h"
#include "apptoolkit/uikit/SwipeableGallery.h"

#include "engine/core/Files.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/storage/Preferences.h"
#include "engine/render/Sprite.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/ScreenChecks.h"
#include "engine/testing/ServedWait.h"
#include "engine/testing/TreePaths.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tools/devserver/DevServer.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

namespace Velmora::Cli {
namespace {

namespace fp = PelloMiUtils::VxToolkitAppIntegration::ForParents;
constexpr const char* kMetadata = "/apps-parents-page/for-parents/android/metadata.json";
// A served line that is not the parents' pages' own: the shelf's, or the start's version check.
bool NotThePages(const std::string& line)
{
    return line.find(" /shelf/") != std::string::npos || line.find(" /version-manager/") != std::string::npos;
}

class ParentsPagesRunTest : public engine::test::EngineTest {
protected:
    // Every screen a script shoots shows texts, not keys.
    TestSupport::ShownKeysCheck shownKeys;

    // Waits on the servers and the disk count game time only (engine/testing/ServedWait.h).
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 6000)
    {
        return engine::test::StepUntilServed(*engine, done, maxFrames);
    }
    void SetUp() override
    {
        EngineTest::SetUp();
        velmora::devserver::DevServerOptions options;
        options.makerDir = (engine::testing::BinaryDir() / "maker").string();
        // The packed content server, for the games' icons (`--cdn-url` of Cdn()).
        options.contentDir = (engine::testing::BinaryDir() / "content-server").string();
        options.log = [this](const std::string& line) {
            std::lock_guard lock(mutex);
            served.push_back(line);
        };
        server = std::make_unique<velmora::devserver::DevServer>(options);
        server->Start();
    }
    void TearDown() override
    {
        launcher.reset();
        server->Stop();
        EngineTest::TearDown();
    }
    bool Launch(std::vector<std::string> args, const std::string& script = {})
    {
        args.insert(args.end(), {"--services-url", server->BaseUrl(), "--scene", "ForParentsPages"});
        return StartLauncher(launcher, args, engine::testing::SourceDir(), script);
    }
    std::string Cdn() const { return server->BaseUrl() + "/content"; }
    std::vector<std::string> TakeServed()
    {
        std::lock_guard lock(mutex);
        return std::exchange(served, {});
    }
    static fp::ForParentsController* Controller() { return engine::SceneObject::FindObjectOfType<fp::ForParentsController>(); }
    static bool Shown(const std::string& name)
    {
        auto* obj = engine::SceneObject::Find(name);
        return obj && obj->ActiveInHierarchy();
    }
    // Every gallery of the shown blocks holds its pictures and the preloader is gone.
    static bool HomeFilled()
    {
        auto* controller = Controller();
        if (!controller || !controller->Data() || Shown("Preloader")) return false;
        auto* filler = engine::SceneObject::FindObjectOfType<fp::Pages::HomeFiller>();
        if (!filler || filler->GalleryImageCount() > 0) return false;
        for (auto* gallery : engine::SceneObject::FindObjectsOfType<PelloMiUtils::VxToolkitUtilities::AppUtils::Kern::SwipeableGallery>())
            if (gallery->GetSceneObject()->ActiveInHierarchy() && gallery->_images.empty()) return false;
        return true;
    }
    // Writes the screen to screenshots/<file>; the page (or object) `about` must be seen in it.
    void Shot(const std::string& file, const std::string& about)
    {
        EXPECT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" / file));
        EXPECT_TRUE(engine::testing::ShowsNow(Shown(about + "(Clone)") ? about + "(Clone)" : about)) << file;
    }

    std::unique_ptr<velmora::devserver::DevServer> server;
    std::unique_ptr<Launcher> launcher;
    std::mutex mutex;
    std::vector<std::string> served;
};

TEST_F(ParentsPagesRunTest, EachScreenShowsTheHomePageAndASecondOpeningFetchesOnlyTheMetadata)
{
    struct Case {
        const char* name;
        const char* screen;
        bool landscape;
    };
    for (const Case& c : {Case{"landscape-phone", "1920x1080@160", true}, Case{"portrait-phone", "1080x1920@160", false},
                          Case{"landscape-tablet", "2048x1536@264", true}, Case{"portrait-tablet", "1536x2048@264", false}}) {
        SCOPED_TRACE(c.name);
        dataDir = engine::test::MakeTempDir("velmora-parents-pages");
        RestartEngine();
        TakeServed();
        ASSERT_TRUE(Launch({"--screen", c.screen}));
        // The page fills in before its last pictures have arrived: the wait is for all of them.
        auto pictures = [this] {
            std::lock_guard lock(mutex);
            return std::count_if(served.begin(), served.end(), [](const std::string& l) {
                return l.find(".png 200") != std::string::npos && l.find(" /shelf/") == std::string::npos;
            });
        };
        ASSERT_TRUE(StepUntil([&] { return HomeFilled() && pictures() >= 10; }, 200000));
        Step(60);
        auto* menu = engine::SceneObject::FindObjectOfType<fp::Pages::MenuAdjuster>(true);
        ASSERT_TRUE(menu);
        EXPECT_EQ(menu->GetSceneObject()->ActiveInHierarchy(), c.landscape) << "a column in landscape";
        EXPECT_EQ(Shown("MenuTop"), !c.landscape) << "a top bar in portrait";
        EXPECT_TRUE(Shown("HomePage(Clone)") || Shown("HomePage"));
        auto first = TakeServed();
        // The shelf's documents and pictures come from the same server, and every start asks it
        // for the app's version.
        std::erase_if(first, NotThePages);
        EXPECT_NE(std::find(first.begin(), first.end(), std::string("GET ") + kMetadata + " 200"), first.end());
        EXPECT_EQ(std::count_if(first.begin(), first.end(), [](const std::string& l) { return l.find(".png 200") != std::string::npos; }),
                  10) << "the home picture, two icons and seven gallery pictures";
        Shot(std::string("parents-pages-") + c.name + ".png", "HomePage");
        {
            // The gallery's banners on screen: their words, in the middle of each, read on it.
            auto frame = engine::RenderTexture::ScreenBuffer();
            ASSERT_TRUE(frame);
            int banners = 0;
            for (auto* gallery : engine::SceneObject::FindObjectsOfType<PelloMiUtils::VxToolkitUtilities::AppUtils::Kern::SwipeableGallery>())
                for (auto* image : gallery->GetSceneObject()->GetComponentsInChildren<engine::Image>()) {
                    if (!image->GetSprite() || std::find(gallery->_images.begin(), gallery->_images.end(), image->GetSprite()) == gallery->_images.end())
                        continue;
                    auto rect = engine::testing::ScreenRectOf(image->GetSceneObject(), false);
                    if (!rect || rect->x < 0 || rect->y < 0 || rect->x + rect->width > frame->Width() ||
                        rect->y + rect->height > frame->Height())
                        continue;
                    const engine::RectInt words{rect->x + rect->width * 3 / 10, rect->y + rect->height * 35 / 100,
                                                rect->width * 4 / 10, rect->height * 3 / 10};
                    EXPECT_TRUE(engine::testing::Reads(*frame, words, 3.0f, "a banner's words")) << c.name;
                    ++banners;
                }
            EXPECT_GT(banners, 0) << c.name << ": a banner on screen";
        }
        if (std::string(c.name) == "landscape-tablet") {
            // The open page's highlight is a tile behind its raised icon, the icon in its middle.
            int highlighted = 0;
            for (auto* item : engine::SceneObject::FindObjectsOfType<fp::Pages::MenuItemAdjuster>()) {
                auto* pointer = item->_pointer.Get();
                auto* button = item->_button.Get();
                if (!pointer || !button || !pointer->ActiveInHierarchy()) continue;
                ++highlighted;
                const auto tile = engine::testing::ScreenRectOf(pointer, false);
                const auto icon = engine::testing::ScreenRectOf(button->GetSceneObject(), false);
                ASSERT_TRUE(tile && icon);
                EXPECT_TRUE(engine::testing::Inside(*icon, *tile, "the highlighted icon"));
                EXPECT_NEAR(tile->x + tile->width / 2.0, icon->x + icon->width / 2.0, 2) << "centred across";
                EXPECT_NEAR(tile->y + tile->height / 2.0, icon->y + icon->height / 2.0, 2) << "centred up and down";
            }
            EXPECT_EQ(highlighted, 1) << "the open page's item alone";
        }

        launcher.reset();
        engine::Preferences::Save();
        RestartEngine();
        log->Clear();
        ASSERT_TRUE(Launch({"--screen", c.screen}));
        ASSERT_TRUE(StepUntil([this] { return log->Contains("LoadExistContent") && HomeFilled(); }, 200000));
        Step(10);
        // Of the pages' documents and pictures, again without the shelf's and the version check.
        auto second = TakeServed();
        std::erase_if(second, NotThePages);
        EXPECT_EQ(second, std::vector<std::string>{std::string("GET ") + kMetadata + " 200"}) << "pictures come from the device";
        launcher.reset();
    }
}

TEST_F(ParentsPagesRunTest, TheDownloadsPageDeletesTheDownloadThroughTheHost)
{
    DownloadsGamesData data;
    // Two packed games, so each tile shows its game's icon from the content server.
    const std::string first = "find_a_match_drag", second = "tap_rain";
    data.data[first] = {first + ".bundle", "common.bundle"};
    data.data[second] = {second + ".bundle", "common.bundle"};
    LocalStorageService storage;
    // Written off the frame thread: the start waits until it is on disk.
    auto written = storage.SetText(DownloadsGamesData::StorageKey, data.ToJson());
    ASSERT_TRUE(StepUntil([&] { return written.IsCompleted(); }, 600));
    ASSERT_TRUE(Launch({"--screen", "2048x1536@264", "--cdn-url", Cdn()}));
    // The menu entry is tapped once it is drawn whole and uncovered, as a script's `until` waits.
    ASSERT_TRUE(StepUntil([] { return ScreenObjects::Inspect("Downloads").ready; }, 2000));
    Step(60);
    ASSERT_TRUE(engine::InputSimulator::TapOn("Downloads"));
    ASSERT_TRUE(StepUntil([&] { return Shown(first) && Shown(second); }, 600));
    Step(30);
    // Each kept game is its icon, not an empty square.
    for (const auto& id : {first, second}) {
        auto* picture = engine::SceneObject::Find(id)->GetComponent<engine::Image>();
        ASSERT_TRUE(picture) << id;
        EXPECT_TRUE(picture->GetSprite()) << id << " shows its icon";
    }
    ASSERT_TRUE(engine::InputSimulator::TapOn(first));
    ASSERT_TRUE(StepUntil([&] { return Shown("Bin"); }, 600));
    Step(20);
    ASSERT_TRUE(Shown("Bin"));
    Shot("parents-pages-downloads-armed.png", "Bin");
    EXPECT_TRUE(engine::testing::ShowsNow(second)) << "the other game's icon";
    // "Delete all" and the bin's mark, on a tablet's dense screen, read as a parent's small text.
    EXPECT_TRUE(engine::testing::ShowsNow("DeleteAllButton"));
    EXPECT_TRUE(engine::testing::TextsReadNow("parents-pages-downloads-armed.png"));
    ASSERT_TRUE(engine::InputSimulator::TapOn(first));
    EXPECT_TRUE(StepUntil([&] { return !engine::SceneObject::Find(first); }, 600));
    std::string stored;
    [](LocalStorageService& s, std::string& out) -> engine::Task<> {
        out = co_await s.GetText(DownloadsGamesData::StorageKey);
    }(storage, stored).Forget();
    ASSERT_TRUE(StepUntil([&] { return !stored.empty(); }, 60));
    auto left = DownloadsGamesData::FromJson(stored);
    ASSERT_TRUE(left);
    EXPECT_EQ(left->data.count(first), 0u) << "the one delete path of the downloads tab";
    EXPECT_EQ(left->data.count(second), 1u);
}

TEST_F(ParentsPagesRunTest, TheInputScriptShowsEveryPage)
{
    const auto shots = engine::testing::SourceDir() / "build/screenshots";
    const char* pages[] = {"home", "about-us", "questions", "downloads", "settings", "home-again"};
    for (const char* page : pages) std::filesystem::remove(shots / (std::string("parents-pages-") + page + ".png"));
    int looked = 0;
    shownKeys.AtEveryShot([&](const std::string& file) {
        const auto labels = TestSupport::ShownLabels();
        if (file.ends_with("about-us.png")) {
            ++looked;
            // The menu item and the page's title say "About us"; the heading says something else.
            int aboutUs = 0;
            for (auto* label : labels) aboutUs += label->PlainText() == "About us";
            EXPECT_EQ(aboutUs, 2);
            engine::Text* heading = nullptr;
            for (auto* label : labels)
                if (label->PlainText() == "Who we are") heading = label;
            ASSERT_TRUE(heading);
            EXPECT_LE(heading->Layout().size.y, heading->GetRectTransform()->GetRect().height + 0.5f) << "shown whole";
            // The banner beside it stays inside the page's margins (the page's layout padding).
            auto* callout = heading->GetTransform()->Parent()->Parent()->Parent();
            auto* page = static_cast<engine::RectTransform*>(callout->Parent());
            auto* banner = callout->Find("PictureSide/Picture");
            ASSERT_TRUE(banner);
            auto* sheetGroup = page->GetSceneObject()->GetComponent<engine::VerticalLayoutGroup>();
            ASSERT_TRUE(sheetGroup);
            const auto margins = sheetGroup->Padding();
            const auto sheet = page->WorldCorners();
            const float scale = (sheet[2].x - sheet[0].x) / page->GetRect().width;
            for (const auto& corner : static_cast<engine::RectTransform*>(banner)->WorldCorners()) {
                EXPECT_GE(corner.x, sheet[0].x + float(margins.left) * scale - 0.5f);
                EXPECT_LE(corner.x, sheet[2].x - float(margins.right) * scale + 0.5f);
            }
        }
        if (file.ends_with("questions.png")) {
            ++looked;
            // Every question is shown whole: its lines fit its bar.
            int questions = 0;
            for (auto* label : labels) {
                if (TestSupport::ObjectPath(label->GetSceneObject()).find("/Bar/Header/Title/Label") == std::string::npos)
                    continue;
                ++questions;
                const auto box = label->GetRectTransform()->GetRect();
                const auto laid = label->Layout();
                EXPECT_LE(laid.size.y, box.height + 0.5f) << label->GetText() << " at size " << label->EffectiveFontSize();
                EXPECT_LE(laid.size.x, box.width + 0.5f) << label->GetText();
            }
            EXPECT_EQ(questions, 5);
            // Open or closed, a row's "v" is drawn across the middle of its button.
            // The frame as the shot sees it (the file is written after this look).
            const auto frame = engine::SoftwareRenderer::Get().RenderFrame();
            ASSERT_TRUE(frame);
            const engine::RectInt screen{0, 0, frame->Width(), frame->Height()};
            int marks = 0;
            for (auto* label : labels) {
                if (label->PlainText() != "v") continue;
                const auto box = engine::testing::ScreenRectOf(label->GetSceneObject(), false);
                if (!box || !engine::testing::Inside(*box, screen)) continue;
                int low = box->y + box->height, high = box->y - 1;
                for (int y = box->y; y < box->y + box->height; ++y)
                    for (int x = box->x; x < box->x + box->width; ++x) {
                        const auto c = frame->Texel(x, y);
                        if (c.r > 220 && c.g > 220 && c.b > 220) {
                            low = std::min(low, y);
                            high = std::max(high, y);
                        }
                    }
                ASSERT_LE(low, high) << "the mark is drawn";
                ++marks;
                // A small letter sits a little low in its line: the mark spans the box's middle.
                const int middle = box->y + box->height / 2;
                EXPECT_LE(low, middle) << "the mark reaches down to the middle of its box";
                EXPECT_GE(high, middle) << "the mark reaches up to the middle of its box";
            }
            EXPECT_GE(marks, 3);
        }
    });
    engine::testing::ShotWatch watch;
    const std::pair<const char*, const char*> shown[] = {{"home", "HomePage(Clone)"},       {"about-us", "AboutUsPage(Clone)"},
                                                         {"questions", "QuestionsPage(Clone)"}, {"downloads", "DownloadsPage(Clone)"},
                                                         {"settings", "SettingsPage(Clone)"},   {"home-again", "HomePage(Clone)"}};
    for (const auto& [page, object] : shown) watch.Watch(std::string("parents-pages-") + page + ".png", object);
    ASSERT_TRUE(Launch({}, "scripts/inputs/parents-pages.input"));
    std::optional<int> status;
    StepUntil([&] { return (status = launcher->ExitStatus()).has_value(); }, 200000);
    EXPECT_EQ(status, 0) << launcher->Player()->Failure();
    for (const char* page : pages)
        EXPECT_TRUE(std::filesystem::exists(shots / (std::string("parents-pages-") + page + ".png"))) << page;
    EXPECT_TRUE(Shown("HomePage(Clone)") || Shown("HomePage"));
    EXPECT_EQ(looked, 2) << "the about-us and questions pages were shot";
    watch.ExpectAllShown();
    watch.ExpectAllTextsRead();
}

TEST_F(ParentsPagesRunTest, TheWheelScrollsTheQuestionsPage)
{
    const auto file = engine::testing::BinaryDir() / "parents-pages-wheel.input";
    ASSERT_TRUE(engine::Files::WriteAtomic(file, "until Home 1800\nwait 240\ntap Questions\nwait 30\nscroll Pages -4\nwait 2\n"));
    ASSERT_TRUE(Launch({"--frames", "100000"}, file.string()));
    auto* player = launcher->Player();
    ASSERT_TRUE(player);
    StepUntil([&] { return !player->IsPlaying(); }, 5000);
    ASSERT_EQ(player->GetState(), ScriptPlayer::State::Finished) << player->Failure();
    auto* pages = engine::SceneObject::Find("Pages");
    auto* scroll = pages ? pages->GetComponent<engine::ScrollRect>() : nullptr;
    ASSERT_TRUE(scroll);
    ASSERT_GT(scroll->ContentBounds().height, scroll->ViewBounds().height) << "the questions are longer than the view";
    EXPECT_LT(scroll->VerticalNormalizedPosition(), 0.99f) << "four notches down the list";
}

} // namespace
} // namespace Velmora::Cli
