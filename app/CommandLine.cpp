/*
 * Turns the argument list into a CommandLine in one pass from left to right. The first malformed
 * argument sets `error` and ends the loop, leaving the options read before it in place, so a
 * caller must look at `error` before using the rest.
 */
#include "CommandLine.h"

#include <charconv>

CommandLine CommandLine::Parse(const std::vector<std::string>& args)
{
    CommandLine c;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the following argument and moves `i` onto it, so the loop's own step then passes
        // over the value instead of reading it as an option.
        auto value = [&](const char* name) -> std::optional<std::string> {
            if (i + 1 >= args.size()) {
                c.error = std::string(name) + " needs a value";
                return std::nullopt;
            }
            return args[++i];
        };
        if (a == "--help" || a == "-h") {
            c.help = true;
        } else if (a == "--frames") {
            auto v = value("--frames");
            if (!v) break;
            int n = 0;
            auto [p, ec] = std::from_chars(v->data(), v->data() + v->size(), n);
            // The whole text must be digits: "12x" stops the parser at "x", short of the end, and
            // is refused, as is a number too large for an int.
            if (ec != std::errc() || p != v->data() + v->size() || n < 0) {
                c.error = "--frames takes a whole number";
                break;
            }
            c.frames = n;
        } else if (a == "--data") {
            auto v = value("--data");
            if (!v) break;
            c.dataDir = *v;
        } else if (a == "--screenshot") {
            auto v = value("--screenshot");
            if (!v) break;
            c.screenshot = *v;
        } else if (a == "--window") {
            c.window = true;
        } else {
            c.error = "unknown option: " + a;
            break;
        }
    }
    return c;
}

const char* CommandLine::Usage()
{
    return "usage: velmora [--frames N] [--data DIR] [--window] [--screenshot FILE.png]\n"
           "  --frames N      run N frames, then exit (default: until the app quits)\n"
           "  --data DIR      persistent data folder (default: ~/.local/share/velmora)\n"
           "  --window        show a window when a display is there\n"
           "  --screenshot F  write the last frame to F as PNG\n";
}
