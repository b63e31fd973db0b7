// The shelf's documents and pictures from a real local server, their cache in the shelf folder,
// and the rotation of its apps by their scores, stepped by the frame loop.
#include "apptoolkit/more_apps/ShelfData.h"
#include "apptoolkit/more_apps/ShelfLayout.h"
#include "apptoolkit/more_apps/ShelfPicture.h"
#include "apptoolkit/platform/ServiceAddresses.h"
#include "apptoolkit/tests/UiKitTestSupport.h"
#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/Localization.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/Preferences.h"
#include "engine/testing/ServedWait.h"
#include "engine/testing/TestServer.h"

#include <nlohmann/json.hpp>

#include <condition_variable>
#include <map>
#include <mutex>
#include <set>

namespace uikit_test {
namespace {

using PelloMi::MoreApps::ShelfData;
using PelloMi::MoreApps::ShelfExtensions;
using Json = nlohmann::json;

// Builds one entry of the content document. The picture names are derived from the id, so a test
// can find or count them, as with com.maker.a-icon.png. A null country list leaves the "countries"
// key out, while Json::array() writes it as an empty list, so both forms reach the shelf's parser.
Json App(const std::string& id, int score, Json countries = nullptr)
{
    Json app = {{"bundleId", id}, {"title", id}, {"description", "about " + id}, {"icon", id + "-icon.png"},
                {"banner", id + "-banner.png"}, {"url", "https://store/" + id}, {"score", score}};
    if (!countries.is_null()) app["countries"] = countries;
    return app;
}

// Each test runs a ShelfData component against this local server. The shelf asks for the metadata
// of its language, which names a checksum, a picture root and the address of the content document,
// then fetches the content and the pictures. The handlers count requests and can hold an answer
// back, so a test can check what was asked as well as what was shown, and can act while an answer
// is pending.
class ShelfDataTest : public UiKitTest {
protected:
    void SetUp() override
    {
        UiKitTest::SetUp();
        // The shelf keeps its lists and flags in statics, which outlive a test in the same
        // process, so they are reset before anything else uses them and again in TearDown.
        ShelfData::ResetShared();
        engine::AndroidBridge::Instance().Device().installedPackages = {"com.maker.installed"};
        engine::Texture2D picture(2, 2);
        auto png = picture.EncodeToPNG();
        pngBytes.assign(png.begin(), png.end());
        // The order of the entries matters to the expected scores. The list mixes an app for
        // another country, an installed one, the running app itself, a lower-case country code and
        // an empty country list, so a single download covers each reason to show, hide or move an
        // app.
        content = {{"badge", "badge.png"},
                   {"apps", Json::array({App("com.maker.a", 50), App("com.maker.gb", 40, {"GB"}),
                                         App("com.maker.installed", 30), App(engine::Application::Identifier(), 20),
                                         App("com.maker.us", 10, {"us"}), App("com.maker.none", 5, Json::array())})}};
        server.server.Get(R"(/shelf/v3/android/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
            std::unique_lock lock(mutex);
            const std::string name = req.matches[1];
            // Counted before any hold, so a test can see that a request has arrived while its
            // answer is still kept back.
            ++hits[name];
            if (name == "content.json") {
                // Held while a test needs the English chain still waiting for its content.
                released.wait(lock, [this] { return !holdContent; });
                res.status = contentStatus;
                res.set_content(contentStatus == 200 ? content.dump() : "{\"error\":\"down\"}", "application/json");
                return;
            }
            if (name == "content-fr.json") {
                res.set_content(frenchContent.dump(), "application/json");
                return;
            }
            // Waiting gives up the mutex, so Hits, SetMetadata and the release methods go on
            // working while this request is held. The hold applies to every name that gets this
            // far, known or not.
            released.wait(lock, [this] { return !holdMetadata; });
            auto it = metadata.find(name);
            // No status is set here, so a missing document comes back as a successful answer whose
            // body is not JSON. The shelf has to recognise it by its body, not by an HTTP error.
            if (it == metadata.end()) {
                res.set_content("Not Found", "text/plain");
                return;
            }
            res.set_content(it->second, "application/json");
        });
        server.server.Get(R"(/pictures/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            const std::string name = req.matches[1];
            ++hits[name];
            if (name == missingPicture) {
                res.status = 404;
                return;
            }
            auto served = pictures.find(name);
            // Any name without a picture of its own gets the same tiny PNG, so new apps in a
            // document need no setup to download completely.
            res.set_content(served != pictures.end() ? served->second : pngBytes, "image/png");
        });
        server.Start();
        PelloMi::ServiceAddresses::SetHost(server.Url(""));
        SetMetadata("metadata.en.json", "first");
    }
    void TearDown() override
    {
        ShelfData::ResetShared();
        engine::AndroidBridge::Instance().Device().installedPackages.clear();
        // A test that stops early at an ASSERT may leave a request waiting. Both holds are lifted
        // before the server stops, so that no handler stays blocked on a flag nobody will change.
        // The handlers use this fixture's members, so the server has to stop before the fixture is
        // destroyed.
        ReleaseContent();
        ReleaseMetadata();
        server.Stop();
        UiKitTest::TearDown();
    }
    // The md5 is a plain label that the tests choose, not a digest of the content. Changing
    // "first" to "second" is enough to announce new content even though the served document stays
    // the same.
    void SetMetadata(const std::string& name, const std::string& md5, const std::string& data = "content.json")
    {
        std::lock_guard lock(mutex);
        metadata[name] = Json{{"md5", md5}, {"root", server.Url("/pictures")}, {"data", server.Url("/shelf/v3/android/" + data)}}.dump();
    }
    void ReleaseContent()
    {
        {
            // The flag changes under the mutex and the notice follows. A handler is therefore
            // either yet to test the flag or already waiting, and cannot miss the change between
            // the two. Both holds share one condition variable, so notify_all wakes every waiter
            // and each checks its own flag again.
            std::lock_guard lock(mutex);
            holdContent = false;
        }
        released.notify_all();
    }
    void ReleaseMetadata()
    {
        {
            std::lock_guard lock(mutex);
            holdMetadata = false;
        }
        released.notify_all();
    }
    bool StepUntilServed(const std::function<bool()>& done) { return engine::test::StepUntilServed(*engine, done, 20000); }
    int Hits(const std::string& name)
    {
        std::lock_guard lock(mutex);
        // Reading a name that was never requested adds it with a count of zero, so "not asked"
        // compares as 0 without a special case.
        return hits[name];
    }
    ShelfData* StartShelf()
    {
        auto* shelf = engine::SceneObject::Create(ShelfData::ControllerName)->AddComponent<ShelfData>();
        Step(1);
        return shelf;
    }
    // The flag is static and outlives the component that set it. A test that starts a second shelf
    // resets the shared state first, otherwise this wait could end at once on the earlier run's
    // result.
    bool StepUntilReady() { return StepUntil([] { return ShelfData::isAllShelfItemsDownloaded; }, 2000000); }
    // Calling this runs a rotation and is not a plain read: the scores are worked out again, and
    // an app installed since the last call is noticed here.
    std::vector<std::pair<std::string, int>> Shelf()
    {
        std::vector<std::pair<std::string, int>> shown;
        for (const auto& item : ShelfData::ShelfRotationLogic()) shown.emplace_back(item->bundleId, item->score);
        return shown;
    }
    // Plays a new launch of the app within one test. The statics are reset by hand because the
    // process goes on, and the host and resource root are set again after the engine restarts. The
    // server and its hit counts carry over, so counts after a restart include those of earlier
    // runs.
    void Restart()
    {
        RestartEngine();
        ShelfData::ResetShared();
        PelloMi::ServiceAddresses::SetHost(server.Url(""));
        engine::Resources::SetRootPath(resources);
    }

