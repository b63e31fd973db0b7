#pragma once
#include "engine/async/Task.h"

#include <optional>

namespace engine {

enum class ReviewErrorCode { NoError, PlayStoreNotFound, InvalidRequest, InternalError, ErrorRequestingFlow, ErrorLaunchingFlow };

// The name of the code ("PlayStoreNotFound"), for log lines.
const char* ToString(ReviewErrorCode code);

// What the store hands out for one review flow; it can be launched once.
struct ReviewInfo {
    int id = 0;
};

struct ReviewFlowRequest {
    ReviewErrorCode error = ReviewErrorCode::NoError;
    std::optional<ReviewInfo> info; // set when error is NoError
};

// The store's in-app review: ask for a review flow, then launch it with what the request
// returned. The store never tells whether the user reviewed; a launch completes when the
// flow is over, whatever happened in it.
class IInAppReview {
public:
    virtual ~IInAppReview() = default;
    virtual Task<ReviewFlowRequest> RequestReviewFlow() = 0;
    virtual Task<ReviewErrorCode> LaunchReviewFlow(const ReviewInfo& info) = 0;
};

} // namespace engine
