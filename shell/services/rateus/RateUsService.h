#pragma once
#include "shell/services/rateus/IRateUsService.h"

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Delegate.h"
#include "engine/di/Deps.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"

#include <memory>
#include <vector>

namespace Velmora {

class ILocalStorageService;
class ITransition;

// The rate-us policy of every store build but the Amazon one: the score only grows on its own;
// a try shows the prompt when the score has reached 10 (before and after a rating alike), or at
// once when a forced show was asked for, also in an earlier run. A try never shows over a
// scene transition: it waits for the transition's hide to finish.
class RateUsService final : public IRateUsService, public engine::di::IInitializable, public engine::IDisposable {
public:
    using Interfaces = engine::di::Contracts<IRateUsService>;
    using Dependencies = engine::di::Deps<ITransition, ILocalStorageService>;

    static constexpr const char* s_forcefullyShowKey = "RateUsForcefullyShow";
    static constexpr int s_firstScore = 10;
    static constexpr int s_repeatedScore = 10;

    RateUsService(std::shared_ptr<ITransition> sceneTransition, std::shared_ptr<ILocalStorageService> localStorageService);
    ~RateUsService() override;
    RateUsService(const RateUsService&) = delete;
    RateUsService& operator=(const RateUsService&) = delete;

    // Reads the stored forced-show flag; tries made before it is read wait for it.
    void Initialize() override;
    // Drops the tries still waiting for a transition or for the flag.
    void Dispose() override;

    void IncrementScore() override;
    void ShowForcibly() override;
    void TryShow() override;

    bool IsInitialized() const { return _isInitialized; }
    bool IsForcefullyShowRequested() const { return _isForcefullyShowRequested; }
    // Tries subscribed to the transition's hide and not yet shown.
    size_t WaitingForTransition() const { return _waitingForTransition.size(); }

private:
    engine::Task<> ReadFlag(engine::CancellationToken token);
    engine::Task<> Show(engine::CancellationToken token);
    void SetForcefullyShow(bool value);
    void StopWaitingForTransition();

    std::shared_ptr<ITransition> _sceneTransition;
    std::shared_ptr<ILocalStorageService> _localStorageService;
    bool _isForcefullyShowRequested = false;
    bool _isInitialized = false;
    bool _disposed = false;
    engine::CancellationTokenSource _cts;
    // One listener per waiting try; each removes itself when it fires.
    std::vector<std::shared_ptr<engine::Delegate<>>> _waitingForTransition;
};

} // namespace Velmora
