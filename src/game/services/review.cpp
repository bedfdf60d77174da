#include "game/services/review.h"

#include "game/data/data.h"
#include "game/data/sprite_review.h"
#include "game/data/utils.h"
#include "game/scene/button_object.h"
#include "game/scene/manager.h"
#include "game/scene/touch_manager.h"
#include "game/services/link_event.h"
#include "game/ui/button_handlers.h"

namespace kobalune {
namespace {

bool PushedReview(Ref<ButtonObject> button) {
  button->Convex();
  Review::Pushed(static_cast<Review::Button>(button->id));
  return true;
}

const ButtonHandlers kHandlers = {{ButtonType::Review, PushedReview}};

}  // namespace

KOBALUNE_COMPONENT(Review);

void Review::Declare(Fields& fields) {
  fields("anim", anim);
  fields("text", text);
  fields("buttons", buttons);
}

Ref<Review> Review::Create(Ref<Manager> m, Callback<> callback) {
  instance = Utils::Load<Review>("Prefab/UI/review", Camera::Main()->Owner());
  instance->m = m;
  for (const Ref<ButtonObject>& button : instance->buttons) button->Init();
  instance->callback = std::move(callback);
  instance->text->sprite = SpriteReview::GetReviewText(Data::instance->lang, State::Top);
  return instance;
}

void Review::Pushed(Button button) {
  const State now = instance->state;
  if (button == Button::OK) return instance->Close();
  if (now != State::Top && now != State::Good) return;
  if (button == Button::Yes && now == State::Top) return instance->Ask(State::Good);
  if (button == Button::Yes) LinkEvent::GoReview();
  instance->Ask(State::Last);
}

void Review::Ask(State question) {
  state = question;
  text->sprite = SpriteReview::GetReviewText(Data::instance->lang, question);
  for (const Button button : EnumValues<Button>()) {
    buttons[button]->Owner()->SetActive((button == Button::OK) == (question == State::Last));
  }
}

void Review::Close() {
  if (state != State::Last) return;
  state = State::Closed;
  Data::instance->SetReview();
  Data::Save();
  anim->Play(anim->default_clip, -1, 1);
}

void Review::Update() {
  if (state == State::None) m->tm->SetMode(TouchManager::OccupiedMode);
  if (anim->IsPlaying()) return;
  if (state == State::None) Ask(State::Top);
  if (state != State::Closed) return;
  callback();
  Owner()->Destroy();
}

}  // namespace kobalune
