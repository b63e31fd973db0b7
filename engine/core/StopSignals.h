#pragma once

namespace engine {

// The host's polite stop: SIGTERM (a log-out, a shut-down, kill, a service manager), SIGINT
// (Ctrl-C) and SIGHUP (the terminal gone). Each ends the app as the window's close does: the
// handler only notes the signal, the engine's next frame quits the application, and the files
// handed to the writer are finished on the way out. One stop often comes as several signals at
// once: `timeout`, a shell's job control or a service manager signal the process and then its
// group (or SIGTERM, then SIGHUP), so a stop signal within `sameStopMs` of the first is the same
// stop. One after that, a person's "now", ends the process at once, by that signal. A stop that
// takes longer than its bound (a disk that does not answer) ends it with status 1 and a line, so
// a shut-down never waits on the app for long; the engine's end waits as long for its writes.
class StopSignals {
public:
    static constexpr int kBoundSeconds = 5;
    static constexpr int kSameStopMs = 1000;

    // Once, by the executable, before its frame loop runs. A stop signal the process inherited
    // as ignored (nohup, a background job) stays ignored.
    static void Install(int boundSeconds = kBoundSeconds, int sameStopMs = kSameStopMs);
    // How long a stop, or the engine's end, waits for the files handed to the writer.
    static int BoundSeconds();
    // The first stop signal received (0 while there is none).
    static int Received();
    // True once, at the start of the first frame after a stop signal, after saying so in the
    // log: the frame then quits the application.
    static bool TakeStop();
    // Tests only: called by the first stop signal's handler once it has taken the stop and before
    // it notes when it came, so a test can send another then. Only async-signal-safe calls in it.
    static void SetWhileNoting(void (*seam)());
};

} // namespace engine
