#pragma once
#include "engine/core/Behaviour.h"

namespace engine {

// Marks an object as painted on: wakes its paintable textures together.
class Paintable : public Behaviour {
public:
    void Activate();
    const char* TypeName() const override { return "Paintable"; }

protected:
    void Awake() override { Activate(); }
};

// Gives the object's renderer a material of its own, so painting one object leaves others
// that shared the material alone.
class MaterialCloner : public Behaviour {
public:
    void Clone();
    const char* TypeName() const override { return "MaterialCloner"; }

protected:
    void Awake() override { Clone(); }

private:
    bool _done = false;
};

} // namespace engine
