/*
 * Picks the singular source for a count of exactly 1, the other for 0 or more than one, and has Qt
 * translate it with the count.
 */
#include "ui/counted_text.h"

#include <QCoreApplication>

namespace glossator::ui {

QString CountedText(const char* context, const char* one, const char* many, int count)
{
    return QCoreApplication::translate(context, count == 1 ? one : many, nullptr, count);
}

}  // namespace glossator::ui
