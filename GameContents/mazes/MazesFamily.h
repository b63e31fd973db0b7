#pragma once
#include "GameContents/mazes/MazeCell.h"

#include "engine/core/Event.h"
#include "engine/core/Vector.h"

#include <memory>
#include <string>

namespace GameContents::Mazes {

// Where the family's carriers differ; the defaults are the reference form.
struct MazeSettings {
    // After a repetition press, further presses are not received for this long (0: no lock).
    int repetitionLockMs = 0;
};

// The digit sequence that the generator mixes into its random directions. Its position goes on
// from maze to maze while the app runs (one sequence per module).
struct ProceduralNumberGenerator {
    static inline const std::string key = "036813388926040588306699726479822973039917437";
    int currentPosition = 0;
    // The digit at the current position, as 1 to 4; the position moves on by one.
    int GetNextNumber();
};

// What the family keeps per module (ModuleContext::Family): its settings, its number sequence
// and the class-wide events of its maze scenes.
struct MazesFamily {
    MazeSettings settings;
    ProceduralNumberGenerator numbers;
    engine::Event<std::shared_ptr<MazeGrid>, engine::Vector2Int> MazeCreatedAction;
    engine::Event<engine::Vector3> PlayerPositionUpdatedAction;
    engine::Event<> OnRoutineComplete;
    engine::Event<> AtFinalPosition;
};

} // namespace GameContents::Mazes
