#include "util/U_Ref.h"

namespace {

constexpr std::int32_t kMarker = 4711;

// Serials start at 1; 0 stands for "no object" in the orders built on them.
std::uint64_t nextCreationSerial() {
    static std::uint64_t next = 0;
    return ++next;
}

}  // namespace

U_Ref::U_Ref() : m_referenceCount(0), m_marker(kMarker), m_creationSerial(nextCreationSerial()) {}

U_Ref::U_Ref(const U_Ref&) : U_Ref() {}

U_Ref::~U_Ref() = default;
