#pragma once

namespace Velmora {

// The app's own scenes. Compared and used as keys only, never stored or sent.
enum class SceneId { None, Login, Menu, ForParents, NewGames, Category, LearningPathMap, DebugScene, LearningPathRoom };

const char* ToString(SceneId id);

} // namespace Velmora
