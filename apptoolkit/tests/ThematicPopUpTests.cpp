/*
 * Drives the seasonal look pop-up through its buttons and checks the choice that ThematicMode
 * keeps in the Core section of the preferences: -1 for none, 0 for declined, 1 for accepted.
 * MakePopUp builds and wakes a pop-up, Init offers it, and stepping frames lets the slides finish
 * before the outcome is read. A new run takes two steps, RestartEngine and clearing s_shown,
 * because that flag is static. The last test covers Localize, which takes a text and a font by
 * term.
 */
#include "apptoolkit/storage/AppPlayerPrefs.h"
#include "apptoolkit/tests/UiKitTestSupport.h"
#include "apptoolkit/thematic/ThematicMode.h"
#include "apptoolkit/thematic/ThematicPopUp.h"

#include "engine/platform/Localization.h"
#include "engine/platform/Localize.h"
#include "engine/render/Font.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace uikit_test {
namespace {

using PelloMi::ThematicMode;
using PelloMi::ThematicPopUp;
using engine::SceneObject;

class ThematicTest : public UiKitTest {
protected:
    void TearDown() override
    {
        // Left set, the flag would keep the pop-up of the next test from showing.
        ThematicPopUp::s_shown = false;
        UiKitTest::TearDown();
    }
    // A pop-up as the editor lays it out, woken with its fields set.
    ThematicPopUp* MakePopUp(const std::string& key = "winter")
    {
        auto* root = SceneObject::CreateWith<engine::RectTransform>("ThematicPopUp");
        // Holds back waking until the batch ends; otherwise the pop-up could wake before its
        // image, buttons and key are assigned.
        engine->BeginActivationBatch();
        auto* popup = root->AddComponent<ThematicPopUp>();
        auto* blackout = SceneObject::CreateWith<engine::RectTransform>("Blackout", root->GetTransform());
        popup->_blackout = blackout->AddComponent<engine::Image>();
        popup->_blackoutButton = blackout->AddComponent<engine::Button>();
        auto* panel = SceneObject::CreateWith<engine::RectTransform>("Panel", root->GetTransform());
        popup->_rect = static_cast<engine::RectTransform*>(panel->GetTransform());
        // Parks the panel away from its shown position; the first test expects it near y 0 after
        // the slide.
        popup->_rect->SetAnchoredPosition({0, -1200});
        // Pairs each object name with the address of the field to fill, so one loop makes all
        // three buttons.
        for (auto [name, field] : {std::pair{"Accept", &popup->_acceptButton}, std::pair{"Decline", &popup->_declineButton},
                                   std::pair{"ThematicPopUpClose", &popup->_closeButton}}) {
            auto* b = SceneObject::CreateWith<engine::RectTransform>(name, panel->GetTransform());
            b->AddComponent<engine::Image>();
            *field = b->AddComponent<engine::Button>();
        }
        auto* header = SceneObject::CreateWith<engine::RectTransform>("Header", panel->GetTransform());
        header->AddComponent<engine::Text>();
        popup->_headerTitleLocalize = header->AddComponent<engine::Localize>();
        // Must be set before the batch ends: the new-offer test never calls Init, so the key
        // already counts on waking.
        popup->_popUpKey = key;
        engine->EndActivationBatch();
        return popup;
    }
    // The default of -7 is none of the values in use, so a key never written can be told from a
    // stored -1.
    static int Stored() { return PelloMi::AppPlayerPrefs::GetInt(PelloMi::AppSection::Core, PelloMi::AppStorageKey::ThematicMode, -7); }
};

TEST_F(ThematicTest, AFreshInstallOffersTheLookAndAcceptingSavesIt)
{
    EXPECT_EQ(ThematicMode::GetCachedChoice(), -1);
    EXPECT_FALSE(ThematicMode::HasChoice());
    EXPECT_FALSE(ThematicMode::IsThematicModeEnabled());
    int activated = 0, closed = 0, accepted = 0;
    ThematicPopUp::OnPopUpActivatedAction().Add([&] { ++activated; });
    ThematicPopUp::OnPopUpClosedAction().Add([&] { ++closed; });
    ThematicPopUp::OnAcceptButtonClicked().Add([&] { ++accepted; });
    auto* popup = MakePopUp();
    popup->Init();
    EXPECT_TRUE(ThematicPopUp::IsPopUpHasBeenShownAtLeastOnce("winter"));
    EXPECT_EQ(activated, 1);
    Step(35);
    EXPECT_TRUE(popup->IsPopupShowed);
    EXPECT_NEAR(popup->_rect->AnchoredPosition().y, 0.0f, 0.5f);
    popup->_acceptButton->OnClick().Invoke();
    // Read right after the click: the choice is saved at once, while the accept event waits until
    // the panel has slid away.
    EXPECT_EQ(Stored(), 1);
    EXPECT_EQ(closed, 1) << "at the start of the slide";
    EXPECT_EQ(accepted, 0);
    Step(35);
    EXPECT_EQ(accepted, 1);
    EXPECT_FALSE(popup->IsPopupShowed);
    EXPECT_TRUE(ThematicMode::IsThematicModeEnabled());
    // These events are static and the handlers capture local counters by reference, so they must
    // not outlast the test.
    ThematicPopUp::OnPopUpActivatedAction().Clear();
    ThematicPopUp::OnPopUpClosedAction().Clear();
    ThematicPopUp::OnAcceptButtonClicked().Clear();
}

TEST_F(ThematicTest, DecliningKeepsThePopUpOffAtTheNextStart)
{
    auto* popup = MakePopUp();
    popup->Init();
    Step(35);
    popup->_declineButton->OnClick().Invoke();
    Step(35);
    EXPECT_EQ(Stored(), 0);
    RestartEngine();
    // Cleared so that only the stored 0 can keep the pop-up away; with the flag still set the test
    // would prove nothing.
    ThematicPopUp::s_shown = false;
    auto* again = MakePopUp();
    again->Init();
    Step(35);
    EXPECT_FALSE(again->IsPopupShowed);
    EXPECT_FALSE(again->_rect->GetSceneObject()->ActiveSelf());
}

TEST_F(ThematicTest, ClosingAsksAgainNextRunButNotTwiceInOneRun)
{
    auto* popup = MakePopUp();
    popup->Init();
    Step(35);
    popup->_closeButton->OnClick().Invoke();
    Step(35);
    EXPECT_FALSE(ThematicMode::HasChoice());
    // Here s_shown is deliberately left alone: no choice is stored, so the flag of this run is
    // what holds the second pop-up back.
    auto* second = MakePopUp();
    second->Init();
    Step(35);
    EXPECT_FALSE(second->IsPopupShowed) << "once a run";
    RestartEngine();
    ThematicPopUp::s_shown = false;
    auto* next = MakePopUp();
    next->Init();
    Step(35);
    EXPECT_TRUE(next->IsPopupShowed);
}

TEST_F(ThematicTest, ANewOfferErasesAnEarlierChoice)
{
    ThematicMode::SaveChoice(true);
    MakePopUp("spring");
    EXPECT_FALSE(ThematicMode::HasChoice());
    // The choice is overwritten with -1 rather than removed, since a missing key would read as -7.
    EXPECT_EQ(Stored(), -1);
}

TEST_F(ThematicTest, TheStoreIsWrittenOnlyOnAChange)
{
    ThematicMode::SaveChoice(true);
    // Saving the same value again must not reach the preferences, hence one SetInt line for two
    // calls.
    ThematicMode::SaveChoice(true);
    EXPECT_EQ(log->Count("AppPlayerPrefs =[SetInt]="), 1);
    // Writes past ThematicMode, which may still hold the earlier value; after the restart it has
    // to read the 5 from the store. Only 1 turns the look on, so 5 counts as a choice but not as
    // enabled.
    PelloMi::AppPlayerPrefs::SetInt(PelloMi::AppSection::Core, PelloMi::AppStorageKey::ThematicMode, 5);
    RestartEngine();
    EXPECT_TRUE(ThematicMode::HasChoice()) << "any other value is a choice";
    EXPECT_FALSE(ThematicMode::IsThematicModeEnabled());
}

TEST_F(ThematicTest, LocalizeTakesTheTermAndTheFontItNames)
{
    auto font = engine::Font::Default();
    engine::Localize::RegisterFont("Header Font", font);
    engine::Localization::Instance().AddTable("English", "en", {{"title", "Winter is here"}, {"title-font", "Header Font"}});
    engine::Localization::Instance().SetCurrentLanguage("English");
    auto* obj = SceneObject::CreateWith<engine::RectTransform>("Label");
    auto* text = obj->AddComponent<engine::Text>();
    text->SetText("before");
    auto* localize = obj->AddComponent<engine::Localize>();
    localize->SetTerm("title", "title-font");
    localize->OnLocalize(true);
    EXPECT_EQ(text->GetText(), "Winter is here");
    EXPECT_EQ(text->GetFont(), font);
    localize->SetTerm("missing", "");
    localize->OnLocalize(true);
    EXPECT_EQ(text->GetText(), "Winter is here") << "a term without a translation leaves the text";
}

} // namespace
} // namespace uikit_test
