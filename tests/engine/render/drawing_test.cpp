/*
 * Loads small scenes, draws them off screen and compares single pixels, or counts of pixels, with
 * exact colours. Show builds the scene from one line of text for each object and takes the first
 * picture, and after any later change a test must call Draw again before it reads. At takes a
 * point on the ground and AtScreen a point on the screen. Tests that care about batches, vertices
 * or texture lifetimes look at what the display composes instead.
 */
#include "engine/content/content_files.h"
#include "engine/core/viewport.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/polyline.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/textures/atlas.h"
#include "engine/render/textures/picture.h"
#include "engine/render/textures/writable_texture.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr const char* BLACK = "#000000ff";
constexpr const char* WHITE = "#ffffffff";
constexpr const char* RED = "#ff0000ff";
constexpr const char* GREEN = "#00ff00ff";
constexpr const char* BLUE = "#0000ffff";

// Draws off screen and reads pixels back. At the usual size a world unit is 48 pixels.
class Drawing : public EngineTest {
 protected:
  // The objects, each on a line of its own and laid flat, under a camera with a black background.
  void Show(const std::vector<std::string>& _objects) {
    std::string scene = "children:\n  Camera: {Camera: {background: black}}\n";
    for (std::string object : _objects) {
      scene += "  " + object.insert(object.find('{') + 1, "rotation: [90, 0, 0], ") + "\n";
    }
    LoadScene(scene);
    Draw();
  }

  void Draw() { frame = display.Capture(); }

  std::string AtScreen(const Vec2& _screen) const {
    const glm::ivec2 pixel(_screen * Viewport::GetScale());
    // Screen y counts from the bottom and bitmap rows from the top, so y = 0 reads the last row.
    return frame.At(pixel.x, frame.size.y - 1 - pixel.y).ToColor().ToHex();
  }
  std::string At(float _x, float _z) const { return AtScreen(Camera::GetMain()->WorldToScreen({_x, 0, _z})); }

  int CountOtherThan(const Color& _color) const {
    return static_cast<int>(frame.pixels.size() - std::ranges::count(frame.pixels, Pixel::From(_color)));
  }

  OffscreenDisplay display;
  Bitmap frame;
};

TEST_F(Drawing, HigherOrdersAndThenLaterObjectsAreInFront) {
  Show({"Red: {SpriteRenderer: {sprite: art/test/square, color: '#f00', sortingOrder: -1}}",
        "Green: {position: [0, 9, 0], SpriteRenderer: {sprite: art/test/square, color: '#0f0', sortingOrder: -2}}",
        "Blue: {SpriteRenderer: {sprite: art/test/square, color: '#00f', sortingOrder: -2}}"});
  EXPECT_EQ(At(0, 0), RED);

  Find<SpriteRenderer>("Red").SetSortingOrder(-3);
  FindObject("Green").SetActive(false);
  // Switching Green off and on must not bring it in front of Blue, which has the same order: the
  // place in the scene decides, not the time of activation. Green's height of 9 does not count
  // either.
  FindObject("Green").SetActive(true);
  Draw();
  EXPECT_EQ(At(0, 0), BLUE);

  Find<SpriteRenderer>("Blue").SetEnabled(false);
  Draw();
  EXPECT_EQ(At(0, 0), GREEN);

  FindObject("Green").DestroyNow();
  Draw();
  EXPECT_EQ(At(0, 0), RED);
  // The square is one unit wide and ends at 0.5.
  EXPECT_EQ(At(0.6f, 0), BLACK);
}

