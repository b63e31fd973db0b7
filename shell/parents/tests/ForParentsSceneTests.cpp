#include "shell/catalogue/DownloadsGamesData.h"
#include "shell/parents/ForParentsScene.h"
#include "shell/parents/GameIconLoader.h"
#include "shell/parents/OpenURLPlatform.h"
#include "shell/settings/LaunchAddresses.h"
#include "shell/parents/TabDownloads.h"
#include "shell/parents/UISideMenuController.h"
#include "shell/parents/UISideMenuItem.h"
#include "shell/parents/profiles/UIViewUser.h"
#include "shell/parents/UIViewGameDownloads.h"
#include "shell/startup/RegisterShell.h"
#include "shell/startup/ShellScenes.h"
#include "shell/startup/StartScene.h"
#include "shell/testing/ShownKeysCheck.h"

#include "apptoolkit/more_apps/ShelfData.h"
#include "apptoolkit/more_apps/ShelfItem.h"
#include "shell/parents/account/TabAccount.h"
#include "shell/parents/account/TabAccountMain.h"
#include "apptoolkit/parental_gate/MathController.h"
#include "apptoolkit/platform/ServiceAddresses.h"
#include "apptoolkit/links/LinkAddresses.h"
#include "apptoolkit/parental_gate/ParentalGateMath.h"
#include "apptoolkit/uikit/InterfaceKitTypes.h"

#include "engine/assets/Resources.h"
#include "engine/async/WorkerPool.h"
#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/net/BundleCache.h"
#include "engine/net/Cache.h"
#include "engine/platform/NativeDialogs.h"
#include "engine/render/RenderHooks.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/storage/Preferences.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/ScreenChecks.h"
#include "engine/testing/ServedWait.h"
#include "engine/testing/TreePaths.h"
#include "tools/devserver/MakerServicesForTests.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/media/UiModule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace parents_test {
namespace {

using engine::SceneObject;
using namespace Velmora;
using namespace Velmora::Parents;

std::string ActiveSceneName()
{
    auto* scene = engine::SceneManager::GetActiveScene();
    return scene ? scene->Name() : std::string();
}

// The app from its intro into the parents' scene, as `velmora --scene ForParents` opens it.
class ForParentsSceneTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::Screen::SetResolution(1920, 1080);
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
        engine::RegisterUi(engine->GetRegistry());
        PelloMi::RegisterInterfaceKitTypes(engine->GetRegistry());
        RegisterShell(engine->GetRegistry());
        engine::Resources::SetRootPath(engine::testing::BinaryDir() / "resources");
        engine::InstallRenderHooks();
        // The shelf keeps its list and its "pictures downloaded" flag across scenes, so across the
        // tests of one program too: each test waits for the pictures of its own start.
        PelloMi::MoreApps::ShelfData::ResetShared();
        // The maker's services the app reports to (its start's measurement event).
        services = velmora::devserver::StartMakerServices();
        PelloMi::ServiceAddresses::SetHost(services->BaseUrl());
    }
    void TearDown() override
    {
        EngineTest::TearDown();
        services->Stop();
    }
    void Open()
    {
        Startup::StartScene::Request(ForParentsScene::Name);
        engine::SceneManager::LoadScene(Startup::ShellScenes::Intro);
        // The callers stop on a failure here (ASSERT_NO_FATAL_FAILURE): the scene's objects are null.
        ASSERT_TRUE(StepUntil([] { return ActiveSceneName() == ForParentsScene::Name; }, 1800));
        Step(90); // the transition fades out
        menu = SceneObject::FindObjectOfType<UISideMenuController>();
        ASSERT_NE(menu, nullptr);
    }
    void Tap(const std::string& name)
    {
        ASSERT_TRUE(engine::InputSimulator::TapOn(name)) << name;
        Step(30);
    }
    bool Shown(const std::string& name)
    {
        auto* obj = SceneObject::Find(name);
        return obj && obj->ActiveInHierarchy();
    }
    // Writes the screen to screenshots/<file>; the object named `about` must be seen in it.
    void Shot(const std::string& file, const std::string& about)
    {
        shownKeys.Check(file);
        EXPECT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" / file));
        EXPECT_TRUE(engine::testing::ShowsNow(about)) << file;
    }
    void SolveGate()
    {
        auto* gate = ParentalGateMathUtils::ParentalGateMath::instance.Get();
        ASSERT_NE(gate, nullptr);
        ASSERT_TRUE(StepUntil([gate] { return gate->TouchEnabled(); }, 120));
        const int sum = gate->mathController->_answer();
        for (int digit : {sum / 10, sum % 10}) {
            for (auto& key : gate->numberButtons)
                if (key->GetSceneObject()->Name() == std::to_string(digit)) {
                    engine::Vector2 point;
                    ASSERT_TRUE(engine::InputSimulator::ScreenPointOf(key->GetSceneObject(), point));
                    engine::InputSimulator::Tap(point);
                    Step(5);
                }
        }
        Step(90);
    }

    // The downloads tab opened on `stored`, each of `bundles` cached with `megabytes` of data in the
    // cache the app writes to; null (with a failure) when it does not list them all with that size.
    TabDownloads* OpenDownloads(const DownloadsGamesData& stored, const std::vector<std::string>& bundles, int megabytes)
    {
        engine::Preferences::SetString(DownloadsGamesData::StorageKey, stored.ToJson());
        Open();
        // An app that never reached the parents' scene has no tab to open.
        if (HasFatalFailure()) return nullptr;
        const std::filesystem::path cache = engine::BundleCache::CurrentCacheForWriting().Path();
        for (const auto& bundle : bundles)
            if (!engine::Files::WriteAtomic(cache / bundle / "00000000000000000000000000000001" / "__data",
                                            std::string(size_t(megabytes) * 1024 * 1024, 'x'))) {
                ADD_FAILURE() << "bundle " << bundle << " not written";
                return nullptr;
            }
        Tap("SideMenuDownloads");
        // The tab reads the cache off the frame thread: its answer, not a count of frames, ends the wait.
        TabDownloads* tab = nullptr;
        const std::string size = "Mb: " + std::to_string(megabytes * int(bundles.size()));
        const bool listed = StepUntil([&] {
            engine->Service<engine::WorkerPool>().WaitIdle();
            tab = SceneObject::FindObjectOfType<TabDownloads>();
            return tab && tab->Games().size() == stored.data.size() && tab->sizeCachedLable->GetText() == size;
        }, 1'000'000);
        if (!listed) {
            ADD_FAILURE() << "the downloads tab did not list the stored videos with " << size;
            return nullptr;
        }
        Step(30);
        return tab;
    }

    UISideMenuController* menu = nullptr;
    TestSupport::ShownKeysCheck shownKeys;
    std::unique_ptr<velmora::devserver::DevServer> services;
};

