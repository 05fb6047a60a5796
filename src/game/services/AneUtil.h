#pragma once
#include <functional>
#include <memory>
#include <string>

namespace boltreef::game::dialogs {
class QuestionDialog;
}

namespace boltreef::game::services {

// The phone's yes/no alert, shown as the game's own dialog over whatever is on screen.
class AneUtil {
public:
    AneUtil() = delete;

    using Handler = std::function<void()>;

    static constexpr const char* EXIT_TITLE = "Quit Game";
    static constexpr const char* EXIT_MESSAGE = "Are you sure you want quit the game?";
    static constexpr const char* EXIT_YES = "Yes";
    static constexpr const char* EXIT_NO = "No";

    // The buttons come in the order no, yes; the pressed one's handler runs after the dialog
    // has closed. The game's question carries the labels "No" and "Yes" in its picture, so the
    // two texts only say what they would be on a phone. Nothing is shown (and false returned)
    // before the window system exists.
    static bool showDialog(const std::string& title, const std::string& message, const std::string& yesText,
                           const std::string& noText, Handler onYes, Handler onNo);
    // The quit question: "Yes" ends the application (through the exit handler), "No" does
    // nothing. Asked once at a time; asked again while open, it is answered "No".
    static void exitGame();
    static bool isAskingToExit();

    // What ends the application: the backend's quit. Without one "Yes" is only logged.
    static void setExitHandler(Handler handler);

private:
    static void exitApplication();
};

}  // namespace boltreef::game::services
