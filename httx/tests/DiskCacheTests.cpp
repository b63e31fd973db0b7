/*
 * Tests the asynchronous front of the disk cache: Get, Put, Lock and Unlock return operations, and
 * the tests wait until these are done. Finished web requests from a local test server supply the
 * bodies, stored under a key made from the URL. Behind the front stands a DiskLruCache, whose
 * journal file is read directly to see what was really recorded. The rule that runs through the
 * tests is that an operation ends even when it misses, finds the entry locked or fails; such an
 * outcome shows in its result or in the stored file.
 */
#include "HttxTest.h"

#include "httx/Caches/Disk/DiskCache.h"
#include "httx/Utils/Crypto.h"

#include "engine/core/Files.h"
#include "engine/net/DownloadHandlerBuffer.h"
#include "engine/net/WebRequest.h"

#include <chrono>

namespace {

using namespace Httx;
using Httx::Caches::Disk::DiskCache;
using Httx::Caches::Disk::DiskCacheArgs;
using Httx::Caches::Disk::Editor;
using Httx::Requests::Awaiters::Async::AsyncOperationPtr;
namespace fs = std::filesystem;

class DiskCacheTest : public httx_test::HttxTest {
protected:
    void SetUp() override
    {
        HttxTest::SetUp();
        // GET and POST on one path answer with different bodies, so a test can tell which response
        // is stored under the shared URL.
        server.server.Get("/body", [](const httplib::Request&, httplib::Response& res) { res.set_content("stored body", "text/plain"); });
        server.server.Post("/body", [](const httplib::Request&, httplib::Response& res) { res.set_content("post body", "text/plain"); });
        server.server.Get("/empty", [](const httplib::Request&, httplib::Response& res) { res.status = 204; });
        server.Start();
        folder = dataDir / "disk";
        cache = std::make_shared<DiskCache>(DiskCacheArgs{folder, 1, 1 << 20, 128});
        // Initialize calls back even when the folder could not be opened, so IsOpen is checked
        // separately once the callback has come.
        bool ready = false;
        cache->Initialize([&] { ready = true; });
        ASSERT_TRUE(Until([&] { return ready; }));
        ASSERT_TRUE(cache->IsOpen());
    }
    void TearDown() override
    {
        cache.reset();
        HttxTest::TearDown();
    }
    // A finished web request to the test server.
    std::shared_ptr<engine::WebRequest> Fetch(const std::string& path, const char* verb = "GET")
    {
        // The download buffer keeps the body in memory, where Put can take it from.
        auto request = std::make_shared<engine::WebRequest>(server.Url(path), verb, std::make_shared<engine::DownloadHandlerBuffer>(), nullptr);
        request->SendWebRequest();
        EXPECT_TRUE(Until([&] { return request->IsDone(); }));
        return request;
    }
    // Returns the operation so that its result can be read in the same expression. EXPECT is used
    // because ASSERT cannot stand in a function that returns a value.
    AsyncOperationPtr Wait(AsyncOperationPtr op)
    {
        EXPECT_TRUE(Until([&] { return op->Done(); }));
        return op;
    }
    // A missing journal reads as an empty string.
    std::string Journal() const { return engine::Files::Read(folder / "journal").value_or(""); }

    fs::path folder;
    std::shared_ptr<DiskCache> cache;
};

TEST_F(DiskCacheTest, AMissIsNoneAfterTheLookupDelay)
{
    auto started = std::chrono::steady_clock::now();
    auto op = Wait(cache->Get(server.Url("/never")));
    // Even a miss takes at least the lookup delay; it is not answered within the call.
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(3));
    // A miss is an empty any, not an empty string, and the operation still counts as fully
    // progressed.
    EXPECT_FALSE(op->Result().has_value());
    EXPECT_EQ(op->Progress(), 1.0f);
}

