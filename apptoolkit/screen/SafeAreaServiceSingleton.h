#pragma once
#include "apptoolkit/screen/SafeAreaService.h"

namespace PelloMi {

// A second safe-area service, made on first use, for code without injection.
class SafeAreaServiceSingleton {
public:
    static ISafeAreaService& Service()
    {
        static SafeAreaService service;
        return service;
    }
    static void Initialize() { Service().Initialize(); }
};

} // namespace PelloMi
