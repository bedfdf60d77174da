#include "platform/graphics/painter.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "engine/art/palette.h"
#include "engine/art/sprite_source.h"
#include "engine/draw/camera.h"
#include "engine/draw/sprite_mask.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/draw/text_renderer.h"
#include "engine/engine.h"
#include "platform/graphics/offscreen.h"
#include "platform/graphics/quad_batch.h"
#include "platform/graphics/renderer_kind.h"
#include "platform/graphics/stage.h"
#include "platform/graphics/typesetter.h"
#include "support/heap.h"
#include "support/world_test.h"

namespace kobalune {
namespace {

constexpr float kHalfHeight = 1.6675F;
constexpr Color kDusk{0.4F, 0.4F, 0.5F, 1};

Color Named(std::string_view name) { return FindPaletteColor(name).value(); }

Color PixelAt(const Image& image, Vec2 world) {
  const Vec2 middle(static_cast<float>(image.Width()) / 2, static_cast<float>(image.Height()) / 2);
  const Vec2 pixel = middle + world * Vec2(1, -1) * (middle.y / kHalfHeight);
  return image.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
}

bool AreAlike(Color a, Color b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) < 0.02F;
}

// How many of 400 points from `from` to `to` have the colour.
int CountAlong(const Image& image, Vec2 from, Vec2 to, Color color) {
  int count = 0;
  for (int i = 0; i < 400; ++i) count += AreAlike(PixelAt(image, Lerp(from, to, static_cast<float>(i) / 400)), color);
  return count;
}

// The frame painted whole on a sheet, every quad over the blank without leaving anything out, and the screens of
// pixels that that painted.
struct WholeFrame {
  std::vector<uint32_t> pixels;
  double painted = 0;

  int DifferingFrom(const Image& image) const {
    int differing = 0;
    for (size_t at = 0; at < pixels.size(); ++at) differing += ((image.Pixels()[at] ^ pixels[at]) & 0xFFFFFFU) != 0;
    return differing;
  }
};

WholeFrame PaintWhole(Painter& painter, SDL_Renderer* renderer, SDL_Texture* sheet, Vec2 size) {
  const int width = RoundToInt(size.x);
  DrawList list;
  list.Gather();
  QuadBatch quads(painter.Pictures());
  SDL_SetRenderTarget(renderer, sheet);
  SDL_RenderSetClipRect(renderer, nullptr);
  // The painter's blank colour.
  SDL_SetRenderDrawColor(renderer, 0xFF, 0xF4, 0xDE, 0xFF);
  SDL_RenderClear(renderer);
  WholeFrame whole{std::vector<uint32_t>(static_cast<size_t>(width) * static_cast<size_t>(RoundToInt(size.y)))};
  const double before = QuadBatch::PaintedScreens();
  for (const DrawPass& pass : list.Passes()) {
    quads.Begin(ViewOf(pass, {{}, size}), {{}, size});
    for (const DrawItem* item : pass.items) quads.Add(*item);
    quads.Draw(renderer);
  }
  whole.painted = QuadBatch::PaintedScreens() - before;
  SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, whole.pixels.data(), 4 * width);
  SDL_SetRenderTarget(renderer, nullptr);
  return whole;
}

// A painter on a window of its own, and a sheet of the window's size on which its frames are painted whole.
struct PainterAndSheet {
  explicit PainterAndSheet(Vec2 window_size)
      : size(window_size),
        window(size),
        sheet(NewTexture(window.Renderer(), SDL_TEXTUREACCESS_TARGET, RoundToInt(size.x), RoundToInt(size.y))),
        painter(window.Renderer()) {}

  // The draws of a frame painted afresh, which is to be the frame painted whole.
  long DrawsAfresh() {
    painter.RepaintAll();
    const long before = QuadBatch::Draws();
    const Image image = painter.Capture();
    const long drawn = QuadBatch::Draws() - before;
    EXPECT_EQ(PaintWhole(painter, window.Renderer(), sheet.get(), size).DifferingFrom(image), 0);
    return drawn;
  }

  Vec2 size;
  HiddenWindow window;
  SdlPtr<SDL_Texture> sheet;
  Painter painter;
};

