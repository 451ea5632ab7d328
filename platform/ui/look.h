#pragma once
// The library's own colours (0xRRGGBB): what a control shows where the program has set none, and
// how a dimmed one looks. The application's style sheet is written in these names, the defaults
// that GetCtrlAttribute reads back are these, and tests that check a default look use them.
namespace ui::look {

inline constexpr int kWindow = 0xF0F1F3;  // panel background
inline constexpr int kText = 0x1D232B;
inline constexpr int kField = 0xFFFFFF;          // text fields, rings and lists
inline constexpr int kReadOnlyField = 0xF4F5F7;  // a field the operator cannot type into
inline constexpr int kButton = 0xE6E9EE;         // button face
inline constexpr int kButtonOn = 0x9FB6D6;       // a toggle that is pressed
inline constexpr int kBorder = 0xAAB1BB;
inline constexpr int kHighlight = 0x3B78C4;  // selection, focus, a progress bar's fill
inline constexpr int kDimmedText = 0xA0A6AE;
inline constexpr int kDimmedFace = 0xECEEF1;  // a dimmed field or button without a colour of its own
inline constexpr int kDimmedBorder = 0xD3D7DC;
inline constexpr int kLedOff = 0x3A3F45;
inline constexpr int kLampHatch = 0x1F1F1F;   // stripes across a lit lamp whose state is not confirmed
inline constexpr int kLampRim = 0x9AA1AA;     // outline of a lamp made of a text message
inline constexpr int kLampRimWidth = 2;       // rim of a round lamp made of a text message, in pixels
inline constexpr int kDarkEdge = 0x2B3138;    // rim of an LED, edge of a coloured toggle that is pressed
inline constexpr int kPickerEdge = 0x6B727B;  // edge of a colour picker

}  // namespace ui::look
