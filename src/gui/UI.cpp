/*
 * Holds one UI instance behind static functions and passes their work to three managers for
 * windows, popups and tooltips. A call goes through instance(), which throws until initialize has
 * stored the object, then through a manager accessor that builds the manager if it does not exist
 * yet, and from there into the manager itself. Root container, bounds, lock flag, tooltip renderer
 * and events live in the instance, and the managers reach them through the same static functions.
 * For that reason dispose empties the managers first and drops the instance last.
 */
#include "gui/UI.h"

#include "common/errors/ContractErrors.h"
#include "gui/PopupManager.h"
#include "gui/ToolTipManager.h"
#include "gui/WindowManager.h"
#include "gui/controls/ControlBase.h"
#include "platform/utils/StageReference.h"

namespace boltreef::gui {

using platform::display::DisplayContainer;

namespace {

// The static is built on the first call, so other static objects can ask for it in whatever order
// they start up. An empty pointer stands for "not initialized".
std::unique_ptr<UI>& current() {
    static std::unique_ptr<UI> ui;
    return ui;
}

}  // namespace

UI::UI(PrivateConstructor, std::shared_ptr<DisplayContainer> root, const platform::display::Rectangle& bounds)
    : root_(std::move(root)), bounds_(bounds) {
    // Throws before initialize has assigned the new object, so current() stays empty after a null
    // root and initialize can be called again.
    if (!root_) throw common::errors::NullPointerError();
}

// Defined here because the header only forward-declares the managers, and destroying a unique_ptr
// needs the complete type.
UI::~UI() = default;

void UI::initialize(std::shared_ptr<DisplayContainer> root, const platform::display::Rectangle& bounds) {
    if (current()) throw common::errors::AlreadyInitializedError();
    current() = std::make_unique<UI>(PrivateConstructor{}, std::move(root), bounds);
}

bool UI::initialized() { return current() != nullptr; }

void UI::dispose() {
    // Reads the pointer directly instead of calling instance(), so a second dispose, or one before
    // initialize, returns quietly.
    UI* ui = current().get();
    if (ui == nullptr) return;
    // Taken down while the instance still answers: windows' hooks may reach it.
    ui->locked_ = false;
    // The fields are tested rather than fetched through the accessors, which would build a manager
    // just to empty it.
    if (ui->tooltipManager_) ui->tooltipManager_->hide();
    if (ui->popupManager_) ui->popupManager_->hidePopup();
    if (ui->windowManager_) ui->windowManager_->clear();
    // unique_ptr::reset nulls the pointer before it deletes the object. From here on instance()
    // throws, even for code run by the managers' destructors, so whatever needs the static
    // functions has to happen above.
    current().reset();
}

UI& UI::instance() {
    if (!current()) throw common::errors::NotInitializedError();
    return *current();
}

const std::shared_ptr<DisplayContainer>& UI::root() { return instance().root_; }
const platform::display::Rectangle& UI::bounds() { return instance().bounds_; }

platform::display::Stage& UI::stage() {
    if (platform::display::Stage* stage = instance().root_->stage()) return *stage;
    return platform::utils::StageReference::stage();
}

WindowManager& UI::windowManager() {
    UI& ui = instance();
    // The moment of this first call matters: the WindowManager constructor subscribes to key
    // presses only if the stage reference is already initialized.
    if (!ui.windowManager_) ui.windowManager_ = std::make_unique<WindowManager>(ui);
    return *ui.windowManager_;
}

PopupManager& UI::popupManager() {
    UI& ui = instance();
    if (!ui.popupManager_) ui.popupManager_ = std::make_unique<PopupManager>(ui);
    return *ui.popupManager_;
}

ToolTipManager& UI::tooltipManager() {
    UI& ui = instance();
    if (!ui.tooltipManager_) ui.tooltipManager_ = std::make_unique<ToolTipManager>(ui);
    return *ui.tooltipManager_;
}

// The window functions below all go through windowManager(), so even a plain query such as
// currentScreen or dialogExists creates the manager when it is the first one used.
void UI::changeScreen(std::shared_ptr<controls::WindowBase> screen) { windowManager().changeScreen(std::move(screen)); }
void UI::removeScreen() { windowManager().removeScreen(); }
controls::WindowBase* UI::currentScreen() { return windowManager().currentScreen(); }

void UI::showDialog(std::shared_ptr<controls::WindowBase> dialog, std::optional<platform::display::Point> position) {
    windowManager().showDialog(std::move(dialog), position);
}
void UI::hideDialog(controls::WindowBase* dialog) { windowManager().hideDialog(dialog); }
bool UI::dialogExists() { return windowManager().dialogExists(); }

void UI::addWindow(std::shared_ptr<controls::WindowBase> window) { windowManager().addWindow(std::move(window)); }
void UI::removeWindow(controls::WindowBase* window) { windowManager().removeWindow(window); }
void UI::removeAllWindows() { windowManager().removeAllWindows(); }
void UI::hideAllWindows() { windowManager().hideAllWindows(); }
void UI::showAllWindows() { windowManager().showAllWindows(); }
void UI::activateWindow(controls::WindowBase* window) { windowManager().activateWindow(window); }
controls::WindowBase* UI::activeWindow() { return windowManager().activeWindow(); }
controls::WindowBase* UI::getWindow(const std::string& name) { return windowManager().getWindow(name); }
bool UI::hasWindow(const std::string& name) { return windowManager().hasWindow(name); }
void UI::bringToFront(controls::WindowBase* window) { windowManager().bringToFront(window); }

void UI::showPopup(std::shared_ptr<controls::ControlBase> popup, std::shared_ptr<platform::display::DisplayObject> related) {
    popupManager().showPopup(std::move(popup), std::move(related));
}

void UI::registerTooltip(const std::shared_ptr<platform::display::DisplayObject>& object, const std::string& message,
                         std::shared_ptr<platform::utils::MessageBundle> bundle) {
    tooltipManager().registerObject(object, message, std::move(bundle));
}

void UI::unregisterTooltip(const platform::display::DisplayObject* object) { tooltipManager().unregisterObject(object); }

const std::shared_ptr<ITooltip>& UI::tooltipRenderer() { return instance().tooltipRenderer_; }
// Replaces the shared renderer, and null is accepted here. A reference obtained earlier from
// tooltipRenderer() refers to this same field and sees the new value.
void UI::setTooltipRenderer(std::shared_ptr<ITooltip> renderer) { instance().tooltipRenderer_ = std::move(renderer); }

bool UI::locked() { return instance().locked_; }

void UI::setLocked(bool locked) {
    UI& ui = instance();
    // Lock calls do not nest: two setLocked(true) calls are undone by a single setLocked(false).
    if (ui.locked_ == locked) return;
    ui.locked_ = locked;
    // The root passes no pointer input to any window while locked; each window keeps its own settings.
    ui.root_->setMouseChildren(!locked);
}

UIEvents& UI::events() { return instance().events_; }

}  // namespace boltreef::gui