    engine::test::TestServer server;
    // Both handlers hold this while they run, except while waiting on `released`. The test thread
    // takes it too whenever it touches the metadata, hits or pictures maps, since requests are
    // answered on the server's threads.
    std::mutex mutex;
    std::map<std::string, std::string> metadata;
    std::map<std::string, int> hits;
    Json content;
    Json frenchContent;
    int contentStatus = 200;
    bool holdContent = false;
    bool holdMetadata = false; // a metadata answer waits
    std::condition_variable released;
    std::string missingPicture;
    std::string pngBytes;
    std::map<std::string, std::string> pictures; // served in place of the small picture
};

TEST_F(ShelfDataTest, AFirstRunDownloadsEverythingAndShowsTheAppsNotInstalledFirst)
{
    auto* shelf = StartShelf();
    ASSERT_TRUE(StepUntilReady());
    EXPECT_EQ(ShelfData::_instance.Get(), shelf);
    // No language chosen yet: the English document at once, never "metadata..json".
    EXPECT_EQ(Hits("metadata..json"), 0);
    EXPECT_EQ(Hits("metadata.en.json"), 1);
    EXPECT_EQ(shelf->GetShelfUrl(""), server.Url("/shelf/v3/android/metadata.en.json"));
    EXPECT_EQ(engine::Preferences::GetString(ShelfData::SHELF_HASH), "first");
    const auto folder = engine::Application::PersistentDataPath() / "shelf";
    EXPECT_TRUE(std::filesystem::exists(folder / "content.json"));
    for (const char* file : {"com.maker.a-icon.png", "com.maker.a-banner.png", "com.maker.installed-icon.png", "badge.png"})
        EXPECT_TRUE(std::filesystem::exists(folder / file)) << file;
    ASSERT_NE(ShelfData::badgeSprite, nullptr);
    EXPECT_TRUE(ShelfData::canShowShelf);
    // The running app's own entry is left out of the list shown, yet its address is still taken
    // from the document.
    EXPECT_EQ(shelf->GetCurrentAppStoreUrl(), "https://store/" + engine::Application::Identifier());

    using Row = std::pair<std::string, int>;
    // Own entry hidden, GB hidden, "us" and no countries shown; the not installed first.
    EXPECT_EQ(Shelf(), (std::vector<Row>{{"com.maker.a", 995}, {"com.maker.us", 985}, {"com.maker.none", 980},
                                         {"com.maker.installed", -10004}}));
    EXPECT_EQ(engine::Preferences::GetInt("app_com.maker.installed", -1), ShelfData::APP_INSTALLED);
    EXPECT_EQ(engine::Preferences::GetInt("app_com.maker.a", -1), ShelfData::APP_NOT_INSTALLED);
    EXPECT_EQ(engine::Preferences::GetInt("score_com.maker.gb", 0), 990) << "hidden by country, still scored";

    // Opening one of n not installed: it loses 3 (n - 1), every other gains 3.
    const int n = int(ShelfData::notInstalledApps.size());
    // The opening is remembered until the close that follows, which applies the larger change and
    // clears hasOpenedTheMarket. With n = 3, for example, com.maker.a would go from 995 to 995 - 3
    // * 2 = 989. The installed app gains 3 here too, unlike after a close without an opening.
    ShelfData::OnNotInstalledAppHasOpened("com.maker.a");
    ShelfData::OnCloseForParents("com.maker.a");
    EXPECT_EQ(engine::Preferences::GetInt("score_com.maker.a"), 995 - 3 * (n - 1));
    EXPECT_EQ(engine::Preferences::GetInt("score_com.maker.us"), 985 + 3);
    EXPECT_EQ(engine::Preferences::GetInt("score_com.maker.installed"), -10004 + 3);
    EXPECT_FALSE(ShelfData::hasOpenedTheMarket);

    // Closing without opening: the featured one loses n - 1, the other not installed gain 1.
    Shelf();
    // Read after the new rotation, so the checks below measure the change made by this close
    // alone, whatever the rotation did to the scores.
    const int usBefore = engine::Preferences::GetInt("score_com.maker.us");
    const int aBefore = engine::Preferences::GetInt("score_com.maker.a");
    ShelfData::OnCloseForParents("com.maker.us");
    EXPECT_EQ(engine::Preferences::GetInt("score_com.maker.us"), usBefore - (n - 1));
    EXPECT_EQ(engine::Preferences::GetInt("score_com.maker.a"), aBefore + 1);
    EXPECT_EQ(engine::Preferences::GetInt("score_com.maker.installed"), -10004 + 3);

    // An app installed between two rotations resets every score: document order again.
    engine::AndroidBridge::Instance().Device().installedPackages.insert("com.maker.us");
    // com.maker.a is back at 995 although the closes above had moved its score. With us now
    // installed, none moves up from 980 to 985, and us takes the next step of the installed
    // series, -10009. The hidden gb still holds 990.
    EXPECT_EQ(Shelf(), (std::vector<Row>{{"com.maker.a", 995}, {"com.maker.none", 985}, {"com.maker.installed", -10004},
                                         {"com.maker.us", -10009}}));
}

