#include "engine/core/BackgroundWrites.h"
#include "engine/core/Files.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/SecretStore.h"
#include "engine/platform/SystemInfo.h"
#include "engine/testing/DeniedReads.h"
#include "engine/testing/EngineTest.h"

#include <gmock/gmock.h>

#include <chrono>
#include <functional>

using namespace engine;
namespace fs = std::filesystem;

namespace {

class UnreadableRecordTest : public test::EngineTest {};

// A platform service's record that this run may not open (another user's file, a mode the parent
// set by hand) is not damaged: it stays where it is, byte for byte, one line says so, the run's
// changes are kept in memory, and nothing is written over it, not even at the run's end.
TEST_F(UnreadableRecordTest, APlatformRecordThatCannotBeOpenedIsLeftAsItIsAndTheRunKeepsItsChangesInMemory)
{
    using namespace std::chrono;
    const std::string schedule =
        R"({"format": 1, "nextId": 3, "channels": [], "scheduled": [], "displayed": []})";
    struct Store {
        const char* name;
        const char* file;
        std::string record;
        // Whether the store takes the newer record of a writer killed before its rename: one is
        // then put beside the record, and must wait for a run that can read the record.
        bool takesTemporaries;
        // One run over the record: a change made and seen in this run.
        std::function<void(const fs::path&)> run;
    };
    const Store stores[] = {
        {"the device id", SystemInfo::DeviceIdFileName, "0123456789abcdef0123456789abcdef\n", false,
         [](const fs::path&) {
             const auto id = SystemInfo::DeviceUniqueIdentifier();
             EXPECT_EQ(id.size(), 32u);
             EXPECT_NE(id, "0123456789abcdef0123456789abcdef");
             EXPECT_EQ(SystemInfo::DeviceUniqueIdentifier(), id) << "one id for the whole run";
         }},
        {"the secrets", SecretStore::FileName, R"({"format": 1, "secrets": {"user": "kept"}})", false,
         [](const fs::path& path) {
             SecretStore secrets(path);
             EXPECT_FALSE(secrets.Has("user"));
             EXPECT_TRUE(secrets.Set("access_token", "token-of-this-run"));
             EXPECT_EQ(secrets.Get("access_token"), "token-of-this-run");
             EXPECT_TRUE(secrets.Set("access_token", "a-newer-token"));
             EXPECT_EQ(secrets.Get("access_token"), "a-newer-token");
             EXPECT_TRUE(secrets.Clear()) << "a sign-out clears what this run holds";
             EXPECT_FALSE(secrets.Has("access_token"));
         }},
        {"the notification schedule", LocalNotifications::FileName, schedule, true,
         [](const fs::path& path) {
             LocalNotifications notifications(path);
             const auto now = system_clock::time_point(seconds(1'700'000'000));
             notifications.SetClock([now] { return now; });
             NotificationChannel channel;
             channel.id = "channel_id";
             channel.name = "Default Channel";
             notifications.RegisterNotificationChannel(channel);
             Notification reminder;
             reminder.title = "Velmora";
             reminder.text = "Time to play";
             reminder.fireTime = now + hours(24);
             EXPECT_GT(notifications.SendNotification(reminder, "channel_id"), 0);
             EXPECT_EQ(notifications.Scheduled().size(), 1u);
             EXPECT_EQ(notifications.GetNotificationChannels().size(), 1u);
         }},
    };
    for (const auto& store : stores) {
        for (const auto& [error, code] : test::DenialErrors()) {
            SCOPED_TRACE(std::string(store.name) + ", " + error);
            RestartEngine();
            const fs::path path = dataDir / store.file;
            // Owner-only, as the secrets are kept: a wider file is narrowed before it is read.
            ASSERT_TRUE(Files::WriteAtomic(path, store.record, fs::perms::owner_read | fs::perms::owner_write));
            const fs::path temporary = path.string() + ".tmp4194304-0";
            std::vector<std::string> beside;
            if (store.takesTemporaries) {
                ASSERT_TRUE(Files::WriteDurably(temporary, schedule.substr(0, schedule.size() - 1) + R"(, "x": 1})"));
                fs::last_write_time(temporary, fs::last_write_time(path) + seconds(2));
                beside.push_back(temporary.filename().string());
            }
            {
                Files::ScopedOperations denied(test::DeniedReads(path, code));
                log->Clear();
                store.run(path);
                BackgroundWrites::WaitAll();
                EXPECT_EQ(log->Count(path.string()), 1)
                    << "one line says it cannot be read: " << ::testing::PrintToString(log->Lines());
                EXPECT_TRUE(log->Contains(LogLevel::Error, "cannot read " + path.string() + "; it is left as it is"));
                RestartEngine(); // the run's end
                BackgroundWrites::WaitAll();
            }
            EXPECT_EQ(test::BytesOf(path), store.record);
            EXPECT_THAT(test::BesideRecord(path), ::testing::ElementsAreArray(beside)) << "nothing kept aside";
            std::error_code ec;
            fs::remove(temporary, ec);
        }
    }
}

} // namespace
