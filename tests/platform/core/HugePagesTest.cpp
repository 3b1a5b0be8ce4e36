#include "platform/core/HugePages.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace tg {
namespace {

constexpr std::size_t MB = std::size_t(1) << 20;

TEST(HugePagesTest, GivesZeroedWritableMemoryOnWholeHugePages) {
    for (const std::size_t bytes : {std::size_t(1), std::size_t(4096), 2 * MB, 8 * MB + 5}) {
        SCOPED_TRACE(bytes);
        auto* memory = static_cast<unsigned char*>(HugePages::Allocate(bytes));
        ASSERT_NE(memory, nullptr);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(memory) % (2 * MB), 0u);
        EXPECT_TRUE(std::all_of(memory, memory + bytes, [](unsigned char b) { return b == 0; }));
        std::memset(memory, 0xab, bytes);
        EXPECT_EQ(memory[bytes - 1], 0xab);
        HugePages::Free(memory, bytes);
    }
    EXPECT_EQ(HugePages::Allocate(0), nullptr);
    HugePages::Free(nullptr, 0);
}

TEST(HugePagesTest, TheReservedHeapServesLargeBlocksAndKeepsTheirRoom) {
    HugePages::ReserveHeap(16 * MB);
    const std::size_t mapped = mallinfo2().hblkhd;
    void* block = std::malloc(6 * MB);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(mallinfo2().hblkhd, mapped); // not a mapping of its own
    std::free(block);
    EXPECT_GE(mallinfo2().arena, 16 * MB); // not trimmed
}

} // namespace
} // namespace tg
