/*
 * Drives the link openers and the UI kit widgets frame by frame, and checks them through what the
 * engine recorded: opened addresses, log lines, sprites, colours and positions. Link tests take
 * the number of opened addresses before a click and compare it afterwards, stepping past a
 * one-second guard whenever the same opener is used again. Widget tests build their objects in
 * code and wire the fields by hand before calling a method. Where a result comes with a delay, a
 * fixed number of frames is stepped before it is read.
 */
#include "apptoolkit/links/LinkAddresses.h"
#include "apptoolkit/links/LinkOpener.h"
#include "apptoolkit/links/LinkOpenerGlyph.h"
#include "apptoolkit/links/LinkOpenerOld.h"
#include "apptoolkit/more_apps/ShelfData.h"
#include "apptoolkit/tests/UiKitTestSupport.h"
#include "apptoolkit/ui_kit/Adjuster.h"
#include "apptoolkit/ui_kit/Checkbox.h"
#include "apptoolkit/ui_kit/SoundPlayer.h"
#include "apptoolkit/ui_kit/StateButton.h"

#include "engine/core/Application.h"
#include "engine/input/Screen.h"
#include "engine/platform/NativeDialogs.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace uikit_test {
namespace {

using namespace PelloMi::Links;
using PelloMi::Utils::Environment::Store;
using engine::SceneObject;

using LinksTest = UiKitTest;

// The record belongs to the application and not to an opener, so tests compare with a count taken
// beforehand instead of assuming it starts empty.
size_t Opened() { return engine::Application::OpenedUrls().size(); }
// back() on an empty vector is undefined, so check first that something was opened.
std::string LastOpened() { return engine::Application::OpenedUrls().back(); }

TEST_F(LinksTest, TheDomainFollowsTheStore)
{
    struct Case {
        Store store;
        const char* privacy;
    } cases[] = {{Store::STORE_AMAZON, "https://pellomi.com/privacy-policy/"},
                 {Store::STORE_GOOGLE_PLAY, "https://pellomi.net/privacy-policy/"},
                 {Store::STORE_APPLE, "https://pellomi.net/privacy-policy/"}};
    for (const auto& c : cases) {
        EXPECT_EQ(LinkAddresses::PrivacyUrl(c.store), c.privacy);
        // A new opener for each store: the guard belongs to the opener, so the clicks need no
        // waiting in between.
        auto* opener = SceneObject::Create("Opener")->AddComponent<LinkOpener>();
        opener->_store = c.store;
        const size_t before = Opened();
        opener->OnButtonClick("privacy");
        ASSERT_EQ(Opened(), before + 1);
        EXPECT_EQ(LastOpened(), c.privacy);
    }
    // The terms address has no trailing slash while the privacy address has one, and the
    // comparison is exact.
    EXPECT_EQ(LinkAddresses::TermsUrl(Store::STORE_AMAZON), "https://pellomi.com/terms-of-use");
}

TEST_F(LinksTest, ASecondOpeningWithinASecondIsRefused)
{
    auto* opener = SceneObject::Create("Opener")->AddComponent<LinkOpener>();
    const size_t before = Opened();
    opener->OnButtonClick("privacy");
    Step(30);
    opener->OnButtonClick("privacy");
    EXPECT_EQ(Opened(), before + 1);
    // 30 + 35 = 65 frames since the first click, the count used elsewhere here to get past the
    // guard. The refused click in between did not extend the wait.
    Step(35);
    opener->OnButtonClick("terms");
    EXPECT_EQ(Opened(), before + 2);
    // Two openers do not block each other.
    auto* other = SceneObject::Create("Other")->AddComponent<LinkOpener>();
    other->OnButtonClick("pellomi");
    EXPECT_EQ(Opened(), before + 3);
}

TEST_F(LinksTest, TheFeedbackSubjectNamesTheAppAndItsBuild)
{
    // The first two parts of the identifier are dropped, the rest are joined with spaces, and just
    // the first letter is raised: happy.kids becomes "Happy kids".
    EXPECT_EQ(LinkAddresses::AppName("com.pellomi.happy.kids"), "Happy kids");
    // The subject is percent-encoded, so each space becomes %20; a raw space is not valid in a
    // mailto address.
    EXPECT_EQ(LinkAddresses::FeedbackMail(Store::STORE_GOOGLE_PLAY, "com.pellomi.happy.kids", "77"),
              "mailto:info@pellomi.net?subject=Happy%20kids%20build%2077%20Feedback");
    // No value stays no value instead of becoming an empty string. The one-letter case covers a
    // text with nothing after its first letter.
    EXPECT_EQ(LinkAddresses::FirstLetterToUpper(std::nullopt), std::nullopt);
    EXPECT_EQ(LinkAddresses::FirstLetterToUpper(std::string("a")), std::optional<std::string>("A"));
    EXPECT_EQ(LinkAddresses::FirstLetterToUpper(std::string("ab")), std::optional<std::string>("Ab"));
}

TEST_F(LinksTest, RateUsWithoutShelfDataShowsTheAlertAndOpensNothing)
{
    auto* opener = SceneObject::Create("Opener")->AddComponent<LinkOpener>();
    const size_t before = Opened();
    opener->OnButtonClick("rate_us");
    Step(2);
    EXPECT_EQ(Opened(), before);
    // The return value is the check: it tells whether an alert was there to be answered.
    ASSERT_TRUE(engine::NativeDialogs::Answer(0)) << "the no-internet alert";

    engine::Application::SetIdentifier("com.pellomi.velmora");
    auto* shelf = SceneObject::Create("Shelf")->AddComponent<PelloMi::MoreApps::ShelfData>();
    // The opener finds the shelf through this static instance, so the test sets it by hand.
    PelloMi::MoreApps::ShelfData::_instance = shelf;
    EXPECT_EQ(shelf->GetCurrentAppStoreUrl(), "");
    // Another app comes first in the list, so taking the first item instead of matching the
    // identifier would open the wrong address.
    shelf->_listOfShelfItems.push_back({"com.other", "", "", "", "", "", "", "https://other", 0, 0, {}});
    shelf->_listOfShelfItems.push_back({"com.pellomi.velmora", "", "", "", "", "", "", "https://play/velmora", 0, 0, {}});
    // The same opener is used again, so its one-second guard has to run out first.
    Step(65);
    opener->OnButtonClick("rate_us");
    ASSERT_EQ(Opened(), before + 1);
    EXPECT_EQ(LastOpened(), "https://play/velmora");
    EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "rate_us click url: https://play/velmora"));
}

