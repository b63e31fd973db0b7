/*
 * Keeps the services' host in a record obtained from the current engine. SetHost writes it and the
 * address builders read it through Host, so a new host applies to addresses built afterwards.
 */
#include "apptoolkit/platform/ServiceAddresses.h"

#include "engine/core/Engine.h"

namespace PelloMi {

namespace {
struct ServicesHost {
    std::string host = ServiceAddresses::DefaultHost;
};
} // namespace

const std::string& ServiceAddresses::Host() { return engine::Engine::Current().Service<ServicesHost>().host; }

void ServiceAddresses::SetHost(std::string schemeAndHost)
{
    while (!schemeAndHost.empty() && schemeAndHost.back() == '/') schemeAndHost.pop_back();
    // Input made only of slashes is empty by now and restores the default too.
    engine::Engine::Current().Service<ServicesHost>().host =
        schemeAndHost.empty() ? std::string(DefaultHost) : std::move(schemeAndHost);
}

} // namespace PelloMi
