#pragma once
// Test-point templates: the program's own sequence files with the nominals left open, one per
// measured quantity of a power-quality analyser. Expanding one for the nominals, the accuracy class
// and the model gives a sequence file (docs/sequences.md) the operator can save, edit and run.
// The template format is in docs/templates.md. Standard C++ only; single-threaded.
#include <string>
#include <vector>

#include "sequence/sequence.h"

// The folder beside the program the templates are installed in.
inline constexpr const char* TPL_FOLDER = "templates";
inline constexpr const char* TPL_EXTENSION = ".json";

// The nominals a template may ask for, and what each must be.
inline constexpr const char* TPL_UDIN = "Udin";  // V, line to neutral
inline constexpr const char* TPL_FNOM = "fnom";  // Hz, 50 or 60
inline constexpr const char* TPL_INOM = "Inom";  // A
inline constexpr double TPL_FNOM_VALUES[] = {50, 60};
inline constexpr double TPL_UDIN_MAX = 1000;  // V: above any model's output
inline constexpr double TPL_INOM_MAX = 100;   // A

// The accuracy classes of IEC 61000-4-30 a template gives tolerances for.
enum TemplateClass : int { TPL_CLASS_A = 0, TPL_CLASS_S = 1 };
inline constexpr const char* TPL_CLASS_NAMES[] = {"A", "S"};

// Flicker points refer to the 120 V lamp below this nominal voltage, to the 230 V lamp above it.
inline constexpr double TPL_LAMP_BOUNDARY = 175;  // V, halfway between 120 and 230

struct TemplateInfo {
    std::string name;   // the file name without ".json"; what --make-sequence takes
    std::string title;  // "Power frequency"
    std::vector<std::string> nominals;
    std::string path;
};

// The templates in `folder`, by name; a file that is no template is skipped.
std::vector<TemplateInfo> TPL_List(const std::string& folder);

struct TemplateRequest {
    std::string name;
    std::vector<SequenceNominal> nominals;
    int model = 0;  // MapModel; MODEL_NONE: every model must produce each point kept
    int accuracyClass = TPL_CLASS_A;
};

// Why an expansion failed (TEXT_TEMPLATE_... of i18n/text_ids.h in `textId`).
struct TemplateProblem {
    int textId = 0;
    std::string detail;
};
std::string TPL_ProblemText(const TemplateProblem& problem);

struct TemplateExpansion {
    std::string json;                     // the sequence file's text
    int kept = 0, leftOut = 0;            // points
    std::vector<std::string> leftOutWhy;  // one line per point left out, also in the file's notes
};

// "Udin=230,fnom=50" into nominals. False with *problem naming the bad part.
bool TPL_ParseNominals(const std::string& text, std::vector<SequenceNominal>* nominals,
                       TemplateProblem* problem);

// Expands the template `request.name` of `folder`. Every point is checked with the sequence
// planner against the model's limits (each model's, for MODEL_NONE); a point that would be refused
// is left out with a note saying why. The map's globals are as before afterwards.
bool TPL_Expand(const std::string& folder, const TemplateRequest& request, TemplateExpansion* out,
                TemplateProblem* problem);

// Writes the expansion atomically to `path`. False with *problem.
bool TPL_Write(const std::string& path, const TemplateExpansion& expansion, TemplateProblem* problem);
