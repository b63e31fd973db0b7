// The parents' profiles tab as `velmora --scene ForParents` shows it after signing in with the
// sample account of the devserver in-process: the child's item draws its avatar picture.
#include "app/cli/Launcher.h"
#include "app/cli/tests/ParentsAccountScript.h"
#include "shell/testing/ShownKeysCheck.h"

#include "shell/catalogue/AvatarDatabase.h"
#include "shell/parents/profiles/TabProfilesMain.h"
#include "shell/parents/profiles/TabProfilesSelectAvatar.h"
#include "shell/parents/profiles/UIViewUser.h"
#include "shell/accounts/JsonCodec.h"
#include "shell/accounts/LocalData.h"
#include "shell/accounts/LocalStorageService.h"

#include "engine/core/Files.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/ScreenChecks.h"
#include "engine/testing/ServedWait.h"
#include "engine/testing/TreePaths.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tools/devserver/DevServer.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Velmora::Cli {
namespace {

// The script's start: the sample parent signs in on the account tab and opens the profiles tab.
const std::string SignInToProfiles = std::string(kSignInOnTheAccountTab) + R"(tap SideMenuProfiles
until Canvas/Tabs/TabProfiles/ProfilesMain 300
until Canvas/Tabs/TabProfiles/ProfilesMain/Users/User(Clone) 600
wait 60
)";

class ParentsProfilesRunTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        velmora::devserver::DevServerOptions options;
        options.seedPath = (engine::testing::SourceDir() / "tools/devserver/sample-seed.json").string();
        options.api.passwordIterations = 1000;
        options.log = [](const std::string&) {};
        server = std::make_unique<velmora::devserver::DevServer>(options);
        server->Start();
    }
    void TearDown() override
    {
        launcher.reset();
        server->Stop();
        EngineTest::TearDown();
    }

    // Starts `velmora --scene ForParents` against the devserver playing `script` (named `name`
    // in the test's folder).
    void Start(const std::string& name, const std::string& script)
    {
        const auto path = engine::testing::BinaryDir() / name;
        ASSERT_TRUE(engine::Files::WriteAtomic(path, script));
        CommandLine command = CommandLine::Parse({"--scene", "ForParents", "--api-url", server->BaseUrl()});
        ASSERT_EQ(command.error, "");
        command.input = path.string();
        launcher = std::make_unique<Launcher>(command, engine::testing::SourceDir());
        std::string why;
        ASSERT_TRUE(launcher->Start(why)) << why;
    }
    // Plays `script` as Start does, to its end.
    void Play(const std::string& name, const std::string& script)
    {
        ASSERT_NO_FATAL_FAILURE(Start(name, script));
        std::optional<int> status;
        // Game time only: frames stepped while the devserver answers are not counted.
        engine::test::StepUntilServed(*engine, [&] { return (status = launcher->ExitStatus()).has_value(); }, 6000);
        ASSERT_EQ(status, 0) << launcher->Player()->Failure();
    }

    std::unique_ptr<velmora::devserver::DevServer> server;
    std::unique_ptr<Launcher> launcher;
    // Every screen a script shoots shows texts, not keys.
    TestSupport::ShownKeysCheck shownKeys;
};

