/*
 * Holds the scene and button tables and the lookups over them. Both public lookups go through one
 * helper, which answers with the Missing text when a key has no entry, so callers get a usable
 * string either way.
 */
#include "shell/services/analytics/AnalyticConstants.h"

namespace Velmora::Analytics {

const std::map<std::string, std::string>& AnalyticConstants::s_sceneIds()
{
    // Built on the first call and kept for the life of the process, so the returned reference
    // stays valid. Several scenes share one id: "categoryscene" and "newgames" both report
    // "main_menu", so reports cannot tell them apart.
    static const std::map<std::string, std::string> table{
        {"IntroScene", "intro"},
        {"mainmenu", "main_menu"},
        {"mainmenu_new_navigation", "main_menu"},
        {"parentalmenu", "for_parents"},
        {"categoryscene", "main_menu"},
        {"loginmenu", "login_page"},
        {"mainroomlearningpath", "main_menu"},
        {"coloringpages", "main_menu"},
        {"drawingpages", "main_menu"},
        {"newgames", "main_menu"},
        {"gamescene", "game_scene"},
        {"onboarding_get_started", "onboarding_get_started"},
        {"onboarding_age", "onboarding_age"},
        {"onboarding_topic", "onboarding_topic"},
        {"onboarding_name", "onboarding_name"},
        {"onboarding_avatar", "onboarding_avatar"},
    };
    return table;
}

const std::map<std::string, std::string>& AnalyticConstants::s_buttonIDs()
{
    // Most ids are the key with "btn_" in front, but "onboarding_get_started" gives
    // "btn_get_started", the same as "get_started", so an id cannot be derived from its key.
    static const std::map<std::string, std::string> table{
        {"back", "btn_back"},
        {"for_parents", "btn_for_parents"},
        {"more_apps", "btn_more_apps"},
        {"more_apps_close", "btn_more_apps_close"},
        {"privacy", "btn_privacy"},
        {"terms", "btn_terms"},
        {"ihvnacc", "btn_ihvnacc"},
        {"get_started", "btn_get_started"},
        {"recover_pass", "btn_recover_pass"},
        {"skip", "btn_skip"},
        {"sign_up", "btn_sign_up"},
        {"sign_in", "btn_sign_in"},
        {"sign_out", "btn_sign_out"},
        {"onboarding_skip", "btn_onboarding_skip"},
        {"onboarding_continue", "btn_onboarding_continue"},
        {"onboarding_get_started", "btn_get_started"},
    };
    return table;
}

static std::string Lookup(const std::map<std::string, std::string>& table, const std::string& key)
{
    // Uses find because the table is const and operator[] would insert missing keys.
    auto found = table.find(key);
    return found == table.end() ? AnalyticConstants::Missing : found->second;
}

// "parentalmenu" gives "for_parents", while "ParentalMenu" gives "null".
std::string AnalyticConstants::GetSceneId(const std::string& key) { return Lookup(s_sceneIds(), key); }
std::string AnalyticConstants::GetButtonId(const std::string& key) { return Lookup(s_buttonIDs(), key); }

} // namespace Velmora::Analytics
