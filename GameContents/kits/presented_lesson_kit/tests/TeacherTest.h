/*
 * Builds in code what the teacher tests need, so that they load no asset files. The JSON text from
 * TeacherSkeleton becomes the rig of the object MakeTeacher returns, and Face reads the shown face
 * back from that rig. The tests make their objects first, step a frame, then call the teacher and
 * step on by the animation and clip lengths given here.
 */
#pragma once
// A teacher of the teacher-state lessons for tests: the skeleton with the face slot "emotions",
// its seven faces and thirteen body animations of given lengths, a voice source, and the lines.
#include "GameContents/kits/presented_lesson_kit/DirectionSfxPlayer.h"
#include "GameContents/kits/presented_lesson_kit/TeacherBase.h"
#include "GameContents/kits/presented_lesson_kit/tests/LessonTest.h"

#include "engine/anim/Skeleton.h"

namespace GameContents::PresentedLessonKit::test {

inline std::string TeacherSkeleton()
{
    std::string faces;
    // The comma goes before each face but the first, since JSON allows no trailing one.
    for (const char* face : {"emphasis", "greeting", "hearts", "idle", "like", "question", "stars"}) {
        if (!faces.empty()) faces += ",";
        faces += std::string("\"") + face + R"(": {"width": 8, "height": 8})";
    }
    // The slot starts with "idle" attached, so a fresh rig already has a face to read.
    return R"({"skeleton": {}, "bones": [{"name": "root"}],
      "slots": [{"name": "emotions", "bone": "root", "attachment": "idle"}],
      "skins": [{"name": "default", "attachments": {"emotions": {)" + faces + R"(}}}],
      "animations": {)" +
           Animations({{"appear", 0.5f}, {"flip", 0.4f}, {"idle", 1.0f}, {"in_corner", 0.5f}, {"out_corner", 0.5f},
                       {"position_center", 0.5f}, {"position_corner", 0.5f}, {"position_out_of_corner", 0.5f},
                       {"talk1", 1.0f}, {"talk2", 1.0f}, {"talk3", 1.0f}, {"to_corner", 0.6f}, {"to_middle", 0.6f}}) +
           "}}";
}

class TeacherTest : public LessonTest {
protected:
    // A teacher of class T with `lineCount` lines and `roundCount` task lines of `seconds` each.
    template <class T>
    T* MakeTeacher(int lineCount, int roundCount, float seconds = 1.0f)
    {
        auto* obj = Node("Teacher", {0, 0, 0});
        auto* teacher = obj->AddComponent<T>();
        teacher->teacherAudio = obj->AddComponent<engine::AudioSource>();
        auto* rig = obj->AddComponent<engine::SkeletonGraphic>();
        rig->SetSkeletonDataAsset(engine::SkeletonData::FromJson(TeacherSkeleton(), "teacher"));
        // The asset has to be set before this call, which builds the skeleton from it.
        rig->Initialize();
        teacher->animator = rig;
        // Names count from zero: a `lineCount` of 5 gives "line0" to "line4", and 0 leaves the
        // list empty, as the missing-line test needs.
        for (int i = 0; i < lineCount; ++i) teacher->lines.push_back(LantorixKit::test::TestClip("line" + std::to_string(i), seconds));
        for (int i = 0; i < roundCount; ++i) teacher->rounds.push_back(LantorixKit::test::TestClip("round" + std::to_string(i), seconds));
        teacher->compliment = LantorixKit::test::TestClip("compliment", seconds);
        teacher->outro = LantorixKit::test::TestClip("outro", seconds);
        return teacher;
    }

    // When another player is already the instance, this one removes itself by the next step, so
    // take its object before stepping.
    DirectionSfxPlayer* MakeSfx(const std::string& name = "Sfx")
    {
        auto* obj = engine::SceneObject::Create(name);
        auto* sfx = obj->AddComponent<DirectionSfxPlayer>();
        sfx->audioSource = obj->AddComponent<engine::AudioSource>();
        sfx->changeEmotionAudio = LantorixKit::test::TestClip("flip", 0.2f);
        return sfx;
    }

    // An empty string means no skeleton, slot or attachment, so the expectation fails instead of
    // the test crashing.
    static std::string Face(TeacherBase* teacher)
    {
        auto* skeleton = teacher->animator->GetSkeleton();
        auto* slot = skeleton ? skeleton->FindSlot("emotions") : nullptr;
        return slot && slot->GetAttachment() ? slot->GetAttachment()->name : "";
    }
};

} // namespace GameContents::PresentedLessonKit::test
