/*
 * Loads shaders and materials from JSON records and keeps property values under numeric ids. Names
 * become ids through one list shared by the whole program, so a value set by name can be found by
 * id and the other way round. Loading a material reads or looks up its shader first, then stores
 * its colours and floats.
 */
#include "platform/render/material.h"

#include <algorithm>

#include "platform/assets/resources.h"
#include "platform/base/format.h"
#include "platform/base/immortal.h"
#include "platform/base/json.h"

namespace platform {
namespace {

struct PropertyNames {
    std::vector<std::string> byId;
};

// Keeps at most one entry per id, which Find relies on when it returns the first match. Both
// search linearly, which suits the few properties a material has.
template <class Value>
void Set(std::vector<std::pair<int, Value>>& values, int id, Value value) {
    const auto found = std::ranges::find(values, id, &std::pair<int, Value>::first);
    if (found == values.end()) {
        values.emplace_back(id, value);
    } else {
        found->second = value;
    }
}

template <class Value>
std::optional<Value> Find(const std::vector<std::pair<int, Value>>& values, int id) {
    const auto found = std::ranges::find(values, id, &std::pair<int, Value>::first);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

Json ReadRecord(const AssetSource& source) {
    Json json = Json::Parse(source.Read());
    if (!json.IsObject()) json.ThrowMisfit("an object");
    return json;
}

// Members that are absent keep the defaults of Shader, and others are ignored. That lets
// Material::Load pass a material's own record when it names no shader.
std::shared_ptr<Shader> ReadShader(const Json& json) {
    auto shader = std::make_shared<Shader>();
    if (const Json* blend = json.Find("blend")) shader->blend = ParseBlendMode(blend->AsText());
    if (const Json* silhouette = json.Find("silhouette")) shader->silhouette = silhouette->AsBool();
    return shader;
}

std::shared_ptr<Shader> RequireShader(const std::string& path) {
    auto shader = Resources::LoadDependency(path, &AssetCatalog::IsA<Shader>);
    if (!shader) throw Error(Format("there is no shader \"{0}\"", path));
    // The unchecked cast rests on the IsA<Shader> test handed to LoadDependency above.
    return std::static_pointer_cast<Shader>(shader);
}

Color ReadColor(const Json& json) {
    const auto color = Color::Parse(json.AsText());
    if (!color) json.ThrowMisfit("a colour");
    return *color;
}

}  // namespace

BlendMode ParseBlendMode(std::string_view name) {
    // The position in this list becomes the enum value, so the order must match BlendMode:
    // "multiply" is at index 2, which is BlendMode::Multiply.
    constexpr std::array<std::string_view, 4> kNames{"normal", "additive", "multiply", "screen"};
    const auto found = std::ranges::find(kNames, name);
    if (found == kNames.end()) throw Error(Format("\"{0}\" is not a blend mode", name));
    return static_cast<BlendMode>(found - kNames.begin());
}

std::shared_ptr<Asset> Shader::Load(const AssetSource& source) { return ReadShader(ReadRecord(source)); }

// An id is the name's index in a list that only grows, so ids stay valid. The first name asked for
// gets 0, the next new one 1, and asking for the first again gives 0. Looking up an unknown name
// registers it too, even from GetColor or GetFloat.
int Shader::PropertyId(std::string_view name) {
    std::vector<std::string>& names = Immortal<PropertyNames>().byId;
    const auto id = std::ranges::find(names, name) - names.begin();
    if (id == std::ssize(names)) names.emplace_back(name);
    return static_cast<int>(id);
}

void MaterialProperties::SetColor(int id, Color value) { Set(colors_, id, value); }
void MaterialProperties::SetFloat(int id, float value) { Set(floats_, id, value); }
std::optional<Color> MaterialProperties::FindColor(int id) const { return Find(colors_, id); }
std::optional<float> MaterialProperties::FindFloat(int id) const { return Find(floats_, id); }

Color MaterialProperties::GetColor(std::string_view name) const {
    return FindColor(Shader::PropertyId(name)).value_or(Color::White());
}

float MaterialProperties::GetFloat(std::string_view name) const {
    return FindFloat(Shader::PropertyId(name)).value_or(0);
}

void MaterialProperties::Clear() {
    colors_.clear();
    floats_.clear();
}

std::shared_ptr<Asset> Material::Load(const AssetSource& source) {
    const Json json = ReadRecord(source);
    auto material = std::make_shared<Material>();
    const Json* shader = json.Find("shader");
    // A named shader is shared with whoever else loads that path, if the resources cache it; an
    // inline one belongs to this material alone.
    material->shader = shader ? RequireShader(shader->AsText()) : ReadShader(json);
    if (const Json* colors = json.Find("colors")) {
        for (const auto& [name, value] : colors->AsObject()) material->SetColor(name, ReadColor(value));
    }
    if (const Json* floats = json.Find("floats")) {
        for (const auto& [name, value] : floats->AsObject())
            material->SetFloat(name, static_cast<float>(value.AsDouble()));
    }
    return material;
}

std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>();
    // The cast limits the assignment to the property values, which the copy can then change by
    // itself. The shader below is shared, not copied, so a change to its fields shows in both
    // materials.
    static_cast<MaterialProperties&>(*copy) = *this;
    copy->shader = shader;
    copy->renderQueue = renderQueue;
    return copy;
}

}  // namespace platform
