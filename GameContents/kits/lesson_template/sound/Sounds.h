#pragma once
#include "GameContents/kits/lesson_template/core/SceneSingleton.h"
#include "GameContents/kits/lesson_template/sound/SoundsGen.h"
#include "GameContents/kits/lesson_template/sound/SoundsSpec.h"

#include <memory>

namespace GameContents::LessonTemplate {

// Hands out the lesson's two sound assets: `G` general, `S` this lesson's voices.
class Sounds : public SceneSingleton<Sounds> {
public:
    std::shared_ptr<SoundsGen> G;
    std::shared_ptr<SoundsSpec> S;

    template <class V>
    void Fields(V& v)
    {
        v("G", G)("S", S);
    }

protected:
    SecondInstance SecondInstanceRule() const override { return SecondInstance::DestroyFinishWaking; }
    void Wake() override;
};

} // namespace GameContents::LessonTemplate
