#include "messages/FM_LexToken.h"

#include "util/FixedSizePool.h"

namespace {

// The pools of the three classes; the size given to operator new tells them
// apart (a class of another size takes the general heap).
using TokenPool = FixedSizePoolFor<FM_LexToken>;
using NumTokenPool = FixedSizePoolFor<FM_LexNumToken>;
using AlphaTokenPool = FixedSizePoolFor<FM_LexAlphaToken>;

static_assert(sizeof(FM_LexToken) != sizeof(FM_LexAlphaToken) &&
                  sizeof(FM_LexNumToken) != sizeof(FM_LexAlphaToken),
              "the literal token needs a pool of its own size");

}  // namespace

FM_LexToken::~FM_LexToken() = default;
FM_LexNumToken::~FM_LexNumToken() = default;
FM_LexAlphaToken::~FM_LexAlphaToken() = default;

void* FM_LexToken::operator new(std::size_t size) {
    if (size == sizeof(FM_LexAlphaToken)) {
        return AlphaTokenPool::allocate(size);
    }
    if (size == sizeof(FM_LexNumToken)) {
        return NumTokenPool::allocate(size);
    }
    return TokenPool::allocate(size);
}

void FM_LexToken::operator delete(void* memory, std::size_t size) noexcept {
    if (size == sizeof(FM_LexAlphaToken)) {
        AlphaTokenPool::deallocate(memory, size);
    } else if (size == sizeof(FM_LexNumToken)) {
        NumTokenPool::deallocate(memory, size);
    } else {
        TokenPool::deallocate(memory, size);
    }
}
