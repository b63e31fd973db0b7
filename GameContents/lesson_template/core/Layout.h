#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace GameContents::LessonTemplate {

// Named anchor rectangles of a lesson scene, placed in the editor; lessons slide pieces from
// and to them or parent rows under them. Which of them a scene fills is up to its lesson.
class Layout : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> RightOutScreen, LeftOutScreen, TopOutScreen, BottomOutScreen;
    engine::Ref<engine::RectTransform> TopHlgParent, BottomHlgParent;
    engine::Ref<engine::RectTransform> DashesRefRt, DashesParent;
    engine::Ref<engine::RectTransform> OutScreenShelf;
    // Where finished letters go, and the answer-list game's three letter rows.
    engine::Ref<engine::RectTransform> LettersFinishedRt, TopLettersInitial, TopLettersReplaced, BottomLetters;
    // The answer-list copy: the canvas group on this object turns clear when the scene starts.
    bool _hideOnStart = false;

    template <class V>
    void Fields(V& v)
    {
        v("RightOutScreen", RightOutScreen)("LeftOutScreen", LeftOutScreen)("TopOutScreen", TopOutScreen)(
            "BottomOutScreen", BottomOutScreen)("TopHlgParent", TopHlgParent)("BottomHlgParent", BottomHlgParent)(
            "DashesRefRt", DashesRefRt)("DashesParent", DashesParent)("OutScreenShelf", OutScreenShelf);
        v("LettersFinishedRt", LettersFinishedRt)("TopLettersInitial", TopLettersInitial)(
            "TopLettersReplaced", TopLettersReplaced)("BottomLetters", BottomLetters)("_hideOnStart", _hideOnStart);
    }

protected:
    void Start() override;
};

} // namespace GameContents::LessonTemplate
