#pragma once
#include "GameContents/kits/listen_and_show_base/BtnScript.h"

#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/ui/Button.h"

#include <vector>

namespace GameContents::ListenAndShow {

// An answer button of the games where any number can be right and each is found once: right
// or not (from the scene or the set-up), and found.
class FindableBtnScript : public BtnScript {
public:
    bool isRight = false;
    bool isClicked = false;

    template <class V>
    void Fields(V& v)
    {
        v("isRight", isRight)("isClicked", isClicked);
    }

    // Where the hint hand points: the world position of the first active button of `buttons`
    // whose script is the right answer, raised by `lift`; false when none is.
    static bool RightActivePosition(const std::vector<engine::Ref<engine::Button>>& buttons, engine::Vector3& position,
                                    engine::Vector3 lift = {});
};

} // namespace GameContents::ListenAndShow