TEST_F(ShelfDataTest, TheCachedContentIsUsedUntilTheServersChecksumChanges)
{
    StartShelf();
    ASSERT_TRUE(StepUntilReady());
    EXPECT_EQ(Hits("content.json"), 1);
    const int pictures = Hits("com.maker.a-icon.png");

    Restart();
    StartShelf();
    ASSERT_TRUE(StepUntilReady());
    EXPECT_EQ(Hits("content.json"), 1) << "same checksum: the cached copy";
    EXPECT_EQ(Hits("com.maker.a-icon.png"), pictures) << "pictures are fetched only when missing";

    // Only the checksum in the metadata changes and the content served is the same, so a second
    // download can only come from comparing checksums.
    SetMetadata("metadata.en.json", "second");
    Restart();
    StartShelf();
    ASSERT_TRUE(StepUntilReady());
    EXPECT_EQ(Hits("content.json"), 2);
    EXPECT_EQ(engine::Preferences::GetString(ShelfData::SHELF_HASH), "second") << "kept after the good load";

    // A further launch shows that the new checksum was stored. Had the old one been kept, this run
    // would download again and the count would reach 3.
    Restart();
    StartShelf();
    ASSERT_TRUE(StepUntilReady());
    EXPECT_EQ(Hits("content.json"), 2) << "one change, one download";
}

