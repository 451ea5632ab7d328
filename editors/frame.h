#pragma once
// The frame every editor shares, written once: the six channel toggles, the group toggle and
// group-edit mode, selecting a channel by its group lead, and Reset, OK and Cancel ("OK" runs the
// update cycle and refreshes the tab sheet, "Cancel" puts `device` back over `user`). Each editor
// adds only its own fields and drawing. Empty until the first editor's work lands.
