/*
 * Finds the hint target among the answer buttons by scanning them in list order. `isClicked` plays
 * no part: a found button stays a target while it is active and `isRight`. On false, `position` is
 * left untouched.
 */
#include "GameContents/kits/listen_and_show_base/FindableBtnScript.h"

#include "engine/core/SceneObject.h"

namespace GameContents::ListenAndShow {

bool FindableBtnScript::RightActivePosition(const std::vector<engine::Ref<engine::Button>>& buttons,
                                            engine::Vector3& position, engine::Vector3 lift)
{
    for (const auto& button : buttons) {
        auto* script = button ? button->GetSceneObject()->GetComponent<FindableBtnScript>() : nullptr;
        if (script && script->isRight && button->GetSceneObject()->ActiveSelf()) {
            position = button->GetTransform()->Position() + lift;
            return true;
        }
    }
    return false;
}

} // namespace GameContents::ListenAndShow
