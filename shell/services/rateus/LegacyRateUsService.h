#pragma once
#include "shell/services/rateus/IRateUsService.h"

#include "engine/di/Deps.h"

namespace Velmora {

// The rate-us policy of the Amazon build: every counted occasion may show the prompt, first
// after 4 points and, once rated, after 20; a forced show shows at once; tries do nothing.
class LegacyRateUsService final : public IRateUsService {
public:
    using Interfaces = engine::di::Contracts<IRateUsService>;

    static constexpr int s_firstScore = 4;
    static constexpr int s_repeatedScore = 20;

    void IncrementScore() override;
    void ShowForcibly() override;
    void TryShow() override;
};

} // namespace Velmora
