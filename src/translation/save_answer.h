#pragma once

namespace glossator {

// The answers to "Do you want to save the current language file?".
enum class SaveAnswer { Yes, No, Cancel };

}  // namespace glossator
