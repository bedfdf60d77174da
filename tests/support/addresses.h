#pragma once

#include "engine/content/assets.h"
#include "support/temp_folder.h"

namespace kobalune {

// Gives the game outside addresses for as long as it lives, written as attributes: `backend="http://..."`.
class OwnAddresses {
 public:
  explicit OwnAddresses(const std::string& attributes) {
    folder.Write("tables/addresses.xml", "<addresses " + attributes + "/>");
    Assets::AddFolder(folder.path);
  }

 private:
  TempFolder folder;
};

}  // namespace kobalune
