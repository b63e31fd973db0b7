/*
 * Reacts to a tap on a pack tile by storing the pack's games and id where other code can read
 * them, then changing the scene.
 */
#include "shell/oldmenus/PackBlueprintsAllGames.h"

#include "shell/gamelists/AllGamesSettingsData.h"
#include "shell/oldmenus/AllGamePackController.h"
#include "shell/oldmenus/MenuTransition.h"

#include "apptoolkit/sound/AudioManager.h"

#include "engine/ui/Button.h"

namespace Velmora {

void PackBlueprintsAllGames::Start()
{
    if (auto* b = button.Get()) b->OnClick().AddListener(this, &PackBlueprintsAllGames::OnLaodScenes);
}

void PackBlueprintsAllGames::OnLaodScenes()
{
    KernUtils::SoundManager::Audio::AudioManager::Click();
    onClickEvent.Raise();
    // The settings are optional; without them the pack id is still set and the scene still
    // changes.
    if (allGamesSettingsData) {
        allGamesSettingsData->games.clear();
        allGamesSettingsData->games = games;
    }
    AllGamePackController::PackId = packId;
    MenuTransition::ChangeScene(*this, _scene.BuildIndex());
}

} // namespace Velmora
