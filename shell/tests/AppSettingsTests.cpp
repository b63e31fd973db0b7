/*
 * Checks how AppSettings picks its addresses and developer switches, and what InitSettings
 * publishes or reads from Preferences.
 */
#include "shell/catalogue/FetchablesWrapper.h"
#include "shell/settings/AppSettings.h"

#include "engine/storage/Preferences.h"
#include "engine/testing/EngineTest.h"

namespace {

class AppSettingsTest : public engine::test::EngineTest {};

TEST_F(AppSettingsTest, AddressesFollowTheAlternativeSwitch)
{
    AppSettings s;
    EXPECT_EQ(s.ApiUrl(), s._apiUrlProd + "/v1.2");
    EXPECT_EQ(s.CdnUrl(), s._cdnUrlProd);
    s.InitSettings();
    EXPECT_EQ(PelloMi::FetchablesWrapper::BASE_URL, s._cdnUrlProd);
    s._cdnUrlAlt = "https://alt.example/app";
    s._versionApiAlt = "2.0";
    s.SetAlternativeApiUrl(true);
    // The address is put together when asked for, as base, "/v" and version, so the new version
    // "2.0" shows at once without InitSettings.
    EXPECT_EQ(s.ApiUrl(), s._apiUrlAlt + "/v2.0");
    EXPECT_EQ(s.CdnUrl(), "https://alt.example/app");
    EXPECT_EQ(PelloMi::FetchablesWrapper::BASE_URL, s._cdnUrlProd) << "published only by InitSettings";
    s.InitSettings();
    EXPECT_EQ(PelloMi::FetchablesWrapper::BASE_URL, "https://alt.example/app");
}

TEST_F(AppSettingsTest, DeveloperSwitchesAreOnOnlyForOne)
{
    std::vector<std::string> languages;
    AppSettings::SetLocalizationLanguage = [&](const std::string& l) { languages.push_back(l); };
    AppSettings s;
    // 2 and -1 would both pass a plain non-zero test, so they show that exactly 1 is required.
    for (auto [stored, expected] : {std::pair{2, false}, std::pair{-1, false}, std::pair{1, true}}) {
        engine::Preferences::SetInt("DEV", stored);
        engine::Preferences::SetInt("FAKE_GAME", stored);
        s.InitSettings();
        EXPECT_EQ(s.DevelopmentMode(), expected) << stored;
        EXPECT_EQ(s.fakeFinishGame, expected) << stored;
    }
    EXPECT_EQ(languages, (std::vector<std::string>{"English", "English", "English"}));
    // The hook is static and captures the local list by reference, so it must be cleared before
    // the list goes away.
    AppSettings::SetLocalizationLanguage = nullptr;
}

} // namespace
