#pragma once
// A counted reference to a COM-style interface. A raw interface pointer never
// owns; this does.
#include <unknwn.h>
#include <utility>

template <class I>
class ComPtr {
public:
    ComPtr() = default;
    ComPtr(std::nullptr_t) {}
    // Takes a new reference of its own to `p`.
    explicit ComPtr(I* p) : ptr_(p) { if (ptr_) ptr_->AddRef(); }
    ComPtr(const ComPtr& other) : ComPtr(other.ptr_) {}
    ComPtr(ComPtr&& other) noexcept : ptr_(std::exchange(other.ptr_, nullptr)) {}
    ~ComPtr() { Reset(); }

    ComPtr& operator=(const ComPtr& other) { ComPtr(other).Swap(*this); return *this; }
    ComPtr& operator=(ComPtr&& other) noexcept { ComPtr(std::move(other)).Swap(*this); return *this; }
    ComPtr& operator=(std::nullptr_t) { Reset(); return *this; }

    // Adopts a reference that the caller already holds (an out parameter's).
    static ComPtr Attach(I* p) { ComPtr r; r.ptr_ = p; return r; }

    I* Get() const { return ptr_; }
    I* operator->() const { return ptr_; }
    explicit operator bool() const { return ptr_ != nullptr; }

    // For out parameters: releases what is held and hands out the slot.
    I** Put() { Reset(); return &ptr_; }
    void** PutVoid() { return reinterpret_cast<void**>(Put()); }
    IUnknown** PutUnknown() { return reinterpret_cast<IUnknown**>(Put()); }

    I* Detach() { return std::exchange(ptr_, nullptr); }
    void Reset() { if (I* p = std::exchange(ptr_, nullptr)) p->Release(); }
    void Swap(ComPtr& other) noexcept { std::swap(ptr_, other.ptr_); }

    // QueryInterface under the target's own identifier; empty when refused.
    template <class J>
    ComPtr<J> As() const {
        ComPtr<J> r;
        if (ptr_) ptr_->QueryInterface(__uuidof(J), r.PutVoid());
        return r;
    }

private:
    I* ptr_ = nullptr;
};
