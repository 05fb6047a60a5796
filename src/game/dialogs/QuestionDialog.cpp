#include "game/dialogs/QuestionDialog.h"

#include "game/ui/UIUtil.h"
#include "platform/display/Graphics.h"
#include "platform/display/TextField.h"
#include "platform/display/VectorShape.h"

namespace boltreef::game::dialogs {

using platform::display::DisplayContainer;
using platform::display::DisplayObject;
using platform::display::Graphics;
using platform::display::TextAlign;
using platform::display::TextField;
using platform::display::TextFormat;
using platform::display::VectorShape;

namespace {

// The palette of the game's art (symbols/style.sym).
constexpr std::uint32_t INK = 0x1b2a41;
constexpr std::uint32_t FOAM = 0xe9fbff;
constexpr std::uint32_t WATER1 = 0xa9e4f0;
constexpr double OUTLINE = 2.5;

constexpr double BUTTON_WIDTH = 140;
constexpr double BUTTON_HEIGHT = 48;

std::shared_ptr<TextField> makeText(const std::string& text, double size, bool bold, std::uint32_t color, double width,
                                    double height) {
    auto field = std::make_shared<TextField>();
    TextFormat format;
    format.size = size;
    format.bold = bold;
    format.color = color;
    format.align = TextAlign::Center;
    field->setFormat(format);
    field->setBoxSize(width, height);
    field->setMultiline(true);
    field->setWordWrap(true);
    field->setText(text);
    field->setMouseEnabled(false);
    return field;
}

void roundRect(Graphics& g, double x, double y, double w, double h, double r, std::uint32_t top, std::uint32_t bottom) {
    g.lineStyle(OUTLINE, INK);
    g.beginGradientFill(platform::display::GradientType::Linear, {top, bottom}, {1, 1}, {0, 255},
                        Graphics::createGradientBox(w, h, 1.5707963, x, y));
    g.drawRoundRect(x, y, w, h, r * 2);
    g.endFill();
}

// One state picture of a button: a rounded pill with its label; `press` sinks it a little.
std::shared_ptr<DisplayObject> buttonPicture(const std::string& label, std::uint32_t top, std::uint32_t bottom, double press) {
    auto picture = std::make_shared<DisplayContainer>();
    auto shadow = std::make_shared<VectorShape>();
    shadow->graphics().beginFill(INK, 0.35);
    shadow->graphics().drawRoundRect(0, 4, BUTTON_WIDTH, BUTTON_HEIGHT, 24);
    shadow->graphics().endFill();
    picture->addChild(shadow);
    auto body = std::make_shared<VectorShape>();
    roundRect(body->graphics(), 0, press, BUTTON_WIDTH, BUTTON_HEIGHT, 12, top, bottom);
    body->graphics().noLineStyle();
    body->graphics().beginFill(0xffffff, 0.45);
    body->graphics().drawRoundRect(10, press + 6, BUTTON_WIDTH - 20, 10, 10);
    body->graphics().endFill();
    picture->addChild(body);
    auto text = makeText(label, 22, true, INK, BUTTON_WIDTH, 32);
    text->setMultiline(false);
    text->setWordWrap(false);
    text->setPosition(0, press + (BUTTON_HEIGHT - 30) / 2);
    picture->addChild(text);
    return picture;
}

std::shared_ptr<platform::display::Button> makeButton(const std::string& label, std::uint32_t light, std::uint32_t base,
                                                      std::uint32_t dark) {
    auto up = buttonPicture(label, light, base, 0);
    auto over = buttonPicture(label, 0xffffff, light, 0);
    auto down = buttonPicture(label, base, dark, 3);
    return std::make_shared<platform::display::Button>(up, over, down);
}

}  // namespace

QuestionDialog::QuestionDialog(const std::string& title, const std::string& message, const std::string& yesText,
                               const std::string& noText, Handler onYes, Handler onNo)
    : DialogBase("QuestionDialog"), handlers_{std::move(onNo), std::move(onYes)} {
    auto panel = std::make_shared<VectorShape>();
    Graphics& g = panel->graphics();
    g.beginFill(INK, 0.3);
    g.drawRoundRect(0, 6, WIDTH, HEIGHT, 40);
    g.endFill();
    roundRect(g, 0, 0, WIDTH, HEIGHT, 20, FOAM, WATER1);
    addChild(panel);

    auto titleField = makeText(title, 28, true, INK, WIDTH - 40, 40);
    titleField->setPosition(20, 16);
    addChild(titleField);
    auto messageField = makeText(message, 18, false, INK, WIDTH - 60, 56);
    messageField->setPosition(30, 62);
    addChild(messageField);

    // No on the left in a calm steel, yes on the right in coral.
    buttons_.push_back(makeButton(noText, 0xf6fafd, 0xbccbd8, 0x7d95aa));
    buttons_.push_back(makeButton(yesText, 0xffb7a0, 0xff6f5e, 0xcc4339));
    const double gap = (WIDTH - 2 * BUTTON_WIDTH) / 3;
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        buttons_[i]->setName(i == 0 ? "btnNo" : "btnYes");
        buttons_[i]->setPosition(gap + static_cast<double>(i) * (BUTTON_WIDTH + gap), HEIGHT - BUTTON_HEIGHT - 24);
        addChild(buttons_[i]);
        // The buttons are the dialog's own children: they never outlive it.
        ui::UIUtil::initButton(*buttons_[i], [this, i] { answer(i); });
    }
}

void QuestionDialog::answer(std::size_t index) {
    const auto keepAlive = shared_from_this();
    if (parent() != nullptr) closeWindow();
    if (index < handlers_.size() && handlers_[index]) handlers_[index]();
}

void QuestionDialog::onKeyPress(const platform::display::KeyEvent& event) {
    if (event.keyCode() == platform::display::KeyCode::SPACE) doDefaultAction();
}

}  // namespace boltreef::game::dialogs