// Draws with a texture of its own on a target of its own and then on the window, and waits until that is drawn: a
// driver then lets go of all that it kept of the last texture that it drew on and of the last that it drew with.
void DrawElsewhere(SDL_Renderer* renderer) {
  const SdlPtr<SDL_Texture> texture = NewTexture(renderer, SDL_TEXTUREACCESS_STATIC, 1, 1);
  const SdlPtr<SDL_Texture> target = NewTexture(renderer, SDL_TEXTUREACCESS_TARGET, 5, 5);
  for (SDL_Texture* on : {target.get(), static_cast<SDL_Texture*>(nullptr)}) {
    SDL_SetRenderTarget(renderer, on);
    SDL_RenderCopy(renderer, texture.get(), nullptr, nullptr);
  }
  uint32_t pixel = 0;
  const SDL_Rect corner{0, 0, 1, 1};
  SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

// A short text in honey, whose quad reaches far beyond its ink.
void ShortText(const std::string& name, Vec2 position) {
  const Ref<TextRenderer> text = Object::Create(name)->Add<TextRenderer>();
  text->style.size = 14;
  text->color = Named("honey");
  text->text = "ab";
  text->Owner()->position = position;
}

class PainterTest : public WorldTest {
 protected:
  Image Show(Vec2 size) {
    world.screen_size = StageOf(size).Size();
    Scenes::Load("drawing_show");
    SetAmbientLight(kDusk);
    Wait(0.5);
    Image image = Offscreen(size).Capture();
    image.SavePng(fmt::format("{}drawing_show_{}.png", testing::TempDir(), image.Width()));
    return image;
  }

  // A frame whose disc shows what is masked inside it.
  static Ref<Object> RoundFrame(Vec2 position = {}, Vec2 scale = {1, 1}) {
    const Ref<Object> frame = Object::Create("Frame");
    frame->position = position;
    frame->scale = scale;
    frame->Add<SpriteMask>()->sprite = Sprite::Find("samples/shapes#disc");
    return frame;
  }

  // A picture shown only inside the masks.
  static Ref<SpriteRenderer> MaskedPicture(const char* sprite, Vec2 position = {}) {
    const Ref<Object> portrait = Object::Create("Portrait");
    portrait->position = position;
    const Ref<SpriteRenderer> picture = portrait->Add<SpriteRenderer>();
    picture->sprite = Sprite::Find(sprite);
    picture->mask = MaskMode::Inside;
    return picture;
  }
};

class PainterAtSize : public PainterTest, public testing::WithParamInterface<int> {
 protected:
  Image Show() { return PainterTest::Show(Vec2(375, 667) * static_cast<float>(GetParam())); }
};

INSTANTIATE_TEST_SUITE_P(SmallAndLarge, PainterAtSize, testing::Values(1, 4));

TEST_P(PainterAtSize, ShowsEachKindOfThing) {
  SetAmbientLight(kDusk);
  const Color ground = Named("meadow");
  const Color denim = Named("denim");
  const struct {
    const char* what = "";
    Vec2 point;
    Color color;
  } spots[] = {
      {"lit", {-0.78F, 1.45F}, denim * AmbientTint()},
      {"unlit", {-0.52F, 1.45F}, denim},
      {"glow", {-0.26F, 1.45F}, {denim.r + 0.7F * ground.r, 1, 1}},
      {"blur", {0, 1.45F}, denim},
      {"outline", {0.366F, 1.45F}, Named("white")},
      {"inside an outline", {0.26F, 1.45F}, denim},
      {"red outline", {0.626F, 1.45F}, Material::Find("ui_outline_red").Look().color},
      {"silhouette", {0.78F, 1.45F}, Material::Find("uniform").Look().color},
      {"inside a round mask", {-0.6F, 1.1F}, Named("jam")},
      {"beside a round mask", {-0.69F, 1.19F}, ground},
      {"a wall", {-0.29F, 1.19F}, Named("dusk")},
      {"the wall's hole", {-0.2F, 1.1F}, ground},
      {"inside a rectangle", {0.2F, 1.14F}, Named("honey")},
      {"above a rectangle", {0.2F, 1.16F}, ground},
      {"around a rectangular hole", {0.37F, -1.5F}, Named("jam")},
      {"in a rectangular hole", {0.45F, -1.5F}, ground},
      {"through the first pane", {0.65F, -1.5F}, Named("honey")},
      {"between the panes", {0.72F, -1.5F}, ground},
      {"through the second pane", {0.79F, -1.5F}, Named("honey")},
      {"kept by a clip path", {0.55F, 1.1F}, denim},
      {"cut by a clip path", {0.45F, 1.1F}, ground},
      {"a class from another sheet", {0.76F, 1.1F}, Named("strawberry")},
      {"a sliced border", {-0.8678F, 0.7537F}, Named("ink")},
      {"the tenth tile's dot", {0.7663F, 0.6687F}, Named("milk")},
      {"upright", {-0.8F, 0.45F}, Named("jam")},
      {"flipped", {-0.65F, 0.45F}, Named("jam")},
      {"a negative scale", {-0.5F, 0.35F}, Named("jam")},
      {"a scale of 0", {-0.39F, 0.31F}, ground},
      {"turned by a clip", {0.55F, 0.35F}, Named("jam")},
      {"particles", {0.8F, 0.4F}, Named("grape")},
      {"order", {-0.25F, 0.4F}, Named("milk")},
      {"sorting layer", {0, 0.4F}, Named("milk")},
      {"camera", {0.25F, 0.4F}, Named("milk")},
      {"a layer without a camera", {0.34F, 0.49F}, Named("jam")},
  };
  const Image image = Show();
  for (const auto& spot : spots) {
    const Color seen = PixelAt(image, spot.point);
    EXPECT_TRUE(AreAlike(seen, spot.color)) << spot.what << ": " << seen.r << " " << seen.g << " " << seen.b;
  }
  EXPECT_FALSE(AreAlike(PixelAt(image, {0.107F, 1.45F}), ground)) << "the blur's smear";

  for (const Ref<TextRenderer>& line : Object::FindNamed("Lines")->Gather<TextRenderer>()) {
    const Vec2 start = line->Owner()->WorldPosition();
    EXPECT_LT(CountAlong(image, start, start + Vec2(line->Size().x, 0), ground), 340) << line->text;
    EXPECT_EQ(SetText(line->text, line->style).Metrics().missing_glyphs, 0) << line->text;
  }
}

TEST_P(PainterAtSize, HasNoSeamsOrFringesAndStaysSharp) {
  const Image image = Show();
  EXPECT_EQ(CountAlong(image, {-0.84F, 0.8F}, {-0.06F, 0.7F}, Named("cream")), 400) << "across the slices";
  EXPECT_EQ(CountAlong(image, {0.11F, 0.7F}, {0.82F, 0.7F}, Named("teal")), 400) << "across the tiles";
  EXPECT_EQ(CountAlong(image, {0.42F, -0.05F}, {0.78F, 0.05F}, Named("white")), 400) << "white on white";

  // The edge of a magnified disc goes from ink to ground within two pixels.
  const Vec2 edge(0.87F, -0.6F);
  const Vec2 ten_pixels(10 * 2 * kHalfHeight / static_cast<float>(image.Height()), 0);
  EXPECT_GE(CountAlong(image, edge - ten_pixels, edge + ten_pixels, Named("ink")) +
                CountAlong(image, edge - ten_pixels, edge + ten_pixels, Named("meadow")),
            358);
}

TEST_F(PainterTest, AWideWindowGetsSideBars) {
  const Image image = Show({800, 400});
  EXPECT_TRUE(AreAlike(image.At(249, 5), Named("ink")));
  EXPECT_TRUE(AreAlike(image.At(250, 5), Named("meadow")));
  EXPECT_TRUE(AreAlike(image.At(549, 5), Named("meadow")));
  EXPECT_TRUE(AreAlike(image.At(550, 5), Named("ink")));
}

// Each change is painted where it happened only, and the frame is always the one that a painter which paints all of
// it shows: the painter checks each frame against one painted afresh, which is a fault when they differ.
TEST_F(PainterTest, AFramePaintedWhereItChangedIsTheWholeFrame) {
  const Vec2 size(600, 500);
  world.screen_size = StageOf(size).Size();
  Scenes::Load("drawing_show");
  Wait(0.5);
  const HiddenWindow window(size);
  Painter painter(window.Renderer());
  painter.CheckRepaints(1);
  painter.Capture();
  const auto move = [](const char* name, Vec2 by) { Object::FindNamed(name)->position += by; };
  const struct {
    const char* what;
    std::function<void()> change;
  } changes[] = {
      {"a masked sprite",
       [&] {
         move("round", {0.05F, 0.02F});
       }},
      {"the colour of a masked sprite under the same mask",
       [] { Object::FindNamed("round")->Get<SpriteRenderer>()->color = Named("honey"); }},
      {"a wall with a hole", [] { Object::FindNamed("wall")->SetActive(false); }},
      {"the panes of a clipped run",
       [&] {
         move("Panes", {-0.03F, 0.01F});
       }},
      {"a sliced sprite", [] { Object::FindNamed("sliced")->scale = Object::FindNamed("sliced")->scale * 1.1F; }},
      {"a turned sprite",
       [&] {
         Object::FindNamed("flipped")->rotation += 17;
         move("flipped", {0.02F, -0.01F});
       }},
      {"a text", [] { Object::FindNamed("en")->Get<TextRenderer>()->text = "1234"; }},
      {"the night's tint", [] { SetAmbientLight(Named("denim")); }},
      {"the camera",
       [&] {
         move("Camera", {0.1F, -0.05F});
       }},
  };
  for (const auto& each : changes) {
    each.change();
    Step();
    EXPECT_TRUE(painter.Paint(Haste::Still)) << each.what;
    EXPECT_FALSE(painter.Paint(Haste::Still)) << "nothing changed after " << each.what;
  }
  EXPECT_EQ(FaultCount(), 0);
}

TEST_F(PainterTest, ACounterDoesNotGrowMemoryAndWhatWasDroppedComesBack) {
  Object::Create("Camera")->Add<Camera>();
  const Ref<TextRenderer> counter = Object::Create("Counter")->Add<TextRenderer>();
  counter->style.size = 60;
  counter->color = Named("ink");
  const HiddenWindow window({375, 667});
  Painter painter(window.Renderer());

  counter->text = "1000";
  const Image first = painter.Capture();
  for (int count = 1001; count < 1200; ++count) {
    counter->text = std::to_string(count);
    painter.Paint(Haste::Live);
    ASSERT_LT(painter.Pictures().HeldBytes(), 40U << 20U);
  }
  counter->text = "1000";
  EXPECT_TRUE(std::ranges::equal(painter.Capture().Pixels(), first.Pixels()));
}

// A layer keeps what it holds for later frames while a quad's key tells that what it paints there is as before. When
// the atlas drops a page, a new picture of the same size may take the same place on a new page, whose texture often
// lies where the old one did: its quads are then those of the old picture in all but the picture's stamp. Texts alike
// in size fill the four pages that the atlas keeps for them, and one more, which a round frame cuts on a layer, opens
// a fifth. A frame that does not show that text drops the fifth page and leaves the layer as it was, and the next puts
// the text, changed to another of the same size and ink with its middle digits swapped, on a new one.
TEST_F(PainterTest, ANewPictureInTheDroppedPlaceOfAnotherIsPaintedAnewOnAKeptLayer) {
  Object::Create("Camera")->Add<Camera>();
  const HiddenWindow window({375, 667});
  Painter painter(window.Renderer());
  painter.CheckRepaints(1);
  const auto add_text = [](int number) {
    const Ref<TextRenderer> text = Object::Create(std::to_string(number))->Add<TextRenderer>();
    text->style.size = 12;
    text->color = Named("ink");
    text->text = std::to_string(number);
    return text;
  };
  constexpr size_t kPageBytes = 4 * 512 * 512;
  int number = 1000;
  while (painter.Pictures().HeldBytes() <= kPageBytes) {
    add_text(number++);
    painter.Paint(Haste::Still);
  }
  const int on_a_page = number - 1 - 1000;
  while (number < 1000 + 4 * on_a_page) add_text(number++);
  // A frame makes the pictures of masked items before the others'.
  painter.Paint(Haste::Still);
  const Ref<Object> frame = RoundFrame({0, 1}, {4, 4});
  const Ref<TextRenderer> alone = add_text(1230);
  alone->Owner()->position = frame->position;
  alone->mask = MaskMode::Inside;
  for (int change = 0; change < 10; ++change) {
    alone->Owner()->SetActive(true);
    painter.Paint(Haste::Still);
    const size_t held = painter.Pictures().HeldBytes();
    alone->Owner()->SetActive(false);
    painter.Paint(Haste::Still);
    ASSERT_EQ(held - painter.Pictures().HeldBytes(), kPageBytes) << "the text's page stayed";
    std::swap(alone->text[1], alone->text[2]);
  }
  EXPECT_EQ(FaultCount(), 0);
}

// A still shows every picture as made for the density at which it shows it, and alike wherever it lies in the atlas:
// it is the same whatever the painter showed before, be it the same drawing a little larger, which a live frame would
// let stand in, or other drawings that took the start of the page, on its shelf or above it.
TEST_F(PainterTest, AStillIsTheSameWhateverThePainterShowedBefore) {
  const Vec2 size(375, 667);
  world.screen_size = size;
  Object::Create("Camera")->Add<Camera>();
  const Ref<Object> disc = Object::Create("Disc");
  const Ref<SpriteRenderer> drawn = disc->Add<SpriteRenderer>();
  drawn->sprite = Sprite::Find("samples/shapes#disc.denim");
  drawn->order = 1;
  disc->position = {0.0171F, 0.0243F};
  const Vec2 scale(1.3F, 1.34F);
  disc->scale = scale;
  const Ref<Object> other = Object::Create("Other");
  other->Add<SpriteRenderer>()->sprite = Sprite::Find("samples/shapes#disc.jam");
  other->position = {-0.5F, -1.2F};
  other->SetActive(false);
  const HiddenWindow window(size);
  const Image alone = Painter(window.Renderer()).Capture();
  const struct {
    const char* what = nullptr;
    Vec2 scale;
    float other_scale = 0;
  } befores[] = {{"a little larger", scale * 1.06F},
                 {"after a drawing on its shelf", scale, 1.5F},
                 {"after a drawing above it", scale, 0.5F}};
  for (const auto& before : befores) {
    Painter painter(window.Renderer());
    disc->scale = before.scale;
    other->scale = {before.other_scale, before.other_scale};
    other->SetActive(before.other_scale > 0);
    painter.Capture();
    disc->scale = scale;
    other->SetActive(false);
    EXPECT_TRUE(std::ranges::equal(painter.Capture().Pixels(), alone.Pixels())) << before.what;
  }
}

// A live frame does not wait for a drawing that it has not seen before: it leaves it out until the raster threads have
// made it. A still waits.
TEST_F(PainterTest, ALiveFrameShowsADrawingWhenItIsReadyAndAStillAtOnce) {
  Object::Create("Camera")->Add<Camera>();
  const HiddenWindow window({375, 667});
  Painter painter(window.Renderer());
  const auto middle_of_live_frame = [&] {
    painter.Paint(Haste::Live);
    const SDL_Rect middle{187, 333, 1, 1};
    uint32_t pixel = 0;
    SDL_RenderReadPixels(window.Renderer(), &middle, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
    return pixel;
  };
  const uint32_t blank = middle_of_live_frame();

  const Ref<SpriteRenderer> disc = Object::Create("Disc")->Add<SpriteRenderer>();
  disc->sprite = Sprite::Find("samples/shapes#disc.denim");
  EXPECT_EQ(middle_of_live_frame(), blank);
  EXPECT_TRUE(painter.Pictures().MissedAny());
  int frames = 1;
  for (; frames < 5000 && middle_of_live_frame() == blank; ++frames) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_LT(frames, 5000) << "the drawing never came";
  EXPECT_FALSE(painter.Pictures().IsDrawing());
  EXPECT_FALSE(painter.Pictures().MissedAny());

  disc->sprite = Sprite::Find("samples/shapes#disc.jam");
  const Image still = painter.Capture();
  EXPECT_TRUE(AreAlike(still.At(187, 333), Named("jam") * AmbientTint()));
}

// A live frame sets only a few new texts itself and leaves the rest to the raster threads, which set them as the main
// thread does: once they have come, the picture is that of a painter that sets every text on the main thread.
TEST_F(PainterTest, TextsThatAFrameHasNoTimeForComeFromTheRasterThreadsAlike) {
  Object::Create("Camera")->Add<Camera>();
  for (int row = 0; row < 40; ++row) {
    const Ref<Object> line = Object::Create(fmt::format("Line {}", row));
    line->position = {0, 1.5F - (static_cast<float>(row) * 0.075F)};
    const Ref<TextRenderer> text = line->Add<TextRenderer>();
    text->text = fmt::format("{} ほね Ёж", row);
    text->color = Named("ink");
  }
  const HiddenWindow window({375, 667});
  Painter live(window.Renderer());
  live.Paint(Haste::Live);
  EXPECT_TRUE(live.Pictures().MissedAny());
  for (int frames = 0; frames < 5000 && live.Pictures().IsDrawing(); ++frames) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    live.Paint(Haste::Live);
  }
  live.Paint(Haste::Live);
  EXPECT_FALSE(live.Pictures().MissedAny());

  const Image from_threads = live.Capture();
  Painter still(window.Renderer());
  const Image from_main = still.Capture();
  int unlike = 0;
  for (int y = 0; y < from_main.Height(); ++y) {
    for (int x = 0; x < from_main.Width(); ++x) unlike += !AreAlike(from_threads.At(x, y), from_main.At(x, y)) ? 1 : 0;
  }
  EXPECT_EQ(unlike, 0);
}

Image LiveFrame(Painter& painter, const HiddenWindow& window) {
  for (int frames = 0; frames < 5000 && (frames == 0 || painter.Pictures().IsDrawing()); ++frames) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    painter.Paint(Haste::Live);
  }
  painter.Paint(Haste::Live);
  EXPECT_FALSE(painter.Pictures().MissedAny());
  const Vec2 size = OutputSize(window.Renderer());
  Image image(RoundToInt(size.x), RoundToInt(size.y));
  SDL_RenderReadPixels(window.Renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, image.Pixels().data(), 4 * image.Width());
  for (uint32_t& pixel : image.Pixels()) pixel |= 0xFF000000U;
  return image;
}

