#pragma once

#include <cstdint>
#include <utility>

// Base of every intrusively counted object. An object is born with count 0
// (constructing takes no reference: the first holder brings it to 1) and is
// deleted by the release that brings its count from 1 to 0. Counting is plain,
// not atomic: objects are used from one thread only.
//
// Every object also carries a creation serial, unique and increasing in the
// order objects are constructed. Orders over objects (U_RefPtr's less-than and
// the stores that build on it) follow the serial instead of the object's
// address, so that they are the same from run to run.
class U_Ref {
public:
    virtual ~U_Ref() = 0;

    std::uint32_t referenceCount() const { return m_referenceCount; }
    std::uint64_t creationSerial() const { return m_creationSerial; }

    // Counting steps used by U_RefPtr. releaseReference returns true when the
    // count has reached 0; the caller then deletes the object.
    void addReference() { ++m_referenceCount; }
    bool releaseReference() { return --m_referenceCount == 0; }

protected:
    U_Ref();
    // A copy is a new object: count 0, marker set, a serial of its own.
    U_Ref(const U_Ref&);
    // Assigning one counted object to another copies neither the count nor
    // the marker nor the serial.
    U_Ref& operator=(const U_Ref&) { return *this; }

private:
    std::uint32_t m_referenceCount;
    [[maybe_unused]] std::int32_t m_marker;
    std::uint64_t m_creationSerial;
};

// Intrusive counted pointer to a U_Ref subclass. While it holds a non-null
// pointer it owns exactly one unit of the object's count; the last release
// deletes the object through its virtual destructor.
template <class T>
class U_RefPtr {
public:
    U_RefPtr() : m_pointer(nullptr) {}
    U_RefPtr(T* object) : m_pointer(object) {  // NOLINT: implicit by design
        if (m_pointer != nullptr) {
            m_pointer->addReference();
        }
    }
    U_RefPtr(const U_RefPtr& other) : U_RefPtr(other.m_pointer) {}
    template <class U>
    U_RefPtr(const U_RefPtr<U>& other) : U_RefPtr(other.pointer()) {}  // NOLINT
    ~U_RefPtr() { release(); }

    // The new object is counted before the old one is released, so assigning
    // a holder the object it already holds keeps the object alive.
    U_RefPtr& operator=(const U_RefPtr& other) {
        if (this != &other) {
            assign(other.m_pointer);
        }
        return *this;
    }
    U_RefPtr& operator=(T* object) {
        assign(object);
        return *this;
    }

    bool isSet() const { return m_pointer != nullptr; }
    T* pointer() const { return m_pointer; }
    T* operator->() const { return m_pointer; }
    T& operator*() const { return *m_pointer; }

    friend bool operator==(const U_RefPtr& a, const U_RefPtr& b) {
        return a.m_pointer == b.m_pointer;
    }
    friend bool operator!=(const U_RefPtr& a, const U_RefPtr& b) { return !(a == b); }
    // Creation order of the objects (unset first) in place of address order.
    friend bool operator<(const U_RefPtr& a, const U_RefPtr& b) {
        return serialOf(a.m_pointer) < serialOf(b.m_pointer);
    }

    // Exchanges the two pointers; no count changes.
    void swap(U_RefPtr& other) { std::swap(m_pointer, other.m_pointer); }

private:
    // Gives up this holder's unit of the count: deletes the object when it
    // was the last holder and then clears the pointer.
    void release() {
        if (m_pointer != nullptr && m_pointer->releaseReference()) {
            destroy(m_pointer);
            m_pointer = nullptr;
        }
    }

    // Kept out of line: inlined into every holder's destructor, the delete
    // makes the compiler's use-after-free analysis see one holder's release
    // as another's.
    [[gnu::noinline]] static void destroy(T* object) { delete object; }

    static std::uint64_t serialOf(const T* object) {
        return object == nullptr ? 0 : object->creationSerial();
    }

    void assign(T* object) {
        T* old = m_pointer;
        m_pointer = object;
        if (m_pointer != nullptr) {
            m_pointer->addReference();
        }
        if (old != nullptr && old->releaseReference()) {
            destroy(old);
        }
    }

    T* m_pointer;
};
