#pragma once

namespace GameContents::GameControllerKit {

// The idle hand that a touch on a piece sends back to its countdown. A scene's hint controller
// registers itself while it lives; without one a touch resets nothing.
class IIdleHint {
public:
    virtual ~IIdleHint() = default;
    virtual void ResetTimer() = 0;

    static IIdleHint* Scene() { return Registered(); }
    static void Register(IIdleHint* hint) { Registered() = hint; }
    static void Unregister(IIdleHint* hint)
    {
        if (Registered() == hint) Registered() = nullptr;
    }

private:
    static IIdleHint*& Registered()
    {
        static IIdleHint* hint = nullptr;
        return hint;
    }
};

} // namespace GameContents::GameControllerKit
