#pragma once
#include <map>
#include <string>

namespace Velmora::Analytics {

// Event and parameter names, and the tables that turn the app's scene and button keys into
// the short ids the reports use.
class AnalyticConstants {
public:
    // Events.
    static constexpr const char* ButtonClicked = "button_clicked";
    static constexpr const char* OpenScene = "open_scene";
    static constexpr const char* CloseScene = "close_scene";
    static constexpr const char* StartGame = "start_game";
    static constexpr const char* GameFinished = "game_finished";
    static constexpr const char* GameLeft = "game_left";
    static constexpr const char* ParentalGate = "parental_gate";
    static constexpr const char* SignOutCompleted = "sign_out_completed";
    static constexpr const char* RegistrationCompleted = "registration_completed";
    static constexpr const char* SessionBegin = "session_begin";
    static constexpr const char* SessionStop = "session_stop";
    static constexpr const char* ShelfDownloadButtonClicked = "shelf_download_button_clicked";

    // Parameters.
    static constexpr const char* Scene = "scene";
    static constexpr const char* Button = "button";
    static constexpr const char* Category = "category";
    static constexpr const char* Subcategory = "subcategory";
    static constexpr const char* Game = "game";
    static constexpr const char* LastSessionInterval = "last_session_interval";
    static constexpr const char* Duration = "duration";
    static constexpr const char* AppID = "AppID";

    // What an unknown key maps to.
    static constexpr const char* Missing = "null";

    static const std::map<std::string, std::string>& s_sceneIds();
    static const std::map<std::string, std::string>& s_buttonIDs();

    // Case-sensitive lookups; "null" for a key that is not in the table.
    static std::string GetSceneId(const std::string& key);
    static std::string GetButtonId(const std::string& key);
};

} // namespace Velmora::Analytics
