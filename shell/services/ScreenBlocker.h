/*
 * Declares the show-request interface and the behaviour that implements it. Callers add and remove
 * requests by tag, and both IsOn and the state of the blocking object follow from whether the tag
 * set is empty.
 */
#pragma once
#include "shell/services/TagSet.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine { class SceneObject; }

namespace Velmora {

class IScreenBlocker {
public:
    virtual ~IScreenBlocker() = default;
    virtual bool IsOn() const = 0;
    virtual void AddShowRequest(const SwitchTag& tag) = 0;
    virtual void RemoveShowRequest(const SwitchTag& tag) = 0;
};

// A full-screen object that swallows input while any caller holds a show request.
class ScreenBlocker : public engine::Behaviour, public IScreenBlocker {
public:
    // When this is unset, switching logs an error, but requests are still recorded and IsOn still
    // reflects them.
    engine::Ref<engine::SceneObject> _blocker;

    bool IsOn() const override { return !_showRequests.Empty(); }
    void AddShowRequest(const SwitchTag& tag) override;
    void RemoveShowRequest(const SwitchTag& tag) override;

    template <class V> void Fields(V& v) { v("_blocker", _blocker); }

protected:
    // Brings the object in line with requests made before Awake, and hides it when there are none.
    void Awake() override { SetBlockActive(IsOn()); }

private:
    void SetBlockActive(bool active);
    TagSet _showRequests;
};

} // namespace Velmora
