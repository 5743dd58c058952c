#pragma once
// Ref<T>: a reference to a scene object or component that reads empty once
// its target is destroyed (at once with DestroyImmediate, at the end of the
// frame with Destroy). Every field that holds another scene object is a Ref.
#include "runtime/core/Object.h"

class RefBase {
public:
    RefBase() = default;
    explicit RefBase(Object* o) { Reset(o); }
    void Reset(Object* o = nullptr) { life = o ? o->GetLifeline() : nullptr; }
    Object* GetObject() const { return life ? life->target : nullptr; }
    explicit operator bool() const { return GetObject() != nullptr; }
    bool operator==(const RefBase& o) const { return GetObject() == o.GetObject(); }

private:
    std::shared_ptr<Object::Lifeline> life;
};

template <class T>
class Ref : public RefBase {
public:
    using Target = T;
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* o) : RefBase(o) {}
    Ref& operator=(T* o) { Reset(o); return *this; }
    T* get() const { return static_cast<T*>(GetObject()); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }
};
