// The template expansion from the command line: no panels, messages on the error stream.
#include "templates/command_line.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string_view>

#include "config/config.h"
#include "i18n/text.h"
#include "map/map_ids.h"
#include "templates/templates.h"

namespace {

// Looks the option up by its exact spelling and takes the next word as its argument. An absent
// option gives nullptr and leaves *missing alone. An option standing last with nothing after it
// gives nullptr and sets *missing. The flag is never cleared here, so one flag can gather the
// result of several lookups.
const char* argumentOf(int argc, char* argv[], const char* name, bool* missing) {
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) != name) continue;
        if (i + 1 < argc) return argv[i + 1];
        *missing = true;
    }
    return nullptr;
}

// The words --model takes, by model; the 6105 is driven as a 6100.
struct ModelWord {
    const char* word;
    int model;
};
constexpr ModelWord kModelWords[] = {
    {"Q417", MODEL_Q417},   {"6003", MODEL_F6003}, {"F6003", MODEL_F6003}, {"6100", MODEL_F6100},
    {"F6100", MODEL_F6100}, {"6105", MODEL_F6100}, {"F6105", MODEL_F6100},
};

// In the stored language; English before one was chosen.
const char* text(int textId) {
    const char* chosen = GetText(textId);
    return *chosen ? chosen : GetTextIn(LANGUAGE_ENGLISH, textId);
}

// The option names come from the constants of the header, so the help follows any change made
// there.
void usage() {
    std::fprintf(
        stderr,
        "orvanta: %s TEMPLATE %s Udin=230,fnom=50[,Inom=5] [%s Q417|6003|6100|6105] [%s A|S] %s FILE\n",
        TPL_OPTION, TPL_NOMINAL_OPTION, TPL_MODEL_OPTION, TPL_CLASS_OPTION, TPL_OUT_OPTION);
}

// The folder of the running program: the command line runs before any window system is started.
std::string besideProgram() {
    // The error_code form reports a failed read of the link through ec instead of throwing; the
    // current directory then takes the place of the program's folder.
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path(ec).string() : exe.parent_path().string();
}

}  // namespace

// The table holds its words in capitals, so the word is raised first: "f6105" becomes "F6105" and
// gives MODEL_F6100.
int TPL_ModelOfWord(const std::string& word) {
    std::string upper;
    // toupper is undefined for negative values other than EOF, hence the step through unsigned
    // char for bytes above 127.
    for (char ch : word) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    for (const ModelWord& w : kModelWords)
        if (upper == w.word) return w.model;
    return -1;
}

// The bare option is enough here; whether it has its argument is settled later by
// TemplateFromCommandLine, which answers with the usage text.
bool TemplateRequested(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == TPL_OPTION) return true;
    return false;
}

int TemplateFromCommandLine(int argc, char* argv[], const std::string& programFolder) {
    // Shared by the five lookups below: one option without its argument makes the whole command
    // line a usage error.
    bool missing = false;
    const char* name = argumentOf(argc, argv, TPL_OPTION, &missing);
    const char* nominals = argumentOf(argc, argv, TPL_NOMINAL_OPTION, &missing);
    const char* modelWord = argumentOf(argc, argv, TPL_MODEL_OPTION, &missing);
    const char* classWord = argumentOf(argc, argv, TPL_CLASS_OPTION, &missing);
    const char* out = argumentOf(argc, argv, TPL_OUT_OPTION, &missing);
    TemplateRequest request;
    if (classWord && std::string_view(classWord) == "S") request.accuracyClass = TPL_CLASS_S;
    // The class letter must be a capital A or S, unlike the model word, which takes any case.
    const bool badClass =
        classWord && std::string_view(classWord) != "A" && std::string_view(classWord) != "S";
    if (modelWord) request.model = TPL_ModelOfWord(modelWord);
    // The model is below 0 only when the word was not in the table. This test comes before the
    // configuration is read or any template opened.
    if (missing || !name || !nominals || !out || badClass || request.model < 0) {
        usage();
        return TPL_EXIT_USAGE;
    }
    LoadConfig();  // the operator's language
    request.name = name;
    TemplateProblem problem;
    TemplateExpansion expansion;
    const std::string folder =
        (std::filesystem::path(programFolder.empty() ? besideProgram() : programFolder) / TPL_FOLDER)
            .string();
    if (!TPL_ParseNominals(nominals, &request.nominals, &problem)) {
        std::fprintf(stderr, "orvanta: %s\n", TPL_ProblemText(problem).c_str());
        return TPL_EXIT_USAGE;
    }
    if (!TPL_Expand(folder, request, &expansion, &problem)) {
        std::fprintf(stderr, "orvanta: %s\n", TPL_ProblemText(problem).c_str());
        // For an unknown name the templates that can be read are listed, so the operator can pick
        // one.
        if (problem.textId == TEXT_TEMPLATE_UNKNOWN) {
            for (const TemplateInfo& t : TPL_List(folder)) std::fprintf(stderr, "  %s\n", t.name.c_str());
            return TPL_EXIT_USAGE;
        }
        // A missing nominal is cured on the command line, so it counts as usage; other failures of
        // the expansion give the other status.
        return problem.textId == TEXT_TEMPLATE_MISSING_NOMINAL ? TPL_EXIT_USAGE : TPL_EXIT_NOT_WRITTEN;
    }
    if (!TPL_Write(out, expansion, &problem)) {
        std::fprintf(stderr, "orvanta: %s\n", TPL_ProblemText(problem).c_str());
        return TPL_EXIT_NOT_WRITTEN;
    }
    // Points left out do not change the exit status: the file has been written without them, and
    // the reasons go to the error stream.
    for (const std::string& why : expansion.leftOutWhy)
        std::fprintf(stderr, "orvanta: %s%s\n", text(TEXT_TEMPLATE_LEFT_OUT), why.c_str());
    std::printf("%s%s\n", text(TEXT_TEMPLATE_WRITTEN), out);
    return TPL_EXIT_WRITTEN;
}
