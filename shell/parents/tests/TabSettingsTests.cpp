/*
 * Runs the parents' settings tab against a REST test server and checks what flipping its toggles
 * does. The fixture registers an account, builds the tab in a scene, hands it the services and
 * lets two frames pass. The tests then flip a toggle, wait for the effect, and read it back from
 * the recorded requests, the log, the account settings or the audio source. Connectivity and the
 * account token are changed after that setup, so the tab meets those failures while already
 * running.
 */
#include "shell/parents/ParentsLayout.h"
#include "shell/parents/TabSettings.h"
#include "shell/rest/tests/RestTest.h"
#include "shell/services/IInternetManager.h"

#include "apptoolkit/sound/AudioController.h"
#include "apptoolkit/tests/SoundStateReset.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"

#include "engine/core/SceneObject.h"
#include "engine/platform/NativeDialogs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

#include <cctype>

namespace Velmora::Rest::test {
namespace {

using Parents::ParentsLayout;
using Parents::TabSettings;

// Both answers come from the one flag, so the working state and the network type cannot contradict
// each other.
class SwitchableInternet final : public IInternetManager {
public:
    bool IsInternetWorking() const override { return online; }
    NetworkTypes NetworkType() const override { return online ? NetworkTypes::WiFi : NetworkTypes::None; }
    bool online = true;
};

// The settings tab on the REST services against the devserver, signed in.
class TabSettingsTest : public RestTest {
protected:
    void SetUp() override
    {
        RestTest::SetUp();
        Register();
        // The account's settings as the server gave them: push notifications on.
        account->settings.pushNotificationsEnabled = true;
        auto* root = engine::SceneObject::CreateWith<engine::RectTransform>("TabSettings");
        // The toggles, blocker and services are all assigned inside the batch, before Step(2) runs
        // the first frames. New dependencies of the tab belong here too.
        engine->BeginActivationBatch();
        tab = root->AddComponent<TabSettings>();
        tab->_bgMusicToggle = ParentsLayout::ToggleRow("BgMusicToggle", root, "Music", {0, 0});
        newsletter = ParentsLayout::ToggleRow("PromotionalOffersToggle", root, "Offers", {0, -100});
        tab->_getPromotionalOffersViaEmaillToggle = newsletter;
        auto* blocker = ParentsLayout::Stretched("TabBlocker", root);
        tab->_tabBlocker = blocker;
        tab->_apiUserService = user;
        tab->_restApiService = rest;
        tab->_internetManager = internet;
        tab->_userAccountService = account;
        engine->EndActivationBatch();
        Step(2);
    }
    // Only PUT requests whose target contains "users/settings" count, so other traffic, such as a
    // POST made while registering, does not disturb a check for zero.
    size_t SettingsRequests() const
    {
        size_t n = 0;
        for (const auto& r : server->Requests())
            if (r.method == "PUT" && r.target.find("users/settings") != std::string::npos) ++n;
        return n;
    }

    // Shared with the tab, which is why a test can switch it offline after SetUp has finished.
    std::shared_ptr<SwitchableInternet> internet = std::make_shared<SwitchableInternet>();
    TabSettings* tab = nullptr;
    engine::Toggle* newsletter = nullptr;
};

TEST_F(TabSettingsTest, TheNewsletterChangesAloneAndPushStaysOn)
{
    EXPECT_FALSE(tab->_tabBlocker->ActiveSelf()) << "the REST client is ready";
    EXPECT_TRUE(newsletter->GetTransform()->Parent()->GetSceneObject()->ActiveSelf()) << "signed in: the row shows";
    newsletter->SetIsOn(true);
    ASSERT_TRUE(Until([&] { return log->Contains("UPDATE USER SETTINGS"); }));
    std::string body;
    // Whitespace is dropped so the searches below match however the JSON is laid out. The cast is
    // needed because isspace is undefined for negative char values.
    for (char c : LastRequest().body)
        if (!std::isspace(static_cast<unsigned char>(c))) body += c;
    EXPECT_NE(body.find("\"emailNewsletterEnabled\":true"), std::string::npos) << body;
    EXPECT_NE(body.find("\"pushNotificationsEnabled\":true"), std::string::npos) << body;
    EXPECT_TRUE(account->settings.emailNewsletterEnabled);
    EXPECT_TRUE(account->settings.pushNotificationsEnabled);
    EXPECT_TRUE(newsletter->IsOn());
    EXPECT_FALSE(tab->_tabBlocker->ActiveSelf());
}

TEST_F(TabSettingsTest, TheMusicTogglePlaysTheMusicWhenOnAndMutesItWhenOff)
{
    using namespace KernUtils::SoundManager::Audio;
    toolkit_test::ResetSoundState();
    engine::AudioSystem::SetOutputAllowed(false);
    auto* start = engine::SceneObject::Create("Start");
    start->AddComponent<AudioManager>();
    start->AddComponent<BackgroundMusic>();
    Step(1);
    ASSERT_TRUE(AudioManager::audioController);
    BackgroundMusic::PlayMainMenuBackgroundMusic(engine::AudioClip::Create("menu", 20000, 1, 1000));
    Step(1);
    const auto* music = AudioManager::audioController->Find(BackgroundMusic::MenuBgMusicID());
    ASSERT_TRUE(music && music->Source);
    auto* toggle = tab->_bgMusicToggle.Get();
    ASSERT_TRUE(toggle->IsOn()) << "the music is on";
    // The toggle starts on, so the round begins with off to make the first step a real change. The
    // last off shows that muting still works after the music was turned back on.
    for (bool on : {false, true, false}) {
        SCOPED_TRACE(on ? "on" : "off");
        toggle->SetIsOn(on);
        Step(1);
        EXPECT_EQ(BackgroundMusic::IsBackgroundMusicMuted(), !on);
        if (on) {
            EXPECT_TRUE(music->Source->IsPlaying());
            EXPECT_GT(music->Source->Volume(), 0.0f) << "heard";
        } else {
            EXPECT_FLOAT_EQ(music->Source->Volume(), 0.0f) << "muted";
        }
    }
    toolkit_test::ResetSoundState();
}

TEST_F(TabSettingsTest, OfflineNothingIsSentAndTheToggleGoesBack)
{
    internet->online = false;
    newsletter->SetIsOn(true);
    Step(2);
    // Answer doubles as the check that a dialog is open; the toggle is examined only after it has
    // been answered.
    ASSERT_TRUE(engine::NativeDialogs::Answer(0)) << "the no-internet dialog";
    Step(2);
    EXPECT_FALSE(newsletter->IsOn());
    EXPECT_EQ(SettingsRequests(), 0u);
}

TEST_F(TabSettingsTest, ARefusalShowsTheServersTextAndTheToggleGoesBack)
{
    // The connection stays up here, so the request does go out and it is the server that turns it
    // down.
    account->token = "not-a-token";
    newsletter->SetIsOn(true);
    // The refusal needs a round trip, so the dialog is polled for instead of being expected after
    // a fixed number of frames.
    ASSERT_TRUE(Until([&] { return engine::NativeDialogs::Answer(0); }));
    Step(2);
    EXPECT_TRUE(log->Contains("OK Button pressed"));
    EXPECT_FALSE(newsletter->IsOn());
    EXPECT_FALSE(account->settings.emailNewsletterEnabled);
}

} // namespace
} // namespace Velmora::Rest::test
