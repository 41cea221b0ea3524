// GPU memory: allocation in order, alignment, exhaustion and offsets.
#include <gtest/gtest.h>

#include <cstdint>

#include "console/gpu.h"
#include "console/gpu_debug.h"

namespace {

// Checks the GPU memory allocator and the conversion from addresses to offsets. The heap hands out
// rising offsets from the base, and the reset before each test starts it again at offset 0, which
// the exact offsets expected here rely on.
class GpuMemory : public ::testing::Test {
 protected:
  void SetUp() override { gpuResetForTests(); }
};

uint32_t offsetOf(const void* address) {
  // Starts at a value no allocation here has, so a failed conversion cannot pass for offset 0.
  uint32_t offset = 0xffffffff;
  EXPECT_EQ(realityAddressToOffset(address, &offset), 0);
  return offset;
}

TEST_F(GpuMemory, AllocationsComeInOrderAndAligned) {
  struct Case {
    uint32_t alignment, size, expectedOffset;
  };
  // Each allocation starts at the next multiple of its alignment, in offset
  // and in address alike: up to the largest alignment the heap can meet.
  const Case cases[] = {{16, 10, 0}, {16, 100, 16},         {256, 256, 256},       {1, 3, 512},
                        {4, 4, 516}, {1 << 20, 1, 1 << 20}, {1 << 21, 64, 1 << 21}};
  for (const Case& c : cases) {
    void* memory = rsxMemAlign(c.alignment, c.size);
    ASSERT_NE(memory, nullptr);
    EXPECT_EQ(offsetOf(memory), c.expectedOffset) << c.alignment << "/" << c.size;
    EXPECT_EQ(reinterpret_cast<uintptr_t>(memory) % c.alignment, 0u);
  }
}

TEST_F(GpuMemory, RequestsThatCannotBeMetReturnNull) {
  EXPECT_EQ(rsxMemAlign(3, 16), nullptr);   // not a power of two
  EXPECT_EQ(rsxMemAlign(0, 16), nullptr);
  EXPECT_EQ(rsxMemAlign(1u << 22, 16), nullptr);  // more than the base is aligned to
  EXPECT_EQ(rsxMemAlign(16, uint32_t(gpuMemorySize()) + 1), nullptr);
  ASSERT_NE(rsxMemAlign(16, uint32_t(gpuMemorySize()) - 32), nullptr);
  EXPECT_EQ(rsxMemAlign(16, 64), nullptr);  // the heap is spent
  EXPECT_NE(rsxMemAlign(16, 16), nullptr);  // what is left still serves
}

TEST_F(GpuMemory, OffsetsAreDistancesFromTheBase) {
  uint8_t* memory = static_cast<uint8_t*>(rsxMemAlign(16, 64));
  EXPECT_EQ(memory, gpuMemoryBase());
  EXPECT_EQ(offsetOf(memory + 63), 63u);

  uint32_t offset = 7;
  int local = 0;
  EXPECT_NE(realityAddressToOffset(&local, &offset), 0);
  EXPECT_EQ(offset, 7u);  // untouched on failure
  // One past the last byte is already outside.
  EXPECT_NE(realityAddressToOffset(gpuMemoryBase() + gpuMemorySize(), &offset), 0);
  EXPECT_NE(realityAddressToOffset(memory, nullptr), 0);
}

TEST_F(GpuMemory, FreshMemoryReadsZero) {
  auto* words = static_cast<uint32_t*>(rsxMemAlign(16, 4096));
  // Dirties a word that the first allocation after the reset will cover again, so the zero read
  // below must come from the reset.
  words[5] = 0xffffffff;
  gpuResetForTests();
  words = static_cast<uint32_t*>(rsxMemAlign(16, 4096));
  EXPECT_EQ(words[5], 0u);
}

}  // namespace
