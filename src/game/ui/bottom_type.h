#pragma once

namespace kobalune {

// The forms of the bottom bar.
enum class BottomType { None = -1, Controller, MainStatus, Status, Makeover, Paint, Max };

// The seven main buttons of the bottom bar.
enum class ControllerType { None = -1, Map, Jobs, Shop, Camera, Furniture, Clothes, Settings, Max };

// The work buttons of the main dog's bar.
enum class WorkType { None = -1, Cooking, Flyer, Harvest, Catering, Max };

}  // namespace kobalune
