#pragma once

namespace kobalune {

// The three needs of a dog.
enum class WorkerStatus { NONE = -1, HUNGER, SLEEPLINESS, CLEANLINESS, MAX };

// The three jobs of a dog.
enum class SkillType { NONE = -1, COOKING, FLYERS, HARVEST, MAX };

// The switch of a job: still locked, off or on.
enum class Working { ROCK = -1, UN_SELECTED, SELECTED, MAX };

}  // namespace kobalune
