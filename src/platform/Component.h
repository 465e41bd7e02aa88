#pragma once
// Ownership of the screens' parts: an owner frees the components it owns, in
// reverse order of creation, when it goes. A component may be freed earlier
// by its owner (Free), which then forgets it.
#include <memory>
#include <string>
#include <vector>

class Component {
public:
    explicit Component(Component* owner);
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Component* Owner() const { return owner_; }
    const std::wstring& Name() const { return name_; }
    void SetName(std::wstring name) { name_ = std::move(name); }

    // The components this one owns, in creation order.
    const std::vector<Component*>& Components() const { return components_; }

    // Makes a component owned by this one and answers it (borrowed).
    template <class T, class... Args>
    T* Make(Args&&... args) {
        auto made = std::make_unique<T>(this, std::forward<Args>(args)...);
        T* raw = made.get();
        Adopt(std::move(made));
        return raw;
    }
    void Adopt(std::unique_ptr<Component> component);
    // Frees an owned component now.
    void FreeComponent(Component* component);

    // Tells every owned component, and theirs, that `gone` is being freed, so
    // that no reference to it is left behind.
    virtual void Notification(Component* gone) {}
    // Runs before the component is deleted, while the whole object still
    // exists (a destructor can no longer reach derived parts); whoever frees a
    // component calls it first.
    virtual void BeforeDestruction() {}

    // Forgets what it owns without freeing it: at process exit the rest of
    // the process may already be gone, and the memory goes with it anyway.
    void AbandonOwnedComponents();

protected:
    // Frees what this owns, newest first. Derived destructors call it first
    // when their parts need their own members while they go.
    void FreeOwnedComponents();

private:
    void NotifyAll(Component* gone);
    Component* owner_;
    std::wstring name_;
    std::vector<Component*> components_;
    std::vector<std::unique_ptr<Component>> owned_;
};
