#include "platform/Component.h"

#include <algorithm>

Component::Component(Component* owner) : owner_(owner) {}

Component::~Component() { FreeOwnedComponents(); }

void Component::Adopt(std::unique_ptr<Component> component) {
    components_.push_back(component.get());
    owned_.push_back(std::move(component));
}

void Component::FreeOwnedComponents() {
    while (!owned_.empty()) {
        std::unique_ptr<Component> last = std::move(owned_.back());
        owned_.pop_back();
        components_.pop_back();
        NotifyAll(last.get());
        last->BeforeDestruction();
        last.reset();
    }
}

void Component::AbandonOwnedComponents() {
    for (auto& owned : owned_) owned.release();
    owned_.clear();
    components_.clear();
}

void Component::FreeComponent(Component* component) {
    auto it = std::find_if(owned_.begin(), owned_.end(), [&](const auto& p) { return p.get() == component; });
    if (it == owned_.end()) return;
    std::unique_ptr<Component> gone = std::move(*it);
    owned_.erase(it);
    components_.erase(std::find(components_.begin(), components_.end(), component));
    NotifyAll(gone.get());
    gone->BeforeDestruction();
}

void Component::NotifyAll(Component* gone) {
    Notification(gone);
    for (Component* c : components_) c->NotifyAll(gone);
}
