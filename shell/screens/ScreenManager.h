#pragma once
#include "shell/screens/ScreenNavigationData.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace Velmora::ScreenMgr {

class BaseScreen;

// The screen stack of one interface scene. Requests only record what is wanted; a routine on
// the manager applies the recorded change every 0.1 s of real time, so the current screen
// changes at most once per tick and a screen still animating is never switched twice at once.
class ScreenManager : public engine::Behaviour {
public:
    enum class LayerPriority : int32_t { Low = -100, Normal = 0, Popup = 100, High = 200, Alert = 300 };

    static constexpr float TickSeconds = 0.1f;
    static constexpr size_t QueueCapacity = 50;

    // Editor-set.
    engine::Ref<BaseScreen> defaultScreen;
    bool alwaysOnSelection = false;
    bool touchMode = false;
    bool instantCancelButton = false;

    std::function<void(BaseScreen*)> onScreenShow;
    std::function<void(BaseScreen*)> onScreenHide;

    // The screen that has focus, or null.
    BaseScreen* Current() const { return _current.Get(); }
    // The queue from the oldest entry to the top.
    const std::vector<ScreenNavigationData>& Breadcrumbs() const { return screenQueue; }

    void Show(const std::string& screenName);
    BaseScreen* Show(const std::string& screenName, std::any data);
    void Show(BaseScreen* screen);
    BaseScreen* Show(BaseScreen* screen, std::any data);
    // A name that is not registered fails with std::out_of_range.
    BaseScreen* ShowScreen(const std::string& screenName, std::any data, bool force);
    BaseScreen* ShowScreen(BaseScreen* screen, std::any data, bool force);
    void ShowDefault(bool force);
    void Hide();
    void HideAll();
    void HideAllAndShow(const std::string& screenName);
    void HideAllAndShow(BaseScreen* screen);
    void HideAndShow(BaseScreen* screen, std::any data);
    void HideShowWelcome();

    // One tick's work, as the tick routine runs it.
    void ApplyPendingChange();

    bool IsChangePending() const { return screenQueueDirty; }
    BaseScreen* FindScreen(const std::string& screenName) const;

    template <class V>
    void Fields(V& v)
    {
        v("defaultScreen", defaultScreen)("alwaysOnSelection", alwaysOnSelection)("touchMode", touchMode)(
            "instantCancelButton", instantCancelButton);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine TickRoutine();
    void SortQueue();
    void DeactivateQueuedScreensExceptCurrent();
    void KeepSelection();

    engine::Ref<BaseScreen> _current;
    std::map<std::string, engine::Ref<BaseScreen>> screensList;
    std::vector<ScreenNavigationData> screenQueue;
    engine::Ref<engine::SceneObject> lastSelection;
    bool screenQueueDirty = false;
    engine::Ref<BaseScreen> screenToKill;
    engine::Ref<BaseScreen> screenToKeepOnTop;
    engine::Ref<BaseScreen> screenToShowInTheEnd;
    std::any screenToShowInTheEndData;
};

} // namespace Velmora::ScreenMgr