TEST_F(Drawing, APictureLiesUprightAndMirrorsAboutItsPivot) {
  // Each text leaves its brace open, so that the sprite can be appended. In the last case the
  // pivot is the lower left corner: the red quarter covers x from 0 to 2 and y from 1 to 2, and
  // the flip moves it to between -2 and 0, with its middle at (-1, 1.5).
  const std::pair<std::string, Vec2> redCorners[] = {
      {"SpriteRenderer: {", {-0.25f, 0.25f}},
      {"SpriteRenderer: {flipX: true, ", {0.25f, 0.25f}},
      {"scale: [1, -1, 1], SpriteRenderer: {", {-0.25f, -0.25f}},
      {"SpriteRenderer: {pivot: [0, 0], size: [4, 2], flipX: true, ", {-1, 1.5f}},
  };
  for (const auto& [fields, corner] : redCorners) {
    Show({"Thing: {" + fields + "sprite: art/test/red_corner}}"});
    EXPECT_EQ(At(corner.x, corner.y), RED) << fields;
    EXPECT_TRUE(Find<SpriteRenderer>("Thing").GetBounds().Contains(corner)) << fields;
  }
}

TEST_F(Drawing, APicturesBoxFollowsItsParentItsSizeAndItsPivot) {
  Show({"Parent: {children: {Thing: {SpriteRenderer: {sprite: art/test/red_corner, size: 2}}}}"});
  const auto& thing = Find<SpriteRenderer>("Thing");
  const auto isAt = [&](const Vec2& _min, const Vec2& _size) {
    const Rect box = thing.GetBounds();
    return SqrDistance(box.min, _min) + SqrDistance(box.size, _size) < 1e-10f;
  };
  EXPECT_TRUE(isAt({-1, -1}, {2, 2}));
  Find<Transform>("Parent").SetPosition({3, 0, 1});
  EXPECT_TRUE(isAt({2, 0}, {2, 2}));
  Find<SpriteRenderer>("Thing").SetSize({4, 2});
  // The box is on the ground, as x and z. With the centre at (3, 1), a size of 4 by 2 starts at (3
  // - 2, 1 - 1) = (1, 0). A pivot of zero then makes it start at the position itself.
  EXPECT_TRUE(isAt({1, 0}, {4, 2}));
  Find<SpriteRenderer>("Thing").SetPivot({0, 0});
  EXPECT_TRUE(isAt({3, 1}, {4, 2}));
}

TEST_F(Drawing, TheFlashIsAWhiteSilhouetteInTheSameDrawCall) {
  Show({"Hit: {SpriteRenderer: {sprite: art/test/disc, color: '#00f'}}",
        "Other: {position: [2, 0, 0], SpriteRenderer: {sprite: art/test/disc, color: '#00f'}}"});
  Find<SpriteRenderer>("Hit").SetShader(FindShader("Custom/SpriteFlash"));
  Draw();
  EXPECT_EQ(At(0, 0), WHITE);
  // This corner is inside the picture's square but outside the disc, so the flash must keep the
  // picture's transparency.
  EXPECT_EQ(At(0.45f, 0.45f), BLACK);
  EXPECT_EQ(At(2, 0), BLUE);
  // A sprite that flashes and one that does not still share one batch.
  EXPECT_EQ(display.Compose().GetBatches().size(), 1u);

  Show({"Hit: {SpriteRenderer: {sprite: art/test/red_corner, shader: Flash}}",
        "Lit: {position: [2, 0, 0], SpriteRenderer: {sprite: art/test/square, color: '#f00'}}",
        "Light: {position: [2, 0, 0], SpriteRenderer: {sprite: art/test/square, color: '#0f0', shader: Additive}}"});
  EXPECT_EQ(At(0.25f, 0), WHITE);
  // Additive green over red gives yellow, where ordinary drawing would hide the red.
  EXPECT_EQ(At(2, 0), "#ffff00ff");
}

