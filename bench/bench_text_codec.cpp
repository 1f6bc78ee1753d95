// Benchmark: converting Windows-1252 text to UTF-8.
#include "core/platform/TextCodec.h"

#include <benchmark/benchmark.h>

#include <string>

static void Windows1252ToUtf8(benchmark::State& state) {
    std::string text;
    // Repeats a sentence that holds bytes outside ASCII until the text reaches at least 64 KiB, so
    // the conversion produces multi-byte output.
    while (text.size() < std::size_t{64} * 1024) {
        text += "1\xBD cups flour, sifted; bake at 350\xB0"
                "F until golden. ";
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(TextCodec::Windows1252ToUtf8(text));
    }
    // Bytes processed is iterations × input size, so the reported throughput is per input byte.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(Windows1252ToUtf8);
