#pragma once
#include <map>
#include <string>
#include <vector>

namespace Velmora {

// The completed games of one room, in the order recorded.
struct DataSaveGame {
    std::string roomId;
    std::vector<std::string> games;
};

// Tutorial-shown flags of one child profile.
struct DataSaveTutorial {
    std::string profileGuid;
    std::map<std::string, bool> tutorials;
};

// New-label flags of one child profile; true means the label still shows.
struct DataSaveNewLables {
    std::string profileGuid;
    std::map<std::string, bool> newLables;
};

// What both save files hold: the progress of the data set and where the child is.
struct Data {
    std::vector<DataSaveGame> games;
    std::vector<DataSaveTutorial> tutorials;
    std::vector<DataSaveNewLables> newLables;
    // The room, pack or category the child plays in.
    std::string currentRoomId;
    // "Room {story}", rebuilt from the story number whenever the file is read.
    std::string currentLearningRoomId;
    int currentStoryId = 0;

    virtual ~Data() = default;
};

} // namespace Velmora
