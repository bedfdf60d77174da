/*
 * Loads and changes the player's own state: settings, coins, totals, progress flags, the current
 * place and the custom id. LoadPlayer fills the fields, with defaults for missing values, and the
 * setters built on Put or Add then change a field and its saved value together. It also sets
 * coin_max, which the coin setters need. The system time and custom id have no field here and go
 * straight to and from the save.
 */
#include <algorithm>

#include "engine/engine.h"
#include "game/data/data.h"
#include "game/data/stored.h"

namespace kobalune {
namespace {

using enum SaveKey;

constexpr int kCustomIdLength = 12;

int64_t SecondsNow() { return Clock::Now() / Data::_1000msec; }

// The language for a locale such as "pt_BR.UTF-8" or "zh-Hant".
Language LanguageOf(std::string_view locale) {
  using enum Language;
  constexpr std::pair<std::string_view, Language> kByCode[] = {
      {"ja", Ja}, {"ko", Ko}, {"de", De}, {"fr", Fr}, {"ru", Ru}, {"it", It}, {"es", Es}, {"pt", Es}, {"th", Th}};
  // Cuts at the first separator: "pt_BR.UTF-8" gives "pt" and so Es. A locale without one is taken
  // whole.
  const std::string_view code = locale.substr(0, locale.find_first_of("_-.@"));
  if (code == "zh") {
    const auto has = [&](std::string_view tag) { return locale.find(tag) != std::string_view::npos; };
    // Hans beats the region: "zh-Hans-HK" gives Zh_cn although HK is present, while "zh_TW" gives
    // Zh_tw and plain "zh" Zh_cn.
    return !has("Hans") && (has("Hant") || has("TW") || has("HK") || has("MO")) ? Zh_tw : Zh_cn;
  }
  for (const auto& [known, language] : kByCode) {
    if (code == known) return language;
  }
  return En;
}

}  // namespace

void Data::LoadPlayer() {
  opening = Stored(OPENING).Int(NO);
  running_time = Stored(RUNNING_TIME).Int(0);
  review = Stored(REVIEW).Int(NO);
  bgm_volume = Stored(BGM).Float(1);
  se_volume = Stored(SE).Float(1);
  coin = Stored(COIN).Int(0);
  // A saved balance above COIN_MAX raises the limit instead of being cut by it.
  coin_max = std::max(coin, COIN_MAX);
  total_coin = Stored(TOTAL_COIN).Int(0);
  total_customer = Stored(TOTAL_CUSTOMER).Int(0);
  tap_dog = Stored(TAP_DOG).Int(NO);
  dress_up = Stored(DRESS_UP_WORKER).Int(NO);
  main_change = Stored(MAIN_CHANGE).Int(NO);
  help_anim = Stored(HELP_ANIM).Int(NO);
  purchase_new = Stored(NEW_CHARACTER).Int(YES);
  main_id = Stored(MAIN_ID).IndexBelow(WORKER_MAX);
  main_place = static_cast<Place>(Stored(MAIN_PLACE).Between(0, ToInt(Place::VILLA_AREA), 0));
  main_area = Stored(MAIN_AREA).IndexBelow(Area::MAX, Area::COUNTRYSIDE);
  // The villa's area -1 beside a wagon, as a spoilt place leaves it, would send the start to no scene at all.
  if (main_place == Place::WORK_AREA && main_area == Area::NONE) main_area = Area::COUNTRYSIDE;

  const Stored language(LANG);
  lang = language.Member(Language::None);
  if (lang == Language::None) lang = LanguageOf(GetHost().Locale());
  // Saves the choice when the raw value reads as -1. Any other raw value stays in the save, even
  // if lang came from the locale.
  if (language.Int(-1) == -1) language.Write(lang);
}

void Data::SetCoinCount(int balance) { Stored(COIN).Put(coin, std::min(balance, coin_max)); }
void Data::AddCoins(int change) { SetCoinCount(AddUpTo(coin, change, coin_max)); }
// Takes the amount to add, not the new total, with TOTAL_MAX as the limit.
void Data::SetTotalCoin(int earned) { Stored(TOTAL_COIN).Add(total_coin, earned, TOTAL_MAX); }
void Data::SetTotalCustomer(int served) { Stored(TOTAL_CUSTOMER).Add(total_customer, served, TOTAL_MAX); }

void Data::SetMainPlace(Place place) { Stored(MAIN_PLACE).Put(main_place, place); }
void Data::SetMainArea(int area) { Stored(MAIN_AREA).Put(main_area, area); }
void Data::SetRunningTime(int time) { Stored(RUNNING_TIME).Put(running_time, time); }
void Data::CountRunningSecond() { Stored(RUNNING_TIME).Add(running_time, 1); }
void Data::SetLang(Language language) { Stored(LANG).Put(lang, language); }
void Data::SetBgmVolume(float volume) { Stored(BGM).Put(bgm_volume, volume); }
void Data::SetSeVolume(float volume) { Stored(SE).Put(se_volume, volume); }

void Data::SetOpening() { Stored(OPENING).Put(opening, YES); }
void Data::SetTapDog() { Stored(TAP_DOG).Put(tap_dog, YES); }
void Data::SetDressUpWorker() { Stored(DRESS_UP_WORKER).Put(dress_up, YES); }
void Data::SetReview() { Stored(REVIEW).Put(review, YES); }
void Data::SetHelpAnim(int on_off) { Stored(HELP_ANIM).Put(help_anim, on_off); }
void Data::SetNewFlag(int on_off) { Stored(NEW_CHARACTER).Put(purchase_new, on_off); }

// Saved in seconds, while the puzzle and dig times are saved in Clock::Now() units.
// GetSystemDiffTime must subtract in seconds too.
void Data::SetSystemTime() { Stored(PREV_SYSTEM_TIME).WriteTime(SecondsNow()); }

int Data::GetSystemDiffTime() {
  const int64_t now = SecondsNow();
  // With nothing saved, now stands in and the difference is 0. A saved time later than now gives a
  // negative result.
  return static_cast<int>(now - Stored(PREV_SYSTEM_TIME).Time(now));
}

void Data::SetCustomID(const std::string& id) {
  for (size_t place = 0; place < id.size(); ++place) Stored(CUSTOM_ID, place).Write(int{id[place]});
}

// Reads exactly kCustomIdLength characters, saved as one number each by SetCustomID. One missing
// character makes the whole id count as absent.
std::optional<std::string> Data::GetCustomID() {
  std::string id;
  for (int place = 0; place < kCustomIdLength; ++place) {
    const int code = Stored(CUSTOM_ID, place).Int(-1);
    if (code == -1) return std::nullopt;
    id += static_cast<char>(code);
  }
  return id;
}

}  // namespace kobalune
