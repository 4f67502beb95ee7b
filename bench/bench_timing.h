#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

#include "translation/journal_writer.h"
#include "translation/translation_listener.h"

namespace glossator::bench {

// Wall time of one run of work, in milliseconds.
inline double TimeOnce(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

inline double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The window hands the journal what each edit changed; a benchmark does the same.
class ToJournal : public TranslationListener {
public:
    explicit ToJournal(JournalWriter& writer) : writer_(writer) {}
    void MessagesChanged(const std::vector<int>& positions, const void*) override { writer_.MessagesChanged(positions); }

private:
    JournalWriter& writer_;
};

}  // namespace glossator::bench