float ShareOf(const Image& image, Color color) {
  int alike = 0;
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) alike += AreAlike(image.At(x, y), color) ? 1 : 0;
  }
  return static_cast<float>(alike) / static_cast<float>(image.Width() * image.Height());
}

// The share of the pixels that are alike in both.
float Likeness(const Image& a, const Image& b) {
  int alike = 0;
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) alike += AreAlike(a.At(x, y), b.At(x, y)) ? 1 : 0;
  }
  return static_cast<float>(alike) / static_cast<float>(a.Width() * a.Height());
}

// A drawing that is mostly clear is painted only around its ink: the frame is the one that its whole quads would
// paint, wherever the drawing stands, at whatever size and either way round. A small one is painted within the bounds
// of its ink, a large one within its squares of ink.
TEST_F(PainterTest, ADrawingPaintedAroundItsInkIsTheDrawingPaintedWhole) {
  const Vec2 size(375, 667);
  world.screen_size = size;
  Object::Create("Camera")->Add<Camera>();
  const Ref<Object> backdrop = Object::Create("Backdrop");
  backdrop->Add<SpriteRenderer>()->sprite = Sprite::Find("samples/shapes#flag");
  backdrop->scale = {40, 12};
  const Ref<Object> half = Object::Create("Half");
  half->Add<SpriteRenderer>()->sprite = Sprite::Find("samples/shapes#half");
  const HiddenWindow window(size);
  SDL_Renderer* renderer = window.Renderer();
  const SdlPtr<SDL_Texture> sheet = NewTexture(renderer, SDL_TEXTUREACCESS_TARGET, 375, 667);
  const struct {
    Vec2 position;
    Vec2 scale;
  } cases[] = {{{0, 0}, {16, 16}},
               {{0.0137F, -0.0071F}, {15.3F, 17.9F}},
               {{-0.3F, 0.211F}, {-12.7F, 14.1F}},
               {{0.1F, 0.05F}, {13.3F, -21.7F}},
               {{-0.21F, 0.09F}, {-2.6F, 3.3F}}};
  for (const auto& each : cases) {
    half->position = each.position;
    half->scale = each.scale;
    Painter painter(renderer);
    const double before = QuadBatch::PaintedScreens();
    const Image around_ink = painter.Capture();
    const double painted_around_ink = QuadBatch::PaintedScreens() - before;
    const WholeFrame whole = PaintWhole(painter, renderer, sheet.get(), size);
    EXPECT_LT(painted_around_ink, 0.9 * whole.painted) << "the clear space was painted";
    EXPECT_EQ(whole.DifferingFrom(around_ink), 0) << each.scale.x << " at " << each.position.x;
  }
}

