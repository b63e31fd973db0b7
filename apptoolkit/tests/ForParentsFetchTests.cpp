/*
 * Runs the page loading against a local HTTP server and checks both the requests it receives and
 * what ends up on the device. Metadata comes first; a new hash leads to the data document and then
 * to those pictures the device lacks, while a known hash or a failed request leads to the cached
 * pages. The document and its hash are stored only once no picture is outstanding, so an
 * interrupted load is taken up again at the next opening. The fixture sets the server's answers,
 * Open wires the components, and Restart keeps only what was saved, which lets a second opening
 * show what the first left behind. Server handlers run apart from the test's thread, so the list
 * of hits is guarded by a mutex.
 */
#include "apptoolkit/for_parents/ForParentsController.h"
#include "apptoolkit/for_parents/ParentalMetaRequester.h"
#include "apptoolkit/storage/AppPlayerPrefs.h"
#include "apptoolkit/storage/AppStorage.h"
#include "apptoolkit/uikit/WebContentRequester.h"
#include "apptoolkit/uikit/widgets/Preloader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/Preferences.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TestServer.h"

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <set>

namespace toolkit_test {
namespace {

namespace fp = PelloMiUtils::VxToolkitAppIntegration::ForParents;
using fp::ForParentsController;
using fp::Pages::ImageData;
using PelloMi::AppPlayerPrefs;
using PelloMi::AppSection;
using PelloMi::AppStorageKey;
using PelloMiUtils::VxToolkitUtilities::AppUtils::Kern::Preloader;
using PelloMiUtils::VxToolkitUtilities::AppUtils::Kern::WebContentRequester;
using PelloMiUtils::VxToolkitUtilities::ForParents::ParentalMetaRequester;

// Each picture's width tells which one the server sent.
const std::map<std::string, int> kPictureWidths = {
    {"/cdn/home/Home.png", 1}, {"/cdn/icons/i1.png", 2},    {"/cdn/gallery/A1.png", 3}, {"/cdn/gallery/b2.png", 4},
    {"/cdn/gallery/c3.png", 5}, {"/cdn/gallery/a.png", 6}, {"/cdn/gallery/banana.png", 7}, {"/x.png", 8},
    {"/cdn/..%5Cevil.png", 9},  {"/cdn/..\\evil.png", 9}};

// The icon text is pasted in after the title's closing quote, so it must be empty or start with a
// comma. The attachments are zero or more picture objects joined by commas.
std::string Promo(const std::string& icon, const std::string& attachments)
{
    return R"({"title":"T","Description":"D","ButtonUrl":"https://example.org","ButtonTitle":"Get")" + icon +
           R"(,"Attachments":[)" + attachments + "]}";
}
// Values go in without escaping, so a backslash has to arrive already doubled for JSON. The home
// picture in kData uses the keys md5 and path instead, which covers both spellings the parser
// accepts.
std::string Picture(const std::string& md5, const std::string& path)
{
    return R"({"Md5Hash":")" + md5 + R"(","ImgPath":")" + path + R"("})";
}
// The first argument must be a complete JSON object, as it becomes the home part as it stands. The
// lower-case products key relies on the parser ignoring case.
std::string DataDocument(const std::string& homePicture, const std::string& products)
{
    return R"({"productsdata":[)" + products + R"(],"HomeData":)" + homePicture +
           R"(,"FaqData":[{"Question":"Q","Answer":"A"}]})";
}
// Home, one promotion with icon and two pictures, one without icon with one picture.
const std::string kData = DataDocument(
    R"({"md5":"h1","path":"home/Home.png","Title":"Home"})",
    Promo(R"(,"ButtonIconPath":"icons/i1.png","ButtonIconMd5":"i1")",
          Picture("a1", "gallery/A1.png") + "," + Picture("b2", "gallery/b2.png")) +
        "," + Promo("", Picture("c3", "gallery/c3.png")));

class ForParentsFetchTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        // The base fixture comes first, then the routes, and the server starts last, so no request
        // can meet a missing route.
        EngineTest::SetUp();
        server.server.Get("/pp/android/metadata.json", [this](const httplib::Request& req, httplib::Response& res) {
            Hit(req.path);
            res.set_content(metadata, "application/json");
        });
        server.server.Get("/pp/data.json", [this](const httplib::Request& req, httplib::Response& res) {
            Hit(req.path);
            res.set_content(data, "application/json");
        });
        server.server.Get(R"(/.*\.png)", [this](const httplib::Request& req, httplib::Response& res) {
            // Recorded before the lookup, so refused requests count as well. Hit locks and
            // releases the mutex itself; calling it after the lock below would deadlock, since
            // std::mutex is not recursive.
            Hit(req.path);
            auto known = kPictureWidths.find(req.path);
            std::lock_guard lock(mutex);
            if (known == kPictureWidths.end() || missing.count(req.path)) {
                res.status = 404;
                return;
            }
            engine::Texture2D picture(known->second, 1);
            picture.Fill(engine::Color(1, 0, 0, 1));
            auto png = picture.EncodeToPNG();
            res.set_content(std::string(png.begin(), png.end()), "image/png");
        });
        server.Start();
    }
    void TearDown() override
    {
        // The server stops first, so no handler touches the fixture's members during teardown. The
        // CDN domain is static state and would otherwise carry over into the next test.
        server.Stop();
        PelloMi::AppStorage::SetCdnDomain(std::nullopt);
        EngineTest::TearDown();
    }