TEST_F(Drawing, MasksHideOnlyWhatAsksForItAndOnlyWithinTheirShapes) {
  Show({"Ground: {SpriteRenderer: {sprite: art/test/square, size: 10, color: '#0f0'}}",
        "Boss: {SpriteRenderer: {sprite: art/test/square, size: 10, color: '#f00', "
        "maskInteraction: VisibleOutsideMask}}",
        "Portal: {position: [1, 0, 1], scale: [4, 2, 1], SpriteMask: {sprite: art/test/disc}}",
        "Pit: {position: [0, 0, -1], scale: [-2, 3, 1], SpriteMask: {sprite: art/test/square}}"});
  // Portal is an ellipse around (1, 1) with half axes 2 and 1. The first point is inside it. The
  // second is within its box but outside its curve, so Boss still shows there.
  EXPECT_EQ(At(2.7f, 1), GREEN);
  EXPECT_EQ(At(2.7f, 1.8f), RED);
  // Pit reaches from -1 to 1 in x and from -2.5 to 0.5 in z. The two points lie on either side of
  // its left edge, and the negative scale must not turn the mask inside out.
  EXPECT_EQ(At(-0.95f, -2.45f), GREEN);
  EXPECT_EQ(At(-1.05f, -2.45f), RED);

  FindObject("Portal").SetActive(false);
  Draw();
  EXPECT_EQ(At(2.7f, 1), RED);
  EXPECT_EQ(At(0, -1), GREEN);
}

TEST_F(Drawing, TilesAndSlicesLeaveNoSeamAndEdgesNoFringe) {
  // Each scene should cover the whole view in white, so a gap or a darkened edge shows up as
  // another colour. In the first, two tiled pictures meet at x = 0. In the last, a half
  // transparent white disc lies on white, where a fringe would show.
  const std::vector<std::string> scenes[] = {
      {"A: {position: [-25, 0, 0], SpriteRenderer: {sprite: art/test/square, mode: Tiled, size: 50}}",
       "B: {position: [25, 0, 0], SpriteRenderer: {sprite: art/test/square, mode: Tiled, size: 50}}"},
      {"A: {scale: 3.3, SpriteRenderer: {sprite: art/test/framed, mode: Sliced, size: [5, 7], shader: Flash}}"},
      {"A: {SpriteRenderer: {sprite: art/test/square, size: 50}}",
       "B: {scale: 3.7, SpriteRenderer: {sprite: art/test/disc, color: '#ffffff80'}}"},
  };
  // An odd size and small shifts of the camera let the edges fall at varying fractions of a pixel,
  // where seams appear.
  Viewport::SetPixelSize({157, 281});
  for (const auto& objects : scenes) {
    Show(objects);
    for (const float shift : {0.0f, 0.013f, 0.037f}) {
      FindObject("Camera").GetTransform().SetPosition({shift, 10, -shift});
      Draw();
      EXPECT_EQ(CountOtherThan(Color::WHITE), 0) << objects.front();
    }
  }
}

TEST_F(Drawing, SlicedBordersKeepTheirWidth) {
  Show({"Panel: {SpriteRenderer: {sprite: art/test/framed, mode: Sliced, size: [8, 4]}}"});
  // The panel ends at 4 and -2. A point 0.2 from an edge is red and one 0.3 from two edges is
  // blue, so the border is between these widths on both axes. Stretching the picture as a whole
  // would make it wider along the longer side.
  EXPECT_EQ(At(3.8f, 0), RED);
  EXPECT_EQ(At(3.7f, -1.7f), BLUE);
  EXPECT_EQ(At(0, -1.8f), RED);
}

TEST_F(Drawing, EdgesStaySharpAtAnySizeOfPictureOrWindow) {
  for (const int windowWidth : {270, 810}) {
    Viewport::SetPixelSize({windowWidth, windowWidth * 16 / 9});
    for (const float scale : {0.5f, 1.0f, 9.0f}) {
      Show({fmt::format("Disc: {{scale: {}, SpriteRenderer: {{sprite: art/test/disc}}}}", scale)});
      // Half of the middle row, from the left edge to the centre, crosses the disc's outline once.
      // At most two pixels there may be neither dark nor bright. At scale 9 the radius is 4.5,
      // still inside the view's half width of 5.625.
      const std::span<const Pixel> leftHalf(&frame.At(0, frame.size.y / 2), frame.size.x / 2);
      EXPECT_EQ(At(0, 0), WHITE);
      EXPECT_LE(std::ranges::count_if(leftHalf, [](Pixel _each) { return _each.r > 8 && _each.r < 247; }), 2)
          << windowWidth << " wide, scale " << scale;
    }
  }
}