// A picture hides what lies wholly under it only where all that it paints is fully opaque: then what is under it is
// not painted, and its changes paint nothing. A colour that tints it keeps it opaque; one with any alpha does not.
// Either way, the frame is the one painted whole.
TEST_F(PainterTest, AnOpaquePictureHidesWhatLiesUnderIt) {
  const Vec2 size(375, 667);
  world.screen_size = size;
  Object::Create("Camera")->Add<Camera>();
  const Ref<Object> under = Object::Create("Under");
  under->Add<SpriteRenderer>()->sprite = Sprite::Find("samples/shapes#disc.denim");
  under->scale = {4, 4};
  const Ref<Object> cover = Object::Create("Cover");
  const Ref<SpriteRenderer> covering = cover->Add<SpriteRenderer>();
  covering->sprite = Sprite::Find("samples/shapes#square");
  covering->order = 1;
  cover->scale = {12, 12};
  const HiddenWindow window(size);
  SDL_Renderer* renderer = window.Renderer();
  const SdlPtr<SDL_Texture> sheet = NewTexture(renderer, SDL_TEXTUREACCESS_TARGET, 375, 667);
  const struct {
    const char* what = nullptr;
    Color color;
    bool hides = false;
  } cases[] = {{"opaque", {1, 1, 1, 1}, true},
               {"tinted", {0.6F, 0.8F, 0.7F, 1}, true},
               {"nearly opaque", {1, 1, 1, 0.99F}, false},
               {"tinted and nearly opaque", {0.6F, 0.8F, 0.7F, 0.99F}, false}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    covering->color = each.color;
    under->position = {};
    const auto painted = [&](Painter& painter) {
      painter.RepaintAll();
      const double before = QuadBatch::PaintedScreens();
      painter.Capture();
      return QuadBatch::PaintedScreens() - before;
    };
    Painter painter(renderer);
    under->SetActive(false);
    const double without_under = painted(painter);
    under->SetActive(true);
    EXPECT_EQ(painted(painter) > without_under + 0.001, !each.hides) << "what lies under the cover";
    painter.CheckRepaints(1);
    under->position = {0.02F, -0.01F};
    EXPECT_EQ(painter.Paint(Haste::Still), !each.hides) << "a change under the cover";
    const WholeFrame whole = PaintWhole(painter, renderer, sheet.get(), size);
    EXPECT_EQ(whole.DifferingFrom(painter.Capture()), 0);
  }
  EXPECT_EQ(FaultCount(), 0);
}

