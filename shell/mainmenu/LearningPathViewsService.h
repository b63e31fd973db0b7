/*
 * Declares the service that links one loader to one tile. The container starts it through
 * IInitializable, and menu code hands it the tile through ILearningPathViewsService; the two can
 * come in either order, as the handlers do nothing without a tile.
 */
#pragma once
#include "shell/mainmenu/ILearningPathViewsService.h"
#include "shell/mainmenu/PackView.h"

#include "engine/core/Ref.h"
#include "engine/di/Deps.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"

#include <memory>

namespace Velmora {

class ILoader;

namespace Navigation {

// Keeps the learning-path tile's overlay up exactly while the learning-path loader loads, its
// ring on the loader's progress.
class LearningPathViewsService final : public ILearningPathViewsService,
                                       public engine::di::IInitializable,
                                       public engine::IDisposable {
public:
    using Dependencies = engine::di::Deps<ILoader>;
    using Interfaces = engine::di::Contracts<ILearningPathViewsService, engine::di::IInitializable, engine::IDisposable>;

    explicit LearningPathViewsService(std::shared_ptr<ILoader> learningPathLoader);
    ~LearningPathViewsService() override;

    void Initialize() override;
    void Dispose() override;
    void SetPack(MainMenu::PackView* packView) override;

private:
    void OnLoadingStarted();
    void OnProgressUpdated(float value);
    void OnLoadingFinished(bool success);

    std::shared_ptr<ILoader> _learningPathLoader;
    // Looked up through Get and checked for null before each use in the event handlers.
    engine::Ref<MainMenu::PackView> _view;
    // Set while the three loader handlers are attached, so that they are added once and removed
    // once.
    bool _subscribed = false;
};

} // namespace Navigation
} // namespace Velmora
