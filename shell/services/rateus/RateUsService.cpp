/*
 * Decides when the toolkit's rate prompt may appear, holding each try back until the scene
 * transition is over and the stored forced-show flag has been read. Initialize starts that read;
 * TryShow then goes to Show directly or through a listener on the transition's hide event. A
 * forced request is kept both in memory and in local storage until a try uses it. Dispose cancels
 * the shared token and removes the listeners, which ends the work still pending.
 */
#include "shell/services/rateus/RateUsService.h"

#include "shell/accounts/ILocalStorageService.h"
#include "shell/scenes/ITransition.h"

#include "apptoolkit/rate_us/RateUs.h"
#include "engine/async/Delay.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <string>

namespace Velmora {

RateUsService::RateUsService(std::shared_ptr<ITransition> sceneTransition,
                             std::shared_ptr<ILocalStorageService> localStorageService)
    : _sceneTransition(std::move(sceneTransition)), _localStorageService(std::move(localStorageService))
{
}

// The listeners and the pending tasks use this object, so they are detached before its members go.
// Dispose does nothing the second time, so an earlier explicit call does no harm.
RateUsService::~RateUsService() { Dispose(); }

void RateUsService::Initialize() { ReadFlag(_cts.Token()).Forget(); }

engine::Task<> RateUsService::ReadFlag(engine::CancellationToken token)
{
    bool value = false;
    try {
        value = co_await _localStorageService->GetItem(s_forcefullyShowKey, false);
    } catch (const std::exception& e) {
        // Without this the service would never count as initialised and every try would wait
        // for ever; an unreadable flag counts as not set.
        engine::Log::Error(std::string("[RateUs] could not read the forced-show flag: ") + e.what());
    }
    // Tested before any member is written: the service may have been destroyed while the read was
    // pending, and the token is the coroutine's own copy.
    if (token.IsCancellationRequested()) co_return;
    _isForcefullyShowRequested = value;
    _isInitialized = true;
}

void RateUsService::Dispose()
{
    if (_disposed) return;
    _disposed = true;
    _cts.Cancel();
    StopWaitingForTransition();
}

void RateUsService::StopWaitingForTransition()
{
    // The event has its own hold on each delegate, so clearing the list alone would not stop it
    // from calling back.
    for (auto& listener : _waitingForTransition) _sceneTransition->OnHideFinished().Remove(*listener);
    _waitingForTransition.clear();
}

void RateUsService::IncrementScore()
{
    engine::Log::Info("[RateUs] increment score. Current: " + std::to_string(KernUtils::RateUs::GetScore() + 1));
    KernUtils::RateUs::IncreamentScore(1);
}

void RateUsService::ShowForcibly()
{
    engine::Log::Info("[RateUs] show forcibly");
    SetForcefullyShow(true);
}

// Memory is updated at once and the write to storage is not awaited, so a try made right
// afterwards already sees the new value.
void RateUsService::SetForcefullyShow(bool value)
{
    _isForcefullyShowRequested = value;
    _localStorageService->SetItem(s_forcefullyShowKey, value).Forget();
}

void RateUsService::TryShow()
{
    if (_disposed) return;
    if (!_sceneTransition->IsInProgress()) {
        Show(_cts.Token()).Forget();
        return;
    }
    engine::Log::Info("[RateUs] wait for scene transition to end");
    auto listener = std::make_shared<engine::Delegate<>>();
    // The closure keeps only a weak pointer to its own delegate; a shared one would form a cycle
    // and the delegate would never be freed.
    std::weak_ptr<engine::Delegate<>> self = listener;
    *listener = engine::Delegate<>([this, self] {
        // Locking keeps the delegate alive while it leaves the event and the list, which holds the
        // other shared owner.
        auto alive = self.lock();
        if (!alive) return;
        _sceneTransition->OnHideFinished().Remove(*alive);
        _waitingForTransition.erase(std::remove(_waitingForTransition.begin(), _waitingForTransition.end(), alive),
                                    _waitingForTransition.end());
        Show(_cts.Token()).Forget();
    });
    _waitingForTransition.push_back(listener);
    _sceneTransition->OnHideFinished().Add(*listener);
}

engine::Task<> RateUsService::Show(engine::CancellationToken token)
{
    if (!_isInitialized) {
        // Named first: GCC 12 destroys closure temporaries of a co_await expression twice.
        std::function<bool()> initialized = [this] { return _isInitialized; };
        co_await engine::Tasks::WaitUntil(initialized, token);
    }
    // Dispose may have come during the wait, so this precedes any further use of the service or
    // the prompt.
    if (token.IsCancellationRequested()) co_return;
    engine::Log::Info("[RateUs] try to show");
    auto* rateUs = KernUtils::RateUs::Instance();
    if (!rateUs) {
        // The forced request is kept for the next try rather than spent on nothing.
        engine::Log::Warning("[RateUs] the rate prompt is not running; nothing is shown");
        co_return;
    }
    if (_isForcefullyShowRequested) {
        // Cleared in memory and storage before the popup opens, so one request gives one forced
        // popup and the next run does not repeat it.
        SetForcefullyShow(false);
        rateUs->ShowRateUsPopup(false);
    } else {
        rateUs->ShowIfNeeded(s_firstScore, s_repeatedScore);
    }
}

} // namespace Velmora