    void Hit(const std::string& path)
    {
        std::lock_guard lock(mutex);
        hits.push_back(path);
    }
    // Empties the list while reading it, so the next call returns only the requests made since.
    std::vector<std::string> TakeHits()
    {
        std::lock_guard lock(mutex);
        return std::exchange(hits, {});
    }
    // An empty argument still writes the hash key, which is a different case from metadata that
    // has no such key.
    std::string Meta(const std::string& md5) const
    {
        return R"({"MD5HASH":")" + md5 + R"(","Domain":")" + server.Url("/cdn") + R"(","DataPath":")" +
               server.Url("/pp/data.json") + R"("})";
    }

    // One load of the hosting scene: requester, controller and preloader wired as the host does.
    void Open()
    {
        auto* preloaderObject = engine::SceneObject::Create("Preloader");
        preloader = preloaderObject->AddComponent<Preloader>();
        // Hidden here so that the check at the end of Open proves the loading itself switched it
        // on.
        preloaderObject->SetActive(false);

        auto* pages = engine::SceneObject::Create("Pages");
        // Stays inactive until the references, listeners and settings are in place, so that work
        // started by activation finds them.
        pages->SetActive(false);
        auto* requester = pages->AddComponent<WebContentRequester>();
        controller = pages->AddComponent<ForParentsController>();
        controller->_webContentRequester = requester;
        controller->_preloader = preloader;
        // JSON answers go to CheckContentUpdate, which reads a text without a hash as the data
        // document itself.
        requester->_onRequestSuccess.Add([this](const std::string& json) { controller->CheckContentUpdate(json); });
        requester->_onTextureRequestSuccess.Add(
            [this](const std::string& url, const std::shared_ptr<engine::Texture2D>& texture) {
                controller->OnTextureDownloaded(url, texture);
            });
        // A failed request ends in the cached pages, which is what the offline test relies on.
        requester->_onRequestFail.Add([this] { controller->LoadExistContent(); });
        auto* metaRequester = pages->AddComponent<ParentalMetaRequester>();
        metaRequester->_defaultSettings = std::make_shared<fp::ForParentsSettings>();
        // Only the folder is given; the requester adds the platform folder and file name, as the
        // first recorded hit shows.
        metaRequester->_defaultSettings->_forParentsUrl = server.Url("/pp/");
        pages->SetActive(true);
        EXPECT_TRUE(preloaderObject->ActiveSelf()) << "the preloader shows while the pages load";
    }
    // Answers take wall-clock time, so each opening waits for what it must reach (the preloader's
    // own 10 s may pass first), then lets the preloader's fade end.
    void OpenUntil(const std::function<bool()>& reached)
    {
        Open();
        EXPECT_TRUE(StepUntil(reached, 2'000'000));
        Step(30);
    }
    // The hash is stored only after the last picture, so waiting for it means waiting for the
    // whole load. The text is captured by value because the predicate is used after this call has
    // returned.
    std::function<bool()> StoredHash(const std::string& md5)
    {
        return [this, md5] { return Stored(AppStorageKey::Meta) == md5; };
    }
    std::function<bool()> CachedPagesShown()
    {
        return [this] {
            // The log entry proves that the cached route was taken, and it counts only because
            // Restart clears the log. The check for data must come before Images, which
            // dereferences it.
            if (!log->Contains("LoadExistContent") || !controller->Data()) return false;
            for (auto& image : Images())
                if (!image->Texture()) return false;
            return true;
        };
    }
    int HitCount(const std::string& path)
    {
        std::lock_guard lock(mutex);
        return int(std::count(hits.begin(), hits.end(), path));
    }
    // Saves the preferences first, as the new engine reads them back from storage. Clearing the
    // domain, hits and log leaves nothing from the first opening to satisfy a later check. The
    // controller and preloader pointers belong to the old engine until Open sets them again.
    void Restart()
    {
        engine::Preferences::Save();
        RestartEngine();
        PelloMi::AppStorage::SetCdnDomain(std::nullopt);
        TakeHits();
        log->Clear();
    }

    // Gives home, then for each promotion its icon, if it has a hash, and its attachments. For
    // kData that is Home, i1, A1, b2, c3, matching the widths 1 to 5. The controller must hold
    // data with both home and products.
    std::vector<std::shared_ptr<ImageData>> Images() const
    {
        const auto& d = *controller->Data();
        std::vector<std::shared_ptr<ImageData>> images{d.HomeData->Image};
        for (const auto& promo : *d.ProductsData) {
            if (promo.ButtonIconMd5) images.push_back(promo.ButtonImgData);
            images.insert(images.end(), promo.Attachments.begin(), promo.Attachments.end());
        }
        return images;
    }
    int Count(const std::vector<std::string>& hits, const std::string& path) const
    {
        return int(std::count(hits.begin(), hits.end(), path));
    }
    // The fallback text tells a key that was never stored from one stored as empty.
    std::string Stored(AppStorageKey key) const { return AppPlayerPrefs::GetString(AppSection::Parental, key, "<none>"); }
    std::filesystem::path Cached(const std::string& name) const { return dataDir / "parental" / name; }

    engine::test::TestServer server;
    std::mutex mutex;
    std::vector<std::string> hits;
    std::set<std::string> missing;
    std::string metadata, data = kData;
    ForParentsController* controller = nullptr;
    Preloader* preloader = nullptr;
};

