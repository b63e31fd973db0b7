#include "engine/render/RepeatedDrawCache.h"

#include "engine/async/WorkerPool.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include <immintrin.h>

namespace engine {
namespace {
constexpr uint64_t kPrime1 = 0x9E3779B185EBCA87ull, kPrime2 = 0xC2B2AE3D27D4EB4Full;

inline uint64_t Round(uint64_t acc, uint64_t input)
{
    acc += input * kPrime2;
    acc = std::rotl(acc, 31);
    return acc * kPrime1;
}

inline uint64_t Mix(uint64_t h)
{
    h ^= h >> 33;
    h *= kPrime2;
    h ^= h >> 29;
    h *= kPrime1;
    return h ^ (h >> 32);
}

// Four lanes over the bytes, so that the multiplies of a long texture overlap.
uint64_t HashBytes(const void* data, size_t size, uint64_t seed)
{
    const auto* p = static_cast<const uint8_t*>(data);
    uint64_t a = seed + kPrime1, b = seed ^ kPrime2, c = seed, d = seed - kPrime1;
    size_t i = 0;
    for (; i + 32 <= size; i += 32) {
        uint64_t w[4];
        std::memcpy(w, p + i, sizeof w);
        a = Round(a, w[0]);
        b = Round(b, w[1]);
        c = Round(c, w[2]);
        d = Round(d, w[3]);
    }
    uint64_t h = std::rotl(a, 1) + std::rotl(b, 7) + std::rotl(c, 12) + std::rotl(d, 18) + size;
    for (; i + 8 <= size; i += 8) {
        uint64_t w;
        std::memcpy(&w, p + i, sizeof w);
        h = Round(h, w);
    }
    for (; i < size; ++i) h = Round(h, p[i]);
    return Mix(h);
}

// A texture's texels hashed in pieces of this many on the workers, each with a seed of its
// own, and the pieces' hashes hashed together; a texture of fewer is hashed whole.
constexpr size_t kHashPiece = size_t(1) << 18;

uint64_t HashTexels(const Color32* texels, size_t count, uint64_t seed, WorkerPool* pool)
{
    if (!pool || count < 2 * kHashPiece) return HashBytes(texels, count * sizeof(Color32), seed);
    const size_t pieces = (count + kHashPiece - 1) / kHashPiece;
    std::vector<uint64_t> hashes(pieces);
    pool->RunPieces(int(pieces), [&](int i) {
        const size_t from = size_t(i) * kHashPiece;
        hashes[size_t(i)] = HashBytes(texels + from, std::min(kHashPiece, count - from) * sizeof(Color32), seed + uint64_t(i));
    });
    return HashBytes(hashes.data(), hashes.size() * sizeof(uint64_t), seed ^ count);
}

// Covering pixels are copied in place of blended when they come this many in a row.
constexpr int kCoverRun = 16;

inline uint32_t Bits(float f) { return std::bit_cast<uint32_t>(f); }

// s over d as the integer spans blend a tinted texel: s * a + d * (255 - a) per channel, the
// alpha taking 255 * a, divided by 255 with rounding ((x + 128) * 257 >> 16 is that division
// for every sum these reach).
inline int Div255Rounded(int x) { return ((x + 128) * 257) >> 16; }

void BlendKeptScalar(Color32* to, const Color32* from, int count)
{
    for (int i = 0; i < count; ++i) {
        const Color32 s = from[i], d = to[i];
        const int a = s.a, ia = 255 - a;
        to[i] = Color32(uint8_t(Div255Rounded(s.r * a + d.r * ia)), uint8_t(Div255Rounded(s.g * a + d.g * ia)),
                        uint8_t(Div255Rounded(s.b * a + d.b * ia)), uint8_t(Div255Rounded(255 * a + d.a * ia)));
    }
}

// Four pixels in 16-bit lanes.
[[gnu::target("avx2")]] inline __m256i BlendFour(__m256i s, __m256i d)
{
    const __m256i alphaIndex = _mm256_setr_epi8(6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15, 6, 7, 6, 7, 6,
                                                7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15);
    const __m256i a = _mm256_shuffle_epi8(s, alphaIndex);
    const __m256i alphaLanes = _mm256_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255);
    const __m256i ia = _mm256_xor_si256(a, _mm256_set1_epi16(255));
    __m256i sum = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_or_si256(s, alphaLanes), a), _mm256_mullo_epi16(d, ia));
    sum = _mm256_add_epi16(sum, _mm256_set1_epi16(128));
    return _mm256_mulhi_epu16(sum, _mm256_set1_epi16(257));
}

