#include "platform/core/HugePages.h"

#include <cstdint>
#include <cstdlib>

#include <malloc.h>
#include <sys/mman.h>

namespace tg {
namespace {

constexpr std::size_t Huge = std::size_t(2) << 20;
// glibc's largest threshold for mapping a block on its own.
constexpr int MaxHeapBlock = 32 << 20;

std::uintptr_t RoundUp(std::uintptr_t bytes) { return (bytes + Huge - 1) / Huge * Huge; }

} // namespace

void HugePages::Advise(void* memory, std::size_t bytes) {
    const auto start = reinterpret_cast<std::uintptr_t>(memory);
    const std::uintptr_t first = RoundUp(start), end = (start + bytes) / Huge * Huge;
    if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
}

void HugePages::ReserveHeap(std::size_t bytes) {
    if (bytes == 0 || bytes >= std::size_t(MaxHeapBlock)) return;
    // Larger blocks would each be mapped, and unmapped when freed, in fresh
    // 4 KB pages; a trimmed heap would give the room back.
    mallopt(M_MMAP_THRESHOLD, MaxHeapBlock);
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * bytes));
    void* block = std::malloc(bytes);
    if (!block) return;
    Advise(block, bytes);
    std::free(block);
}

void* HugePages::Allocate(std::size_t bytes) {
    if (bytes == 0) return nullptr;
    const std::size_t size = RoundUp(bytes);
    void* mapped = mmap(nullptr, size + Huge, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) return nullptr;
    auto* raw = static_cast<char*>(mapped);
    auto* start = reinterpret_cast<char*>(RoundUp(reinterpret_cast<std::uintptr_t>(raw)));
    if (start > raw) munmap(raw, std::size_t(start - raw));
    if (char* tail = start + size; tail < raw + size + Huge) munmap(tail, std::size_t(raw + size + Huge - tail));
    madvise(start, size, MADV_HUGEPAGE);
    return start;
}

void HugePages::Free(void* memory, std::size_t bytes) {
    if (memory) munmap(memory, RoundUp(bytes));
}

} // namespace tg
