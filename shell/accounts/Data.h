#pragma once
#include "shell/accounts/JsonFields.h"

#include <map>
#include <string>
#include <vector>

namespace Velmora {

// The completed games of one room, in the order recorded.
struct DataSaveGame {
    std::string roomId;
    std::vector<std::string> games;

    template <class V>
    void Fields(V& v)
    {
        v("games", games)("roomId", roomId, Json::NoneIfEmpty);
    }
};

// Tutorial-shown flags of one child profile.
struct DataSaveTutorial {
    std::string profileGuid;
    std::map<std::string, bool> tutorials;

    template <class V>
    void Fields(V& v)
    {
        v("profileGuid", profileGuid, Json::NoneIfEmpty)("tutorials", tutorials);
    }
};

// New-label flags of one child profile; true means the label still shows.
struct DataSaveNewLables {
    std::string profileGuid;
    std::map<std::string, bool> newLables;

    template <class V>
    void Fields(V& v)
    {
        v("newLables", newLables)("profileGuid", profileGuid, Json::NoneIfEmpty);
    }
};

// What both save files hold: the progress of the data set and where the child is. The save
// files' field lists keep their keys in the files' order (sorted, as they have always been
// written) and their spellings.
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
