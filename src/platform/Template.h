// Templates (reusable object trees built by code) and the registries that find templates
// by resource path and scenes by name.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class GameObject;
class Scene;

// A template is a cheap-to-copy value: component fields can hold one, and instantiating it
// runs its builder, which creates the objects (they wake once the whole tree is built).
class Template {
public:
    using Builder = std::function<GameObject*(Scene&, GameObject* parent)>;

    Template() = default;
    Template(std::string name, Builder builder);

    explicit operator bool() const { return static_cast<bool>(data_); }
    const std::string& name() const;
    bool operator==(const Template& o) const { return data_ == o.data_; }

    // Builds the tree under parent without waking it; Scene::instantiate wraps this.
    GameObject* buildInto(Scene& scene, GameObject* parent) const;

private:
    struct Data {
        std::string name;
        Builder builder;
    };
    std::shared_ptr<const Data> data_;
};

class Resources {
public:
    static void registerTemplate(const std::string& path, Template tpl);
    // An empty template when nothing is registered under the path.
    static Template loadTemplate(const std::string& path);
    static bool hasTemplate(const std::string& path);
    static std::vector<std::string> templatePaths();
};

using SceneBuilder = std::function<void(Scene&)>;

class SceneRegistry {
public:
    static void registerScene(const std::string& name, SceneBuilder builder);
    static const SceneBuilder* find(const std::string& name);
};

} // namespace eng
