// Scene references held by behaviours. An unbound reference never crashes the game: using it
// logs one error line (per kind) and acts on a stand-in that belongs to no scene.
#pragma once

#include <string>
#include <typeinfo>

namespace engine {

void ReportMissingReference(const char* kind);

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* p) : ptr_(p) {}
    T* get() const { return ptr_; }
    explicit operator bool() const { return ptr_ != nullptr; }
    bool operator==(const Ref& o) const { return ptr_ == o.ptr_; }
    bool operator!=(const Ref& o) const { return ptr_ != o.ptr_; }
    T* operator->() const { return ptr_ ? ptr_ : Missing(); }
    T& operator*() const { return *operator->(); }

private:
    static T* Missing() {
        static T standIn;
        ReportMissingReference(typeid(T).name());
        return &standIn;
    }
    T* ptr_ = nullptr;
};

}  // namespace engine
