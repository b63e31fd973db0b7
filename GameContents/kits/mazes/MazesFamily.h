#pragma once
#include "GameContents/kits/mazes/MazeCell.h"

#include "engine/core/Event.h"
#include "engine/core/Vector.h"

#include <memory>
#include <string>

namespace GameContents::Mazes {

// Where the family's carriers differ; the defaults are the reference form.
struct MazeSettings {
    // After a repetition press, further presses are not received for this long (0: no lock).
    int repetitionLockMs = 0;
    // The key's digits are added as they are written (0 to 9); when false they are taken as 1 to 4.
    // Either way the direction stays uniform, since 100 draws are a multiple of 4.
    bool keyDigitsAsWritten = false;
    // The tap maze's loader: it places the character, the door and the key parts, removes the
    // whole frame and leaves its holders' scale alone; otherwise the exit at the top right opens.
    bool tapLoader = false;
    // How the drag game's character, step and dragger behave: the earlier form (a move tween on
    // each drag, the path lit on a repeat press), the skeletal walker steered toward the finger
    // every frame, or the picture steered on drag events; both later forms show the hint hand.
    enum class DragForm { Earlier, Walker, Picture };
    DragForm dragForm = DragForm::Earlier;
    // The final step plays "action" on its skeleton and hides its object once that completes.
    bool finalAction = false;
};

// The digit sequence that the generator mixes into its random directions. Its position goes on
// from maze to maze while the app runs (one sequence per module).
struct ProceduralNumberGenerator {
    static inline const std::string key = "036813388926040588306699726479822973039917437";
    int currentPosition = 0;
    bool asWritten = false;
    // The digit at the current position (as 1 to 4 unless `asWritten`); the position moves on by one.
    int GetNextNumber();
};

// What the family keeps per module (ModuleContext::Family): its settings, its number sequence
// and the class-wide events of its maze scenes.
struct MazesFamily {
    MazeSettings settings;
    ProceduralNumberGenerator numbers;
    engine::Event<std::shared_ptr<MazeGrid>, engine::Vector2Int> MazeCreatedAction;
    engine::Event<engine::Vector2Int> CharacterCreated;
    engine::Event<engine::Vector3> PlayerPositionUpdatedAction;
    engine::Event<> OnRoutineComplete;
    engine::Event<> AtFinalPosition;
    engine::Event<> StartDrag, EndDrag;
    // The tap maze's key parts, door and stages.
    engine::Event<> KeyPartCollected;
    engine::Event<> AllPartsCollected;
    engine::Event<> CharacterAtDoor;
};

} // namespace GameContents::Mazes
