/*
 * Enters the kit's classes in the engine's tables under text names: components and their callable
 * methods through the module handle, data assets through engine::AssetTypes. The names are the
 * contract with whatever looks a type up by text, so renaming a class here also changes the name
 * it is found by.
 */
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
    VELMORA_REGISTER_COMPONENTS(kit, Layout, BlackoutPanel, Sounds, SoundManager, WaitableSoundHelper, VoiceOver);
    // The same class goes in a second time under another name, so either name leads to VoiceOver;
    // dropping this line would leave only the first.
    kit.RegisterComponent<VoiceOver>("MurrelSoundHelper");
    VELMORA_REGISTER_COMPONENTS(kit, InteractorMovable, ShapeMover, SnapMatchChecker, CardFlipSettings, CardFlipperH,
        CardFlipperV, FlipTwoController, CardFlipperMirror, HintsManager, HintObject, HintObjectTo, HintObjectRound,
        HintCustmoWaypoints, HintMover, HLGHelper, VLGHelper, HLGGetter, HorizontalLayoutGroupGetter, GridHelper,
        GridCellHelper, LSAppearDemo, LineAppearDemo);
    // FlipButton is entered once for each flipper class, as an entry binds the name to one
    // component type; a further flipper class would need its own line.
    kit.RegisterMethod<CardFlipperH>("FlipButton", &CardFlipperH::FlipButton);
    kit.RegisterMethod<CardFlipperV>("FlipButton", &CardFlipperV::FlipButton);
    kit.RegisterMethod<CardFlipperMirror>("FlipButton", &CardFlipperMirror::FlipButton);
    // These calls do not go through the module handle, so each name spells out the LessonTemplate
    // prefix that the handle was given once for the components.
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
