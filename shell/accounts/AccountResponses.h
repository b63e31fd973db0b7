#pragma once
#include <optional>
#include <string>

namespace Velmora {

// Answers whose payload the app does not read: any object reads as an empty record.
struct ChangeEmailResponse {
    template <class V>
    void Fields(V&)
    {
    }
    std::string ToString() const;
};
struct DeleteUserResponse {
    template <class V>
    void Fields(V&)
    {
    }
    std::string ToString() const;
};

// Part of the record set, sent and read by nothing.
struct CheckStatus {
    int status = 0;
    std::optional<std::string> error;

    template <class V>
    void Fields(V& v)
    {
        v("status", status)("error", error);
    }
    std::string ToString() const;
};

} // namespace Velmora
