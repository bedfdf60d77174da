#include <gmock/gmock.h>

#include "engine/content/assets.h"
#include "engine/core/fault.h"
#include "platform/system/machine.h"
#include "support/one_process_each.h"
#include "support/playthrough.h"

namespace kobalune {
namespace {

// A test that expects a fault takes it off the count with `ForgetFaults`.
class FaultWatch final : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo& /*test*/) override { ForgetFaults(); }
  void OnTestEnd(const testing::TestInfo& /*test*/) override { EXPECT_EQ(FaultCount(), 0) << "faults were logged"; }
};

// Every test that runs starts its notes, so that the notes show which tests ran.
class NoteRuns final : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo& test) override {
    const std::filesystem::path notes = PressRecordOf(test);
    if (notes.empty()) return;
    std::filesystem::create_directories(notes.parent_path());
    std::ofstream(notes, std::ios::trunc);
  }
};

}  // namespace
}  // namespace kobalune

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  kobalune::Machine::LocateContent();
  kobalune::Assets::AddFolder(kobalune::Machine::ProgramFolder() / "fixtures");
  return kobalune::RunTestsOneProcessEach([] {
    testing::UnitTest::GetInstance()->listeners().Append(new kobalune::FaultWatch);
    testing::UnitTest::GetInstance()->listeners().Append(new kobalune::NoteRuns);
  });
}
