/*
 * Keeps one table of shaders by name for the whole process, and the named values that a material
 * feeds to its shader. Find and Register reach the table through BuiltInShaders::Get, which fills
 * it on first use, and hold its mutex while they scan or change it. Material replaces a null
 * shader with the sprite shader, and its getters look names up without adding them.
 */
#include "engine/render/Material.h"

#include "engine/core/Log.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

#include <mutex>
#include <vector>

namespace engine {

// ---- Shader ----------------------------------------------------------------------------------

namespace {
// A missing texture or material counts as white, the neutral factor, so untextured shapes still
// show their vertex colour.
Color TexturedProgram(const FragmentInput& in)
{
    Color c = in.mainTexture ? in.mainTexture->Sample(in.uv.x, in.uv.y) : Color::White();
    Color tint = in.material ? in.material->GetColor() : Color::White();
    return c * in.vertexColor * tint;
}

// The mutex guards the list after it is built; building needs no lock, because a function's static
// is initialised once even when threads race to it.
struct ShaderRegistry {
    std::mutex mutex;
    std::vector<std::shared_ptr<Shader>> shaders;
};
} // namespace

struct BuiltInShaders {
    static std::shared_ptr<Shader> Make(const char* name, Shader::Kind kind, BlendMode blend)
    {
        FragmentProgram program = TexturedProgram;
        if (kind == Shader::Kind::Copy)
            program = [](const FragmentInput& in) {
                // A copy ignores vertex colour and material tint, and without a texture it yields
                // clear, not white.
                return in.mainTexture ? in.mainTexture->Sample(in.uv.x, in.uv.y) : Color::Clear();
            };
        auto s = std::make_shared<Shader>(name, program, blend);
        s->_kind = kind;
        return s;
    }
    static ShaderRegistry& Get()
    {
        static ShaderRegistry* r = [] {
            auto* made = new ShaderRegistry(); // lives for the process; shaders outlive every engine
            made->shaders.push_back(Make("Sprites/Default", Shader::Kind::Textured, BlendMode::Alpha));
            made->shaders.push_back(Make("UI/Default", Shader::Kind::Textured, BlendMode::Alpha));
            made->shaders.push_back(Make("Unlit/Transparent", Shader::Kind::Textured, BlendMode::Alpha));
            made->shaders.push_back(Make("Unlit/Texture", Shader::Kind::Textured, BlendMode::Opaque));
            made->shaders.push_back(Make("Unlit/Color", Shader::Kind::Textured, BlendMode::Opaque));
            made->shaders.push_back(Make("Hidden/BlitCopy", Shader::Kind::Copy, BlendMode::Opaque));
            return made;
        }();
        return *r;
    }
};

Shader::Shader(std::string name, FragmentProgram program, BlendMode blend)
    : _name(std::move(name)), _program(std::move(program)), _blend(blend)
{
    // An empty program would throw when called, so the textured one takes its place.
    if (!_program) _program = TexturedProgram;
}

// A linear search by exact name. An unknown name logs a warning and returns null, which the
// Material constructor and SetShader accept.
std::shared_ptr<Shader> Shader::Find(const std::string& name)
{
    auto& r = BuiltInShaders::Get();
    std::lock_guard lock(r.mutex);
    for (auto& s : r.shaders)
        if (s->Name() == name) return s;
    Log::Warning("Shader not found: " + name);
    return nullptr;
}

void Shader::Register(std::shared_ptr<Shader> shader)
{
    if (!shader) return;
    auto& r = BuiltInShaders::Get();
    std::lock_guard lock(r.mutex);
    for (auto& s : r.shaders)
        if (s->Name() == shader->Name()) {
            // A shader of the same name replaces the entry, so names stay unique. Materials that
            // already hold the old shader keep it alive and go on using it.
            s = std::move(shader);
            return;
        }
    r.shaders.push_back(std::move(shader));
}

std::shared_ptr<Shader> Shader::SpritesDefault()
{
    // Looked up once and kept, so a later Register under this name changes what Find returns but
    // not this.
    static std::shared_ptr<Shader> s = Find("Sprites/Default");
    return s;
}

// ---- Material --------------------------------------------------------------------------------

Material::Material(std::shared_ptr<Shader> shader) : _shader(shader ? std::move(shader) : Shader::SpritesDefault())
{
    // Without this entry the colour would read as clear, and TexturedProgram would multiply every
    // texel to nothing.
    _colors["_Color"] = Color::White();
}

void Material::SetShader(std::shared_ptr<Shader> shader) { _shader = shader ? std::move(shader) : Shader::SpritesDefault(); }

// Colours and vectors stand in for each other, matching r, g, b, a with x, y, z, w. If a name is
// set as both, GetColor prefers the colour and GetVector the vector.
Color Material::GetColor(const std::string& name) const
{
    auto it = _colors.find(name);
    if (it != _colors.end()) return it->second;
    auto v = _vectors.find(name);
    if (v != _vectors.end()) return {v->second.x, v->second.y, v->second.z, v->second.w};
    return Color::Clear();
}

float Material::GetFloat(const std::string& name) const
{
    auto it = _floats.find(name);
    return it == _floats.end() ? 0.0f : it->second;
}

Vector4 Material::GetVector(const std::string& name) const
{
    auto it = _vectors.find(name);
    if (it != _vectors.end()) return it->second;
    auto c = _colors.find(name);
    if (c != _colors.end()) return {c->second.r, c->second.g, c->second.b, c->second.a};
    return {};
}

const std::shared_ptr<Texture>& Material::GetTexture(const std::string& name) const
{
    // The result is a reference, so an unset name needs an empty pointer that outlives the call.
    static const std::shared_ptr<Texture> none;
    auto it = _textures.find(name);
    return it == _textures.end() ? none : it->second;
}

bool Material::HasProperty(const std::string& name) const
{
    // Being set is what counts, not the value: a float of 0 or a null texture still makes this
    // true.
    return _colors.count(name) || _floats.count(name) || _vectors.count(name) || _textures.count(name);
}

} // namespace engine
