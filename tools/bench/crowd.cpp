/*
 * Sets figures out in a grid and moves each up and down at its own speed, so that they keep
 * passing one another. Update moves them first, then at times has Renumber order their sprites by
 * height.
 */
#include "bench/crowd.h"

#include <algorithm>

namespace kobalune {
namespace {

constexpr int kColumns = 5;
constexpr int kRows = 8;
constexpr float kFurthest = 1.4F;

}  // namespace

void Crowd::OnCreate() {
  Owner()->Add<Camera>();
  for (int place = 0; place < kColumns * kRows; ++place) {
    const Ref<Object> object = Template::Find("Prefab/Samples/Figure").Instantiate(Owner());
    const auto row = static_cast<float>(place % kRows);
    // Five and eight share no factor, so each place gets its own spot: place 7 is column 2, row 7.
    object->position = {0.35F * static_cast<float>(place % kColumns) - 0.7F, 0.35F * row - kFurthest};
    figures.push_back({object, object->Gather<SpriteRenderer>(), 0.1F + 0.002F * static_cast<float>(place)});
  }
}

void Crowd::Update() {
  for (Figure& figure : figures) {
    float& y = figure.object->position.y;
    y += figure.speed * Time::kDelta;
    // The speed is pointed back towards the middle, not flipped, so a figure still outside next
    // frame keeps returning.
    if (std::abs(y) > kFurthest) figure.speed = std::copysign(figure.speed, -y);
  }
  if (Time::Frame() % 4 == 0) Renumber();
}

void Crowd::Renumber() {
  std::sort(figures.begin(), figures.end(),
            [](const Figure& a, const Figure& b) { return a.object->position.y > b.object->position.y; });
  int order = 0;
  for (const Figure& figure : figures) {
    for (const Ref<SpriteRenderer>& sprite : figure.sprites) sprite->order = order++;
  }
}

}  // namespace kobalune