TEST_F(Drawing, ClipsNestAndTheInterfaceCoversTheWorld) {
  WritableTexture chart({2, 2});
  Display::OnDrawScreen.Add(this, [&](DrawList& _list) {
    // Nested clips intersect: x from 100 to 500 and x from 300 to 1200 leave 300 to 500, so the
    // points at 290 and 510 show the ground. The picture is 800 wide and its red quarter ends at x
    // = 400.
    _list.PushClip({{100, 100}, {400, 400}});
    _list.PushClip({{300, 0}, {900, 900}});
    _list.AddSprite({{0, 0}, {800, 600}}, Sprite::Load("art/test/red_corner"));
    _list.PopClip();
    _list.PopClip();
    // Each of the four pixels covers 100 by 100 units. Pixel (1, 0) is at the lower right, since
    // the rows count upwards.
    _list.AddQuad({{0, 1000}, {200, 200}}, chart.GetRegion());
  });
  // Even this very high order stays beneath what is drawn to the screen.
  Show({"Ground: {SpriteRenderer: {sprite: art/test/square, size: 50, sortingOrder: 30000}}"});
  EXPECT_EQ(AtScreen({390, 490}), RED);
  EXPECT_EQ(AtScreen({410, 490}), BLUE);
  EXPECT_EQ(AtScreen({290, 490}), WHITE);
  EXPECT_EQ(AtScreen({510, 490}), WHITE);

  chart.SetPixel(1, 0, Color::GREEN);
  // The atlas is cleared after the first pass, so the second proves that the chart's pixels find
  // their way back without being set again.
  for (int redraws = 0; redraws < 2; ++redraws, Atlas::Clear()) {
    Draw();
    EXPECT_EQ(AtScreen({110, 1090}), GREEN);
    EXPECT_EQ(AtScreen({110, 1110}), WHITE);
  }
}

TEST_F(Drawing, ALineRunsFromItsStartColourToItsEndColour) {
  Show({"Beam: {Polyline: {width: 1, gradient: [[0.4, '#f00'], [0.6, '#00f']]}}"});
  // A line without points draws nothing.
  EXPECT_EQ(CountOtherThan(Color::BLACK), 0);

  Find<Polyline>("Beam").SetPoints({{-4, 0, 2}, {4, 0, 2}});
  Draw();
  // The points at -3 and 3 are at 0.125 and 0.875 of the length, outside the blend from 0.4 to
  // 0.6. With a width of 1 around z = 2 the line reaches down to 1.5, so 1.6 is on it and 1.4 is
  // not.
  EXPECT_EQ(At(-3, 2.4f), RED);
  EXPECT_EQ(At(3, 1.6f), BLUE);
  EXPECT_EQ(At(3, 1.4f), BLACK);
}

