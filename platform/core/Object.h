#pragma once
// Base of scene objects and components, and the handles code keeps to them.
// A handle holds an id (slot + generation) and reads as empty once its object is destroyed.

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

namespace Platform
{

class Object;

struct ObjectId
{
    std::uint32_t index{0};
    std::uint32_t generation{0};

    bool IsNull() const { return index == 0; }
    friend bool operator==(ObjectId a, ObjectId b) = default;
};

namespace Detail
{
// Slot table behind every handle.
Object* ResolveObject(ObjectId id);
// While an object tree is being copied, handles copied into the copy are redirected from the
// original's objects to their copies.
ObjectId RemapForClone(ObjectId id);
extern bool g_cloneInProgress;
} // namespace Detail

class Object
{
public:
    virtual ~Object();

    ObjectId GetId() const { return m_id; }
    // Name of the object (a component answers with its scene object's name).
    virtual const std::string& GetName() const = 0;

    // Deferred to the end of the frame; with a delay, after that many seconds of game time.
    static void Destroy(Object* object, float delaySeconds = 0.0f);
    // Carried out at once, hooks included.
    static void DestroyImmediate(Object* object);

protected:
    Object();
    // Takes an id reserved beforehand (copies of object trees).
    explicit Object(ObjectId reserved);
    // A copy gets an id of its own (the one reserved for it when a tree is being copied).
    Object(const Object& other);
    Object& operator=(const Object&) { return *this; }

private:
    friend class ObjectTable;
    ObjectId m_id;
};

template <class T> class Handle
{
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : m_id(object ? static_cast<const Object*>(object)->GetId() : ObjectId{}) {}
    Handle(T& object) : m_id(static_cast<const Object&>(object).GetId()) {}
    Handle(const Handle& other)
        : m_id(Detail::g_cloneInProgress ? Detail::RemapForClone(other.m_id) : other.m_id)
    {
    }
    template <class U>
    requires std::is_base_of_v<T, U> Handle(const Handle<U>& other)
        : m_id(Detail::g_cloneInProgress ? Detail::RemapForClone(other.Id()) : other.Id())
    {
    }
    Handle& operator=(const Handle& other) = default;

    T* Get() const { return static_cast<T*>(Detail::ResolveObject(m_id)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    ObjectId Id() const { return m_id; }
    void Reset() { m_id = {}; }

    // Same object; an empty handle and a destroyed object's handle both compare equal to nullptr.
    friend bool operator==(const Handle& a, const Handle& b) { return a.m_id == b.m_id || (!a && !b); }
    friend bool operator==(const Handle& a, std::nullptr_t) { return !a; }
    friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }

    // Handle of a derived or related type, empty when the object is not one.
    template <class U> Handle<U> As() const { return Handle<U>(dynamic_cast<U*>(Get())); }

private:
    ObjectId m_id;
};

// Whether an object pointer obtained this frame still refers to a live object.
inline bool IsAlive(const Object* object)
{
    return object != nullptr;
}

} // namespace Platform

template <class T> struct std::hash<Platform::Handle<T>>
{
    std::size_t operator()(const Platform::Handle<T>& h) const noexcept
    {
        return std::hash<std::uint64_t>{}((static_cast<std::uint64_t>(h.Id().index) << 32) |
                                          h.Id().generation);
    }
};
