/*
 * Works the settings screen by its buttons and sliders and checks what reaches the player, the
 * host and the next launch. The tests share Press, which waits a second after each tap so that
 * panels can open or close before the next step. Volumes are set through pixels worked out from
 * the slider's place in the world, and texts are recognized by the names of the sprites on screen.
 * Where a value must last, a second Play starts the game again on what the first one stored.
 */
#include "game/data/data.h"
#include "game/furniture/field_settings.h"
#include "game/scene/sound.h"
#include "game/ui/ui_mission.h"
#include "support/addresses.h"
#include "support/place.h"

namespace kobalune {
namespace {

class Settings : public Playthrough {
 protected:
  Settings() { options.settings = TutorialDoneSave(); }

  // The path narrows the choice when one button name covers several places, as with the rows of
  // the language list.
  static void Press(Player& player, std::string_view button, std::string_view path = {}) {
    player.TapButton(button, path);
    player.Wait(1);
  }

  // The pixel at which a touch gives that volume.
  static Vec2 PointFor(const Player& player, std::string_view slider, float volume) {
    const Ref<Object> root = FieldSettings::Current()->Owner()->Child("Background/Bg")->Child(slider);
    // In the slider's own space the track starts at 0.25 and is 0.6 long. Volume 0.5 gives 0.25 +
    // 0.3 = 0.55, and -0.1 gives 0.19, which is left of the start.
    const Vec2 world = root->ToWorld({0.25F + 0.6F * volume, 0}) + Vec2(0.03F, 0);
    return {Camera::Main()->WorldToScreen(world).x, player.PointOver(root).y};
  }

  // Searches the renderers under each root object and skips those that are not awake, since a
  // hidden sprite may still hold the same name.
  static bool IsShown(std::string_view sprite) {
    for (const Ref<Object>& root : Object::Roots()) {
      for (const Ref<SpriteRenderer>& renderer : root->Gather<SpriteRenderer>()) {
        if (renderer->IsAwake() && renderer->sprite.Name() == sprite) return true;
      }
    }
    return false;
  }
};

TEST_F(Settings, TheLanguageAndBothVolumesChangeAndSurviveARestart) {
  options.locale = "de_DE";
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    EXPECT_EQ(Data::instance->lang, Language::De);
    Press(player, "ButtonSettings");
    player.Tap(PointFor(player, "bgm", 0.5F));
    // Ends beyond the left end of the track, so the volume has to be held at exactly zero, where
    // the ban sign appears.
    player.Drag(PointFor(player, "se", 0.8F), PointFor(player, "se", -0.1F));
    EXPECT_TRUE(IsShown("ui/settings#ban"));

    Press(player, "SettingLanguage");
    // The last row is pressed twice: choosing the language already in use must leave it chosen.
    for (const char* row : {"ko_button", "th_button", "th_button"}) Press(player, "SettingLanguage", row);
    // The first press closes just the language panel and leaves the settings open, and the second
    // closes those.
    player.Back();
    player.Wait(1);
    EXPECT_FALSE(player.FindButton("SettingDetailClose"));
    ASSERT_EQ(player.OpenScreen(), "Setting");
    player.Back();
    player.Wait(1);
    Press(player, "OpenMission");
    EXPECT_TRUE(IsShown("text:mission_4_0@th"));
  });
  // The locale is still German here, so Thai can come only from what the first launch stored.
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    EXPECT_EQ(Data::instance->lang, Language::Th);
    // The tap went through pixel coordinates, hence the tolerance. The other volume was held at
    // the end of its range and can be compared exactly.
    EXPECT_NEAR(Sound::GetBgmVolume(), 0.5F, 0.01F);
    EXPECT_EQ(Sound::GetSeVolume(), 0);
  });
}

TEST_F(Settings, OnlyAWebAddressIsOpened) {
  // One address has a web scheme and the other points to a file on the device. ElementsAre accepts
  // just the first, so opening the second would fail the test.
  const OwnAddresses addresses("maker_social='https://social.example' maker_apps='file:///etc/passwd'");
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    for (const char* button : {"ButtonSettings", "SettingSocial", "SettingMyGames", "PrivacyPolicy"})
      Press(player, button);
    EXPECT_THAT(player.host.opened_addresses, testing::ElementsAre("https://social.example"));
    EXPECT_FALSE(player.FindButton("Gdpr")) << "outside the EEA";
    EXPECT_FALSE(player.FindButton("Debug"));
  });
}

// Where the law asks for consent to adverts, the consent button stands in place of the privacy policy's. The host
// answers the form with a message, and may send one about banners too, which the game never shows.
TEST_F(Settings, InsideTheEEATheConsentButtonShowsInstead) {
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    player.host.in_eea = true;
    Press(player, "ButtonSettings");
    EXPECT_FALSE(player.FindButton("PrivacyPolicy"));
    // The speaker's count is cumulative, so it is read after the settings have opened and compared
    // after the press.
    const int beeps = player.speaker.TimesStarted(Sound::GetSe(SeType::Beep));
    Press(player, "Gdpr");
    EXPECT_EQ(player.speaker.TimesStarted(Sound::GetSe(SeType::Beep)), beeps);
    EXPECT_THAT(player.host.opened_addresses, testing::IsEmpty());
    // Sent by hand to the object that receives the host's answers. Neither message may close or
    // replace the settings.
    for (const char* message : {"changedConsentState", "bannerAdSizeHeight"}) PostMessage("AdManager", message);
    player.Wait(1);
    EXPECT_EQ(player.OpenScreen(), "Setting");
  });
}

TEST_F(Settings, SkippingTheTutorialFromTheDeveloperPanelLeavesTheGamePlayable) {
  const TempFolder content;
  std::string settings = Assets::Read("templates/Field/FieldSettings.xml");
  const std::string off = R"("developer" default="false")";
  // Writes a copy of the template with the developer flag turned on into a folder that is then
  // added to the assets. If the template no longer holds exactly that text, find returns npos and
  // replace throws, so the test stops instead of going on without the panel.
  content.Write("templates/Field/FieldSettings.xml",
                settings.replace(settings.find(off), off.size(), R"("developer" default="true")"));
  Assets::AddFolder(content.path);
  // Takes back the tutorial missions of the fixture's save, so there is a tutorial left to skip.
  for (const char* mission : {"3_0", "3_1", "3_2"})
    options.settings.erase(fmt::format("MISSION_ACHIEVEMENT_{}", mission));
  const auto dismiss_popups = [](Player& player) {
    for (int tap = 0; tap < 20; ++tap) {
      player.Wait(1);
      // Back is pressed only over an open mission window, because with nothing to close it would
      // minimize the game. Twenty rounds of a second leave time for popups that come one after
      // another.
      if (UIMission::IsOpen()) player.Back();
    }
  };
  Play([&](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    dismiss_popups(player);
    for (const char* button : {"ButtonSettings", "Debug"}) Press(player, button);
    for (const char* area : {"b_coin_add", "b_bone_add", "b_tutorial"}) player.TapPath(area);
    player.Back();
    dismiss_popups(player);
    EXPECT_EQ(player.GetInt("COIN"), 10'000);
    EXPECT_EQ(Data::instance->GetSumBone(), 100);
    // The camera button belongs to the normal controls, so finding it shows that skipping has
    // given them back.
    EXPECT_TRUE(player.FindButton("ButtonCamera"));
  });
}

}  // namespace
}  // namespace kobalune