TEST_F(ShelfDataTest, AnAppMissingOneOfItsTwoPicturesFetchesTheMissingOne)
{
    StartShelf();
    ASSERT_TRUE(StepUntilReady());
    const auto folder = engine::Application::PersistentDataPath() / "shelf";
    struct Case {
        const char* removed;
        const char* kept;
    };
    // The two cases mirror each other: a banner missing from an app not installed, then an icon
    // missing from an installed one. The checksum is unchanged throughout, so the pictures must be
    // checked even when the content comes from the cache.
    for (const Case& c : {Case{"com.maker.a-banner.png", "com.maker.a-icon.png"},
                          Case{"com.maker.installed-icon.png", "com.maker.installed-banner.png"}}) {
        SCOPED_TRACE(c.removed);
        ASSERT_TRUE(std::filesystem::remove(folder / c.removed));
        const int removedHits = Hits(c.removed), untouched = Hits("com.maker.us-icon.png");
        Restart();
        StartShelf();
        ASSERT_TRUE(StepUntilReady());
        EXPECT_GT(Hits(c.removed), removedHits) << "the missing picture is fetched";
        EXPECT_TRUE(std::filesystem::exists(folder / c.removed));
        EXPECT_TRUE(std::filesystem::exists(folder / c.kept));
        EXPECT_EQ(Hits("com.maker.us-icon.png"), untouched) << "an app with both pictures fetches none";
    }
}

TEST_F(ShelfDataTest, ThePackedConfigNamesTheShelfsBase)
{
    // The asset below names its type by a string, so the types are registered before the shelf is
    // started and looks for it.
    PelloMi::MoreApps::RegisterShelfTypes(engine->GetRegistry());
    // The services' host answers nothing: only the packed base reaches the shelf server.
    PelloMi::ServiceAddresses::SetHost("http://127.0.0.1:9");
    Json config = {{"type", "ShelfConfig"}, {"fields", {{"_shelfURL", server.Url("/shelf/v3/")}}}};
    ASSERT_TRUE(engine::Files::WriteAtomic(resources / "ShelfConfig.asset", config.dump()));
    auto* shelf = StartShelf();
    ASSERT_TRUE(StepUntilReady());
    EXPECT_EQ(shelf->GetShelfUrl(""), server.Url("/shelf/v3/android/metadata.en.json"));
    EXPECT_EQ(Hits("metadata.en.json"), 1);
}

TEST_F(ShelfDataTest, AMetadataConnectionErrorDeletesTheFileOfItsNameAndRetries)
{
    PelloMi::ServiceAddresses::SetHost("http://127.0.0.1:9");
    const auto folder = engine::Application::PersistentDataPath() / "shelf";
    std::filesystem::create_directories(folder);
    // Neither file holds a real document. They only show which name the failed request removes:
    // the last part of the metadata address, while the content stored beside it stays.
    ASSERT_TRUE(engine::Files::WriteAtomic(folder / "metadata.en.json", "left from before"));
    ASSERT_TRUE(engine::Files::WriteAtomic(folder / "content.json", "kept"));
    StartShelf();
    ASSERT_TRUE(StepUntil([&] { return log->Contains("Error: "); }, 2000000));
    EXPECT_FALSE(std::filesystem::exists(folder / "metadata.en.json"));
    EXPECT_TRUE(std::filesystem::exists(folder / "content.json")) << "only the file of the address's name";
    ASSERT_TRUE(StepUntil(
        [&] { return log->Contains("Retrying: DownloadMetaJson(string url) from DownloadMetaJson"); }, 2000000));
    EXPECT_FALSE(ShelfData::isAllShelfItemsDownloaded);
}

