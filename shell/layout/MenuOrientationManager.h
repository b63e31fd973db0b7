#pragma once
#include "shell/services/IScreenOrientation.h"

#include "engine/di/Deps.h"
#include "engine/di/IInitializable.h"

#include <memory>

namespace Velmora::UI {

// The main menu is landscape: turns the screen and tags the layout so when the scene starts.
class MenuOrientationManager : public engine::di::IInitializable {
public:
    using Dependencies = engine::di::Deps<IScreenOrientation>;
    using Interfaces = engine::di::Contracts<engine::di::IInitializable>;

    static constexpr const char* LandscapeTag = "Landscape";

    explicit MenuOrientationManager(std::shared_ptr<IScreenOrientation> screenOrientation)
        : _screenOrientation(std::move(screenOrientation))
    {
    }

    void Initialize() override;

private:
    std::shared_ptr<IScreenOrientation> _screenOrientation;
};

} // namespace Velmora::UI