// Squares and texts take turns in the order of painting, so each is a run of another texture. Where they lie apart,
// all the squares are drawn at once; a text reaches far beyond its ink, so each is drawn alone, clipped to it. Where a
// text overlaps the square before it, and the square after it overlaps the text, those three keep their order. Either
// way, the frame is the one painted in order.
TEST_F(PainterTest, PicturesApartAreDrawnATextureAtATimeAndThoseThatOverlapInOrder) {
  const Vec2 size(375, 667);
  world.screen_size = size;
  Object::Create("Camera")->Add<Camera>();
  constexpr int kPairs = 5;
  const auto place = [](int pair, float x) { return Vec2(x, 1.2F - 0.6F * static_cast<float>(pair)); };
  for (int pair = 0; pair < kPairs; ++pair) {
    const Ref<Object> square = Object::Create(fmt::format("square {}", pair));
    const Ref<SpriteRenderer> painted = square->Add<SpriteRenderer>();
    painted->sprite = Sprite::Find("samples/shapes#square.dusk");
    // Not quite opaque, so that no square hides what lies under it and the frame is painted as one piece.
    painted->color = {1, 1, 1, 0.9F};
    square->scale = {0.5F, 0.5F};
    square->position = place(pair, -0.4F);
    ShortText(fmt::format("text {}", pair), place(pair, 0.4F));
  }
  PainterAndSheet painting(size);
  const auto draws = [&] { return painting.DrawsAfresh(); };
  EXPECT_EQ(draws(), kPairs + 1);
  // The text of the first pair over its square and under the square of the second.
  Object::FindNamed("text 0")->position = place(0, -0.3F);
  Object::FindNamed("square 1")->position = place(0, -0.2F);
  EXPECT_EQ(draws(), kPairs + 2);
  EXPECT_EQ(FaultCount(), 0);
}

