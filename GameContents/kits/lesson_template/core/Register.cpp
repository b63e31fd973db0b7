#include "GameContents/kits/lesson_template/core/Register.h"

#include "GameContents/kits/lesson_template/appear/LSAppearDemo.h"
#include "GameContents/kits/lesson_template/appear/LineAppearDemo.h"
#include "GameContents/kits/lesson_template/blackout/BlackoutPanel.h"
#include "GameContents/kits/lesson_template/core/Layout.h"
#include "GameContents/kits/lesson_template/drag/InteractorMovable.h"
#include "GameContents/kits/lesson_template/flip/CardFlip.h"
#include "GameContents/kits/lesson_template/flip/CardFlipperMirror.h"
#include "GameContents/kits/lesson_template/hint/HintKinds.h"
#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/lesson_template/layout/GridHelper.h"
#include "GameContents/kits/lesson_template/layout/HLGSettings.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"
#include "GameContents/kits/lesson_template/sound/SoundManager.h"
#include "GameContents/kits/lesson_template/sound/Sounds.h"
#include "GameContents/kits/lesson_template/sound/WaitableSoundHelper.h"

#include "engine/assets/AssetTypes.h"
#include "engine/core/Registry.h"

namespace GameContents::LessonTemplate {

void Register(engine::Registry& registry)
{
    auto kit = registry.ForModule("LessonTemplate");
    kit.RegisterComponent<Layout>("Layout");
    kit.RegisterComponent<BlackoutPanel>("BlackoutPanel");
    kit.RegisterComponent<Sounds>("Sounds");
    kit.RegisterComponent<SoundManager>("SoundManager");
    kit.RegisterComponent<WaitableSoundHelper>("WaitableSoundHelper");
    kit.RegisterComponent<VoiceOver>("VoiceOver");
    kit.RegisterComponent<VoiceOver>("MurrelSoundHelper");
    kit.RegisterComponent<InteractorMovable>("InteractorMovable");
    kit.RegisterComponent<ShapeMover>("ShapeMover");
    kit.RegisterComponent<SnapMatchChecker>("SnapMatchChecker");
    kit.RegisterComponent<CardFlipSettings>("CardFlipSettings");
    kit.RegisterComponent<CardFlipperH>("CardFlipperH");
    kit.RegisterComponent<CardFlipperV>("CardFlipperV");
    kit.RegisterComponent<FlipTwoController>("FlipTwoController");
    kit.RegisterComponent<CardFlipperMirror>("CardFlipperMirror");
    kit.RegisterComponent<HintsManager>("HintsManager");
    kit.RegisterComponent<HintObject>("HintObject");
    kit.RegisterComponent<HintObjectTo>("HintObjectTo");
    kit.RegisterComponent<HintObjectRound>("HintObjectRound");
    kit.RegisterComponent<HintCustmoWaypoints>("HintCustmoWaypoints");
    kit.RegisterComponent<HintMover>("HintMover");
    kit.RegisterComponent<HLGHelper>("HLGHelper");
    kit.RegisterComponent<VLGHelper>("VLGHelper");
    kit.RegisterComponent<HLGGetter>("HLGGetter");
    kit.RegisterComponent<HorizontalLayoutGroupGetter>("HorizontalLayoutGroupGetter");
    kit.RegisterComponent<GridHelper>("GridHelper");
    kit.RegisterComponent<GridCellHelper>("GridCellHelper");
    kit.RegisterComponent<LSAppearDemo>("LSAppearDemo");
    kit.RegisterComponent<LineAppearDemo>("LineAppearDemo");
    kit.RegisterMethod<CardFlipperH>("FlipButton", &CardFlipperH::FlipButton);
    kit.RegisterMethod<CardFlipperV>("FlipButton", &CardFlipperV::FlipButton);
    kit.RegisterMethod<CardFlipperMirror>("FlipButton", &CardFlipperMirror::FlipButton);
    engine::AssetTypes::RegisterDataAsset<FlipSettings>("LessonTemplate.FlipSettings");
    engine::AssetTypes::RegisterDataAsset<HLGSettings>("LessonTemplate.HLGSettings");
    engine::AssetTypes::RegisterDataAsset<SettingsLineAppearDemo>("LessonTemplate.SettingsLineAppearDemo");
    engine::AssetTypes::RegisterDataAsset<LineAppearDemoSettings>("LessonTemplate.LineAppearDemoSettings");
    engine::AssetTypes::RegisterDataAsset<InteractableMovableSettings>("LessonTemplate.InteractableMovableSettings");
    engine::AssetTypes::RegisterDataAsset<SoundsGen>("LessonTemplate.SoundsGen");
    engine::AssetTypes::RegisterDataAsset<SoundsSpec>("LessonTemplate.SoundsSpec");
    engine::AssetTypes::RegisterDataAsset<SoundToEmotionCont>("LessonTemplate.SoundToEmotionCont");
}

} // namespace GameContents::LessonTemplate
