#include "shell/installers/ProjectInstallers.h"

#include "shell/installers/AnalyticsInstaller.h"
#include "shell/installers/AppSettingsInstaller.h"
#include "shell/installers/PlatformsServiceInstaller.h"
#include "shell/installers/StorageServiceInstaller.h"
#include "shell/installers/ThematicInstaller.h"
#include "shell/services/analytics/MeasurementPartnerSettings.h"
#include "shell/startup/ShellScenes.h"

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
    installers.push_back(settings);

    // APIServicesInstaller (APIServicesInstallerOf): RestApiService and the five endpoint
    // services come with the accounts and REST subsystem.

    // The themes: the default theme's scenes of the build; the seasonal theme comes with the
    // game catalogue.
    auto thematic = std::make_shared<ThematicInstaller>();
    auto themes = std::make_shared<ThemesConfig>();
    auto& registry = engine::Engine::Current().GetRegistry();
    themes->DefaultTheme.SceneTransition.buildIndex = registry.SceneBuildIndex(Startup::ShellScenes::Transition);
    themes->DefaultTheme.SceneLoginMenu.buildIndex = registry.SceneBuildIndex(Startup::ShellScenes::Login);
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