TEST_F(ForParentsSceneTest, SignedOutTheAccountTabShowsAndEveryEntrySwitchesItsTab)
{
    // The child the questions of the first start made, as the app keeps it signed out.
    ASSERT_TRUE(engine::Files::WriteAtomic(engine::Application::PersistentDataPath() / "localdata.json",
                                           R"({"_onboardingLocalProfile": {"uuid": "o", "name": "Mia", "avatar": "pip"}})"));
    ASSERT_NO_FATAL_FAILURE(Open());
    const char* tabs[][2] = {{"SideMenuAccount", "TabAccount"},   {"SideMenuProfiles", "TabProfiles"},
                             {"SideMenuDownloads", "TabDownloads"}, {"SideMenuSettings", "TabSettings"},
                             {"SideMenuHelp", "TabHelp"},         {"SideMenuShelf", "TabShelf"}};
    EXPECT_TRUE(Shown("TabAccount"));
    for (const auto& pair : tabs) {
        if (std::string(pair[1]) != "TabAccount") {
            EXPECT_FALSE(Shown(pair[1])) << pair[1] << " starts hidden";
        }
    }
    EXPECT_FALSE(Shown("SideMenuDeveloper")) << "developers only";
    EXPECT_EQ(menu->Items().size(), 6u);
    Shot("parents-account.png", "SideMenuAccount");
    for (const auto& pair : tabs) {
        if (std::string(pair[1]) == "TabShelf") {
            // The shelf page fills itself once, from the pictures on the disk when it opens: it is
            // opened once the start's downloads have stored them (a busy disk can take longer than
            // the other pages do).
            ASSERT_TRUE(engine::test::StepUntilServed(*engine, [] { return PelloMi::MoreApps::ShelfData::isAllShelfItemsDownloaded; },
                                                      600))
                << "the shelf's pictures never arrived";
        }
        Tap(pair[0]);
        for (const auto& other : tabs)
            EXPECT_EQ(Shown(other[1]), std::string(other[1]) == pair[1]) << pair[0] << " shows " << other[1];
        if (std::string(pair[1]) == "TabProfiles") {
            // One row per topic, each named once and counted, not the placeholders it starts with.
            std::set<std::string> names;
            int rows = 0;
            for (auto* row : SceneObject::FindObjectsOfType<UIViewProgressTopic>()) {
                if (!row->GetSceneObject()->ActiveInHierarchy()) continue;
                ++rows;
                const std::string name = row->nameLable->GetText();
                EXPECT_TRUE(names.insert(name).second) << name << " is listed twice";
                EXPECT_NE(name, "...");
                EXPECT_EQ(row->percentLable->GetText(), "0%") << name;
                EXPECT_TRUE(row->countLable->GetText().starts_with("0/")) << name << ": " << row->countLable->GetText();
            }
            EXPECT_GT(rows, 10);
            EXPECT_TRUE(names.count("Drawing") && names.count("Colouring") && !names.count("Coloring"));
        }
        if (std::string(pair[1]) == "TabShelf") {
            // The featured app shows once the shelf's list has come from the test's server.
            ASSERT_TRUE(engine::test::StepUntilServed(*engine, [] {
                auto* shown = SceneObject::Find("Banner");
                return shown && shown->ActiveInHierarchy();
            }, 600)) << "the featured app's banner never showed";
        }
        Shot(std::string("parents-") + pair[1] + ".png", pair[0]);
        if (std::string(pair[1]) == "TabShelf") {
            // The featured app's banner covers its frame from side to side: no band of the bare
            // frame beside a narrower picture.
            auto* banner = SceneObject::Find("Banner");
            ASSERT_TRUE(banner && banner->ActiveInHierarchy());
            const auto box = engine::testing::ScreenRectOf(banner, false);
            ASSERT_TRUE(box);
            const auto& frame = *engine::RenderTexture::ScreenBuffer();
            for (int x : {box->x + 6, box->x + box->width / 2, box->x + box->width - 7}) {
                const auto c = frame.Texel(x, box->y + box->height / 2);
                EXPECT_FALSE(std::abs(int(c.r) - 230) < 8 && std::abs(int(c.g) - 235) < 8 && std::abs(int(c.b) - 245) < 8)
                    << "the bare frame shows at x " << x;
            }
        }
    }
    for (const auto& entry : log->Entries()) EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.message;
}

