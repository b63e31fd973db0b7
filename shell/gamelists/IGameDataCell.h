#pragma once

namespace Velmora {

struct GameData;

// A game tile in a recycled list's cell: it shows the record bound to the cell, and empties
// itself when the cell goes back to the pool.
class IGameDataCell {
public:
    virtual ~IGameDataCell() = default;
    virtual void ScrollCellContent(const GameData& gameData) = 0;
    virtual void ScrollCellReturn() = 0;
    // The tile's own tap (the game is selected through the games service).
    virtual void OnClick() = 0;
};

} // namespace Velmora
