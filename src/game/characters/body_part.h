#pragma once

namespace kobalune {

// The slots of a body: its own cut-outs up to `BodyMax`, then the pieces of clothes.
enum class BodyPart {
  None = -1,
  Tongue,
  Mouth,
  Ear_L,
  Ear_R,
  EyeBrow_L,
  EyeBrow_R,
  Bangs,
  Head,
  Arm_L,
  Arm_R,
  Body,
  Foot_L,
  Foot_R,
  Tail,
  ClothesHead,
  ClothesTops,
  ClothesArm_L,
  ClothesArm_R,
  ClothesBottoms,
  ClothesFoot_L,
  ClothesFoot_R,
  Max,
  BodyMax = ClothesHead
};

}  // namespace kobalune
