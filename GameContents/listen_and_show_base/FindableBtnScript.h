#pragma once
#include "GameContents/listen_and_show_base/BtnScript.h"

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
};

} // namespace GameContents::ListenAndShow
