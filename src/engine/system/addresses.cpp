/*
 * Reads the table of outside addresses into its fields and hands web addresses to the host's
 * browser.
 */
#include "engine/system/addresses.h"

#include "engine/content/fields.h"
#include "engine/system/platform.h"

namespace kobalune {

Addresses Addresses::Read() {
  Addresses addresses;
  Fields::Fill(ReadXml("tables/addresses.xml"), addresses);
  return addresses;
}

void Addresses::Declare(Fields& fields) {
  fields("backend", backend);
  fields("backend_timeout", backend_timeout);
  fields("android_store", android_store);
  fields("ios_store", ios_store);
  fields("ios_store_japan", ios_store_japan);
  fields("maker_apps", maker_apps);
  fields("maker_social", maker_social);
  fields("privacy", privacy);
}

void OpenAddress(const std::string& address) {
  // The match is case-sensitive and starts at the first character, so a leading space or another
  // scheme opens nothing.
  if (address.starts_with("https://") || address.starts_with("http://")) GetHost().OpenInBrowser(address);
}

}  // namespace kobalune
