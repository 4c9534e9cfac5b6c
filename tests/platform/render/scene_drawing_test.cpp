/*
 * Builds small scenes from XML, draws them through cameras and checks the pixels at given world
 * positions. The fixture supplies the camera and the coloured sprites that the XML refers to by
 * name, so these are in the catalog before any scene is built. Tests change the scene or run
 * frames and then capture again. The last test swaps the graphics device for one that draws
 * nothing, in order to measure the platform's own work.
 */
#include "platform/assets/resources.h"
#include "platform/assets/template.h"
#include "platform/base/random.h"
#include "platform/device/screen.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact_listener.h"
#include "platform/render/camera.h"
#include "platform/render/particles/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text/text_layout.h"
#include "platform/tween/tween.h"
#include "tests/platform/render/drawing.h"
#include "tests/support/support.h"

namespace platform {
namespace {

using testing::ElementsAre;

class ContactLog final : public Component, public ContactListener {
public:
    void OnTriggerEnter(Collider2D& other) override { met.push_back(other.Owner().Name()); }
    std::vector<std::string> met;
};

// A camera at the origin that shows 100 pixels a unit, and unit squares in three colours.
class SceneDrawing : public testing::Test {
protected:
    SceneDrawing() {
        // This is half of the visible height: 12.8 units on 1280 pixels are 100 pixels a unit.
        camera.orthographicSize = 6.4f;
        camera.cullingMask = 1 << layers::kDefault;
        Resources::Catalog().Add("Red", SolidSprite(100, 100, {255, 0, 0, 255}));
        Resources::Catalog().Add("Green", SolidSprite(100, 100, {0, 255, 0, 255}));
        Resources::Catalog().Add("Blue", SolidSprite(100, 100, {0, 0, 255, 255}));
    }

    static SceneObject& Build(std::string_view xml) {
        return Template(XmlElement::Parse(xml, "test.xml")).Instantiate();
    }

