/*
 * Moves the play position on by one, then ends the level after the last item or loads the next.
 */
#include "GameContents/kits/toolkit/tap/SingleTapLogicElementBase.h"

#include "engine/core/SceneObject.h"

namespace GameContents::Toolkit {

void SingleTapLogicElementBase::Next()
{
    ++current;
    if (current >= actionsLength) EndGameLevel();
    else if (GetSceneObject()->ActiveInHierarchy()) StartRoutine(LoadSingle());
}

} // namespace GameContents::Toolkit
