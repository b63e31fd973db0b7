/*
 * Each record passes its members, with their JSON keys, to a visitor in Fields, and the same list
 * serves Json::Writer and Json::Reader. The quoted names are therefore the wire format, and the
 * order of the calls is the order in which the keys are written. An optional that is none leaves
 * its key out of the body, while one holding an empty text is still written as "". No record
 * checks its own content, so a caller has to fill in what the endpoint needs.
 */
#pragma once
// The bodies the app sends to the account server.
#include "shell/accounts/Device.h"

#include <optional>
#include <string>
#include <vector>

namespace Velmora {

// users/login: e-mail and password, or the stored token.
struct LoginWithData {
    // Nothing here stops both ways of signing in from being filled at once; the unused members
    // have to stay none to be absent from the body.
    std::optional<std::string> email;
    std::optional<std::string> password;
    std::optional<std::string> token;
    // Written as a nested object under the same rules: a device with only uuid "d-1" set gives
    // {"uuid": "d-1"}, since a lastActiveAt of 0 is left out too.
    std::optional<Device> device;
    // Devices (Device::uuid) to sign out so that this one fits in the account's limit.
    std::optional<std::vector<std::string>> deviceIdsToDisconnect;

    // Takes the visitor by reference because it carries state, and needs its call operator to
    // return a visitor so that the next member can follow.
    template <class V>
    void Fields(V& v)
    {
        v("email", email)("password", password)("token", token)("device", device)("deviceIdsToDisconnect",
                                                                                 deviceIdsToDisconnect);
    }
    std::string ToString() const;
};

// Part of the record set, sent by nothing.
struct LoginWithToken {
    std::optional<std::string> token;
    std::optional<Device> device;

    template <class V>
    void Fields(V& v)
    {
        v("token", token)("device", device);
    }
    std::string ToString() const;
};

// users/create.
struct RegisterData {
    std::optional<std::string> email;
    std::optional<std::string> password;
    std::optional<Device> device;
    std::optional<std::string> concentText;
    // Json::Writer leaves out a false without the Always tag, so the key appears in the body only
    // when this is true; WriteAllCompact shows it either way.
    bool skipMailboxVerification = false;

    template <class V>
    void Fields(V& v)
    {
        v("email", email)("password", password)("device", device)("concentText", concentText)(
            "skipMailboxVerification", skipMailboxVerification);
    }
    std::string ToString() const;
};

struct GetConfirmationCodeData {
    std::optional<std::string> email;

    template <class V>
    void Fields(V& v)
    {
        v("email", email);
    }
    std::string ToString() const;
};

struct CheckConfirmationCodeData {
    std::optional<std::string> email;
    std::optional<std::string> confirmationCode;

    template <class V>
    void Fields(V& v)
    {
        v("email", email)("confirmationCode", confirmationCode);
    }
    std::string ToString() const;
};

// The code stands in for the current password, which this record has no member for, unlike
// SetPasswordUserData.
struct SetPasswordWithConfirmationCodeData {
    std::optional<std::string> email;
    std::optional<std::string> newPassword;
    std::optional<std::string> confirmationCode;

    template <class V>
    void Fields(V& v)
    {
        v("email", email)("newPassword", newPassword)("confirmationCode", confirmationCode);
    }
    std::string ToString() const;
};

struct SetPasswordUserData {
    std::optional<std::string> password; // the current one
    std::optional<std::string> newPassword;

    template <class V>
    void Fields(V& v)
    {
        v("password", password)("newPassword", newPassword);
    }
    std::string ToString() const;
};

struct DeleteUserData {
    std::optional<std::string> password; // the current one

    template <class V>
    void Fields(V& v)
    {
        v("password", password);
    }
    std::string ToString() const;
};

struct ChangeEmailData {
    std::optional<std::string> password; // the current one
    std::optional<std::string> newEmail;

    template <class V>
    void Fields(V& v)
    {
        v("password", password)("newEmail", newEmail);
    }
    std::string ToString() const;
};

struct ChangeEmailConfirmData {
    std::optional<std::string> confirmationCode; // mailed to the new address

    template <class V>
    void Fields(V& v)
    {
        v("confirmationCode", confirmationCode);
    }
    std::string ToString() const;
};

// Creating and updating a child profile.
struct CreateProfileData {
    // There is no uuid member, so the profile to update has to be named outside this body.
    std::optional<std::string> name;
    std::optional<std::string> birthdate;
    std::optional<std::string> avatar;

    template <class V>
    void Fields(V& v)
    {
        v("name", name)("birthdate", birthdate)("avatar", avatar);
    }
    std::string ToString() const;
};

} // namespace Velmora
