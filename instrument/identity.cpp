// The identification answer taken apart into its four fields, and the model rows' tokens matched
// against them.
#include <cctype>
#include <string>
#include <string_view>

#include "instrument/instrument_internal.h"
#include "platform/ddriver/ddriver.h"

namespace {

InstrumentIdentity identified;

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

bool sameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The model field names the token's model where it is that model, or that model with a letter
// variant after it ("6100B"): "61000" and "6100-2" are other instruments.
bool namesModel(std::string_view field, std::string_view model) {
    if (model.empty() || field.size() < model.size() || !sameText(field.substr(0, model.size()), model))
        return false;
    for (char c : field.substr(model.size()))
        if (!std::isalpha(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace

InstrumentIdentity ParseIdentity(const char* answer) {
    InstrumentIdentity id;
    if (!answer) return id;
    std::string* fields[] = {&id.maker, &id.model, &id.serial, &id.firmware};
    std::string_view rest(answer);
    for (std::string* field : fields) {
        const std::size_t comma = rest.find(',');
        // Whatever follows a fourth comma belongs to the firmware field.
        const bool last = field == fields[std::size(fields) - 1] || comma == std::string_view::npos;
        *field = std::string(trimmed(last ? rest : rest.substr(0, comma)));
        if (last) break;
        rest.remove_prefix(comma + 1);
    }
    return id;
}

bool IdentityNames(const InstrumentIdentity& id, const char* token) {
    if (!token) return false;
    const std::string_view t(token);
    const std::size_t comma = t.find(',');
    if (comma == std::string_view::npos) return namesModel(id.model, t);
    return sameText(id.maker, t.substr(0, comma)) && namesModel(id.model, t.substr(comma + 1));
}

void NoteIdentity(const InstrumentIdentity& id) {
    identified = id;
    if (id.model.empty()) return;
    std::string line = "identified " + id.maker + " " + id.model;
    if (!id.serial.empty()) line += ", serial " + id.serial;
    if (!id.firmware.empty()) line += ", firmware " + id.firmware;
    DD_note(line.c_str());
}

void ForgetIdentity() {
    identified = {};
}

const InstrumentIdentity& IdentifiedInstrument() {
    return identified;
}
