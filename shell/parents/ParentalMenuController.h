/*
 * Ties an optional analytics service and one event subscription to the life of a scene object.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/di/IInjectable.h"

#include <memory>
#include <string>

namespace Velmora::Analytics {
class IEventsMoreApps;
}

namespace Velmora::Parents {

// The parents' scene's start (the transition fades out) and the shelf's "get now" analytics.
class ParentalMenuController : public engine::Behaviour, public engine::di::IInjectable {
public:
    static constexpr float TransitionOutSeconds = 1.0f;

    std::shared_ptr<Analytics::IEventsMoreApps> _analyticMoreApps;

    void Inject(engine::di::Container& container) override;
    void OnShelfGetNowButtonClicked(const std::string& bundleId, int order, bool isIntalled);

    const char* TypeName() const override { return "ParentalMenuController"; }
    template <class V> void Fields(V&) {}

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // True once Start has subscribed. An object destroyed before its Start has nothing to remove,
    // and OnDestroy checks this first.
    bool _subscribed = false;
};

} // namespace Velmora::Parents
