#pragma once
#include "shell/accounts/JsonFields.h"

#include <string>

namespace Velmora {

struct UserSettingsData {
    bool emailNewsletterEnabled = false;
    bool pushNotificationsEnabled = false;

    template <class V>
    void Fields(V& v)
    {
        // The settings body is this one key, true or false: it is written also when false.
        v("emailNewsletterEnabled", emailNewsletterEnabled, Json::Always)("pushNotificationsEnabled",
                                                                            pushNotificationsEnabled);
    }
    std::string ToString() const;
};

} // namespace Velmora