    // Captures a new frame on each call, so a change to the scene shows in the next one. The
    // world's origin is the middle of the 720 by 1280 picture, and rows count downwards: (-2, 2)
    // is the pixel (160, 440). This holds only while the camera stands at the origin.
    static Pixel At(float x, float y) {
        return Graphics::Capture().At(static_cast<int>(360 + x * 100), static_cast<int>(640 - y * 100));
    }

    Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
};

TEST_F(SceneDrawing, ATweenedKnifeMeetsATurningBoardInOrder) {
    // The reader must be known before Build, since the XML uses the element.
    RegisterComponentReader("contactLog", &ReadComponent<ContactLog>);
    SceneObject& world = Build(R"(
        <object>
          <object name="Board" position="0 2">
            <sprite src="Red" size="2"/><body kinematic="true"/><circle radius="1" trigger="true"/>
            <object name="Stuck" position="-2 0"><sprite src="Green" size="2 0.4"/><box size="2 0.4" trigger="true"/></object>
          </object>
          <object name="Knife" position="0 -5">
            <sprite src="Blue" size="0.2 1" order="1"/><body kinematic="true"/><box size="0.2 1" trigger="true"/><contactLog/>
          </object>
        </object>)");
    EXPECT_THAT(At(-2, 2), IsRgb(0, 255, 0));
    EXPECT_THAT(At(0, -5), IsRgb(0, 0, 255));

    // The stuck knife swings into the path just before the throw, and is still turning when it is met.
    Tweens::Rotate(world.Child("Board"), 90, 1);
    // The throw lasts from 0.85 to 1.45 seconds and the turn ends at 1, so both move when they
    // meet. After the quarter turn the stuck blade reaches from y = -1 to 1, right below the
    // board, and so is met before it. Running 1.6 seconds covers both tweens.
    Tweens::Move(world.Child("Knife"), {0, 2, 0}, 0.6f).SetEase(Ease::OutExpo).SetDelay(0.85f);
    test::RunSeconds(1.6);

    EXPECT_THAT(world.Child("Knife").GetComponent<ContactLog>().met, ElementsAre("Stuck", "Board"));
    // The knife has a higher order and lies over the board, whose red shows beside it. The stuck
    // blade has left its old place, which is black again.
    EXPECT_THAT(At(0, 2), IsRgb(0, 0, 255));
    EXPECT_THAT(At(0.5f, 2), IsRgb(255, 0, 0));
    EXPECT_THAT(At(0, 0), IsRgb(0, 255, 0));
    EXPECT_THAT(At(-2, 2), IsRgb(0, 0, 0));
}

TEST_F(SceneDrawing, SortsByLayerOrderAndDistanceAndCamerasByDepth) {
    SceneObject& world = Build(R"(
        <object>
          <object position="-2 0"><sprite src="Red" sortingLayer="Effect"/><sprite src="Blue" order="9"/></object>
          <object><sprite src="Red" order="1"/><sprite src="Blue"/><sprite src="Blue" order="2" enabled="false"/></object>
          <object position="2 0 1"><sprite src="Red"/></object>
          <object position="2 0 2"><sprite src="Blue"/></object>
          <object name="Hud" layer="UI"><sprite src="Green" order="-5"/></object>
        </object>)");
    // Red wins for a different reason in each column. At -2 its sorting layer beats the order of
    // 9, at 0 its order beats the default while the blue with order 2 is disabled, and at 2 it is
    // nearer at the same order. The green sprite is on a layer this camera does not draw.
    for (const float x : {-2.f, 0.f, 2.f}) EXPECT_THAT(At(x, 0), IsRgb(255, 0, 0)) << x;

    Camera& hud = world.AddComponent<Camera>();
    hud.cullingMask = 1 << layers::kUI;
    // The camera with the greater depth draws later and so on top. At -1 the same camera comes
    // first, and the main one's red covers the green.
    hud.depth = 10;
    EXPECT_THAT(At(0, 0), IsRgb(0, 255, 0));
    hud.depth = -1;
    EXPECT_THAT(At(0, 0), IsRgb(255, 0, 0));

    camera.Owner().SetPosition({100, 100, 0});
    // The point is one unit right of the camera and two above it: 360 + 100 and 640 + 200. Screen
    // points count upwards, unlike the rows of a captured picture.
    EXPECT_EQ(Vec2(camera.WorldToScreenPoint({101, 102, 0})), Vec2(460, 840));
    EXPECT_NEAR(camera.ScreenToWorldPoint({460, 840, 0}).y, 102, 1e-3);
}

TEST_F(SceneDrawing, MaterialsAreSharedUntilARendererAsksForItsOwn) {
    auto flash = std::make_shared<Material>();
    flash->shader = std::make_shared<Shader>();
    flash->shader->silhouette = true;
    Resources::Catalog().Add("Flash", flash);
    SceneObject& first = Build(R"(<object><sprite src="Red" material="Flash"/></object>)");
    SceneObject& second = first.Clone();
    second.SetPosition({2, 0, 0});

    flash->SetColor("_EmisColor", {0, 1, 1});
    // The renderer's own material starts with the shared values, so the cyan set just before is
    // still there. Half alpha over black gives 128. The first object keeps its full colour, so the
    // shared material was not touched.
    second.GetComponent<Renderer>().OwnMaterial().SetColor("_Color", {1, 1, 1, 0.5f});
    EXPECT_THAT(At(0, 0), IsRgb(0, 255, 255));
    EXPECT_THAT(At(2, 0), IsRgb(0, 128, 128));

    MaterialProperties fill;
    fill.SetColor("_FillColor", {1, 0, 0});
    fill.SetFloat("_FillPhase", 0.5f);
    // Overrides belong to one renderer and leave its material alone. Half of the way from cyan to
    // red is an even grey.
    first.GetComponent<Renderer>().SetOverrides(fill);
    EXPECT_THAT(At(0, 0), IsRgb(128, 128, 128));
}

TEST_F(SceneDrawing, AGuestIsDrawnByItsHostAndNotByCameras) {
    SceneObject& guest =
        Build(R"(<object position="5 5"><object name="Guest" position="0 1"><sprite src="Red"/></object></object>)")
            .Child("Guest");
    guest.AddComponent<CanvasGuest>();
    // The camera looks straight at the guest, so the black middle of the picture shows that it was
    // left out and not merely out of view.
    camera.Owner().SetPosition(guest.Position());
    const Bitmap picture = Picture([&](Canvas& canvas) {
        // The negative scale turns the world's upward y into the canvas's downward one. The
        // guest's own position of (0, 1) counts, so its centre is at 300 - 100 = 200, while its
        // parent's (5, 5) does not.
        canvas.DrawSceneObject(guest, Affine::Translation({100, 300}) * Affine::Scale({100, -100}), {{1, 1, 1, 0.5f}});
    });
    EXPECT_THAT(picture.At(100, 200), IsRgb(128, 0, 0));
    EXPECT_THAT(picture.At(360, 640), IsRgb(0, 0, 0));
}

TEST_F(SceneDrawing, ParticlesFlyDieAndRestartWithoutTouchingTheGamesRandomNumbers) {
    // A copy of the game's random stream before any particle is made. The last line draws one
    // number from both, and they are equal only if the particles took none.
    RandomStream untouched = Random::Stream();
    SceneObject& effect =
        Build(R"(<object><particles sprite="Green" burst="5" rate="10" duration="0.5" life="1" speed="4"
                                                      angle="0" spread="0" size="0.2"/></object>)");
    const auto& particles = effect.GetComponent<ParticleSystem>();
    test::RunSeconds(0.75);
    // The burst gives 5, and a rate of 10 over half a second gives 5 more. None has reached its
    // life of 1 second.
    EXPECT_NEAR(particles.ParticleCount(), 10, 1);
    // The burst has flown 4 * 0.75 = 3 units to the right, and particles 0.2 wide cover 2.95.
    EXPECT_THAT(At(2.95f, 0), IsRgb(0, 255, 0));
    // Emission stops at 0.5 and the last particle dies by about 1.5, well before the 1.75 seconds
    // reached here.
    test::RunSeconds(1);
    EXPECT_FALSE(particles.IsPlaying());

    effect.SetActive(false);
    effect.SetActive(true);
    test::RunFrames(1);
    // A fresh start shows the burst alone, as the rate adds its next particle only after a tenth
    // of a second.
    EXPECT_EQ(particles.ParticleCount(), 5);
    EXPECT_EQ(Random::Stream().Next(), untouched.Next());
}

// Counts what the platform allocates; the graphics driver's own memory is not ours to judge.
class NullDevice final : public RenderDevice {
    struct NullTexture final : DeviceTexture {
        bool BelongsTo(const RenderDevice&) const override { return true; }
        void WriteRows(const Bitmap&, int, int) override {}
        std::optional<Bitmap> Read(PixelRect) override { return std::nullopt; }
    };

public:
    GraphicsFacts Facts() const override { return {}; }
    std::unique_ptr<DeviceTexture> CreateTexture(int, int) override { return std::make_unique<NullTexture>(); }
    // Wider than the game's 9:16 picture, so the platform has to leave bars at the sides.
    PixelRect BeginFrame() override { return {0, 0, 1000, 960}; }
    void Present() override {}
    void BeginCapture(int, int) override {}
    Bitmap EndCapture() override { return {}; }
    // Keeps only the clip of the latest call, which the test reads after its frames.
    void Draw(const DrawCall& call) override { lastClip = call.clip; }

