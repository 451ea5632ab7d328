// The catalogue's texts for the library's messages and reports.
#include "i18n/text.h"

#include "config/config.h"
#include "sequence/sequence_internal.h"

const char* SEQ_Text(int textId) {
    const char* chosen = GetText(textId);
    return *chosen ? chosen : GetTextIn(LANGUAGE_ENGLISH, textId);
}
