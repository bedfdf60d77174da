/*
 * Covers what the game hands to the host for sharing and for reviews: a picture of the screen with
 * store links, and the store page itself. The store addresses are replaced by made-up ones, so the
 * exact text can be compared. One test moves the data folder to a small disk that it fills between
 * two pictures. The review tests open and close screens, since the review is offered when a screen
 * closes to the plain scene.
 */
#include "game/services/review.h"
#include "support/addresses.h"
#include "support/small_disk.h"
#include "support/staff.h"

namespace kobalune {
namespace {

using Sharing = Playthrough;
using testing::_;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::Pair;

// The Android address already has a query, so a language has to be appended with an ampersand. iOS
// has a separate address for Japan.
constexpr const char* kStores =
    "android_store='https://a.example/?id=1' ios_store='https://i.example/us' ios_store_japan='https://i.example/jp'";

TEST_F(Sharing, TheCameraWritesAPictureAndSharesItInThePlayersLanguage) {
  const OwnAddresses addresses(kStores);
  options.settings = TutorialDoneSave();
  options.locale = "ja_JP";
  options.size = {300, 534};
  const std::string picture = folder.path / "screenshot.png";
  Play([&](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    player.TapButton("ButtonCamera");
    player.Wait(0.5);
    // The Japanese locale selects the Japanese iOS address and adds hl=ja to the Android one.
    EXPECT_THAT(
        player.host.shares,
        ElementsAre(Pair("[Kobalune] \niOS: https://i.example/jp\nAndroid: https://a.example/?id=1&hl=ja", picture)));
    // A missing file would throw here, and a blank or cut-off picture would be far smaller.
    EXPECT_GT(std::filesystem::file_size(picture), 20'000);

    player.TapButton("ButtonCamera");
    // Leaves the game right after the press, while the picture may still be in the making. The
    // count is read only after the return, so the test does not depend on whether that picture was
    // shared, just on the camera working again.
    player.Away(60);
    ASSERT_TRUE(WaitForWagon(player));
    const size_t shares_before = player.host.shares.size();
    player.TapButton("ButtonCamera");
    player.Wait(0.5);
    EXPECT_EQ(player.host.shares.size(), shares_before + 1);
  });
}

// Reads the bytes unchanged. A file that cannot be opened gives an empty string.
std::string Contents(const std::filesystem::path& file) {
  return (std::ostringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str();
}

TEST_F(Sharing, APictureThatTheDiskHasNoRoomForLeavesTheLastOneWholeAndThePlayerIsTold) {
  const SmallDisk disk(folder.path / "disk", 8 << 20);
  // Not each machine lets a test set up such a disk, so the reason is reported and the test
  // skipped.
  if (!disk.failure.empty()) GTEST_SKIP() << disk.failure;
  options.data_dir = disk.path;
  options.settings = TutorialDoneSave();
  options.size = {300, 534};
  const std::filesystem::path picture = disk.path / "screenshot.png";
  Play([&](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    player.TapButton("ButtonCamera");
    player.Wait(0.5);
    // Read before the disk is filled, to be compared byte for byte after the failed attempt.
    const std::string last = Contents(picture);
    disk.Fill();
    player.TapButton("ButtonCamera");
    player.Wait(0.5);
    disk.Free();
    EXPECT_THAT(player.host.messages,
                ElementsAre(fmt::format("The picture of the screen could not be saved as {}: the disk is full.",
                                        picture.string())));
    // The sharing goes ahead on both presses, but only the first has the picture's path.
    EXPECT_THAT(player.host.shares, ElementsAre(Pair(_, picture.string()), Pair(_, "")));
    EXPECT_EQ(Contents(picture), last);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(disk.path)) names.push_back(entry.path().filename());
    // Checks that the failed attempt leaves no partial file beside the picture.
    EXPECT_THAT(names, Not(Contains(testing::StartsWith("screenshot.png."))));
  });
}

// The same button opens the settings and closes them again, and the wait lets each movement
// finish.
void OpenAndCloseTheSettings(Player& player) {
  for (int press = 0; press < 2; ++press) {
    player.TapButton("ButtonSettings");
    player.Wait(1.5);
  }
}

TEST_F(Sharing, TheReviewIsAskedOnce) {
  const OwnAddresses addresses(kStores);
  options.settings = TutorialDoneSave();
  options.settings["TOTAL_COIN"] = 1000;
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    OpenAndCloseTheSettings(player);
    EXPECT_FALSE(Manager::IsRunning());
    EXPECT_FALSE(player.FindButton("ButtonSettings"));
    // The questions follow one another under the same name, so each answer is picked by its path
    // and needs a second for the next to appear.
    for (const char* answer : {"yes_button", "yes_button", "ok_button"}) {
      player.TapButton("Review", answer);
      player.Wait(1);
    }
    // With the default locale the address is opened as it stands, without a language.
    EXPECT_THAT(player.host.opened_addresses, ElementsAre("https://a.example/?id=1"));
    EXPECT_TRUE(Manager::IsRunning());
  });
  // A fresh launch with the same steps shows that the answer was stored and not just remembered.
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    OpenAndCloseTheSettings(player);
    EXPECT_FALSE(Review::instance);
  });
}

TEST_F(Sharing, TheReviewIsNotOfferedOverAScreenThatReplacesAStorage) {
  options.settings = VeteranSave();
  // This save counts as already asked, so the mark is removed to make an offer possible.
  options.settings.erase("REVIEW");
  options.settings["TOTAL_COIN"] = 1000;
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    // Each press here replaces the open screen by another, so the scene is not bare at any point
    // and no review may come up.
    for (const char* button : {"ButtonFurniture", "ButtonClothes", "ButtonFurniture"}) {
      player.TapButton(button);
      player.Wait(1.5);
      ASSERT_FALSE(Review::instance) << button;
    }
    // The same button once more closes the storage without a successor, and the review is there at
    // once.
    player.TapButton("ButtonFurniture");
    EXPECT_TRUE(Review::instance);
  });
}

}  // namespace
}  // namespace kobalune
