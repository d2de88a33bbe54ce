/*
 * Turns an atlas's YAML manifest into a checked AtlasManifest, or throws std::runtime_error with
 * the path and, where there is one, the line. readManifest loads the document, takes the
 * atlas-wide settings and hands each entry of 'sprites' to readSprite. The first bad value ends
 * the reading, so a caller never gets half a manifest. Keys left out keep the defaults of the
 * structs.
 */
#include "atlas_manifest.h"

#include <yaml-cpp/yaml.h>

#include <fmt/format.h>
#include <filesystem>
#include <set>
#include <stdexcept>

namespace zx::art {
namespace {

// YAML marks count lines from 0, hence the + 1.
[[noreturn]] void fail(const std::string& path, const YAML::Node& node, const std::string& why) {
    throw std::runtime_error(fmt::format("{}:{}: {}", path, node.Mark().line + 1, why));
}

// N comes from the field being filled, and the length is checked before any element is read.
template <size_t N>
std::array<double, N> readNumbers(const std::string& path, const YAML::Node& node,
                                  const char* key) {
    if (!node.IsSequence() || node.size() != N)
        fail(path, node, fmt::format("'{}' needs {} numbers", key, N));
    std::array<double, N> out{};
    for (size_t i = 0; i < N; ++i) out[i] = node[i].as<double>();
    return out;
}

// The baker writes the name as one field of a space-separated line, so a space in it would shift
// the fields after it.
bool validName(const std::string& name) {
    if (name.empty()) return false;
    // std::isalnum is undefined for negative values, which a plain char can hold for non-ASCII
    // bytes.
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
    return true;
}

SpriteSource readSprite(const std::string& path, const YAML::Node& node) {
    if (!node.IsMap()) fail(path, node, "a sprite entry is a map");
    SpriteSource s;
    s.line = node.Mark().line + 1;
    // Unknown keys are refused because a misspelled optional one would otherwise just leave its
    // default in place.
    static const std::set<std::string> known{"name", "file", "group", "pivot", "pivotAt", "border"};
    for (const auto& kv : node) {
        const auto key = kv.first.as<std::string>();
        if (!known.contains(key)) fail(path, kv.first, fmt::format("unknown key '{}'", key));
    }
    if (!node["file"]) fail(path, node, "a sprite needs a 'file'");
    s.file = node["file"].as<std::string>();
    if (node["group"]) s.group = node["group"].as<std::string>();
    // Without a 'name' the group id serves, and without a group the file's stem: "img/car.svg"
    // gives "car". The check below covers these fallbacks too.
    if (node["name"])
        s.name = node["name"].as<std::string>();
    else
        s.name = s.group.empty() ? std::filesystem::path(s.file).stem().string() : s.group;
    if (!validName(s.name))
        fail(path, node,
             fmt::format("sprite name '{}' may hold only letters, digits, _ and -", s.name));
    if (node["pivot"]) s.pivot = readNumbers<2>(path, node["pivot"], "pivot");
    if (node["pivotAt"]) s.pivotAt = readNumbers<2>(path, node["pivotAt"], "pivotAt");
    if (s.pivot && s.pivotAt) fail(path, node, "give either 'pivot' or 'pivotAt', not both");
    if (node["border"]) s.border = readNumbers<4>(path, node["border"], "border");
    // The default margins are zeros, so this can only fail when 'border' was given.
    for (double b : s.border)
        if (b < 0) fail(path, node["border"], "border margins cannot be negative");
    return s;
}

}  // namespace

AtlasManifest readManifest(const std::string& path) {
    AtlasManifest m;
    m.path = path;
    // For "art/cars/atlas.yaml" the folder is "art/cars" and the name "cars".
    const std::filesystem::path p(path);
    m.folder = p.parent_path().string();
    m.name = p.parent_path().filename().string();
    YAML::Node root;
    // BadFile derives from YAML::Exception, so it has to be caught first.
    try {
        root = YAML::LoadFile(path);
    } catch (const YAML::BadFile&) {
        throw std::runtime_error(fmt::format("{}: cannot be read", path));
    } catch (const YAML::Exception& e) {
        throw std::runtime_error(fmt::format("{}:{}: {}", path, e.mark.line + 1, e.msg));
    }
    if (!root.IsMap()) throw std::runtime_error(fmt::format("{}: the manifest is a map", path));
    // A failed as<>() throws a YAML::Exception, which gets its path and line below; what fail()
    // throws is a plain runtime_error and passes through unchanged.
    try {
        if (root["pixelsPerUnit"]) m.pixelsPerUnit = root["pixelsPerUnit"].as<double>();
        if (root["scale"]) m.scale = root["scale"].as<double>();
        if (root["padding"]) m.padding = root["padding"].as<int>();
        if (root["maxPageSize"]) m.maxPageSize = root["maxPageSize"].as<int>();
        if (m.pixelsPerUnit <= 0 || m.scale <= 0)
            fail(path, root, "'pixelsPerUnit' and 'scale' must be positive");
        if (m.padding < 0 || m.maxPageSize < 16) fail(path, root, "bad 'padding' or 'maxPageSize'");
        const auto sprites = root["sprites"];
        if (!sprites || !sprites.IsSequence() || sprites.size() == 0)
            fail(path, root, "the manifest needs a list of 'sprites'");
        // Names must be unique after the fallbacks as well: "a/wheel.svg" and "b/wheel.svg", both
        // unnamed, clash.
        std::set<std::string> names;
        for (const auto& node : sprites) {
            auto s = readSprite(path, node);
            if (!names.insert(s.name).second)
                fail(path, node, fmt::format("sprite '{}' is listed twice", s.name));
            m.sprites.push_back(std::move(s));
        }
    } catch (const YAML::Exception& e) {
        throw std::runtime_error(fmt::format("{}:{}: {}", path, e.mark.line + 1, e.msg));
    }
    return m;
}

}  // namespace zx::art
