#pragma once

namespace boltreef::gui {

class UI;

// Base of the window, popup and tooltip managers: each works for the one UI.
class ManagerBase {
public:
    explicit ManagerBase(UI& ui) : ui_(&ui) {}
    virtual ~ManagerBase() = default;
    ManagerBase(const ManagerBase&) = delete;
    ManagerBase& operator=(const ManagerBase&) = delete;

protected:
    UI& ui() const { return *ui_; }

private:
    UI* ui_;
};

}  // namespace boltreef::gui
