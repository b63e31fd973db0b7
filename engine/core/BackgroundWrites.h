#pragma once
#include "engine/core/Files.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace engine {

// Atomic, durable writes (Files::WriteAtomic: a temporary file forced to the disk, then
// renamed) done on a writer thread, so that the thread that asks (the frame thread) never
// waits for a busy disk. Writes to one file keep their order; content still waiting for a
// file is replaced by newer content for it. Everything waiting is written before the process
// ends by its exit or a stop signal (StopSignals; a kill drops it), within the stop's bound (a
// disk that does not answer past it ends the process with status 1); asked for after that, a
// write is done at once. Process-wide.
class BackgroundWrites {
public:
    // Runs on the writer thread once the content is on the disk (true) or could not be
    // written (false); also for content replaced before it was written (with the outcome of
    // the write that replaced it).
    using Done = std::function<void(bool written)>;

    static void Write(std::filesystem::path path, std::string content, Done done = {});
    // A record more than one process may keep: written as Files::WriteMerged writes it, under
    // the file's lock, `compose` given what is on the disk. Merges waiting for one file are not
    // replaced but applied in turn, each to what the one before gave.
    static void WriteMerged(std::filesystem::path path, Files::Compose compose, Done done = {});

    // A write's outcome for code on the frame thread that goes on once the file is on the disk:
    // a routine waits for Done() frame by frame (co_await WaitUntil{...}), never blocking.
    class Tracked {
    public:
        bool Done() const { return _state->load() != 0; }
        bool Written() const { return _state->load() == 1; }

    private:
        friend class BackgroundWrites;
        std::shared_ptr<std::atomic<int>> _state = std::make_shared<std::atomic<int>>(0); // 0 waiting, 1 written, 2 failed
    };
    // `done`, when given, runs on the writer thread as with Write, before Done() turns true.
    static Tracked WriteTracked(std::filesystem::path path, std::string content, Done done = {});
    static Tracked WriteMergedTracked(std::filesystem::path path, Files::Compose compose, Done done = {});
    // Blocks until nothing is waiting or being written for `path` (before it is read back or
    // written by other means).
    static void Wait(const std::filesystem::path& path);
    // Blocks until nothing is waiting or being written anywhere under `folder`.
    static void WaitUnder(const std::filesystem::path& folder);
    // Blocks until nothing is waiting or being written at all.
    static void WaitAll();
    // As WaitAll, for `bound` at most: false when something was still waiting or being written
    // then (a disk that does not answer).
    static bool WaitAllFor(std::chrono::milliseconds bound);
};

} // namespace engine
