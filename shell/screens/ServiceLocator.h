#pragma once
#include <any>
#include <map>
#include <stdexcept>
#include <string>
#include <typeindex>

namespace Velmora::ScreenMgr {

class ServiceAlreadyRegisteredException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A process-wide registry from type to object, made on first use.
class ServiceLocator {
public:
    ServiceLocator();
    ~ServiceLocator();
    ServiceLocator(const ServiceLocator&) = delete;
    ServiceLocator& operator=(const ServiceLocator&) = delete;

    static ServiceLocator& Instance();

    // Without overwrite an entry already there fails with ServiceAlreadyRegisteredException.
    template <class T>
    void Register(T service, bool overwrite)
    {
        std::type_index key(typeid(T));
        if (!overwrite && _services.count(key))
            throw ServiceAlreadyRegisteredException(std::string("A service of type ") + typeid(T).name() +
                                                    " is registered already");
        _services[key] = std::move(service);
    }
    // The registered object, or null.
    template <class T>
    const T* Get() const
    {
        auto it = _services.find(std::type_index(typeid(T)));
        return it == _services.end() ? nullptr : std::any_cast<T>(&it->second);
    }

private:
    std::map<std::type_index, std::any> _services;
};

} // namespace Velmora::ScreenMgr
