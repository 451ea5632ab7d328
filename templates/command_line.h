#pragma once
// "orvanta --make-sequence TEMPLATE --nominal Udin=230,fnom=50 [--model F6100] [--class A|S]
// --out FILE": a sequence from a template without the user interface.
#include <string>

constexpr const char* TPL_OPTION = "--make-sequence";
constexpr const char* TPL_NOMINAL_OPTION = "--nominal";
constexpr const char* TPL_MODEL_OPTION = "--model";
constexpr const char* TPL_CLASS_OPTION = "--class";
constexpr const char* TPL_OUT_OPTION = "--out";
constexpr int TPL_EXIT_WRITTEN = 0;
constexpr int TPL_EXIT_USAGE = 2;        // an option without its argument, a bad value, an unknown template
constexpr int TPL_EXIT_NOT_WRITTEN = 3;  // the template could not be used or the file not written

// True when the command line asks for a sequence from a template.
bool TemplateRequested(int argc, char* argv[]);
// Makes it from the templates in `programFolder`/templates (empty: beside the running program) and
// returns the exit status.
int TemplateFromCommandLine(int argc, char* argv[], const std::string& programFolder);

// The model of a --model word ("Q417", "6003", "F6100", "6105", any letter case); -1 for none.
int TPL_ModelOfWord(const std::string& word);
