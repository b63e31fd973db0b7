#pragma once
#include "apptoolkit/mmp/IAdAttributionTokenService.h"

namespace MMP::Analytics {

// Bound by the analytics installer as an eager singleton; it comes with the attribution Part.
class AdAttributionTokenService final : public IAdAttributionTokenService {
public:
    AdAttributionTokenService();
    ~AdAttributionTokenService() override;
    std::string Token() const override;
    engine::Task<> TrackFirstStart() override;
    void Dispose();
};

} // namespace MMP::Analytics
