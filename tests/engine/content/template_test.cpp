/*
 * Writes small XML templates and scenes to a scratch folder, builds objects from them and checks
 * the tree, the fields and the order of callbacks. Probes that announce themselves write to the
 * diary, which shows when, or whether, callbacks ran. Templates are built by Instantiate at once,
 * while scenes are only requested by Load and Unload and change with the next Step. Broken content
 * has to throw a ContentError and leave neither objects nor diary entries.
 */
#include "engine/art/sprite_source.h"
#include "support/probe.h"
#include "support/scratch_content.h"

namespace kobalune {
namespace {

using Templates = ScratchContent;

TEST_F(Templates, AnIncludeIsOverriddenAndAllStandsBeforeTheFirstCallback) {
  // The defaults below are there to be overridden: the label, the layer, two entries, one child to
  // move and one to remove.
  folder.Write("templates/ScratchBase.xml", R"(
    <object layer="UI"><param name="label" default="plain"/>
      <Probe announce="true" by_mode="1, 2"><entries amount="1"/><entries amount="2"/></Probe>
      <object name="{label}"/><object name="kept" pos="1 1"/><object name="dropped"/>
    </object>)");
  // The partner path points to an object that stands later in the file and comes out of a repeat,
  // so references can be resolved only after the whole tree is built.
  const Ref<Object> root = Write(R"(
    <object name="root">
      <object name="a" from="Prefab/ScratchBase" with.label="fancy" layer="Field">
        <Probe partner="/b_2"><entries amount="9"/><by_mode at="Outside" value="3"/></Probe>
        <edit path="kept" pos="2 2"/><remove path="dropped"/>
      </object>
      <repeat in="1..2" step="0.5 0"><object name="b_{i}" pos="1 0"><Probe/></object></repeat>
      <Probe announce="true"/>
    </object>)")
                               .Instantiate();
  // The first entry proves that b_2 existed when a's callback ran. It also shows that announce
  // came from the included template, as the override does not repeat it.
  EXPECT_EQ(Probe::TakeDiary(), "a:knows-b_2 root:created");
  EXPECT_EQ(root->Child("a/fancy")->layer, Layer::Field);
  EXPECT_EQ(root->Child("a/kept")->position, Vec2(2, 2));
  EXPECT_FALSE(root->Find("a/dropped"));
  // The first round of a repeat is not shifted: b_1 stays at x = 1 and b_2 gets one step, 1 + 0.5
  // = 1.5.
  EXPECT_EQ(root->Child("b_2")->position, Vec2(1.5F, 0));
  const Ref<Probe> probe = root->Get<Probe>("a");
  // A fixed set of slots is merged, so 1 and 2 from the template stay and Outside adds the 3. A
  // list is replaced as a whole, so the 9 drives out both template entries.
  EXPECT_THAT(probe->by_mode.items, testing::ElementsAre(1, 2, 3));
  EXPECT_THAT(probe->entries, testing::ElementsAre(testing::Field(&Probe::Entry::amount, 9)));
}

TEST_F(Templates, EveryMistakeNamesItsFileAndLineAndLeavesNothingBehind) {
  // The ring includes itself on its second line, so the expected line number fits whichever of the
  // two files the error names.
  folder.Write("templates/ScratchRing.xml", "<object>\n<object from='Prefab/ScratchRing'/></object>");
  folder.Write("templates/ScratchPlain.xml", "<object/>");
  // Each pair holds the faulty markup and a part of the message that it must cause.
  const std::pair<const char*, const char*> mistakes[] = {
      {"<object <", "Error parsing"},
      {"<Prob/>", "found <Prob>"},
      {"<Probe anounce='true'/>", "no field \"anounce\""},
      {"<Probe><entries amount='many'/></Probe>", "expected a whole number"},
      {"<Probe by_mode='1, 2, 3, 4'/>", "no such slot"},
      {"<Probe partner='nobody'/>", "no object \"nobody\""},
      {"<object layer='Sky'/>", "expected one of Default"},
      {"<object pos='1'/>", "expected two numbers"},
      {"<object sprite='no/sheet#thing'/>", "no/sheet"},
      {"<object name='{who}'/>", "no parameter \"who\""},
      {"<edit path='ghost'/>", "no object \"ghost\""},
      {"<object from='Prefab/Missing'/>", "no template"},
      {"<object from='Prefab/ScratchPlain' with.x='1'/>", "no parameter \"x\""},
      {"<object from='Prefab/ScratchRing'/>", "in a circle"},
      {"<ClipPlayer><clip name='a' length='1'><track key='x'>1: 0; 0: 1</track></clip></ClipPlayer>", "out of order"},
  };
  for (const auto& [line, complaint] : mistakes) {
    const Template broken =
        Write(fmt::format("<object><object name='fine'><Probe announce='true'/></object>\n{}</object>", line));
    // Even malformed XML must get through Write without an exception, because only Instantiate
    // stands inside the check.
    EXPECT_THAT([&broken] { broken.Instantiate(); },
                testing::ThrowsMessage<ContentError>(
                    testing::AllOf(testing::HasSubstr(".xml:2: "), testing::HasSubstr(complaint))))
        << line;
  }
  EXPECT_THAT(Object::Roots(), testing::IsEmpty());
  EXPECT_EQ(Probe::TakeDiary(), "");
}

TEST_F(Templates, ScenesComeAndGoInALaterFrameAndSomeObjectsOutliveThem) {
  folder.Write("scenes/scratch_lower.xml", R"(
    <scene><object name="a"><Probe announce="true" partner="/b"/></object><object name="b"><Probe/></object></scene>)");
  folder.Write("scenes/scratch_upper.xml", "<scene><object name='c'/></scene>");
  const SceneOperation loading = Scenes::Load("scratch_lower");
  EXPECT_FALSE(loading.IsDone());
  Step();
  EXPECT_TRUE(loading.IsDone());
  EXPECT_EQ(Probe::TakeDiary(), "a:knows-b");

  // This object is not in any scene file, yet it has to leave together with scratch_lower. Only b
  // is exempt, by KeepAcrossScenes.
  Object::Create("made_meanwhile");
  Object::FindNamed("b")->KeepAcrossScenes();
  Scenes::Load("scratch_upper");
  Scenes::Unload("scratch_lower");
  Step();
  EXPECT_THAT(Object::Roots(), testing::ElementsAre(Object::FindNamed("b"), Object::FindNamed("c")));
}

TEST_F(Templates, ForeseeingASceneNamesTheSpritesThatItStartsWithAndBuildsNothingUntilItLoads) {
  folder.Write("templates/ScratchDisc.xml", "<object sprite='samples/shapes#disc.foreseen'/>");
  folder.Write("templates/ScratchBlock.xml", "<object sprite='samples/shapes#flag.foreseen'/>");
  folder.Write("scenes/scratch_foreseen.xml", R"(
    <scene>
      <object sprite="samples/shapes#square.foreseen"><object from="Prefab/ScratchDisc"/></object>
      <object><Probe makes="Prefab/ScratchBlock"/></object>
      <object active="false" sprite="samples/shapes#half.foreseen"/>
    </scene>)");
  // The names are gathered through a nested include and through a template that a probe merely
  // refers to in a field. The inactive object's sprite is left out, as it is not shown at the
  // start.
  Scenes::Foresee("scratch_foreseen");
  std::vector<std::string> named;
  for (const Sprite sprite : LastForesight().sprites) named.push_back(sprite.Name());
  EXPECT_THAT(named, testing::UnorderedElementsAre("samples/shapes#square.foreseen", "samples/shapes#disc.foreseen",
                                                   "samples/shapes#flag.foreseen"));
  EXPECT_THAT(Object::Roots(), testing::IsEmpty());
  EXPECT_FALSE(LastForesight().built);
  Scenes::Load("scratch_foreseen");
  Step();
  EXPECT_TRUE(LastForesight().built);
}

}  // namespace
}  // namespace kobalune
