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

    // The scene's lists, for the games that go quiet rather than fail where the scene lacks them:
    // the general list, the lesson's own, or the Sounds only while both stand; else null.
    static SoundsGen* General();
    static SoundsSpec* Specific();
    static Sounds* Complete();
    // One clip of the general list, named by its getter (`&SoundsGen::Select`); nothing without the list.
    static void PlayGeneral(const engine::AudioClipPtr& (SoundsGen::*clip)() const);

protected:
    SecondInstance SecondInstanceRule() const override { return SecondInstance::DestroyFinishWaking; }
    void Wake() override;
};

} // namespace GameContents::LessonTemplate
