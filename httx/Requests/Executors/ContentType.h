#pragma once
#include "httx/Requests/Executors/Head.h"

namespace Httx::Requests::Executors {

// The content type.
class ContentType : public HeadExecutor<ContentType, std::optional<std::string>> {
public:
    using HeadExecutor::HeadExecutor;
};

} // namespace Httx::Requests::Executors
