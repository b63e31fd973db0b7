#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Vector.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class PaintBrush;
class Texture;
class Texture2D;

// A surface that brushes paint on: a processor-side texture of its own, started from a
// texture (or a colour), shown by the object's renderer in the material slot "_MainTex" (a
// sprite renderer shows it as its sprite). The object's mesh (or sprite) is taken as flat in
// its XY plane to map world points to texels. Keeps full-copy undo and redo states up to
// `StateLimit()`. Every active paintable texture is in Instances().
class PaintableTexture : public Behaviour {
public:
    enum class UndoMode { None, FullTextureCopy };

    PaintableTexture();
    ~PaintableTexture() override;

    static const std::vector<PaintableTexture*>& Instances();

    const std::shared_ptr<Texture>& StartTexture() const { return _startTexture; }
    void SetStartTexture(std::shared_ptr<Texture> texture) { _startTexture = std::move(texture); }
    // Zero: the start texture's size (256 without one).
    int Width() const { return _width; }
    int Height() const { return _height; }
    void SetSize(int width, int height);
    // The colour of a surface without a start texture, and the tint of the start texture.
    Color StartColor() const { return _startColor; }
    void SetStartColor(Color c) { _startColor = c; }
    const std::string& Slot() const { return _slot; }
    void SetSlot(std::string slot) { _slot = std::move(slot); }
    UndoMode GetUndoMode() const { return _undoMode; }
    void SetUndoMode(UndoMode mode) { _undoMode = mode; }
    int StateLimit() const { return _stateLimit; }
    void SetStateLimit(int limit);

    // Makes the surface (from the start texture) and shows it; done on first use.
    void Activate();
    bool IsActivated() const { return _current != nullptr; }
    // The painted texture.
    const std::shared_ptr<Texture2D>& Current();

    // Back to the start texture; stored states are kept.
    void Clear();
    // Fills the surface from a texture (scaled to fill it) tinted by `color`.
    void Replace(const Texture* texture, Color color);
    // A new readable copy of the painted pixels; the caller owns it.
    std::shared_ptr<Texture2D> GetReadableCopy();

    void StoreState();
    bool CanUndo() const { return !_undo.empty(); }
    bool CanRedo() const { return !_redo.empty(); }
    void Undo();
    void Redo();
    void ClearStates();
    int UndoCount() const { return int(_undo.size()); }

    // Paints one brush hit at a world point, if it reaches this surface. True when texels
    // changed.
    bool Paint(const PaintBrush& brush, Vector3 worldPoint);
    // Paints one hit at a texture coordinate (0..1) of this surface.
    bool PaintAtCoord(const PaintBrush& brush, Vector2 uv);

    // World point of a texture coordinate, and back (false off the surface's plane mapping).
    Vector3 CoordToWorld(Vector2 uv) const;
    Vector2 WorldToCoord(Vector3 world) const;

    template <class V>
    void Fields(V& v)
    {
        v("_startTexture", _startTexture)("_width", _width)("_height", _height)("_startColor", _startColor)(
            "_slot", _slot)("_undoMode", _undoMode)("_stateLimit", _stateLimit);
    }
    const char* TypeName() const override { return "PaintableTexture"; }

protected:
    void Awake() override { Activate(); }

private:
    // The flat area in the object's space that the texture covers.
    void LocalArea(Vector2& min, Vector2& size) const;
    void FillFromStart();
    void Show();
    void Changed();

    std::shared_ptr<Texture> _startTexture;
    int _width = 0;
    int _height = 0;
    Color _startColor = Color::White();
    std::string _slot = "_MainTex";
    UndoMode _undoMode = UndoMode::FullTextureCopy;
    int _stateLimit = 10;
    std::shared_ptr<Texture2D> _current;
    std::vector<std::vector<Color32>> _undo;
    std::vector<std::vector<Color32>> _redo;
};

// Undo and redo over every paintable texture at once.
class PaintStateManager {
public:
    static void StoreAllStates();
    static void UndoAll();
    static void RedoAll();
    static void ClearAllStates();
    static bool CanUndoAny();
};

} // namespace engine
