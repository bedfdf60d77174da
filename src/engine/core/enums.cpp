/*
 * Cuts the member list that the compiler spells out into one name per value, left empty where a
 * value has none.
 */
#include "engine/core/enums.h"

#include <cctype>

#include "engine/core/text.h"

namespace kobalune::detail {

// g++ writes "... Members = {E::A, (E)1}]" and clang "... Members = <E::A, 1>]".
std::vector<std::string_view> SplitMemberNames(std::string_view spelled) {
  spelled.remove_prefix(spelled.find(" = ") + 4);
  spelled.remove_suffix(2);
  std::vector<std::string_view> names = Split(spelled, ',');
  for (std::string_view& name : names) {
    // Drops the qualifier or cast: "E::A" leaves "A", and "(E)1" leaves "1", which is then
    // blanked.
    name.remove_prefix(name.find_last_of(":)") + 1);
    if (std::isalpha(static_cast<unsigned char>(name.front())) == 0) name = {};
  }
  return names;
}

}  // namespace kobalune::detail
