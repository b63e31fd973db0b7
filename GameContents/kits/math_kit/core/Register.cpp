/*
 * Enters the kit's types in the engine's registries under the "MathKit" name. Scene components and
 * the methods that can be called by name go through one module scope, while data assets go to
 * `AssetTypes` directly. The kit's `Settings` base is not among them, because each lesson
 * registers its own derived one through `RegisterLesson`.
 */
#include "GameContents/kits/math_kit/core/Register.h"

#include "GameContents/kits/math_kit/core/CommonObjects.h"
#include "GameContents/kits/math_kit/core/Settings.h"
#include "GameContents/kits/math_kit/counting/CountTracker.h"
#include "GameContents/kits/math_kit/counting/Group.h"
#include "GameContents/kits/math_kit/counting/ShelfContainer.h"
#include "GameContents/kits/math_kit/numbers/NumberCard.h"
#include "GameContents/kits/math_kit/numbers/NumberMovable.h"
#include "GameContents/kits/math_kit/numbers/NumberStill.h"
#include "GameContents/kits/math_kit/row/EquationLine.h"
#include "GameContents/kits/math_kit/row/Hidden.h"
#include "GameContents/kits/math_kit/row/Sign.h"
#include "GameContents/kits/math_kit/tasks/TaskListForLevel.h"
#include "GameContents/kits/math_kit/tasks/WordProblemTask.h"

#include "engine/assets/AssetTypes.h"
#include "engine/core/Registry.h"

namespace GameContents::MathKit {

void Register(engine::Registry& registry)
{
    auto kit = registry.ForModule("MathKit");
    VELMORA_REGISTER_COMPONENTS(kit, NumberStill, NumberMovable, NumberCard, Sign);
    // The registered name is a string apart from the method pointer, so renaming the C++ method
    // does not change the name it is looked up by.
    kit.RegisterMethod<Sign>("ClickMe", &Sign::ClickMe);
    kit.RegisterMethod<NumberStill>("MeClicked", &NumberStill::MeClicked);
    // `AnswerBox` and `SingleObject` are declared through the include of CountTracker.h.
    VELMORA_REGISTER_COMPONENTS(kit, Hidden, EquationLine, CommonObjects, CountTracker, AnswerBox, SingleObject);
    kit.RegisterMethod<SingleObject>("OnClickMe", &SingleObject::OnClickMe);
    VELMORA_REGISTER_COMPONENTS(kit, ShelfContainer, Group);
    // These calls bypass the module scope, so each name spells out its "MathKit." prefix. A new
    // settings asset needs the prefix written by hand as well.
    engine::AssetTypes::RegisterDataAsset<SingleObjectSettings>("MathKit.SingleObjectSettings");
    engine::AssetTypes::RegisterDataAsset<GroupSettings>("MathKit.GroupSettings");
    engine::AssetTypes::RegisterDataAsset<NumberStillSettings>("MathKit.NumberStillSettings");
    engine::AssetTypes::RegisterDataAsset<NumberMovableSettings>("MathKit.NumberMovableSettings");
    engine::AssetTypes::RegisterDataAsset<ColorSettings>("MathKit.ColorSettings");
    engine::AssetTypes::RegisterDataAsset<SignSettings>("MathKit.SignSettings");
    engine::AssetTypes::RegisterDataAsset<TaskListForLevel>("MathKit.TaskListForLevel");
    engine::AssetTypes::RegisterDataAsset<TaskTextList>("MathKit.TaskTextList");
    engine::AssetTypes::RegisterDataAsset<TaskSounds>("MathKit.TaskSounds");
}

} // namespace GameContents::MathKit
