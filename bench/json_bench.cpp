// Reading outside JSON: the cost per member must not grow with the member count. Compare the
// per-member time (the items_per_second column) at 10 000 and 100 000 distinct members; the
// scanned ordered object nlohmann ships is run beside it for reference.
#include <benchmark/benchmark.h>

#include <string>

#include "Common/JsonInput.h"
#include "Match/Json/MatchJsonCodec.h"
#include "Match/MatchFactory.h"

namespace {

std::string DistinctMembers(int count) {
    std::string text = "{";
    for (int i = 0; i < count; ++i) {
        text += (i ? ",\"m" : "\"m") + std::to_string(i) + "\":0";
    }
    return text + "}";
}

void BM_JsonInputDistinctMembers(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    const auto text = DistinctMembers(count);
    const Zelbar::Common::JsonLimits limits{64, 1'000'000};
    for (auto _ : state) {
        benchmark::DoNotOptimize(Zelbar::Common::JsonInput::Parse(text, limits));
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_JsonInputDistinctMembers)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void BM_ScannedOrderedJsonDistinctMembers(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    const auto text = DistinctMembers(count);
    for (auto _ : state) {
        benchmark::DoNotOptimize(nlohmann::ordered_json::parse(text));
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ScannedOrderedJsonDistinctMembers)
    ->Arg(10'000)
    ->Arg(30'000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The everyday case: a whole match document read and copied, as the backend does per write.
template <class JsonType>
void CopyAndReadMatch(benchmark::State& state, JsonType document) {
    for (auto _ : state) {
        JsonType copy = document;
        benchmark::DoNotOptimize(copy["players"]["white"]["timeLeft"]);
        benchmark::DoNotOptimize(copy.dump());
    }
}

const std::string& MatchText() {
    static const std::string text =
        Zelbar::Match::Json::MatchJsonCodec::ToDocument(Zelbar::Match::MatchFactory::NewMatch({}))
            .dump();
    return text;
}

void BM_MatchDocumentCopy(benchmark::State& state) {
    CopyAndReadMatch(state, Zelbar::Common::JsonInput::Parse(MatchText()));
}
BENCHMARK(BM_MatchDocumentCopy);

void BM_MatchDocumentCopyScannedOrderedJson(benchmark::State& state) {
    CopyAndReadMatch(state, nlohmann::ordered_json::parse(MatchText()));
}
BENCHMARK(BM_MatchDocumentCopyScannedOrderedJson);

void BM_MatchDocumentParse(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(Zelbar::Common::JsonInput::Parse(MatchText()));
    }
}
BENCHMARK(BM_MatchDocumentParse);

void BM_MatchDocumentParseScannedOrderedJson(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(nlohmann::ordered_json::parse(MatchText()));
    }
}
BENCHMARK(BM_MatchDocumentParseScannedOrderedJson);

}  // namespace
