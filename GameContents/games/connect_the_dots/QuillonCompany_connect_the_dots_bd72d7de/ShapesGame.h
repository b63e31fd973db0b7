#pragma once
#include "GameContents/games/connect_the_dots/QuillonCompany_connect_the_dots_bd72d7de/Shape.h"

#include "GameContents/kits/connect_the_dots/DotsGame.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

#include <vector>

namespace GameContents::QuillonCompany_connect_the_dots_bd72d7de {

// The star game: picture after picture in scene order, its stars tapped one by one, then
// coloured, named and crossed to the next behind the dimmed screen; one finish after the last.
class ShapesGame : public ConnectTheDots::DotsGame<ShapesGame, Shape> {
public:
    // The shown star that waits, tapped in place; no hint before a star is out or after the
    // last is tapped.
    bool GetHintPositions(engine::Vector2& startPos, engine::Vector2& endPos,
                          engine::SceneObject*& objectOnHint) override;
    void ShapeCompleted();

    engine::Routine InitializeGameCrnt();
    engine::Routine ShowShape(bool firstShow);

private:
    void SpeakTask();
};

} // namespace GameContents::QuillonCompany_connect_the_dots_bd72d7de
