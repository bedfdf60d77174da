// Every template, scene and clip file loads, and every clip finds what it moves and calls.

#include "check/checks.h"
#include "engine/content/assets.h"

namespace kobalune {
namespace {

void VerifyAndDrop(const List<Ref<Object>>& roots) {
  for (const Ref<Object>& root : roots) {
    for (const Ref<ClipPlayer>& player : root->Gather<ClipPlayer>()) {
      CheckRun::Try(root->name, [&player] { player->Verify(); });
    }
  }
  for (const Ref<Object>& root : roots) root->DestroyNow();
}

void CheckTemplates(CheckRun& run) {
  for (const std::string& name : Assets::Names("clips", ".xml")) {
    CheckRun::Try(name, [&name] { ClipFile::Find(name); });
  }
  for (const Template& each : Template::All()) {
    CheckRun::Try(each.Path(), [&each] { VerifyAndDrop({each.BuildDormant()}); });
    run.Step();
  }
  for (const std::string& name : Assets::Names("scenes", ".xml")) {
    CheckRun::Try(name, [&name] { VerifyAndDrop(Scenes::BuildDormant(name)); });
  }
}

const Check kTemplates("templates", CheckTemplates);

}  // namespace
}  // namespace kobalune
