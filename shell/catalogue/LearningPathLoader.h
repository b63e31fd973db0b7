#pragma once
#include "shell/catalogue/ILearningPathLoader.h"
#include "shell/catalogue/ILoader.h"

#include "engine/assets/AsyncOperationHandle.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/di/Deps.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"

#include <cstdint>
#include <memory>

namespace engine {
class ResourceLocator;
}

namespace Velmora {

class IInternetManager;

// Fetches the learning path's rooms and scenes, named by the main content catalog, in the
// background once the internet is there, so that the map and the rooms open without a wait.
class LearningPathLoader final : public ILearningPathLoader,
                                 public ILoader,
                                 public engine::di::IInitializable,
                                 public engine::IDisposable {
public:
    using Dependencies = engine::di::Deps<IInternetManager>;
    using Interfaces =
        engine::di::Contracts<ILearningPathLoader, ILoader, engine::di::IInitializable, engine::IDisposable>;

    explicit LearningPathLoader(std::shared_ptr<IInternetManager> internetManager);
    ~LearningPathLoader() override;

    bool IsLoadedSuccessfully() const override { return _isLoadedSuccessfully; }
    // Ignored while a pass runs and before the catalog is known (the start-up pass follows);
    // a size query that failed is asked again.
    void Reload() override;
    engine::EventAccessor<> LoadingStarted() override { return engine::EventAccessor<>(_loadingStarted); }
    engine::EventAccessor<float> ProgressUpdated() override { return engine::EventAccessor<float>(_progressUpdated); }
    engine::EventAccessor<bool> LoadingFinished() override { return engine::EventAccessor<bool>(_loadingFinished); }
    bool IsLoading() const override { return _isLoading; }
    float Progress() const override { return _progress; }

    // Starts the start-up pass and returns at once.
    void Initialize() override;
    // Ends the passes still waiting.
    void Dispose() override;

private:
    engine::Task<> StartUp(engine::CancellationToken token);
    void QuerySize();
    engine::Task<> Load(engine::CancellationToken token);
    void Fail();

    engine::Event<> _loadingStarted;
    engine::Event<float> _progressUpdated;
    engine::Event<bool> _loadingFinished;
    bool _isLoading = false;
    float _progress = 0.0f;
    bool _isLoadedSuccessfully = false;
    std::shared_ptr<IInternetManager> _internetManager;
    engine::AsyncOperationHandle<int64_t> _checkSizeTask;
    std::shared_ptr<engine::ResourceLocator> _resourceLocator;
    // From the size query to the end of the download.
    bool _passRunning = false;
    engine::CancellationTokenSource _life;
};

} // namespace Velmora
