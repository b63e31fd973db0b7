/*
 * Turns raw asset bytes into textures, sprites, fonts and atlases, through decoder functions
 * handed to AssetDecoders. A decoder gets the bytes and their source, and returns the finished
 * object, or null with a message in `error` that names the source. Sprite bytes may be a picture
 * or a JSON document, told apart by their first character, while atlases are documents. Document
 * decoders parse first, then load the pictures named in the document through the source, then cut
 * sprites from them. The first failure ends the decoding, so a half-filled atlas is never
 * returned.
 */
#include "engine/render/RenderAssets.h"

#include "engine/anim/SkeletonAtlas.h"
#include "engine/core/AssetDecoders.h"
#include "engine/core/JsonDepth.h"
#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture2D.h"

#include <nlohmann/json.hpp>

#include <functional>

namespace engine {

namespace {

using Json = nlohmann::json;

// The first byte that is not blank decides. A PNG begins with 0x89 and a JPEG with 0xFF, so both
// count as pictures, as do empty or all-blank bytes.
bool LooksLikeJson(const std::vector<uint8_t>& bytes)
{
    for (uint8_t b : bytes) {
        if (b == ' ' || b == '\t' || b == '\r' || b == '\n') continue;
        return b == '{';
    }
    return false;
}

// A document's JSON object; a parse error is the error text. Too large or too deep a document
// is refused before it is parsed: its values are copied and walked recursively.
bool ParseObject(const std::vector<uint8_t>& bytes, const AssetSource& source, Json& out, std::string& error)
{
    // A view, not a copy: it is valid only while `bytes` is.
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (std::string refused = DocumentRefused(text); !refused.empty()) {
        error = "\"" + source.name + "\": " + refused;
        return false;
    }
    // With exceptions turned off, bad syntax gives a discarded value in place of a throw, so the
    // test below catches it together with valid JSON of another kind, such as a top-level array.
    out = Json::parse(text, nullptr, false);
    if (out.is_discarded() || !out.is_object()) {
        error = "\"" + source.name + "\" is no JSON object";
        return false;
    }
    return true;
}

// [n0, n1, ...] of exactly `count` numbers.
bool Numbers(const Json& value, float* out, size_t count)
{
    // On failure `out` may already be partly overwritten: [1, 2, "x", 4] stores 1 and 2 before it
    // is refused. Callers must give up on false and not go on with their defaults.
    if (!value.is_array() || value.size() != count) return false;
    for (size_t i = 0; i < count; ++i) {
        if (!value[i].is_number()) return false;
        out[i] = value[i].get<float>();
    }
    return true;
}

std::shared_ptr<Texture2D> DecodeTexture(const std::vector<uint8_t>& bytes, const AssetSource& source, std::string& error)
{
    // A texture already made for this source is used as it is: the bytes are not decoded again and
    // its name is not set here.
    if (source.textureAhead) return std::static_pointer_cast<Texture2D>(source.textureAhead);
    auto texture = std::make_shared<Texture2D>(2, 2);
    if (!texture->LoadImage(bytes)) {
        error = "\"" + source.name + "\" is not a picture";
        return nullptr;
    }
    texture->SetName(source.BaseName());
    return texture;
}

// `doc` is either a whole document or one page of an atlas. The reason a load failed is wrapped in
// the document's own name, so the message tells both which document asked and what went wrong.
std::shared_ptr<Texture2D> NamedTexture(const Json& doc, const AssetSource& source, std::string& error)
{
    auto it = doc.find("texture");
    if (it == doc.end() || !it->is_string()) {
        error = "\"" + source.name + "\" needs a \"texture\" (the picture's name beside it)";
        return nullptr;
    }
    std::string why;
    auto texture = source.Load<Texture2D>(it->get<std::string>(), why);
    if (!texture) error = "\"" + source.name + "\": its texture: " + why;
    return texture;
}

std::shared_ptr<Sprite> DecodeSprite(const std::vector<uint8_t>& bytes, const AssetSource& source, std::string& error)
{
    // A bare picture becomes one sprite over its whole area. DecodeTexture has already filled in
    // `error` when it returns null.
    if (!LooksLikeJson(bytes)) {
        auto texture = DecodeTexture(bytes, source, error);
        if (!texture) return nullptr;
        auto sprite = Sprite::Create(texture, Rect(0, 0, float(texture->Width()), float(texture->Height())));
        if (sprite) sprite->SetName(source.BaseName());
        return sprite;
    }
    Json doc;
    if (!ParseObject(bytes, source, doc, error)) return nullptr;
    auto texture = NamedTexture(doc, source, error);
    if (!texture) return nullptr;
    // The texture has to be loaded before this, because its size is the default rect: a 64 x 32
    // picture with no "rect" gives {0, 0, 64, 32}. Numbers overwrites these defaults only for the
    // keys that are present.
    float rect[4] = {0, 0, float(texture->Width()), float(texture->Height())};
    float pivot[2] = {0.5f, 0.5f};
    float border[4] = {0, 0, 0, 0};
    float pixelsPerUnit = 100;
    // contains() comes first because [] on a document that is not const would insert a null for a
    // missing key, which Numbers would then refuse.
    if ((doc.contains("rect") && !Numbers(doc["rect"], rect, 4)) ||
        (doc.contains("pivot") && !Numbers(doc["pivot"], pivot, 2)) ||
        (doc.contains("border") && !Numbers(doc["border"], border, 4))) {
        error = "\"" + source.name + "\": \"rect\" and \"border\" take four numbers, \"pivot\" two";
        return nullptr;
    }
    if (doc.contains("pixelsPerUnit")) {
        // The type is tested before the value is read, as get<float>() throws on a string or an
        // object. Zero and negative values are refused.
        if (!doc["pixelsPerUnit"].is_number() || doc["pixelsPerUnit"].get<float>() <= 0) {
            error = "\"" + source.name + "\": \"pixelsPerUnit\" must be a number above 0";
            return nullptr;
        }
        pixelsPerUnit = doc["pixelsPerUnit"].get<float>();
    }
    auto sprite = Sprite::Create(texture, Rect(rect[0], rect[1], rect[2], rect[3]), Vector2(pivot[0], pivot[1]),
                                 pixelsPerUnit, 0, SpriteMeshType::Tight, Vector4(border[0], border[1], border[2], border[3]));
    if (!sprite) {
        error = "\"" + source.name + "\": the rect lies outside its texture";
        return nullptr;
    }
    sprite->SetName(doc.value("name", source.BaseName()));
    return sprite;
}

using AddRegion = std::function<void(const std::string&, std::shared_ptr<Sprite>)>;

// Cuts one sprite for each region of a page, all sharing the page's texture, and hands them to
// `add` as it goes. When a later region fails, the earlier ones have already been added, so the
// caller must drop its atlas on false.
bool AddPage(const AddRegion& add, const Json& page, const AssetSource& source, std::string& error)
{
    if (!page.is_object()) {
        error = "\"" + source.name + "\": a page must be an object";
        return false;
    }
    auto texture = NamedTexture(page, source, error);
    if (!texture) return false;
    auto regions = page.find("regions");
    if (regions == page.end() || !regions->is_object()) {
        error = "\"" + source.name + "\" needs \"regions\": {\"<name>\": [x, y, width, height]}";
        return false;
    }
    for (auto& [name, value] : regions->items()) {
        float r[4];
        // A region is the four numbers themselves or an object holding them: "head": [0, 0, 16,
        // 16] and "head": {"rect": [0, 0, 16, 16]} mean the same. An object without "rect" yields
        // a null value, which Numbers refuses.
        if (!Numbers(value.is_object() ? value.value("rect", Json()) : value, r, 4)) {
            error = "\"" + source.name + "\": region \"" + name + "\" needs [x, y, width, height]";
            return false;
        }
        auto sprite = Sprite::Create(texture, Rect(r[0], r[1], r[2], r[3]));
        if (!sprite) {
            error = "\"" + source.name + "\": region \"" + name + "\" lies outside its texture";
            return false;
        }
        sprite->SetName(name);
        add(name, std::move(sprite));
    }
    return true;
}

// The regions of a document: one page, or {"pages": [...]}.
bool AddPages(const AddRegion& add, const Json& doc, const AssetSource& source, std::string& error)
{
    // Once "pages" is there, a "texture" or "regions" beside it is not read. An empty array
    // succeeds and adds nothing.
    if (auto pages = doc.find("pages"); pages != doc.end()) {
        if (!pages->is_array()) {
            error = "\"" + source.name + "\": \"pages\" must be an array";
            return false;
        }
        for (auto& page : *pages)
            if (!AddPage(add, page, source, error)) return false;
        return true;
    }
    return AddPage(add, doc, source, error);
}

std::shared_ptr<SkeletonAtlas> DecodeAtlas(const std::vector<uint8_t>& bytes, const AssetSource& source, std::string& error)
{
    Json doc;
    if (!ParseObject(bytes, source, doc, error)) return nullptr;
    auto atlas = std::make_shared<SkeletonAtlas>();
    // The lambda holds `atlas` by reference, which is fine because AddPages calls it only before
    // returning. On failure the atlas goes with its last pointer.
    if (!AddPages([&](const std::string& n, std::shared_ptr<Sprite> s) { atlas->Add(n, std::move(s)); }, doc, source, error))
        return nullptr;
    return atlas;
}

// {"sprites": {"<name>": "<picture beside it>", ...}}: each picture one sprite of its own; or
// pages of regions as a skeleton atlas has them. Both may come together.
std::shared_ptr<SpriteAtlas> DecodeSpriteAtlas(const std::vector<uint8_t>& bytes, const AssetSource& source,
                                               std::string& error)
{
    Json doc;
    if (!ParseObject(bytes, source, doc, error)) return nullptr;
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->SetName(source.BaseName());
    // Shared by both forms below, so single pictures and page regions land in the same atlas,
    // pictures first.
    auto add = [&](const std::string& n, std::shared_ptr<Sprite> s) { atlas->Add(n, std::move(s)); };
    if (auto sprites = doc.find("sprites"); sprites != doc.end()) {
        if (!sprites->is_object()) {
            error = "\"" + source.name + "\": \"sprites\" must map names to pictures";
            return nullptr;
        }
        for (auto& [name, file] : sprites->items()) {
            if (!file.is_string()) {
                error = "\"" + source.name + "\": sprite \"" + name + "\" needs a picture's name";
                return nullptr;
            }
            std::string why;
            auto texture = source.Load<Texture2D>(file.get<std::string>(), why);
            if (!texture) {
                error = "\"" + source.name + "\": sprite \"" + name + "\": " + why;
                return nullptr;
            }
            auto sprite = Sprite::Create(texture, Rect(0, 0, float(texture->Width()), float(texture->Height())));
            sprite->SetName(name);
            add(name, std::move(sprite));
        }
    }
    // AddPages insists on a texture, so it is called only when the document has pages or is a page
    // itself. One with "sprites" alone skips it, and {} gives an empty atlas.
    if ((doc.contains("pages") || doc.contains("texture")) && !AddPages(add, doc, source, error)) return nullptr;
    return atlas;
}

} // namespace

void RegisterRenderAssets()
{
    AssetDecoders::Register<Texture2D>("Texture2D", {".png", ".jpg"}, DecodeTexture);
    // Shares its picture endings with Texture2D: the type asked for, not the ending, decides
    // whether a .png becomes a texture or a sprite.
    AssetDecoders::Register<Sprite>("Sprite", {".sprite.json", ".png", ".jpg"}, DecodeSprite);
    AssetDecoders::Register<Font>("Font", {".ttf", ".otf"},
                                  [](const std::vector<uint8_t>& bytes, const AssetSource& source, std::string& error) {
                                      // The font is given its own copy of the bytes, since `bytes`
                                      // is const and belongs to the caller.
                                      auto font = Font::FromMemory(std::vector<unsigned char>(bytes.begin(), bytes.end()),
                                                                   source.BaseName());
                                      if (!font) error = "\"" + source.name + "\" is no TrueType font";
                                      return font;
                                  });
    AssetDecoders::Register<SkeletonAtlas>("SkeletonAtlas", {".atlas.json"}, DecodeAtlas);
    AssetDecoders::Register<SpriteAtlas>("SpriteAtlas", {".spriteatlas"}, DecodeSpriteAtlas);
}

} // namespace engine
