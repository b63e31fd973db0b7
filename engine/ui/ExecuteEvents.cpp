/*
 * Writes log errors for event delivery that went wrong, taking the handler method's name as text.
 */
#include "engine/ui/ExecuteEvents.h"

namespace engine::ExecuteEvents::detail {

void ReportHandlerException(const char* what, std::exception_ptr error)
{
    try {
        // Throwing the stored exception again lets the catch clauses tell its type; the pointer
        // must not be null.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in ") + what + ": " + e.what());
    } catch (...) {
        Log::Error(std::string("Exception in ") + what);
    }
}

void ReportWrongEventData(const char* what)
{
    Log::Error(std::string(what) + " received event data of the wrong kind");
}

} // namespace engine::ExecuteEvents::detail