TEST_F(DiskCacheTest, PutThenGetGivesTheStoredFile)
{
    auto request = Fetch("/body");
    auto put = Wait(cache->Put(request));
    // Put hands back the very request it was given, so a caller can go on with it.
    EXPECT_EQ(std::any_cast<std::shared_ptr<engine::WebRequest>>(put->Result()), request);
    auto get = Wait(cache->Get(server.Url("/body")));
    auto url = std::any_cast<std::string>(get->Result());
    ASSERT_EQ(url.rfind("file://", 0), 0u);
    EXPECT_EQ(engine::Files::Read(url.substr(7)).value_or(""), "stored body");
    // The file is named after the hash of the URL, and ".0" is the index of the entry's first
    // value.
    EXPECT_EQ(fs::path(url.substr(7)).filename(), Utils::Crypto::Sha256(server.Url("/body")) + ".0");
}

TEST_F(DiskCacheTest, EmptyBodiesAndNoRequestStoreNothing)
{
    auto empty = Wait(cache->Put(Fetch("/empty")));
    EXPECT_FALSE(Wait(cache->Get(server.Url("/empty")))->Result().has_value());
    auto none = cache->Put(nullptr);
    EXPECT_TRUE(none->Done()); // within the call
    // The journal holds nothing but its header: no edit was begun for the empty body, and the
    // missed lookup left no READ line either.
    EXPECT_EQ(Journal(), "libcore.io.DiskLruCache\n1\n1\n1\n\n");
}

TEST_F(DiskCacheTest, TheKeyIsTheUrlAlone)
{
    // The verb is not part of the key, so what a POST stored is found by a lookup of the same URL.
    Wait(cache->Put(Fetch("/body", "POST")));
    auto get = Wait(cache->Get(server.Url("/body")));
    auto url = std::any_cast<std::string>(get->Result());
    EXPECT_EQ(engine::Files::Read(url.substr(7)).value_or(""), "post body");
}

TEST_F(DiskCacheTest, ALockedEntryIsNotReplacedUntilUnlocked)
{
    Wait(cache->Put(Fetch("/body")));
    // Locking opens an edit on the entry and gives its Editor as the result. While that edit is
    // open, a Put completes but leaves the stored value as it was.
    auto lock = Wait(cache->Lock(server.Url("/body")));
    auto editor = std::any_cast<std::shared_ptr<Editor>>(lock->Result());
    ASSERT_NE(editor, nullptr);
    auto other = Fetch("/body", "POST");
    Wait(cache->Put(other));
    auto url = std::any_cast<std::string>(Wait(cache->Get(server.Url("/body")))->Result());
    EXPECT_EQ(engine::Files::Read(url.substr(7)).value_or(""), "stored body");
    Wait(cache->Unlock(editor));
    Wait(cache->Put(other));
    // The earlier path is still right after the replacement, because the file name depends on the
    // key alone.
    EXPECT_EQ(engine::Files::Read(url.substr(7)).value_or(""), "post body");

    int completions = 0;
    auto none = cache->Unlock(nullptr);
    EXPECT_TRUE(none->Done());
    // A handler added after completion is not called later, so callers must look at Done first.
    none->OnComplete().Add([&] { ++completions; });
    Step(3);
    EXPECT_EQ(completions, 0); // it completed once, inside the call
}

TEST_F(DiskCacheTest, DeleteRemovesTheFolderAndInitializeStartsAfresh)
{
    Wait(cache->Put(Fetch("/body")));
    bool deleted = false;
    cache->Delete([&] { deleted = true; });
    ASSERT_TRUE(Until([&] { return deleted; }));
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_FALSE(cache->IsOpen());
    // Closed: lookups answer none, stores store nothing, both still complete.
    EXPECT_FALSE(Wait(cache->Get(server.Url("/body")))->Result().has_value());
    Wait(cache->Put(Fetch("/body")));
    bool ready = false;
    cache->Initialize([&] { ready = true; });
    ASSERT_TRUE(Until([&] { return ready; }));
    // Only the header is left: neither the old entry nor the Put made while the cache was closed
    // has come back.
    EXPECT_EQ(Journal(), "libcore.io.DiskLruCache\n1\n1\n1\n\n");
}

