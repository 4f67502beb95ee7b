#include "machine/apertium_translator.h"

#include "platform/child_process.h"
#include "platform/platform_error.h"

namespace glossator {

ApertiumTranslator::ApertiumTranslator(ApertiumPair pair) : pair_(std::move(pair)) {}

ApertiumTranslator::~ApertiumTranslator() = default;

void ApertiumTranslator::Start()
{
    if (pipeline_.empty()) {
        // Apertium's own tool writes the mode's pipeline with every stage null-flushing.
        pipeline_ = OutputOf({"apertium-wblank-mode", "-z", pair_.modePath}, std::chrono::seconds(10));
        if (pipeline_.empty())
            throw PlatformError(std::string("Apertium cannot run the pair ") + pair_.name);
    }
    // The pipeline is the installed mode's, run as Apertium runs it; the texts
    // go through standard input, never into the command. "-g" marks unknown words.
    process_ = std::make_unique<ChildProcess>(std::vector<std::string>{"bash", "-c", pipeline_, "apertium", "-g", ""});
    warm_ = false;
}

bool ApertiumTranslator::TranslateSegment(const std::string& segment, std::string& output)
{
    if (!process_ || !process_->Running())
        Start();
    // A segment ends with a line break, which makes every stage let go of
    // its last word, then the NUL that flushes it.
    std::string input = segment;
    input += "\n";
    input += '\0';
    const bool done = process_->Write(input) && process_->ReadThrough('\0', warm_ ? kWait : kFirstWait, output);
    if (!done) {
        process_.reset();
        return false;
    }
    warm_ = true;
    return true;
}

MachineText ApertiumTranslator::Translate(std::string_view text, TFileKind kind)
{
    const MaskedText masked = MaskForMachine(text, kind);
    if (masked.stream.find_first_not_of(" \t") == std::string::npos)
        return UnmaskFromMachine(masked.stream, masked);
    std::string output;
    if (!TranslateSegment(masked.stream, output) && !TranslateSegment(masked.stream, output))
        throw PlatformError(std::string("Apertium cannot translate with the pair ") + pair_.name);
    return UnmaskFromMachine(output, masked);
}

std::vector<MachineText> ApertiumTranslator::TranslateAll(const std::vector<std::string_view>& texts, TFileKind kind)
{
    // Batches of segments measured no faster: each stage flushes at every NUL all the same.
    std::vector<MachineText> results;
    results.reserve(texts.size());
    for (const std::string_view text : texts)
        results.push_back(Translate(text, kind));
    return results;
}

void ApertiumTranslator::StopForTest()
{
    if (process_)
        process_->Kill();
}

}  // namespace glossator