[[gnu::target("avx2")]] void BlendKeptAvx2(Color32* to, const Color32* from, int count)
{
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256i s0 = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i)));
        const __m256i s1 = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i + 4)));
        const __m256i d0 = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(to + i)));
        const __m256i d1 = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(to + i + 4)));
        // Packing works within 128-bit halves: the quarter order is put back after.
        const __m256i packed = _mm256_packus_epi16(BlendFour(s0, d0), BlendFour(s1, d1));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + i), _mm256_permute4x64_epi64(packed, 0xD8));
    }
    if (i == count) return;
    // The last one to seven pixels through a group of eight whose extra pixels are left clear.
    Color32 s[8] = {}, d[8] = {};
    const size_t rest = size_t(count - i);
    std::memcpy(static_cast<void*>(s), from + i, rest * sizeof(Color32));
    std::memcpy(static_cast<void*>(d), to + i, rest * sizeof(Color32));
    BlendKeptAvx2(d, s, 8);
    std::memcpy(static_cast<void*>(to + i), d, rest * sizeof(Color32));
}

void BlendKept(Color32* to, const Color32* from, int count)
{
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2) BlendKeptAvx2(to, from, count);
    else BlendKeptScalar(to, from, count);
}
} // namespace

void KeptDraw::Draw(Color32* pixels, int width, int rowFrom, int rowTo) const
{
    auto it = std::lower_bound(_spans.begin(), _spans.end(), rowFrom, [](const Span& s, int y) { return s.y < y; });
    for (; it != _spans.end() && it->y < rowTo; ++it) {
        Color32* to = pixels + size_t(it->y) * size_t(width) + size_t(it->x);
        const Color32* from = _pixels.data() + it->offset;
        if (it->covers) std::memcpy(static_cast<void*>(to), from, size_t(it->count) * sizeof(Color32));
        else BlendKept(to, from, it->count);
    }
}

std::pair<const KeptDraw::Span*, const KeptDraw::Span*> KeptDraw::Rows(int rowFrom, int rowTo) const
{
    auto from = std::lower_bound(_spans.begin(), _spans.end(), rowFrom, [](const Span& s, int y) { return s.y < y; });
    auto to = std::lower_bound(from, _spans.end(), rowTo, [](const Span& s, int y) { return s.y < y; });
    return {_spans.data() + (from - _spans.begin()), _spans.data() + (to - _spans.begin())};
}

bool RepeatedDrawCache::CoverageKeepable(const RasterVertex* v, int count, const RasterState& state)
{
    // The rasterizer's mask path: one colour, no program, into the stencil alone.
    const StencilState& st = state.stencil;
    if (!st.buffer || st.colorWrite || st.pass == StencilState::Op::Keep) return false;
    if (state.shader && state.shader->GetKind() != Shader::Kind::Textured) return false;
    for (int i = 1; i < count; ++i)
        if (!(v[i].color == v[0].color)) return false;
    return true;
}

RepeatedDrawCache::Lookup RepeatedDrawCache::FindCoverage(const RasterVertex* v, int count, const RasterState& state,
                                                          int width, int height)
{
    // What the stencil holds, where it lies and what is done to it leave the coverage alone.
    RasterState shape = state;
    shape.stencil.buffer = reinterpret_cast<uint8_t*>(uintptr_t(1));
    shape.stencil.func = StencilState::Func::Always;
    shape.stencil.ref = 0;
    shape.stencil.pass = StencilState::Op::Replace;
    Lookup found = Find(v, count, shape, width, height, 0);
    if (found.capture) _coverageScratch.clear();
    return found;
}

