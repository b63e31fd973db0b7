#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine { class Image; }

namespace PelloMi {

// Shows the localized parental-gate title picture for a chosen short code.
class LocaleSample : public engine::Behaviour {
public:
    static constexpr const char* PictureName = "parental_gate_title";

    engine::Ref<engine::Image> tempImage;

    void OnButtonPressed(const std::string& code);

    const char* TypeName() const override { return "LocaleSample"; }
    template <class V> void Fields(V& v) { v("tempImage", tempImage); }
};

} // namespace PelloMi