TEST_F(ForParentsFetchTest, FirstOpeningFetchesEverythingThenStoresDataAndHashTogether)
{
    metadata = Meta("v1");
    OpenUntil(StoredHash("v1"));
    auto hits = TakeHits();
    // Metadata, data document and five pictures make seven. The assertion also stops the test
    // before the indexing below could run past the end.
    ASSERT_GE(hits.size(), 7u);
    EXPECT_EQ(hits[0], "/pp/android/metadata.json");
    EXPECT_EQ(hits[1], "/pp/data.json");
    for (const char* path : {"/cdn/home/Home.png", "/cdn/icons/i1.png", "/cdn/gallery/A1.png", "/cdn/gallery/b2.png",
                             "/cdn/gallery/c3.png"})
        EXPECT_EQ(Count(hits, path), 1) << path;
    // The downloads start from the last listed picture, but they run side by side: the order in
    // which the server sees them is not the order in which they were asked.

    EXPECT_FALSE(preloader->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(Stored(AppStorageKey::Meta), "v1");
    // The document is kept as the received text, not written out again from the parsed data, so
    // the comparison is exact.
    EXPECT_EQ(PelloMi::AppStorage::LoadJSON(AppSection::Parental, "Data").value_or(""), kData);
    std::set<std::string> listed;
    std::string list = Stored(AppStorageKey::ImagesMd5);
    // Each hash in the list is followed by a comma, the last one too, so the search covers the end
    // of the entry.
    for (const char* md5 : {"h1", "i1", "a1", "b2", "c3"}) EXPECT_NE(list.find(std::string(md5) + ","), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(Cached("a1.png.png"))) << "names are lower case with .png added";
    auto images = Images();
    for (size_t i = 0; i < images.size(); ++i) {
        ASSERT_TRUE(images[i]->Texture()) << i;
        // Index 3 is b2, whose picture is 4 wide; a texture given to the wrong record would show a
        // different width.
        EXPECT_EQ(images[i]->Texture()->Width(), int(i) + 1) << "each arrival reaches its own record";
        EXPECT_EQ(images[i]->Texture()->Name(), *images[i]->ImgPath) << "renamed to its path";
    }
}

TEST_F(ForParentsFetchTest, SameHashLoadsPicturesFromTheDeviceOnePerFrameLastFirst)
{
    metadata = Meta("v1");
    OpenUntil(StoredHash("v1"));
    Restart();

    Open();
    std::vector<std::pair<int, std::string>> arrivals;
    // Stops as soon as the data is parsed, before the pictures arrive, so the listeners added next
    // see all five.
    ASSERT_TRUE(StepUntil([this] { return controller->Data().has_value(); }, 2'000'000));
    for (auto& image : Images())
        image->OnUpdate.Add([&arrivals](const std::shared_ptr<engine::Texture2D>& texture) {
            arrivals.emplace_back(engine::Time::FrameCount(), texture->Name());
        });
    ASSERT_TRUE(StepUntil(CachedPagesShown(), 2'000'000));
    Step(30);
    EXPECT_EQ(TakeHits(), std::vector<std::string>{"/pp/android/metadata.json"}) << "only the metadata is fetched";
    ASSERT_EQ(arrivals.size(), 5u);
    std::vector<std::string> order;
    for (size_t i = 0; i < arrivals.size(); ++i) {
        order.push_back(arrivals[i].second);
        if (i) {
            // Equal frame numbers would mean two pictures in one frame, a larger gap an idle frame
            // between them.
            EXPECT_EQ(arrivals[i].first, arrivals[i - 1].first + 1) << "one picture per frame";
        }
    }
    // This is the order of Images reversed.
    EXPECT_EQ(order, (std::vector<std::string>{"gallery/c3.png", "gallery/b2.png", "gallery/A1.png", "icons/i1.png",
                                               "home/Home.png"}));
    EXPECT_FALSE(preloader->GetSceneObject()->ActiveSelf());
}

TEST_F(ForParentsFetchTest, ANewVersionWhosePicturesAreAllCachedIsStoredAtOnce)
{
    metadata = Meta("v1");
    OpenUntil(StoredHash("v1"));
    Restart();

    metadata = Meta("v2");
    // Drops the closing brace and adds one more member. The text and hash are new while the
    // pictures stay the same.
    data = kData.substr(0, kData.size() - 1) + R"(,"Extra":1})";
    OpenUntil(StoredHash("v2"));
    // No picture is requested, so no arrival can trigger the storing; the controller has to do it
    // without one.
    EXPECT_EQ(TakeHits(), (std::vector<std::string>{"/pp/android/metadata.json", "/pp/data.json"}));
    EXPECT_EQ(Stored(AppStorageKey::Meta), "v2");
    EXPECT_EQ(PelloMi::AppStorage::LoadJSON(AppSection::Parental, "Data").value_or(""), data);
    for (auto& image : Images()) EXPECT_TRUE(image->Texture()) << *image->ImgPath;
    EXPECT_FALSE(preloader->GetSceneObject()->ActiveSelf());

    Restart();
    OpenUntil(CachedPagesShown());
    EXPECT_EQ(TakeHits(), std::vector<std::string>{"/pp/android/metadata.json"}) << "so offline shows this version";
}

TEST_F(ForParentsFetchTest, MetadataWithoutHashIsReadAsTheDataDocument)
{
    // The home record's own md5 does not count as the metadata hash; only a top-level one does.
    metadata = kData;
    OpenUntil([this] { return controller->Data().has_value(); });
    auto hits = TakeHits();
    EXPECT_EQ(Count(hits, "/pp/data.json"), 0);
    EXPECT_EQ(hits.size(), 1u) << "no domain was given, so no picture can be asked for";
    ASSERT_TRUE(controller->Data());
    EXPECT_EQ(controller->Data()->FaqData->size(), 1u);
    EXPECT_EQ(*controller->Data()->HomeData->Title, "Home");
    EXPECT_FALSE((*controller->Data()->ProductsData)[1].ButtonIconPath.has_value()) << "missing is not empty text";
}

TEST_F(ForParentsFetchTest, AnEmptyHashOnAFreshDeviceShowsNothingAndFetchesNothing)
{
    // An empty hash leads to the cached pages rather than to a download, and a fresh device has
    // none. The preloader must still close.
    metadata = Meta("");
    OpenUntil([this] { return log->Contains("LoadExistContent"); });
    EXPECT_EQ(TakeHits(), std::vector<std::string>{"/pp/android/metadata.json"});
    EXPECT_TRUE(log->Contains("NO such a file: "));
    EXPECT_FALSE(controller->Data());
    EXPECT_FALSE(preloader->GetSceneObject()->ActiveSelf());
}

TEST_F(ForParentsFetchTest, AMissingPictureKeepsTheOldHashAndIsTheOnlyOneFetchedNextTime)
{
    metadata = Meta("v1");
    missing = {"/cdn/gallery/c3.png"};
    OpenUntil([this] {
        // Waits until the refused picture has been asked for and the other four have arrived: the
        // pending count falls from 5 to 1 and stays there, as a refusal does not lower it.
        return HitCount("/cdn/gallery/c3.png") == 1 && controller->Data() && controller->PendingDownloads() == 1;
    });
    Step(60); // the refusal arrives too
    // Storing the hash now would make the next opening take the pages as complete and never ask
    // for the missing picture.
    EXPECT_EQ(Stored(AppStorageKey::Meta), "<none>");
    EXPECT_FALSE(PelloMi::AppStorage::LoadJSON(AppSection::Parental, "Data"));
    EXPECT_TRUE(std::filesystem::exists(Cached("b2.png.png")));
    EXPECT_EQ(controller->PendingDownloads(), 1);

    Restart();
    missing.clear();
    OpenUntil(StoredHash("v1"));
    auto hits = TakeHits();
    // The document is fetched again because no hash was stored, but four pictures come from the
    // cache. With a single download left the order of requests is fixed, so the whole list can be
    // compared.
    EXPECT_EQ(hits, (std::vector<std::string>{"/pp/android/metadata.json", "/pp/data.json", "/cdn/gallery/c3.png"}));
    EXPECT_EQ(Stored(AppStorageKey::Meta), "v1");
}

TEST_F(ForParentsFetchTest, OfflineShowsTheCachedPages)
{
    metadata = Meta("v1");
    OpenUntil(StoredHash("v1"));
    Restart();
    // Stopped before the opening, so already the metadata request fails.
    server.Stop();

    OpenUntil(CachedPagesShown());
    ASSERT_TRUE(controller->Data());
    for (auto& image : Images()) EXPECT_TRUE(image->Texture()) << *image->ImgPath;
}

TEST_F(ForParentsFetchTest, PictureNamesNeverLeaveTheCacheFolderAndEachArrivalFindsItsOwnRecord)
{
    metadata = Meta("v1");
    // The home path climbs out of the CDN folder, yet only its last part names the cached file.
    // The four backslashes of the last picture become two in the JSON and one after parsing.
    data = DataDocument(Picture("x", "../x.png"),
                        Promo("", Picture("ban", "gallery/banana.png") + "," + Picture("a", "gallery/a.png") + "," +
                                      Picture("ev", "..\\\\evil.png")));
    OpenUntil(StoredHash("v1"));
    EXPECT_TRUE(std::filesystem::exists(Cached("x.png.png")));
    EXPECT_FALSE(std::filesystem::exists(dataDir / "x.png.png"));
    EXPECT_FALSE(std::filesystem::exists(dataDir / "parental" / ".." / "evil.png.png"));
    std::string evilName = PelloMi::AppStorage::FileNameForAddress("..\\evil.png");
    // A name with a backslash is replaced altogether: what comes back is lower-case hexadecimal
    // digits, with no dots or separators.
    EXPECT_EQ(evilName.find_first_not_of("0123456789abcdef"), std::string::npos) << evilName;

    auto images = Images();
    ASSERT_EQ(images.size(), 4u);
    ASSERT_TRUE(images[1]->Texture() && images[2]->Texture());
    EXPECT_EQ(images[1]->Texture()->Width(), 7) << "banana.png";
    // The name a.png is also the ending of banana.png, so matching an arrival by its ending alone
    // would mix up the two records.
    EXPECT_EQ(images[2]->Texture()->Width(), 6) << "a.png is not taken for banana.png";
    auto cachedA = PelloMi::AppStorage::LoadTexture2D(AppSection::Parental, "a.png");
    ASSERT_TRUE(cachedA);
    EXPECT_EQ(cachedA->Width(), 6);
}

// Needs neither engine nor server, as the functions are static and work on text alone.
TEST(ForParentsFileNames, OnlyPlainBoundedNamesAreKept)
{
    using PelloMi::AppStorage;
    // The flag says whether the address's last part is kept as the name or a generated one takes
    // its place.
    struct Case {
        std::string address;
        bool kept;
    };
    for (const Case& c : std::vector<Case>{{"gallery/A1.png", true},
                                           {"a-b_c.1.png", true},
                                           {"dir/.hidden.png", false},
                                           {"dir/", false},
                                           {"dir/..", false},
                                           {"a\\b.png", false},
                                           {"dir/na me.png", false},
                                           {"dir/" + std::string(AppStorage::MaxFileNameLength + 1, 'a'), false}}) {
        SCOPED_TRACE(c.address);
        std::string name = AppStorage::FileNameForAddress(c.address);
        EXPECT_TRUE(AppStorage::IsSafeFileName(name));
        if (c.kept) {
            // An address without a slash gives npos, and npos + 1 wraps to 0, so the whole text is
            // expected. Case is kept at this stage: A1.png stays A1.png, although the cached file
            // is lower case.
            EXPECT_EQ(name, c.address.substr(c.address.find_last_of('/') + 1));
        } else {
            EXPECT_EQ(name.size(), 32u);
        }
    }
    // Both addresses end in an empty name, so the generated one has to depend on the whole
    // address; otherwise the two would share one cached file.
    EXPECT_NE(AppStorage::FileNameForAddress("x/"), AppStorage::FileNameForAddress("y/"));
}

} // namespace
} // namespace toolkit_test
