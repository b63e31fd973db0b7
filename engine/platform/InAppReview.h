#pragma once
#include "engine/platform/IInAppReview.h"

#include <functional>
#include <vector>

namespace engine {

class Engine;

// The desktop form of the store's in-app review. A request answers on the next frame with a
// fresh review info (or the error set with SetRequestError); a launch records and logs the
// review card as shown and completes on the next frame. An info is good for one launch; a
// second launch with it, or one with an info this store never issued, fails with
// ErrorLaunchingFlow. An engine service: InAppReview::Instance().
class InAppReview final : public IInAppReview {
public:
    explicit InAppReview(Engine& engine);
    ~InAppReview() override;
    InAppReview(const InAppReview&) = delete;
    InAppReview& operator=(const InAppReview&) = delete;

    static InAppReview& Instance();

    Task<ReviewFlowRequest> RequestReviewFlow() override;
    Task<ReviewErrorCode> LaunchReviewFlow(const ReviewInfo& info) override;

    // The error the next requests answer with (NoError: they succeed).
    void SetRequestError(ReviewErrorCode error) { _requestError = error; }

    // Recorder.
    int RequestCount() const { return _requests; }
    // Infos of the flows that were shown, in order.
    const std::vector<ReviewInfo>& ShownReviews() const { return _shown; }

private:
    void Step();

    Engine& _engine;
    int _hook;
    ReviewErrorCode _requestError = ReviewErrorCode::NoError;
    int _requests = 0;
    int _nextInfo = 1;
    std::vector<int> _unused; // issued, not yet launched
    std::vector<ReviewInfo> _shown;
    std::vector<std::function<void()>> _nextFrame;
};

} // namespace engine