TEST_F(ShelfDataTest, AnErrorAnswerNeverReplacesTheCachedContent)
{
    StartShelf();
    ASSERT_TRUE(StepUntilReady());
    const auto file = engine::Application::PersistentDataPath() / "shelf" / "content.json";
    const auto cached = engine::Files::Read(file);
    // Without a new checksum the cached copy would be used and the failing answer would never be
    // asked for.
    SetMetadata("metadata.en.json", "second");
    contentStatus = 500;
    Restart();
    StartShelf();
    ASSERT_TRUE(StepUntil([&] { return Hits("content.json") >= 2; }, 2000000));
    // The hit is counted when the request arrives, before the shelf has read the answer. These
    // frames give it time to handle the error, so the file check below does not pass merely by
    // being early.
    Step(30);
    EXPECT_EQ(engine::Files::Read(file), cached);
    EXPECT_FALSE(ShelfData::isAllShelfItemsDownloaded);
    contentStatus = 200;
    ASSERT_TRUE(StepUntilReady()) << "retried 2 s later";
    EXPECT_EQ(Hits("content.json"), 3);
}

TEST_F(ShelfDataTest, AMissingLanguageAsksEnglishOnceThenWaits)
{
    auto& localization = engine::Localization::Instance();
    localization.AddTable("Japanese", "ja", {});
    ASSERT_TRUE(localization.SetCurrentLanguage("Japanese"));
    StartShelf();
    ASSERT_TRUE(StepUntilReady());
    EXPECT_EQ(Hits("metadata.ja.json"), 1);
    EXPECT_EQ(Hits("metadata.en.json"), 1) << "asked at once";

    // The second half keeps Japanese selected but removes the English document as well, so the
    // fallback itself has nothing to load.
    ShelfData::ResetShared();
    {
        std::lock_guard lock(mutex);
        metadata.clear();
    }
    auto* shelf = StartShelf();
    shelf->LocalizeMoreApps();
    ASSERT_TRUE(StepUntil([&] { return Hits("metadata.en.json") >= 2; }, 2000000));
    // Sixty frames are one second, less than the 2 s retry wait, so one further request at most
    // can fall within them. Asking each frame would give dozens.
    Step(60);
    EXPECT_LE(Hits("metadata.en.json"), 3) << "a missing English document is asked every 2 s, not every frame";
    localization.SetCurrentLanguage("English");
}

TEST_F(ShelfDataTest, ANewerFetchEndsTheOlderSoTheListsHoldOneLanguageOnly)
{
    auto& localization = engine::Localization::Instance();
    localization.AddTable("English", "en", {});
    localization.AddTable("French", "fr", {});
    ASSERT_TRUE(localization.SetCurrentLanguage("English"));
    frenchContent = {{"badge", "badge.png"}, {"apps", Json::array({App("com.maker.fr1", 20), App("com.maker.fr2", 10)})}};
    SetMetadata("metadata.fr.json", "french", "content-fr.json");
    {
        std::lock_guard lock(mutex);
        holdContent = true;
    }
    auto* shelf = StartShelf();
    // The count rises before the handler waits, so a count of 1 means that the English request has
    // arrived and its answer is held back.
    ASSERT_TRUE(StepUntil([&] { return Hits("content.json") == 1; }, 2000000)) << "the English chain waits for its content";

    ASSERT_TRUE(localization.SetCurrentLanguage("French"));
    shelf->LocalizeMoreApps();
    ASSERT_TRUE(StepUntilReady());
    ReleaseContent();
    // The English answer arrives after the French chain is done; the ended chain drops it.
    auto englishArrived = [&] {
        const bool refilled = ShelfData::apps.empty() || ShelfData::apps.front()->bundleId != "com.maker.fr1";
        return log->Contains("Shelf fetch ended: a newer one runs") || refilled;
    };
    ASSERT_TRUE(StepUntil(englishArrived, 2000000));
    Step(2);

    std::vector<std::string> listed, loaded;
    for (const auto& item : ShelfData::apps) listed.push_back(item->bundleId);
    for (const auto& item : shelf->_listOfShelfItems) loaded.push_back(item.bundleId);
    const std::vector<std::string> french{"com.maker.fr1", "com.maker.fr2"};
    EXPECT_EQ(listed, french);
    EXPECT_EQ(loaded, french);
    EXPECT_EQ(ShelfData::cloneApps.size(), 2u);
    EXPECT_TRUE(ShelfData::isAllShelfItemsDownloaded);
    // The English run's checksum "first" must not be stored over this one, or the stored checksum
    // would no longer belong to the content the shelf holds.
    EXPECT_EQ(engine::Preferences::GetString(ShelfData::SHELF_HASH), "french");
    const auto folder = engine::Application::PersistentDataPath() / "shelf";
    EXPECT_TRUE(std::filesystem::exists(folder / "content-fr.json"));
    EXPECT_FALSE(std::filesystem::exists(folder / "content.json")) << "the ended chain stores nothing";
    EXPECT_FALSE(std::filesystem::exists(folder / "com.maker.a-icon.png"));
}

