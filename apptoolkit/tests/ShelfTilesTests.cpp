// A shelf tile's texts and fonts by the current language, and the tables they come from.
#include "apptoolkit/more_apps/ShelfItem.h"
#include "apptoolkit/more_apps/ShelfLocals.h"
#include "apptoolkit/more_apps/ShelfScene.h"
#include "apptoolkit/tests/UiKitTestSupport.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/Localization.h"
#include "engine/render/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <set>

namespace uikit_test {
namespace {

using PelloMi::MoreApps::ShelfData;
using PelloMi::MoreApps::ShelfItem;
using PelloMi::MoreApps::ShelfLocals;
using PelloMi::MoreApps::ShelfScene;

// Returns the Text component rather than the object, so a field can be assigned in one expression.
// The parent has to be non-null, since its transform is read straight away.
engine::Text* TextChild(const char* name, engine::SceneObject* parent)
{
    return engine::SceneObject::CreateWith<engine::RectTransform>(name, parent->GetTransform())->AddComponent<engine::Text>();
}

// Wires one tile by hand: icon, three texts, a button with its own image and label, and two fonts
// that can be told apart. The tests then change the language or the entry and read the same tile
// again.
class ShelfTilesTest : public UiKitTest {
protected:
    void SetUp() override
    {
        UiKitTest::SetUp();
        // One installed package is what separates the two entries used below: com.maker.installed
        // can be opened, com.maker.other has to be fetched.
        engine::AndroidBridge::Instance().Device().installedPackages = {"com.maker.installed"};
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>("Tile");
        // The object stays inactive until its fields are assigned, so that whatever the tile does
        // on becoming active finds its texts, button and fonts in place. Keep the activation after
        // the last assignment.
        obj->SetActive(false);
        tile = obj->AddComponent<ShelfItem>();
        tile->icon = obj->AddComponent<engine::Image>();
        tile->title = TextChild("Title", obj);
        tile->description = TextChild("Description", obj);
        tile->featuredText = TextChild("Featured", obj);
        auto* button = engine::SceneObject::CreateWith<engine::RectTransform>("GetNowButton", obj->GetTransform());
        button->AddComponent<engine::Image>();
        TextChild("Text", button);
        tile->getNowButton = button;
        tile->usedFontForAll = engine::Font::Default();
        // Loaded from a system path, so the machine running the tests needs this font. The
        // assertion ends the set-up if nothing was loaded, because a null font would make the Thai
        // comparison meaningless.
        tile->usedFontForThai = engine::Font::Load("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
        ASSERT_TRUE(tile->usedFontForThai);
        obj->SetActive(true);
        Step(1);
    }
    void TearDown() override
    {
        // The package list belongs to the shared bridge instance, not to this fixture, so it is
        // emptied here before another test can see it.
        engine::AndroidBridge::Instance().Device().installedPackages.clear();
        UiKitTest::TearDown();
    }
    // The table is registered empty because it just has to make the language selectable; the
    // tile's fixed texts are held in ShelfLocals, keyed by the code. A failed assertion in here
    // leaves this helper, not the calling test.
    void UseLanguage(const std::string& name, const std::string& code)
    {
        auto& localization = engine::Localization::Instance();
        localization.AddTable(name, code, {});
        ASSERT_TRUE(localization.SetCurrentLanguage(name));
    }
    // The texts are derived from the bundle id, so an expected value shows which entry it came
    // from: com.maker.other gives "Title of com.maker.other".
    static ShelfData::Item Entry(const std::string& bundleId)
    {
        auto entry = std::make_shared<ShelfData::ShelfItemInfo>();
        entry->bundleId = bundleId;
        entry->title = "Title of " + bundleId;
        entry->description = "About " + bundleId;
        entry->url = "https://store/" + bundleId;
        return entry;
    }

    ShelfItem* tile = nullptr;
};

TEST_F(ShelfTilesTest, TheTablesHoldTheirLanguagesEachWithItsOwnText)
{
    // The sizes and the loop together pin down the key sets. All 42 codes of the first table occur
    // in the second, also of 42, so those two match; the third holds the same 42 plus "fil", which
    // makes 43. A language added to one table has to be added to the others, and these counts
    // raised.
    EXPECT_EQ(ShelfLocals::openLocalization.size(), 42u);
    EXPECT_EQ(ShelfLocals::getNowLocalization.size(), 42u);
    EXPECT_EQ(ShelfLocals::featuredLocalization.size(), 43u);
    for (const auto& [code, text] : ShelfLocals::openLocalization) {
        EXPECT_TRUE(ShelfLocals::getNowLocalization.count(code)) << code;
        EXPECT_TRUE(ShelfLocals::featuredLocalization.count(code)) << code;
        EXPECT_FALSE(text.empty()) << code;
    }
    EXPECT_EQ(ShelfLocals::openLocalization.at("en"), "Open");
    EXPECT_EQ(ShelfLocals::getNowLocalization.at("en"), "Get now");
    EXPECT_EQ(ShelfLocals::featuredLocalization.at("en"), "Featured");
    EXPECT_TRUE(ShelfLocals::featuredLocalization.count("fil"));
    EXPECT_FALSE(ShelfLocals::openLocalization.count("fil"));
}

TEST_F(ShelfTilesTest, TheLabelsAndFontFollowTheLanguage)
{
    struct Case {
        const char* language;
        const char* code;
        const char* open;
        const char* getNow;
        const char* featured;
        bool thai;
    };
    // The last two rows cover the fallback, which works per table: "fil" has a featured text of
    // its own but takes the button texts from English, and "tlh" gets English throughout. The Thai
    // row is the one that expects the other font.
    for (const Case& c : {Case{"English", "en", "Open", "Get now", "Featured", false},
                          Case{"German", "de", "Öffnen", "Jetzt holen", "Empfohlen", false},
                          Case{"Thai", "th", "เปิด", "รับเลย", "แนะนำ", true},
                          Case{"Filipino", "fil", "Open", "Get now", "Itinatampok", false},
                          Case{"Klingon", "tlh", "Open", "Get now", "Featured", false}}) {
        SCOPED_TRACE(c.language);
        UseLanguage(c.language, c.code);
        tile->SetItemInfo(nullptr, Entry("com.maker.installed"));
        EXPECT_TRUE(tile->canOpenApp);
        EXPECT_EQ(tile->ButtonLabel()->GetText(), c.open);
        EXPECT_EQ(tile->featuredText->GetText(), c.featured);
        EXPECT_EQ(tile->ButtonLabel()->GetFont(), c.thai ? tile->usedFontForThai : tile->usedFontForAll);
        EXPECT_EQ(tile->featuredText->GetFont(), tile->ButtonLabel()->GetFont());
        // The same tile takes a second entry, so the label, the flag, the address and the title
        // must all be overwritten and not kept from the installed one.
        tile->SetItemInfo(nullptr, Entry("com.maker.other"));
        EXPECT_FALSE(tile->canOpenApp);
        EXPECT_EQ(tile->ButtonLabel()->GetText(), c.getNow);
        EXPECT_EQ(tile->bundleId, "com.maker.other");
        EXPECT_EQ(tile->url, "https://store/com.maker.other");
        EXPECT_EQ(tile->title->GetText(), "Title of com.maker.other");
    }
}

TEST_F(ShelfTilesTest, APressReportsItsOrderAndLocksTheButtonForASecond)
{
    tile->SetItemInfo(nullptr, Entry("com.maker.other"));
    std::vector<int> orders;
    int clicks = 0;
    auto listener = engine::Delegate<const std::string&, int, bool>([&](const std::string&, int order, bool) { orders.push_back(order); });
    // This event is shared by the whole class and the listener writes to a local vector, so it has
    // to be removed before the test returns; a press in a later test would otherwise write to a
    // dead variable.
    ShelfItem::OnGetNowButtonClicked.Add(listener);
    tile->OnItemClick.Add(engine::Delegate<bool, bool, const std::string&, const std::string&>(
        [&](bool, bool, const std::string&, const std::string&) { ++clicks; }));
    tile->itemType = ShelfItem::ItemType::BigBanner;
    tile->OnGetNowButtonPressed();
    auto* image = tile->getNowButton->GetComponent<engine::Image>();
    EXPECT_FALSE(tile->canPressButton);
    EXPECT_FALSE(image->RaycastTarget()) << "no touch reaches the button meanwhile";
    // The lock lasts about a second: at sixty steps a second, 62 steps are 1.03 seconds, just past
    // its end.
    Step(62);
    EXPECT_TRUE(tile->canPressButton);
    EXPECT_TRUE(image->RaycastTarget());
    // A small tile: its place among its siblings, the first one being 2.
    auto* grid = engine::SceneObject::CreateWith<engine::RectTransform>("Grid");
    // The sibling has to exist before the tile moves in. It then takes index 0, reported as 2, and
    // the tile takes index 1, reported as 3, which is the second value expected below.
    engine::SceneObject::CreateWith<engine::RectTransform>("Other", grid->GetTransform());
    tile->GetTransform()->SetParent(grid->GetTransform(), false);
    tile->itemType = ShelfItem::ItemType::SmallBanner;
    tile->OnGetNowButtonPressed();
    ShelfItem::OnGetNowButtonClicked.Remove(listener);
    EXPECT_EQ(orders, (std::vector<int>{1, 3}));
    EXPECT_EQ(clicks, 2);
}

TEST_F(ShelfTilesTest, AStoreAddressGivesItsProductIdOrTheFallback)
{
    EXPECT_EQ(ShelfScene::GetIdFromUrl("https://apps.apple.com/app/velmora/id1234567890"), 1234567890);
    // Here "id" is followed by a package name and not by digits, so there is no number to take.
    EXPECT_EQ(ShelfScene::GetIdFromUrl("https://play.google.com/store/apps/details?id=com.maker.a"), ShelfScene::FallbackAppStoreId);
    // The digits are far more than the 19 or so a 64-bit integer can hold; an overflow has to end
    // in the fallback, not in a wrapped value or an exception.
    EXPECT_EQ(ShelfScene::GetIdFromUrl("id99999999999999999999999"), ShelfScene::FallbackAppStoreId);
}

} // namespace
} // namespace uikit_test
