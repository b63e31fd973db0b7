#pragma once
#include "apptoolkit/platform/Context.h"

namespace PelloMi::Utils::Environment {

// Free space of the device's data storage, asked of Android: available blocks times block
// size of the data directory. Failures of the platform calls reach the caller.
class AndroidStorageService : public IStorageService {
public:
    uint64_t GetFreeSpaceSize() override;
};

} // namespace PelloMi::Utils::Environment
