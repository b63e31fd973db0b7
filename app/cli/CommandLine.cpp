/*
 * Parses the executable's options into a CommandLine and checks them as it goes. Small lambdas in
 * Parse share the work of fetching a value, storing a text or checking an address, and report
 * trouble through `error`, which also ends the loop. Options that exclude one another are compared
 * after the loop, so their order on the command line does not matter. Callers must check `error`
 * first, since fields read before a failure keep their values.
 */
#include "app/cli/CommandLine.h"

#include <charconv>
#include <optional>
#include <string_view>

namespace Velmora::Cli {

namespace {

// Searching backwards from position 0 can only match at the very start, so the rest of the text is
// not scanned.
bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// A base address without its trailing slashes; nothing when its scheme is not one of `schemes`
// or it names no host.
std::optional<std::string> Base(std::string url, std::initializer_list<const char*> schemes)
{
    for (const char* scheme : schemes) {
        if (!StartsWith(url, scheme)) continue;
        while (!url.empty() && url.back() == '/') url.pop_back();
        if (url.size() <= std::string(scheme).size()) return std::nullopt;
        return url;
    }
    return std::nullopt;
}

// "WxH" or "WxH@DPI", each a positive whole number.
bool ParseScreen(const std::string& text, int& width, int& height, float& dpi)
{
    // Accepts a part only when it is used up to its last character and lies in 1 to 16384. An
    // empty part, a sign in front, a trailing letter or an overflow all fail.
    auto number = [](std::string_view part, int& out) {
        auto [p, ec] = std::from_chars(part.data(), part.data() + part.size(), out);
        return ec == std::errc() && p == part.data() + part.size() && out > 0 && out <= 16384;
    };
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    // "1080x1920@160" has x at 4 and @ at 9, so the height is the 4 characters from 5 and the
    // density starts at 10.
    const size_t at = text.find('@', x);
    std::string_view all(text);
    int density = 0;
    // The outputs may already be written when a later part fails, so they mean something only when
    // the result is true.
    if (!number(all.substr(0, x), width) || !number(all.substr(x + 1, at == std::string::npos ? std::string::npos : at - x - 1), height))
        return false;
    if (at != std::string::npos && !number(all.substr(at + 1), density)) return false;
    // Without an @ part the density is still 0, which leaves the engine's density unchanged; an
    // explicit "@0" was refused above.
    dpi = float(density);
    return true;
}

} // namespace

CommandLine CommandLine::Parse(const std::vector<std::string>& args)
{
    CommandLine c;
    // Stopping at the first error keeps its message from being replaced by a later one.
    for (size_t i = 0; i < args.size() && c.error.empty(); ++i) {
        const std::string& a = args[i];
        // Consumes the next argument by moving `i` onto it. An empty string counts as missing, so
        // a text option never ends up set to nothing. `a` was bound before the move and still
        // names the option in messages.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                c.error = a + " needs a value";
                return std::nullopt;
            }
            return args[++i];
        };
        // On a missing value the field keeps its default; value() has already set the error.
        auto text = [&](std::string& into) {
            if (auto v = value()) into = *v;
        };
        // Stores the address without its trailing slashes, so paths can be appended with a single
        // "/". `form` is the wording of the accepted schemes for the message and has to agree with
        // `schemes`.
        auto address = [&](std::string& into, std::initializer_list<const char*> schemes, const char* form) {
            auto v = value();
            if (!v) return;
            auto base = Base(*v, schemes);
            if (!base) c.error = a + " takes " + form + ", not \"" + *v + "\"";
            else into = *base;
        };
        if (a == "--help" || a == "-h") {
            c.help = true;
        } else if (a == "--frames") {
            auto v = value();
            if (!v) break;
            int n = 0;
            auto [p, ec] = std::from_chars(v->data(), v->data() + v->size(), n);
            // The end check refuses "10s", where parsing stops at the "s". Zero is allowed, while
            // -1, the default for an unbounded run, cannot be given by hand.
            if (ec != std::errc() || p != v->data() + v->size() || n < 0) c.error = "--frames takes a whole number";
            else c.frames = n;
        } else if (a == "--data") {
            text(c.dataDir);
        } else if (a == "--data-folder") {
            c.printDataFolder = true;
        } else if (a == "--screenshot") {
            text(c.screenshot);
        } else if (a == "--window") {
            c.window = true;
        } else if (a == "--input") {
            text(c.input);
        } else if (a == "--game") {
            text(c.game);
        } else if (a == "--play") {
            text(c.play);
        } else if (a == "--scene") {
            text(c.startScene);
        } else if (a == "--offline") {
            c.offline = true;
        } else if (a == "--cdn-url") {
            address(c.cdnUrl, {"https://", "http://", "file://"}, "an http, https or file address");
        } else if (a == "--api-url") {
            address(c.apiUrl, {"https://", "http://"}, "an http or https address");
        } else if (a == "--screen") {
            auto v = value();
            // When the value is missing `v` is empty and the "needs a value" message stands; this
            // one is only for a value that does not parse.
            if (v && !ParseScreen(*v, c.screenWidth, c.screenHeight, c.screenDpi))
                c.error = "--screen takes WIDTHxHEIGHT or WIDTHxHEIGHT@DPI, not \"" + *v + "\"";
        } else if (a == "--services-url") {
            address(c.servicesUrl, {"https://", "http://"}, "an http or https scheme and host");
        } else {
            c.error = "unknown option: " + a;
        }
    }
    // Each of these checks runs only while `error` is empty, so an earlier message wins. With
    // --game, --play and --scene all given, the clash of --game and --play is the one reported.
    if (c.error.empty() && !c.game.empty() && !c.play.empty())
        c.error = "--game opens a game by itself and --play through the menu: give one of them";
    if (c.error.empty() && !c.game.empty() && !c.startScene.empty())
        c.error = "--scene opens a scene after the intro, which --game leaves out";
    if (c.error.empty() && !c.play.empty() && !c.startScene.empty())
        c.error = "--scene opens a scene after the intro, where --play opens the menu";
    return c;
}

const char* CommandLine::Usage()
{
    return "usage: velmora [options]\n"
           "  --frames N          run N frames, then exit (default: until the app quits); frames\n"
           "                      while this machine answers a request are not counted\n"
           "  --data DIR          persistent data folder (default: ~/.local/share/velmora)\n"
           "  --data-folder       print the data folder a run with these options keeps its data in\n"
           "                      (nothing when it would keep none there), then exit\n"
           "  --window            show a window when a display is there\n"
           "  --screenshot F      write the last frame to F as PNG\n"
           "  --input FILE        play the input script FILE (see the README); a failing line exits\n"
           "                      with status 2\n"
           "  --game ID           open the packed game ID's scene by itself (no intro, menus or\n"
           "                      in-game canvas)\n"
           "  --play ID           play the game ID as a child would: after the intro the main\n"
           "                      menu opens and selects it, under the in-game canvas\n"
           "  --scene NAME        after the intro open the scene NAME (a registered scene or a\n"
           "                      SceneId such as Menu) instead of the login scene\n"
           "  --offline           start without internet reachability\n"
           "  --cdn-url URL       content base (default: the packed content server)\n"
           "  --api-url URL       REST base, scheme and host (default: the app's settings)\n"
           "  --services-url URL  scheme and host of the shelf, parents' pages, version and\n"
           "                      statistics services\n"
           "  --screen WxH[@DPI]  the screen's size in pixels and its density, from the first frame\n"
           "                      (e.g. 1080x1920@160 for a portrait phone)\n"
           "  --help              show this text\n";
}

} // namespace Velmora::Cli
