#pragma once
#include "shell/services/IScreenOrientation.h"

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/di/Deps.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"

#include <optional>

namespace Velmora {

// Restricts auto-rotation to the wanted pair of sides, lets the screen settle for three
// frames, announces the change, and announces it again a second (game time) later.
class ScreenOrientationService final : public IScreenOrientation,
                                       public engine::di::IInitializable,
                                       public engine::di::IDisposable {
public:
    using Interfaces = engine::di::Contracts<IScreenOrientation>;

    ScreenOrientationService() = default;
    ~ScreenOrientationService() override;
    ScreenOrientationService(const ScreenOrientationService&) = delete;
    ScreenOrientationService& operator=(const ScreenOrientationService&) = delete;

    engine::EventAccessor<engine::ScreenOrientation> OnScreenOrientationChanged() override
    {
        return engine::EventAccessor(_onChanged);
    }
    engine::EventAccessor<engine::ScreenOrientation> OnScreenOrientationLateChanged() override
    {
        return engine::EventAccessor(_onLateChanged);
    }
    // True while any change is still settling; overlapping changes keep it set until the last
    // of them has ended.
    bool IsChangingOrientation() const override { return _runningChanges > 0; }
    engine::ScreenOrientation Orientation() const override;
    void SetLandscapeOrientation() override;
    void SetPortraitOrientation() override;

    void Initialize() override;
    // Ends the running changes: their remaining steps do not run. Later requests are ignored.
    void Dispose() override;

    // Changes started and not yet ended (tests read it).
    int RunningChanges() const { return _runningChanges; }

private:
    void Begin(engine::ScreenOrientation side);
    engine::Task<> RunChange(engine::CancellationToken token);

    engine::Event<engine::ScreenOrientation> _onChanged;
    engine::Event<engine::ScreenOrientation> _onLateChanged;
    int _runningChanges = 0;
    std::optional<engine::ScreenOrientation> _currentOrientation; // none until the first request
    std::optional<engine::CancellationTokenSource> _cts;
    bool _disposed = false;
};

} // namespace Velmora
