#pragma once
// The dress-up kit's test scene: the lesson canvas with its voice, trigger boxes, and the
// repeat press's check.
#include "GameContents/kits/lesson_template/testing/CanvasGameTest.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "protocol/GameEventManager.h"

#include <gtest/gtest.h>

namespace GameContents::DressUpBase::test {

class DressUpTest : public LessonTemplate::testing::CanvasGameTest {
protected:
    static engine::BoxCollider2D* Trigger(engine::SceneObject* obj, engine::Vector2 size)
    {
        auto* box = obj->AddComponent<engine::BoxCollider2D>();
        box->SetSize(size);
        box->SetIsTrigger(true);
        return box;
    }
    static engine::Vector2 At(engine::SceneObject* o) { return CanvasGameTest::At(o->GetTransform()); }

    // The repeat press: at once the megaphone shows and the button hides; the button is still
    // hidden `stillHidden` seconds on (when given), and `endsAfter` seconds after that the
    // megaphone has gone and the button is back.
    void ExpectRepeatPressReplaysTheTask(float stillHidden, float endsAfter)
    {
        GameEventManager::TriggerButtonRepetitionClick();
        Step();
        EXPECT_TRUE(voice->MegaphoneIsShown());
        EXPECT_FALSE(voice->RepetitionIconIsShown());
        if (stillHidden > 0) {
            Seconds(stillHidden);
            EXPECT_FALSE(voice->RepetitionIconIsShown());
        }
        Seconds(endsAfter);
        EXPECT_FALSE(voice->MegaphoneIsShown());
        EXPECT_TRUE(voice->RepetitionIconIsShown());
    }

    LessonTemplate::VoiceOver* voice = nullptr;
};

} // namespace GameContents::DressUpBase::test
