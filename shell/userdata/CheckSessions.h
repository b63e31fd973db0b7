#pragma once
#include "engine/core/Behaviour.h"
#include "engine/di/IInjectable.h"

#include <chrono>
#include <memory>
#include <string>

namespace Velmora {

class GameTopicDatabase;
class SaveUserData;
struct GameData;

// The game session being played.
struct PlaySession {
    std::string gameID;
    std::chrono::system_clock::time_point startTime;
    // Started from the learning path.
    bool from = false;
    std::string topic;
    std::string mechanicCategory;
    std::string classNames;
    int endGameType = 0;
};

// Checks the stored sign-in again after every finished game and every back from a game, and
// keeps the record of the game session being played. The first instance to start is kept
// across scene loads; the menus reach it through Instance().
class CheckSessions : public engine::Behaviour, public engine::di::IInjectable {
public:
    // The kept instance, or none.
    static CheckSessions* Instance();

    PlaySession playSession;

    // Opens a new play-session record for the game that has just loaded.
    void StartGame(const GameData& gameData);

    void Inject(engine::di::Container& container) override;

private:
    std::shared_ptr<GameTopicDatabase> _gameTopicDatabase;
    std::shared_ptr<SaveUserData> _saveUserData;
};

} // namespace Velmora
