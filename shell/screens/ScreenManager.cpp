/*
 * Turns show and hide requests into at most one screen change per tick. The Show family pushes
 * entries into a queue sorted by layer priority, with the top at the back, while the Hide family
 * records which screen to kill and which to show afterwards. screenQueueDirty tells
 * ApplyPendingChange that there is work, and it then removes, pushes and switches in that order.
 * Awake has to fill the name table before a show by name can find anything.
 */
#include "shell/screens/ScreenManager.h"

#include "shell/screens/BaseScreen.h"
#include "shell/screens/ServiceLocator.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"

#include <stdexcept>

namespace Velmora::ScreenMgr {

namespace {

void ClearSelection()
{
    if (auto* events = engine::EventSystem::Current()) events->SetSelectedSceneObject(nullptr);
}

// Climbs the parents from the object itself, so the root counts as inside itself; a null object is
// inside nothing.
bool IsInside(engine::SceneObject* object, engine::SceneObject* root)
{
    for (engine::Transform* t = object ? object->GetTransform() : nullptr; t; t = t->Parent())
        if (t->GetSceneObject() == root) return true;
    return false;
}

} // namespace

void ScreenManager::Awake()
{
    // Overwriting lets a manager that wakes later take the place of an earlier one instead of
    // throwing.
    ServiceLocator::Instance().Register<engine::Ref<ScreenManager>>(engine::Ref<ScreenManager>(this), true);
    screenQueue.clear();
    screenQueue.reserve(QueueCapacity);
    screensList.clear();
    for (auto* screen : GetSceneObject()->GetComponentsInChildren<BaseScreen>(true)) {
        screen->Initialize(this, false);
        // With two screens of the same name, the later one in the walk replaces the earlier in the
        // table.
        screensList[screen->GetSceneObject()->Name()] = screen;
    }
    // Comes after the resets, since it already pushes an entry into the queue.
    ShowDefault(false);
}

void ScreenManager::OnEnable()
{
    // One tick routine, however often the manager is switched off and on.
    StopAllRoutines();
    StartRoutine(TickRoutine());
}

void ScreenManager::OnDisable() { StopAllRoutines(); }

engine::Routine ScreenManager::TickRoutine()
{
    for (;;) {
        co_await engine::WaitForSecondsRealtime{TickSeconds};
        ApplyPendingChange();
    }
}

BaseScreen* ScreenManager::FindScreen(const std::string& screenName) const
{
    auto it = screensList.find(screenName);
    return it == screensList.end() ? nullptr : it->second.Get();
}

void ScreenManager::Show(const std::string& screenName) { ShowScreen(screenName, {}, false); }
BaseScreen* ScreenManager::Show(const std::string& screenName, std::any data)
{
    return ShowScreen(screenName, std::move(data), false);
}
void ScreenManager::Show(BaseScreen* screen) { ShowScreen(screen, {}, false); }
BaseScreen* ScreenManager::Show(BaseScreen* screen, std::any data) { return ShowScreen(screen, std::move(data), false); }

BaseScreen* ScreenManager::ShowScreen(const std::string& screenName, std::any data, bool force)
{
    auto* screen = FindScreen(screenName);
    if (!screen)
        throw std::out_of_range("ScreenManager: Show failed. Screen with name '" + screenName + "' does not exist.");
    return ShowScreen(screen, std::move(data), force);
}

BaseScreen* ScreenManager::ShowScreen(BaseScreen* screen, std::any data, bool force)
{
    if (!screen) throw std::out_of_range("ScreenManager: Show(BaseScreen) failed, screen is Null.");
    if (!force) {
        // A request made while a change is pending is dropped, yet the caller still gets the
        // screen back; force skips this test and the one for a screen already on top.
        if (screenQueueDirty) return screen;
        if (!screenQueue.empty() && screenQueue.back().screen.Get() == screen) return screen;
    }
    screenQueue.push_back(ScreenNavigationData{screen, std::move(data)});
    SortQueue();
    BaseScreen* current = _current.Get();
    // A lower-priority screen only waits in the queue: with a current screen at 100 and a new one
    // at 0, the new entry sits below and this call marks nothing as pending.
    if (current && current->layerPriority > screen->layerPriority) return screen;
    if (current) current->OnDeactivated(false, false);
    screenQueueDirty = true;
    return screen;
}

void ScreenManager::SortQueue()
{
    // Stable insertion sort by layer priority, the highest on top; entries whose screen is gone
    // count as greater than what follows them.
    auto greater = [](const ScreenNavigationData& earlier, const ScreenNavigationData& later) {
        BaseScreen* a = earlier.screen.Get();
        BaseScreen* b = later.screen.Get();
        if (!a || !b) return true;
        return a->CompareTo(*b) > 0;
    };
    // For priorities 0, 100 and a new 0, the 100 moves up one slot and the new entry lands second;
    // on equal priorities it stops behind the older one, so the newest of a layer is its top.
    for (size_t i = 1; i < screenQueue.size(); ++i) {
        ScreenNavigationData item = std::move(screenQueue[i]);
        size_t j = i;
        while (j > 0 && greater(screenQueue[j - 1], item)) {
            screenQueue[j] = std::move(screenQueue[j - 1]);
            --j;
        }
        screenQueue[j] = std::move(item);
    }
}

void ScreenManager::ShowDefault(bool force)
{
    if (auto* screen = defaultScreen.Get()) ShowScreen(screen, {}, force);
}

void ScreenManager::Hide()
{
    BaseScreen* current = _current.Get();
    // Ignored while the current screen animates, unless a change is pending already; then it only
    // picks the screen to kill.
    if (!screenQueueDirty && current && current->IsTransitioning()) return;
    screenQueueDirty = true;
    screenToKill = current;
}

void ScreenManager::DeactivateQueuedScreensExceptCurrent()
{
    BaseScreen* current = _current.Get();
    // A copy: deactivating may destroy screens made as copies.
    auto entries = screenQueue;
    for (auto& entry : entries) {
        BaseScreen* screen = entry.screen.Get();
        // The current screen is left for ApplyPendingChange, which deactivates it through
        // screenToKill.
        if (!screen || screen == current) continue;
        screen->selectedObject = nullptr;
        screen->OnDeactivated(true, true);
    }
}

void ScreenManager::HideAll()
{
    DeactivateQueuedScreensExceptCurrent();
    screenQueue.clear();
    screenQueueDirty = true;
    screenToKill = _current;
}

void ScreenManager::HideAllAndShow(const std::string& screenName)
{
    auto* screen = FindScreen(screenName);
    if (!screen)
        throw std::out_of_range("ScreenManager: HideAllAndShow failed. Screen with name '" + screenName +
                                "' does not exist.");
    HideAllAndShow(screen);
}

void ScreenManager::HideAllAndShow(BaseScreen* screen)
{
    HideAll();
    screenToShowInTheEnd = screen;
    // Showing the screen that is already current must not kill it: the tick pushes its entry back,
    // finds top and current equal and switches nothing.
    if (screenToKill.Get() == screen) screenToKill = nullptr;
}

void ScreenManager::HideAndShow(BaseScreen* screen, std::any data)
{
    DeactivateQueuedScreensExceptCurrent();
    screenQueueDirty = true;
    screenToShowInTheEnd = screen;
    screenToShowInTheEndData = std::move(data);
    screenToKill = _current;
    if (_current.Get() == screen) screenToKill = nullptr;
}

void ScreenManager::HideShowWelcome() { HideAllAndShow(std::string("Welcome")); }

void ScreenManager::ApplyPendingChange()
{
    if (screenQueueDirty) {
        // Removal.
        BaseScreen* kill = screenToKill.Get();
        if (kill && kill == _current.Get()) {
            if (onScreenHide) onScreenHide(kill);
            // From the top down and one entry only: with A, B, A queued and A current, A, B
            // remains and B is next.
            for (size_t i = screenQueue.size(); i-- > 0;)
                if (screenQueue[i].screen.Get() == kill) {
                    screenQueue.erase(screenQueue.begin() + std::ptrdiff_t(i));
                    break;
                }
            ClearSelection();
            kill->selectedObject = nullptr;
            kill->OnDeactivated(true, true);
            if (kill->keepOnTopWhenHiding) screenToKeepOnTop = kill;
            screenToKill = nullptr;
            _current = nullptr;
        }
        // Push.
        if (screenToShowInTheEnd) {
            // Pushed without sorting, so it ends on top whatever its layer priority.
            screenQueue.push_back(ScreenNavigationData{screenToShowInTheEnd, std::move(screenToShowInTheEndData)});
            screenToShowInTheEnd = nullptr;
            screenToShowInTheEndData.reset();
        }
        // Switch.
        const ScreenNavigationData* top = screenQueue.empty() ? nullptr : &screenQueue.back();
        BaseScreen* topScreen = top ? top->screen.Get() : nullptr;
        BaseScreen* previous = _current.Get();
        if (topScreen != previous) {
            if (previous) {
                auto* events = engine::EventSystem::Current();
                previous->selectedObject = events ? events->CurrentSelectedSceneObject() : nullptr;
                ClearSelection();
            }
            if (topScreen && topScreen->IsTransitioning()) {
                // Tried again at the next tick.
                _current = nullptr;
                // screenQueueDirty stays set, which brings the next tick back here; until then
                // there is no current screen.
                return;
            }
            _current = top ? topScreen : defaultScreen.Get();
            if (BaseScreen* current = _current.Get()) {
                // Set before the callback and OnActivated so that both come after the data; the
                // entry keeps its copy for the next time it reaches the top.
                current->SetTransitionData(top ? top->data : std::any());
                if (onScreenShow) onScreenShow(current);
                current->OnActivated();
            }
            // previous is null after a kill, so a killed screen is not deactivated a second time
            // here.
            if (previous && _current) previous->OnDeactivated(_current->hideCurrent, false);
            if (BaseScreen* onTop = screenToKeepOnTop.Get(); onTop && onTop->IsActiveAndEnabled()) {
                onTop->GetTransform()->SetAsLastSibling();
                screenToKeepOnTop = nullptr;
            }
        }
        screenQueueDirty = false;
    }
    KeepSelection();
}

void ScreenManager::KeepSelection()
{
    BaseScreen* current = _current.Get();
    auto* events = engine::EventSystem::Current();
    if (touchMode || !alwaysOnSelection || !current || current->IsTransitioning() || !events) return;
    engine::SceneObject* selected = events->CurrentSelectedSceneObject();
    // A live selection is only remembered; the steps below run when it is lost, trying the
    // remembered object first and then the screen's default.
    if (selected && selected->ActiveInHierarchy()) {
        lastSelection = selected;
        return;
    }
    engine::SceneObject* last = lastSelection.Get();
    // The inside test keeps focus from jumping back to an object of another screen.
    if (last && last->ActiveInHierarchy() && IsInside(last, current->GetSceneObject())) {
        events->SetSelectedSceneObject(last);
        return;
    }
    if (auto* selection = current->defaultSelection.Get(); selection && selection->GetSceneObject()->ActiveInHierarchy()) {
        events->SetSelectedSceneObject(selection->GetSceneObject());
        lastSelection = selection->GetSceneObject();
    }
}

} // namespace Velmora::ScreenMgr
