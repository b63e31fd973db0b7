#pragma once
#include "GameContents/lantorix_kit/PointingHand.h"
#include "GameContents/presented_lesson_kit/MasterScenario.h"
#include "GameContents/presented_lesson_kit/TaskVoice.h"
#include "GameContents/presented_lesson_kit/TeacherElement.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"

#include <memory>
#include <string>
#include <vector>

namespace GameContents::LantorixManagement_introduction_4edff116 {

class FarmIntroductionGameScenario;
using SpritePtr = std::shared_ptr<engine::Sprite>;

// A farm animal to choose: its picture, its button and its pointing hand.
class SelectableFarmElmnt : public engine::Behaviour {
public:
    engine::Ref<FarmIntroductionGameScenario> farmIntroductionGameScenario;
    int id = 0;
    engine::Ref<engine::Button> _btn;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<LantorixKit::HelperPointerq> HelperPointerq;
    engine::Ref<engine::SkeletonGraphic> RigVisual;
    bool isDone = false;

    template <class V>
    void Fields(V& v)
    {
        v("farmIntroductionGameScenario", farmIntroductionGameScenario)("id", id)("_btn", _btn)("canvasGroup", canvasGroup)(
            "HelperPointerq", HelperPointerq)("RigVisual", RigVisual)("isDone", isDone);
    }

    // The item's button: chosen once.
    void Play();
    void PlayHelp();
};

// The card that shows the chosen animal, with an optional extra picture.
class FarmCardElmnt : public engine::Behaviour {
public:
    engine::Ref<engine::Image> pic, graph, item;
    std::vector<SpritePtr> imgs, tablet, items;
    bool hasItems = false;
    engine::Ref<engine::CanvasGroup> itemCanvas;

    template <class V>
    void Fields(V& v)
    {
        v("pic", pic)("graph", graph)("item", item)("imgs", imgs)("tablet", tablet)("items", items)("hasItems", hasItems)(
            "itemCanvas", itemCanvas);
    }

    void Init(int id);
    void Move(engine::Vector3 pos);
};

// The farm's game: the animals appear, a task line asks for one, and a chosen animal is
// presented by the teacher on its card with its lines; after one round per animal the master
// says goodbye.
class FarmIntroductionGameScenario : public PresentedLessonKit::TaskVoiceElement, public PresentedLessonKit::MasterGame {
public:
    std::vector<engine::Ref<SelectableFarmElmnt>> _selectableFruitElmnt;
    engine::Ref<PresentedLessonKit::FarmTeacherElmnt> farmTeacherElmnt;
    engine::Ref<PresentedLessonKit::FarmMasterScenario> farmMasterScenario;
    bool isProduct = false;
    bool isAbout = false;
    std::vector<engine::AudioClipPtr> fruitsAudio, tasksAudio, itGoesAudio, itemsAudio, objectAudios;
    std::string teacherTalkAnimationName;
    engine::Ref<FarmCardElmnt> farmCardElmnt;
    engine::Ref<engine::Transform> upPos, downPos;
    engine::Ref<engine::GraphicRaycaster> _graphicRaycaster;
    bool isBusy = false;
    int iteration = 0;

    template <class V>
    void Fields(V& v)
    {
        v("_selectableFruitElmnt", _selectableFruitElmnt)("farmTeacherElmnt", farmTeacherElmnt)(
            "farmMasterScenario", farmMasterScenario)("isProduct", isProduct)("isAbout", isAbout)("fruitsAudio", fruitsAudio)(
            "tasksAudio", tasksAudio)("itGoesAudio", itGoesAudio)("itemsAudio", itemsAudio)("objectAudios", objectAudios)(
            "teacherTalkAnimationName", teacherTalkAnimationName)("farmCardElmnt", farmCardElmnt)("upPos", upPos)(
            "downPos", downPos)("_graphicRaycaster", _graphicRaycaster)("_audioSource", _audioSource)("isBusy", isBusy)(
            "iteration", iteration);
    }

    void StartGame() override;
    void PlayCard(int id);
    void ResetHelpers();
    void Check();

    engine::Routine SpawnFruits();
    engine::Routine PlayTask(engine::AudioClipPtr audioClip, PresentedLessonKit::FollowUp callback, float delay);
    engine::Routine PlayHelpers(PresentedLessonKit::FollowUp callback);
    engine::Routine CanPlay(bool val);
    engine::Routine PlayWithAwaiter(int id);

private:
    // Clip `id` of a per-item or per-round list; none (logged) past its end.
    engine::AudioClipPtr ClipAt(const std::vector<engine::AudioClipPtr>& clips, int id, const char* list) const;
    void Speak(const engine::AudioClipPtr& clip);
    void TeacherPlays(const std::string& animation);
    void CheckSceneData() const;
    PresentedLessonKit::FollowUp HelpersThenPlay();
};

} // namespace GameContents::LantorixManagement_introduction_4edff116
