/*
 * Searches the games database by id and hands the matches to the list. Start subscribes to the
 * input field, so each change of the text runs LoadSearch, and the end of an edit can run it once
 * more through OnInputEndSearch. OnDestroy takes the text subscription back.
 */
#include "shell/oldmenus/AllGameScreenController.h"

#include "shell/userdata/SaveUserData.h"
#include "shell/catalogue/IGamesDatabase.h"
#include "shell/gamelists/SimpleGameList.h"
#include "shell/oldmenus/MenuTransition.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"

namespace Velmora {

void AllGameScreenController::Inject(engine::di::Container& container)
{
    _saveUserData = container.TryResolve<SaveUserData>();
    _gamesDatabase = container.TryResolve<IGamesDatabase>();
}

void AllGameScreenController::Start()
{
    if (_saveUserData) {
        _saveUserData->currentTypeRoom = TypeRoom::None;
        _saveUserData->saveProgressGame = true;
    }
    if (auto* back = _backButton.Get()) back->OnClick().AddListener(this, &AllGameScreenController::OnBack);
    if (auto* field = _searchInputField.Get()) {
        field->OnValueChanged().AddListener(this, &AllGameScreenController::OnValueChangedSearch);
        // Remembers that the listener was really added, so OnDestroy removes it only in that case.
        _listening = true;
    }
    MenuTransition::FadeOut(*this);
}

void AllGameScreenController::OnDestroy()
{
    if (auto* field = _searchInputField.Get(); field && _listening)
        field->OnValueChanged().RemoveListener(this, &AllGameScreenController::OnValueChangedSearch);
}

void AllGameScreenController::OnBack() { MenuTransition::ChangeScene(*this, _sceneMainMenu.BuildIndex()); }

void AllGameScreenController::LoadSearch(const std::string& result)
{
    engine::Log::Info(result);
    // Stays empty without a database, and the list is then shown with no games. The text may stand
    // anywhere in an id: "zz" finds "puzzle".
    std::vector<GameData> found;
    if (_gamesDatabase)
        for (const auto& [id, game] : _gamesDatabase->Games())
            if (result.empty() || game.gameId.find(result) != std::string::npos) found.push_back(game);
    if (auto* list = _simpleGameList.Get()) list->Show(found);
    engine::Log::Info(result);
}

void AllGameScreenController::OnInputEndSearch(const std::string& result, engine::InputField::EndEditReason reason)
{
    using Reason = engine::InputField::EndEditReason;
    // Ending the edit for another reason leaves the list as it was.
    if (reason == Reason::Deselect || reason == Reason::Done || reason == Reason::Next) LoadSearch(result);
}

} // namespace Velmora