TEST_F(ForParentsSceneTest, InDevelopmentModeTheDeveloperTabSwitchesTheStoredSettings)
{
    engine::Preferences::SetInt("DEV", 1);
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_TRUE(Shown("SideMenuDeveloper"));
    Tap("SideMenuDeveloper");
    auto* dev = SceneObject::Find("DeveloperModeToggle")->GetComponent<engine::Toggle>();
    auto* fake = SceneObject::Find("FakeGameToggle")->GetComponent<engine::Toggle>();
    EXPECT_TRUE(dev->IsOn());
    EXPECT_FALSE(fake->IsOn());
    Shot("parents-developer.png", "DeveloperModeToggle");
    Tap("FakeGameToggle");
    EXPECT_EQ(engine::Preferences::GetInt("FAKE_GAME"), 1);
    Tap("DeveloperModeToggle");
    EXPECT_EQ(engine::Preferences::GetInt("DEV"), 0);
}

// Each settings switch says its state: on, the track is the accent colour with the knob at its
// right end; off, the track is grey with the knob at its left end.
TEST_F(ForParentsSceneTest, TheSettingsSwitchesShowOnAndOffByKnobAndColour)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    Tap("SideMenuSettings");
    auto* toggleObject = SceneObject::Find("BgMusicToggle");
    ASSERT_TRUE(toggleObject);
    auto* toggle = toggleObject->GetComponent<engine::Toggle>();
    auto* knobTransform = toggleObject->GetTransform()->Find("Knob");
    auto* captionTransform = toggleObject->GetTransform()->Parent()->Find("Caption");
    ASSERT_TRUE(toggle && knobTransform && captionTransform);
    auto* knob = knobTransform->GetSceneObject();
    auto* caption = captionTransform->GetSceneObject();
    struct Look {
        bool on;
        const char* shot;
    };
    const bool startsOn = toggle->IsOn();
    for (const Look look : {Look{startsOn, startsOn ? "parents-settings-on.png" : "parents-settings-off.png"},
                            Look{!startsOn, startsOn ? "parents-settings-off.png" : "parents-settings-on.png"}}) {
        SCOPED_TRACE(look.shot);
        if (toggle->IsOn() != look.on) Tap("BgMusicToggle");
        ASSERT_EQ(toggle->IsOn(), look.on);
        Step(30); // the knob's slide and the fill's fade
        auto frame = engine::SoftwareRenderer::Get().RenderFrame();
        ASSERT_TRUE(frame);
        Shot(look.shot, "BgMusicToggle");
        auto track = engine::testing::ScreenRectOf(toggleObject, false);
        auto knobRect = engine::testing::ScreenRectOf(knob);
        auto captionRect = engine::testing::ScreenRectOf(caption, false);
        ASSERT_TRUE(track && knobRect && captionRect);
        EXPECT_TRUE(engine::testing::Inside(*knobRect, *track, "the knob"));
        EXPECT_FALSE(engine::testing::Overlap(*track, *captionRect)) << "the switch keeps clear of its caption";
        const int knobCentre = knobRect->x + knobRect->width / 2;
        const int trackCentre = track->x + track->width / 2;
        if (look.on) {
            EXPECT_GT(knobCentre, trackCentre) << "on: the knob at the right end";
        } else {
            EXPECT_LT(knobCentre, trackCentre) << "off: the knob at the left end";
        }
        // The track's colour on the side the knob left: blue when on, grey when off.
        const int sampleX = look.on ? track->x + track->width / 5 : track->x + track->width * 4 / 5;
        const auto c = frame->Texel(sampleX, track->y + track->height / 2);
        if (look.on) {
            EXPECT_GT(int(c.b) - int(c.r), 80) << "an accent-blue track when on";
        } else {
            EXPECT_LT(std::abs(int(c.b) - int(c.r)), 40) << "a grey track when off";
            EXPECT_GT(int(c.r), 120);
        }
    }
    // The music as it was, for the tests after this one.
    Tap("BgMusicToggle");
    EXPECT_EQ(toggle->IsOn(), startsOn);
}

