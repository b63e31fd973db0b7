#pragma once
#include "GameContents/games/tap/OblasterCompany_tap_TapType5/Entities.h"

#include "GameContents/kits/tap_kit/MiniGameData.h"

#include "engine/assets/Prefab.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Vector.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace GameContents::OblasterCompany_tap_TapType5 {

// The whack field's own pool (not the kit's picture-and-effect pool): items that have gone back
// into their holes wait here, and the kinds that give every hole its own item keep all six in
// it. It owns every item and cover.
class HoleCreator {
public:
    explicit HoleCreator(std::shared_ptr<TapKit::MiniGameData> data) : _miniGameData(std::move(data)) {}
    RigboneEntity* GetCover();
    Item* GetItem(RigboneEntity* cover);
    // A pooled item that is not a letter ship yields none.
    CharItem* GetCharItem(RigboneEntity* cover);
    void TakeItBack(Item* item);
    void Destroy();
    int Pooled() const { return int(_itemsPool.size()); }

private:
    engine::SceneObject* Make(const std::shared_ptr<engine::Prefab>& prefab);
    // The last item given back, or null when none waits.
    Item* TakePooled();
    // Owns what it made until Destroy.
    template <class T>
    T* Keep(std::unique_ptr<T> made)
    {
        auto* kept = made.get();
        _made.push_back(std::move(made));
        return kept;
    }
    std::vector<Item*> _itemsPool;
    std::vector<std::unique_ptr<TapKit::Entity>> _made;
    std::shared_ptr<TapKit::MiniGameData> _miniGameData;
};

using Covers = std::array<RigboneEntity*, 6>;

// How the six holes are laid out and which item each pop-up shows. Hole n = 3r + i for row r
// (0 lower) and column i (0 left); each cover is named "Cover" + n.
class BasicBehaviour : public engine::Behaviour {
public:
    const char* TypeName() const override { return "BasicBehaviour"; }
    template <class V>
    void Fields(V&)
    {
    }

    virtual void FillTheField(HoleCreator& creator, engine::Transform* canvas, Covers& covers);
    virtual Item* GetItem(int index, HoleCreator& creator);
    virtual int GetIndex(Item* item, int index);
    virtual void Open(RigboneEntity* cover);
    virtual void Close(RigboneEntity* cover);
    virtual void Destroy() {}

    // A cell's place in design units (× RATIO on the canvas); `W` the screen's width in them,
    // `w` and `h` a cover's size.
    virtual engine::Vector2 Cell(int row, int column, float W, float w, float h) const;

protected:
    // The common frame: one cover per cell, upper row first; `place` deploys each.
    void Lay(HoleCreator& creator, engine::Transform* canvas, Covers& covers,
             const std::function<void(int n, RigboneEntity* cover, engine::Vector3 at)>& place);
};

class ManBehaviour : public BasicBehaviour {
public:
    const char* TypeName() const override { return "ManBehaviour"; }
    engine::Vector2 Cell(int row, int column, float W, float w, float h) const override;
};

// Every hole owns its item, deployed in its waiting pose from the start.
class MouseBehaviour : public BasicBehaviour {
public:
    const char* TypeName() const override { return "MouseBehaviour"; }
    void FillTheField(HoleCreator& creator, engine::Transform* canvas, Covers& covers) override;
    Item* GetItem(int index, HoleCreator& creator) override;
    int GetIndex(Item* item, int index) override;
    void Destroy() override;
    engine::Vector2 Cell(int row, int column, float W, float w, float h) const override;
    const std::array<Item*, 6>& Items() const { return _items; }

protected:
    virtual Item* MakeItem(HoleCreator& creator, RigboneEntity* cover);
    std::array<Item*, 6> _items{};
};

class AlienBehaviour : public MouseBehaviour {
public:
    const char* TypeName() const override { return "AlienBehaviour"; }
    engine::Vector2 Cell(int row, int column, float W, float w, float h) const override;
};

class BacteriaBehaviour : public MouseBehaviour {
public:
    const char* TypeName() const override { return "BacteriaBehaviour"; }
    engine::Vector2 Cell(int row, int column, float W, float w, float h) const override;
};

// Each hole's cover opens as its item pops up and closes as it goes down.
class CriminalBehaviour : public MouseBehaviour {
public:
    const char* TypeName() const override { return "CriminalBehaviour"; }
    void Open(RigboneEntity* cover) override;
    void Close(RigboneEntity* cover) override;
    engine::Vector2 Cell(int row, int column, float W, float w, float h) const override;

protected:
    Item* MakeItem(HoleCreator& creator, RigboneEntity* cover) override;
};

// Letter ships, the middle column 130 units lower.
class LettersBehaviour : public MouseBehaviour {
public:
    std::vector<engine::AudioClipPtr> _letterSounds;

    const char* TypeName() const override { return "LettersBehaviour"; }
    template <class V>
    void Fields(V& v)
    {
        v("_letterSounds", _letterSounds);
    }
    void Destroy() override;
    engine::Vector2 Cell(int row, int column, float W, float w, float h) const override;

protected:
    Item* MakeItem(HoleCreator& creator, RigboneEntity* cover) override;
};

} // namespace GameContents::OblasterCompany_tap_TapType5
