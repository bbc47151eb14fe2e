/*
 * Keeps two process-wide maps, from path to template and from name to scene builder, which the
 * static functions fill and search. Registering a key again replaces its entry.
 */
#include "platform/Template.h"

#include <map>

namespace eng {

namespace {
// Created on first use, so registering from another file's static initializer works whatever the
// initialization order.
std::map<std::string, Template>& templates() {
    static std::map<std::string, Template> m;
    return m;
}
std::map<std::string, SceneBuilder>& scenes() {
    static std::map<std::string, SceneBuilder> m;
    return m;
}
const std::string kEmpty;
} // namespace

Template::Template(std::string name, Builder builder)
    : data_(std::make_shared<const Data>(Data{std::move(name), std::move(builder)})) {}

const std::string& Template::name() const { return data_ ? data_->name : kEmpty; }

GameObject* Template::buildInto(Scene& scene, GameObject* parent) const {
    if (!data_ || !data_->builder) return nullptr;
    return data_->builder(scene, parent);
}

void Resources::registerTemplate(const std::string& path, Template tpl) { templates()[path] = std::move(tpl); }

// Returns a copy sharing the registered data, so replacing the entry later leaves templates
// already handed out unchanged.
Template Resources::loadTemplate(const std::string& path) {
    auto it = templates().find(path);
    return it == templates().end() ? Template{} : it->second;
}

bool Resources::hasTemplate(const std::string& path) { return templates().count(path) != 0; }

std::vector<std::string> Resources::templatePaths() {
    std::vector<std::string> out;
    for (const auto& [k, v] : templates()) out.push_back(k);
    return out;
}

void SceneRegistry::registerScene(const std::string& name, SceneBuilder builder) { scenes()[name] = std::move(builder); }

// The pointer goes into the map and stays valid as other scenes are added; registering this name
// again changes the builder behind it.
const SceneBuilder* SceneRegistry::find(const std::string& name) {
    auto it = scenes().find(name);
    return it == scenes().end() ? nullptr : &it->second;
}

} // namespace eng