// An adult at a keyboard types the gate's sum: the typed first digit shows in its slot like a
// tapped one, and the second opens what the gate guards.
TEST_F(ForParentsSceneTest, TheGateTakesTypedDigits)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    Tap("SideMenuHelp");
    const size_t opened = engine::Application::OpenedUrls().size();
    Tap("PrivacyButton");
    auto* gate = ParentalGateMathUtils::ParentalGateMath::instance.Get();
    ASSERT_NE(gate, nullptr);
    ASSERT_TRUE(StepUntil([gate] { return gate->TouchEnabled(); }, 120));
    auto* math = gate->mathController.Get();
    const int sum = math->_answer();
    engine::InputSimulator::KeyPress(engine::KeyCode(int(engine::KeyCode::Alpha0) + sum / 10));
    Step(20); // the clear button's entry
    EXPECT_EQ(math->InputValue(), sum / 10);
    ASSERT_GE(math->numbersImage.size(), 6u);
    auto* slot = math->numbersImage[4].Get();
    ASSERT_TRUE(slot && slot->GetSprite());
    shownKeys.Check("parents-gate-typed-digit.png");
    EXPECT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                               "parents-gate-typed-digit.png"));
    auto slotRect = engine::testing::ScreenRectOf(slot->GetSceneObject(), false);
    auto panel = engine::testing::ScreenRectOf(gate->popupTransform->GetSceneObject(), false);
    ASSERT_TRUE(slotRect && panel);
    EXPECT_TRUE(engine::testing::ShowsNow(*panel, "the gate's panel"));
    EXPECT_TRUE(engine::testing::ShowsNow(*slotRect, "the typed digit"));
    EXPECT_TRUE(engine::testing::Inside(*slotRect, *panel, "the typed digit"));
    EXPECT_TRUE(engine::testing::ShowsRoundKey(
        *engine::RenderTexture::ScreenBuffer(), gate->closeButton->GetSceneObject(),
        [](engine::Color32 c) { return int(c.r) > int(c.g) + 80 && int(c.r) > int(c.b) + 80; }, "the gate's close key"));
    // The clear button, shown for the lone digit, keeps off both answer slots.
    auto clear = engine::testing::ScreenRectOf(gate->clearAnswerButton->GetSceneObject(), false);
    auto second = engine::testing::ScreenRectOf(math->numbersImage[5]->GetSceneObject(), false);
    ASSERT_TRUE(clear && second);
    EXPECT_TRUE(engine::testing::ShowsNow(*clear, "the clear button"));
    EXPECT_FALSE(engine::testing::Overlap(*clear, *slotRect));
    EXPECT_FALSE(engine::testing::Overlap(*clear, *second));
    EXPECT_EQ(engine::Application::OpenedUrls().size(), opened);
    // The keypad's keys count the same as the row's.
    engine::InputSimulator::KeyPress(engine::KeyCode(int(engine::KeyCode::Keypad0) + sum % 10));
    ASSERT_TRUE(StepUntil([&] { return engine::Application::OpenedUrls().size() == opened + 1; }, 180));
    EXPECT_EQ(engine::Application::OpenedUrls().back(), "https://pellomi.net/privacy-policy/");
}

