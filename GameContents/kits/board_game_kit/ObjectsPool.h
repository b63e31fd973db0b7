#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <vector>

namespace GameContents::BoardGameKit {

// A fixed number of inactive copies of one template, made when the scene starts. A user takes
// a free copy, activates and places it, and gives it back by deactivating it; the pool never
// grows, re-parents or resets them.
class ObjectsPool : public engine::Behaviour {
public:
    // The pool the scene reaches through the class (the instrument modules' form); set when
    // the pool is created, before any component starts, and cleared with it.
    static ObjectsPool* SharedInstance;

    engine::Ref<engine::SceneObject> objectToPool;
    int amountToPool = 0;
    engine::Ref<engine::Transform> objectsParent;
    std::vector<engine::Ref<engine::SceneObject>> pooledObjects;

    // Whether this pool sets SharedInstance (a setting of the module's form).
    bool setsSharedInstance = false;

    template <class V>
    void Fields(V& v)
    {
        v("objectToPool", objectToPool)("amountToPool", amountToPool)("objectsParent", objectsParent)(
            "setsSharedInstance", setsSharedInstance);
    }

    // The earliest copy that is not active in the hierarchy, or none.
    engine::SceneObject* GetPooledObject() const;

    ~ObjectsPool() override;

protected:
    void Awake() override;
    void Start() override;
};

} // namespace GameContents::BoardGameKit
