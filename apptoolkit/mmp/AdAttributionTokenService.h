#pragma once
#include "apptoolkit/mmp/IAdAttributionTokenService.h"

#include <optional>

namespace MMP::Analytics {

// Keeps the install's ad-attribution token (stored under "attribution-token") until a post is
// answered with success, after which "ad-attribution-first-success" ends the need for it.
class AdAttributionTokenService final : public IAdAttributionTokenService {
public:
    static constexpr const char* TokenKey = "attribution-token";
    static constexpr const char* FirstSuccessKey = "ad-attribution-first-success";

    AdAttributionTokenService();
    ~AdAttributionTokenService() override;
    std::string Token() const override { return _token.value_or(std::string()); }
    engine::Task<> TrackFirstStart() override;
    void Dispose();

private:
    static bool IsTokenRequired();
    static void OnSentSuccessfully();
    static void OnSentFailed();

    std::optional<std::string> _token;
    bool _subscribed = false;
};

} // namespace MMP::Analytics
