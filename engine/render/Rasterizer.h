#pragma once
#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector.h"
#include "engine/render/Shader.h"

#include <cstdint>
#include <vector>

namespace engine {

class KeptDraw;
// A row's run of a kept draw's pixels (see RepeatedDrawCache).
struct KeptSpan {
    int y, x, count;
    uint32_t offset;
    bool covers; // every pixel opaque: copied, not blended
};
class Material;
class RepeatedDrawCache;
class Texture;
class WorkerPool;

struct RasterVertex {
    Vector2 position; // target pixels, from the bottom left
    Vector2 uv;
    Color color = Color::White();
};

// Stencil test and write, for masks. The buffer has one byte per target pixel.
struct StencilState {
    enum class Func { Always, Equal, NotEqual, GreaterEqual, Less };
    enum class Op { Keep, Replace, Increment, Decrement };
    uint8_t* buffer = nullptr;
    Func func = Func::Always;
    uint8_t ref = 0;
    Op pass = Op::Keep;
    // Fragments at or below this alpha neither draw nor write the stencil.
    float alphaCutoff = 0.0f;
    bool colorWrite = true;
};

struct RasterState {
    const Texture* texture = nullptr; // null draws white
    bool pointFilter = false;         // else the texture's own filter mode
    // Texels outside this block (texture pixels) are never read, so an atlas region does
    // not bleed. Width 0 leaves the texture's wrap mode in charge.
    RectInt sampleRect;
    BlendMode blend = BlendMode::Alpha;
    Color tint = Color::White();
    bool hasClip = false;
    RectInt clip; // pixels kept: clip.x <= x < clip.x + width
    StencilState stencil;
    // A custom program (shader kind Custom) runs per pixel; the built-in kinds take the
    // fast path.
    const Shader* shader = nullptr;
    const Material* material = nullptr;
};

// Draws triangles into a texture's pixels: fixed-point edges with a top-left fill rule, so
// triangles sharing an edge never cover a pixel twice; pixel centres are sampled.
class Rasterizer {
public:
    // With `bands`, batches are drawn by its workers and the calling thread together. With
    // `repeated`, draws that come again unchanged frame after frame blend their kept pixels.
    explicit Rasterizer(Texture& target, WorkerPool* bands = nullptr, RepeatedDrawCache* repeated = nullptr);

    int Width() const { return _width; }
    int Height() const { return _height; }
    void Clear(Color color);
    void DrawTriangle(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c, const RasterState& state);
    // Corners in order around the quad: drawn as (0,1,2) and (0,2,3).
    void DrawQuad(const RasterVertex* corners, const RasterState& state);
    // An axis-aligned rectangle of the target with a texture block given in uv.
    void DrawRect(Rect pixels, Rect uv, Color color, const RasterState& state);
    // Sets every pixel of `area` (within the target) to `value`; in a batch, each band sets its
    // own rows just before it draws over them.
    void Fill(RectInt area, Color32 value);

    static Color32 Blend(Color32 dst, Color src, BlendMode mode);

    // Between these, triangles are recorded and then drawn by the band workers, each over its
    // own band of rows, in the order they were given (the result is the same as drawing them
    // one by one). Everything a recorded triangle points at must live until Flush; fragment
    // programs may then run on several threads at once.
    void BeginBatch();
    void Flush();
    bool Batching() const { return _batching; }

    // Between these, the target pixels every triangle given may touch are gathered (a little
    // more than it draws, within its clip): where a mask raised the stencil, for one.
    void BeginBounds();
    RectInt EndBounds();

private:
    // With `block`, the pixels of an upright quad of which (a, b, c) is the first triangle; with
    // `fourth`, those of the convex quad (a, b, c, fourth) whose triangles (a, b, c) and
    // (a, c, fourth) share their planes (OneQuad). Into `into` (rows of the target's width) in
    // place of the target, when given.
    void Rasterize(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c, const RasterState& state,
                   const RectInt* block = nullptr, Color32* into = nullptr, const RasterVertex* fourth = nullptr);
    void AddToBounds(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c, const RasterState& state);
    void RasterizeQuad(const RasterVertex* corners, const RasterState& state, Color32* into = nullptr);
    // A recorded or captured draw: the quad (v[0..3]) when `quad`, else the triangle.
    void RasterizeShape(const RasterVertex* v, bool quad, const RasterState& state, Color32* into = nullptr);
    // Draws the kept pixels of triangle (count 3) or quad (4) v when the cache has or takes them.
    bool DrawKept(const RasterVertex* v, int count, const RasterState& state);
    // The same for a mask shape's stencil write, from its kept coverage.
    bool WriteKeptStencil(const RasterVertex* v, int count, const RasterState& state);
    // Runs the stencil's test and write over the kept coverage's rows [rowFrom, rowTo).
    static void ApplyCoverage(const KeptDraw& kept, const StencilState& stencil, int width, int rowFrom, int rowTo);
    void Record(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c, const RasterVertex* fourth,
                const RasterState& state);
    struct Command {
        RasterVertex v[4];
        RasterState state;
        int rowLo, rowHi; // no row outside is touched
        bool quad;        // an upright quad (v[0], v[1], v[2], v[3]), else the triangle of the first three
        bool fill = false; // Fill: the clip rectangle set to `value`
        Color32 value;
        const KeptDraw* kept = nullptr; // the kept pixels that stand for the draw
        bool capture = false;           // drawn, and drawn again as kept pixels are captured
    };
    void DrawBatch(const std::vector<Command>& commands);
    // Whether every command is kept and the first covers the target; then `signature` tells
    // the batch.
    bool RepeatableBatch(const std::vector<Command>& commands, uint64_t& signature) const;
    // Whether the command sets every pixel of the target whatever lay there: a fill of it, or
    // kept pixels that copy all of it.
    bool CoversTarget(const Command& c) const;
    // Leaves out of `commands` the draws that only set pixels (kept pixels, fills) under the
    // last one that covers the target, which would copy over them; false when none goes.
    bool LeaveOutCovered(std::vector<Command>& commands) const;
    void CopyRows(const Color32* from);
    // Row edges (0 first, the height last) that cut a batch into about `bands` bands of like work.
    std::vector<int> BandEdges(const std::vector<Command>& commands, int bands) const;
    std::vector<Command> _commands;
    bool _batching = false;
    bool _bounding = false;
    int _boundsX0 = 0, _boundsY0 = 0, _boundsX1 = -1, _boundsY1 = -1; // inclusive
    WorkerPool* _bands;
    RepeatedDrawCache* _repeated;
    uint64_t _stencilHistory = 0; // the stencil writes so far, for the draws that test it
    // While a mask shape's coverage is captured: its spans, gathered in place of the write.
    std::vector<KeptSpan>* _coverageOut = nullptr;
    Texture& _target;
    Color32* _pixels;
    int _width;
    int _height;
};

} // namespace engine
