/*
 * Builds a small UI scene by hand and checks that a side menu shows one tab at a time, drops the
 * entries that need a signed-in user and copes with quick or out-of-range selections. In the menu
 * tests Build has to run first: it wires menu, entries and tabs and steps 30 frames, after which a
 * test taps an entry or calls SelectItem and reads the tabs' active flag and alpha. The tabs and
 * entries vectors keep creation order, whatever the menu hides. The last test leaves the menu out
 * and follows a static shelf event through a controller into a recorder.
 */
#include "shell/userdata/IUserAccountService.h"
#include "shell/parents/ParentalMenuController.h"
#include "shell/parents/UISideMenuController.h"
#include "shell/parents/UISideMenuItem.h"
#include "shell/services/analytics/IEventsMoreApps.h"

#include "apptoolkit/more_apps/ShelfItem.h"

#include "engine/core/SceneObject.h"
#include "engine/input/InputSimulator.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace parents_test {
namespace {

using namespace Velmora;
using namespace Velmora::Parents;
using engine::SceneObject;

// An account whose sign-in state comes from the constructor; LogOut leaves it as it is. The
// getters return references, so the empty optional and the settings are members that live as long
// as the account does.
class FixedAccount final : public IUserAccountService {
public:
    explicit FixedAccount(bool in) : loggedIn(in) {}
    const std::optional<std::string>& UUID() const override { return none; }
    const std::optional<std::string>& Email() const override { return none; }
    const std::optional<std::string>& AuthToken() const override { return none; }
    const UserSettingsData& UserSettings() const override { return settings; }
    bool IsLoggedIn() const override { return loggedIn; }
    void SetUUID(std::optional<std::string>) override {}
    void SetEmail(std::optional<std::string>) override {}
    void SetAuthToken(std::optional<std::string>) override {}
    void SetUserSettings(UserSettingsData s) override { settings = s; }
    void LogOut() override {}
    bool loggedIn;
    std::optional<std::string> none;
    UserSettingsData settings;
};

// The cast is unchecked, so pass only objects made with CreateWith<RectTransform>.
engine::RectTransform* MenuRect(SceneObject* obj) { return static_cast<engine::RectTransform*>(obj->GetTransform()); }

// A side menu of four entries over four tabs; "Account" and "Devices" are hidden signed out.
class SideMenuTest : public engine::test::EngineTest {
protected:
    // defaultTab counts the entries left after hiding: 0 means "Account" signed in but "Profiles"
    // signed out.
    void Build(bool signedIn, int defaultTab = 0)
    {
        auto* events = SceneObject::Create("EventSystem");
        events->AddComponent<engine::EventSystem>();
        events->AddComponent<engine::StandaloneInputModule>();
        auto* canvas = SceneObject::CreateWith<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::GraphicRaycaster>();
        auto* menuObj = SceneObject::CreateWith<engine::RectTransform>("Menu", canvas->GetTransform());
        // The menu gets its default index, account, entries and hide list inside the batch, so all
        // of them are in place once EndActivationBatch lets it start.
        engine->BeginActivationBatch();
        menu = menuObj->AddComponent<UISideMenuController>();
        menu->defaultTabIndex = defaultTab;
        menu->_userAccountService = std::make_shared<FixedAccount>(signedIn);
        // The entries sit at 200, 100, 0 and -100 and are 80 high, which leaves a gap of 20, so a
        // tap on one cannot land on its neighbour.
        float y = 200;
        for (const char* name : {"Account", "Profiles", "Devices", "Help"}) {
            auto* tab = SceneObject::CreateWith<engine::RectTransform>(std::string("Tab") + name, canvas->GetTransform());
            // Tabs begin transparent and inactive, so a tab found active at alpha 1 was shown by
            // the menu.
            tab->AddComponent<engine::CanvasGroup>()->SetAlpha(0);
            tab->SetActive(false);
            tabs.push_back(tab);
            auto* entry = SceneObject::CreateWith<engine::RectTransform>(name, menuObj->GetTransform());
            MenuRect(entry)->SetSizeDelta({200, 80});
            MenuRect(entry)->SetAnchoredPosition({0, y});
            y -= 100;
            entry->AddComponent<engine::Image>();
            entry->AddComponent<engine::Button>();
            auto* titleObj = SceneObject::CreateWith<engine::RectTransform>("Title", entry->GetTransform());
            auto* item = entry->AddComponent<UISideMenuItem>();
            item->tab = tab;
            item->_title = titleObj->AddComponent<engine::Text>();
            entries.push_back(entry);
        }
        menu->_itemsToDisableIfNotLoggedIn = {entries[0], entries[2]};
        engine->EndActivationBatch();
        Step(30);
    }
    // The simulator finds its target by name, which works because the tabs carry a "Tab" prefix
    // and so never share a name with an entry. The 30 frames let the switch between tabs finish.
    void Tap(SceneObject* obj)
    {
        ASSERT_TRUE(engine::InputSimulator::TapOn(obj->Name()));
        Step(30);
    }
    float Alpha(int tab) const { return tabs[size_t(tab)]->GetComponent<engine::CanvasGroup>()->Alpha(); }

