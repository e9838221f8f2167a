#pragma once

// What the fuzz targets share: taking typed values from the front of the
// input, so that seed files stay easy to write by hand, and a check that
// aborts with a message, which libFuzzer reports with the input that broke it.

#include <clocale>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace fuzz {

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : rest_(reinterpret_cast<const char*>(data), size) {}

    std::uint8_t byte() {
        if (rest_.empty()) return 0;
        const auto value = static_cast<std::uint8_t>(rest_.front());
        rest_.remove_prefix(1);
        return value;
    }

    std::string_view bytes(std::size_t count) {
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(taken.size());
        return taken;
    }

    // The raw bits of the next eight bytes, zeros where the input ends.
    template <typename Value>
    Value bitsOf() {
        static_assert(sizeof(Value) == 8);
        char raw[8] = {};
        const std::string_view taken = bytes(8);
        std::memcpy(raw, taken.data(), taken.size());
        Value value;
        std::memcpy(&value, raw, 8);
        return value;
    }

    std::string_view rest() {
        const std::string_view all = rest_;
        rest_ = {};
        return all;
    }

private:
    std::string_view rest_;
};

inline void require(bool holds, const char* what, std::string_view input) {
    if (holds) return;
    std::fprintf(stderr, "property broken: %s\ninput of %zu bytes\n", what, input.size());
    std::abort();
}

// Runs in the locale of the environment, so that a run with a decimal comma
// shows the number routines to be independent of it.
inline void useTheEnvironmentsLocale() { std::setlocale(LC_ALL, ""); }

}  // namespace fuzz
