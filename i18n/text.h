#pragma once
// The text catalogue: every text the program shows at run time, by text id (TextId), in Czech,
// English and Chinese (UTF-8). GetText follows the language field of the configuration record
// (`config.language`), so changing that field switches the catalogue; there is no second copy of
// the language to keep in step.
#include "i18n/text_ids.h"

// The text of `id` in the current language; never null, never to be freed or changed. An id
// outside 1..TEXT_COUNT, an id without a text in that language, or a language that is not a
// ConfigLanguage gives "". There is deliberately no fall-back to another language.
const char* GetText(int id);

// The same for an explicit language code, for callers that must not depend on the current one.
const char* GetTextIn(int language, int id);
