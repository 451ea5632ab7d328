#include "view/lamp.h"

#include "map/map.h"
#include "platform/ui/userint.h"
#include "view/panels.h"

namespace {
constexpr int kUnconfirmedColor = 0xFFB000;  // amber: neither the green of an answer nor dark
}

void BlinkLED(int panel, int control, int channel, int state) {
    if (channel >= 0 && channel < MAP_CHANNELS && enabledUnits[channel] == 0) state = LAMP_OFF;
    int color = buttonBackColor;
    if (state == LAMP_RED) color = MakeColor(255, 0, 0);
    if (state == LAMP_GREEN) color = MakeColor(0, 255, 0);
    if (state == LAMP_UNCONFIRMED) color = kUnconfirmedColor;
    int style = 0;
    GetCtrlAttribute(panel, control, ATTR_CTRL_STYLE, &style);
    if (style == CTRL_TEXT_MSG) {
        SetCtrlAttribute(panel, control, ATTR_TEXT_BGCOLOR, color);
    } else {
        // An LED is drawn lit, in the lamp's colour.
        SetCtrlAttribute(panel, control, ATTR_LAMP_HATCHED, state == LAMP_UNCONFIRMED ? 1 : 0);
        SetCtrlAttribute(panel, control, ATTR_ON_COLOR, color);
        SetCtrlVal(panel, control, 1);
    }
}
