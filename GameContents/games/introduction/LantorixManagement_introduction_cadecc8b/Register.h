#pragma once

namespace engine {
class Registry;
}

namespace GameContents::LantorixManagement_introduction_cadecc8b {

// The numbers introduction: the master, the counting round, the grid round and its balls.
void Register(engine::Registry& registry);

} // namespace GameContents::LantorixManagement_introduction_cadecc8b
