// A named node of the scene: transform, tag, active flag and an ordered list of components.
#pragma once

#include "platform/ComponentType.h"
#include "platform/Object.h"
#include "platform/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

class Component;
class Scene;

class GameObject : public Object {
public:
    GameObject(Scene* scene, std::string name);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Activation wakes and enables components that have not woken yet, and enables the
    // others; deactivation disables them and stops every routine running on the subtree.
    void setActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    GameObject* parent() const;
    // Child by name or "a/b" path, inactive children included.
    GameObject* find(std::string_view path) const;
    int childCount() const { return transform_.childCount(); }
    GameObject* child(int index) const;

    // Adds a component. On a live active object it wakes and enables inside this call.
    template <class T, class... Args>
    T* addComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        attach(std::move(owned), detail::componentTypeOf<T, Component>());
        return raw;
    }

    template <class T>
    T* getComponent() const {
        for (const auto& c : components_)
            if (T* t = componentAs<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (T* t = componentAs<T>(c.get())) out.push_back(t);
        return out;
    }
    // Searches this object and then its children depth first, in sibling order.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = getComponent<T>()) return t;
        for (Transform* c : transform_.children())
            if (T* t = c->gameObject()->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* getComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parent())
            if (T* t = g->getComponent<T>()) return t;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // One of those components as a T, or nullptr when it is no T or is destroyed: the typed
    // look-ups without a list per type.
    template <class T>
    static T* componentAs(Component* c) {
        return isDestroyedComponent(c) ? nullptr : as<T>(c);
    }

    Scene& scene() const { return *scene_; }
    Scene* scenePtr() const { return scene_; }
    // True once destroy was asked for (it takes effect at the end of the frame).
    bool isDestroying() const { return destroyQueued_; }

private:
    friend class Transform;
    friend class Scene;
    friend class Component;

    void attach(std::unique_ptr<Component> component, detail::ComponentType* type);
    void hierarchyChanged();
    static bool isDestroyedComponent(const Component* c);
    // The component as a T, or nullptr when it is none (destroyed ones included). The class's
    // memo answers after the first object of the class was asked.
    template <class T>
    static T* as(Component* c);

    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (T* t : getComponents<T>()) out.push_back(t);
        for (Transform* c : transform_.children()) c->gameObject()->collectInChildren<T>(out, includeInactive);
    }

    Scene* scene_ = nullptr;
    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    // Objects built by a scene or template builder do nothing until the build's activation pass.
    bool dormant_ = false;
    bool destroyQueued_ = false;
    // Live routines owned by this object's components: a deactivation with none in its tree
    // has none to stop.
    int routines_ = 0;
    Transform transform_{this};
    std::vector<std::unique_ptr<Component>> components_;
};

} // namespace eng
