#include "spelling/technical_words.h"

namespace glossator {

namespace {

// Debian's ru_RU lacks what every Russian setup program says; each word
// takes the endings of a model of the same declension or conjugation.
constexpr TechnicalWord kRussian[] = {
    {"деинсталлировать", "инсталлировать"},
    {"деинсталлированный", "инсталлированный"},
    {"деинсталлятор", "коммутатор"},
    {"инсталлятор", "коммутатор"},
    {"автозапуск", "запуск"},
    {"хэш", "марш"},
    {"архитектур", ""},
};

}  // namespace

std::span<const TechnicalWord> TechnicalWordsFor(std::string_view language) noexcept
{
    if (language == "ru")
        return kRussian;
    return {};
}

}  // namespace glossator
