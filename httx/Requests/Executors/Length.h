#pragma once
#include "httx/Requests/Executors/Head.h"

namespace Httx::Requests::Executors {

// The content length.
class Length : public HeadExecutor<Length, std::int64_t> {
public:
    using HeadExecutor::HeadExecutor;
};

} // namespace Httx::Requests::Executors