// Texts reach far beyond their ink, so each is drawn clipped to it; texts side by side on a line are drawn at once,
// clipped around them all, as that paints few more pixels than their own clips. Texts far apart are still drawn each
// alone. Either way, the frame is the one painted in order.
TEST_F(PainterTest, TextsSideBySideAreDrawnAtOnceClippedAroundThem) {
  const Vec2 size(375, 667);
  world.screen_size = size;
  Object::Create("Camera")->Add<Camera>();
  constexpr int kTexts = 4;
  for (int index = 0; index < kTexts; ++index) {
    ShortText(fmt::format("text {}", index), {-0.45F + 0.3F * static_cast<float>(index), 0});
  }
  PainterAndSheet painting(size);
  const auto draws = [&] { return painting.DrawsAfresh(); };
  EXPECT_EQ(draws(), 1) << "side by side";
  for (int index = 0; index < kTexts; ++index) {
    Object::FindNamed(fmt::format("text {}", index))->position = {0, 1.2F - 0.6F * static_cast<float>(index)};
  }
  EXPECT_EQ(draws(), kTexts) << "far apart";
  EXPECT_EQ(FaultCount(), 0);
}

// Two portraits far apart, each in a round frame, make one run that masks cut on a layer. A change to one repaints
// only around it: beyond its masks a layer leaves the screen as it was. Its layer is painted again, but the other's
// part of it is kept, and a change beside a portrait keeps the whole layer.
TEST_F(PainterTest, AChangeOnALayerRepaintsOnlyWithinTheMasksThatItReaches) {
  const Vec2 size(375, 667);
  world.screen_size = size;
  Object::Create("Camera")->Add<Camera>();
  std::vector<Ref<SpriteRenderer>> portraits;
  for (const float x : {-0.6F, 0.6F}) {
    portraits.push_back(MaskedPicture("samples/shapes#square.jam", RoundFrame({x, 0.9F})->position));
  }
  const Ref<SpriteRenderer> beside = Object::Create("Beside")->Add<SpriteRenderer>();
  beside->sprite = Sprite::Find("samples/shapes#disc.denim");
  beside->Owner()->position = {0, -0.9F};
  const HiddenWindow window(size);
  Painter painter(window.Renderer());
  painter.Capture();
  // A check paints every frame afresh too, so another painter checks.
  const HiddenWindow checked_window(size);
  Painter checked(checked_window.Renderer());
  checked.CheckRepaints(1);
  const auto painted = [&](const std::function<void()>& change) {
    change();
    const double before = QuadBatch::PaintedScreens();
    EXPECT_TRUE(painter.Paint(Haste::Still));
    const double after = QuadBatch::PaintedScreens();
    checked.Paint(Haste::Still);
    return after - before;
  };
  const double one = painted([&] { portraits[0]->color = Named("honey"); });
  const double both = painted([&] {
    portraits[0]->color = Named("white");
    portraits[1]->color = Named("honey");
  });
  EXPECT_GT(one, 0);
  EXPECT_LT(one, 0.6 * both) << "a change to one portrait repaints around the other";
  const double apart = painted([&] { beside->Owner()->position.x += 0.05F; });
  EXPECT_GT(apart, 0);
  EXPECT_EQ(FaultCount(), 0);
}