TEST_F(ForParentsSceneTest, PrivacyOpensOnlyThroughTheGateAndOncePerSecond)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    Tap("SideMenuHelp");
    const size_t opened = engine::Application::OpenedUrls().size();
    Tap("PrivacyButton");
    EXPECT_EQ(engine::Application::OpenedUrls().size(), opened) << "the gate first";
    SolveGate();
    ASSERT_EQ(engine::Application::OpenedUrls().size(), opened + 1);
    EXPECT_EQ(engine::Application::OpenedUrls().back(), "https://pellomi.net/privacy-policy/");

    // A closed gate opens nothing.
    Tap("TermsButton");
    auto* gate = ParentalGateMathUtils::ParentalGateMath::instance.Get();
    ASSERT_TRUE(StepUntil([gate] { return gate->TouchEnabled(); }, 120));
    Tap(gate->closeButton->GetSceneObject()->Name());
    Step(60);
    EXPECT_EQ(engine::Application::OpenedUrls().size(), opened + 1);
}

// A video button set to show the gate leaves the app only through it, like every other page.
TEST_F(ForParentsSceneTest, AGatedVideoButtonOpensThePromotionalVideoOnlyPastTheGate)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    Tap("SideMenuHelp");
    auto* button = SceneObject::Find("PrivacyButton");
    ASSERT_TRUE(button);
    auto* opener = button->AddComponent<OpenURLPlatform>();
    opener->urlID = Url_ID::videos;
    opener->showParentalGate = true;
    const size_t opened = engine::Application::OpenedUrls().size();
    opener->OnUrlButtonPressed();
    Step(30);
    EXPECT_EQ(engine::Application::OpenedUrls().size(), opened) << "the gate first";
    SolveGate();
    ASSERT_EQ(engine::Application::OpenedUrls().size(), opened + 1);
    EXPECT_EQ(engine::Application::OpenedUrls().back(), PelloMi::Links::LinkAddresses::PromoVideoUrl);
}

// What a parent reads on the account and shelf tabs stands 4.5:1 from its ground on the shot
// (the captions on their buttons, the shelf's labels, the banners' names, the apps' icons).
TEST_F(ForParentsSceneTest, TheAccountAndShelfTabsWordsReadOnTheirGroundOnTheShots)
{
    constexpr float kRead = 4.5f;
    ASSERT_NO_FATAL_FAILURE(Open());
    auto reads = [](const std::string& shot, const engine::SceneObject* object, engine::RectInt where, const std::string& what) {
        const auto& frame = *engine::RenderTexture::ScreenBuffer();
        EXPECT_TRUE(engine::testing::Reads(frame, where, kRead, what)) << shot << " at (" << where.x << "," << where.y
                                                                       << " " << where.width << "x" << where.height << ")";
        (void)object;
    };
    auto readsOn = [&](const std::string& shot, const std::string& path) {
        auto* object = SceneObject::Find(path);
        ASSERT_TRUE(object && object->ActiveInHierarchy()) << path;
        const auto rect = engine::testing::ScreenRectOf(object, false);
        ASSERT_TRUE(rect) << path;
        reads(shot, object, *rect, path);
    };
    // Signed out: the sign-in screen's keys and the way back to the games.
    Shot("parents-account-read.png", "SideMenuAccount");
    for (const char* path : {"ButtonExitApp", "RegisterButton", "ResetPasswordButton"}) readsOn("parents-account-read.png", path);
    // The signed-in page, as a parent who has signed in sees it.
    auto* account = SceneObject::FindObjectOfType<TabAccount>();
    ASSERT_TRUE(account && account->_mainTab.Get());
    account->HideAllAndGoTo(account->_mainTab->canvasGroup.Get());
    Step(60);
    Shot("parents-account-signed-in-read.png", "LogoutButton");
    for (const char* path : {"LogoutButton", "DeleteAccountButton"}) readsOn("parents-account-signed-in-read.png", path);

    // The shelf: the featured app's label, name and key, every tile's key and icon.
    ASSERT_TRUE(engine::test::StepUntilServed(*engine, [] { return PelloMi::MoreApps::ShelfData::isAllShelfItemsDownloaded; }, 600))
        << "the shelf's pictures never arrived";
    Tap("SideMenuShelf");
    ASSERT_TRUE(engine::test::StepUntilServed(*engine, [] {
        auto* shown = SceneObject::Find("Banner");
        return shown && shown->ActiveInHierarchy();
    }, 600)) << "the featured app's banner never showed";
    Step(30);
    Shot("parents-TabShelf-read.png", "SideMenuShelf");
    const engine::RectInt screen{0, 0, engine::Screen::Width(), engine::Screen::Height()};
    int items = 0;
    for (auto* item : SceneObject::FindObjectsOfType<PelloMi::MoreApps::ShelfItem>()) {
        if (!item->GetSceneObject()->ActiveInHierarchy()) continue;
        const auto box = engine::testing::ScreenRectOf(item->GetSceneObject(), false);
        if (!box || !engine::testing::Inside(*box, screen)) continue; // scrolled out of view
        ++items;
        const std::string name = item->title.Get() ? item->title->GetText() : item->GetSceneObject()->Name();
        if (auto* button = item->getNowButton.Get(); button && button->ActiveInHierarchy())
            reads("parents-TabShelf-read.png", button, *engine::testing::ScreenRectOf(button, false), name + "'s key");
        if (auto* featured = item->featuredText.Get(); featured && featured->GetSceneObject()->ActiveInHierarchy())
            reads("parents-TabShelf-read.png", featured->GetSceneObject(),
                  *engine::testing::ScreenRectOf(featured->GetTransform()->Parent()->GetSceneObject(), false), "\"Featured\"");
        auto* icon = item->icon.Get();
        if (!icon || !icon->GetSprite() || !icon->GetSceneObject()->ActiveInHierarchy()) continue;
        const auto picture = *engine::testing::ScreenRectOf(icon->GetSceneObject(), false);
        if (item->pictureFillsFrame) {
            // A banner's name stands in its middle right.
            reads("parents-TabShelf-read.png", icon->GetSceneObject(),
                  {picture.x + picture.width * 40 / 100, picture.y + picture.height * 40 / 100, picture.width * 48 / 100,
                   picture.height * 18 / 100},
                  name + "'s banner");
        } else if (name == "Velmora Kids") {
            // The app's own icon carries its letter in its middle.
            const int side = std::min(picture.width, picture.height);
            reads("parents-TabShelf-read.png", icon->GetSceneObject(),
                  {picture.x + picture.width / 2 - side / 4, picture.y + picture.height / 2 - side / 5, side / 2, side * 2 / 5},
                  "the app's own icon");
        }
    }
    EXPECT_GT(items, 1) << "the shelf's banner and tiles";
}

