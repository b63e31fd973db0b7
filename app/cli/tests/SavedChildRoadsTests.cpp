// The children saved on the device and the selected one, on every road that reads them: the
// parents' area, the start, signing in and out. Only the parent's own choice changes them.
#include "app/cli/Launcher.h"
#include "app/cli/tests/StartLauncher.h"
#include "app/cli/tests/ParentsAccountScript.h"

#include "shell/accounts/JsonCodec.h"
#include "shell/accounts/LocalData.h"
#include "shell/accounts/LocalStorageService.h"
#include "shell/accounts/Profile.h"

#include "engine/core/Application.h"
#include "engine/core/BackgroundWrites.h"
#include "engine/core/Files.h"
#include "engine/platform/SystemInfo.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/ServedWait.h"
#include "engine/testing/TreePaths.h"
#include "tools/devserver/DevServer.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace Velmora::Cli {
namespace {

constexpr const char* kParentEmail = "parent@velmora.test";
constexpr const char* kParentPassword = "velmora-sample";
constexpr const char* kSelectedKey = "SelectUDIDUserProfile";

// The account of the sample parent with two children.
constexpr const char* kSeed = R"({"accounts": [{"email": "parent@velmora.test", "password": "velmora-sample",
  "profiles": [{"name": "Mia", "birthdate": "05/14/2019", "avatar": "pip"},
               {"name": "Noah", "birthdate": "02/03/2020", "avatar": "wenbrook"}], "devices": []}]})";

// The login scene passes on to the main menu: the onboarding was done on this device.
constexpr const char* kToTheMenu = "until MainMenuCanvas/MainScreen/Groups 1800\nwait 60\n";
// Offline the menu stays covered by the login scene's backdrop: the start's frames are played.
constexpr const char* kOfflineStart = "wait 1500\n";
constexpr const char* kProfilesTab = R"(until SideMenuProfiles 1800
wait 90
tap SideMenuProfiles
until Canvas/Tabs/TabProfiles/ProfilesMain/Users/User(Clone) 600
wait 60
)";
constexpr const char* kToTheSignedInProfilesTab = R"(tap SideMenuProfiles
until Canvas/Tabs/TabProfiles/ProfilesMain 300
until Canvas/Tabs/TabProfiles/ProfilesMain/Users/User(Clone) 600
wait 90
)";
constexpr const char* kSignOut = R"(tap SideMenuAccount
until Canvas/Tabs/TabAccount/AccountMain/LogoutButton 300
wait 40
tap Canvas/Tabs/TabAccount/AccountMain/LogoutButton
wait 30
answer 0
until MainMenuCanvas/MainScreen/Groups 1200
wait 60
)";
// The first child's item (Mia's: the account lists her first) tapped on its avatar.
constexpr const char* kChooseMia = R"(tap Canvas/Tabs/TabProfiles/ProfilesMain/Users/User(Clone)/Avatar
wait 120
)";

// What a data folder holds of the children: the saved list and selection of "localdata.json"
// as the file spells them, and the remembered selection of the key-value store.
struct SavedChildren {
    std::string profiles;
    std::string profileUuid;
    std::string remembered;
};

class SavedChildRoadTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        const auto seed = engine::testing::BinaryDir() / "saved-child-seed.json";
        ASSERT_TRUE(engine::Files::WriteAtomic(seed, kSeed));
        velmora::devserver::DevServerOptions options;
        options.seedPath = seed.string();
        options.api.passwordIterations = 1000;
        // Each road's folder is a device of its own.
        options.api.deviceLimit = 20;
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

    // The sample account signed in for this device, as the server answers: token and children.
    nlohmann::json SignInOnTheServer()
    {
        httplib::Client client("127.0.0.1", server->Port());
        nlohmann::json body{{"email", kParentEmail},
                            {"password", kParentPassword},
                            {"device", {{"uuid", engine::SystemInfo::DeviceUniqueIdentifier()}, {"platform", "android"},
                                        {"name", "Tablet"}}}};
        auto answer = client.Post("/v1.2/users/login", body.dump(), "application/json");
        if (!answer) return {};
        auto json = nlohmann::json::parse(answer->body, nullptr, false);
        return json.contains("data") ? json["data"] : nlohmann::json();
    }

    static Profile DeviceChild(std::string uuid, std::string name)
    {
        Profile child;
        child.uuid = std::move(uuid);
        child.name = std::move(name);
        child.birthdate = "2/1/2027";
        child.avatar = "wenbrook";
        return child;
    }

    // A device on which the onboarding made Leo, then the parent signed in to the account of
    // Mia and Noah and chose Noah: the account's children and Noah saved, the token kept.
    void MakeSignedInFolder()
    {
        const auto account = SignInOnTheServer();
        ASSERT_TRUE(account.contains("token") && account["profiles"].size() == 2u);
        LocalData local;
        for (const auto& child : account["profiles"]) local.profiles.push_back(Json::Read<Profile>(child.dump()));
        mia = local.profiles[0].uuid.value_or("");
        noah = local.profiles[1].uuid.value_or("");
        local.profileUuid = noah;
        local.onboardingLocalProfile = DeviceChild("onboarding", "Leo");
        ASSERT_TRUE(engine::Files::WriteAtomic(dataDir / "localdata.json", Json::Write(local)));
        LocalStorageService storage;
        storage.SetItem(LocalStorageService::AuthTokenKey, account["token"].get<std::string>()).Forget();
        storage.SetItem<std::string>(kSelectedKey, noah).Forget();
        storage.SetItem("OnboardingCompleted", true).Forget();
    }

    // A device nobody signed in on: the onboarding made Leo, the parent added Ada and chose her.
    void MakeDeviceFolder()
    {
        LocalData local;
        local.profiles = {DeviceChild("onboarding", "Leo"), DeviceChild("0b5c1f52-3a8e-4d3f-9b71-2f0a6c9e4d10", "Ada")};
        local.profileUuid = *local.profiles[1].uuid;
        local.onboardingLocalProfile = local.profiles[0];
        ASSERT_TRUE(engine::Files::WriteAtomic(dataDir / "localdata.json", Json::Write(local)));
        LocalStorageService storage;
        storage.SetItem<std::string>(kSelectedKey, local.profileUuid).Forget();
        storage.SetItem("OnboardingCompleted", true).Forget();
    }

    SavedChildren Saved()
    {
        engine::BackgroundWrites::WaitAll();
        SavedChildren saved;
        auto text = engine::Files::Read(dataDir / "localdata.json");
        auto json = nlohmann::json::parse(text.value_or(""), nullptr, false);
        if (json.is_object()) {
            saved.profiles = json.value("_profiles", nlohmann::json::array()).dump(2);
            saved.profileUuid = json.value("_profileUuid", "");
        }
        LocalStorageService storage;
        saved.remembered = storage.GetItem<std::string>(kSelectedKey, std::string()).Result();
        return saved;
    }

    // Plays `script` in the app started with `args` to its end; false (and a failure) when the
    // script could not be played.
    bool Play(std::vector<std::string> args, const std::string& script)
    {
        const auto file = engine::testing::BinaryDir() /
                          (std::string("saved-child-") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".input");
        if (!engine::Files::WriteAtomic(file, script)) return false;
        args.push_back("--api-url");
        args.push_back(server->BaseUrl());
        if (!StartLauncher(launcher, args, engine::testing::SourceDir(), file.string())) return false;
        std::optional<int> status;
        engine::test::StepUntilServed(*engine, [&] { return (status = launcher->ExitStatus()).has_value(); }, 8000);
        EXPECT_EQ(status, 0) << launcher->Player()->Failure();
        launcher.reset();
        return status == 0;
    }

    std::unique_ptr<velmora::devserver::DevServer> server;
    std::unique_ptr<Launcher> launcher;
    std::string mia, noah;
};

TEST_F(SavedChildRoadTest, NoRoadButTheParentsChoiceChangesTheSavedChildren)
{
    enum class Folder { SignedIn, Device };
    struct Road {
        const char* name;
        Folder folder;
        std::vector<std::string> args;
        std::string script;
        bool choosesMia = false; // the parent's own choice: the selection moves to Mia
    };
    const std::vector<std::string> parents{"--scene", "ForParents"};
    const std::vector<std::string> parentsOffline{"--scene", "ForParents", "--offline"};
    const Road roads[] = {
        {"the parents' Profiles tab, online", Folder::SignedIn, parents, kProfilesTab},
        {"the parents' Profiles tab, offline", Folder::SignedIn, parentsOffline, kProfilesTab},
        {"a plain offline start", Folder::SignedIn, {"--offline"}, kOfflineStart},
        {"the sign-in with the kept token at the start", Folder::SignedIn, {}, kToTheMenu},
        {"the sign-in on the parents' account tab", Folder::SignedIn, parents,
         std::string(kSignInOnTheAccountTab) + kToTheSignedInProfilesTab},
        {"the sign-out on the parents' account tab", Folder::SignedIn, parents, std::string(kSignInOnTheAccountTab) + kSignOut},
        {"the parent choosing Mia on the Profiles tab", Folder::SignedIn, parents,
         std::string(kSignInOnTheAccountTab) + kToTheSignedInProfilesTab + kChooseMia, true},
        {"a device child's folder: the Profiles tab, offline", Folder::Device, parentsOffline, kProfilesTab},
        {"a device child's folder: a plain offline start", Folder::Device, {"--offline"}, kOfflineStart},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        dataDir = engine::test::MakeTempDir("velmora-saved-child");
        RestartEngine();
        if (road.folder == Folder::SignedIn) ASSERT_NO_FATAL_FAILURE(MakeSignedInFolder());
        else ASSERT_NO_FATAL_FAILURE(MakeDeviceFolder());
        const SavedChildren before = Saved();
        ASSERT_NE(before.profileUuid, "");
        if (!Play(road.args, road.script)) continue;
        const SavedChildren after = Saved();
        EXPECT_EQ(after.profiles, before.profiles) << "the saved children";
        const std::string selected = road.choosesMia ? mia : before.profileUuid;
        EXPECT_EQ(after.profileUuid, selected) << "the saved selection";
        EXPECT_EQ(after.remembered, selected) << "the remembered selection";
    }
}

} // namespace
} // namespace Velmora::Cli
