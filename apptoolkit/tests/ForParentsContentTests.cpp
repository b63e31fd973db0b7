/*
 * Parses small JSON documents and hands them to the page contents, then checks the fields, records
 * and events that result. A content object is reused for several documents: its entry list takes
 * on the new count, and a document lacking the content's part changes nothing. Pictures are shared
 * with the parsed data by pointer, so one that arrives later reaches the page through the same
 * record. The last test covers link tags in text, from finding the addresses to registering them
 * on a label's opener.
 */
#include "apptoolkit/for_parents/ForParentsData.h"
#include "apptoolkit/for_parents/pages/DownloadsContent.h"
#include "apptoolkit/for_parents/pages/FaqContent.h"
#include "apptoolkit/for_parents/pages/HomeContent.h"
#include "apptoolkit/for_parents/pages/ProductsContent.h"
#include "apptoolkit/for_parents/pages/PageLinks.h"
#include "apptoolkit/links/LinkOpenerGlyph.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/testing/EngineTest.h"

namespace toolkit_test {
namespace {

using namespace PelloMiUtils::VxToolkitAppIntegration::ForParents::Pages;

// Builds entries titled P0, P1 and so on, each with one picture. Only entry 1 has icon fields,
// with an empty hash and a real path, so a count of at least 2 gives both a missing hash and an
// empty one.
std::string ParentsProducts(int count, bool emptyFirstTitle = false)
{
    std::string list;
    for (int i = 0; i < count; ++i) {
        std::string title = emptyFirstTitle && i == 0 ? "" : "P" + std::to_string(i);
        list += (i ? "," : "") + std::string(R"({"Title":")") + title + R"(","ButtonUrl":"https://x/)" + std::to_string(i) +
                R"(","Attachments":[{"Md5Hash":"g)" + std::to_string(i) + R"(","ImgPath":"g.png"}])" +
                (i == 1 ? R"(,"ButtonIconMd5":"","ButtonIconPath":"i.png")" : "") + "}";
    }
    return R"({"ProductsData":[)" + list + "]}";
}

class ForParentsContentTest : public engine::test::EngineTest {};

TEST_F(ForParentsContentTest, PromotionBlocksFollowTheDocumentsCountBothWays)
{
    ProductsContent content;
    int updates = 0;
    content.OnUpdate.Add([&] { ++updates; });
    // The list shrinks and then grows past its first size. For count 4 the last entry must read
    // P3, which shows that added entries are filled too.
    for (int count : {3, 1, 4}) {
        SCOPED_TRACE(count);
        content.SetPageContent(*ParseData(ParentsProducts(count)));
        ASSERT_EQ(content.Promos.size(), size_t(count));
        EXPECT_EQ(content.Promos.back().Heading, "P" + std::to_string(count - 1));
        EXPECT_EQ(content.Promos.back().ButtonClickUrl, "https://x/" + std::to_string(count - 1));
    }
    EXPECT_EQ(updates, 3) << "one report per document";
    EXPECT_FALSE(content.Promos[0].ButtonIconData->Md5Hash.has_value()) << "no icon: no hash";
    EXPECT_EQ(content.Promos[1].ButtonIconData->Md5Hash.value_or("<none>"), "") << "empty text is a hash";
    EXPECT_EQ(content.Promos[1].ButtonIconData->ImgPath.value_or(""), "i.png");

    // Kept in a variable because the records inside are compared with the page's own below.
    auto data = ParseData(ParentsProducts(2, true));
    content.SetPageContent(*data);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Promos[0] has came empty!"));
    EXPECT_EQ(content.Promos.size(), 2u) << "the empty entry is filled all the same";
    // This compares pointers, so a copy with equal fields would fail.
    EXPECT_EQ(content.Promos[0].Gallery[0], (*data->ProductsData)[0].Attachments[0]) << "the same records";
    // The gallery gives one slot per picture, null until its texture arrives.
    EXPECT_EQ(content.Promos[0].GetGalleryContent(), std::vector<std::shared_ptr<engine::Texture2D>>{nullptr});

    content.SetPageContent(*ParseData(R"({"FaqData":[]})"));
    EXPECT_EQ(content.Promos.size(), 2u) << "a document without the part leaves it";
}

TEST_F(ForParentsContentTest, QuestionsAndHomeTakeTheirParts)
{
    FaqContent faq;
    // One entry exists beforehand. Its texts are replaced but its _name stays, so existing entries
    // are refilled rather than rebuilt.
    faq.DropDowns = {DropDownContent{"built-in", "Q0", "A0"}};
    // Keys match whatever their case. Entry 1 has no question and is reported by its index, yet
    // still counts towards the three.
    faq.SetPageContent(*ParseData(R"({"faqdata":[{"question":"Q1","ANSWER":"A1"},{"Answer":"A2"},{"Question":"Q3"}]})"));
    ASSERT_EQ(faq.DropDowns.size(), 3u);
    EXPECT_EQ(faq.DropDowns[0].Heading, "Q1");
    EXPECT_EQ(faq.DropDowns[0].Paragraph, "A1");
    EXPECT_EQ(faq.DropDowns[0]._name, "built-in");
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "DropDown[1] has came empty!"));
    faq.SetPageContent(*ParseData(R"({"FaqData":[{"Question":"Only"}]})"));
    ASSERT_EQ(faq.DropDowns.size(), 1u);

