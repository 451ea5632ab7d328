#include "shell/main_keys.h"

#include "i18n/text.h"
#include "view/panels.h"

namespace {

constexpr MainTooltip kTooltips[] = {
    {MAIN_CMD_QUIT, TEXT_TIP_QUIT},          {MAIN_CMD_OPEN, TEXT_TIP_CONNECT},
    {MAIN_CMD_PRESET, TEXT_TIP_PRESET},      {MAIN_CMD_OPTIONS, TEXT_TIP_OPTIONS},
    {MAIN_CMD_HELP, TEXT_TIP_HELP},          {MAIN_CMD_SEQUENCE, TEXT_TIP_SEQUENCE},
    {MAIN_CMD_OUTPUT_ON, TEXT_TIP_ON},       {MAIN_CMD_OUTPUT_OFF, TEXT_TIP_OFF},
    {MAIN_LED_OUTPUT, TEXT_TIP_OUTPUT_LAMP}, {MAIN_LED_CONNECT, TEXT_TIP_CONNECT_LAMP},
};

struct MainKey {
    int key, control;
};
constexpr MainKey kKeys[] = {
    {MAIN_KEY_OFF, MAIN_CMD_OUTPUT_OFF},
    {MAIN_KEY_HELP, MAIN_CMD_HELP},
    {MAIN_KEY_QUIT, MAIN_CMD_QUIT},
};

}  // namespace

std::span<const MainTooltip> MainTooltips() {
    return kTooltips;
}

void SetMainKeys() {
    for (const MainKey& k : kKeys) SetProgramKey(k.key, mainHandle, k.control);
}

void SetMainTooltips() {
    for (const MainTooltip& tip : kTooltips)
        SetCtrlAttribute(mainHandle, tip.control, ATTR_TOOLTIP_TEXT, GetText(tip.text));
}
