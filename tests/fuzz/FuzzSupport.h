#pragma once
// Shared pieces of the fuzz harnesses (fuzz_*.cpp). Each harness feeds one reader of outside
// input through its real entry point; the reader's documented error is a pass, anything else
// (a crash, a sanitizer report, another exception, a broken promise checked here) a failure.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "common/logging/ILogAdapter.h"
#include "common/logging/Log.h"

namespace boltreef::fuzz {

// Readers log what they refuse; millions of such lines would only slow the fuzzer down.
inline void silenceLogs() {
    struct Drop : common::logging::ILogAdapter {
        void print(const common::logging::LogSender&, const common::logging::LogLevel&, const std::string&) override {}
    };
    static const bool silenced = [] {
        common::logging::Log::setDefaultAdapter(std::make_shared<Drop>());
        return true;
    }();
    (void)silenced;
}

// A promise of the reader does not hold for this input: abort, so that the fuzzer keeps it.
inline void check(bool holds, const char* promise) {
    if (holds) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", promise);
    std::abort();
}

inline std::string_view asText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace boltreef::fuzz
