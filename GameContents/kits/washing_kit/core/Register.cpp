/*
 * Makes the washing kit's components, some of their methods and its two settings assets known to
 * the engine's registry. Components go through the kit's module handle, the instruments with a
 * press and a release method through a shared helper, and the settings through the asset types.
 */
#include "GameContents/kits/washing_kit/core/Register.h"

#include "GameContents/kits/washing_kit/affect/LongAffector.h"
#include "GameContents/kits/washing_kit/brush/ImageBrush.h"
#include "GameContents/kits/washing_kit/brush/LocalCoords.h"
#include "GameContents/kits/washing_kit/core/GameMain.h"
#include "GameContents/kits/washing_kit/core/Settings.h"
#include "GameContents/kits/washing_kit/instruments/BigBrush.h"
#include "GameContents/kits/washing_kit/instruments/Brush.h"
#include "GameContents/kits/washing_kit/instruments/HairDryer.h"
#include "GameContents/kits/washing_kit/instruments/Iron.h"
#include "GameContents/kits/washing_kit/instruments/Rag.h"
#include "GameContents/kits/washing_kit/instruments/Shampoo.h"
#include "GameContents/kits/washing_kit/instruments/Shower.h"
#include "GameContents/kits/washing_kit/instruments/Sponge.h"
#include "GameContents/kits/washing_kit/layers/DirtsManager.h"
#include "GameContents/kits/washing_kit/layers/FoamsManager.h"
#include "GameContents/kits/washing_kit/layers/SoapManager.h"
#include "GameContents/kits/washing_kit/layers/WetnessManager.h"
#include "GameContents/kits/washing_kit/zones/AffectManager.h"
#include "GameContents/kits/washing_kit/zones/ZoneAffector.h"

#include "engine/assets/AssetTypes.h"
#include "engine/core/Registry.h"

namespace GameContents::WashingKit {

namespace {
// The type must have both methods under exactly these names, or the call does not compile. The
// component's name is passed as text, separately from the type, so the two have to be kept in step
// by hand when a class is renamed.
template <class T>
void RegisterPressAndRelease(engine::Registry::Module& kit, const std::string& name)
{
    kit.RegisterComponent<T>(name);
    kit.RegisterMethod<T>("TurnOnEventTrigger", &T::TurnOnEventTrigger);
    kit.RegisterMethod<T>("TurnOffEventTrigger", &T::TurnOffEventTrigger);
}
} // namespace

void Register(engine::Registry& registry)
{
    auto kit = registry.ForModule("WashingKit");
    VELMORA_REGISTER_COMPONENTS(kit, TextureInfo, BrushableImage, ImageBrush, LocalCoords, AffectZonePart,
        AffectZoneMain, ZoneAffector, AffectManagerBase, AffectManager, AffectManagerDino, AffectManagerJacket,
        AffectManagerSheep, AffectManagerCar, ShowerCollider, Shower);
    // The shower's press and release methods have other names than the helper expects, so they are
    // registered one by one.
    kit.RegisterMethod<Shower>("ClickTrigger", &Shower::ClickTrigger);
    kit.RegisterMethod<Shower>("ClickReleaseTrigger", &Shower::ClickReleaseTrigger);
    RegisterPressAndRelease<Shampoo>(kit, "Shampoo");
    RegisterPressAndRelease<Sponge>(kit, "Sponge");
    RegisterPressAndRelease<HairDryer>(kit, "HairDryer");
    RegisterPressAndRelease<Iron>(kit, "Iron");
    RegisterPressAndRelease<Brush>(kit, "Brush");
    RegisterPressAndRelease<BigBrush>(kit, "BigBrush");
    RegisterPressAndRelease<Rag>(kit, "Rag");
    VELMORA_REGISTER_COMPONENTS(kit, Dirt, DirtsManager, Foam, FoamsManager, SoapManager, WetnessManager, Settings,
        GameMain, LongAffector);
    // Settings are data assets, not components, and do not pass through the module handle; their
    // names therefore spell out the kit's prefix in full.
    engine::AssetTypes::RegisterDataAsset<FoamSettings>("WashingKit.FoamSettings");
    engine::AssetTypes::RegisterDataAsset<LongAffectorSettings>("WashingKit.LongAffectorSettings");
}

} // namespace GameContents::WashingKit
