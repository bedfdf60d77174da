#pragma once

#include "engine/engine.h"
#include "game/ui/mission_set.h"
#include "play/player.h"

namespace kobalune {

// The tutorial's missions, in the order of its lessons.
constexpr Array<MissionSet, 8> kLessons = {{{MissionCategory::AttractCustomers, 0},
                                            {MissionCategory::MakeCrepe, 0},
                                            {MissionCategory::MakeCrepe, 1},
                                            {MissionCategory::MakeCrepe, 2},
                                            {MissionCategory::SalesCrepe, 0},
                                            {MissionCategory::Lifework, 0},
                                            {MissionCategory::Lifework, 1},
                                            {MissionCategory::Lifework, 2}}};

// Does the one thing that a new player would do next: answers a popup, turns a help page, closes the statistics or
// follows the finger.
// With nothing to do it waits a moment.
void FollowTheFinger(Player& player);

// Keeps that up until the mission is achieved, and tells whether it was in time.
[[nodiscard]] bool Learn(Player& player, MissionSet lesson);

// Keeps that up until the tutorial and all that follows it are over, and the main dog has been tapped.
[[nodiscard]] bool FinishTutorial(Player& player);

}  // namespace kobalune
