/*
 * Maps type names to factories in one process-wide table and reads typed fields from a type-erased
 * JSON object. Registration and lookup share a mutex, while field reads take no lock.
 */
#include "engine/anim/StateMachineBehaviour.h"

#include "engine/anim/JsonHelpers.h"

#include <map>
#include <mutex>

namespace engine {

namespace {
std::mutex g_mutex;
// Built on first call, so registrations from other files' static initialisers find a constructed
// map. Callers hold g_mutex.
std::map<std::string, StateMachineBehaviour::Factory>& Factories()
{
    static std::map<std::string, StateMachineBehaviour::Factory> map;
    return map;
}
const detail::Json& EmptyObject()
{
    static const detail::Json empty = detail::Json::object();
    return empty;
}
} // namespace

BehaviourFields::BehaviourFields() = default;
BehaviourFields::BehaviourFields(std::shared_ptr<const void> json) : _json(std::move(json)) {}

namespace {
// The cast is unchecked, so the pointer must refer to a detail::Json. Null reads as an empty
// object, for which Has returns false.
const detail::Json& J(const std::shared_ptr<const void>& p)
{
    return p ? *static_cast<const detail::Json*>(p.get()) : EmptyObject();
}
} // namespace

bool BehaviourFields::Has(const std::string& name) const { return J(_json).contains(name); }
std::string BehaviourFields::GetString(const std::string& name, const std::string& fallback) const
{
    return detail::JsonString(J(_json), name.c_str(), fallback);
}
float BehaviourFields::GetFloat(const std::string& name, float fallback) const
{
    return detail::JsonFloat(J(_json), name.c_str(), fallback);
}
int BehaviourFields::GetInt(const std::string& name, int fallback) const
{
    return detail::JsonInt(J(_json), name.c_str(), fallback);
}
bool BehaviourFields::GetBool(const std::string& name, bool fallback) const
{
    return detail::JsonBool(J(_json), name.c_str(), fallback);
}

void StateMachineBehaviour::Register(const std::string& typeName, Factory factory)
{
    std::lock_guard lock(g_mutex);
    // Registering a name again replaces its earlier factory.
    Factories()[typeName] = std::move(factory);
}

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviour::Create(const std::string& typeName)
{
    // Copied out so the factory runs after the lock is released; one that calls Register or Create
    // would otherwise deadlock.
    Factory factory;
    {
        std::lock_guard lock(g_mutex);
        auto it = Factories().find(typeName);
        if (it == Factories().end()) return nullptr;
        factory = it->second;
    }
    // Calling an empty std::function throws, so it yields null, like an unknown name.
    return factory ? factory() : nullptr;
}

} // namespace engine