TEST_F(DiskCacheTest, FailedFileWorkStillEndsEveryOperation)
{
    // The front still believes it is open, so the failure arises in the file work itself. A lookup
    // then ends as a miss and a lock without an editor.
    cache->CacheImpl()->Dispose(); // the journal cache is closed under the front's feet
    auto get = Wait(cache->Get(server.Url("/body")));
    EXPECT_FALSE(get->Result().has_value());
    auto put = Wait(cache->Put(Fetch("/body")));
    EXPECT_TRUE(put->Done());
    auto lock = Wait(cache->Lock(server.Url("/body")));
    EXPECT_FALSE(lock->Result().has_value());
    EXPECT_TRUE(log->Contains("[Httx] disk cache lookup failed: cache is closed"));
}

TEST_F(DiskCacheTest, AFolderThatCannotBeOpenedStillCallsBack)
{
    // A file where a folder of its path belongs, outside the data folder (inside it the file would
    // be set aside and the folder made).
    const auto outside = engine::test::MakeTempDir("httx-blocked");
    ASSERT_TRUE(engine::Files::WriteAtomic(outside / "blocked", "a file, not a folder"));
    // The path runs through a regular file, so the folder cannot be created.
    auto broken = std::make_shared<DiskCache>(DiskCacheArgs{outside / "blocked" / "cache", 1, 1 << 20, 128});
    bool called = false;
    broken->Initialize([&] { called = true; });
    ASSERT_TRUE(Until([&] { return called; }));
    EXPECT_FALSE(broken->IsOpen());
    EXPECT_TRUE(log->Contains("failed to open"));
    EXPECT_FALSE(Wait(broken->Get(server.Url("/body")))->Result().has_value());
}

TEST_F(DiskCacheTest, ConcurrentPutsAndGetsFromWorkersKeepTheJournalParseable)
{
    std::vector<std::shared_ptr<engine::WebRequest>> requests;
    for (auto path : {"/body", "/empty"}) requests.push_back(Fetch(path));
    std::vector<AsyncOperationPtr> ops;
    // The rounds mix stores, lookups and locks on the same two URLs. A lock that succeeds stays
    // open for the rest of the loop, so later stores of "/body" may find the entry busy.
    for (int round = 0; round < 60; ++round) {
        ops.push_back(cache->Put(requests[size_t(round % 2)]));
        ops.push_back(cache->Get(server.Url(round % 3 ? "/body" : "/empty")));
        ops.push_back(cache->Lock(server.Url("/body")));
    }
    ASSERT_TRUE(Until([&] {
        for (auto& op : ops)
            if (!op->Done()) return false;
        return true;
    }));
    for (auto& op : ops) {
        std::any result = op->Result();
        // A lock that lost may give no value at all, for which the pointer form of any_cast
        // returns null. The locks that won must be released, or their edits would still be open at
        // Dispose.
        if (auto* editor = std::any_cast<std::shared_ptr<Editor>>(&result); editor && *editor) Wait(cache->Unlock(*editor));
    }
    // The operations hold references to results, editors among them, and are let go before the
    // cache closes.
    ops.clear();
    cache->Dispose();
    // A fresh capture sees only the lines written by the reopening.
    engine::LogCapture reopenLog;
    auto reopened = Caches::Disk::DiskLruCache::Open(folder, 1, 1 << 20);
    EXPECT_FALSE(reopenLog.Contains("unusable journal"));
    auto snapshot = reopened->Get(Utils::Crypto::Sha256(server.Url("/body")));
    ASSERT_NE(snapshot, nullptr);
    EXPECT_EQ(snapshot->StringValue(), "stored body");
}

} // namespace
