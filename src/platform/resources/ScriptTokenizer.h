// Splits the text of a resource script into words, numbers, strings and punctuation,
// each tagged with the line it starts on.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A fault in a resource script; the message starts with "line N: ".
class ResourceScriptError : public std::runtime_error {
public:
    ResourceScriptError(int line, const std::string& message);
    int line() const { return line_; }

private:
    int line_;
};

enum class TokenKind { Word, Number, String, Comma, Bar, End };

struct ScriptToken {
    TokenKind kind = TokenKind::End;
    std::string text; // the word, or the string with escapes resolved and neighbours joined
    long number = 0;
    int line = 0;
};

// Adjacent strings come back as one String token, as the script's form joins them.
std::vector<ScriptToken> tokenizeResourceScript(std::string_view source);

} // namespace platform