TEST_F(ShelfDataTest, APictureTheServerRefusesIsSkippedAfterAFewTries)
{
    missingPicture = "com.maker.a-banner.png";
    StartShelf();
    ASSERT_TRUE(StepUntilReady()) << "the icons after it still come";
    // An HTTP refusal has a fixed number of tries, after which the shelf still becomes ready. A
    // picture host that cannot be reached is different: the shelf keeps waiting and is not ready.
    EXPECT_EQ(Hits(missingPicture), ShelfData::PictureHttpTries);
}

// Offline the shelf asks nothing: one line says why, and the metadata is asked once the
// connection is back. An answer that arrives after the connection check turned offline is read
// as the answer it is.
TEST_F(ShelfDataTest, OfflineNothingIsAskedUntilTheConnectionIsBack)
{
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    StartShelf();
    Step(60 * 60);
    EXPECT_EQ(Hits("metadata.en.json"), 0) << "a minute offline";
    EXPECT_EQ(log->Count("Error: no internet connection"), 1);
    EXPECT_FALSE(ShelfData::isAllShelfItemsDownloaded) << "nothing reaches the shelf offline";
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    ASSERT_TRUE(StepUntilReady());
    EXPECT_EQ(Hits("metadata.en.json"), 1);

    ShelfData::ResetShared();
    log->Clear();
    {
        std::lock_guard lock(mutex);
        holdMetadata = true;
    }
    StartShelf();
    // The counts go on from the first half, so 2 is this shelf's first request. Waiting for it
    // makes sure that the request is already under way when the connection is reported lost.
    ASSERT_TRUE(StepUntilServed([&] { return Hits("metadata.en.json") == 2; }));
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    ReleaseMetadata();
    ASSERT_TRUE(StepUntilReady());
    EXPECT_EQ(log->Count("Error: "), 0);
    EXPECT_EQ(Hits("metadata.en.json"), 2);
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
}

// A server out of reach: each retry waits twice as long as the one before, up to the longest
// wait, and each line says why the fetch failed and when it is asked again.
TEST_F(ShelfDataTest, AnUnreachableServerIsAskedAgainLaterEachTime)
{
    PelloMi::ServiceAddresses::SetHost("http://127.0.0.1:9");
    StartShelf();
    const char* retry = "Retrying: DownloadMetaJson(string url) from DownloadMetaJson";
    std::vector<double> failedAt, retriedAt;
    std::vector<int> said;
    for (int n = 1; n <= 7; ++n) {
        // Each error line is awaited before its retry line, so the two times of one round form a
        // pair whose difference is the wait really taken.
        ASSERT_TRUE(StepUntil([&] { return log->Count("Error: ") == n; }, 2000000));
        failedAt.push_back(engine::Time::TimeSinceStart());
        ASSERT_TRUE(StepUntil([&] { return log->Count(retry) == n; }, 2000000));
        retriedAt.push_back(engine::Time::TimeSinceStart());
    }
    const std::string asked = "; asked again in ";
    for (const auto& line : log->Lines()) {
        const auto error = line.find("Error: ");
        if (error == std::string::npos) continue;
        const auto at = line.find(asked);
        ASSERT_NE(at, std::string::npos) << line;
        // "Error: " is 7 characters long, so the position must lie beyond them for at least one
        // character of reason to stand before the retry part.
        EXPECT_GT(at, error + 7) << "the line says why: " << line;
        // std::stoi stops at the first character that is no digit, so whatever follows the seconds
        // in the line does not matter.
        said.push_back(std::stoi(line.substr(at + asked.size())));
    }
    // The wait doubles from 2 s and stops growing at 64 s. The seventh round is there to show the
    // cap: without it the last value would be 128.
    EXPECT_EQ(said, (std::vector<int>{2, 4, 8, 16, 32, 64, 64}));
    for (size_t i = 0; i < said.size() && i < failedAt.size(); ++i)
        EXPECT_GE(retriedAt[i] - failedAt[i], said[i] - 0.05) << "retry " << i + 1 << " waits as its line says";
    EXPECT_FALSE(ShelfData::isAllShelfItemsDownloaded);
}

