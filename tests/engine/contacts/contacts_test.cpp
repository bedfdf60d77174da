/*
 * Lays boxes one unit wide over the origin and checks which layers report contact and how a point
 * query sorts its hits. Callbacks of the probes write to a shared diary, which TakeDiary reads and
 * empties. Contacts are worked out as frames pass, so a change shows only after a Step.
 */
#include "support/probe.h"
#include "support/world_test.h"

namespace kobalune {
namespace {

using Contacts = WorldTest;

Ref<BoxCollider> MakeBox(std::string name, Layer layer, float z = 0) {
  const Ref<Object> object = Probe::Create(std::move(name))->Owner();
  object->layer = layer;
  object->z = z;
  const Ref<BoxCollider> box = object->Add<BoxCollider>();
  box->size = {1, 1};
  return box;
}

TEST_F(Contacts, BothSidesOfAPairedLayerHearOfEveryChange) {
  MakeBox("dog", Layer::Character);
  const Ref<BoxCollider> bed = MakeBox("bed", Layer::Furniture);
  MakeBox("button", Layer::UI);
  Step(2);
  EXPECT_EQ(Probe::TakeDiary(), "dog:enter bed:enter dog:stay bed:stay");

  // Two frames without the bed bring one exit on each side, and its return starts over with enter,
  // not stay.
  bed->enabled = false;
  Step(2);
  bed->enabled = true;
  Step();
  EXPECT_EQ(Probe::TakeDiary(), "dog:exit-bed bed:exit-dog dog:enter bed:enter");

  bed->Owner()->DestroyNow();
  Step();
  EXPECT_EQ(Probe::TakeDiary(), "dog:exit-bed");
}

TEST_F(Contacts, APointFindsTheLowestZFirstAndTiesByAge) {
  const Ref<BoxCollider> far = MakeBox("far", Layer::UI, 1);
  const Ref<BoxCollider> older = MakeBox("older", Layer::UI);
  const Ref<BoxCollider> mirrored = MakeBox("mirrored", Layer::UI);
  mirrored->Owner()->scale = {-1, 1};
  MakeBox("flat", Layer::UI)->Owner()->scale = {0, 0};
  MakeBox("hidden", Layer::UI)->Owner()->SetActive(false);
  // Its z of -1 would put it first, so the layer filter alone keeps it out.
  MakeBox("elsewhere", Layer::MainContents, -1);
  EXPECT_THAT(BoxCollider::AllAt({0, 0}, {Layer::UI}), testing::ElementsAre(older, mirrored, far));
}

}  // namespace
}  // namespace kobalune
