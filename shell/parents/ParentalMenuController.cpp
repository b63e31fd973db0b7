/*
 * Fades the transition out when the scene starts and passes shelf clicks on to analytics for as
 * long as the controller lives.
 */
#include "shell/parents/ParentalMenuController.h"

#include "shell/services/analytics/IEventsMoreApps.h"

#include "apptoolkit/more_apps/ShelfItem.h"
#include "apptoolkit/transition/SceneTransition.h"

#include "engine/di/Container.h"

namespace Velmora::Parents {

using PelloMi::MoreApps::ShelfItem;

void ParentalMenuController::Inject(engine::di::Container& container)
{
    _analyticMoreApps = container.TryResolve<Analytics::IEventsMoreApps>();
}

void ParentalMenuController::Start()
{
    // The scene may be entered without a transition object, and then there is nothing to fade.
    if (auto* transition = PelloMi::SceneTransition::_instance())
        transition->StartRoutine(transition->TransitionOut(TransitionOutSeconds));
    ShelfItem::OnGetNowButtonClicked.Add(this, &ParentalMenuController::OnShelfGetNowButtonClicked);
    _subscribed = true;
}

void ParentalMenuController::OnDestroy()
{
    // The event is static and outlives this scene, so a listener left behind would be called on a
    // destroyed object.
    if (_subscribed) ShelfItem::OnGetNowButtonClicked.Remove(this, &ParentalMenuController::OnShelfGetNowButtonClicked);
}

// The installed flag is not reported; without an analytics service the click is dropped.
void ParentalMenuController::OnShelfGetNowButtonClicked(const std::string& bundleId, int order, bool)
{
    if (_analyticMoreApps) _analyticMoreApps->LogEventGetNowButtonClicked(bundleId, order);
}

} // namespace Velmora::Parents