TEST_F(ParentsProfilesRunTest, TheSampleChildsItemDrawsItsAvatarPicture)
{
    ASSERT_NO_FATAL_FAILURE(Play("parents-profile-avatar.input",
                                 std::string(SignInToProfiles) + "shot build/screenshots/parents-profile-avatar.png\n"));

    Parents::UIViewUser* mia = nullptr;
    for (auto* view : engine::SceneObject::FindObjectsOfType<Parents::UIViewUser>())
        if (view->GetSceneObject()->ActiveInHierarchy() && view->name && view->name->GetText() == "Mia") mia = view;
    ASSERT_NE(mia, nullptr) << "the sample account's child is listed";
    ASSERT_TRUE(mia->avatar && mia->avatar->GetSprite()) << "the child's avatar names a picture of the avatar list";
    // The shot's frame shows the child's avatar.
    EXPECT_TRUE(engine::testing::Shows(*engine::RenderTexture::ScreenBuffer(), mia->avatar->GetSceneObject()));
    // The item's edit button stands beside the avatar, not over it.
    auto* edit = mia->GetSceneObject()->GetTransform()->Find("EditButton");
    ASSERT_TRUE(edit);
    const auto avatarRect = engine::testing::ScreenRectOf(mia->avatar->GetSceneObject());
    const auto editRect = engine::testing::ScreenRectOf(edit->GetSceneObject());
    ASSERT_TRUE(avatarRect && editRect);
    EXPECT_FALSE(engine::testing::Overlap(*avatarRect, *editRect));

    // The sample picture is an animal's face inside a teal ring: both differ from the white of an
    // empty image. The tab may still be fading its items in when the script ends: the wait is
    // for the picture to be drawn whole, bounded.
    auto* rect = static_cast<engine::RectTransform*>(mia->avatar->GetSceneObject()->GetTransform());
    int ring = 0, face = 0;
    decltype(engine::SoftwareRenderer::Get().RenderFrame()) screen;
    engine::Vector2 low, high;
    auto look = [&] {
        screen = engine::SoftwareRenderer::Get().RenderFrame();
        if (!screen) return false;
        const auto corners = rect->WorldCorners();
        low = engine::RectTransformUtility::WorldToScreenPoint(nullptr, corners[0]);
        high = engine::RectTransformUtility::WorldToScreenPoint(nullptr, corners[2]);
        ring = face = 0;
        for (float fy = 0.05f; fy < 1.0f; fy += 0.05f)
            for (float fx = 0.05f; fx < 1.0f; fx += 0.05f) {
                const auto texel = screen->Texel(std::clamp(int(low.x + (high.x - low.x) * fx), 0, screen->Width() - 1),
                                                 std::clamp(int(low.y + (high.y - low.y) * fy), 0, screen->Height() - 1));
                ring += int(texel.g) > int(texel.r) + 60 && int(texel.b) > int(texel.r) + 60;
                face += int(texel.r) > int(texel.b) + 60;
            }
        return ring > 3 && face > 10;
    };
    StepUntil(look, 600);
    ASSERT_TRUE(screen);
    EXPECT_GT(ring, 3) << "the avatar's teal ring";
    EXPECT_GT(face, 10) << "the animal's warm colours";

    // The upright picture keeps its shape in the square box: the drawn ring is as much taller
    // than wide as the sprite is.
    int left = screen->Width(), right = -1, bottom = screen->Height(), top = -1;
    for (int y = std::max(0, int(low.y)); y < std::min(screen->Height(), int(high.y)); ++y)
        for (int x = std::max(0, int(low.x)); x < std::min(screen->Width(), int(high.x)); ++x) {
            const auto texel = screen->Texel(x, y);
            if (int(texel.g) > int(texel.r) + 60 && int(texel.b) > int(texel.r) + 60) {
                left = std::min(left, x), right = std::max(right, x);
                bottom = std::min(bottom, y), top = std::max(top, y);
            }
        }
    ASSERT_GT(right, left);
    ASSERT_GT(top, bottom);
    const auto spriteRect = mia->avatar->GetSprite()->GetRect();
    EXPECT_NEAR(float(right - left + 1) / float(top - bottom + 1), spriteRect.width / spriteRect.height, 0.06f);
    // The name lies under the selection mark and the row above the topics.
    auto* mark = mia->GetSceneObject()->GetTransform()->Find("Avatar/Selected");
    auto* topics = engine::SceneObject::Find("Canvas/Tabs/TabProfiles/ProfilesMain/TopicsScroll");
    ASSERT_TRUE(mark && topics);
    const auto nameRect = engine::testing::ScreenRectOf(mia->name->GetSceneObject());
    const auto markRect = engine::testing::ScreenRectOf(mark->GetSceneObject());
    const auto itemRect = engine::testing::ScreenRectOf(mia->GetSceneObject(), false);
    const auto topicsRect = engine::testing::ScreenRectOf(topics, false);
    ASSERT_TRUE(nameRect && markRect && itemRect && topicsRect);
    EXPECT_FALSE(engine::testing::Overlap(*nameRect, *markRect));
    EXPECT_FALSE(engine::testing::Overlap(*itemRect, *topicsRect));

    // Each free place's add button is a round green key with a white plus: white at its middle,
    // green beside the plus, and the page's white at its corner, not a green square.
    int adds = 0;
    for (auto* image : engine::SceneObject::FindObjectsOfType<engine::Image>()) {
        auto* add = image->GetSceneObject();
        if (!add->ActiveInHierarchy() || !add->Name().starts_with("AddProfile")) continue;
        ++adds;
        const auto box = engine::testing::ScreenRectOf(add, false);
        ASSERT_TRUE(box);
        const auto at = [&](float fx, float fy) {
            return screen->Texel(box->x + int(float(box->width) * fx), box->y + int(float(box->height) * fy));
        };
        const auto middle = at(0.5f, 0.5f), beside = at(0.3f, 0.3f), corner = at(0.04f, 0.04f);
        EXPECT_TRUE(middle.r > 235 && middle.g > 235 && middle.b > 235) << "the plus at the middle";
        EXPECT_TRUE(int(beside.g) > int(beside.r) + 60 && int(beside.g) > int(beside.b) + 30) << "the green disc beside it";
        EXPECT_TRUE(corner.r > 235 && corner.g > 235 && corner.b > 235) << "the page shows at the round key's corner";
    }
    EXPECT_GT(adds, 0) << "a signed-in account with room for more children shows an add button";
}

