/*
 * Chooses the shelf's base address at each call, with a default for an empty setting.
 */
#include "apptoolkit/more_apps/ShelfConfig.h"

#include "apptoolkit/platform/ServiceAddresses.h"

namespace PelloMi::MoreApps {

std::string ShelfConfig::ShelfURL() const { return _shelfURL.empty() ? ServiceAddresses::Shelf() : _shelfURL; }

} // namespace PelloMi::MoreApps
