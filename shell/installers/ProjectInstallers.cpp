#include "shell/installers/ProjectInstallers.h"

#include "shell/installers/AnalyticsInstaller.h"
#include "shell/installers/AppSettingsInstaller.h"
#include "shell/installers/PlatformsServiceInstaller.h"
#include "shell/installers/StorageServiceInstaller.h"
#include "shell/installers/ThematicInstaller.h"
#include "shell/installers/RestServices.h"
#include "shell/catalogue/CatalogueScenes.h"
#include "shell/catalogue/PackedData.h"
#include "shell/parents/ForParentsScene.h"
#include "shell/services/analytics/MeasurementPartnerSettings.h"
#include "shell/scenes/ShellSceneNames.h"

#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/di/ProjectContext.h"

namespace Velmora::Installers {

namespace {
// Marks an engine whose project context has the installers listed.
struct ProjectInstallersListed {
    bool listed = false;
};
} // namespace

std::vector<std::shared_ptr<engine::di::IInstaller>> ProjectInstallers::Create()
{
    std::vector<std::shared_ptr<engine::di::IInstaller>> installers;

    auto settings = std::make_shared<AppSettingsInstaller>();
    settings->_gameResolutionDataLibrary = std::make_shared<ResolutionData::GameResolutionDataScriptableLibrary>();
    settings->_gameResolutionDataLibrary->OnValidate(); // the reference shapes, until the table is tuned
    settings->_resolutionScaleConfig = std::make_shared<Performance::GamesResolutionScaleConfigScriptable>();
    settings->_categoryScene = CatalogueScenes::CategoryScene(engine::Engine::Current().GetRegistry());
    settings->_forParentsScene.buildIndex = engine::Engine::Current().GetRegistry().SceneBuildIndex(Parents::ForParentsScene::Name);
    // The games list itself is read by the game loader; the rest is packed data.
    using Catalogue::LoadPackedData;
    settings->_avatarDatabase = LoadPackedData<AvatarDatabase>("AvatarDatabase");
    settings->_roomsDatabase = LoadPackedData<RoomsDatabase>("RoomsDatabase");
    settings->_gameTopicDatabase = LoadPackedData<GameTopicDatabase>("GameTopicDatabase");
    settings->_categoryesGames = LoadPackedData<CategoryesGame>("CategoryesGame");
    settings->_gamesBarDatabase = LoadPackedData<GamesBarDatabase>("GamesBarDatabase");
    settings->_ageRangeDatabase = LoadPackedData<AgeRangeDatabaseScriptable>("AgeRangeDatabaseScriptable");
    settings->_topicsDatabase = LoadPackedData<TopicsDatabaseScriptable>("TopicsDatabaseScriptable");
    settings->_mainMenuViewData = LoadPackedData<MainMenuViewData>("MainMenuViewData");
    installers.push_back(settings);

    // The REST client and the five endpoint services (created on first use).
    installers.push_back(std::make_shared<APIServicesInstaller>());

    // The themes, from the packed configuration; a theme that names no transition or login
    // scene uses the shell's own, and the menus' placeholders for the rest.
    auto thematic = std::make_shared<ThematicInstaller>();
    auto themes = Catalogue::LoadPackedData<ThemesConfig>("ThemesConfig");
    auto& registry = engine::Engine::Current().GetRegistry();
    for (Theme* theme : {&themes->DefaultTheme, &themes->AlternativeTheme}) {
        if (!theme->SceneTransition.IsSet())
            theme->SceneTransition.buildIndex = registry.SceneBuildIndex(ShellSceneNames::Transition);
        if (!theme->SceneLoginMenu.IsSet())
            theme->SceneLoginMenu.buildIndex = registry.SceneBuildIndex(ShellSceneNames::Login);
    }
    CatalogueScenes::FillUnset(*themes, registry);
    thematic->_config = themes;
    installers.push_back(thematic);

    installers.push_back(std::make_shared<PlatformsServiceInstaller>());
    installers.push_back(std::make_shared<StorageServiceInstaller>());

    auto analytics = std::make_shared<AnalyticsInstaller>();
    // The partner's key is configuration (environment or packaged settings file).
    const auto partner = Analytics::MeasurementPartnerSettings::Load();
    analytics->_appsFlyerPreferences.DevKey = partner.DevKey;
    analytics->_appsFlyerPreferences.AppId = partner.AppId;
    analytics->_appsFlyerPreferences.IsGetConversionData = partner.IsGetConversionData;
    installers.push_back(analytics);

    return installers;
}

void ProjectInstallers::AddTo(engine::di::ProjectContext& context)
{
    auto& marker = engine::Engine::Current().Service<ProjectInstallersListed>();
    if (marker.listed || context.IsBuilt()) return;
    marker.listed = true;
    for (auto& installer : Create()) context.AddInstaller(installer);
}

} // namespace Velmora::Installers
