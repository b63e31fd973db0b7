#pragma once
#include <functional>
#include <utility>

namespace engine::di {

class Container;

// Adds bindings to a container. Installers only bind; instances are created after every
// installer of the container has run, so no installer depends on another having run first.
// A data-asset installer is any object that implements this and holds its own fields.
class IInstaller {
public:
    virtual ~IInstaller() = default;
    virtual void InstallBindings(Container& container) = 0;
};

// An installer made from a function, for installers that need no fields.
class MethodInstaller final : public IInstaller {
public:
    explicit MethodInstaller(std::function<void(Container&)> install) : _install(std::move(install)) {}
    void InstallBindings(Container& container) override
    {
        if (_install)
            _install(container);
    }

private:
    std::function<void(Container&)> _install;
};

} // namespace engine::di
