#pragma once
#include "GameContents/kits/counting_kit/HintControllers.h"
#include "GameContents/kits/counting_kit/MegaPhoneController.h"
#include "GameContents/kits/counting_kit/SoundController.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <string>
#include <vector>

namespace GameContents::TaskelCompany_puzzles_8c237404 {

class BoneSlot;
class MedicalTap;

// The doctor game: the greeting on the main panel, three bones dragged onto their slots, three
// tools tapped in the order the speech bubble shows them, and the happy end; each panel change
// goes behind the full-screen fader.
class GameController : public engine::Behaviour {
public:
    static constexpr float kFade = 0.5f;

    engine::Ref<engine::Transform> mainPanel, bonePanel, legPanel;
    engine::Ref<engine::SkeletonGraphic> doctor, girl, leg;
    std::string greetings, idle, happy;
    std::string girlWrong, girlHappy;
    std::string bottle, band, marker;
    engine::Ref<engine::Image> fader;
    engine::Ref<CountingKit::SoundController> soundController;
    engine::Ref<CountingKit::MegaPhoneController> megaphoneController;
    engine::Ref<CountingKit::HintDragController> hintDragController;
    engine::Ref<CountingKit::HintTapController> hintTapController;
    engine::Ref<engine::RectTransform> bubble;
    engine::Vector3 moveDestitaion, oldDestitation;
    std::vector<engine::Ref<MedicalTap>> medicalEquipments;
    std::vector<engine::Ref<engine::SceneObject>> boneObjects;
    std::vector<engine::Ref<BoneSlot>> boneSlots;
    int progress = 0;
    int currentId = 0;
    bool isClickable = false;

    template <class V>
    void Fields(V& v)
    {
        v("mainPanel", mainPanel)("bonePanel", bonePanel)("legPanel", legPanel)("doctor", doctor)("girl", girl)(
            "leg", leg)("greetings", greetings)("idle", idle)("happy", happy)("girlWrong", girlWrong)(
            "girlHappy", girlHappy)("bottle", bottle)("band", band)("marker", marker)("fader", fader)(
            "soundController", soundController)("megaphoneController", megaphoneController)(
            "hintDragController", hintDragController)("hintTapController", hintTapController)("bubble", bubble)(
            "moveDestitaion", moveDestitaion)("oldDestitation", oldDestitation)(
            "medicalEquipments", medicalEquipments)("boneObjects", boneObjects)("boneSlots", boneSlots);
    }

    int CurrentId() const { return currentId; }
    void SetCurrentId(int value) { currentId = value; }
    int Progress() const { return progress; }
    void SetProgress(int value) { progress = value; }
    bool IsClickable() const { return isClickable; }

    // A slot has counted a bone: the third one ends the bone stage.
    void Complete();
    // A tool has advanced `currentId`: the treatment and the next bubble icon.
    void LegComplete();
    engine::Routine InitDragHint();
    engine::Routine InitTapHint();
    void InitDragHelper();
    void InitTapHelper();
    void MakeEquipmentEnabled();
    void MakeEquipmentDisabled();
    void RemoveItSelf(MedicalTap* tool);

protected:
    void Awake() override;
    void Start() override;

private:
    void GreetingsAnimation();
    void GirlWrong();
    engine::Routine FadeOutMainPanel();
    engine::Routine FadeOutBonePanel();
    engine::Routine BubbleAppearance();
    engine::Routine ChildDisApp(int hide, int show, float wait);
    engine::Routine FadeOutLegPanel();
    engine::Routine EndGame();
    void HintDragValidator();
    void HintTapValidator();
    void HideRepetition();
    // Plays `animation` on track 0 of `rig` (a missing rig or animation is said and skipped).
    engine::TrackEntryPtr Play(engine::SkeletonGraphic* rig, const std::string& animation, bool loop);
    engine::Transform* BubbleChild(int index) const;
    void FadeFaces(float alpha);
    float VoiceLength(int index) const;
    float SoundLength(int index) const;
};

} // namespace GameContents::TaskelCompany_puzzles_8c237404
