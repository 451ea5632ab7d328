#pragma once
// The arithmetic a sequence file may use for its numbers: + - * / (unary minus and plus too),
// parentheses, decimal numbers (with an exponent) and the names of the sequence's nominals.
// Nothing else is evaluated: no functions, no other names, no assignment.
#include <string>
#include <string_view>
#include <vector>

#include "sequence/sequence.h"

inline constexpr int SEQ_EXPRESSION_DEPTH = 64;  // nested parentheses a text may hold

// Evaluates `text` over `nominals`. False with *error set (a short English phrase with the
// position: "unknown name 'Unom' at 5", "division by zero", "unexpected ')' at 7") when the text
// is no such expression or its value is not finite.
bool SEQ_Evaluate(std::string_view text, const std::vector<SequenceNominal>& nominals, double* value,
                  std::string* error);
