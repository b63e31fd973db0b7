#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer, WindowsPlayer, OSXPlayer };
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// What the app knows of itself and its host. Values are process-wide; tests set them freely.
class Application {
public:
    // The folder the app keeps its data in. Until the app names one (and for a run that has no
    // folder it may write) it is NoDataFolder, as it is when set empty.
    static const std::filesystem::path& PersistentDataPath();
    static void SetPersistentDataPath(std::filesystem::path path);
    // A data path under which nothing can ever stand: a name below the null device, where no
    // file or folder can be made (by root neither). Every store reads it as holding nothing and
    // every write there fails, so what the run changes stays in memory and no file is written
    // anywhere: never into the working folder, never into a folder other users share.
    static const std::filesystem::path& NoDataFolder();
    // The folder the app is installed in: the one above the executable's folder. The packed
    // resources and the streaming assets ("content") live there by default.
    static const std::filesystem::path& InstallPath();
    static const std::filesystem::path& StreamingAssetsPath();
    static void SetStreamingAssetsPath(std::filesystem::path path);

    static const std::string& ProductName();
    static void SetProductName(std::string name);
    static const std::string& CompanyName();
    static void SetCompanyName(std::string name);
    static const std::string& Version();
    static void SetVersion(std::string version);
    static const std::string& Identifier();
    static void SetIdentifier(std::string identifier);
    static RuntimePlatform Platform();
    static void SetPlatform(RuntimePlatform platform);
    static bool IsEditor() { return false; }
    // English name of the system language ("English", "German"...).
    static const std::string& SystemLanguage();
    static void SetSystemLanguage(std::string language);

    static NetworkReachability InternetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
    // Vertical blanks to wait per frame (0: no vertical sync, the target frame rate holds; 1 at start).
    static int VSyncCount();
    static void SetVSyncCount(int count);

    static bool IsFocused();
    static bool IsPaused();
    // Raise the focus and pause callbacks the way the host would (focus lost, app sent to background).
    static void SimulateFocus(bool focused);
    static void SimulatePause(bool paused);
    static int AddFocusListener(std::function<void(bool)> listener);
    static int AddPauseListener(std::function<void(bool)> listener);
    static int AddQuitListener(std::function<void()> listener);
    static void RemoveListener(int id);

    // Asks the frame loop to end after this frame; quit listeners run once.
    static void Quit();
    static bool IsQuitRequested();

    // Opening a URL is recorded and logged; a desktop browser is used only when enabled.
    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& OpenedUrls();
    static void SetOpenUrlInBrowser(bool enabled);

    // Back to the defaults (used by Engine construction and tests).
    static void Reset();
};

} // namespace engine
