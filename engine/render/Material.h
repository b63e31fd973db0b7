/*
 * Stores a shader beside maps of values keyed by name, one map per kind of value. The short
 * accessors for the main colour and texture go through the same maps under fixed names, so both
 * ways of access see the same data. Renderers read the shader, main texture, offset and scale from
 * here when they draw.
 */
#pragma once
#include "engine/core/Color.h"
#include "engine/core/Vector.h"

#include <map>
#include <memory>
#include <string>

namespace engine {

// Declarations are enough here, since the class only holds shared pointers to these types.
class Shader;
class Texture;

// A shader with its named properties: colours, floats, integers, vectors and textures.
// "_Color" (white) and "_MainTex" are the main colour and texture. Copying makes an
// independent instance, as renderers do for their own material.
class Material {
public:
    explicit Material(std::shared_ptr<Shader> shader = nullptr);
    // The maps are duplicated, but the shader and textures are shared pointers: setting a property
    // on a copy leaves the original alone, while a change inside a texture shows in both.
    Material(const Material& other) = default;
    Material& operator=(const Material& other) = default;

    const std::shared_ptr<Shader>& GetShader() const { return _shader; }
    void SetShader(std::shared_ptr<Shader> shader);
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    int RenderQueue() const { return _renderQueue; }
    void SetRenderQueue(int queue) { _renderQueue = queue; }

    Color GetColor() const { return GetColor("_Color"); }
    void SetColor(Color c) { SetColor("_Color", c); }
    const std::shared_ptr<Texture>& MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }
    // Offset and scale are plain fields, not named properties, so HasProperty does not report
    // them.
    Vector2 MainTextureOffset() const { return _mainOffset; }
    void SetMainTextureOffset(Vector2 o) { _mainOffset = o; }
    Vector2 MainTextureScale() const { return _mainScale; }
    void SetMainTextureScale(Vector2 s) { _mainScale = s; }

    // Unset properties read as zero (a clear colour, a null texture).
    void SetColor(const std::string& name, Color c) { _colors[name] = c; }
    Color GetColor(const std::string& name) const;
    void SetFloat(const std::string& name, float v) { _floats[name] = v; }
    float GetFloat(const std::string& name) const;
    // Integers share the float map, so an int and a float of one name overwrite each other. Values
    // are exact up to 16777216 in size; 16777217 reads back as 16777216.
    void SetInt(const std::string& name, int v) { _floats[name] = float(v); }
    // The cast drops the fraction: 2.7 gives 2 and -2.7 gives -2.
    int GetInt(const std::string& name) const { return int(GetFloat(name)); }
    void SetVector(const std::string& name, Vector4 v) { _vectors[name] = v; }
    Vector4 GetVector(const std::string& name) const;
    void SetTexture(const std::string& name, std::shared_ptr<Texture> t) { _textures[name] = std::move(t); }
    const std::shared_ptr<Texture>& GetTexture(const std::string& name) const;
    bool HasProperty(const std::string& name) const;

private:
    std::shared_ptr<Shader> _shader;
    std::string _name;
    int _renderQueue = 3000;
    Vector2 _mainOffset{0, 0};
    // With offset 0 and scale 1 texture coordinates pass through unchanged.
    Vector2 _mainScale{1, 1};
    std::map<std::string, Color> _colors;
    std::map<std::string, float> _floats;
    std::map<std::string, Vector4> _vectors;
    std::map<std::string, std::shared_ptr<Texture>> _textures;
};

} // namespace engine