    UISideMenuController* menu = nullptr;
    std::vector<SceneObject*> tabs;
    std::vector<SceneObject*> entries;
};

TEST_F(SideMenuTest, SignedOutTheListedEntriesGoAndTheRestAreReindexed)
{
    Build(false);
    ASSERT_EQ(menu->Items().size(), 2u);
    EXPECT_FALSE(entries[0]->ActiveSelf());
    EXPECT_FALSE(entries[2]->ActiveSelf());
    EXPECT_EQ(menu->Items()[0]->GetSceneObject()->Name(), "Profiles");
    EXPECT_EQ(menu->Items()[1]->GetSceneObject()->Name(), "Help");
    // "Help" was created fourth but is second among the remaining items, so its id is 1.
    EXPECT_EQ(menu->Items()[1]->id, 1);
    // Index 0 is now "Profiles": its tab shows; the account tab stays hidden.
    EXPECT_TRUE(tabs[1]->ActiveSelf());
    EXPECT_FLOAT_EQ(Alpha(1), 1.0f);
    EXPECT_FALSE(tabs[0]->ActiveSelf());
    // Still creation order here: entries[3] and tabs[3] are "Help", although the menu knows it as
    // item 1.
    Tap(entries[3]);
    EXPECT_TRUE(tabs[3]->ActiveSelf());
    EXPECT_FLOAT_EQ(Alpha(3), 1.0f);
    EXPECT_FALSE(tabs[1]->ActiveSelf());
}

TEST_F(SideMenuTest, SignedInEveryEntryAndOnlyTheDefaultTabShows)
{
    Build(true, 2);
    ASSERT_EQ(menu->Items().size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(tabs[size_t(i)]->ActiveSelf(), i == 2) << i;
    EXPECT_EQ(menu->Items()[2]->_title->GetFontStyle(), engine::Text::FontStyle::Bold);
    EXPECT_EQ(menu->Items()[0]->_title->GetFontStyle(), engine::Text::FontStyle::Normal);
}

TEST_F(SideMenuTest, TheSelectedEntryAgainKeepsItsTabWithoutAFade)
{
    Build(true, 1);
    // Entry 1 is already selected through the default index, so this tap asks for the tab that is
    // showing.
    Tap(entries[1]);
    Step(1);
    EXPECT_TRUE(tabs[1]->ActiveSelf());
    EXPECT_FLOAT_EQ(Alpha(1), 1.0f);
}

TEST_F(SideMenuTest, QuickSwitchesLeaveExactlyTheLastTabShown)
{
    Build(true, 0);
    menu->SelectItem(1);
    // Five frames instead of the usual 30, so the way back to tab 0 begins before the first switch
    // has had its time to settle.
    Step(5);
    menu->SelectItem(0);
    Step(30);
    EXPECT_TRUE(tabs[0]->ActiveSelf());
    EXPECT_FLOAT_EQ(Alpha(0), 1.0f);
    EXPECT_FALSE(tabs[1]->ActiveSelf());
}

TEST_F(SideMenuTest, ADefaultOutsideTheEntriesLeavesEveryTabHidden)
{
    // Four entries give the indices 0 to 3, so 9 selects nothing.
    Build(true, 9);
    for (auto* tab : tabs) EXPECT_FALSE(tab->ActiveSelf());
}

class RecordingMoreApps final : public Analytics::IEventsMoreApps {
public:
    void LogEventGetNowButtonClicked(const std::string& AppID, int position) override { events.emplace_back(AppID, position); }
    std::vector<std::pair<std::string, int>> events;
};

TEST_F(SideMenuTest, GetNowPressesSendTheirPosition)
{
    auto analytics = std::make_shared<RecordingMoreApps>();
    auto* controller = SceneObject::Create("Controller")->AddComponent<ParentalMenuController>();
    controller->_analyticMoreApps = analytics;
    // The controller needs these frames to start listening before the first event is raised.
    Step(2);
    PelloMi::MoreApps::ShelfItem::OnGetNowButtonClicked.Raise("app.one", 1, true);
    PelloMi::MoreApps::ShelfItem::OnGetNowButtonClicked.Raise("app.two", 2 + 2, false);
    // The frame after Destroy lets the controller go; "app.three" must then reach no listener,
    // which is why two events are expected from three raises.
    engine::Object::Destroy(controller->GetSceneObject());
    Step(1);
    PelloMi::MoreApps::ShelfItem::OnGetNowButtonClicked.Raise("app.three", 3, false);
    ASSERT_EQ(analytics->events.size(), 2u);
    EXPECT_EQ(analytics->events[0], std::make_pair(std::string("app.one"), 1));
    EXPECT_EQ(analytics->events[1], std::make_pair(std::string("app.two"), 4));
}

} // namespace
} // namespace parents_test
