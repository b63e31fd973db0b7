#include "engine/core/Files.h"
#include "engine/testing/EngineTest.h"

#include <gmock/gmock.h>

#include <cerrno>
#include <map>
#include <string>
#include <vector>

using namespace engine;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
namespace fs = std::filesystem;

namespace {

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = test::MakeTempDir("velmora-files");
        target = dir / "settings.json";
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    std::vector<std::string> FolderNames() const
    {
        std::vector<std::string> names;
        for (auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
        return names;
    }
    // The host's calls, each one written down as "<call> <file>", the file named "target",
    // "temp" (a file beside the target whose name begins with the target's and ".tmp") or by
    // its path.
    Files::Operations Watched(std::vector<std::string>& calls)
    {
        auto real = Files::SystemOperations();
        auto name = [this](const fs::path& p) -> std::string {
            if (p == target) return "target";
            if (p.parent_path() == target.parent_path() &&
                p.filename().string().starts_with(target.filename().string() + ".tmp"))
                return "temp";
            return p.string();
        };
        auto files = std::make_shared<std::map<int, std::string>>();
        Files::Operations ops = real;
        ops.open = [=, &calls](const char* path, int flags, mode_t mode) {
            int fd = real.open(path, flags, mode);
            (*files)[fd] = name(path);
            calls.push_back("open " + (*files)[fd]);
            return fd;
        };
        ops.write = [=, &calls](int fd, const void* data, std::size_t size) {
            calls.push_back("write " + (*files)[fd]);
            return real.write(fd, data, size);
        };
        ops.fsync = [=, &calls](int fd) {
            calls.push_back("fsync " + (*files)[fd]);
            return real.fsync(fd);
        };
        ops.close = [=, &calls](int fd) {
            calls.push_back("close " + (*files)[fd]);
            return real.close(fd);
        };
        ops.rename = [=, &calls](const char* from, const char* to) {
            calls.push_back("rename " + name(from) + " " + name(to));
            return real.rename(from, to);
        };
        return ops;
    }

    fs::path dir, target;
};

TEST_F(FilesTest, EveryWriterForcesTheBytesToTheDiskBeforeTheFileIsInPlace)
{
    struct Case {
        const char* name;
        std::function<bool(const fs::path&, std::string_view)> write;
        std::vector<std::string> calls;
    };
    const std::vector<std::string> atomic = {"open temp", "write temp", "fsync temp", "close temp", "rename temp target"};
    const Case cases[] = {
        {"atomic", [](const fs::path& p, std::string_view c) { return Files::WriteAtomic(p, c); }, atomic},
        {"atomic, owner only",
         [](const fs::path& p, std::string_view c) { return Files::WriteAtomic(p, c, fs::perms::owner_read | fs::perms::owner_write); },
         atomic},
        {"durable, in place", [](const fs::path& p, std::string_view c) { return Files::WriteDurably(p, c); },
         {"open target", "write target", "fsync target", "close target"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Files::WriteAtomic(target, "old"));
        std::vector<std::string> calls;
        {
            Files::ScopedOperations watch(Watched(calls));
            ASSERT_TRUE(c.write(target, "new content"));
        }
        EXPECT_THAT(calls, ElementsAreArray(c.calls));
        EXPECT_EQ(Files::Read(target), "new content");
        EXPECT_THAT(FolderNames(), ElementsAre("settings.json"));
    }
}

TEST_F(FilesTest, AnAtomicWriteThatFailsPartWayLeavesThePreviousFileWhole)
{
    struct Case {
        const char* name;
        std::function<void(Files::Operations&, const Files::Operations& real)> fail;
    };
    const Case cases[] = {
        {"the temporary file cannot be made",
         [](Files::Operations& ops, const Files::Operations&) {
             ops.open = [](const char*, int, mode_t) {
                 errno = EACCES;
                 return -1;
             };
         }},
        {"the disk fills after the first bytes",
         [](Files::Operations& ops, const Files::Operations& real) {
             auto wrote = std::make_shared<bool>(false);
             ops.write = [real, wrote](int fd, const void* data, std::size_t size) -> ssize_t {
                 if (*wrote) {
                     errno = ENOSPC;
                     return -1;
                 }
                 *wrote = true;
                 return real.write(fd, data, size / 2);
             };
         }},
        {"the flush fails",
         [](Files::Operations& ops, const Files::Operations&) {
             ops.fsync = [](int) {
                 errno = EIO;
                 return -1;
             };
         }},
        {"the close reports a late error",
         [](Files::Operations& ops, const Files::Operations& real) {
             ops.close = [real](int fd) {
                 real.close(fd);
                 errno = EIO;
                 return -1;
             };
         }},
        {"the rename fails",
         [](Files::Operations& ops, const Files::Operations&) {
             ops.rename = [](const char*, const char*) {
                 errno = EXDEV;
                 return -1;
             };
         }},
    };
    const std::string previous = "{\"volume\": 0.8, \"language\": \"en\"}";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Files::WriteAtomic(target, previous));
        {
            auto real = Files::SystemOperations();
            auto ops = real;
            c.fail(ops, real);
            Files::ScopedOperations failing(ops);
            EXPECT_FALSE(Files::WriteAtomic(target, "{\"volume\": 0.2, \"language\": \"de\", \"music\": false}"));
        }
        EXPECT_EQ(Files::Read(target), previous);
        EXPECT_THAT(FolderNames(), ElementsAre("settings.json")) << "no temporary file is left behind";
    }
}

} // namespace
