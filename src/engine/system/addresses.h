#pragma once

#include <string>

namespace kobalune {

class Fields;

// The outside addresses, from tables/addresses.xml. Any of them may be empty.
struct Addresses {
  static Addresses Read();
  void Declare(Fields& fields);

  std::string backend;
  // In seconds, for a whole request.
  float backend_timeout = 10;
  std::string android_store;
  std::string ios_store;
  std::string ios_store_japan;
  std::string maker_apps;
  std::string maker_social;
  std::string privacy;
};

// Hands an http or https address to the host; anything else opens nothing.
void OpenAddress(const std::string& address);

}  // namespace kobalune
