/*
 * Binds the component types of the dragon quests to the type names used in the module's scene
 * documents. Register takes a single module handle, keyed by the type prefix, and each
 * registration below goes through it. Most types are listed in bulk through a macro, while the
 * kit's scroller gets a factory of its own and the strips controller also has eight of its methods
 * registered by name.
 */
#include "GameContents/games/quest/MirrowenCompany_quest_0c7e8747/Register.h"

#include "GameContents/games/quest/MirrowenCompany_quest_0c7e8747/ColourHoles.h"
#include "GameContents/games/quest/MirrowenCompany_quest_0c7e8747/Controllers.h"
#include "GameContents/games/quest/MirrowenCompany_quest_0c7e8747/Hints.h"
#include "GameContents/games/quest/MirrowenCompany_quest_0c7e8747/Quest235.h"
#include "GameContents/games/quest/MirrowenCompany_quest_0c7e8747/Quest236.h"
#include "GameContents/games/quest/MirrowenCompany_quest_0c7e8747/Quest237.h"
#include "GameContents/games/quest/MirrowenCompany_quest_0c7e8747/Quest238.h"
#include "GameContents/games/quest/MirrowenCompany_quest_0c7e8747/Quest239.h"

#include "GameContents/kits/quests/ScrollController.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

#include <functional>

namespace GameContents::MirrowenCompany_quest_0c7e8747 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    // The kit's scroller on the dragon bus: clouds, floating trees and the ground with the boards.
    module.RegisterComponent<Quests::ScrollController>(
        "ScrollController", std::function<Quests::ScrollController*(engine::SceneObject&)>([](engine::SceneObject& obj) {
            // The factory is written out because this component takes constructor arguments.
            // Passing the address of this module's scroll event ties the kit's generic scroller to
            // the dragon bus.
            return obj.AddComponent<Quests::ScrollController>(&Events::OnScrollMove, false, false);
        }));
    // A component type added to this module has to join one of these lists as well.
    VELMORA_REGISTER_COMPONENTS(module, Game235Controller, Game236Controller, Game237Controller, Game239Controller,
        Dragon235Controller, Dragon236Controller, Magafon236, Megafon, CloudController, Help235Controller,
        Help236Controller, Help237Controller, Help238Controller, Help239Controller, ColumnController,
        Quest_1_Controller, Quest_2_Controller, Mouth, Item_q3, Quest_3_Controller, ColorBall_q1,
        Quest_1_238_Controller, Target238_Quest_1, Quest_2_238_Controller, Quest_2_Num, Quest_2_Holle_238,
        Quest_3_238_Controller, Hole_Quest_1, Item_Quest_1, Quest_1_Controller236, Hole_Quest2, Item_Quest2,
        Quest2_Controller236, Quest3_Controller, Lock_q1, Key_q1, Quest_1_Controller237, Quest237_2_Controller);
    using Strips = Quest237_2_Controller;
    // The compiler checks the method pointer but not the string beside it. Renaming a method
    // therefore leaves the registered name as it was, and the two have to be kept in step by hand.
    module.RegisterMethod<Strips>("PressLeft_1", &Strips::PressLeft_1);
    module.RegisterMethod<Strips>("PressLeft_2", &Strips::PressLeft_2);
    module.RegisterMethod<Strips>("PressLeft_3", &Strips::PressLeft_3);
    module.RegisterMethod<Strips>("PressLeft_4", &Strips::PressLeft_4);
    module.RegisterMethod<Strips>("PressRight_1", &Strips::PressRight_1);
    module.RegisterMethod<Strips>("PressRight_2", &Strips::PressRight_2);
    module.RegisterMethod<Strips>("PressRight_3", &Strips::PressRight_3);
    module.RegisterMethod<Strips>("PressRight_4", &Strips::PressRight_4);
    VELMORA_REGISTER_COMPONENTS(module, Q3_237_Controller, Q3_237_Item, Q3_237_Hole, Quest_1_239_Controller,
        Quest_2_239_Controller, Quest_4_239_Controller, Q4_239_Item, Q4_239_Hole);
}

} // namespace GameContents::MirrowenCompany_quest_0c7e8747
