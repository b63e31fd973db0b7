#pragma once
#include "apptoolkit/mmp/IAdAttributionTokenService.h"

namespace MMP::Analytics {

// Bound by the analytics installer as an eager singleton; its behaviour comes with the attribution token.
class AdAttributionTokenService final : public IAdAttributionTokenService {
public:
    AdAttributionTokenService();
    ~AdAttributionTokenService() override;
    std::string Token() const override;
    engine::Task<> TrackFirstStart() override;
    void Dispose();
};

} // namespace MMP::Analytics
