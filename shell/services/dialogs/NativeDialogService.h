#pragma once
#include "shell/services/dialogs/INativeDialogService.h"
#include "shell/services/dialogs/NativeDialogData.h"

#include "engine/async/CancellationToken.h"
#include "engine/di/Deps.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"

#include <deque>
#include <memory>
#include <optional>

namespace engine { class INativeDialogs; }

namespace Velmora { class IScreenOrientation; }

namespace Velmora::Native {

// A queue of native alerts: one shown at a time, only once a screen rotation has settled,
// with a one-second gap (game time) between queued messages.
class NativeDialogService final : public INativeDialogService,
                                  public engine::di::IInitializable,
                                  public engine::di::IDisposable {
public:
    using Interfaces = engine::di::Contracts<INativeDialogService>;
    // The alerts come from the bound native dialogs, else from the engine's own.
    using Dependencies = engine::di::Deps<IScreenOrientation, engine::di::Optional<engine::INativeDialogs>>;

    NativeDialogService(std::shared_ptr<IScreenOrientation> screenOrientation,
                        std::shared_ptr<engine::INativeDialogs> dialogs = nullptr);
    ~NativeDialogService() override;
    NativeDialogService(const NativeDialogService&) = delete;
    NativeDialogService& operator=(const NativeDialogService&) = delete;

    engine::Task<> ShowMessageAsync(const std::string& title, const std::string& message,
                                    const std::string& buttonText) override;

    void Initialize() override;
    // Ends the show in progress (its caller sees a cancellation) and every queued message's
    // wait; nothing is shown after it.
    void Dispose() override;

    bool IsCurrentlyShowing() const { return _isCurrentlyShowing; }
    size_t QueuedCount() const { return _queue.size(); }

private:
    engine::Task<bool> Show(NativeDialogData data, engine::CancellationToken token);
    engine::Task<bool> OpenAlert(const NativeDialogData& data, engine::CancellationToken token);
    engine::INativeDialogs& Dialogs();

    std::shared_ptr<IScreenOrientation> _screenOrientation;
    std::shared_ptr<engine::INativeDialogs> _dialogs;
    std::deque<NativeDialogData> _queue;
    bool _isCurrentlyShowing = false;
    std::optional<engine::CancellationTokenSource> _cts;
    bool _disposed = false;
};

} // namespace Velmora::Native