    PixelRect lastClip;
};

TEST_F(SceneDrawing, ASteadyFrameIsLetterboxedAndAllocatesNothing) {
    auto device = std::make_unique<NullDevice>();
    // Taken before the device is moved away. The move passes on the pointer and not the object, so
    // the reference stays good as long as the device is attached.
    const PixelRect& clip = device->lastClip;
    Graphics::Attach(std::move(device));
    Build(R"(<object><sprite src="Red"/><particles sprite="Green" loop="true" rate="100"/></object>)");
    const TextLayout score("37", {});
    Graphics::AddOverlay(Bind(&camera, [&](Canvas& canvas) {
        canvas.DrawRoundedRect({0, 0, 100, 50}, 20, {}, {});
        canvas.DrawText(score, {.outline = 3}, {}, {});
    }));
    // Lets the first frames create what later ones reuse, such as textures and buffers, before
    // allocations are counted.
    test::RunFrames(2);

    EXPECT_EQ(test::CountAllocations([] { test::RunFrames(120); }), 0);
    EXPECT_EQ(Graphics::DrawCalls(), 4);
    // At the full height of 960 a 9:16 picture is 540 wide, and the remaining 460 are split into
    // 230 on each side.
    EXPECT_EQ(clip, (PixelRect{230, 0, 540, 960}));
}

}  // namespace
}  // namespace platform