TEST_F(Drawing, TheCameraConvertsAndCulls) {
  Show({"Near: {position: [106, 0, 50], SpriteRenderer: {sprite: art/test/square}}",
        "Far: {position: [106.2, 0, 50], SpriteRenderer: {sprite: art/test/square}}"});
  Camera& camera = *Camera::GetMain();
  camera.GetTransform().SetPosition({100, 20, 50});

  // The view's half width is 5.625, so this point is at the right edge. Its height of 7 makes no
  // difference.
  EXPECT_LT(glm::distance(camera.WorldToScreen({105.625f, 7, 40}), Vec2(1080, 0)), 0.01f);
  EXPECT_LT(glm::distance(camera.ScreenToWorld({540, 1920}), Vec3(100, 0, 60)), 0.001f);
  // Near begins at 105.5 and overlaps the edge at 105.625. Far begins at 105.7 and misses it.
  EXPECT_TRUE(Find<SpriteRenderer>("Near").IsVisible());
  EXPECT_FALSE(Find<SpriteRenderer>("Far").IsVisible());
  // One quad has four vertices, so Far was not sent at all.
  EXPECT_EQ(display.Compose().GetVertices().size(), 4u);

  // This window is wider for its height, so the view reaches further to the sides and takes in
  // Far.
  Viewport::SetPixelSize({720, 960});
  EXPECT_TRUE(Find<SpriteRenderer>("Far").IsVisible());
  camera.SetEnabled(false);
  EXPECT_FALSE(Camera::GetMain());
}

TEST_F(Drawing, ALargePictureIsReleasedSoonAfterItWasLastShown) {
  Viewport::SetPixelSize({720, 1280});
  Show({"Slide: {scale: 11, SpriteRenderer: {sprite: art/test/square}}"});
  // A weak pointer watches the texture without keeping it alive itself.
  const std::weak_ptr<Texture> texture = display.Compose().GetBatches().at(0).texture->weak_from_this();
  const auto drawForAWhile = [&] {
    for (int i = 0; i < 3; ++i) {
      RunFor(3);
      // Composing repeatedly counts as showing the picture while the slide is active. The same
      // wait therefore keeps the texture in the first round and lets it go in the second.
      display.Compose();
    }
  };
  drawForAWhile();
  EXPECT_FALSE(texture.expired());

  FindObject("Slide").SetActive(false);
  drawForAWhile();
  EXPECT_TRUE(texture.expired());

  FindObject("Slide").SetActive(true);
  Draw();
  // After its release the picture has to be made again when it is next shown.
  EXPECT_EQ(At(5, 5), WHITE);
}

TEST_F(Drawing, AnOverfullAtlasStartsOverButNotForWhatOneFrameNeeds) {
  const auto fillPages = [](int _count) {
    for (int i = 0; i < _count; ++i) Atlas::Add(Bitmap({1100, 1100}));
  };
  // Settles the atlas before its generation is noted as the baseline.
  display.Compose();
  const int generation = Atlas::GetGeneration();
  // Five large pictures added between two frames must not start the atlas over, even after two
  // more compositions. Only the next two tip it over.
  fillPages(5);
  display.Compose();
  display.Compose();
  EXPECT_EQ(Atlas::GetGeneration(), generation);

  fillPages(2);
  display.Compose();
  EXPECT_GT(Atlas::GetGeneration(), generation);
}

TEST_F(Drawing, AMissingOrBrokenPictureFailsTheLoad) {
  EXPECT_THAT([&] { Show({"A: {SpriteRenderer: {sprite: art/nothing}}"}); },
              ThrowsMessage<ContentError>(HasSubstr(".yaml:3: there is no picture 'art/nothing.svg'")));
  EXPECT_THAT([] { Sprite::Load("art/test/bad_slices"); },
              ThrowsMessage<ContentError>(HasSubstr("bad_slices.svg: the borders")));
}

TEST_F(Drawing, EveryShippedPictureRasterises) {
  for (const std::string& path : ContentFiles::List("art", ".svg")) {
    // The test pictures include one that is broken on purpose and would throw.
    if (path.starts_with("art/test/")) continue;
    const Bitmap bitmap = Sprite::Load(path).GetPicture()->GetSvg().Rasterise({48, 48});
    // A pixel counts as soon as its alpha is not zero, so a faint picture passes and only a wholly
    // transparent one fails.
    EXPECT_TRUE(std::ranges::any_of(bitmap.pixels, &Pixel::a)) << path << " is blank";
  }
}

}  // namespace
}  // namespace engine