const KeptDraw* RepeatedDrawCache::EndCoverage()
{
    KeptDraw entry;
    entry._coverage = true;
    entry._hash = _pending.hash;
    entry._key = _pending.key;
    entry._lastUsed = _frame;
    entry._spans = _coverageScratch;
    // A quad's two triangles each add their rows.
    std::sort(entry._spans.begin(), entry._spans.end(),
              [](const KeptDraw::Span& a, const KeptDraw::Span& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    entry._spans.shrink_to_fit();
    _bytes += entry.Bytes();
    _candidates.erase(_pending.hash);
    KeptDraw& kept = _entries[_pending.hash];
    if (!kept._key.empty()) _bytes -= kept.Bytes();
    kept = std::move(entry);
    return &kept;
}

bool RepeatedDrawCache::Keepable(const RasterVertex* v, int count, const RasterState& state)
{
    if (state.blend != BlendMode::Alpha) return false;
    if (state.shader && state.shader->GetKind() != Shader::Kind::Textured) return false;
    const StencilState& st = state.stencil;
    if (st.buffer && st.pass != StencilState::Op::Keep) return false;
    if (!st.colorWrite || st.alphaCutoff > 0) return false;
    for (int i = 1; i < count; ++i)
        if (!(v[i].color == v[0].color)) return false;
    return true;
}

uint64_t RepeatedDrawCache::TextureHash(const Texture& texture)
{
    // Hashed again only when the texture has a new version (every write into it gives one).
    auto [it, fresh] = _textureHashes.try_emplace(&texture);
    TextureSeen& seen = it->second;
    seen.frame = _frame;
    if (!fresh && seen.version == texture.Version()) return seen.hash;
    const size_t texels = size_t(texture.Width()) * size_t(texture.Height());
    seen.version = texture.Version();
    seen.hash = HashTexels(texture.Data(), texels, uint64_t(texture.Width()), _pieces);
    return seen.hash;
}

bool RepeatedDrawCache::WritesStencil(const RasterState& state)
{
    return state.stencil.buffer && state.stencil.pass != StencilState::Op::Keep;
}

uint64_t RepeatedDrawCache::StencilHistory(uint64_t history, const RasterVertex* v, int count, const RasterState& state,
                                           int width, int height)
{
    // A write that cannot be told again (a point off to infinity) makes every later test new.
    if (!Key(v, count, state, width, height, history, _key)) return Mix(history ^ ++_untold ^ kPrime1);
    return HashBytes(_key.data(), _key.size() * sizeof(uint32_t), history ^ kPrime2);
}

bool RepeatedDrawCache::Key(const RasterVertex* v, int count, const RasterState& state, int width, int height,
                            uint64_t stencilHistory, std::vector<uint32_t>& key)
{
    key.clear();
    key.push_back(uint32_t(width));
    key.push_back(uint32_t(height));
    key.push_back(uint32_t(count));
    for (int i = 0; i < count; ++i) {
        if (!std::isfinite(v[i].position.x) || !std::isfinite(v[i].position.y)) return false;
        for (float f : {v[i].position.x, v[i].position.y, v[i].uv.x, v[i].uv.y, v[i].color.r, v[i].color.g,
                        v[i].color.b, v[i].color.a})
            key.push_back(Bits(f));
    }
    if (const Texture* t = state.texture) {
        const uint64_t h = TextureHash(*t);
        for (uint32_t w : {1u, uint32_t(t->Width()), uint32_t(t->Height()), uint32_t(t->GetFilterMode()),
                           uint32_t(t->WrapMode()), uint32_t(h), uint32_t(h >> 32)})
            key.push_back(w);
    } else {
        key.push_back(0);
    }
    // The tint as drawing takes it: times the material's colour.
    const Color tint = state.material ? state.tint * state.material->GetColor() : state.tint;
    for (uint32_t w : {uint32_t(state.pointFilter), uint32_t(state.sampleRect.x), uint32_t(state.sampleRect.y),
                       uint32_t(state.sampleRect.width), uint32_t(state.sampleRect.height), Bits(tint.r), Bits(tint.g),
                       Bits(tint.b), Bits(tint.a), uint32_t(state.hasClip)})
        key.push_back(w);
    if (state.hasClip)
        for (int w : {state.clip.x, state.clip.y, state.clip.width, state.clip.height}) key.push_back(uint32_t(w));
    const StencilState& st = state.stencil;
    if (st.buffer) {
        const auto at = reinterpret_cast<uintptr_t>(st.buffer);
        for (uint32_t w : {uint32_t(at), uint32_t(uint64_t(at) >> 32), uint32_t(st.func), uint32_t(st.ref),
                           uint32_t(st.pass), Bits(st.alphaCutoff), uint32_t(st.colorWrite), uint32_t(stencilHistory),
                           uint32_t(stencilHistory >> 32)})
            key.push_back(w);
    }
    return true;
}

RectInt RepeatedDrawCache::Area(const RasterVertex* v, int count, const RasterState& state, int width, int height) const
{
    float xa = v[0].position.x, xb = xa, ya = v[0].position.y, yb = ya;
    for (int i = 1; i < count; ++i) {
        xa = std::min(xa, v[i].position.x), xb = std::max(xb, v[i].position.x);
        ya = std::min(ya, v[i].position.y), yb = std::max(yb, v[i].position.y);
    }
    // A pixel or two past the corners, as the rasterizer's own bounds reach.
    auto lo = [](float f) { return int(std::floor(std::clamp(f, -1.0e6f, 1.0e6f))) - 2; };
    auto hi = [](float f) { return int(std::ceil(std::clamp(f, -1.0e6f, 1.0e6f))) + 2; };
    int x0 = std::max(0, lo(xa)), y0 = std::max(0, lo(ya));
    int x1 = std::min(width - 1, hi(xb)), y1 = std::min(height - 1, hi(yb));
    if (state.hasClip) {
        x0 = std::max(x0, state.clip.x), y0 = std::max(y0, state.clip.y);
        x1 = std::min(x1, state.clip.x + state.clip.width - 1), y1 = std::min(y1, state.clip.y + state.clip.height - 1);
    }
    if (x1 < x0 || y1 < y0) return {};
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

RepeatedDrawCache::Lookup RepeatedDrawCache::Find(const RasterVertex* v, int count, const RasterState& state,
                                                  int width, int height, uint64_t stencilHistory)
{
    if (!Key(v, count, state, width, height, stencilHistory, _key)) return {};
    const uint64_t hash = HashBytes(_key.data(), _key.size() * sizeof(uint32_t), 0);
    if (auto it = _entries.find(hash); it != _entries.end()) {
        if (it->second._key != _key) return {}; // another draw of the same hash: drawn as it is
        it->second._lastUsed = _frame;
        return {&it->second, false};
    }
    auto [seen, fresh] = _candidates.try_emplace(hash, _frame);
    const bool again = !fresh && seen->second == _frame - 1;
    seen->second = _frame;
    if (!again || _bytes >= kBudgetBytes) return {};
    const RectInt area = Area(v, count, state, width, height);
    // Captures past the frame's pixels wait for a later frame (the draw is drawn as it is
    // meanwhile), so a screen that is all new is kept over a few frames, not all in one.
    const size_t pixels = size_t(area.width) * size_t(area.height);
    if (_capturedPixels > 0 && _capturedPixels + pixels > _capturePixelsPerFrame) return {};
    _capturedPixels += pixels;
    _pending.hash = hash;
    _pending.key = _key;
    _pending.area = area;
    _pendingWidth = width;
    return {nullptr, true};
}

void RepeatedDrawCache::Clear(std::vector<Color32>& scratch, RectInt a) const
{
    const size_t size = size_t(_pendingWidth) * size_t(a.y + a.height);
    if (scratch.size() < size) scratch.resize(size);
    for (int y = a.y; y < a.y + a.height; ++y)
        std::memset(static_cast<void*>(scratch.data() + size_t(y) * size_t(_pendingWidth) + size_t(a.x)), 0,
                    size_t(a.width) * sizeof(Color32));
}

Color32* RepeatedDrawCache::BeginCapture()
{
    Clear(_scratch, _pending.area);
    return _scratch.data();
}

const KeptDraw* RepeatedDrawCache::EndCapture() { return Build(_pending, _scratch); }

int RepeatedDrawCache::DeferCapture()
{
    const RectInt& a = _pending.area;
    for (const Pending& p : _deferred) {
        const RectInt& b = p.area;
        if (a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height) return -1;
    }
    // Drawn into by the bands across the whole target's rows: sized for them before they start.
    const size_t size = size_t(_pendingWidth) * size_t(a.y + a.height);
    if (_deferredScratch.size() < size) _deferredScratch.resize(size);
    Clear(_deferredScratch, a);
    _deferred.push_back(_pending);
    return int(_deferred.size()) - 1;
}

void RepeatedDrawCache::EndDeferred()
{
    for (const Pending& p : _deferred) Build(p, _deferredScratch);
    _deferred.clear();
}

const KeptDraw* RepeatedDrawCache::Build(const Pending& pending, const std::vector<Color32>& scratch)
{
    KeptDraw entry;
    entry._key = pending.key;
    entry._hash = pending.hash;
    entry._lastUsed = _frame;
    const RectInt& a = pending.area;
    // The spans first, then their pixels copied into storage of their exact size.
    std::vector<KeptDraw::Span>& spans = _spanScratch;
    spans.clear();
    uint32_t count = 0;
    for (int y = a.y; y < a.y + a.height; ++y) {
        const Color32* row = scratch.data() + size_t(y) * size_t(_pendingWidth);
        const int end = a.x + a.width;
        auto add = [&](int from, int to, bool covers) {
            if (to <= from) return;
            spans.push_back({y, from, to - from, count, covers});
            count += uint32_t(to - from);
        };
        for (int x = a.x; x < end;) {
            if (row[x].a == 0) { // leaves the target as it is
                ++x;
                continue;
            }
            // A run of seen pixels is blended, but for its long covering stretches, copied.
            const int from = x;
            int blendFrom = from;
            while (x < end && row[x].a != 0) {
                if (row[x].a != 255) {
                    ++x;
                    continue;
                }
                const int coverFrom = x;
                while (x < end && row[x].a == 255) ++x;
                if (x - coverFrom < kCoverRun) continue;
                add(blendFrom, coverFrom, false);
                add(coverFrom, x, true);
                blendFrom = x;
            }
            add(blendFrom, x, false);
        }
    }
    entry._spans.assign(spans.begin(), spans.end());
    entry._pixels.resize(count);
    for (const KeptDraw::Span& sp : spans)
        std::memcpy(static_cast<void*>(entry._pixels.data() + sp.offset),
                    scratch.data() + size_t(sp.y) * size_t(_pendingWidth) + size_t(sp.x), size_t(sp.count) * sizeof(Color32));
    // The key starts with the target's width and height.
    const size_t targetPixels = size_t(pending.key[0]) * size_t(pending.key[1]);
    entry._coversTarget = entry._pixels.size() == targetPixels &&
                          std::all_of(entry._spans.begin(), entry._spans.end(), [](const KeptDraw::Span& sp) { return sp.covers; });
    _bytes += entry.Bytes();
    _candidates.erase(pending.hash);
    KeptDraw& kept = _entries[pending.hash];
    if (!kept._key.empty()) _bytes -= kept.Bytes(); // the same draw twice in one batch
    kept = std::move(entry);
    return &kept;
}

const std::vector<Color32>* RepeatedDrawCache::FindBatch(uint64_t signature)
{
    auto it = _batches.find(signature);
    if (it == _batches.end()) return nullptr;
    it->second.lastUsed = _frame;
    return &it->second.pixels;
}

void RepeatedDrawCache::KeepBatch(uint64_t signature, const Color32* pixels, size_t count)
{
    if (_bytes + count * sizeof(Color32) > kBudgetBytes) return;
    auto [at, fresh] = _batches.try_emplace(signature);
    KeptBatch& kept = at->second;
    if (fresh) {
        // A batch not drawn in this frame goes at its end: its storage, written before, takes
        // the new one's pixels without new memory to touch.
        for (auto it = _batches.begin(); it != _batches.end(); ++it) {
            if (it == at || it->second.lastUsed >= _frame || it->second.pixels.capacity() < count) continue;
            kept.pixels = std::move(it->second.pixels); // its bytes are taken off below
            _batches.erase(it);
            break;
        }
    }
    _bytes -= kept.pixels.size() * sizeof(Color32);
    kept.pixels.assign(pixels, pixels + count);
    kept.lastUsed = _frame;
    _bytes += count * sizeof(Color32);
}

void RepeatedDrawCache::EndFrame()
{
    for (auto it = _batches.begin(); it != _batches.end();) {
        if (it->second.lastUsed < _frame) {
            _bytes -= it->second.pixels.size() * sizeof(Color32);
            it = _batches.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (it->second._lastUsed < _frame) {
            _bytes -= it->second.Bytes();
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
    std::erase_if(_candidates, [this](const auto& c) { return c.second < _frame; });
    _capturedPixels = 0;
    // Textures not drawn in this frame are forgotten (one that comes back is hashed again).
    std::erase_if(_textureHashes, [this](const auto& t) { return t.second.frame < _frame; });
    ++_frame;
}

} // namespace engine
