#pragma once
#include <functional>

namespace engine {

class Engine;

// The work the frame thread hands to other threads: the worker pool's jobs (file reads and
// writes, decoding) and the writer thread's files. A frame that ends once that work is done
// takes as many frames for a routine that waits on it on a loaded machine as on a fast one, so
// a bound in frames means the same everywhere.
class HandedOffWork {
public:
    // Blocks until the pool is idle (its results posted back to the next frame) and every file
    // handed to the writer is on the disk.
    static void Finish(Engine& engine);
    // Makes each frame of `engine` end with Finish, while `when` holds (always without it).
    // Returns the frame hook's id (Engine::RemovePhaseCallback).
    static int FinishEachFrame(Engine& engine, std::function<bool()> when = {});
};

} // namespace engine