TEST_F(LinksTest, RegisteredLinksByStoreAndASoundPlayerDelaysTheOpening)
{
    auto* obj = SceneObject::Create("Opener");
    auto* opener = obj->AddComponent<LinkOpener>();
    // Must precede AddLink, which files the address under the field of the current store: here
    // AmazonLink is filled and GoogleLink stays empty. Adding the same address twice keeps one
    // entry.
    opener->_store = Store::STORE_AMAZON;
    opener->AddLink("amzn://one");
    opener->AddLink("amzn://one");
    ASSERT_EQ(opener->_linkDictionaries->size(), 1u);
    EXPECT_EQ((*opener->_linkDictionaries)[0].AmazonLink, "amzn://one");
    EXPECT_TRUE((*opener->_linkDictionaries)[0].GoogleLink.empty());

    // With a sound player on the same object the opener plays the click first and opens the
    // address afterwards, so the count is unchanged right after the call and has grown 30 frames
    // later.
    obj->AddComponent<PelloMi::UIKit::SoundPlayer>();
    const size_t before = Opened();
    opener->OnButtonClick("amzn://one");
    EXPECT_EQ(Opened(), before) << "after the click";
    Step(30);
    EXPECT_EQ(Opened(), before + 1);
    EXPECT_EQ(LastOpened(), "amzn://one");

    // An unknown id with registered links frees the guard at once.
    Step(40);
    opener->OnButtonClick("missing");
    EXPECT_TRUE(opener->_canOpenUrl);
    // Without registered links the same unknown id takes the other path and leaves the guard
    // closed, so _canOpenUrl is still false right after the click.
    opener->ClearLinks();
    opener->OnButtonClick("missing");
    EXPECT_FALSE(opener->_canOpenUrl);
}

TEST_F(LinksTest, TheOldOpenerKnowsOnlyLegalPagesAndFeedback)
{
    auto* old = SceneObject::Create("Old")->AddComponent<LinkOpenerOld>();
    const size_t before = Opened();
    old->OnLinkPressed("about_us");
    // Serves two ends: it shows that nothing opens late for the unknown id, and it clears any
    // guard before the next press.
    Step(65);
    EXPECT_EQ(Opened(), before);
    old->OnLinkPressed("terms");
    ASSERT_EQ(Opened(), before + 1);
    EXPECT_EQ(LastOpened(), "https://pellomi.net/terms-of-use");
    Step(65);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "CAN OPEN URL"));
}

