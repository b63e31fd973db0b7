#pragma once
#include "engine/core/Ref.h"

#include <any>

namespace Velmora::ScreenMgr {

class BaseScreen;

// One entry of the screen queue: the screen, and the data it gets when it becomes current.
struct ScreenNavigationData {
    engine::Ref<BaseScreen> screen;
    std::any data;
};

} // namespace Velmora::ScreenMgr
