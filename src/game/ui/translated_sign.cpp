#include "engine/engine.h"
#include "game/data/data.h"
#include "game/data/sprite_common.h"

namespace kobalune {

// Shows a string of the player's language in its object's sprite.
class TranslatedSign : public Component {
 public:
  void Declare(Fields& fields) override { fields("key", key); }
  void OnEnable() override {
    if (Data::instance) Owner()->Get<SpriteRenderer>()->sprite = SpriteCommon::GetText(key, Data::instance->lang);
  }

 private:
  std::string key;
};

KOBALUNE_COMPONENT(TranslatedSign);

}  // namespace kobalune
