#pragma once

#include <functional>

class QWidget;

namespace glossator::ui {

class TDialogs;

// Runs an event handler's steps: an error ends them and shows in the error
// box. Only the outermost handler shows it, since a failing step ends
// everything that is running, as in one event handler.
class THandlerGuard {
public:
    THandlerGuard(TDialogs& dialogs, QWidget* parent) : dialogs_(dialogs), parent_(parent) {}

    void Run(const std::function<void()>& steps);

private:
    TDialogs& dialogs_;
    QWidget* parent_;
    int depth_ = 0;
};

}  // namespace glossator::ui
