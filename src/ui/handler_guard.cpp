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
    std::exception_ptr failure;
    {
        Depth inside(depth_);
        try {
            steps();
            return;
        } catch (const std::exception&) {
            failure = std::current_exception();
        }
    }
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        dialogs_.Error(parent_, ErrorMessage(error));
        if (afterError_)
            Run([this, &error] { afterError_(error); });
    }
}

}  // namespace glossator::ui
