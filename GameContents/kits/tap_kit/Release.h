#pragma once

namespace GameContents::TapKit {

// Lets go of a piece a game holds (a unique or shared pointer), after the piece's own clean-up;
// nothing when it holds none.
template <class Holder>
void Release(Holder& piece)
{
    if (piece) piece->Destroy();
    piece.reset();
}

} // namespace GameContents::TapKit