// A driver without a graphics card holds each sheet whole, so a painter makes the layer and the stencil of a portrait
// in a round frame only once a frame shows it, and lets them go some frames after the last that did; its frames are
// the ones painted afresh all the while.
TEST_F(PainterTest, MakesTheSheetsOfLayersOnlyForFramesThatShowThem) {
  const Vec2 size(375, 667);
  world.screen_size = size;
  Object::Create("Camera")->Add<Camera>();
  RoundFrame();
  const Ref<SpriteRenderer> portrait = MaskedPicture("samples/shapes#square.jam");
  portrait->Owner()->SetActive(false);
  const HiddenWindow window(size);
  Painter painter(window.Renderer());
  painter.CheckRepaints(1);
  painter.Capture();
  EXPECT_EQ(painter.LayerSheets(), 0);
  portrait->Owner()->SetActive(true);
  painter.Paint(Haste::Still);
  EXPECT_EQ(painter.LayerSheets(), 2);
  portrait->Owner()->SetActive(false);
  for (int frame = 0; frame < Painter::kFramesKeepingLayers; ++frame) painter.Paint(Haste::Still);
  EXPECT_EQ(painter.LayerSheets(), 2) << "let go at once";
  painter.Paint(Haste::Still);
  EXPECT_EQ(painter.LayerSheets(), 0);
  portrait->Owner()->SetActive(true);
  painter.Paint(Haste::Still);
  EXPECT_EQ(painter.LayerSheets(), 2);
  EXPECT_EQ(FaultCount(), 0);
}

// A layer's sheets are the renderer's targets while they are painted on, and its framebuffer for their size kept the
// last of them, and so its pixels, long after the layer had gone. Sheets large enough to stand out of whatever else
// the driver allocates meanwhile: the layer and its stencil give back all that they held.
TEST_F(PainterTest, LayersThatGoGiveBackAllTheirMemory) {
  const Vec2 size(1000, 1778);
  world.screen_size = size;
  Object::Create("Camera")->Add<Camera>();
  RoundFrame({}, {6, 6});
  const Ref<SpriteRenderer> portrait = MaskedPicture("samples/shapes#square.jam");
  portrait->Owner()->scale = {6, 6};
  const HiddenWindow window(size);
  if (!DrawsOnTheProcessor(window.Renderer())) GTEST_SKIP() << "the driver keeps its textures elsewhere";
  if (!kHeapIsCounted) GTEST_SKIP() << "the allocator keeps freed memory back";
  Painter painter(window.Renderer());
  painter.Paint(Haste::Still);
  ASSERT_EQ(painter.LayerSheets(), 2);
  const auto sheet_bytes = static_cast<size_t>(4 * painter.LayerPixels());
  portrait->Owner()->SetActive(false);
  for (int frame = 0; frame < Painter::kFramesKeepingLayers; ++frame) painter.Paint(Haste::Still);
  const size_t before = HeapInUse();
  painter.Paint(Haste::Still);
  ASSERT_EQ(painter.LayerSheets(), 0);
  // The driver lets go of a texture once it is done with all that was drawn with it, in its own time.
  size_t given_back = 0;
  for (int round = 0; round < 32 && given_back < sheet_bytes * 9 / 10; ++round) {
    DrawElsewhere(window.Renderer());
    given_back = before - std::min(before, HeapInUse());
  }
  EXPECT_GE(given_back, sheet_bytes * 9 / 10) << sheet_bytes;
  EXPECT_EQ(FaultCount(), 0);
}

// The sheets of a layer and of its masks follow the portrait that they hold wherever it goes and however large it
// grows, so that a small portrait costs little memory in a large window. A frame painted on sheets kept from frames
// before shows what a painter that never showed the portrait shows.
TEST_F(PainterTest, TheSheetsOfALayerFollowWhatTheyHold) {
  const Vec2 size(375, 667);
  world.screen_size = size;
  Object::Create("Camera")->Add<Camera>();
  const Ref<Object> frame = RoundFrame();
  const Ref<SpriteRenderer> picture = MaskedPicture("samples/shapes#square.jam");
  const Ref<Object> portrait = picture->Owner();
  const HiddenWindow window(size);
  Painter painter(window.Renderer());
  painter.CheckRepaints(1);
  const Color jam = Named("jam");
  const struct {
    Vec2 at;
    float scale = 1;
  } places[] = {{{0, 0}, 3}, {{0.03F, -0.02F}, 3}, {{-0.7F, 1.2F}, 3}, {{-0.7F, 1.2F}, 6}, {{0.6F, -1.3F}, 2.5F}};
  for (const auto& place : places) {
    for (const Ref<Object>& object : {frame, portrait}) {
      object->position = place.at;
      object->scale = {place.scale, place.scale};
    }
    const Image shown = painter.Capture();
    const HiddenWindow fresh_window(size);
    Painter fresh(fresh_window.Renderer());
    EXPECT_TRUE(std::ranges::equal(shown.Pixels(), fresh.Capture().Pixels())) << place.at.x << ", " << place.at.y;
    int jam_pixels = 0;
    for (int y = 0; y < shown.Height(); ++y) {
      for (int x = 0; x < shown.Width(); ++x) jam_pixels += AreAlike(shown.At(x, y), jam) ? 1 : 0;
    }
    EXPECT_TRUE(AreAlike(PixelAt(shown, place.at), jam));
    EXPECT_GT(jam_pixels, 1000);
    // A layer and a stencil, which for a disc less than a third of the window wide hold a sixth of it each at most.
    const bool small = jam_pixels < 0.1 * size.x * size.y;
    EXPECT_LE(painter.LayerPixels(), (small ? 1.0 / 3 : 2) * size.x * size.y)
        << place.at.x << ", " << place.at.y << " at " << place.scale;
  }
  EXPECT_EQ(FaultCount(), 0);
}

