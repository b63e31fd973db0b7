// The notification schedule file, as a start-up reads it.
#include "fuzz/FuzzSupport.h"

#include "engine/core/Files.h"
#include "engine/platform/LocalNotifications.h"

#include <chrono>

namespace {

velmora_fuzz::Seeds ScheduleSeeds()
{
    auto path = velmora_fuzz::FreshScratch() / "notifications.json";
    {
        // The scope destroys the object before its file is read back for the seed.
        engine::LocalNotifications notifications(path);
        engine::NotificationChannel channel;
        channel.id = "daily";
        channel.name = "Daily";
        notifications.RegisterNotificationChannel(channel);
        engine::Notification once;
        once.title = "Come back";
        once.fireTime = std::chrono::system_clock::now() + std::chrono::hours(24);
        notifications.SendNotification(once, "daily");
        // The copy keeps the title and fire time, so the seed holds a one-time notification and
        // one that repeats every 168 hours.
        engine::Notification weekly = once;
        weekly.repeatInterval = std::chrono::hours(24 * 7);
        notifications.SendNotification(weekly, "daily");
    }
    return {{"notifications.json", engine::Files::Read(path).value_or("")}};
}

} // namespace

VELMORA_FUZZ_SEEDS(ScheduleSeeds)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    engine::LocalNotifications notifications(velmora_fuzz::ScratchFile("notifications.json", data, size));
    // A fixed clock, 490,560 hours past its epoch, makes what is due depend on the input alone, so
    // a finding repeats on a later run. It is set before Poll, which must not see the real time.
    notifications.SetClock([] { return std::chrono::system_clock::time_point(std::chrono::hours(24 * 365 * 56)); });
    (void)notifications.Scheduled();
    notifications.Poll();
    return 0;
}