// Every word on every tab's shot, the side menu's keys among them, and on the parental gate
// stands from the ground right around its letters: 4.5:1, 3:1 for large titles. The downloads
// tab lists two videos, so its "Delete all" shows.
TEST_F(ForParentsSceneTest, EveryTabsTextsReadOnTheirGroundOnTheShots)
{
    DownloadsGamesData stored;
    stored.data["videos_1"] = {"video_a_scenes_all.bundle", "common_videos.bundle"};
    stored.data["videos_player"] = {"video_b_scenes_all.bundle", "common_videos.bundle"};
    LaunchAddresses::Current().cdnUrl = "file://" + (engine::testing::BinaryDir() / "content-server").string();
    ASSERT_TRUE(OpenDownloads(stored, {"video_a_scenes_all.bundle", "video_b_scenes_all.bundle", "common_videos.bundle"}, 1));
    auto measured = [](const std::vector<engine::testing::TextMeasure>& measures, const std::string& path) {
        return std::any_of(measures.begin(), measures.end(),
                           [&](const engine::testing::TextMeasure& m) { return m.path.find(path) != std::string::npos; });
    };
    auto sweep = [&](const std::string& shot, const std::string& about) {
        Shot(shot, about);
        const auto measures = engine::testing::MeasureTextsNow();
        EXPECT_GT(measures.size(), 2u) << shot;
        EXPECT_TRUE(engine::testing::TextsRead(measures, shot));
        return measures;
    };
    for (const char* entry : {"SideMenuAccount", "SideMenuProfiles", "SideMenuDownloads", "SideMenuSettings", "SideMenuHelp",
                              "SideMenuShelf"}) {
        Tap(entry);
        Step(60);
        const auto measures = sweep(std::string("parents-sweep-") + entry + ".png", entry);
        if (std::string(entry) == "SideMenuDownloads")
            EXPECT_TRUE(measured(measures, "DeleteAllButton/Text")) << "\"Delete all\" is among the words read";
    }
    // The side menu's own keys, each on its key's colour, are among them.
    const auto measures = engine::testing::MeasureTextsNow();
    for (const char* entry : {"SideMenuAccount", "SideMenuProfiles", "SideMenuDownloads", "SideMenuSettings", "SideMenuHelp",
                              "SideMenuShelf"}) {
        const auto key = std::find_if(measures.begin(), measures.end(), [&](const engine::testing::TextMeasure& m) {
            return m.path.find(std::string(entry) + "/Title") != std::string::npos;
        });
        ASSERT_NE(key, measures.end()) << entry;
        EXPECT_GE(key->contrast, 4.5f) << entry;
        // 38 pixels at 160 dpi, 17 points: small, but for the chosen entry's bold title.
        const bool chosen = std::string(entry) == "SideMenuShelf";
        EXPECT_EQ(key->bold, chosen) << entry;
        EXPECT_EQ(key->figure, chosen ? 3.0f : 4.5f) << entry << " is text a parent reads";
    }
    // The parental gate, over the help tab.
    Tap("SideMenuHelp");
    auto* button = SceneObject::Find("PrivacyButton");
    ASSERT_TRUE(button);
    auto* opener = button->AddComponent<OpenURLPlatform>();
    opener->urlID = Url_ID::videos;
    opener->showParentalGate = true;
    opener->OnUrlButtonPressed();
    auto* gate = ParentalGateMathUtils::ParentalGateMath::instance.Get();
    ASSERT_TRUE(gate);
    ASSERT_TRUE(StepUntil([gate] { return gate->TouchEnabled(); }, 120));
    Step(30);
    // What the gate covers is not read; the gate's own words are.
    Shot("parents-sweep-gate.png", gate->GetSceneObject()->Name());
    std::vector<engine::testing::TextMeasure> onTheGate;
    const std::string root = gate->GetTransform()->Root()->GetSceneObject()->Name() + "/";
    for (const auto& m : engine::testing::MeasureTextsNow())
        if (m.path.rfind(root, 0) == 0) onTheGate.push_back(m);
    EXPECT_FALSE(onTheGate.empty()) << "the gate's words";
    EXPECT_TRUE(engine::testing::TextsRead(onTheGate, "parents-sweep-gate.png"));
    // A digit typed, the clear key comes in with its "<".
    engine::InputSimulator::KeyPress(engine::KeyCode(int(engine::KeyCode::Alpha0) + gate->mathController->_answer() / 10));
    auto* clearGroup = gate->clearAnswerButton->GetSceneObject()->GetComponent<engine::CanvasGroup>();
    ASSERT_TRUE(clearGroup);
    ASSERT_TRUE(StepUntil([clearGroup] { return clearGroup->Alpha() >= 1.0f; }, 120));
    Step(30);
    Shot("parents-sweep-gate-typed.png", "Clear");
    onTheGate.clear();
    for (const auto& m : engine::testing::MeasureTextsNow())
        if (m.path.rfind(root, 0) == 0) onTheGate.push_back(m);
    EXPECT_TRUE(measured(onTheGate, "/Clear/Text")) << "the clear key's \"<\" is among the words read";
    EXPECT_TRUE(engine::testing::TextsRead(onTheGate, "parents-sweep-gate-typed.png"));
}

