#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

#include <string>

namespace PelloMi::NativeStore {

// The scene object the native store view answers to, by method name. The message text is not
// read.
class ReceiverAnswerFromAppStore : public engine::Behaviour {
public:
    engine::Event<> OnReceiveCallback;
    engine::Event<> OnSkShow;
    engine::Event<> OnSkHide;

    ReceiverAnswerFromAppStore();

    void AppStoreClosed(const std::string& message);
    void SkShowStart(const std::string& message);
    void SkDismissFinish(const std::string& message);

    const char* TypeName() const override { return "ReceiverAnswerFromAppStore"; }
    template <class V> void Fields(V&) {}
};

} // namespace PelloMi::NativeStore