    HomeContent home;
    auto data = ParseData(R"({"HomeData":{"Title":"T","Description":"D","Md5Hash":"h","ImgPath":"p.png"}})");
    home.SetPageContent(*data);
    EXPECT_EQ(home.Heading, "T");
    EXPECT_EQ(home.Paragraph, "D");
    // The picture fields lie directly in the home part, and the parser gathers them into one image
    // record.
    EXPECT_EQ(home.ImgData, data->HomeData->Image) << "pictures for the record arrive here too";
}

TEST_F(ForParentsContentTest, RemovingADownloadTellsTheHostOnce)
{
    DownloadsContent downloads;
    std::vector<std::string> deleted;
    downloads.OnDelete.Add([&](const std::string& key) { deleted.push_back(key); });
    // The key "a" occurs twice on purpose: one removal takes the first match only, leaving b and
    // the second a. An unknown key removes nothing and raises no event.
    downloads.SetPageContent("H", "P", {DownloadsIcon("a", nullptr), DownloadsIcon("b", nullptr), DownloadsIcon("a", nullptr)});
    downloads.RemoveItem("a");
    downloads.RemoveItem("missing");
    EXPECT_EQ(deleted, std::vector<std::string>{"a"});
    ASSERT_EQ(downloads.DownloadsIcons.size(), 2u);
    EXPECT_EQ(downloads.DownloadsIcons[0].Key, "b");
    EXPECT_EQ(downloads.Heading, "H");
}

TEST_F(ForParentsContentTest, WebLinkTagsAreRegisteredInOrder)
{
    // Of four tags two count: the mail address is not a web link, and the last tag lacks its
    // closing quote.
    const std::string text = R"(Read <link="https://a.example/1">one</link>, <link="mailto:x@y">mail</link>, )"
                             R"(<link="http://b.example/2">two</link> and <link="https://c.example/3>broken</link>)";
    EXPECT_EQ(LinkAddresses(text), (std::vector<std::string>{"https://a.example/1", "http://b.example/2"}));

    auto* labelled = engine::SceneObject::CreateWith<engine::RectTransform>("Answer");
    auto* label = labelled->AddComponent<engine::Text>();
    // The label has no opener beforehand; the call adds one with an entry per address found, in
    // text order. Text without links gets no opener, as the plain label below shows.
    AddExistingLinks(label, text);
    auto* opener = labelled->GetComponent<PelloMi::Links::LinkOpenerGlyph>();
    ASSERT_TRUE(opener);
    ASSERT_TRUE(opener->_linkDictionaries);
    ASSERT_EQ(opener->_linkDictionaries->size(), 2u);
    EXPECT_EQ((*opener->_linkDictionaries)[0].LinkId, "https://a.example/1");
    EXPECT_EQ((*opener->_linkDictionaries)[1].LinkId, "http://b.example/2");

    auto* plain = engine::SceneObject::CreateWith<engine::RectTransform>("Plain");
    AddExistingLinks(plain->AddComponent<engine::Text>(), "no links here");
    EXPECT_FALSE(plain->GetComponent<PelloMi::Links::LinkOpenerGlyph>());
}

} // namespace
} // namespace toolkit_test
