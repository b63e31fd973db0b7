/*
 * Declares the farm lesson's three scene components: an animal to choose, the card that shows it,
 * and the game that runs the rounds. Animal and game refer to each other, the animal to report a
 * choice and the game to start hands and mark animals done. Round flow comes from ChooseItemGame,
 * which reaches the teacher and the master through the two overrides at the end.
 */
#pragma once
#include "GameContents/kits/lantorix_kit/PointingHand.h"
#include "GameContents/kits/presented_lesson_kit/ChooseItemGame.h"
#include "GameContents/kits/presented_lesson_kit/ItemCard.h"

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

// A farm animal to choose: its picture, its button and its pointing hand.
class SelectableFarmElmnt : public engine::Behaviour {
public:
    engine::Ref<FarmIntroductionGameScenario> farmIntroductionGameScenario;
    // Must equal the animal's index in the game's _selectableFruitElmnt: PlayCard uses it to pick
    // the animal, its lines and its card picture.
    int id = 0;
    engine::Ref<engine::Button> _btn;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<LantorixKit::HelperPointerq> HelperPointerq;
    engine::Ref<engine::SkeletonGraphic> RigVisual;
    // Set as soon as the presentation starts, not when it ends; the hand skips animals that have
    // it.
    bool isDone = false;

    // Pairs each member with the name the visitor knows it by. A renamed string no longer matches
    // data stored under the old name.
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
class FarmCardElmnt : public PresentedLessonKit::ItemCardElmnt {
public:
    // Filled by Init from items at the chosen id, and only while hasItems is set.
    engine::Ref<engine::Image> item;
    std::vector<PresentedLessonKit::SpritePtr> items;
    bool hasItems = false;
    // Fades in during a product presentation and drops to alpha 0 as the card leaves, so the next
    // animal starts without it.
    engine::Ref<engine::CanvasGroup> itemCanvas;

    // Lists inherited members such as pic and imgs beside the card's own; a new member has to be
    // added here for the visitor to see it.
    template <class V>
    void Fields(V& v)
    {
        v("pic", pic)("graph", graph)("item", item)("imgs", imgs)("tablet", tablet)("items", items)("hasItems", hasItems)(
            "itemCanvas", itemCanvas);
    }

    // Lets the base card set itself up for the id first, then adds the extra picture.
    void Init(int id) override;
};

// The farm's game: the animals appear, a task line asks for one, and a chosen animal is
// presented by the teacher on its card with its lines; after one round per animal the master
// says goodbye.
class FarmIntroductionGameScenario : public PresentedLessonKit::ChooseItemGame {
public:
    FarmIntroductionGameScenario() : ChooseItemGame("FarmIntroductionGameScenario") {}
    std::vector<engine::Ref<SelectableFarmElmnt>> _selectableFruitElmnt;
    engine::Ref<PresentedLessonKit::FarmTeacherElmnt> farmTeacherElmnt;
    engine::Ref<PresentedLessonKit::FarmMasterScenario> farmMasterScenario;
    // Product adds the extra picture and the object line, about adds the object line alone; the
    // flags are independent and may both be set.
    bool isProduct = false;
    bool isAbout = false;
    // Each list is indexed by animal id, unlike tasksAudio, which goes by round.
    std::vector<engine::AudioClipPtr> itGoesAudio, itemsAudio, objectAudios;
    engine::Ref<FarmCardElmnt> farmCardElmnt;
    // Places the card moves to when a presentation opens and when it closes.
    engine::Ref<engine::Transform> upPos, downPos;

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
    engine::Routine PlayHelpers(PresentedLessonKit::FollowUp callback);
    engine::Routine PlayWithAwaiter(int id);

protected:
    PresentedLessonKit::TeacherElement* Teacher() const override { return farmTeacherElmnt.Get(); }
    PresentedLessonKit::MasterScenario* Master() const override { return farmMasterScenario.Get(); }

private:
    // Builds the follow-up that starts a hand and then opens the choice.
    PresentedLessonKit::FollowUp HelpersThenPlay();
};

} // namespace GameContents::LantorixManagement_introduction_4edff116
