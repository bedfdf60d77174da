/*
 * Checks against the process's own resident memory, read from Linux's /proc, that an image gives
 * back the rows let go of and no others.
 */
#include "platform/graphics/image.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace kobalune {
namespace {

size_t ResidentBytes() {
  size_t pages = 0;
  size_t resident = 0;
  // The counts are in pages, the total size before the resident one.
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

// The rows that have been copied elsewhere stop taking memory, while those below them keep their pixels.
TEST(Image, RowsLetGoOfGiveTheirMemoryBackAndTheRestStays) {
  constexpr int kWidth = 1000;
  constexpr int kHeight = 2000;
  constexpr int kLetGo = 1500;
  const Image image(kWidth, kHeight);
  // Writing every pixel makes its pages resident, so that letting go can show.
  std::ranges::fill(image.Pixels(), 0xFF336699U);
  const size_t before = ResidentBytes();
  image.LetGoOfRowsAbove(kLetGo);
  // Growth meanwhile gives 0 here rather than wrapping around.
  const size_t given_back = before - std::min(before, ResidentBytes());
  // 4 * 1000 * 1500 = 6,000,000 bytes.
  const size_t rows_bytes = size_t{4} * kWidth * kLetGo;
  EXPECT_GT(given_back, rows_bytes * 9 / 10);
  EXPECT_LT(given_back, rows_bytes + static_cast<size_t>(sysconf(_SC_PAGESIZE)));
  EXPECT_TRUE(std::ranges::all_of(image.Pixels().subspan(size_t{kWidth} * kLetGo),
                                  [](uint32_t pixel) { return pixel == 0xFF336699U; }));
  EXPECT_EQ(image.At(0, kLetGo / 2).a, 0);
}

}  // namespace
}  // namespace kobalune
