#include "pipeline/BuildLog.h"
#include "pipeline/LineSplitter.h"
#include "pipeline/OutputProtocol.h"
#include "platform/Utf8.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

// What the build's output leaves behind on the main thread. The step and the progress follow
// from the lines as the pending error does.
struct Outcome {
    std::vector<std::string> lines;
    std::optional<std::string> pendingError;
    std::string buildLog;
    std::size_t buildLogCharacters = 0;

    bool operator==(const Outcome&) const = default;

    void handle(std::string_view line) {
        if (const OutputLine meaning = interpretOutputLine(line);
            meaning.kind == OutputLine::Kind::error) {
            pendingError = std::string(meaning.text);
        }
        lines.emplace_back(line);
        appendToBuildLog(buildLog, buildLogCharacters, line);
    }
};

// The output path from the bytes the reader takes, read by read, to the main thread's state.
Outcome throughTheOutputPath(const std::vector<std::string_view>& reads) {
    Outcome outcome;
    Utf8StreamDecoder decoder;
    LineSplitter splitter;
    const auto handle = [&](std::string_view line) { outcome.handle(line); };
    for (const std::string_view read : reads) {
        splitter.feed(decoder.decode(read), handle);
    }
    splitter.feed(decoder.finish(), handle);
    splitter.finish(handle);
    return outcome;
}

} // namespace

// Differential: whatever the bytes and however they are cut into reads, the lines, the pending
// error and the build log equal those of the same bytes in one read.
// The input is a list of read sizes, a repeat count (so lines can pass the long-line limit), then
// the output itself.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    std::vector<std::size_t> readSizes(provider.ConsumeIntegralInRange<std::size_t>(1, 16));
    for (std::size_t& readSize : readSizes) {
        readSize = provider.ConsumeIntegralInRange<std::size_t>(1, 70000);
    }
    const auto repeats = provider.ConsumeIntegralInRange<std::size_t>(1, 40);
    const std::string once = provider.ConsumeRemainingBytesAsString();
    std::string output;
    for (std::size_t i = 0; i < repeats; ++i) {
        output += once;
    }

    std::vector<std::string_view> reads;
    for (std::size_t at = 0, k = 0; at < output.size(); ++k) {
        const std::size_t length = std::min(readSizes[k % readSizes.size()], output.size() - at);
        reads.push_back(std::string_view(output).substr(at, length));
        at += length;
    }
    const Outcome whole = throughTheOutputPath({output});
    if (!(throughTheOutputPath(reads) == whole)) {
        std::abort();
    }
    for (const std::string& line : whole.lines) {
        if (!isValidUtf8(line) || line.size() > longLineLimit + 64) {
            std::abort();
        }
    }
    return 0;
}
