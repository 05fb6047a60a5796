/*
 * Draws two pictures purely from code, so the display can be tried without any symbol data. create
 * picks a builder by name, and each builder assembles a fresh tree of display objects and returns
 * its root. The still scene adds its parts from back to front, sea first, since later children
 * cover earlier ones. The animation registers its parts as instances, then places them frame by
 * frame.
 */
#include "app/TestPictures.h"

#include <cmath>
#include <numbers>

#include "platform/display/AnimatedClip.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BlurFilter.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/TextField.h"
#include "platform/display/VectorShape.h"

namespace boltreef::app {

using namespace platform::display;

namespace {

// Gives a new shape on each call, because the scene needs two crabs and a display object can sit
// in only one place. The origin is the middle of the body and the drawing is symmetric about x =
// 0, so the copy with scaleX -1 keeps its outline and position.
std::shared_ptr<VectorShape> crabShape() {
    auto shape = std::make_shared<VectorShape>();
    Graphics& g = shape->graphics();
    g.lineStyle(3, 0x6B1A0E);
    g.beginFill(0xE0402A);
    g.drawEllipse(-40, -24, 80, 48);
    g.endFill();
    g.beginFill(0xE0402A);
    g.drawCircle(-46, -30, 12);
    g.drawCircle(46, -30, 12);
    g.endFill();
    g.lineStyle(2, 0x000000);
    g.beginFill(0xFFFFFF);
    g.drawCircle(-12, -20, 7);
    g.drawCircle(12, -20, 7);
    g.endFill();
    return shape;
}

// cell must be above zero, since the loops step and divide by it. With size 64 and cell 8 it fills
// 8 by 8 squares.
std::shared_ptr<BitmapData> checkerboard(int size, int cell) {
    auto data = std::make_shared<BitmapData>(size, size, true, 0);
    for (int y = 0; y < size; y += cell) {
        for (int x = 0; x < size; x += cell) {
            // Column plus row decides the colour: the square at (0, 0) sums to 0 and is dark, its
            // neighbour at (8, 0) sums to 1 and is light.
            bool dark = ((x / cell) + (y / cell)) % 2 == 0;
            data->fillRect({double(x), double(y), double(cell), double(cell)}, dark ? 0xFF20305A : 0xFFF2D16B);
        }
    }
    return data;
}

std::shared_ptr<DisplayObject> testPicture() {
    auto root = std::make_shared<DisplayContainer>();
    root->setName("TestPicture");

    auto sea = std::make_shared<VectorShape>();
    // The quarter turn makes the gradient run from top to bottom. Ratios go from 0 to 255, so the
    // middle colour sits at 150 / 255, about 59 percent of the way down.
    sea->graphics().beginGradientFill(GradientType::Linear, {0x7FD4F0, 0x1C5C9A, 0x0B2545}, {1, 1, 1}, {0, 150, 255},
                                      Graphics::createGradientBox(700, 525, std::numbers::pi / 2));
    sea->graphics().drawRect(0, 0, 700, 525);
    root->addChild(sea);

    auto sand = std::make_shared<VectorShape>();
    Graphics& s = sand->graphics();
    s.beginFill(0xD9B26F);
    // The outline starts and ends on the bottom corners, so the edge that closes the fill runs
    // along y = 525.
    s.moveTo(0, 525);
    s.lineTo(0, 450);
    s.curveTo(175, 400, 350, 450);
    s.cubicCurveTo(450, 480, 600, 420, 700, 440);
    s.lineTo(700, 525);
    s.endFill();
    root->addChild(sand);

    auto bubble = std::make_shared<VectorShape>();
    // The gradient box spans -30 to 30 on both axes, the same as the circle of radius 30, so the
    // last colour falls on the rim. The -0.4 moves the highlight off the centre.
    bubble->graphics().beginGradientFill(GradientType::Radial, {0xFFFFFF, 0x9FE3FF}, {0.9, 0.2}, {0, 255},
                                         Graphics::createGradientBox(60, 60, 0, -30, -30), -0.4);
    bubble->graphics().drawCircle(0, 0, 30);
    bubble->graphics().lineStyle(2, 0xFFFFFF, 0.8);
    bubble->graphics().moveTo(22 * std::cos(-2.6), 22 * std::sin(-2.6));  // an arc starts with a line from the pen
    bubble->graphics().arc(0, 0, 22, -2.6, -1.4);
    bubble->setPosition(600, 110);
    root->addChild(bubble);

    auto panel = std::make_shared<VectorShape>();
    panel->graphics().lineStyle(4, 0x3B2A14, 1, CapsStyle::Round, JointStyle::Miter);
    panel->graphics().beginFill(0xF5E6C8, 0.85);
    panel->graphics().drawRoundRect(0, 0, 300, 90, 30);
    panel->graphics().endFill();
    // (700 - 300) / 2 = 200 centres the panel in the scene. The title and caption use the same x
    // and width, so their centred text lines up with it.
    panel->setPosition(200, 30);
    root->addChild(panel);

    auto title = std::make_shared<TextField>();
    TextFormat format;
    format.size = 40;
    format.color = 0x3B2A14;
    format.bold = true;
    format.align = TextAlign::Center;
    title->setFormat(format);
    title->setBoxSize(300, 56);
    title->setText("Bolt Reef");
    title->setPosition(200, 34);
    root->addChild(title);

    auto caption = std::make_shared<TextField>();
    TextFormat small;
    small.size = 14;
    small.color = 0x3B2A14;
    small.align = TextAlign::Center;
    caption->setFormat(small);
    caption->setMultiline(true);
    caption->setWordWrap(true);
    caption->setBoxSize(300, 40);
    caption->setText("display test picture");
    caption->setPosition(200, 88);
    root->addChild(caption);

    auto crab = crabShape();
    crab->setName("crab");
    crab->setPosition(200, 400);
    root->addChild(crab);
    auto tinted = crabShape();
    tinted->setName("crabRight");
    tinted->setPosition(330, 400);
    tinted->setScaleX(-1);
    tinted->setFilters({std::make_shared<ColorMatrixFilter>(ColorMatrixFilter::hueRotation(40))});
    root->addChild(tinted);

    auto glowing = std::make_shared<VectorShape>();
    glowing->graphics().beginFill(0xFFE14D);
    for (int i = 0; i < 10; ++i) {
        // Even points lie on the outer radius, odd ones on the inner, 36 degrees apart. Starting
        // at -90 degrees puts point 0 at (0, -34), the top; point 1 is near (8, -11).
        double r = i % 2 == 0 ? 34 : 14, a = i * std::numbers::pi / 5 - std::numbers::pi / 2;
        if (i == 0) glowing->graphics().moveTo(r * std::cos(a), r * std::sin(a));
        else glowing->graphics().lineTo(r * std::cos(a), r * std::sin(a));
    }
    glowing->graphics().endFill();
    glowing->setPosition(480, 380);
    glowing->setFilters({std::make_shared<GlowFilter>(0xFFFFFF, 1, 16, 16, 2, 2)});
    root->addChild(glowing);

    auto blurred = std::make_shared<VectorShape>();
    blurred->graphics().beginFill(0x2E8B57);
    blurred->graphics().drawEllipse(-50, -20, 100, 40);
    blurred->setPosition(600, 470);
    blurred->setFilters({std::make_shared<BlurFilter>(10, 10, 2)});
    root->addChild(blurred);

    auto board = std::make_shared<Bitmap>(checkerboard(64, 8), true);
    auto holder = std::make_shared<DisplayContainer>();
    // Half of 64 each way puts the board's middle on the holder's origin, so the holder's rotation
    // and mirroring act about the centre.
    board->setPosition(-32, -32);
    holder->addChild(board);
    holder->setPosition(90, 200);
    holder->setRotation(30);
    holder->setScaleX(-1.5);  // mirrored and enlarged, drawn straight onto the stage
    root->addChild(holder);

    auto window = std::make_shared<DisplayContainer>();
    auto stripes = std::make_shared<VectorShape>();
    for (int i = 0; i < 8; ++i) {
        stripes->graphics().beginFill(i % 2 ? 0xFF6F61 : 0xFFFFFF);
        stripes->graphics().drawRect(i * 15, 0, 15, 120);
    }
    window->addChild(stripes);
    // The circle is centred in the 120 by 120 stripes and serves as the mask, so only stripes
    // within 50 pixels of (60, 60) show. Its fill colour does not matter. As a child of window it
    // moves along with the stripes.
    auto porthole = std::make_shared<VectorShape>();
    porthole->graphics().beginFill(0);
    porthole->graphics().drawCircle(60, 60, 50);
    window->addChild(porthole);
    window->setMask(porthole);
    window->setPosition(540, 190);
    root->addChild(window);
    return root;
}

std::shared_ptr<DisplayObject> testClip() {
    auto clip = std::make_shared<AnimatedClip>();
    clip->setName("TestClip");
    auto star = std::make_shared<VectorShape>();
    star->graphics().lineStyle(3, 0x7A4A00);
    star->graphics().beginFill(0xFFC83D);
    for (int i = 0; i < 10; ++i) {
        double r = i % 2 == 0 ? 40 : 17, a = i * std::numbers::pi / 5 - std::numbers::pi / 2;
        if (i == 0) star->graphics().moveTo(r * std::cos(a), r * std::sin(a));
        else star->graphics().lineTo(r * std::cos(a), r * std::sin(a));
    }
    star->graphics().lineTo(0, -40);  // strokes do not close by themselves
    star->graphics().endFill();
    // The returned id is what place needs, so a part is registered once and then placed on as many
    // frames as wanted.
    int starId = clip->addInstance(star);

    auto blink = std::make_shared<AnimatedClip>();
    blink->setName("blink");
    for (int f = 1; f <= 4; ++f) {
        auto dot = std::make_shared<VectorShape>();
        dot->graphics().beginFill(f % 2 ? 0x1C5C9A : 0xE0402A);
        // The radii are 6, 8, 10 and 12 on frames 1 to 4, so each frame can be told apart by size
        // as well as by colour.
        dot->graphics().drawCircle(0, 0, 4 + f * 2);
        blink->place(f, blink->addInstance(dot));
    }
    blink->refreshFrame();
    int blinkId = clip->addInstance(blink);

    for (int f = 1; f <= 12; ++f) {
        // Each frame adds 15 degrees: 0 on frame 1, 60 on frame 5, 165 on frame 12.
        Matrix m = Matrix::fromTransform(1, 1, (f - 1) * std::numbers::pi / 12, 0, 0);
        clip->place(f, starId, m);
        // The identity matrix keeps the nested clip still at the centre while the star turns.
        clip->place(f, blinkId, Matrix{1, 0, 0, 1, 0, 0});
    }
    clip->addFrameLabel(1, "#");
    clip->addFrameLabel(5, "spin");
    clip->refreshFrame();
    return clip;
}

}  // namespace

// These names must match the branches in create; a name listed without a branch would give
// nullptr.
std::vector<std::string> TestPictures::names() { return {"TestPicture", "TestClip"}; }

std::shared_ptr<DisplayObject> TestPictures::create(const std::string& name) {
    if (name == "TestPicture") return testPicture();
    if (name == "TestClip") return testClip();
    return nullptr;
}

}  // namespace boltreef::app
