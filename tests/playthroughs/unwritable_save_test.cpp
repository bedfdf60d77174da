/*
 * Plays the game several times on one save folder, and between two of the runs plants a trigger in
 * the save that refuses updates to its settings. The next run must still open and take a change of
 * language, a file named save.damaged-1.db must then lie in the folder, and a last run must start
 * with the changed language.
 */
#include <sqlite3.h>

#include "game/data/data.h"
#include "support/place.h"

namespace kobalune {
namespace {

class UnwritableSave : public Playthrough {
 protected:
  UnwritableSave() { options.settings = TutorialDoneSave(); }

  // Runs SQL on the save between two runs of the game, as another program might.
  void Alter(const std::string& sql) const {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open((folder.path / "save.db").c_str(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
  }

  static void Press(Player& player, std::string_view button, std::string_view path = {}) {
    player.TapButton(button, path);
    player.Wait(1);
  }
};

TEST_F(UnwritableSave, IsSetAsideAndKeepsWhatIsPlayedNext) {
  for (int start = 0; start < 2; ++start) Play([](Player& player) { ASSERT_TRUE(WaitForWagon(player)); });
  // The trigger stops UPDATE statements alone, so the file still opens and reads normally, and the
  // refusal comes only when a settings row is updated.
  Alter("CREATE TRIGGER refused BEFORE UPDATE ON settings BEGIN SELECT RAISE(ABORT, 'read only'); END");
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    Press(player, "ButtonSettings");
    Press(player, "SettingLanguage");
    Press(player, "SettingLanguage", "ko_button");
    EXPECT_EQ(Data::instance->lang, Language::Ko);
  });
  EXPECT_TRUE(std::filesystem::exists(folder.path / "save.damaged-1.db"));
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    EXPECT_EQ(Data::instance->lang, Language::Ko);
  });
}

}  // namespace
}  // namespace kobalune