// The document answered and its pictures' host out of reach: each try of a picture waits twice
// as long as the one before (2, 4, 8, 16 s of the frame loop's time), as its line says.
TEST_F(ShelfDataTest, APictureWhoseHostIsOutOfReachIsAskedAgainAfterWaitsThatDouble)
{
    {
        std::lock_guard lock(mutex);
        // Only the picture root points to the unreachable host. The content address stays on the
        // test server, so the document loads and the failure is confined to the pictures.
        metadata["metadata.en.json"] = Json{{"md5", "first"},
                                            {"root", "http://127.0.0.1:9/pictures"},
                                            {"data", server.Url("/shelf/v3/android/content.json")}}
                                           .dump();
    }
    StartShelf();
    const char* failed = "Error while downloading texture: ";
    const char* retry = "Retrying: DownloadImageAndSave(badge.png) from DownloadImageAndSave";
    std::vector<double> waited;
    for (int n = 1; n <= 4; ++n) {
        ASSERT_TRUE(StepUntilServed([&] { return log->Count(failed) == n; })) << "try " << n;
        const double failedAt = engine::Time::TimeSinceStart();
        ASSERT_TRUE(StepUntilServed([&] { return log->Count(retry) == n; })) << "retry " << n;
        waited.push_back(engine::Time::TimeSinceStart() - failedAt);
    }
    EXPECT_EQ(Hits("content.json"), 1) << "the document came at once";
    const std::vector<double> expected{2, 4, 8, 16};
    ASSERT_EQ(waited.size(), expected.size());
    for (size_t i = 0; i < waited.size(); ++i) {
        // The lower bound allows 0.05 s for times that are read only between frames. The upper
        // bound shows that the wait is no longer than announced either, so 4 s cannot pass for 2
        // s.
        EXPECT_GE(waited[i], expected[i] - 0.05) << "retry " << i + 1;
        EXPECT_LE(waited[i], expected[i] + 0.1) << "retry " << i + 1;
    }
    std::vector<int> said;
    const std::string asked = "; asked again in ";
    for (const auto& line : log->Lines())
        if (line.find(failed) != std::string::npos && line.find(asked) != std::string::npos)
            said.push_back(std::stoi(line.substr(line.find(asked) + asked.size())));
    // Lines past the fourth are cut off. The min keeps a shorter list short, because resize would
    // otherwise fill it with zeros; a missing line still fails the comparison.
    said.resize(std::min<size_t>(said.size(), 4));
    EXPECT_EQ(said, (std::vector<int>{2, 4, 8, 16}));
    EXPECT_FALSE(ShelfData::isAllShelfItemsDownloaded);
}

