/*
 * Forwards the learning-path loader's start, progress and finish events to one pack tile.
 * Initialize subscribes and Dispose unsubscribes, each guarded by the same flag, while SetPack may
 * swap or clear the tile at any time between them.
 */
#include "shell/mainmenu/LearningPathViewsService.h"

#include "shell/catalogue/ILoader.h"

namespace Velmora::Navigation {

LearningPathViewsService::LearningPathViewsService(std::shared_ptr<ILoader> learningPathLoader)
    : _learningPathLoader(std::move(learningPathLoader))
{
}

LearningPathViewsService::~LearningPathViewsService() { Dispose(); }

void LearningPathViewsService::Initialize()
{
    if (_subscribed) return;
    _subscribed = true;
    _learningPathLoader->LoadingStarted().Add(this, &LearningPathViewsService::OnLoadingStarted);
    _learningPathLoader->ProgressUpdated().Add(this, &LearningPathViewsService::OnProgressUpdated);
    _learningPathLoader->LoadingFinished().Add(this, &LearningPathViewsService::OnLoadingFinished);
}

void LearningPathViewsService::Dispose()
{
    if (!_subscribed) return;
    _subscribed = false;
    _learningPathLoader->LoadingStarted().Remove(this, &LearningPathViewsService::OnLoadingStarted);
    _learningPathLoader->ProgressUpdated().Remove(this, &LearningPathViewsService::OnProgressUpdated);
    _learningPathLoader->LoadingFinished().Remove(this, &LearningPathViewsService::OnLoadingFinished);
}

void LearningPathViewsService::SetPack(MainMenu::PackView* packView)
{
    // Replaces the earlier tile, which gets no further updates; null leaves the service without
    // one.
    _view = packView;
    if (!packView) return;
    // The tile may arrive in the middle of a load, after the start event has passed, so it is
    // given the current state at once.
    packView->SetLoading(_learningPathLoader->IsLoading());
    packView->SetLoadingProgress(_learningPathLoader->Progress());
}

void LearningPathViewsService::OnLoadingStarted()
{
    if (auto* view = _view.Get()) view->SetLoading(true);
}

void LearningPathViewsService::OnProgressUpdated(float value)
{
    if (auto* view = _view.Get()) view->SetLoadingProgress(value);
}

// The result is ignored: the overlay comes down after a failed load as well as a successful one.
void LearningPathViewsService::OnLoadingFinished(bool)
{
    if (auto* view = _view.Get()) view->SetLoading(false);
}

} // namespace Velmora::Navigation
