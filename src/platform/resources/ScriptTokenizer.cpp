// The resource script's lexical rules: comments, escapes, joined strings, hex numbers.
#include "platform/resources/ScriptTokenizer.h"

#include <cctype>

namespace platform {

// The stored line lets a caller report it without parsing the "line N: " prefix.
ResourceScriptError::ResourceScriptError(int line, const std::string& message)
    : std::runtime_error("line " + std::to_string(line) + ": " + message), line_(line) {}

namespace {

bool isWordStart(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}

bool isWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

class Tokenizer {
public:
    explicit Tokenizer(std::string_view source) : source_(source) {}

    // Adjacent strings are joined even across blanks, comments and lines; the joined token keeps
    // the line of the first. An End token is always appended, so a parser can look one token past
    // the last real one.
    std::vector<ScriptToken> run() {
        std::vector<ScriptToken> tokens;
        for (;;) {
            skipBlanksAndComments();
            if (at_ >= source_.size()) {
                break;
            }
            ScriptToken token = next();
            if (token.kind == TokenKind::String && !tokens.empty() &&
                tokens.back().kind == TokenKind::String) {
                tokens.back().text += token.text;
            } else {
                tokens.push_back(std::move(token));
            }
        }
        tokens.push_back(ScriptToken{TokenKind::End, "end of script", 0, line_});
        return tokens;
    }

private:
    char peek(std::size_t ahead = 0) const {
        // Past the end this yields '\0', which lets callers look ahead two characters without a
        // bounds check; an end test on at_ is still needed where a real '\0' could occur.
        return at_ + ahead < source_.size() ? source_[at_ + ahead] : '\0';
    }

    void advance() {
        // Counting lines here, and only here, keeps line_ right for every character consumed; the
        // caller must ensure at_ is inside the source.
        if (source_[at_] == '\n') {
            ++line_;
        }
        ++at_;
    }

    void skipBlanksAndComments() {
        while (at_ < source_.size()) {
            char c = peek();
            if (std::isspace(static_cast<unsigned char>(c))) {
                advance();
            } else if (c == '/' && peek(1) == '/') {
                // Stops at the newline without consuming it, so the next pass consumes it through
                // advance and counts the line.
                while (at_ < source_.size() && peek() != '\n') {
                    advance();
                }
            } else if (c == '/' && peek(1) == '*') {
                int startLine = line_;
                advance();
                advance();
                while (!(peek() == '*' && peek(1) == '/')) {
                    if (at_ >= source_.size()) {
                        throw ResourceScriptError(startLine, "comment is not closed");
                    }
                    advance();
                }
                advance();
                advance();
            } else {
                return;
            }
        }
    }

    ScriptToken next() {
        char c = peek();
        ScriptToken token;
        token.line = line_;
        if (c == ',') {
            advance();
            token.kind = TokenKind::Comma;
            token.text = ",";
        } else if (c == '|') {
            advance();
            token.kind = TokenKind::Bar;
            token.text = "|";
        } else if (c == '"') {
            token.kind = TokenKind::String;
            token.text = readString();
        } else if (std::isdigit(static_cast<unsigned char>(c)) ||
                   (c == '-' && std::isdigit(static_cast<unsigned char>(peek(1))))) {
            token.kind = TokenKind::Number;
            token.number = readNumber(token.text);
        } else if (isWordStart(c)) {
            token.kind = TokenKind::Word;
            while (isWordChar(peek())) {
                token.text += peek();
                advance();
            }
        } else {
            throw ResourceScriptError(line_, std::string("unexpected character '") + c + "'");
        }
        return token;
    }

    std::string readString() {
        int startLine = line_;
        advance(); // the opening quote
        std::string text;
        for (;;) {
            // A string may not run over a line break; the error names the line of its opening
            // quote.
            if (at_ >= source_.size() || peek() == '\n') {
                throw ResourceScriptError(startLine, "string is not closed");
            }
            char c = peek();
            advance();
            if (c == '"') {
                return text;
            }
            if (c != '\\') {
                text += c;
                continue;
            }
            char escaped = peek();
            // A backslash as the very last character leaves nothing to escape.
            if (at_ >= source_.size()) {
                throw ResourceScriptError(startLine, "string is not closed");
            }
            advance();
            switch (escaped) {
            case 't':
                text += '\t';
                break;
            case 'n':
                text += '\n';
                break;
            case '"':
                text += '"';
                break;
            case '\\':
                text += '\\';
                break;
            default:
                throw ResourceScriptError(line_, std::string("unknown escape \\") + escaped);
            }
        }
    }

    // The spelling collects the characters read so far, for error messages; a hex prefix is always
    // written as lowercase "0x".
    long readNumber(std::string& spelling) {
        bool negative = false;
        if (peek() == '-') {
            negative = true;
            spelling += '-';
            advance();
        }
        int base = 10;
        if (peek() == '0' && (peek(1) == 'x' || peek(1) == 'X')) {
            base = 16;
            spelling += "0x";
            advance();
            advance();
        }
        long value = 0;
        bool anyDigit = false;
        // Digits are read while word characters follow, so a letter ends in an error rather than a
        // new token: "12ab" fails as bad number '12a'. For "0x1F" the value is 1*16+15 = 31.
        while (isWordChar(peek())) {
            char c = peek();
            int digit = std::isdigit(static_cast<unsigned char>(c))
                            ? c - '0'
                            : (base == 16 && std::isxdigit(static_cast<unsigned char>(c))
                                   ? std::tolower(static_cast<unsigned char>(c)) - 'a' + 10
                                   : -1);
            spelling += c;
            if (digit < 0) {
                throw ResourceScriptError(line_, "bad number '" + spelling + "'");
            }
            value = value * base + digit;
            // The magnitude is checked after every digit, so "0x100000000" fails on its last
            // digit. The sign is applied afterwards, which allows -0xFFFFFFFF.
            if (value > 0xFFFFFFFFL) {
                throw ResourceScriptError(line_, "number too large '" + spelling + "'");
            }
            anyDigit = true;
            advance();
        }
        if (!anyDigit) {
            // Rejects a prefix with no digits, such as "0x" or "-0x".
            throw ResourceScriptError(line_, "bad number '" + spelling + "'");
        }
        return negative ? -value : value;
    }

    std::string_view source_;
    std::size_t at_ = 0;
    int line_ = 1;
};

} // namespace

std::vector<ScriptToken> tokenizeResourceScript(std::string_view source) {
    return Tokenizer(source).run();
}

} // namespace platform
