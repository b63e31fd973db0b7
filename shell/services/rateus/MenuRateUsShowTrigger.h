#pragma once
#include "shell/services/rateus/IRateUsService.h"

#include "engine/di/Deps.h"
#include "engine/di/IInitializable.h"

#include <memory>

namespace Velmora {

// Bound by the main menu's scene installer: every time the menu is set up it tries a prompt.
class MenuRateUsShowTrigger final : public engine::di::IInitializable {
public:
    using Dependencies = engine::di::Deps<IRateUsService>;

    explicit MenuRateUsShowTrigger(std::shared_ptr<IRateUsService> rateUsService)
        : _rateUsService(std::move(rateUsService))
    {
    }

    void Initialize() override { _rateUsService->TryShow(); }

private:
    std::shared_ptr<IRateUsService> _rateUsService;
};

} // namespace Velmora