TEST_F(LinksTest, APressedLinkIsDimmedUntilReleasedAndAmazonLabelsNameTheComSite)
{
    const std::string text = "Read our <link=\"privacy\">Privacy</link> page";
    // The tag goes directly before the label inside the link and gets no closing tag. Undimmed
    // therefore has just this one tag to remove to give back the exact original text.
    const std::string dimmed = LinkOpenerGlyph::Dimmed(text, "Privacy", "<alpha=#BB>");
    EXPECT_EQ(dimmed, "Read our <link=\"privacy\"><alpha=#BB>Privacy</link> page");
    EXPECT_EQ(LinkOpenerGlyph::Undimmed(dimmed, "<alpha=#BB>"), text);

    auto* obj = SceneObject::CreateWith<engine::RectTransform>("Label");
    auto* label = obj->AddComponent<engine::Text>();
    label->SetText("Visit pellomi.net and help.pellomi.net");
    // The batch holds back activation until _store is set. Without it the glyph could start with
    // its default store and leave the label as it was.
    engine->BeginActivationBatch();
    auto* glyph = obj->AddComponent<LinkOpenerGlyph>();
    glyph->_store = Store::STORE_AMAZON;
    engine->EndActivationBatch();
    Step(1);
    // Both mentions change, including the one inside a longer host name.
    EXPECT_EQ(label->GetText(), "Visit pellomi.com and help.pellomi.com");
}

// ------------------------------------------------------------------ the UI kit

using KitTest = UiKitTest;

// Each call makes a new sprite, so tests can tell two looks apart by pointer although their
// contents are the same.
std::shared_ptr<engine::Sprite> KitSprite()
{
    return engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4), engine::Rect(0, 0, 4, 4));
}

TEST_F(KitTest, StateButtonsSwapTheirLooks)
{
    auto* obj = SceneObject::CreateWith<engine::RectTransform>("Button");
    auto* image = obj->AddComponent<engine::Image>();
    auto first = KitSprite(), second = KitSprite();
    image->SetSprite(first);
    auto* button = obj->AddComponent<PelloMi::UIKit::StateButton>();
    // Pressing shows this sprite; the second ChangeState must bring back the one the image had
    // before the press.
    button->_stateImage = second;
    button->ChangeState();
    EXPECT_EQ(image->GetSprite(), second);
    EXPECT_TRUE(button->IsPressedState());
    button->ChangeState();
    EXPECT_EQ(image->GetSprite(), first);
    button->ResetState();
    EXPECT_EQ(image->GetSprite(), first) << "not pressed: nothing changes";

    auto* colourObj = SceneObject::CreateWith<engine::RectTransform>("Colour");
    auto* colourImage = colourObj->AddComponent<engine::Image>();
    colourImage->SetColor(engine::Color::Red());
    auto* checkbox = colourObj->AddComponent<PelloMi::UIKit::Checkbox>();
    auto* state = colourObj->AddComponent<PelloMi::UIKit::StateButton>();
    // This button gets a state colour and no state sprite, so pressing changes the image's colour
    // instead.
    state->_stateColor = engine::Color::Blue();
    auto* back = SceneObject::CreateWith<engine::RectTransform>("Back")->AddComponent<engine::Image>();
    checkbox->_background = back;
    checkbox->StateButton = state;
    checkbox->_pressedColor = engine::Color::Green();
    checkbox->_color = engine::Color::Gray();
    // One call on the checkbox moves both parts: its StateButton recolours the image, and the
    // checkbox itself switches the background between _pressedColor and _color.
    checkbox->ChangeState();
    EXPECT_EQ(colourImage->Color(), engine::Color::Blue());
    EXPECT_EQ(back->Color(), engine::Color::Green());
    checkbox->ChangeState();
    EXPECT_EQ(back->Color(), engine::Color::Gray());

    auto* flipObj = SceneObject::CreateWith<engine::RectTransform>("Flip");
    flipObj->AddComponent<engine::Image>();
    auto* flip = flipObj->AddComponent<PelloMi::UIKit::FlipStateButton>();
    flip->ChangeState();
    // This variant shows its state by mirroring the object vertically: a scale of 1 becomes -1.
    EXPECT_EQ(flipObj->GetTransform()->LocalScale().y, -1.0f);
}

