#pragma once
#include <memory>
#include <optional>
#include <string>

#include "gui/ITooltip.h"
#include "gui/UIEvents.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"
#include "platform/display/Stage.h"
#include "platform/utils/MessageBundle.h"

namespace boltreef::gui {

namespace controls {
class ControlBase;
class WindowBase;
}  // namespace controls
class WindowManager;
class PopupManager;
class ToolTipManager;

// The window system's front door. One root container holds the current screen at the bottom,
// above it the floating windows and the dialogs in the order they came, with one dimming frame
// directly beneath the topmost dialog; a popup and a tooltip go on top while shown. Every
// operation but initialize / initialized fails with NotInitializedError before initialize.
// The managers behind it are made on first use.
class UI {
    class PrivateConstructor {
        PrivateConstructor() = default;
        friend class UI;
    };

public:
    UI(PrivateConstructor, std::shared_ptr<platform::display::DisplayContainer> root, const platform::display::Rectangle& bounds);
    ~UI();
    UI(const UI&) = delete;
    UI& operator=(const UI&) = delete;

    // `bounds`: the usable area in the root's coordinates. AlreadyInitializedError the second time.
    static void initialize(std::shared_ptr<platform::display::DisplayContainer> root, const platform::display::Rectangle& bounds);
    static bool initialized();
    // Takes every window, popup and tooltip down and forgets the instance (a test's end, the program's end).
    static void dispose();

    static const std::shared_ptr<platform::display::DisplayContainer>& root();
    static const platform::display::Rectangle& bounds();
    // The stage the root is on (the stage reference's when the root is not on one yet).
    static platform::display::Stage& stage();

    // --- screens ---
    static void changeScreen(std::shared_ptr<controls::WindowBase> screen);
    static void removeScreen();
    static controls::WindowBase* currentScreen();

    // --- dialogs ---
    static void showDialog(std::shared_ptr<controls::WindowBase> dialog,
                           std::optional<platform::display::Point> position = std::nullopt);
    // The topmost dialog when none is named. ItemNotFoundError when there is none / it is not shown.
    static void hideDialog(controls::WindowBase* dialog = nullptr);
    static bool dialogExists();

    // --- floating windows ---
    static void addWindow(std::shared_ptr<controls::WindowBase> window);
    static void removeWindow(controls::WindowBase* window);
    static void removeAllWindows();
    static void hideAllWindows();
    static void showAllWindows();
    static void activateWindow(controls::WindowBase* window);
    static controls::WindowBase* activeWindow();
    static controls::WindowBase* getWindow(const std::string& name);
    static bool hasWindow(const std::string& name);
    static void bringToFront(controls::WindowBase* window);

    // --- popups and tooltips ---
    static void showPopup(std::shared_ptr<controls::ControlBase> popup, std::shared_ptr<platform::display::DisplayObject> related);
    static void registerTooltip(const std::shared_ptr<platform::display::DisplayObject>& object, const std::string& message,
                                std::shared_ptr<platform::utils::MessageBundle> bundle = nullptr);
    static void unregisterTooltip(const platform::display::DisplayObject* object);
    static const std::shared_ptr<ITooltip>& tooltipRenderer();
    static void setTooltipRenderer(std::shared_ptr<ITooltip> renderer);

    // While locked, nothing under the root takes pointer input, keys are not delivered and no
    // window can be activated.
    static bool locked();
    static void setLocked(bool locked);

    static UIEvents& events();

    static WindowManager& windowManager();
    static PopupManager& popupManager();
    static ToolTipManager& tooltipManager();

private:
    static UI& instance();

    std::shared_ptr<platform::display::DisplayContainer> root_;
    platform::display::Rectangle bounds_;
    bool locked_ = false;
    std::shared_ptr<ITooltip> tooltipRenderer_;
    UIEvents events_;
    // Declared last: they go first and may still reach the fields above.
    std::unique_ptr<PopupManager> popupManager_;
    std::unique_ptr<ToolTipManager> tooltipManager_;
    std::unique_ptr<WindowManager> windowManager_;
};

}  // namespace boltreef::gui
