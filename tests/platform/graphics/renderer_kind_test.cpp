/*
 * Checks IsDrawnByProcessor against renderer names, each paired with the expected answer.
 */
#include "platform/graphics/renderer_kind.h"

#include <gtest/gtest.h>

namespace kobalune {
namespace {

TEST(FrontCopy, IsTakenOnlyWhereTheProcessorDraws) {
  // The word LLVM alone must not decide: the AMD name holds it and expects false, while the zink
  // name expects true for the llvmpipe inside its brackets. An empty name counts as not drawn by
  // the processor.
  const struct {
    const char* renderer;
    bool by_processor;
  } cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Mesa X11 swrast", true},
      {"Software Rasterizer", true},
      {"zink Vulkan 1.3(llvmpipe (LLVM 15.0.6, 256 bits) (MESA_LLVMPIPE))", true},
      {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"NV117", false},
      {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
      {"virgl (AMD Radeon RX 580)", false},
      {"", false},
  };
  for (const auto& each : cases) EXPECT_EQ(IsDrawnByProcessor(each.renderer), each.by_processor) << each.renderer;
}

}  // namespace
}  // namespace kobalune
