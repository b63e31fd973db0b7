/*
 * Makes the parents' pages known to the engine by name: first the components that scene objects
 * can carry, then the data assets that hold the settings and the page contents. Components go into
 * the registry passed in, while data assets go through a static call on AssetTypes.
 */
#include "apptoolkit/for_parents/ForParentsTypes.h"

#include "apptoolkit/for_parents/ForParentsController.h"
#include "apptoolkit/for_parents/OrientationToggleBehaviour.h"
#include "apptoolkit/for_parents/ParentalMetaRequester.h"
#include "apptoolkit/for_parents/pages/BlockAdjusters.h"
#include "apptoolkit/for_parents/pages/DownloadsContent.h"
#include "apptoolkit/for_parents/pages/DownloadsFiller.h"
#include "apptoolkit/for_parents/pages/FaqContent.h"
#include "apptoolkit/for_parents/pages/FaqFiller.h"
#include "apptoolkit/for_parents/pages/GridAdjusters.h"
#include "apptoolkit/for_parents/pages/HomeContent.h"
#include "apptoolkit/for_parents/pages/HomeFiller.h"
#include "apptoolkit/for_parents/pages/MenuAdjuster.h"
#include "apptoolkit/for_parents/pages/MenuItemAdjuster.h"
#include "apptoolkit/for_parents/pages/ProductsContent.h"
#include "apptoolkit/for_parents/pages/SettingsController.h"
#include "apptoolkit/for_parents/pages/TwoOneColumnsAdjuster.h"
#include "engine/assets/AssetTypes.h"
#include "engine/core/Registry.h"

namespace PelloMiUtils::VxToolkitAppIntegration::ForParents {

void RegisterForParentsTypes(engine::Registry& r)
{
    using namespace Pages;
    namespace utilities = VxToolkitUtilities::ForParents;
    // These three come from the utilities namespace and are registered under a spelled-out name,
    // which has to stay equal to what their TypeName returns.
    r.RegisterComponent<utilities::ParentalMetaRequester>("ParentalMetaRequester");
    r.RegisterComponent<utilities::OrientationToggleBehaviour>("OrientationToggleBehaviour");
    r.RegisterComponent<utilities::DropDownBehaviour>("DropDownBehaviour");
    // The list takes bare type names; the using directive above is what lets page types such as
    // CalloutAdjuster appear without Pages::.
    VELMORA_REGISTER_COMPONENTS(r, ForParentsController, PageSetup, DownloadsController, SettingsController,
        AboutUsFiller, HomeFiller, FaqFiller, DownloadsFiller, MenuItemAdjuster, MenuAdjuster, CalloutAdjuster,
        ColumnAdjuster, FooterAdjuster, CanvasAdjuster, FlexibleGrid3in1Adjuster, Grid2in1Adjuster,
        TwoOneColumnsAdjuster);
    // Uses the same constant that ParentalMetaRequester passes to Resources::Load, so the
    // registered name and the loaded name cannot drift apart.
    engine::AssetTypes::RegisterDataAsset<ForParentsSettings>(ForParentsSettings::ResourceName);
    // The content names are literals, so renaming one of these classes does not rename its asset
    // type.
    engine::AssetTypes::RegisterDataAsset<HomeContent>("HomeContent");
    engine::AssetTypes::RegisterDataAsset<ProductsContent>("ProductsContent");
    engine::AssetTypes::RegisterDataAsset<FaqContent>("FaqContent");
    engine::AssetTypes::RegisterDataAsset<DownloadsContent>("DownloadsContent");
}

} // namespace PelloMiUtils::VxToolkitAppIntegration::ForParents
