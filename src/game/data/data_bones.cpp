/*
 * Keeps two bone balances, in memory and in the save. Gains go to bone, while spending drains bone
 * first and then buy_bone. What is taken from buy_bone also adds up in pending_bone until
 * ClearPendingBone sets it to 0.
 */
#include "game/data/data.h"
#include "game/data/stored.h"

namespace kobalune {

using enum SaveKey;

void Data::LoadBones() {
  bone = Stored(BONE).Int(0);
  if (bone < 0) Stored(BONE).Put(bone, 0);
  total_bone = Stored(TOTAL_BONE).Int(0);
  buy_bone = Stored(BUY_BONE).Int(0);
  if (buy_bone < 0) Stored(BUY_BONE).Put(buy_bone, 0);
  pending_bone = Stored(PENDING_BONE).Int(0);
  onsen_bone = Stored(ONSEN_BONE).Int(0);
  onsen_release = Stored(OPEN_ONSEN).Int(NO);
  sky_terrace_bone = Stored(SKY_TERRACE_BONE).Int(0);
  sky_terrace_release = Stored(OPEN_SKY_TERRACE).Int(NO);
}

void Data::IncreaseBone(int value) {
  // Both balances share BONE_MAX, so buy_bone narrows the limit handed on for bone. The total
  // still receives the full value.
  const int room = std::max(BONE_MAX - buy_bone, 0);
  Stored(BONE).Add(bone, value, room);
  SetTotalBone(value);
}

void Data::DecreaseBone(int value) {
  // Taken before bone changes. With bone 3 and value 5 the shortfall is 2: bone ends at 0,
  // buy_bone drops by 2 and pending_bone grows by 2.
  const int shortfall = value - bone;
  Stored(BONE).Put(bone, std::max(bone - value, 0));
  if (shortfall <= 0) return;
  SetBuyBone(buy_bone - shortfall);
  Stored(PENDING_BONE).Add(pending_bone, shortfall);
}

void Data::SetBuyBone(int balance) { Stored(BUY_BONE).Put(buy_bone, balance); }
void Data::ClearPendingBone() { Stored(PENDING_BONE).Put(pending_bone, 0); }
void Data::SetTotalBone(int gained) { Stored(TOTAL_BONE).Add(total_bone, gained); }
int Data::GetSumBone() const { return SaturatedSum(bone, buy_bone); }

void Data::SetOnsenBone() { Stored(ONSEN_BONE).Add(onsen_bone, 1); }
void Data::SetOnsenUnlock() { Stored(OPEN_ONSEN).Put(onsen_release, YES); }
void Data::SetSkyTerraceBone() { Stored(SKY_TERRACE_BONE).Add(sky_terrace_bone, 1); }
void Data::SetSkyTerraceUnlock() { Stored(OPEN_SKY_TERRACE).Put(sky_terrace_release, YES); }

}  // namespace kobalune