TEST_F(ForParentsSceneTest, TheExitButtonLeavesForTheMainMenu)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    Tap("ButtonExitApp");
    EXPECT_TRUE(StepUntil([] { return ActiveSceneName() != ForParentsScene::Name; }, 600));
}

// Two videos sharing one common bundle, cached in the bundle cache.
TEST_F(ForParentsSceneTest, DownloadsListStoredVideosAndKeepASharedBundleUntilTheLastGoes)
{
    DownloadsGamesData stored;
    stored.data["videos_1"] = {"video_a_scenes_all.bundle", "common_videos.bundle"};
    stored.data["videos_player"] = {"video_b_scenes_all.bundle", "common_videos.bundle"};
    // The games' pictures from the packed content server.
    LaunchAddresses::Current().cdnUrl = "file://" + (engine::testing::BinaryDir() / "content-server").string();
    TabDownloads* tab =
        OpenDownloads(stored, {"video_a_scenes_all.bundle", "video_b_scenes_all.bundle", "common_videos.bundle"}, 3);
    ASSERT_TRUE(tab);
    EXPECT_TRUE(Shown("DeleteAllButton"));
    // Each video a row of its own, one under another: its picture, its name and its size.
    ASSERT_TRUE(StepUntil([&] { return GameIconLoader::InFlight() == 0; }, 1'000'000));
    Step(90); // the pictures fade in
    engine::Vector2 previous;
    for (size_t i = 0; i < tab->Games().size(); ++i) {
        auto* item = tab->Games()[i].Get();
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->GetSceneObject()->ActiveInHierarchy());
        EXPECT_FALSE(item->title->GetText().empty()) << item->gameId;
        EXPECT_EQ(item->size->GetText(), "Mb: 3") << "its own game bundle";
        // Its picture, the game's icon, faded in over the picture's place.
        EXPECT_TRUE(item->icon->GetSprite() != nullptr) << item->gameId << "'s picture";
        EXPECT_GT(item->icon->Color().a, 0.9f) << item->gameId << "'s picture";
        const engine::Vector3 p = item->GetTransform()->Position();
        const engine::Vector2 at{p.x, p.y};
        if (i > 0) {
            EXPECT_NEAR(at.x, previous.x, 0.5f);
            EXPECT_LE(at.y, previous.y - 150) << "under the one before, not on it";
        }
        previous = at;
    }
    // The first row tapped: its delete control shows beside its name.
    tab->Games()[0]->Select();
    Step(30);
    Shot("parents-downloads.png", "DeleteButton");
    for (const char* part : {"Icon", "Title", "Size"}) EXPECT_TRUE(engine::testing::ShowsNow(part)) << part;

    auto deleteOne = [&](size_t index) {
        const size_t before = tab->Games().size();
        auto* item = tab->Games()[index].Get();
        item->Select();
        Step(30);
        item->ConfirmDelete().Forget();
        ASSERT_TRUE(StepUntil([] { return engine::NativeDialogs::Top().has_value(); }, 1'000'000));
        ASSERT_TRUE(engine::NativeDialogs::Answer(0));
        ASSERT_TRUE(StepUntil([&] {
            engine->Service<engine::WorkerPool>().WaitIdle();
            return tab->Games().size() == before - 1;
        }, 1'000'000));
        Step(2);
    };
    deleteOne(0);
    ASSERT_EQ(tab->Games().size(), 1u);
    EXPECT_TRUE(engine::BundleCache::GetCachedVersions("common_videos.bundle").size() == 1u) << "still used by video_b";
    EXPECT_TRUE(Shown("DeleteAllButton"));
    deleteOne(0);
    EXPECT_TRUE(tab->Games().empty());
    EXPECT_TRUE(engine::BundleCache::GetCachedVersions("common_videos.bundle").empty());
    EXPECT_FALSE(Shown("DeleteAllButton"));
    EXPECT_EQ(tab->sizeCachedLable->GetText(), "Mb: 0");
    auto left = DownloadsGamesData::FromJson(engine::Preferences::GetString(DownloadsGamesData::StorageKey));
    ASSERT_TRUE(left.has_value());
    EXPECT_TRUE(left->data.empty());
}

