// mirrorProgram on any text: every "Rght" becomes "Left", every "Left" and
// every "L1" becomes "Rght" and "Left", nothing else changes, and mirroring
// twice gives back every text that holds no "L1".

#include "fuzz_support.h"
#include "pbasic/pbasic_text.h"

namespace {

// One pass from left to right making all three exchanges at once.
std::string exchangedInOnePass(std::string_view text) {
    std::string out;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::string_view rest = text.substr(at);
        if (rest.starts_with("Rght")) {
            out += "Left";
            at += 4;
        } else if (rest.starts_with("Left")) {
            out += "Rght";
            at += 4;
        } else if (rest.starts_with("L1")) {
            out += "Left";
            at += 2;
        } else {
            out += text[at++];
        }
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string mirrored = pbasic::mirrorProgram(text);
    fuzz::require(mirrored == exchangedInOnePass(text), "only Rght, Left and L1 change, as one pass changes them",
                  text);
    if (text.find("L1") == std::string_view::npos)
        fuzz::require(pbasic::mirrorProgram(mirrored) == text, "mirroring twice restores the text", text);
    return 0;
}
