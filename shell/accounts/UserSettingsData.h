#pragma once

namespace Velmora {

struct UserSettingsData {
    bool emailNewsletterEnabled = false;
    bool pushNotificationsEnabled = false;
};

} // namespace Velmora
