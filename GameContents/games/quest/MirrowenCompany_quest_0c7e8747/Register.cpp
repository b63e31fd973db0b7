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
            return obj.AddComponent<Quests::ScrollController>(&Events::OnScrollMove, false, false);
        }));
    module.RegisterComponent<Game235Controller>("Game235Controller");
    module.RegisterComponent<Game236Controller>("Game236Controller");
    module.RegisterComponent<Game237Controller>("Game237Controller");
    module.RegisterComponent<Game239Controller>("Game239Controller");
    module.RegisterComponent<Dragon235Controller>("Dragon235Controller");
    module.RegisterComponent<Dragon236Controller>("Dragon236Controller");
    module.RegisterComponent<Magafon236>("Magafon236");
    module.RegisterComponent<Megafon>("Megafon");
    module.RegisterComponent<CloudController>("CloudController");
    module.RegisterComponent<Help235Controller>("Help235Controller");
    module.RegisterComponent<Help236Controller>("Help236Controller");
    module.RegisterComponent<Help237Controller>("Help237Controller");
    module.RegisterComponent<Help238Controller>("Help238Controller");
    module.RegisterComponent<Help239Controller>("Help239Controller");
    module.RegisterComponent<ColumnController>("ColumnController");
    module.RegisterComponent<Quest_1_Controller>("Quest_1_Controller");
    module.RegisterComponent<Quest_2_Controller>("Quest_2_Controller");
    module.RegisterComponent<Mouth>("Mouth");
    module.RegisterComponent<Item_q3>("Item_q3");
    module.RegisterComponent<Quest_3_Controller>("Quest_3_Controller");
    module.RegisterComponent<ColorBall_q1>("ColorBall_q1");
    module.RegisterComponent<Quest_1_238_Controller>("Quest_1_238_Controller");
    module.RegisterComponent<Target238_Quest_1>("Target238_Quest_1");
    module.RegisterComponent<Quest_2_238_Controller>("Quest_2_238_Controller");
    module.RegisterComponent<Quest_2_Num>("Quest_2_Num");
    module.RegisterComponent<Quest_2_Holle_238>("Quest_2_Holle_238");
    module.RegisterComponent<Quest_3_238_Controller>("Quest_3_238_Controller");
    module.RegisterComponent<Hole_Quest_1>("Hole_Quest_1");
    module.RegisterComponent<Item_Quest_1>("Item_Quest_1");
    module.RegisterComponent<Quest_1_Controller236>("Quest_1_Controller236");
    module.RegisterComponent<Hole_Quest2>("Hole_Quest2");
    module.RegisterComponent<Item_Quest2>("Item_Quest2");
    module.RegisterComponent<Quest2_Controller236>("Quest2_Controller236");
    module.RegisterComponent<Quest3_Controller>("Quest3_Controller");
    module.RegisterComponent<Lock_q1>("Lock_q1");
    module.RegisterComponent<Key_q1>("Key_q1");
    module.RegisterComponent<Quest_1_Controller237>("Quest_1_Controller237");
    module.RegisterComponent<Quest237_2_Controller>("Quest237_2_Controller");
    using Strips = Quest237_2_Controller;
    module.RegisterMethod<Strips>("PressLeft_1", &Strips::PressLeft_1);
    module.RegisterMethod<Strips>("PressLeft_2", &Strips::PressLeft_2);
    module.RegisterMethod<Strips>("PressLeft_3", &Strips::PressLeft_3);
    module.RegisterMethod<Strips>("PressLeft_4", &Strips::PressLeft_4);
    module.RegisterMethod<Strips>("PressRight_1", &Strips::PressRight_1);
    module.RegisterMethod<Strips>("PressRight_2", &Strips::PressRight_2);
    module.RegisterMethod<Strips>("PressRight_3", &Strips::PressRight_3);
    module.RegisterMethod<Strips>("PressRight_4", &Strips::PressRight_4);
    module.RegisterComponent<Q3_237_Controller>("Q3_237_Controller");
    module.RegisterComponent<Q3_237_Item>("Q3_237_Item");
    module.RegisterComponent<Q3_237_Hole>("Q3_237_Hole");
    module.RegisterComponent<Quest_1_239_Controller>("Quest_1_239_Controller");
    module.RegisterComponent<Quest_2_239_Controller>("Quest_2_239_Controller");
    module.RegisterComponent<Quest_4_239_Controller>("Quest_4_239_Controller");
    module.RegisterComponent<Q4_239_Item>("Q4_239_Item");
    module.RegisterComponent<Q4_239_Hole>("Q4_239_Hole");
}

} // namespace GameContents::MirrowenCompany_quest_0c7e8747
