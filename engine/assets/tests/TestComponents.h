/*
 * Supplies component, transform and data types for document-loading tests, with fields ranging
 * over scalars, strings, an enum, a nested struct, lists, object references and shared assets.
 * Each type that carries data has a Fields template that hands a visitor its members paired with
 * string names. Mover also records what it finds in Awake, so load order can be checked.
 * RegisterTestTypes ties the types to their registered names.
 */
#pragma once
// Components and data assets the asset tests load from documents.
#include "engine/assets/AssetTypes.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <string>
#include <vector>

namespace engine::test {

enum class Mode { Walk, Run, Fly };

struct Limits {
    float low = 0;
    float high = 1;
    std::vector<int> steps;
    template <class V>
    void Fields(V& v)
    {
        // Calls are chained, so the visitor's call operator has to return something callable the
        // same way.
        v("low", low)("high", high)("steps", steps);
    }
};

class Mover : public Behaviour {
public:
    float _speed = 1;
    int _count = 0;
    bool _loop = false;
    std::string _label;
    Vector3 _direction;
    Quaternion _turn;
    Color _tint = Color::White();
    Mode _mode = Mode::Walk;
    Limits _limits;
    Ref<SceneObject> _target;
    Ref<Mover> _peer;
    Ref<Transform> _anchor;
    std::vector<Ref<SceneObject>> _waypoints;
    std::shared_ptr<TextAsset> _notes;
    std::shared_ptr<Prefab> _spawn;

    // What Awake saw: fields are set before any Awake of the tree.
    float awakeSpeed = -1;
    bool awakePeerReady = false;
    // Shared by every Mover and not reset here, so compare against a count taken or set
    // beforehand.
    static inline int awakeCount = 0;

    template <class V>
    void Fields(V& v)
    {
        v("_speed", _speed)("_count", _count)("_loop", _loop)("_label", _label)("_direction", _direction)(
            "_turn", _turn)("_tint", _tint)("_mode", _mode)("_limits", _limits)("_target", _target)("_peer", _peer)(
            "_anchor", _anchor)("_waypoints", _waypoints)("_notes", _notes)("_spawn", _spawn);
    }

protected:
    void Awake() override
    {
        ++awakeCount;
        awakeSpeed = _speed;
        // True without a peer, otherwise true once the peer differs from its defaults: a peer with
        // _speed 3 passes, one with _speed 1 and an empty label does not.
        awakePeerReady = !_peer || _peer->_speed != 1 || _peer->_label.size();
    }
};

class Marker : public Behaviour {
public:
    int _value = 0;
    Ref<Mover> _mover;
    template <class V>
    void Fields(V& v)
    {
        v("_value", _value)("_mover", _mover);
    }
};

// A component without fields.
class Plain : public Behaviour {};

// A transform subclass, as a rect transform would be.
class BoxTransform : public Transform {
public:
    Vector2 _size{100, 100};
    template <class V>
    void Fields(V& v)
    {
        v("_size", _size);
    }
};

struct GameSettings {
    std::string title;
    int level = 0;
    std::vector<std::string> words;
    std::shared_ptr<TextAsset> text;
    template <class V>
    void Fields(V& v)
    {
        v("title", title)("level", level)("words", words)("text", text);
    }
};

inline void RegisterTestTypes(Engine& engine)
{
    auto& r = engine.GetRegistry();
    r.RegisterComponent<Mover>("Mover");
    r.RegisterComponent<Marker>("Marker");
    r.RegisterComponent<Plain>("Plain");
    r.RegisterTransform<BoxTransform>("BoxTransform");
    AssetTypes::RegisterDataAsset<GameSettings>("GameSettings");
}

} // namespace engine::test
