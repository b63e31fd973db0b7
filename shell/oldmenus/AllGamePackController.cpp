/*
 * On start, marks the educators room as current under the static PackId, turns progress saving on,
 * hooks up the back button and fades in.
 */
#include "shell/oldmenus/AllGamePackController.h"

#include "shell/userdata/SaveUserData.h"
#include "shell/oldmenus/MenuTransition.h"

#include "engine/di/Container.h"
#include "engine/ui/Button.h"

namespace Velmora {

void AllGamePackController::Inject(engine::di::Container& container) { _saveUserData = container.TryResolve<SaveUserData>(); }

void AllGamePackController::Start()
{
    if (_saveUserData) {
        _saveUserData->currentTypeRoom = TypeRoom::Educators;
        // PackId is read once here, so it has to be set before this scene starts.
        _saveUserData->SetCurrentRoomId(PackId);
        _saveUserData->saveProgressGame = true;
    }
    if (auto* back = _backButton.Get()) back->OnClick().AddListener(this, &AllGamePackController::OnBack);
    MenuTransition::FadeOut(*this);
}

void AllGamePackController::OnBack() { MenuTransition::ChangeScene(*this, _sceneMainMenu.BuildIndex()); }

} // namespace Velmora
