/*
 * Keeps the one ServiceLocator in a file-level pointer that the constructor sets and the
 * destructor clears.
 */
#include "shell/screens/ServiceLocator.h"

namespace Velmora::ScreenMgr {

namespace {
ServiceLocator* g_instance = nullptr;
}

ServiceLocator::ServiceLocator()
{
    if (g_instance)
        throw std::logic_error("There can be only one instance of a the Services class. It is a singleton...");
    g_instance = this;
}

ServiceLocator::~ServiceLocator()
{
    if (g_instance == this) g_instance = nullptr;
}

ServiceLocator& ServiceLocator::Instance()
{
    // The result of new is not stored here because the constructor sets g_instance itself.
    if (!g_instance) new ServiceLocator(); // lives for the whole process
    return *g_instance;
}

} // namespace Velmora::ScreenMgr
