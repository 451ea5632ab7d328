// A recursive-descent evaluator for the numbers of a sequence file. It knows numbers, the four
// operations, parentheses and the nominals' names, and nothing else, so that a file can never make
// the program do more than arithmetic.
#include "sequence/expression.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

namespace {

// Computes the value of an expression in one pass over the text, without building a tree. sum
// calls product, product calls unary, unary calls primary, and primary calls sum again for
// parentheses, so the call order gives the precedence. They share one position in the text, move
// it past what they consume and return false once an error is recorded. SEQ_Evaluate starts at sum
// and then requires the whole text to be used up.
struct Evaluator {
    std::string_view text;
    const std::vector<SequenceNominal>& nominals;
    std::size_t at = 0;
    int depth = 0;
    std::string error;

    void skipBlanks() {
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    }
    // Keeps the first error only. Positions are counted from 1, so index 0 is reported as 1.
    bool fail(const std::string& what) {
        if (error.empty()) error = what + " at " + std::to_string(at + 1);
        return false;
    }
    // Skips blanks first, so after a true result text[at] is c and callers may index it unchecked.
    bool peek(char c) {
        skipBlanks();
        return at < text.size() && text[at] == c;
    }

    bool number(double* value) {
        const char* first = text.data() + at;
        const char* last = text.data() + text.size();
        // from_chars would take "inf" and "nan"; only digits and a point may start a number here.
        const auto [end, ec] = std::from_chars(first, last, *value, std::chars_format::general);
        if (ec == std::errc::result_out_of_range) return fail("value out of range");
        if (ec != std::errc() || end == first) return fail("bad number");
        at += static_cast<std::size_t>(end - first);
        return true;
    }

    bool name(double* value) {
        const std::size_t start = at;
        while (at < text.size() && (std::isalnum(static_cast<unsigned char>(text[at])) || text[at] == '_'))
            ++at;
        const std::string_view word = text.substr(start, at - start);
        for (const SequenceNominal& n : nominals)
            if (n.name == word) {
                *value = n.value;
                return true;
            }
        // Steps back so that the error points at the start of the name.
        at = start;
        return fail("unknown name '" + std::string(word) + "'");
    }

    bool primary(double* value) {
        skipBlanks();
        if (at >= text.size()) return fail("missing value");
        const char c = text[at];
        if (c == '(') {
            // Limits the recursion and with it the stack: 64 open parentheses pass, the 65th
            // fails.
            if (++depth > SEQ_EXPRESSION_DEPTH) return fail("too deeply nested");
            ++at;
            if (!sum(value)) return false;
            if (!peek(')')) return fail("missing ')'");
            ++at;
            --depth;
            return true;
        }
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') return number(value);
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') return name(value);
        return fail(std::string("unexpected '") + c + "'");
    }

    bool unary(double* value) {
        int sign = 1, signs = 0;
        // Loops instead of recursing, so a run of signs costs no stack; "--5" gives 5 and "2*-3"
        // gives -6.
        while (peek('-') || peek('+')) {
            if (text[at] == '-') sign = -sign;
            ++at;
            if (++signs > SEQ_EXPRESSION_DEPTH) return fail("too many signs");
        }
        if (!primary(value)) return false;
        *value *= sign;
        return true;
    }

    bool product(double* value) {
        if (!unary(value)) return false;
        // Works from left to right: "12/3/2" is 4, then 2.
        while (peek('*') || peek('/')) {
            const char op = text[at++];
            double right = 0;
            if (!unary(&right)) return false;
            if (op == '/' && right == 0) return fail("division by zero");
            *value = op == '*' ? *value * right : *value / right;
        }
        return true;
    }

    bool sum(double* value) {
        if (!product(value)) return false;
        while (peek('+') || peek('-')) {
            const char op = text[at++];
            double right = 0;
            if (!product(&right)) return false;
            *value = op == '+' ? *value + right : *value - right;
        }
        return true;
    }
};

}  // namespace

// *value is written only on success, and error may be null.
bool SEQ_Evaluate(std::string_view text, const std::vector<SequenceNominal>& nominals, double* value,
                  std::string* error) {
    Evaluator e{text, nominals, 0, 0, {}};
    double result = 0;
    bool ok = e.sum(&result);
    if (ok) {
        e.skipBlanks();
        // Anything left over is an error: "(1+2))" stops at index 6 and reports position 7.
        if (e.at < text.size()) ok = e.fail(std::string("unexpected '") + text[e.at] + "'");
    }
    // Overflow gives infinity rather than an error while computing, as in "1e308*10", so it is
    // caught here.
    if (ok && !std::isfinite(result)) ok = e.fail("value out of range");
    if (!ok) {
        if (error) *error = e.error;
        return false;
    }
    *value = result;
    return true;
}