// A layer's place follows from its masks, and a driver rounds what it draws at another place a little differently.
// So when one of two round frames moves, the portrait in the other, which did not change, is painted again too: a
// frame painted afresh paints it at the new place.
TEST_F(PainterTest, APortraitThatStaysIsPaintedAgainWhereItsLayerMoves) {
  const Vec2 size(375, 667);
  world.screen_size = size;
  Object::Create("Camera")->Add<Camera>();
  std::vector<Ref<Object>> frames;
  for (const float x : {-0.5F, 0.5F}) {
    frames.push_back(RoundFrame({x, 0.3F}, {2, 2}));
    const Ref<Object> portrait = MaskedPicture("samples/shapes#berry", frames.back()->position)->Owner();
    portrait->scale = {2.3F, 2.3F};
    portrait->rotation = 10;
    const Ref<TextRenderer> name = Object::Create("Name")->Add<TextRenderer>();
    name->Owner()->position = portrait->position;
    name->Owner()->rotation = 7;
    name->style.size = 31;
    name->color = Named("ink");
    name->text = "Kobalune";
    name->mask = MaskMode::Inside;
  }
  const HiddenWindow window(size);
  Painter painter(window.Renderer());
  painter.CheckRepaints(1);
  painter.Capture();
  for (int step = 0; step < 30; ++step) {
    frames[0]->position += Vec2(0.013F, 0.021F);
    painter.Paint(Haste::Still);
  }
  EXPECT_EQ(FaultCount(), 0);
}

// A live frame draws only the part of a huge drawing that it shows, and a new part when the drawing moves far, and
// looks as a still that draws all of it. Until the new part is drawn, the old one stands in, and both stay.
TEST_F(PainterTest, ALiveFrameDrawsOnlyThePartOfSceneryOnScreen) {
  Object::Create("Camera")->Add<Camera>();
  const HiddenWindow window({375, 667});
  const Ref<Object> disc = Object::Create("Disc");
  const Sprite drawing = Sprite::Find("samples/shapes#disc.denim");
  disc->Add<SpriteRenderer>()->sprite = drawing;
  disc->scale = {40, 40};
  const float radius = drawing.Size().x / 2 * disc->scale.x;
  Painter live(window.Renderer());
  const struct {
    Vec2 centre;
    size_t parts = 1;
  } moves[] = {{Vec2(0.75F, 0.7F) * radius, 1}, {Vec2(0.75F, 0.7F) * radius + Vec2(1, -0.9F), 2}};
  for (const auto& move : moves) {
    disc->position = move.centre;
    live.Paint(Haste::Live);
    EXPECT_EQ(live.Pictures().Lost(), 0);
    const Image from_live = LiveFrame(live, window);
    Painter still(window.Renderer());
    const Image from_still = still.Capture();
    EXPECT_EQ(Likeness(from_live, from_still), 1);
    const float covered = ShareOf(from_live, Named("denim") * AmbientTint());
    EXPECT_GT(covered, 0.1F);
    EXPECT_LT(covered, 0.9F) << "the drawing's edge is not on screen";
    EXPECT_LT(live.Pictures().HeldBytes(), move.parts * still.Pictures().HeldBytes() / 4);
  }
}

// The drawings of a scene on its way are made while the old scene is shown, however much of the atlas that takes, so
// that the new one is whole in its first frame.
TEST_F(PainterTest, AForeseenDrawingIsReadyWhenItFirstShows) {
  Object::Create("Camera")->Add<Camera>();
  const HiddenWindow window({375, 667});
  Painter painter(window.Renderer());
  const Ref<Object> backdrop = Object::Create("Backdrop");
  backdrop->Add<SpriteRenderer>()->sprite = Sprite::Find("samples/shapes#square.milk");
  backdrop->scale = {60, 60};
  painter.Capture();
  ASSERT_GT(painter.Pictures().HeldBytes(), 20U << 20U);

  const Sprite coming = Sprite::Find("samples/shapes#disc.denim");
  Foresee({coming});
  painter.Paint(Haste::Live);
  painter.Pictures().DrawAhead();
  EXPECT_TRUE(painter.Pictures().IsDrawing());
  for (int frames = 0; frames < 5000 && painter.Pictures().IsDrawing(); ++frames) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    painter.Paint(Haste::Live);
  }
  Object::Create("Disc")->Add<SpriteRenderer>()->sprite = coming;
  painter.Paint(Haste::Live);
  EXPECT_FALSE(painter.Pictures().MissedAny());
}

}  // namespace
}  // namespace kobalune
