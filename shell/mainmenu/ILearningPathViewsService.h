#pragma once

namespace Velmora::Navigation::MainMenu {
class PackView;
}

namespace Velmora {

// The learning-path pack tile that mirrors the learning-path loader.
class ILearningPathViewsService {
public:
    virtual ~ILearningPathViewsService() = default;
    virtual void SetPack(Navigation::MainMenu::PackView* packView) = 0;
};

} // namespace Velmora
