// The fluent operations of IRequest: each wraps the chain in one more node.
#include "httx/Requests/Decorators/Basic.h"
#include "httx/Requests/Decorators/Bearer.h"
#include "httx/Requests/Decorators/Cache.h"
#include "httx/Requests/Decorators/Cancel.h"
#include "httx/Requests/Decorators/Code.h"
#include "httx/Requests/Decorators/Match.h"
#include "httx/Requests/Verbs/Create.h"
#include "httx/Requests/Verbs/Delete.h"
#include "httx/Requests/Verbs/Get.h"
#include "httx/Requests/Verbs/Patch.h"
#include "httx/Requests/Verbs/Post.h"
#include "httx/Requests/Verbs/Put.h"

namespace Httx::Requests {

RequestPtr IRequest::Get(const std::shared_ptr<ProgressSink>& progress) const
{
    return std::make_shared<const Verbs::Get>(Self(), progress);
}
RequestPtr IRequest::Post(const std::shared_ptr<ProgressSink>& progress) const
{
    return std::make_shared<const Verbs::Post>(Self(), progress);
}
RequestPtr IRequest::Put(const std::shared_ptr<ProgressSink>& progress) const
{
    return std::make_shared<const Verbs::Put>(Self(), progress);
}
RequestPtr IRequest::Patch(const std::shared_ptr<ProgressSink>& progress) const
{
    return std::make_shared<const Verbs::Patch>(Self(), progress);
}
RequestPtr IRequest::Delete(const std::shared_ptr<ProgressSink>& progress) const
{
    return std::make_shared<const Verbs::Delete>(Self(), progress);
}
RequestPtr IRequest::Create(const std::shared_ptr<ProgressSink>& progress) const
{
    return std::make_shared<const Verbs::Create>(Self(), progress);
}
RequestPtr IRequest::Basic(const std::string& userName, const std::string& password) const
{
    return std::make_shared<const Decorators::Basic>(Self(), userName, password);
}
RequestPtr IRequest::Bearer(const std::string& authToken) const
{
    return std::make_shared<const Decorators::Bearer>(Self(), authToken);
}
RequestPtr IRequest::Cache(Decorators::Storage type, std::chrono::milliseconds ttl) const
{
    return std::make_shared<const Decorators::Cache>(Self(), type, ttl);
}
RequestPtr IRequest::Cancel(engine::CancellationToken token) const
{
    return std::make_shared<const Decorators::Cancel>(Self(), std::move(token));
}
RequestPtr IRequest::Code() const { return std::make_shared<const Decorators::Code>(Self()); }
RequestPtr IRequest::Match(std::shared_ptr<const Decorators::Condition> condition) const
{
    return std::make_shared<const Decorators::Match>(Self(), std::move(condition));
}

} // namespace Httx::Requests
