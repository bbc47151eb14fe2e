/*
 * Ties a scene node to its transform, its components and its scene. Tree look-ups go through the
 * transform and come back as objects, while activation and the waking of components are left to
 * the scene.
 */
#include "platform/GameObject.h"

#include "platform/Component.h"
#include "platform/Scene.h"

namespace eng {

GameObject::GameObject(Scene* scene, std::string name) : scene_(scene), name_(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::parent() const {
    Transform* p = transform_.parent();
    return p ? p->gameObject() : nullptr;
}

GameObject* GameObject::find(std::string_view path) const {
    Transform* t = transform_.find(path);
    return t ? t->gameObject() : nullptr;
}

GameObject* GameObject::child(int index) const {
    Transform* t = transform_.child(index);
    return t ? t->gameObject() : nullptr;
}

void GameObject::setActive(bool active) {
    // Without a scene only the object's own flag changes; nothing is enabled or disabled.
    if (scene_) scene_->setActive(this, active);
    else activeSelf_ = active;
}

void GameObject::attach(std::unique_ptr<Component> component, detail::ComponentType* type) {
    Component* c = component.get();
    // Owner, type and list entry are set before onAttached, so the component can already use them
    // there.
    c->gameObject_ = this;
    c->type_ = type;
    components_.push_back(std::move(component));
    c->onAttached();
    // A sprite or a behaviour joining a world object changes no rectangle and no hit test.
    if (transform_.ui_ || c->affectsHitTest()) detail::rectsChangedAt(this);
    else detail::layoutChangedAt(this);
    if (scene_) {
        scene_->registerComponent(c);
        if (!dormant_ && activeInHierarchy_) scene_->wakeAndEnable(c);
    }
}

void GameObject::hierarchyChanged() {
    // The own flag is unchanged, but a new parent can change activeInHierarchy_, so the scene
    // applies it again.
    if (scene_) scene_->setActive(this, activeSelf_);
}

bool GameObject::isDestroyedComponent(const Component* c) { return c->destroyed_; }

} // namespace eng