// The badge stays for the whole run beside every screen's pictures: it is weighed by its header
// against a screen's budget like them (refused with their line past it), and what it keeps is
// not left to a screen's own pictures.
TEST_F(ShelfDataTest, TheBadgeIsWeighedAgainstTheShelfsPictureBudget)
{
    using PelloMi::MoreApps::ShelfPictureBudget;
    struct Case {
        const char* name;
        int width, height;
        bool kept;
    };
    // A decoded picture takes 4 bytes a pixel: 8192 * 4096 * 4 is 128 MB, past the 64 MB of a
    // screen, while 2048 * 2048 * 4 is 16 MB and fits.
    const Case cases[] = {
        {"a badge of 128 MB once decoded", 8192, 4096, false},
        {"a badge of 16 MB", 2048, 2048, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        engine::Texture2D badge(c.width, c.height);
        badge.Fill(engine::Color(0.9f, 0.3f, 0.1f, 1));
        const auto png = badge.EncodeToPNG();
        {
            std::lock_guard lock(mutex);
            pictures["badge.png"] = std::string(png.begin(), png.end());
        }
        // Pictures are fetched only when missing, so a badge file stored earlier would be used in
        // place of this case's. On the first pass there may be no file, and remove then simply
        // returns false.
        std::filesystem::remove(engine::Application::PersistentDataPath() / "shelf" / "badge.png");
        log->Clear();
        StartShelf();
        ASSERT_TRUE(StepUntilReady());
        const std::string refused = "Shelf picture refused: \"badge.png\" (" + std::to_string(c.width) + " x " +
                                    std::to_string(c.height) + ") would take the screen's pictures past 64 MB";
        EXPECT_EQ(log->Count(refused), c.kept ? 0 : 1);
        if (!c.kept) {
            EXPECT_EQ(ShelfData::badgeSprite, nullptr);
            EXPECT_EQ(ShelfPictureBudget().Left(), ShelfPictureBudget::kScreenBytes);
            continue;
        }
        ASSERT_NE(ShelfData::badgeSprite, nullptr);
        EXPECT_EQ(ShelfData::badgeSprite->GetTexture()->Width(), c.width);
        // A budget made now already counts the badge that is kept: 64 MB less 16 MB leaves 48 MB.
        // The cast on the first factor makes the whole product 64 bits wide.
        EXPECT_EQ(ShelfPictureBudget().Left(), ShelfPictureBudget::kScreenBytes - std::int64_t(c.width) * c.height * 4);
    }
}

TEST_F(ShelfDataTest, DocumentNamesThatAreNoPlainFileNamesNeverBecomePaths)
{
    content["apps"][0]["icon"] = "../escape.png";
    content["badge"] = "/etc/badge.png";
    StartShelf();
    // A fixed ten seconds of frames, because with a refused icon the shelf is not expected to
    // become ready and there is no end to wait for.
    Step(600);
    const auto data = engine::Application::PersistentDataPath();
    // Joined to the shelf folder unchecked, "../escape.png" would land here, one level up.
    EXPECT_FALSE(std::filesystem::exists(data / "escape.png"));
    EXPECT_EQ(Hits("../escape.png"), 0);
    EXPECT_FALSE(ShelfData::isAllShelfItemsDownloaded) << "that app has no icon";
}

TEST_F(ShelfDataTest, LanguageCodesMapOntoTheMetadataFiles)
{
    // The cases cover a region that decides the script (zh-HK, zh-CN), codes whose files go by
    // another code (he to iw, tl to fil), a region that is dropped (fr-CA) and a code that passes
    // unchanged.
    struct Case {
        const char* code;
        const char* file;
    } cases[] = {{"zh-HK", "zh-Hant"}, {"zh-CN", "zh-Hans"}, {"he", "iw"}, {"de", "de"}, {"fr-CA", "fr"}, {"tl", "fil"}};
    for (const Case& c : cases) EXPECT_EQ(ShelfExtensions::GetLanguage(c.code), c.file) << c.code;
    auto* shelf = engine::SceneObject::Create("shelf")->AddComponent<ShelfData>();
    EXPECT_EQ(shelf->GetShelfUrl("zh-HK"), server.Url("/shelf/v3/android/metadata.zh-Hant.json"));
}

// The store's country is "us": a country code is compared whole (letters of either case), so a
// one-letter or empty code is no match.
TEST_F(ShelfDataTest, AnAppIsShownWhereItsCountriesNameTheStoresCountryWhole)
{
    // The refused codes are chosen against looser comparisons. "u", "s" and the empty code would
    // pass a search inside "us", and "usa" would pass a comparison of the first two letters only.
    // An empty list differs from a list holding an empty code: the first means everywhere, the
    // second matches nothing.
    struct Case {
        std::vector<std::string> countries;
        bool shown;
    } cases[] = {{{}, true}, {{"us"}, true}, {{"US"}, true}, {{"GB", "us"}, true},
                 {{"GB"}, false}, {{"u"}, false}, {{"s"}, false}, {{""}, false}, {{"usa"}, false}};
    ShelfData::apps.clear();
    for (size_t i = 0; i < std::size(cases); ++i) {
        auto item = std::make_shared<ShelfData::ShelfItemInfo>();
        item->bundleId = "app" + std::to_string(i);
        item->countries = cases[i].countries;
        ShelfData::apps.push_back(item);
    }
    std::set<std::string> shown;
    for (const auto& item : ShelfData::FilterAppsByStoreLocale()) shown.insert(item->bundleId);
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(shown.count("app" + std::to_string(i)) == 1, cases[i].shown) << "case " << i;
    // The list is static, so the made-up apps are removed here rather than left for whatever reads
    // it next.
    ShelfData::apps.clear();
}

} // namespace
} // namespace uikit_test
