/*
 * Plays the store's review flow inside the app: a request issues a numbered info, and a launch
 * uses it up. Both return a task at once and queue its result, which Step sets in a later Update
 * callback.
 */
#include "engine/platform/InAppReview.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

const char* ToString(ReviewErrorCode code)
{
    switch (code) {
    case ReviewErrorCode::NoError: return "NoError";
    case ReviewErrorCode::PlayStoreNotFound: return "PlayStoreNotFound";
    case ReviewErrorCode::InvalidRequest: return "InvalidRequest";
    case ReviewErrorCode::InternalError: return "InternalError";
    case ReviewErrorCode::ErrorRequestingFlow: return "ErrorRequestingFlow";
    case ReviewErrorCode::ErrorLaunchingFlow: return "ErrorLaunchingFlow";
    }
    // Reached only by a value outside the enum, such as one made by a cast.
    return "Unknown";
}

InAppReview::InAppReview(Engine& engine) : _engine(engine)
{
    _hook = _engine.AddPhaseCallback(FramePhase::Update, [this] { Step(); });
}

// The callback captures this, so it must not outlive the object.
InAppReview::~InAppReview() { _engine.RemovePhaseCallback(_hook); }

InAppReview& InAppReview::Instance() { return Engine::Current().Service<InAppReview>(); }

void InAppReview::Step()
{
    // The queue is moved out first, so whatever a callback adds waits for the next Step and cannot
    // disturb this loop.
    auto due = std::move(_nextFrame);
    _nextFrame.clear();
    for (auto& f : due) f();
}

Task<ReviewFlowRequest> InAppReview::RequestReviewFlow()
{
    ++_requests;
    TaskCompletionSource<ReviewFlowRequest> source;
    ReviewFlowRequest result;
    result.error = _requestError;
    // A request that fails with the preset error uses no id and leaves info empty.
    if (result.error == ReviewErrorCode::NoError) {
        result.info = ReviewInfo{_nextInfo++};
        _unused.push_back(result.info->id);
    }
    _nextFrame.push_back([source, result]() mutable { source.TrySetResult(result); });
    return source.GetTask();
}

Task<ReviewErrorCode> InAppReview::LaunchReviewFlow(const ReviewInfo& info)
{
    TaskCompletionSource<ReviewErrorCode> source;
    auto it = std::find(_unused.begin(), _unused.end(), info.id);
    ReviewErrorCode outcome = ReviewErrorCode::ErrorLaunchingFlow;
    // An id leaves _unused at its first launch. Launching the same info twice therefore gives
    // NoError, then ErrorLaunchingFlow, and only the first is added to _shown.
    if (it == _unused.end()) {
        Log::Warning("In-app review: review info " + std::to_string(info.id) + " was not issued or was used already");
    } else {
        _unused.erase(it);
        _shown.push_back(info);
        outcome = ReviewErrorCode::NoError;
        Log::Info("In-app review: review card shown");
    }
    _nextFrame.push_back([source, outcome]() mutable { source.TrySetResult(outcome); });
    return source.GetTask();
}

} // namespace engine
