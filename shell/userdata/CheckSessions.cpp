/*
 * Fills the record of the game being played from the game's data, the current room type and the
 * topic lookup. Both services may be absent: `from` is then false and the topic empty.
 */
#include "shell/userdata/CheckSessions.h"

#include "shell/accounts/SaveUserData.h"
#include "shell/catalogue/GameData.h"
#include "shell/catalogue/GameTopicDatabase.h"

#include "engine/di/Container.h"

namespace Velmora {

namespace {
CheckSessions* s_checkSessionsInstance = nullptr;
}

CheckSessions* CheckSessions::Instance() { return s_checkSessionsInstance; }

void CheckSessions::Inject(engine::di::Container& container)
{
    _gameTopicDatabase = container.TryResolve<GameTopicDatabase>();
    _saveUserData = container.TryResolve<SaveUserData>();
}

void CheckSessions::StartGame(const GameData& gameData)
{
    PlaySession session;
    session.gameID = gameData.gameId;
    session.startTime = std::chrono::system_clock::now();
    session.from = _saveUserData && _saveUserData->currentTypeRoom == TypeRoom::LearningPath;
    session.topic = _gameTopicDatabase ? _gameTopicDatabase->TopicOf(gameData.gameId) : std::string();
    session.mechanicCategory = gameData.mechanicsGame;
    // The whole record is replaced, so classNames and endGameType return to their defaults and
    // nothing carries over from the last game.
    playSession = std::move(session);
}

} // namespace Velmora
