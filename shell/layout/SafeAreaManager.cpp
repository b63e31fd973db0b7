/*
 * Applies the service's safe area to a list of rects. Initialize aligns them once and subscribes
 * one handler to both orientation events; the handler initializes the safe-area service again and
 * realigns. Tick aligns too when `_useUpdate` is set, and Dispose removes the subscriptions.
 */
#include "shell/layout/SafeAreaManager.h"

namespace Velmora::UI::Utils {

SafeAreaManager::SafeAreaManager(std::shared_ptr<PelloMi::ISafeAreaService> safeAreaService,
                                 std::shared_ptr<IScreenOrientation> screenOrientationService,
                                 std::vector<engine::Ref<SafeAreaRect>> safeAreaRects, bool useUpdate)
    : _safeAreaService(std::move(safeAreaService)), _screenOrientationService(std::move(screenOrientationService)),
      _safeAreaRects(std::move(safeAreaRects)), _useUpdate(useUpdate)
{
}

// The events were given a raw `this`, so the handlers must be gone before the object is.
SafeAreaManager::~SafeAreaManager() { Dispose(); }

void SafeAreaManager::Align()
{
    if (!_safeAreaService) return;
    auto area = _safeAreaService->SafeArea();
    // Forced, because the anchors also depend on the screen size: an unchanged area can still need
    // new anchors.
    for (auto& rect : _safeAreaRects)
        if (auto* r = rect.Get()) r->ApplyFrom(area, true);
}

void SafeAreaManager::Initialize()
{
    Align();
    if (_screenOrientationService) {
        // The same handler serves both events, so the rects are aligned again after the late one.
        _screenOrientationService->OnScreenOrientationChanged().Add(this, &SafeAreaManager::OnScreenOrientationChanged);
        _screenOrientationService->OnScreenOrientationLateChanged().Add(this,
                                                                        &SafeAreaManager::OnScreenOrientationChanged);
    }
}

void SafeAreaManager::OnScreenOrientationChanged(engine::ScreenOrientation)
{
    // Must come before Align, which reads the area from the service.
    if (_safeAreaService) _safeAreaService->Initialize();
    Align();
}

void SafeAreaManager::Tick()
{
    if (_useUpdate) Align();
}

void SafeAreaManager::Dispose()
{
    if (!_screenOrientationService) return;
    _screenOrientationService->OnScreenOrientationChanged().Remove(this, &SafeAreaManager::OnScreenOrientationChanged);
    _screenOrientationService->OnScreenOrientationLateChanged().Remove(this,
                                                                       &SafeAreaManager::OnScreenOrientationChanged);
}

} // namespace Velmora::UI::Utils
