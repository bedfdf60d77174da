#pragma once

#include "engine/content/assets.h"
#include "support/temp_folder.h"
#include "support/world_test.h"

namespace kobalune {

// A test that writes content files of its own.
class ScratchContent : public WorldTest {
 protected:
  ScratchContent() { Assets::AddFolder(folder.path); }

  // Templates are read once a process, so each gets a name of its own.
  Template Write(std::string_view xml) {
    static int count = 0;
    folder.Write(fmt::format("templates/Scratch{}.xml", ++count), xml);
    return Template::Find(fmt::format("Prefab/Scratch{}", count));
  }

  TempFolder folder;
};

}  // namespace kobalune
