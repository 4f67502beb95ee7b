#pragma once

#include <exception>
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
    // Runs after the error box of the outermost handler, with the error it
    // showed: the window may go to what the error names.
    void SetAfterError(std::function<void(const std::exception&)> afterError) { afterError_ = std::move(afterError); }

private:
    TDialogs& dialogs_;
    QWidget* parent_;
    int depth_ = 0;
    std::function<void(const std::exception&)> afterError_;
};

}  // namespace glossator::ui
