/*
 * Keeps the process-wide facts about the app and its host in one state object that the static
 * accessors read and write. Focus, pause and quit changes are stored first and then passed to the
 * registered listeners, which are called from a copy of their map. Listener ids come from a single
 * counter shared by the three kinds, so one RemoveListener serves them all. Reset puts the state
 * back to its initial values but keeps the two data paths.
 */
#include "engine/core/Application.h"

#include "engine/core/Log.h"

#include <cstdlib>
#include <map>

namespace engine {
namespace {
// The initial values here are also what Reset goes back to. They may call only functions that do
// not use S(), as NoDataFolder and InstallPath do not: S() is still being initialised when they
// first run.
struct AppState {
    std::filesystem::path persistent = Application::NoDataFolder();
    // Beside the packed resources, so the app finds both from any working folder.
    std::filesystem::path streaming = Application::InstallPath() / "content";
    std::string product = "Velmora";
    std::string company = "Velmora";
    std::string version = "1.0.0";
    std::string identifier = "com.velmora.app";
    RuntimePlatform platform = RuntimePlatform::Android;
    std::string language = "English";
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    int targetFrameRate = -1;
    int vSyncCount = 1;
    bool focused = true;
    bool paused = false;
    bool quit = false;
    bool browser = false;
    std::vector<std::string> urls;
    // Ordered by id, and ids only grow, so listeners run in the order they were added.
    std::map<int, std::function<void(bool)>> focus, pause;
    std::map<int, std::function<void()>> quitListeners;
};
// Never destroyed: a record saved by a static's destructor at exit still finds the data folder.
AppState& S()
{
    static auto* s = new AppState;
    return *s;
}
// Listener ids stay unique across resets, so an old id never removes someone else's listener.
int g_nextListenerId = 1;
} // namespace

const std::filesystem::path& Application::InstallPath()
{
    // The folder above the executable's own (build/ for build/bin/velmora).
    static const std::filesystem::path path = [] {
        std::error_code ec;
        auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        // Without a readable link the working folder stands in. The result is worked out once, so
        // a later change of working folder does not move the install path.
        if (ec || !exe.has_parent_path()) return std::filesystem::current_path(ec);
        return exe.parent_path().parent_path();
    }();
    return path;
}

const std::filesystem::path& Application::NoDataFolder()
{
    // Allocated and never freed, so the returned reference stays usable while statics are
    // destroyed at exit.
    static const auto* none = new std::filesystem::path("/dev/null/velmora");
    return *none;
}

// The getters that return references point into the one state object, so a reference kept by a
// caller shows the value of a later set or Reset. Copy the value to keep the old one.
const std::filesystem::path& Application::PersistentDataPath() { return S().persistent; }
void Application::SetPersistentDataPath(std::filesystem::path path)
{
    // An empty path would put every record in the working folder.
    S().persistent = path.empty() ? NoDataFolder() : std::move(path);
}
const std::filesystem::path& Application::StreamingAssetsPath() { return S().streaming; }
void Application::SetStreamingAssetsPath(std::filesystem::path path) { S().streaming = std::move(path); }
const std::string& Application::ProductName() { return S().product; }
void Application::SetProductName(std::string name) { S().product = std::move(name); }
const std::string& Application::CompanyName() { return S().company; }
void Application::SetCompanyName(std::string name) { S().company = std::move(name); }
const std::string& Application::Version() { return S().version; }
void Application::SetVersion(std::string version) { S().version = std::move(version); }
const std::string& Application::Identifier() { return S().identifier; }
void Application::SetIdentifier(std::string identifier) { S().identifier = std::move(identifier); }
RuntimePlatform Application::Platform() { return S().platform; }
void Application::SetPlatform(RuntimePlatform platform) { S().platform = platform; }
const std::string& Application::SystemLanguage() { return S().language; }
void Application::SetSystemLanguage(std::string language) { S().language = std::move(language); }
NetworkReachability Application::InternetReachability() { return S().reachability; }
void Application::SetInternetReachability(NetworkReachability r) { S().reachability = r; }
int Application::TargetFrameRate() { return S().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { S().targetFrameRate = fps; }
int Application::VSyncCount() { return S().vSyncCount; }
// A negative count is stored as 0, so -2 becomes 0 while 3 stays 3.
void Application::SetVSyncCount(int count) { S().vSyncCount = count < 0 ? 0 : count; }
bool Application::IsFocused() { return S().focused; }
bool Application::IsPaused() { return S().paused; }

void Application::SimulateFocus(bool focused)
{
    // Stored before the listeners run, so IsFocused already gives the new value inside them. They
    // are told on every call, even when the value is the same as before.
    S().focused = focused;
    // Running over a copy lets a listener add or remove listeners without upsetting the loop. One
    // removed during the round is still called in it; one added waits for the next.
    auto listeners = S().focus;
    for (auto& [id, l] : listeners) l(focused);
}

void Application::SimulatePause(bool paused)
{
    S().paused = paused;
    auto listeners = S().pause;
    for (auto& [id, l] : listeners) l(paused);
}

int Application::AddFocusListener(std::function<void(bool)> listener)
{
    int id = g_nextListenerId++;
    S().focus[id] = std::move(listener);
    return id;
}

int Application::AddPauseListener(std::function<void(bool)> listener)
{
    int id = g_nextListenerId++;
    S().pause[id] = std::move(listener);
    return id;
}

int Application::AddQuitListener(std::function<void()> listener)
{
    int id = g_nextListenerId++;
    S().quitListeners[id] = std::move(listener);
    return id;
}

void Application::RemoveListener(int id)
{
    // An id is in at most one of the three maps, and erasing an unknown id does nothing, so the
    // kind need not be known.
    S().focus.erase(id);
    S().pause.erase(id);
    S().quitListeners.erase(id);
}

void Application::Quit()
{
    if (S().quit) return;
    // Set before the listeners run: one that calls Quit itself returns at the check above and does
    // not start a second round.
    S().quit = true;
    auto listeners = S().quitListeners;
    for (auto& [id, l] : listeners) l();
}

bool Application::IsQuitRequested() { return S().quit; }

void Application::OpenURL(const std::string& url)
{
    // Recorded before the browser check, so OpenedUrls also lists addresses that are never passed
    // on.
    S().urls.push_back(url);
    Log::Info("Application.OpenURL: " + url);
    if (S().browser) {
        // Only http(s) addresses go to the desktop browser, passed as one argument.
        if (url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0) {
            std::string quoted = "'";
            // A single quote would end the shell's quoted string, so each one closes it, adds an
            // escaped quote and opens it again: a'b becomes 'a'\''b'.
            for (char c : url) quoted += (c == '\'') ? std::string("'\\''") : std::string(1, c);
            quoted += "'";
            // The trailing & lets the call return without waiting for the browser.
            std::string cmd = "xdg-open " + quoted + " >/dev/null 2>&1 &";
            if (std::system(cmd.c_str()) != 0) Log::Warning("Application.OpenURL: no browser");
        }
    }
}

const std::vector<std::string>& Application::OpenedUrls() { return S().urls; }
void Application::SetOpenUrlInBrowser(bool enabled) { S().browser = enabled; }

void Application::Reset()
{
    // Copied out first, since the assignment below overwrites the whole state. Listeners, recorded
    // URLs and the quit flag are dropped with it.
    auto path = S().persistent;
    auto streaming = S().streaming;
    S() = AppState{};
    S().persistent = path;
    S().streaming = streaming;
}

} // namespace engine