// Right after the sample parent signs in over a device child who finished a game, the tab names
// the account's child and counts her games, none of which she played: not the device child's.
TEST_F(ParentsProfilesRunTest, RightAfterASignInOverADeviceChildTheTabCountsTheAccountsChild)
{
    Profile leo;
    leo.uuid = "onboarding";
    leo.name = "Leo";
    leo.birthdate = "2/1/2027";
    leo.avatar = "wenbrook";
    LocalData local;
    local.profiles = {leo};
    local.profileUuid = *leo.uuid;
    local.onboardingLocalProfile = leo;
    local.currentRoomId = "Y3";
    local.games = {{"Y3", {"toolkit_steps"}}};
    local.completeData.games = std::vector<std::string>{"toolkit_steps"};
    ASSERT_TRUE(engine::Files::WriteAtomic(dataDir / "localdata.json", Json::Write(local)));
    LocalStorageService storage;
    storage.SetItem<std::string>("SelectUDIDUserProfile", *leo.uuid).Forget();
    storage.SetItem("OnboardingCompleted", true).Forget();

    // The tab first shows the device child, then the parent signs in on the account tab and
    // comes back to it.
    const std::string script = std::string(R"(until SideMenuProfiles 1800
wait 90
tap SideMenuProfiles
until Canvas/Tabs/TabProfiles/ProfilesMain/Users/User(Clone) 600
wait 60
tap SideMenuAccount
)") + SignInToProfiles;
    ASSERT_NO_FATAL_FAILURE(Play("parents-profile-counts.input", script));
    auto* main = engine::SceneObject::FindObjectOfType<Parents::TabProfilesMain>();
    ASSERT_TRUE(main);
    std::vector<std::string> named;
    for (auto& ref : main->_listInstanceItems)
        if (auto* item = ref.Get(); item && item->toggle && item->toggle->IsOn()) named.push_back(item->name->GetText());
    EXPECT_EQ(named, std::vector<std::string>{"Mia"});
    ASSERT_FALSE(main->_topicsItems.empty());
    for (auto& ref : main->_topicsItems) {
        auto* row = ref.Get();
        ASSERT_TRUE(row && row->countLable);
        EXPECT_EQ(row->countLable->GetText().rfind("0/", 0), 0u) << row->topicId << ": " << row->countLable->GetText();
    }
}

// The child's statistics come in an answer of their own, slow on a loaded machine: the profile's
// shot waits for them, so with the answer held back for 600 frames (five times the old fixed
// wait) the script still ends on the child's topics, the loading cover gone.
TEST_F(ParentsProfilesRunTest, TheProfileShotWaitsForASlowStatisticsAnswer)
{
    velmora::devserver::Fault stall;
    stall.method = "GET";
    stall.path = "profiles/stats";
    stall.kind = velmora::devserver::FaultKind::Stall;
    server->AddFault(stall);
    ASSERT_NO_FATAL_FAILURE(Start("parents-profile-slow-stats.input",
                                  std::string(SignInToProfiles) + "shot build/screenshots/parents-profile-slow-stats.png\n"));
    auto statsAsked = [&] {
        for (const auto& request : server->Requests())
            if (request.target == "/v1.2/profiles/stats") return true;
        return false;
    };
    std::optional<int> status;
    int heldFor = 0;
    for (int counted = 0; counted < 20000 && !status;) {
        if (StepCounted()) ++counted;
        if (heldFor >= 0 && statsAsked() && ++heldFor == 600) {
            server->ClearFaults();
            heldFor = -1;
        }
        status = launcher->ExitStatus();
    }
    EXPECT_EQ(heldFor, -1) << "the statistics were held back";
    ASSERT_EQ(status, 0) << launcher->Player()->Failure();
    auto* main = engine::SceneObject::FindObjectOfType<Parents::TabProfilesMain>();
    ASSERT_TRUE(main && main->_blockerLoading);
    EXPECT_FALSE(main->_blockerLoading->ActiveSelf()) << "the shot waited for the statistics";
    ASSERT_FALSE(main->_topicsItems.empty());
    ASSERT_TRUE(main->_topicsItems[0] && main->_topicsItems[0]->nameLable);
    EXPECT_NE(main->_topicsItems[0]->nameLable->GetText(), "...") << "the topics are filled in";
}

