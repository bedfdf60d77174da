/*
 * Turns enumeration members into the strings that name content. Most come straight from the
 * member's own name, so renaming a member also changes what is looked up; language codes and
 * balloon sayings come from tables instead.
 */
#include "game/data/converter.h"

#include "engine/core/list.h"

namespace kobalune {
namespace {

template <class E>
using Names = EnumArray<E, const char*>;

// Entries are found by position, so their order must follow that of the enumeration. The same
// holds for the sayings below.
constexpr Names<Language> kLanguageCodes = {{{"en", "ja", "zh-cn", "zh-tw", "ko", "de", "fr", "ru", "it", "es", "th"}}};
// clang-format off
constexpr Names<SpeechPattern> kSpeechTexts = {{{
    "WELCOME", "OK!", "GOOD!", "DELIVERY", "BYE", "YUMMY", "AWESOME", "YUM YUM", "HERE YOU ARE", "TAKE YOUR TIME",
    "HELLO", "HI", "HEY", "READY", "SEE YOU", "WHAT'S UP", "THANKS", "THANK YOU", "NO WAY", "CAN'T TAKE",
    "DON'T LIKE", "FULL", "ZZZ", "I'M GOING", "SEE YOU LATER", "I'M BACK", "OMG", "OOPS", "SMELLY", "SLEEPY",
    "HUNGRY", "WOW", "HAPPY", "WHAT'S HAPPENED", "CAN'T WAIT", "LET'S GO", "LET'S GET STARTED", "LET'S TRY!",
    "I DID IT!", "NEW SHOP OPENING!", "TUTORIAL FINISHED", "CM", "ADS", "CHANGED!", "I'M THE OWNER", "NO GOOD",
    "FINISHED", "I GOT IT", "1!", "2!", "3!", "4!", "5!"}}};
// clang-format on

template <class E>
std::string MemberName(E member) {
  // Called for its check alone, before the name is asked for; the result is dropped.
  CheckedIndex(member, EnumCount<E>());
  return std::string(EnumName(member));
}

}  // namespace

// Up and down keep their own names, so a clip name can end in "Up" but not in "Left".
std::string Converter::DirSideStr(Dir dir) { return dir == Dir::Left || dir == Dir::Right ? "Side" : MemberName(dir); }
std::string Converter::CharacterStr(CharacterType type) { return MemberName(type); }
std::string Converter::PartsStr(BodyPart part) { return MemberName(part); }
std::string Converter::PoseStr(Pose pose) { return MemberName(pose); }
std::string Converter::FurnitureStr(FurnitureType type) { return MemberName(type); }
std::string Converter::LangStr(Language lang) { return kLanguageCodes[lang]; }
std::string Converter::TextPatternStr(SpeechPattern pattern, Language /*lang*/) { return kSpeechTexts[pattern]; }

std::string Converter::ItemStr(ItemType type) {
  // Both bikes, and below both baskets, must be caught before the fallback, which would give each
  // its own name.
  if (type == ItemType::DeliveryBike || type == ItemType::CateringBike) return "Bike";
  if (type == ItemType::DeliveryBasket || type == ItemType::CateringBasket) return "BikeBasket";
  return MemberName(type);
}

std::string Converter::LangFolder(Language lang) {
  // Chinese folders are named by script, not by region as in the code table. Other languages use
  // their code as it stands, so changing a code there moves the folder as well.
  if (lang == Language::Zh_cn) return "zh-Hans";
  return lang == Language::Zh_tw ? "zh-Hant" : LangStr(lang);
}

}  // namespace kobalune
