#pragma once
#include <string>

namespace Velmora {

// The app's own scenes. Compared and used as keys only, never stored or sent.
enum class SceneId { None, Login, Menu, ForParents, NewGames, Category, LearningPathMap, DebugScene, LearningPathRoom };

const char* ToString(SceneId id);
// The app scene that ToString names `name` (exactly); false for None and unknown names.
bool TryParseSceneId(const std::string& name, SceneId& id);

} // namespace Velmora
