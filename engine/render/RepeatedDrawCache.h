#pragma once
// Most of a frame is drawn again, bit for bit, in the next one: the same quads in the same
// places with the same textures. For such a draw the tinted texels it puts over the target are
// kept once it has been seen in two frames running, and later frames blend the kept pixels
// instead of sampling the texture again: the same arithmetic on the same values, so the pixels
// come out the same. A draw is known by its vertices, its state and the content of its
// texture (hashed when the texture's version changes, which every write into it does).
#include "engine/core/Color.h"
#include "engine/render/Rasterizer.h"

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class Texture;
class WorkerPool;

// The kept pixels of one draw, by rows of spans; or, for a mask shape drawn into the stencil
// alone, the pixels it covers (which the stencil's test and write then run over).
class KeptDraw {
public:
    using Span = KeptSpan;
    // Blends the kept pixels of rows [rowFrom, rowTo) over `pixels` (rows of `width`).
    void Draw(Color32* pixels, int width, int rowFrom, int rowTo) const;
    size_t Bytes() const { return _pixels.size() * sizeof(Color32) + _spans.size() * sizeof(Span); }
    bool Coverage() const { return _coverage; }
    uint64_t Hash() const { return _hash; }
    // Every pixel of the target copied, none blended: what lay under it does not show.
    bool CoversTarget() const { return _coversTarget; }
    // The spans of rows [rowFrom, rowTo), by row, then column.
    std::pair<const Span*, const Span*> Rows(int rowFrom, int rowTo) const;

private:
    friend class RepeatedDrawCache;
    bool _coverage = false;
    bool _coversTarget = false;
    uint64_t _hash = 0;
    std::vector<Span> _spans; // by row, then column
    std::vector<Color32> _pixels;
    std::vector<uint32_t> _key;
    int _lastUsed = 0;
};

class RepeatedDrawCache {
public:
    // Pixel data the cache may hold; past it, new draws are not kept until old ones go.
    static constexpr size_t kBudgetBytes = size_t(48) << 20;
    // The pixels of the draws one frame captures (about a 1920 x 1080 screen).
    static constexpr size_t kCapturePixelsPerFrame = size_t(1) << 21;

    explicit RepeatedDrawCache(size_t capturePixelsPerFrame = kCapturePixelsPerFrame)
        : _capturePixelsPerFrame(capturePixelsPerFrame)
    {
    }

    // What is known of a draw: its kept pixels, or that it was seen in the frame before and is
    // to be captured now, or neither. The draws one frame captures cover up to
    // `capturePixelsPerFrame` pixels (its first capture is always taken); a draw past that is
    // drawn as it is and captured in a later frame. `stencilHistory` stands for what the stencil it tests
    // holds (StencilHistory of the writes before it).
    struct Lookup {
        const KeptDraw* entry = nullptr;
        bool capture = false;
    };
    Lookup Find(const RasterVertex* v, int count, const RasterState& state, int width, int height,
                uint64_t stencilHistory = 0);
    // Captured at once: a cleared buffer of the target's size for the draw found last, which
    // the draw fills with its tinted texels (opaque drawing); EndCapture keeps them.
    Color32* BeginCapture();
    const KeptDraw* EndCapture();
    // Captured when a batch draws it (a stencil test must see what the draws before it left):
    // an index, or -1 where another capture of the batch shares its pixels (tried next frame).
    // The bands draw it into DeferredPixels(); EndDeferred keeps every one of the batch.
    int DeferCapture();
    // The pixels of the draw Find asked to capture last.
    size_t PendingPixels() const { return size_t(_pending.area.width) * size_t(_pending.area.height); }
    Color32* DeferredPixels() { return _deferredScratch.data(); }
    void EndDeferred();

    // A mask shape's coverage, known apart from the stencil it tests and writes: the draws
    // that raise and lower one mask share it. A capture gathers it into CoverageSpans().
    static bool CoverageKeepable(const RasterVertex* v, int count, const RasterState& state);
    Lookup FindCoverage(const RasterVertex* v, int count, const RasterState& state, int width, int height);
    std::vector<KeptDraw::Span>* CoverageSpans() { return &_coverageScratch; }
    const KeptDraw* EndCoverage();

    // Whether a draw of this state may be kept at all: alpha blending of a texture (or white)
    // by one colour and the material's, at most testing a stencil, with no program of its own.
    static bool Keepable(const RasterVertex* v, int count, const RasterState& state);
    // Whether the draw writes its stencil; StencilHistory then folds it into `history`.
    static bool WritesStencil(const RasterState& state);
    uint64_t StencilHistory(uint64_t history, const RasterVertex* v, int count, const RasterState& state, int width,
                            int height);

    // A batch every draw of which is kept, the first covering the target, leaves the same
    // pixels each time it comes again: kept whole (by `signature`, the batch's draws in order)
    // once it has been drawn, and copied in place of drawing it again.
    const std::vector<Color32>* FindBatch(uint64_t signature);
    void KeepBatch(uint64_t signature, const Color32* pixels, size_t count);

    // Large textures are hashed in pieces on `pool` (the renderer's band workers): a scene's
    // new pictures, tens of megabytes, are all hashed in the frame that first draws them.
    void HashOn(WorkerPool* pool) { _pieces = pool; }

    // Ends a frame: what was not drawn in it is dropped.
    void EndFrame();
    size_t Bytes() const { return _bytes; }
    size_t Entries() const { return _entries.size(); }
    size_t Batches() const { return _batches.size(); }

private:
    bool Key(const RasterVertex* v, int count, const RasterState& state, int width, int height,
             uint64_t stencilHistory, std::vector<uint32_t>& key);
    struct Pending {
        uint64_t hash;
        std::vector<uint32_t> key;
        RectInt area;
    };
    const KeptDraw* Build(const Pending& pending, const std::vector<Color32>& scratch);
    void Clear(std::vector<Color32>& scratch, RectInt area) const;
    uint64_t TextureHash(const Texture& texture);
    RectInt Area(const RasterVertex* v, int count, const RasterState& state, int width, int height) const;

    std::unordered_map<uint64_t, KeptDraw> _entries;
    std::unordered_map<uint64_t, int> _candidates; // key hash -> the last frame it was drawn in
    struct TextureSeen {
        uint64_t version = 0, hash = 0;
        int frame = 0; // the last frame that drew it
    };
    std::unordered_map<const Texture*, TextureSeen> _textureHashes;
    std::vector<uint32_t> _key;
    std::vector<Color32> _scratch;
    Pending _pending; // the draw found last
    int _pendingWidth = 0;
    std::vector<Pending> _deferred;
    std::vector<Color32> _deferredScratch;
    std::vector<KeptDraw::Span> _coverageScratch;
    std::vector<KeptDraw::Span> _spanScratch;
    size_t _capturePixelsPerFrame;
    size_t _capturedPixels = 0; // the areas of this frame's captures
    struct KeptBatch {
        std::vector<Color32> pixels;
        int lastUsed = 0;
    };
    std::unordered_map<uint64_t, KeptBatch> _batches;
    uint64_t _untold = 0; // stencil writes that could not be told again
    size_t _bytes = 0;
    int _frame = 1;
    WorkerPool* _pieces = nullptr;
};

} // namespace engine
