#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/ui/EventSystemHandlers.h"

namespace GameContents::BoardGameKit::TicTacToe {

// One cell of the board, on its image: a press raises the cell's row and column while it is
// interactive.
class BoardCell : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    int I = 0;
    int J = 0;
    engine::Event<int, int> OnCellClicked;
    bool isInteractionEnabled = true;

    template <class V>
    void Fields(V&)
    {
    }

    void init(int i, int j)
    {
        I = i;
        J = j;
    }
    void enableInteraction(bool enable) { isInteractionEnabled = enable; }
    void OnPointerDown(engine::PointerEventData& eventData) override;
};

} // namespace GameContents::BoardGameKit::TicTacToe
