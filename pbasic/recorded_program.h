#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace pbasic {

// Command tokens of the robot's own program; written into DATA lines as they stand.
enum class Token { CmdFrwd, CmdBack, CmdRght, CmdLeft, CmdOpen, CmdClos, CmdArmF, CmdArmB };

std::string_view tokenName(Token token);

inline constexpr std::string_view labelRight = "RghtProg";

// " Data <token>, SpdFull, <digits>" CR LF TAB: the TAB opens the next line.
std::string dataLine(Token token, std::string_view digits);

// Appends one DATA line to the recorded text, testing nothing.
void appendDataLine(std::string& text, Token token, std::string_view digits);

// Any holder of the recorded text that is read and written whole, like the
// main window's text box: read it, join the line behind, write it back.
template <typename Holder>
requires requires(Holder& h, std::string s) {
    { h.text() } -> std::convertible_to<std::string>;
    h.setText(std::move(s));
}
void appendDataLine(Holder& recordedText, Token token, std::string_view digits) {
    std::string text = recordedText.text();
    appendDataLine(text, token, digits);
    recordedText.setText(std::move(text));
}

// Stands in for the text box when no window exists.
class RecordedText {
public:
    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }

private:
    std::string text_{labelRight};
};

// Digits of a whole number, or a short decimal form of any other value
// (point as decimal separator, exponent beyond 15 significant digits).
std::string numberText(double value);

// The number of DATA lines recorded. Empty until the first addition, whole
// while only whole amounts are added, double precision once one is.
class FunctionCount {
public:
    bool isEmpty() const { return std::holds_alternative<std::monostate>(value_); }
    bool isWhole() const { return std::holds_alternative<std::int64_t>(value_); }
    bool isDouble() const { return std::holds_alternative<double>(value_); }
    double value() const;

    void addToCount(std::int64_t amount);
    void addToCount(double amount);
    void setZero() { value_ = std::int64_t{0}; }

    // Empty text while empty; plain digits for every whole value.
    std::string countText() const;

private:
    std::variant<std::monostate, std::int64_t, double> value_;
};

}  // namespace pbasic