TEST_F(ForParentsSceneTest, DeleteAllClearsEveryBundleOnYesAndTheTabOpensEmptyAfterwards)
{
    DownloadsGamesData stored;
    stored.data["video_a"] = {"video_a_scenes_all.bundle", "common_a.bundle"};
    stored.data["video_b"] = {"video_b_scenes_all.bundle", "common_b.bundle"};
    const std::vector<std::string> bundles = {"video_a_scenes_all.bundle", "video_b_scenes_all.bundle",
                                              "common_a.bundle", "common_b.bundle"};
    TabDownloads* tab = OpenDownloads(stored, bundles, 2);
    ASSERT_TRUE(tab);

    auto pressDeleteAll = [&](int answer) {
        Tap("DeleteAllButton");
        ASSERT_TRUE(StepUntil([] { return engine::NativeDialogs::Top().has_value(); }, 1'000'000));
        EXPECT_EQ(engine::NativeDialogs::Top()->message, "Delete all videos?");
        ASSERT_TRUE(engine::NativeDialogs::Answer(answer));
        Step(2);
        engine->Service<engine::WorkerPool>().WaitIdle();
        Step(2);
    };
    pressDeleteAll(1);
    EXPECT_EQ(tab->Games().size(), 2u) << "\"No\" deletes nothing";
    for (const auto& bundle : bundles) EXPECT_EQ(engine::BundleCache::GetCachedVersions(bundle).size(), 1u) << bundle;

    pressDeleteAll(0);
    // The button goes once the emptied list is stored; the size follows it.
    ASSERT_TRUE(StepUntil([&] {
        engine->Service<engine::WorkerPool>().WaitIdle();
        return !Shown("DeleteAllButton");
    }, 1'000'000));
    Step(2);
    EXPECT_EQ(tab->sizeCachedLable->GetText(), "Mb: 0");
    EXPECT_TRUE(tab->Games().empty());
    for (const auto& bundle : bundles) EXPECT_TRUE(engine::BundleCache::GetCachedVersions(bundle).empty()) << bundle;
    auto left = DownloadsGamesData::FromJson(engine::Preferences::GetString(DownloadsGamesData::StorageKey));
    ASSERT_TRUE(left.has_value());
    EXPECT_TRUE(left->data.empty());

    Tap("SideMenuSettings");
    Step(5);
    Tap("SideMenuDownloads");
    Step(30);
    tab = SceneObject::FindObjectOfType<TabDownloads>();
    ASSERT_TRUE(tab);
    EXPECT_TRUE(tab->Games().empty());
    EXPECT_FALSE(Shown("DeleteAllButton"));
}

TEST(DownloadsSize, WholeMegabytes)
{
    EXPECT_EQ(TabDownloads::SizeText(5767168), "Mb: 5");
    EXPECT_EQ(TabDownloads::SizeText(1048575), "Mb: 0");
}

} // namespace
} // namespace parents_test
