#include "engine/engine.h"
#include "game/data/data.h"
#include "game/data/sprite_common.h"

namespace kobalune {
namespace {

// Shows a string, in the player's language, on its object's sprite renderer.
class Caption : public Component {
 public:
  void Declare(Fields& fields) override {
    fields("key", key);
    if (!Strings::Has(key)) fields.Node().place.Fail(fmt::format("there is no string \"{}\"", key));
  }

  void OnCreate() override {
    Owner()->Get<SpriteRenderer>()->sprite = SpriteCommon::GetText(key, Data::instance->lang);
  }

 private:
  std::string key;
};

}  // namespace

KOBALUNE_COMPONENT(Caption);

}  // namespace kobalune
