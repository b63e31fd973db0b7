/*
 * Converts scene ids to their names and back. Parsing compares against the names the first
 * function gives, so the spelling is kept in one place.
 */
#include "shell/scenes/SceneId.h"

namespace Velmora {

const char* ToString(SceneId id)
{
    switch (id) {
    case SceneId::None: return "None";
    case SceneId::Login: return "Login";
    case SceneId::Menu: return "Menu";
    case SceneId::ForParents: return "ForParents";
    case SceneId::NewGames: return "NewGames";
    case SceneId::Category: return "Category";
    case SceneId::LearningPathMap: return "LearningPathMap";
    case SceneId::DebugScene: return "DebugScene";
    case SceneId::LearningPathRoom: return "LearningPathRoom";
    }
    // Reached only by a value that matches none of the enumerators.
    return "Unknown";
}

bool TryParseSceneId(const std::string& name, SceneId& id)
{
    // A new scene id must be added to this list as well as to the switch above, or its name will
    // not parse. On failure `id` keeps the value it had.
    for (SceneId each : {SceneId::Login, SceneId::Menu, SceneId::ForParents, SceneId::NewGames,
                         SceneId::Category, SceneId::LearningPathMap, SceneId::DebugScene, SceneId::LearningPathRoom})
        if (name == ToString(each)) {
            id = each;
            return true;
        }
    return false;
}

} // namespace Velmora
