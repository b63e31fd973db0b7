/*
 * Declares an injected object whose container contracts drive it: Initialize aligns and
 * subscribes, Tick optionally realigns, and Dispose unsubscribes. Both services are shared, and
 * the rects are held by reference and resolved at each alignment.
 */
#pragma once
#include "shell/layout/SafeAreaRect.h"
#include "shell/services/IScreenOrientation.h"

#include "apptoolkit/screen/ISafeAreaService.h"

#include "engine/core/Ref.h"
#include "engine/di/Deps.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ITickable.h"

#include <memory>
#include <vector>

namespace Velmora::UI::Utils {

// Keeps a scene's safe-area rects aligned: at start, after each orientation change (the safe
// area is measured again first) and, when asked, every frame.
class SafeAreaManager : public engine::di::IInitializable, public engine::di::ITickable, public engine::IDisposable {
public:
    using Dependencies = engine::di::Deps<PelloMi::ISafeAreaService, IScreenOrientation>;
    using Interfaces = engine::di::Contracts<engine::di::IInitializable, engine::di::ITickable, engine::IDisposable>;

    SafeAreaManager(std::shared_ptr<PelloMi::ISafeAreaService> safeAreaService,
                    std::shared_ptr<IScreenOrientation> screenOrientationService,
                    std::vector<engine::Ref<SafeAreaRect>> safeAreaRects, bool useUpdate);
    // Calls Dispose, so the subscriptions end even if nobody disposed of the object first.
    ~SafeAreaManager() override;

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

    // Reads the area once and applies it to each rect that still resolves; does nothing without a
    // safe-area service.
    void Align();

private:
    // The orientation passed in is not used, since the area is read from the service.
    void OnScreenOrientationChanged(engine::ScreenOrientation orientation);

    std::shared_ptr<PelloMi::ISafeAreaService> _safeAreaService;
    // May be null; the rects are then aligned at start and by Tick, but not on orientation
    // changes.
    std::shared_ptr<IScreenOrientation> _screenOrientationService;
    std::vector<engine::Ref<SafeAreaRect>> _safeAreaRects;
    // Fixed at construction; when false, Tick does nothing.
    bool _useUpdate;
};

} // namespace Velmora::UI::Utils
