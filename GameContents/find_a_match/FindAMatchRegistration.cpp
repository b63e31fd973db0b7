/*
 * Registers the four find-a-match component types with the engine, all tied to the one module
 * context passed in.
 */
#include "GameContents/find_a_match/FindAMatchRegistration.h"

#include "GameContents/find_a_match/FindMatchElementActivator.h"
#include "GameContents/find_a_match/FindMatchGamePair.h"
#include "GameContents/find_a_match/FindMatchHandler.h"
#include "GameContents/find_a_match/FindMatchLogic.h"

#include "GameContents/toolkit/core/KitRegistration.h"

namespace GameContents::FindAMatch {

void RegisterFamily(engine::Registry& registry, const std::shared_ptr<Toolkit::ModuleContext>& context,
                    const std::string& typePrefix)
{
    // No argument carries the component type, so it must be spelled out through operator()<T>. The
    // name is plain concatenation: prefix "A_" and "FindMatchLogic" give "A_FindMatchLogic".
    auto add = [&]<class T>(const char* name) { Toolkit::RegisterBound<T>(registry, context, typePrefix + name); };
    add.operator()<FindMatchLogic>("FindMatchLogic");
    add.operator()<FindMatchGamePair>("FindMatchGamePair");
    add.operator()<FindMatchHandler>("FindMatchHandler");
    add.operator()<FindMatchElementActivator>("FindMatchElementActivator");
}

} // namespace GameContents::FindAMatch
