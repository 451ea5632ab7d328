#include "shell/language.h"

#include <iterator>

#include "config/config.h"
#include "i18n/text.h"
#include "map/map_ids.h"
#include "platform/ui/easytab.h"
#include "shell/shell.h"

namespace {

bool knownLanguage(int language) {
    return language == LANGUAGE_CZECH || language == LANGUAGE_ENGLISH || language == LANGUAGE_CHINESE;
}

}  // namespace

int SelectLanguage() {
    // Until the language dialog exists a first start runs in English.
    if (!knownLanguage(config.language)) config.language = LANGUAGE_ENGLISH;
    return 1;
}

static_assert(std::size(TEXT_TAB_LABELS) == MAP_TABS);

void SetLanguage() {
    for (int tab = 0; tab < MAP_TABS; ++tab) {
        EasyTab_SetTabAttribute(mainHandle, tabCtrl, SheetHandle(tab), ATTR_EASY_TAB_LABEL_TEXT,
                                GetText(TEXT_TAB_LABELS[tab]));
    }
}