TEST_F(KitTest, TheSwitchKnobJumpsToTheMirroredSide)
{
    auto* obj = SceneObject::CreateWith<engine::RectTransform>("Switch");
    obj->AddComponent<engine::Image>();
    obj->AddComponent<PelloMi::UIKit::StateButton>();
    auto* knob = SceneObject::CreateWith<engine::RectTransform>("Knob", obj->GetTransform());
    auto* knobRect = static_cast<engine::RectTransform*>(knob->GetTransform());
    // The other side is the negated x, so 40 goes to -40, and a second change negates it again and
    // returns to 40. The start position must be set before the first change.
    knobRect->SetAnchoredPosition({40, 0});
    auto* switcher = obj->AddComponent<PelloMi::UIKit::Switcher>();
    switcher->_slider = knobRect;
    switcher->ChangeState();
    // The knob needs some frames to arrive, so its position is read after 13 of them and with a
    // small tolerance.
    Step(13);
    EXPECT_NEAR(knobRect->AnchoredPosition().x, -40.0f, 0.01f);
    EXPECT_TRUE(obj->GetComponent<PelloMi::UIKit::StateButton>()->IsPressedState());
    switcher->ChangeState();
    Step(13);
    EXPECT_NEAR(knobRect->AnchoredPosition().x, 40.0f, 0.01f);
}

TEST_F(KitTest, TheClickPlayerRunsOneActionAfterItsClick)
{
    auto* player = SceneObject::Create("Player")->AddComponent<PelloMi::UIKit::SoundPlayer>();
    int first = 0, second = 0;
    player->PlayClickSound([&] { ++first; });
    Step(12);
    player->PlayClickSound([&] { ++second; }); // dropped: one is pending
    // 12 + 14 = 26 frames after the first click its action has run. The second call came while
    // that one was pending and was dropped, not queued, so second is still 0; once nothing is
    // pending, a new call is accepted.
    Step(14);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    player->PlayClickSound([&] { ++second; });
    Step(26);
    EXPECT_EQ(second, 1);
}

TEST_F(KitTest, AdjustersTellTabletsFromPhones)
{
    // The dpi is the diagonal in pixels divided by the wanted inches: the root of 1600² + 1000² is
    // about 1886.8, and divided by 7 that gives about 269.5 dpi. A tablet needs both size and
    // shape: 6 inches is too small, and a ratio of 1.78 is too long even at 7 inches.
    struct Case {
        int width, height;
        float dpi;
        bool tablet;
    } cases[] = {
        {1600, 1000, 1886.8f / 7.0f, true},  // 7 inches, ratio 1.6
        {1600, 1000, 1886.8f / 6.0f, false}, // 6 inches
        {1780, 1000, 2041.6f / 7.0f, false}, // ratio 1.78
    };
    for (const auto& c : cases) {
        engine::Screen::SetResolution(c.width, c.height);
        engine::Screen::SetDpi(c.dpi);
        EXPECT_EQ(PelloMi::UIKit::Adjuster::IsTablet(), c.tablet) << c.width << " at " << c.dpi;
        EXPECT_TRUE(PelloMi::UIKit::Adjuster::IsHorizontal());
        EXPECT_EQ(PelloMi::UIKit::Adjuster::IsHorizontalTablet(), c.tablet);
    }
    // Upright now, with the dpi of the last case still set. The ratio of long to short side is
    // again 1.78, so this counts as a phone, and UpdateLayout picks _alignment over
    // _baseAlignment.
    engine::Screen::SetResolution(1000, 1780);
    auto* obj = SceneObject::CreateWith<engine::RectTransform>("Label");
    auto* text = obj->AddComponent<engine::Text>();
    auto* adjuster = obj->AddComponent<PelloMi::UIKit::TextAdjuster>();
    adjuster->_textField = text;
    adjuster->_alignment = engine::TextAnchor::MiddleCenter;
    adjuster->_baseAlignment = engine::TextAnchor::UpperLeft;
    adjuster->UpdateLayout();
    EXPECT_EQ(text->Alignment(), engine::TextAnchor::MiddleCenter) << "a vertical phone";
}

} // namespace
} // namespace uikit_test
