#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventSystemHandlers.h"

#include <functional>

namespace GameContents::ZentrimCompany_sequencing_f714eb44 {

class GameController;

// The column component both games can use: in the walk-the-path mode it hands presses to that
// game's GameMain, else to the jump-the-columns controller; and the highlight flashes the walk
// asks for.
class ColumnControllerNew : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    engine::Ref<GameController> _gameController;
    int MyIndex = 0;
    bool _isNewType = false;

    void SetMe(int index) { MyIndex = index; }
    void SetForNewArchitecture() { _isNewType = true; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void Press();

    void HighlightOnClick();
    void Highlight();
    void HighlightAsCorrect();
    // Red flash with the column, and `attached` when given, shaken; `done` when the flash ends.
    void HighlightAsWrong(engine::Transform* attached, std::function<void()> done);

protected:
    void Start() override;
};

} // namespace GameContents::ZentrimCompany_sequencing_f714eb44
