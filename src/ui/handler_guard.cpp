/*
 * Runs a handler's steps and turns an exception from the outermost run into an error box, while
 * nested runs let it pass up.
 */
#include "ui/handler_guard.h"

#include <QString>
#include <exception>

#include "ui/dialogs.h"
#include "ui/error_message.h"

namespace glossator::ui {

void THandlerGuard::Run(const std::function<void()>& steps)
{
    if (depth_ > 0) {
        steps();
        return;
    }
    struct Depth {
        int& depth;
        explicit Depth(int& d) : depth(d) { ++depth; }
        ~Depth() { --depth; }
        Depth(const Depth&) = delete;
        Depth& operator=(const Depth&) = delete;
    };
    QString failure;
    {
        Depth inside(depth_);
        try {
            steps();
            return;
        } catch (const std::exception& error) {
            failure = ErrorMessage(error);
        }
    }
    // The depth is back to 0 here, so a handler started while the box shows reports its own
    // errors.
    dialogs_.Error(parent_, failure);
}

}  // namespace glossator::ui
