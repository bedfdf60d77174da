#include "game/scene/gauge.h"

#include "game/data/sprite_common.h"
#include "game/data/utils.h"
#include "game/scene/custom_text.h"

namespace kobalune {
namespace {

// The bar eases by this share of its width this often, in seconds.
constexpr float kStep = 0.1F;
constexpr float kStepTime = 0.1F;
// How much wider the background is than the bar, and the outline than the background.
constexpr float kRim = 0.02F;
// The palette's honey and leaf, for the bars that are tinted.
constexpr Color kSimpleBarMiddle = Color::Hex(0xF2A93C);
constexpr Color kSimpleBarFull = Color::Hex(0x66B862);

}  // namespace

KOBALUNE_COMPONENT(Gauge);

void Gauge::Declare(Fields& fields) {
  fields("style", style);
  fields("bar", bar);
  fields("bg", bg);
  fields("outline", outline);
  fields("text", text);
}

void Gauge::Init(float size) {
  if (style == Style::Timer) {
    max = bg->size.x - kRim;
  } else {
    max = size;
    bg->size.x = size + kRim;
    if (outline) outline->size.x = size + 2 * kRim;
  }
  bar->size.x = 0;
  current_per = 0;
}

void Gauge::Set(float fraction, bool immediate) {
  target_per = fraction;
  if (!immediate) return;
  current_per = fraction;
  Draw();
}

void Gauge::SetText(std::string words) { text->SetText(std::move(words)); }

void Gauge::FieldCustom(MaskMode mask) {
  for (const Ref<SpriteRenderer>& part : {bar, bg, outline}) {
    if (!part) continue;
    part->mask = mask;
    part->Owner()->layer = Layer::Field;
  }
  if (text) text->Owner()->layer = Layer::Field;
}

void Gauge::Update() {
  if (current_per == target_per) return;
  elapsed_time += Time::kDelta;
  if (elapsed_time < kStepTime) return;
  elapsed_time = 0;
  current_per = std::clamp(target_per, current_per - kStep, current_per + kStep);
  Draw();
}

void Gauge::Draw() {
  bar->size.x = Utils::Ceil3rd(max * current_per);
  const bool full = current_per >= 1;
  if (style != Style::Normal) {
    bar->color = (full ? kSimpleBarFull : kSimpleBarMiddle).WithAlpha(bar->color.a);
  } else if (!fix_sprite) {
    bar->sprite = SpriteCommon::GetGaugeBar(full ? SpriteCommon::GaugeBar::Full : SpriteCommon::GaugeBar::Middle);
  }
}

}  // namespace kobalune
