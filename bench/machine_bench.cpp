// Machine-translation suggestions through one living Apertium pipeline:
// each message of a reference as a suggestion would ask for it, against the
// floor of the same pipeline given every text at once.
//   machine_bench REFERENCE [PAIR]      (PAIR defaults to eng-spa)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "machine/apertium_translator.h"
#include "platform/child_process.h"
#include "translation/translation_state.h"

using namespace glossator;
using Clock = std::chrono::steady_clock;

namespace {

// A duration counted in double keeps the fractions of a millisecond that a cast to whole
// milliseconds would drop.
double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Counts plain substring matches: "%1 of %1" gives 2 for "%1", and the start of "%10" counts as
// "%1" too. The search goes on one character after each match, so it always moves forward.
int Count(const std::string& text, std::string_view token)
{
    int n = 0;
    for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + 1))
        ++n;
    return n;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: machine_bench REFERENCE [PAIR]\n");
        return 2;
    }
    const std::string pairName = argc > 2 ? argv[2] : "eng-spa";
    std::optional<ApertiumPair> pair;
    // The loop runs through all installed pairs without stopping, so if a name came twice the last
    // one would be used. An optional left empty means that the name was not found.
    for (const ApertiumPair& installed : InstalledApertiumPairs())
        if (installed.name == pairName)
            pair = installed;
    if (!pair) {
        std::fprintf(stderr, "the pair %s is not installed\n", pairName.c_str());
        return 1;
    }
    TranslationState t;
    t.LoadReference(argv[1], fkIsl, idAlpha);
    std::vector<std::string> texts;
    // The texts are copied into strings of their own; the views made for the batch below point
    // into them, so this vector must not change while those views are in use.
    for (const auto& entry : t.LST_MsgOriginale().Entries())
        texts.emplace_back(entry.message.Text);

    ApertiumTranslator translator(*pair);
    const auto startAt = Clock::now();
    // The first request pays for starting the pipeline. Making it here, on its own clock, keeps
    // that cost out of the time of the first message.
    translator.Translate("Hello.", fkIsl);
    const double start = Milliseconds(Clock::now() - startAt);

    std::vector<double> each;
    int lost = 0;
    const auto allAt = Clock::now();
    for (const std::string& text : texts) {
        const auto at = Clock::now();
        const MachineText result = translator.Translate(text, fkIsl);
        // The time is taken before the tokens are compared, so a message's own figure covers the
        // translation alone; the total for all messages includes the comparing as well.
        each.push_back(Milliseconds(Clock::now() - at));
        for (const std::string_view token : {"%1", "%2", "%3", "%n", "[name]", "[mb]", "[gb]", "[kb]"})
            lost += Count(text, token) != Count(result.text, token);
    }
    const double all = Milliseconds(Clock::now() - allAt);

    // Pre-translation: every text at once, in batches.
    std::vector<std::string_view> views(texts.begin(), texts.end());
    const auto batchAt = Clock::now();
    // The result at index i is compared with the text at index i, so the check relies on getting
    // one result per text in the same order.
    const std::vector<MachineText> batched = translator.TranslateAll(views, fkIsl);
    const double pretranslate = Milliseconds(Clock::now() - batchAt);
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (const std::string_view token : {"%1", "%2", "%3", "%n", "[name]", "[mb]", "[gb]", "[kb]"})
            lost += Count(texts[i], token) != Count(batched[i].text, token);

    // The floor: the pipeline's own work on the same texts as one segment.
    const std::string pipeline = OutputOf({"apertium-wblank-mode", "-z", pair->modePath}, std::chrono::seconds(10));
    // After the script given to -c, bash takes the next argument as $0 and the rest as $1 and $2.
    // So "apertium" is only the script's name, "-g" is its first parameter and the empty string
    // its second.
    ChildProcess batch({"bash", "-c", pipeline, "apertium", "-g", ""});
    std::string out;
    // A short text is sent and its answer read before the clock starts, so the floor does not
    // include starting the processes either. The zero byte is added as a char, because inside a
    // string literal it would end the text.
    batch.Write(std::string("Hello.\n") + '\0');
    batch.ReadThrough('\0', std::chrono::seconds(60), out);
    std::string joined;
    for (const std::string& text : texts) {
        joined += text;
        joined += '\n';
    }
    // One zero byte after all the texts makes them a single segment, so a single ReadThrough waits
    // for the whole answer.
    joined += '\0';
    const auto floorAt = Clock::now();
    batch.Write(joined);
    batch.ReadThrough('\0', std::chrono::seconds(60), out);
    const double floor = Milliseconds(Clock::now() - floorAt);

    // Pre-translation as the window applies it: a new translation, every
    // message through the pair, one edit; the checks then say what did not stand.
    t.SetCustomPath("/nonexistent/Spanish.isl");
    t.MergeCustomFile("/nonexistent/Spanish.isl");
    std::vector<TranslationEdit::NewText> filled;
    const auto fillAt = Clock::now();
    for (int position = 0; position < t.LST_MsgUtente().Count(); ++position) {
        // The same position is used in the reference's table and in the translation's, so the two
        // must be aligned row by row at this point.
        const std::string_view text = t.LST_MsgOriginale().Entries()[static_cast<std::size_t>(position)].message.Text;
        if (!text.empty())
            filled.push_back({position, translator.Translate(text, fkIsl).text});
    }
    // All the texts go in as one edit, and its cost is part of the time that the messages per
    // second are worked out from.
    t.Edit(TranslationEdit::Fill(std::move(filled), CheckId::MachineTranslated));
    const double fill = Milliseconds(Clock::now() - fillAt);
    int broken = 0;
    int marked = 0;
    constexpr CheckMask kMustStand =
        CheckBit(CheckId::Placeholders) | CheckBit(CheckId::Constants) | CheckBit(CheckId::LineBreaks);
    for (int position = 0; position < t.LST_MsgUtente().Count(); ++position) {
        // The comparison adds 0 or 1, so a message with both a placeholder and a line-break
        // finding is counted once.
        broken += (t.Marks(position) & kMustStand) != 0;
        marked += (t.Marks(position) & CheckBit(CheckId::MachineTranslated)) != 0;
    }

    // Sorting makes the percentiles plain index lookups: with 200 messages the median is at index
    // 100 and p95 at index 190. The order of the messages is lost, so nothing after this may match
    // a time to its text.
    std::sort(each.begin(), each.end());
    std::printf("pair %s, %zu messages\n", pair->name.c_str(), texts.size());
    std::printf("start of the pipeline: %.0f ms (once per pair)\n", start);
    std::printf("per message: median %.1f ms, p95 %.1f ms, max %.1f ms\n", each[each.size() / 2],
                each[each.size() * 95 / 100], each.back());
    std::printf("all messages: %.0f ms, %.0f ms per 100; floor (one segment): %.0f ms; ratio %.2f\n", all,
                all * 100 / static_cast<double>(texts.size()), floor, all / floor);
    std::printf("pre-translation of all: %.0f ms, %.0f ms per 100; ratio to the floor %.2f\n", pretranslate,
                pretranslate * 100 / static_cast<double>(texts.size()), pretranslate / floor);
    std::printf("messages whose placeholders or constants changed: %d\n", lost);
    std::printf("pre-translation into a new translation: %d messages marked in %.0f ms, %.0f messages/s; "
                "with a placeholder, constant or line-break finding: %d\n",
                marked, fill, marked * 1000.0 / fill, broken);
    // The exit status depends on the tokens and the checks, not on the speed, so a slow run still
    // returns 0.
    return lost == 0 && broken == 0 ? 0 : 1;
}