// The avatar choice the edit screen opens: every avatar of the list stands on the screen at
// once, each drawn, none over another or over the screen's caption and buttons.
TEST_F(ParentsProfilesRunTest, TheAvatarChoiceShowsEveryAvatarAtOnce)
{
    ASSERT_NO_FATAL_FAILURE(Play("parents-profile-avatar-picker.input", std::string(SignInToProfiles) + R"(until EditButton 300
tap EditButton
until Canvas/Tabs/TabProfiles/ProfilesEdit 300
wait 60
tap Canvas/Tabs/TabProfiles/ProfilesEdit/ChangeAvatarButton
until Canvas/Tabs/TabProfiles/ProfilesSelectAvatar 300
wait 90
shot build/screenshots/parents-profile-avatar-picker.png
)"));
    auto* choice = engine::SceneObject::Find("Canvas/Tabs/TabProfiles/ProfilesSelectAvatar");
    ASSERT_TRUE(choice && choice->ActiveInHierarchy());
    auto* select = choice->GetComponent<Parents::TabProfilesSelectAvatar>();
    ASSERT_TRUE(select && select->_avatarDatabase);
    const auto& frame = *engine::RenderTexture::ScreenBuffer();
    const engine::RectInt screen{0, 0, frame.Width(), frame.Height()};
    auto rectOf = [](const char* path) {
        auto* object = engine::SceneObject::Find(path);
        return object ? engine::testing::ScreenRectOf(object) : std::nullopt;
    };
    const auto caption = rectOf("Canvas/Tabs/TabProfiles/ProfilesSelectAvatar/Caption");
    const auto back = rectOf("Canvas/Tabs/TabProfiles/ProfilesSelectAvatar/BackButton");
    const auto save = rectOf("Canvas/Tabs/TabProfiles/ProfilesSelectAvatar/SaveButton");
    auto* menuObject = engine::SceneObject::Find("Canvas/SideMenu");
    const auto menu = menuObject ? engine::testing::ScreenRectOf(menuObject, false) : std::nullopt;
    ASSERT_TRUE(caption && back && save);
    std::vector<engine::RectInt> shown;
    for (auto& ref : select->_listAvatars) {
        auto* item = ref.Get();
        ASSERT_TRUE(item && item->avatar && item->avatar->GetSprite()) << "each choice draws its avatar's picture";
        const auto rect = engine::testing::ScreenRectOf(item->avatar->GetSceneObject(), false);
        ASSERT_TRUE(rect);
        const std::string name = item->avatarData.name;
        EXPECT_TRUE(engine::testing::Inside(*rect, screen, name));
        EXPECT_TRUE(engine::testing::Shows(frame, item->avatar->GetSceneObject())) << name;
        for (const auto& other : shown) EXPECT_FALSE(engine::testing::Overlap(*rect, other)) << name;
        for (const auto& control : {*caption, *back, *save}) EXPECT_FALSE(engine::testing::Overlap(*rect, control)) << name;
        if (menu) {
            EXPECT_FALSE(engine::testing::Overlap(*rect, *menu)) << name << " beside the side menu";
        }
        shown.push_back(*rect);
    }
    EXPECT_EQ(shown.size(), select->_avatarDatabase->avatars.size());
    EXPECT_GE(shown.size(), 6u);
}

// The profiles tab with the child's "Edit", the edit screen and the avatar choice, each with its
// "Back": every word on the three shots reads on its ground.
TEST_F(ParentsProfilesRunTest, TheProfilesScreensWordsReadOnTheirGround)
{
    const std::string screens = "Canvas/Tabs/TabProfiles/";
    engine::testing::ShotWatch watch;
    watch.Watch({{"parents-profiles-read-main.png", screens + "ProfilesMain"},
                 {"parents-profiles-read-edit.png", screens + "ProfilesEdit"},
                 {"parents-profiles-read-avatars.png", screens + "ProfilesSelectAvatar"}});
    ASSERT_NO_FATAL_FAILURE(Play("parents-profiles-read.input", std::string(SignInToProfiles) + R"(until EditButton 300
wait 30
shot build/screenshots/parents-profiles-read-main.png
tap EditButton
until Canvas/Tabs/TabProfiles/ProfilesEdit 300
wait 60
shot build/screenshots/parents-profiles-read-edit.png
tap Canvas/Tabs/TabProfiles/ProfilesEdit/ChangeAvatarButton
until Canvas/Tabs/TabProfiles/ProfilesSelectAvatar 300
wait 90
shot build/screenshots/parents-profiles-read-avatars.png
)"));
    watch.ExpectAllShown();
    watch.ExpectAllTextsRead();
    const std::pair<const char*, const char*> keys[] = {{"parents-profiles-read-main.png", "/EditButton/Text"},
                                                        {"parents-profiles-read-edit.png", "/ProfilesEdit/BackButton/Text"},
                                                        {"parents-profiles-read-avatars.png", "/ProfilesSelectAvatar/BackButton/Text"}};
    for (const auto& [file, key] : keys) {
        const auto& texts = watch.Texts(file);
        const std::string part = key;
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const auto& m) { return m.path.find(part) != std::string::npos; }))
            << file << ": " << key << " is among the words read";
    }
}

} // namespace
} // namespace Velmora::Cli
