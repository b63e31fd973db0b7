#pragma once

namespace engine {

// The host's polite stop: SIGTERM (a log-out, a shut-down, kill, a service manager), SIGINT
// (Ctrl-C) and SIGHUP (the terminal gone). Each ends the app as the window's close does: the
// handler only notes the signal, the engine's next frame quits the application, and the files
// handed to the writer are finished on the way out. A second stop signal ends the process at
// once, by that signal; a stop that takes longer than its bound (a disk that does not answer)
// ends it with status 1 and a line, so a shut-down never waits on the app for long.
class StopSignals {
public:
    static constexpr int kBoundSeconds = 5;

    // Once, by the executable, before its frame loop runs. A stop signal the process inherited
    // as ignored (nohup, a background job) stays ignored.
    static void Install(int boundSeconds = kBoundSeconds);
    // The first stop signal received (0 while there is none).
    static int Received();
    // True once, at the start of the first frame after a stop signal, after saying so in the
    // log: the frame then quits the application.
    static bool TakeStop();
};

} // namespace engine
